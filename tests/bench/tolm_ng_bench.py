#!/usr/bin/python3
"""Tolm NG GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test):

  - unpaced, loopback TCP (a Tolm TM, the wrapper, HLS-GMAC): calls per
    second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs (link, association,
    seven GETs, release);
  - paced at 9600 baud on a pseudo-terminal (a Tolm NG, HDLC, LLS): elapsed
    time per call against the time its bytes take on the wire.

  /usr/bin/python3 tests/bench/tolm_ng_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import os

import bench_common as bc
import e2e_table
import test_tolm_ng as tolm_ng


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert [r for r in replies if r.WhichOneof("resp") == "data"][0].data.header.serial_number == "TNG00012345"
    return replies


def main():
    args = bc.parse()
    bench = bc.start(tolm_ng.TolmNg)
    m, stub = bench.modules, bench.stub
    sim = os.path.join(e2e_table.SIM_DIR, "dlms_sim.py")
    tm_cmd = [sim, "--objects", tolm_ng.TM_TABLE, "--quiet"]
    try:
        # One simulated meter per client: a meter holds one association at a time.
        with bc.simulators(tm_cmd, "tcp", ["--link", "wrapper"], 16) as meters:
            requests = [tolm_ng.date_time(m, meter.phy(m, send_callbacks=False)) for meter in meters]
            loud = tolm_ng.date_time(m, meters[0].phy(m, send_callbacks=True))
            bc.report_load(bench, "GetDateTime", lambda request: date_time(stub, request), requests, args.seconds)
            sent, received = bc.frame_counts(date_time(stub, loud))
            print("wrapper frames per call: %d sent, %d reads; least: 9 sent (AARQ, HLS pass 3, seven GETs)"
                  % (sent, received))
        ng_cmd = [sim, "--objects", tolm_ng.NG_TABLE, "--quiet"]
        with bc.simulators(ng_cmd, "pty", ["--pace", "--set", "response_time_ms=20"]) as (pty,):
            loud = tolm_ng.date_time(m, pty.phy(m, send_callbacks=True))
            date_time(stub, loud)
            per_call, last = bc.timed(lambda: date_time(stub, loud), 5)
            tx, rx = bc.frame_sizes(last)
            print("HDLC frames per call: %d sent, %d reads; least: 10 sent (SNRM, AARQ, seven GETs, DISC)"
                  % (len(tx), len(rx)))
            bc.report_paced_meter(per_call, tx, rx)
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
