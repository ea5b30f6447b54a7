#!/usr/bin/python3
"""Residential water meter GetLoadProfileReading through the server (run by
hand, never a test):

  - an 18-entry reading of group one on a pseudo-terminal paced at 9600 baud,
    the meter asleep so that the reading starts with the wake-up preamble:
    elapsed time against the wire time of every frame and the preamble, plus
    the meter's turnaround per answer;
  - the server's peak memory (VmHWM) after a reading of 100 and of 1,000
    entries, each in a fresh server, unpaced.

  /usr/bin/python3 tests/bench/residential_water_meter_bench.py \\
      --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import test_residential_water_meter as rwm  # noqa: E402

BAUD = 9600
TURNAROUND_MS = 20
PREAMBLE = 1000


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def bench_class():
    class Bench(rwm.ResidentialWaterMeter):
        TRANSPORTS = ()
    Bench.setUpClass()
    return Bench


def read(stub, request, entries):
    replies = list(stub.GetLoadProfileReading(request, timeout=600))
    rows = sum(len(r.buffer.data) for r in replies if r.WhichOneof("resp") == "buffer")
    assert rows == entries, (rows, replies[-1])
    return replies


def sim_command(extra):
    return rwm.ResidentialWaterMeter.SIM.command + ["--quiet"] + extra


def paced_reading():
    bench = bench_class()
    m = bench.modules
    try:
        sim = e2e_table.SimProcess(sim_command(["--pace", "--set", "asleep=true", "--set", "entries_one=18",
                                                "--set", "turnaround_ms=%d" % TURNAROUND_MS]), "pty")
        try:
            request = rwm.reading(1, 9)(m, sim.phy(m, send_callbacks=True))
            start = time.monotonic()
            replies = read(bench.stub, request, 18)
            elapsed = time.monotonic() - start
            frames = [r.std for r in replies if r.WhichOneof("resp") == "std"]
            tx = [len(f.data_tx.data.split()) for f in frames if f.WhichOneof("resp") == "data_tx"]
            rx = sum(len(f.data_rx.data.split()) for f in frames if f.WhichOneof("resp") == "data_rx")
            preambles = sum(1 for n in tx if n == PREAMBLE)
            requests = len(tx) - preambles
            # The simulator paces what it sends; what the server writes to the
            # pty (requests and preamble) is taken at once, so the line time
            # that counts here is the answers'.  On a real 9600-baud line the
            # preamble would add its own 1.04 s.
            answers = requests - preambles  # the request the sleeping meter dropped got none
            wire = rx * 10 / BAUD
            expected = wire + answers * TURNAROUND_MS / 1e3 + preambles * 1.0
            print("GetLoadProfileReading, 18 entries, paced %d baud pty, meter asleep: %.2f s; %d requests "
                  "(%d dropped by the sleeping meter, then %d wake-up preamble(s) of %d bytes), %d answer bytes: "
                  "%.2f s on the wire for the answers + %d x %d ms turnaround + %d x 1 s time-out = %.2f s"
                  % (BAUD, elapsed, requests, preambles, preambles, PREAMBLE, rx, wire, answers, TURNAROUND_MS,
                     preambles, expected))
        finally:
            sim.stop()
    finally:
        bench.channel.close()
        bench.server.stop()


def peak_memory(entries):
    bench = bench_class()
    m = bench.modules
    try:
        sim = e2e_table.SimProcess(sim_command(["--set", "entries_one=%d" % entries, "--set", "turnaround_ms=0"]),
                                   "pty")
        try:
            request = rwm.reading(1, 9)(m, sim.phy(m, send_callbacks=False))
            before = peak_kib(bench.server.proc.pid)
            start = time.monotonic()
            read(bench.stub, request, entries)
            elapsed = time.monotonic() - start
            return before, peak_kib(bench.server.proc.pid), elapsed
        finally:
            sim.stop()
    finally:
        bench.channel.close()
        bench.server.stop()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    e2e_table.ARGS = p.parse_args()
    paced_reading()
    for entries in (100, 1000):
        before, after, elapsed = peak_memory(entries)
        print("GetLoadProfileReading, %4d entries, unpaced pty: server peak memory %d KiB before, %d KiB after "
              "(%.1f s)" % (entries, before, after, elapsed))


if __name__ == "__main__":
    main()
