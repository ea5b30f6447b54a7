#!/usr/bin/python3
"""Mirath NG Plus GetCurrentParameters through the server against the ABNT
meter simulator holding a 7023 meter (run by hand, never a test):

  - paced at 9600 baud on a pseudo-terminal: commands per call against the
    least the reply needs, elapsed time per call against its wire time;
  - unpaced, loopback TCP: calls per second from 1 client, and the server's
    CPU time per call against a bare AppInfo.GetAppName call.

  /usr/bin/python3 tests/bench/mirath_ng_plus_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import test_mirath_ng_plus as mng  # noqa: E402
from bench_common import app_info_cpu_per_call, cpu_per_call, rate  # noqa: E402

ABNT_COMMAND, ABNT_ANSWER, TURNAROUND_S = 66, 258, 0.020


def parameters(stub, request):
    replies = list(stub.GetCurrentParameters(request, timeout=30))
    assert replies[-1].data.header.version == "0201", replies[-1]
    return replies


def request(m, phy):
    return mng.build("MirathNgPlusCurrentParametersRequest", group_of_channels=1)(m, phy)


def frames(replies):
    tx = [r.std.data_tx.data for r in replies if r.std.WhichOneof("resp") == "data_tx"]
    rx = [r.std.data_rx.data for r in replies if r.std.WhichOneof("resp") == "data_rx"]
    return len(tx), sum(len(t.split()) for t in tx), sum(len(t.split()) for t in rx)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    e2e_table.ARGS = args

    class Bench(mng.MirathNgPlus):
        TRANSPORTS = ()

    Bench.setUpClass()
    m, stub, server = Bench.modules, Bench.stub, Bench.server
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "abnt_sim.py"), "--table", mng.TABLE_PATH, "--quiet"]
    pty = e2e_table.SimProcess(sim_cmd, "pty", ["--pace"])
    try:
        loud = request(m, pty.phy(m, send_callbacks=True))
        parameters(stub, loud)  # warm-up
        runs, elapsed, last = 5, 0.0, None
        for _ in range(runs):
            start = time.monotonic()
            last = parameters(stub, loud)
            elapsed += time.monotonic() - start
        sent, tx_bytes, rx_bytes = frames(last)
        wire = rx_bytes * 10 / 9600
        least = 2 * (ABNT_ANSWER * 10 / 9600 + TURNAROUND_S)
        print("commands per call: %d (0x21 identification, 0x21 header, 0x21 with the group, 0x80); "
              "least the reply needs: 2 (0x21 with the group, 0x80)" % sent)
        print("paced 9600 baud pty: %.0f ms per call; the meter's %d bytes take %.0f ms on the wire "
              "+ %.0f ms turnaround; the least road: %.0f ms"
              % (elapsed / runs * 1e3, rx_bytes, wire * 1e3, sent * TURNAROUND_S * 1e3, least * 1e3))
        assert tx_bytes == sent * ABNT_COMMAND
    finally:
        pty.stop()
    tcp = e2e_table.SimProcess(sim_cmd, "tcp", ["--set", "turnaround_ms=0"])
    try:
        quiet = request(m, tcp.phy(m, send_callbacks=False))
        parameters(stub, quiet)
        print("GetCurrentParameters, unpaced TCP, 1 client: %.1f calls/s"
              % rate(lambda r: parameters(stub, r), [quiet], args.seconds))
        n = 200
        per_call = cpu_per_call(server.proc.pid, lambda: parameters(stub, quiet), n)
        per_app = app_info_cpu_per_call(server.proc.pid, Bench.channel, n * 10)
        print("server CPU per call: GetCurrentParameters %.2f ms, AppInfo %.3f ms (%.0fx)"
              % (per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
    finally:
        tcp.stop()
        Bench.channel.close()
        server.stop()


if __name__ == "__main__":
    main()
