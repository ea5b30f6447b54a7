#!/usr/bin/python3
"""Selvanto NG GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test), unpaced on loopback TCP over HDLC (the CPU of an
installation, LLS):

  - calls per second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs, without and with the
    HHU step (the CS opened first for the identification write).

  /usr/bin/python3 tests/bench/selvanto_ng_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import os

import bench_common as bc
import e2e_table
import test_selvanto_ng as selvanto_ng

# Header read (software version, serial number, clock, model), then the clock.
GETS = 5


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    data = [r for r in replies if r.WhichOneof("resp") == "data"]
    assert data and data[0].data.header.serial_number == "SNG00000001", replies[-1]
    return replies


def main():
    args = bc.parse()
    bench = bc.start(selvanto_ng.SelvantoNgUnits)
    m, stub = bench.modules, bench.stub
    command = [os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", selvanto_ng.UNITS, "--quiet"]
    # One simulated installation per client: a unit holds one association at a time.
    try:
        with bc.simulators(command, "tcp", ["--link", "hdlc"], 16) as units:
            build = selvanto_ng.date_time()
            requests = [build(m, unit.phy(m, send_callbacks=False)) for unit in units]
            bc.report_load(bench, "GetDateTime", lambda request: date_time(stub, request), requests, args.seconds)
            plain = selvanto_ng.date_time()(m, units[0].phy(m, send_callbacks=True))
            with_hhu = selvanto_ng.date_time(hhu=True)(m, units[0].phy(m, send_callbacks=True))
            sent, received = bc.frame_counts(date_time(stub, plain))
            print("HDLC frames per call: %d sent, %d reads; least: %d sent (SNRM, AARQ, %d GETs, DISC)"
                  % (sent, received, 3 + GETS, GETS))
            sent, received = bc.frame_counts(date_time(stub, with_hhu))
            print("with the HHU step: %d sent, %d reads; least: %d sent (CS: SNRM, AARQ, SET, DISC; then the above)"
                  % (sent, received, 4 + 3 + GETS))
            per_hhu = bc.cpu_per_call(bench.server.proc.pid, lambda: date_time(stub, with_hhu), 100)
            print("server CPU per call with the HHU step: %.2f ms" % (per_hhu * 1e3))
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
