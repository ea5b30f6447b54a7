#!/usr/bin/python3
"""Tolm THS GetCurrentParameters through the server (run by hand, never a
test):

  - on a pseudo-terminal paced at 9600 baud: the frames on the wire (one
    66-byte command and its 258-byte answer is the least a reading can do)
    and the elapsed time against the wire time of those frames and the
    meter's turnaround;
  - unpaced on loopback TCP: calls per second from 1 and from 16 clients,
    and the server's CPU per call against a bare AppInfo call.

  /usr/bin/python3 tests/bench/tolm_ths_bench.py \\
      --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
sys.path.insert(0, HERE)
import bench_common  # noqa: E402
import e2e_table  # noqa: E402
import test_tolm_ths as ths  # noqa: E402

BAUD = 9600
TURNAROUND_MS = 20
CALLS = 200


def bench_class():
    class Bench(ths.TolmThs):
        TRANSPORTS = ()
    Bench.setUpClass()
    return Bench


def sim_command(extra):
    return ths.TolmThs.SIM.command + ["--quiet"] + extra


def paced_reading(bench):
    m = bench.modules
    sim = e2e_table.SimProcess(sim_command(["--pace", "--set", "turnaround_ms=%d" % TURNAROUND_MS]), "pty")
    try:
        request = ths.current()(m, sim.phy(m, send_callbacks=True))
        start = time.monotonic()
        replies = list(bench.stub.GetCurrentParameters(request, timeout=60))
        elapsed = time.monotonic() - start
        assert replies[-1].WhichOneof("resp") == "data", replies[-1]
        frames = [r.std for r in replies[:-1]]
        tx = [len(f.data_tx.data.split()) for f in frames if f.WhichOneof("resp") == "data_tx"]
        rx = [len(f.data_rx.data.split()) for f in frames if f.WhichOneof("resp") == "data_rx"]
        # Only the meter paces its answer; the server's own write to the pty is
        # not held to the line rate. One turnaround per command sent.
        answer_wire = sum(rx) * 10 / BAUD
        expected = answer_wire + len(tx) * TURNAROUND_MS / 1e3
        print("GetCurrentParameters, paced %d baud pty: %d frame(s) sent %s, %d read(s) received %s; %.3f s elapsed "
              "against %.3f s of answer on the wire + %d x %d ms turnaround = %.3f s"
              % (BAUD, len(tx), tx, len(rx), rx, elapsed, answer_wire, len(tx), TURNAROUND_MS, expected))
    finally:
        sim.stop()


def loopback(bench):
    m = bench.modules
    sim = e2e_table.SimProcess(sim_command(["--set", "turnaround_ms=0"]), "tcp")
    try:
        def read(request):
            replies = list(bench.stub.GetCurrentParameters(request, timeout=30))
            assert replies[-1].WhichOneof("resp") == "data", replies[-1]

        one = ths.current()(m, sim.phy(m, send_callbacks=False))
        read(one)
        for clients in (1, 16):
            # One simulator serves one connection at a time: the 16 clients
            # share its line, so their rate tells the server's overhead when
            # calls queue for a meter.
            rate = bench_common.rate(read, [one] * clients, 5.0)
            print("GetCurrentParameters, unpaced loopback TCP, %2d client(s): %.1f calls/s" % (clients, rate))
        pid = bench.server.proc.pid
        per_call = bench_common.cpu_per_call(pid, lambda: read(one), CALLS)
        bare = bench_common.app_info_cpu_per_call(pid, bench.channel, CALLS)
        print("server CPU per call: GetCurrentParameters %.0f us, bare AppInfo %.0f us (%.1fx)"
              % (per_call * 1e6, bare * 1e6, per_call / bare if bare else 0.0))
    finally:
        sim.stop()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    e2e_table.ARGS = p.parse_args()
    bench = bench_class()
    try:
        paced_reading(bench)
        loopback(bench)
    finally:
        bench.channel.close()
        bench.server.stop()


if __name__ == "__main__":
    main()
