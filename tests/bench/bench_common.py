"""Pieces the hand-run server benchmarks share: the command line, a server
started through a family's end-to-end test class, simulators that stop with the
block, the server's CPU time, calls per second from many client threads, the
CPU of a bare AppInfo call and the frames a call put on the line.

Importing this module puts tests/e2e on the import path."""
import argparse
import contextlib
import os
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import tvx_client  # noqa: E402


def parser():
    """The options every benchmark takes; a script adds its own before `parse`."""
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    return p


def parse(p=None):
    """Parsed options, also handed to the end-to-end harness."""
    args = (p or parser()).parse_args()
    e2e_table.ARGS = args
    return args


def start(test_class):
    """The server, stubs and channel of a family's end-to-end test class,
    without its transport cases."""

    class Bench(test_class):
        TRANSPORTS = ()

    Bench.setUpClass()
    return Bench


def stop(bench):
    bench.channel.close()
    bench.server.stop()


@contextlib.contextmanager
def simulators(command, transport, extra=(), count=1):
    """`count` simulator processes, stopped when the block ends."""
    sims = []
    try:
        for _ in range(count):
            sims.append(e2e_table.SimProcess(command, transport, extra))
        yield sims
    finally:
        for sim in sims:
            sim.stop()


def cpu_seconds(pid):
    """User and system CPU time of a process, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rate(call, requests, seconds):
    """Calls per second of `call(request)`, one client thread per request."""
    done = [0] * len(requests)
    stop_at = time.monotonic() + seconds

    def run(i):
        while time.monotonic() < stop_at:
            call(requests[i])
            done[i] += 1

    threads = [threading.Thread(target=run, args=(i,)) for i in range(len(requests))]
    start_at = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return sum(done) / (time.monotonic() - start_at)


def report_rates(name, call, requests, seconds, road="unpaced TCP"):
    """Calls per second from 1 and 16 clients, the first n requests each."""
    for clients in (1, 16):
        print("%s, %s, %2d client(s): %.1f calls/s" % (name, road, clients, rate(call, requests[:clients], seconds)))


def cpu_per_call(pid, call, count):
    before = cpu_seconds(pid)
    for _ in range(count):
        call()
    return (cpu_seconds(pid) - before) / count


def app_info_cpu_per_call(pid, channel, count):
    """Server CPU of a bare AppInfo.GetAppName call, the baseline."""
    app = tvx_client.load("utils.app_info_pb2")
    stub = tvx_client.load("utils.app_info_pb2_grpc").AppInfoStub(channel)
    return cpu_per_call(pid, lambda: list(stub.GetAppName(app.GetAppNameRequest(), timeout=10)), count)


def report_cpu(bench, name, call, count, app_count, fine=False):
    """Server CPU per call against the bare AppInfo call; `fine` for a call
    cheap enough to want microsecond digits in milliseconds."""
    pid = bench.server.proc.pid
    per_call = cpu_per_call(pid, call, count)
    per_app = app_info_cpu_per_call(pid, bench.channel, app_count)
    form = ("server CPU per call: %s %.3f ms, AppInfo %.3f ms (%.1fx)" if fine else
            "server CPU per call: %s %.2f ms, AppInfo %.3f ms (%.0fx)")
    print(form % (name, per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))


def report_load(bench, name, call, requests, seconds, count=200, app_count=2000, fine=False):
    """After a warm-up call, calls per second from 1 and 16 clients and the
    server's CPU per call of the first request against the bare AppInfo call."""
    call(requests[0])
    report_rates(name, call, requests, seconds)
    report_cpu(bench, name, lambda: call(requests[0]), count, app_count, fine)


def frame_sizes(replies):
    """Byte counts of the frames a call sent and of the reads it received, from
    the data_tx and data_rx callbacks."""
    std = [r.std for r in replies if r.WhichOneof("resp") == "std"]
    tx = [len(f.data_tx.data.split()) for f in std if f.WhichOneof("resp") == "data_tx"]
    rx = [len(f.data_rx.data.split()) for f in std if f.WhichOneof("resp") == "data_rx"]
    return tx, rx


def frame_counts(replies):
    """Frames sent and reads received by a call."""
    tx, rx = frame_sizes(replies)
    return len(tx), len(rx)


def timed(call, runs):
    """Seconds per call over `runs` calls, and the last call's replies."""
    elapsed, last = 0.0, None
    for _ in range(runs):
        start_at = time.monotonic()
        last = call()
        elapsed += time.monotonic() - start_at
    return elapsed / runs, last


def report_paced_meter(per_call, tx, rx, baud=9600, turnaround_s=0.020):
    """A paced pty carries the client's bytes at once and the simulator paces
    its own: the call against the meter's bytes on the wire and one turnaround
    per frame sent."""
    wire = (sum(tx) + sum(rx)) * 10 / baud
    paced = sum(rx) * 10 / baud
    print("paced %d baud pty: %.0f ms per call; the meter's %d bytes take %.0f ms on the wire "
          "(both ways %.0f ms for %d bytes), + %.0f ms meter turnaround"
          % (baud, per_call * 1e3, sum(rx), paced * 1e3, wire * 1e3, sum(tx) + sum(rx),
             len(tx) * turnaround_s * 1e3))
