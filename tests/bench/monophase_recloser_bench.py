#!/usr/bin/python3
"""Recloser RPCs through the server (run by hand, never a test):

  - ExecConnectTest, unpaced, loopback TCP against our Jvd simulator: calls
    per second from 1 and 16 clients, and the server's CPU time per call
    against a bare AppInfo.GetAppName call;
  - GetDeviceTime paced at 115200 baud on a pseudo-terminal: elapsed time per
    call against the wire time of its three exchanges and the simulator's
    turnaround before each answer.

  /usr/bin/python3 tests/bench/monophase_recloser_bench.py --server build/src/server/tarvexsdk_server \\
      --proto-root proto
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
import test_monophase_recloser as recloser  # noqa: E402

TURNAROUND_MS = 20
BAUD = 115200


def connect_test(stub, request):
    replies = list(stub.ExecConnectTest(request, timeout=30))
    assert replies[-1].WhichOneof("resp") == "data", replies[-1]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    e2e_table.ARGS = args

    class Bench(recloser.MonophaseRecloser):
        TRANSPORTS = ()

    Bench.setUpClass()
    m, stub, server = Bench.modules, Bench.stub, Bench.server
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "jvd_sim.py"), "--quiet"]
    try:
        paced = e2e_table.SimProcess(sim_cmd, "pty", ["--pace", "--set", "baud=%d" % BAUD, "--set", "address=17"])
        try:
            request = recloser.device_time()(m, paced.phy(m, send_callbacks=True))
            list(stub.GetDeviceTime(request, timeout=30))  # warm-up
            runs, elapsed, last = 20, 0.0, None
            for _ in range(runs):
                start = time.monotonic()
                last = list(stub.GetDeviceTime(request, timeout=30))
                elapsed += time.monotonic() - start
            assert last[-1].WhichOneof("resp") == "data", last[-1]
            sizes = [len(getattr(r.std, r.std.WhichOneof("resp")).data.split()) for r in last[:-1]]
            wire_ms = sum(sizes) * 10 / BAUD * 1e3
            print("GetDeviceTime, paced %d baud pty: %.1f ms per call; %d bytes, %.1f ms on the wire "
                  "+ 3 x %d ms turnaround = %.1f ms"
                  % (BAUD, elapsed / runs * 1e3, sum(sizes), wire_ms, TURNAROUND_MS, wire_ms + 3 * TURNAROUND_MS))
        finally:
            paced.stop()

        sims = [e2e_table.SimProcess(sim_cmd, "tcp", ["--set", "address=17"]) for _ in range(16)]
        try:
            requests = [recloser.connect()(m, sim.phy(m, send_callbacks=False)) for sim in sims]
            connect_test(stub, requests[0])
            call = lambda request: connect_test(stub, request)  # noqa: E731
            for clients in (1, 16):
                print("ExecConnectTest, unpaced TCP, %2d client(s): %.1f calls/s"
                      % (clients, bench_common.rate(call, requests[:clients], args.seconds)))
            n = 300
            per_call = bench_common.cpu_per_call(server.proc.pid, lambda: call(requests[0]), n)
            per_app = bench_common.app_info_cpu_per_call(server.proc.pid, Bench.channel, n * 4)
            print("server CPU per call: ExecConnectTest %.3f ms, AppInfo %.3f ms (%.1fx)"
                  % (per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
        finally:
            for sim in sims:
                sim.stop()
    finally:
        Bench.channel.close()
        server.stop()


if __name__ == "__main__":
    main()
