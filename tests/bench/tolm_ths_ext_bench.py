#!/usr/bin/python3
"""Tolm THS Ext GetFirmwareUpdateStatus through the server (run by hand,
never a test):

  - on a pseudo-terminal paced at 9600 baud: the frames on the wire (the
    header read 0x21 and the extended command, each a 66-byte command and a
    258-byte answer, is the least the reading can do) and the elapsed time
    against the wire time of those frames and the meter's turnaround;
  - unpaced on loopback TCP: the server's CPU per call against a bare
    AppInfo call.

  /usr/bin/python3 tests/bench/tolm_ths_ext_bench.py \\
      --server build/src/server/tarvexsdk_server --proto-root proto
"""
import time

import bench_common
import test_tolm_ths_ext as ext

BAUD = 9600
TURNAROUND_MS = 20
CALLS = 200
REQUEST = ext.plain("firmware", "TolmThsExtFirmwareUpdateStatusRequest")


def sim_command(extra):
    return ext.TolmThsExt.SIM.command + ["--quiet"] + extra


def read(bench, request, timeout=30):
    replies = list(bench.stub.GetFirmwareUpdateStatus(request, timeout=timeout))
    assert replies[-1].WhichOneof("resp") == "data", replies[-1]
    return replies


def paced_reading(bench):
    m = bench.modules
    paced = sim_command(["--pace", "--set", "turnaround_ms=%d" % TURNAROUND_MS])
    with bench_common.simulators(paced, "pty") as (sim,):
        request = REQUEST(m, sim.phy(m, send_callbacks=True))
        start = time.monotonic()
        replies = read(bench, request, 60)
        elapsed = time.monotonic() - start
        tx, rx = bench_common.frame_sizes(replies)
        wire = (sum(tx) + sum(rx)) * 10 / BAUD
        expected = wire + len(tx) * TURNAROUND_MS / 1e3
        print("GetFirmwareUpdateStatus, paced %d baud pty: %d write(s) %s, %d read(s) of %d bytes; %.3f s elapsed "
              "against %.3f s on the wire + %d x %d ms turnaround = %.3f s"
              % (BAUD, len(tx), tx, len(rx), sum(rx), elapsed, wire, len(tx), TURNAROUND_MS, expected))


def loopback(bench):
    m = bench.modules
    with bench_common.simulators(sim_command(["--set", "turnaround_ms=0"]), "tcp") as (sim,):
        one = REQUEST(m, sim.phy(m, send_callbacks=False))
        read(bench, one)
        pid = bench.server.proc.pid
        per_call = bench_common.cpu_per_call(pid, lambda: read(bench, one), CALLS)
        bare = bench_common.app_info_cpu_per_call(pid, bench.channel, CALLS)
        print("server CPU per call: GetFirmwareUpdateStatus %.0f us, bare AppInfo %.0f us (%.1fx)"
              % (per_call * 1e6, bare * 1e6, per_call / bare if bare else 0.0))


def main():
    bench_common.parse()
    bench = bench_common.start(ext.TolmThsExt)
    try:
        paced_reading(bench)
        loopback(bench)
    finally:
        bench_common.stop(bench)


if __name__ == "__main__":
    main()
