#!/usr/bin/python3
"""Selvanto GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test):

  - unpaced, loopback TCP (wrapper): calls per second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs;
  - paced at 9600 baud on a pseudo-terminal (HDLC): elapsed time per call
    against the time its bytes take on the wire.

  /usr/bin/python3 tests/bench/selvanto_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import os

import bench_common as bc
import e2e_table
import test_selvanto as selvanto


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert replies[-1].data.header.serial_number == "CPU00012345"
    return replies


def main():
    args = bc.parse()
    bench = bc.start(selvanto.Selvanto)
    m, stub = bench.modules, bench.stub
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", selvanto.TABLE, "--quiet"]
    try:
        # One simulated meter per client: a meter holds one association at a time.
        with bc.simulators(sim_cmd, "tcp", ["--set", "response_time_ms=0"], 16) as meters:
            requests = [selvanto.simple(m, meter.phy(m, send_callbacks=False)) for meter in meters]
            loud = selvanto.simple(m, meters[0].phy(m, send_callbacks=True))
            bc.report_load(bench, "GetDateTime", lambda request: date_time(stub, request), requests, args.seconds)
            sent, received = bc.frame_counts(list(stub.GetDateTime(loud, timeout=30)))
            print("wrapper frames per call: %d sent, %d reads; least: 3 sent (AARQ, GET mass CPU for the header, "
                  "GET clock), 3 received" % (sent, received))
        with bc.simulators(sim_cmd, "pty", ["--pace", "--set", "response_time_ms=20"]) as (pty,):
            loud = selvanto.simple(m, pty.phy(m, send_callbacks=True))
            list(stub.GetDateTime(loud, timeout=30))
            per_call, last = bc.timed(lambda: list(stub.GetDateTime(loud, timeout=30)), 5)
            tx, rx = bc.frame_sizes(last)
            print("HDLC frames per call: %d sent, %d reads; least: 4 sent (SNRM, AARQ, 2 GETs), 4 received"
                  % (len(tx), len(rx)))
            bc.report_paced_meter(per_call, tx, rx)
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
