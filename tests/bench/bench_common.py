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
