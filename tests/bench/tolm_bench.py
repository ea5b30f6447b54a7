#!/usr/bin/python3
"""Tolm GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test):

  - unpaced, loopback TCP (HDLC): calls per second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs.

  /usr/bin/python3 tests/bench/tolm_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import test_tolm as tolm  # noqa: E402
from bench_common import app_info_cpu_per_call, cpu_per_call, rate  # noqa: E402


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert any(r.data.header.serial_number == "TL0012345678" for r in replies)
    return replies


def frames(replies):
    tx = [r for r in replies if r.std.WhichOneof("resp") == "data_tx"]
    rx = [r for r in replies if r.std.WhichOneof("resp") == "data_rx"]
    return len(tx), len(rx)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    e2e_table.ARGS = args

    class Bench(tolm.Tolm):
        TRANSPORTS = ()

    Bench.setUpClass()
    m, stub, server = Bench.modules, Bench.stub, Bench.server
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", tolm.TABLE, "--quiet"]
    # One simulated meter per client: a meter holds one association at a time.
    meters = [e2e_table.SimProcess(sim_cmd, "tcp", ["--link", "hdlc", "--set", "response_time_ms=0"])
              for _ in range(16)]
    try:
        requests = [tolm.get_date_time(m, meter.phy(m, send_callbacks=False)) for meter in meters]
        quiet = requests[0]
        loud = tolm.get_date_time(m, meters[0].phy(m, send_callbacks=True))
        date_time(stub, quiet)  # warm-up
        for clients in (1, 16):
            print("GetDateTime, unpaced TCP, %2d client(s): %.1f calls/s"
                  % (clients, rate(lambda request: date_time(stub, request), requests[:clients], args.seconds)))
        n = 200
        per_call = cpu_per_call(server.proc.pid, lambda: date_time(stub, quiet), n)
        per_app = app_info_cpu_per_call(server.proc.pid, Bench.channel, n * 10)
        print("server CPU per call: GetDateTime %.2f ms, AppInfo %.3f ms (%.0fx)"
              % (per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
        sent, received = frames(list(stub.GetDateTime(loud, timeout=30)))
        print("HDLC frames per call: %d sent, %d received; least: 8 each way (SNRM, AARQ, clock text, firmware, "
              "serial, model, the clock GET, DISC: the DISC alone ends the association)" % (sent, received))
    finally:
        for meter in meters:
            meter.stop()
        Bench.channel.close()
        server.stop()


if __name__ == "__main__":
    main()
