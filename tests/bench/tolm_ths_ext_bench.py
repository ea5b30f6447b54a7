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
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
sys.path.insert(0, HERE)
import bench_common  # noqa: E402
import e2e_table  # noqa: E402
import test_tolm_ths_ext as ext  # noqa: E402

BAUD = 9600
TURNAROUND_MS = 20
CALLS = 200
REQUEST = ext.plain("firmware", "TolmThsExtFirmwareUpdateStatusRequest")


def bench_class():
    class Bench(ext.TolmThsExt):
        TRANSPORTS = ()
    Bench.setUpClass()
    return Bench


def sim_command(extra):
    return ext.TolmThsExt.SIM.command + ["--quiet"] + extra


def read(bench, request, timeout=30):
    replies = list(bench.stub.GetFirmwareUpdateStatus(request, timeout=timeout))
    assert replies[-1].WhichOneof("resp") == "data", replies[-1]
    return replies


def paced_reading(bench):
    m = bench.modules
    sim = e2e_table.SimProcess(sim_command(["--pace", "--set", "turnaround_ms=%d" % TURNAROUND_MS]), "pty")
    try:
        request = REQUEST(m, sim.phy(m, send_callbacks=True))
        start = time.monotonic()
        replies = read(bench, request, 60)
        elapsed = time.monotonic() - start
        frames = [r.std for r in replies[:-1]]
        tx = [len(f.data_tx.data.split()) for f in frames if f.WhichOneof("resp") == "data_tx"]
        rx = [len(f.data_rx.data.split()) for f in frames if f.WhichOneof("resp") == "data_rx"]
        wire = (sum(tx) + sum(rx)) * 10 / BAUD
        expected = wire + len(tx) * TURNAROUND_MS / 1e3
        print("GetFirmwareUpdateStatus, paced %d baud pty: %d write(s) %s, %d read(s) of %d bytes; %.3f s elapsed "
              "against %.3f s on the wire + %d x %d ms turnaround = %.3f s"
              % (BAUD, len(tx), tx, len(rx), sum(rx), elapsed, wire, len(tx), TURNAROUND_MS, expected))
    finally:
        sim.stop()


def loopback(bench):
    m = bench.modules
    sim = e2e_table.SimProcess(sim_command(["--set", "turnaround_ms=0"]), "tcp")
    try:
        one = REQUEST(m, sim.phy(m, send_callbacks=False))
        read(bench, one)
        pid = bench.server.proc.pid
        per_call = bench_common.cpu_per_call(pid, lambda: read(bench, one), CALLS)
        bare = bench_common.app_info_cpu_per_call(pid, bench.channel, CALLS)
        print("server CPU per call: GetFirmwareUpdateStatus %.0f us, bare AppInfo %.0f us (%.1fx)"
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
