#!/usr/bin/python3
"""Bulk water meter GetForwardFlow through the server (run by hand, never a
test):

  - paced at 9600 baud on a pseudo-terminal, against Debian's libmodbus
    slave: elapsed time per call against the wire time of its 8 + 13 bytes
    and the slave's turnaround;
  - unpaced, loopback TCP against our simulator: calls per second from 1
    and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call.

  /usr/bin/python3 tests/bench/bulk_meter_bench.py --server build/src/server/tarvexsdk_server \\
      --proto-root proto --peer build/tests/modbus/libmodbus_peer
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import test_bulk_meter as bulk  # noqa: E402
from bench_common import app_info_cpu_per_call, cpu_per_call, rate  # noqa: E402

FLOW = "inreg:5=0000000C00008707"
TURNAROUND_MS = 20
BAUD = 9600


def read_flow(stub, request):
    replies = list(stub.GetForwardFlow(request, timeout=30))
    assert replies[-1].data.forward_flow.value == "12.34567", replies[-1]
    return replies


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--peer", required=True, help="the libmodbus_peer binary")
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    e2e_table.ARGS = args

    class Bench(bulk.BulkMeter):
        TRANSPORTS = ()

    Bench.setUpClass()
    m, stub, server = Bench.modules, Bench.stub, Bench.server
    try:
        peer = e2e_table.SimProcess([args.peer, "--quiet", "--baud", str(BAUD), "--turnaround-ms",
                                     str(TURNAROUND_MS), "--set", FLOW], "pty")
        try:
            loud = bulk.request()(m, peer.phy(m, send_callbacks=True))
            read_flow(stub, loud)  # warm-up
            runs, elapsed, last = 20, 0.0, None
            for _ in range(runs):
                start = time.monotonic()
                last = read_flow(stub, loud)
                elapsed += time.monotonic() - start
            frames = [r.std for r in last[:-1]]
            sizes = [len(getattr(f, f.WhichOneof("resp")).data.split()) for f in frames]
            wire_ms = sum(sizes) * 10 / BAUD * 1e3
            print("GetForwardFlow, paced %d baud pty: %.1f ms per call; frames %s bytes, %.1f ms on the wire "
                  "+ %d ms slave turnaround = %.1f ms"
                  % (BAUD, elapsed / runs * 1e3, "+".join(map(str, sizes)), wire_ms, TURNAROUND_MS,
                     wire_ms + TURNAROUND_MS))
        finally:
            peer.stop()

        sim_cmd = [os.path.join(e2e_table.SIM_DIR, "modbus_sim.py"), "--quiet"]
        meters = [e2e_table.SimProcess(sim_cmd, "tcp", ["--set", FLOW]) for _ in range(16)]
        try:
            requests = [bulk.request()(m, meter.phy(m, send_callbacks=False)) for meter in meters]
            read_flow(stub, requests[0])
            for clients in (1, 16):
                print("GetForwardFlow, unpaced TCP, %2d client(s): %.1f calls/s"
                      % (clients, rate(lambda request: read_flow(stub, request), requests[:clients], args.seconds)))
            n = 500
            per_call = cpu_per_call(server.proc.pid, lambda: read_flow(stub, requests[0]), n)
            per_app = app_info_cpu_per_call(server.proc.pid, Bench.channel, n * 4)
            print("server CPU per call: GetForwardFlow %.3f ms, AppInfo %.3f ms (%.1fx)"
                  % (per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
        finally:
            for meter in meters:
                meter.stop()
    finally:
        Bench.channel.close()
        server.stop()


if __name__ == "__main__":
    main()
