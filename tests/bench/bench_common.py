"""Pieces the hand-run server benchmarks share: the server's CPU time, calls
per second from many client threads, and the CPU of a bare AppInfo call."""
import os
import threading
import time

import tvx_client


def cpu_seconds(pid):
    """User and system CPU time of a process, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rate(call, requests, seconds):
    """Calls per second of `call(request)`, one client thread per request."""
    done = [0] * len(requests)
    stop = time.monotonic() + seconds

    def run(i):
        while time.monotonic() < stop:
            call(requests[i])
            done[i] += 1

    threads = [threading.Thread(target=run, args=(i,)) for i in range(len(requests))]
    start = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return sum(done) / (time.monotonic() - start)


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


def bench_args(harness):
    """--server, --proto-root and --seconds, handed to the e2e harness module."""
    import argparse
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    harness.ARGS = args
    return args


def frame_counts(replies):
    """Transport blocks sent and received in a call's reply stream."""
    def count(member):
        return len([r for r in replies if r.WhichOneof("resp") == "std" and r.std.WhichOneof("resp") == member])
    return count("data_tx"), count("data_rx")


def report_rates(call, requests, seconds, name="GetDateTime"):
    """Calls per second from one client and from one client per request."""
    for clients in (1, len(requests)):
        print("%s, unpaced TCP, %2d client(s): %.1f calls/s"
              % (name, clients, rate(call, requests[:clients], seconds)))


def report_cpu(pid, channel, call, count, name="GetDateTime"):
    """The server's CPU per call against a bare AppInfo call."""
    per_call = cpu_per_call(pid, call, count)
    per_app = app_info_cpu_per_call(pid, channel, count * 10)
    print("server CPU per call: %s %.2f ms, AppInfo %.3f ms (%.0fx)"
          % (name, per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
