#!/usr/bin/python3
"""Jvx 330 GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test):

  - unpaced, loopback TCP (wrapper): calls per second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs (open, association,
    four identification GETs, the command's GETs, release).

  /usr/bin/python3 tests/bench/jvx_330_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import os

import bench_common as bc
import e2e_table
import test_jvx_330 as jvx

TABLE = os.path.join(jvx.TABLES, "jvx_330.json")


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert replies[-1].data.header.serial_number == "33000042", replies[-1]
    return replies


def main():
    args = bc.parse()
    bench = bc.start(jvx.Jvx330)
    m, stub = bench.modules, bench.stub
    request = jvx.plain("Jvx330GetDateTimeRequest")
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", TABLE, "--quiet"]
    try:
        # One simulated meter per client: a meter holds one association at a time.
        with bc.simulators(sim_cmd, "tcp", ["--set", "response_time_ms=0"], 16) as meters:
            requests = [request(m, meter.phy(m, send_callbacks=False)) for meter in meters]
            bc.report_load(bench, "GetDateTime", lambda r: date_time(stub, r), requests, args.seconds)
            sent, received = bc.frame_counts(date_time(stub, request(m, meters[0].phy(m, send_callbacks=True))))
            print("wrapper frames per call: %d sent, %d reads; least: 7 each (AARQ, four identification GETs, "
                  "the clock and time-zone GETs) and the release" % (sent, received))
        with bc.simulators(sim_cmd, "pty", ["--set", "response_time_ms=0"]) as (pty,):
            sent, received = bc.frame_counts(date_time(stub, request(m, pty.phy(m, send_callbacks=True))))
            print("HDLC frames per call: %d sent, %d reads; least: 9 each (SNRM, AARQ, four identification GETs, "
                  "clock, time zone, DISC)" % (sent, received))
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
