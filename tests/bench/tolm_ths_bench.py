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
import time

import bench_common
import test_tolm_ths as ths

BAUD = 9600
TURNAROUND_MS = 20
CALLS = 200


def sim_command(extra):
    return ths.TolmThs.SIM.command + ["--quiet"] + extra


def paced_reading(bench):
    m = bench.modules
    paced = sim_command(["--pace", "--set", "turnaround_ms=%d" % TURNAROUND_MS])
    with bench_common.simulators(paced, "pty") as (sim,):
        request = ths.current()(m, sim.phy(m, send_callbacks=True))
        start = time.monotonic()
        replies = list(bench.stub.GetCurrentParameters(request, timeout=60))
        elapsed = time.monotonic() - start
        assert replies[-1].WhichOneof("resp") == "data", replies[-1]
        tx, rx = bench_common.frame_sizes(replies)
        # Only the meter paces its answer; the server's own write to the pty is
        # not held to the line rate. One turnaround per command sent.
        answer_wire = sum(rx) * 10 / BAUD
        expected = answer_wire + len(tx) * TURNAROUND_MS / 1e3
        print("GetCurrentParameters, paced %d baud pty: %d frame(s) sent %s, %d read(s) received %s; %.3f s elapsed "
              "against %.3f s of answer on the wire + %d x %d ms turnaround = %.3f s"
              % (BAUD, len(tx), tx, len(rx), rx, elapsed, answer_wire, len(tx), TURNAROUND_MS, expected))


def loopback(bench, seconds):
    m = bench.modules
    with bench_common.simulators(sim_command(["--set", "turnaround_ms=0"]), "tcp") as (sim,):
        def read(request):
            replies = list(bench.stub.GetCurrentParameters(request, timeout=30))
            assert replies[-1].WhichOneof("resp") == "data", replies[-1]

        one = ths.current()(m, sim.phy(m, send_callbacks=False))
        read(one)
        # One simulator serves one connection at a time: the 16 clients share
        # its line, so their rate tells the server's overhead when calls queue
        # for a meter.
        bench_common.report_rates("GetCurrentParameters", read, [one] * 16, seconds, road="unpaced loopback TCP")
        pid = bench.server.proc.pid
        per_call = bench_common.cpu_per_call(pid, lambda: read(one), CALLS)
        bare = bench_common.app_info_cpu_per_call(pid, bench.channel, CALLS)
        print("server CPU per call: GetCurrentParameters %.0f us, bare AppInfo %.0f us (%.1fx)"
              % (per_call * 1e6, bare * 1e6, per_call / bare if bare else 0.0))


def main():
    args = bench_common.parse()
    bench = bench_common.start(ths.TolmThs)
    try:
        paced_reading(bench)
        loopback(bench, args.seconds)
    finally:
        bench_common.stop(bench)


if __name__ == "__main__":
    main()
