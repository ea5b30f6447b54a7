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
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import test_selvanto as selvanto  # noqa: E402
from bench_common import app_info_cpu_per_call, cpu_per_call, rate  # noqa: E402


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert replies[-1].data.header.serial_number == "CPU00012345"
    return replies


def frames(replies):
    tx = [r.std.data_tx.data for r in replies if r.std.WhichOneof("resp") == "data_tx"]
    rx = [r.std.data_rx.data for r in replies if r.std.WhichOneof("resp") == "data_rx"]
    return len(tx), len(rx), sum(len(t.split()) for t in tx), sum(len(t.split()) for t in rx)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    e2e_table.ARGS = args

    class Bench(selvanto.Selvanto):
        TRANSPORTS = ()

    Bench.setUpClass()
    m, stub, server = Bench.modules, Bench.stub, Bench.server
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", selvanto.TABLE, "--quiet"]
    # One simulated meter per client: a meter holds one association at a time.
    meters = [e2e_table.SimProcess(sim_cmd, "tcp", ["--set", "response_time_ms=0"]) for _ in range(16)]
    tcp = meters[0]
    try:
        requests = [selvanto.simple(m, meter.phy(m, send_callbacks=False)) for meter in meters]
        quiet = requests[0]
        loud = selvanto.simple(m, tcp.phy(m, send_callbacks=True))
        date_time(stub, quiet)  # warm-up
        for clients in (1, 16):
            print("GetDateTime, unpaced TCP, %2d client(s): %.1f calls/s"
                  % (clients, rate(lambda request: date_time(stub, request), requests[:clients], args.seconds)))
        n = 200
        per_call = cpu_per_call(server.proc.pid, lambda: date_time(stub, quiet), n)
        per_app = app_info_cpu_per_call(server.proc.pid, Bench.channel, n * 10)
        print("server CPU per call: GetDateTime %.2f ms, AppInfo %.3f ms (%.0fx)"
              % (per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
        sent, received, _, _ = frames(list(stub.GetDateTime(loud, timeout=30)))
        print("wrapper frames per call: %d sent, %d reads; least: 3 sent (AARQ, GET mass CPU for the header, "
              "GET clock), 3 received" % (sent, received))
    finally:
        for meter in meters:
            meter.stop()
    pty = e2e_table.SimProcess(sim_cmd, "pty", ["--pace", "--set", "response_time_ms=20"])
    try:
        loud = selvanto.simple(m, pty.phy(m, send_callbacks=True))
        list(stub.GetDateTime(loud, timeout=30))
        runs, elapsed, last = 5, 0.0, None
        for _ in range(runs):
            start = time.monotonic()
            last = list(stub.GetDateTime(loud, timeout=30))
            elapsed += time.monotonic() - start
        sent, received, tx_bytes, rx_bytes = frames(last)
        # A pty carries the client's bytes at once; the simulator paces its own.
        wire = (tx_bytes + rx_bytes) * 10 / 9600
        paced = rx_bytes * 10 / 9600
        turnaround = sent * 0.020
        print("HDLC frames per call: %d sent, %d reads; least: 4 sent (SNRM, AARQ, 2 GETs), 4 received"
              % (sent, received))
        print("paced 9600 baud pty: %.0f ms per call; the meter's %d bytes take %.0f ms on the wire "
              "(both ways %.0f ms for %d bytes), + %.0f ms meter turnaround"
              % (elapsed / runs * 1e3, rx_bytes, paced * 1e3, wire * 1e3, tx_bytes + rx_bytes, turnaround * 1e3))
    finally:
        pty.stop()
        Bench.channel.close()
        server.stop()


if __name__ == "__main__":
    main()
