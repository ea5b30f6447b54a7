#!/usr/bin/python3
"""Tolm GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test):

  - unpaced, loopback TCP (HDLC): calls per second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs.

  /usr/bin/python3 tests/bench/tolm_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import os

import bench_common as bc
import e2e_table
import test_tolm as tolm


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert any(r.data.header.serial_number == "TL0012345678" for r in replies)
    return replies


def main():
    args = bc.parse()
    bench = bc.start(tolm.Tolm)
    m, stub = bench.modules, bench.stub
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", tolm.TABLE, "--quiet"]
    # One simulated meter per client: a meter holds one association at a time.
    try:
        with bc.simulators(sim_cmd, "tcp", ["--link", "hdlc", "--set", "response_time_ms=0"], 16) as meters:
            requests = [tolm.get_date_time(m, meter.phy(m, send_callbacks=False)) for meter in meters]
            loud = tolm.get_date_time(m, meters[0].phy(m, send_callbacks=True))
            bc.report_load(bench, "GetDateTime", lambda request: date_time(stub, request), requests, args.seconds)
            sent, received = bc.frame_counts(list(stub.GetDateTime(loud, timeout=30)))
            print("HDLC frames per call: %d sent, %d received; least: 8 each way (SNRM, AARQ, clock text, firmware, "
                  "serial, model, the clock GET, DISC: the DISC alone ends the association)" % (sent, received))
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
