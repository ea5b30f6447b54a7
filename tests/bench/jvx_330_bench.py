#!/usr/bin/python3
"""Jvx 330 GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test):

  - unpaced, loopback TCP (wrapper): calls per second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs (open, association,
    four identification GETs, the command's GETs, release).

  /usr/bin/python3 tests/bench/jvx_330_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import test_jvx_330 as jvx  # noqa: E402
from bench_common import app_info_cpu_per_call, cpu_per_call, rate  # noqa: E402

TABLE = os.path.join(jvx.TABLES, "jvx_330.json")


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert replies[-1].data.header.serial_number == "33000042", replies[-1]
    return replies


def frames(replies):
    kinds = [r.std.WhichOneof("resp") for r in replies if r.WhichOneof("resp") == "std"]
    return kinds.count("data_tx"), kinds.count("data_rx")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    e2e_table.ARGS = args

    class Bench(jvx.Jvx330):
        TRANSPORTS = ()

    Bench.setUpClass()
    m, stub, server = Bench.modules, Bench.stub, Bench.server
    request = jvx.plain("Jvx330GetDateTimeRequest")
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", TABLE, "--quiet"]
    # One simulated meter per client: a meter holds one association at a time.
    meters = [e2e_table.SimProcess(sim_cmd, "tcp", ["--set", "response_time_ms=0"]) for _ in range(16)]
    try:
        requests = [request(m, meter.phy(m, send_callbacks=False)) for meter in meters]
        quiet = requests[0]
        date_time(stub, quiet)  # warm-up
        for clients in (1, 16):
            print("GetDateTime, unpaced TCP, %2d client(s): %.1f calls/s"
                  % (clients, rate(lambda r: date_time(stub, r), requests[:clients], args.seconds)))
        n = 200
        per_call = cpu_per_call(server.proc.pid, lambda: date_time(stub, quiet), n)
        per_app = app_info_cpu_per_call(server.proc.pid, Bench.channel, n * 10)
        print("server CPU per call: GetDateTime %.2f ms, AppInfo %.3f ms (%.0fx)"
              % (per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
        sent, received = frames(date_time(stub, request(m, meters[0].phy(m, send_callbacks=True))))
        print("wrapper frames per call: %d sent, %d reads; least: 7 each (AARQ, four identification GETs, "
              "the clock and time-zone GETs) and the release" % (sent, received))
    finally:
        for meter in meters:
            meter.stop()
    pty = e2e_table.SimProcess(sim_cmd, "pty", ["--set", "response_time_ms=0"])
    try:
        sent, received = frames(date_time(stub, request(m, pty.phy(m, send_callbacks=True))))
        print("HDLC frames per call: %d sent, %d reads; least: 9 each (SNRM, AARQ, four identification GETs, "
              "clock, time zone, DISC)" % (sent, received))
    finally:
        pty.stop()
        Bench.channel.close()
        server.stop()


if __name__ == "__main__":
    main()
