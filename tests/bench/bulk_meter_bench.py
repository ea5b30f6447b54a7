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
import os

import bench_common as bc
import e2e_table
import test_bulk_meter as bulk

FLOW = "inreg:5=0000000C00008707"
TURNAROUND_MS = 20
BAUD = 9600


def read_flow(stub, request):
    replies = list(stub.GetForwardFlow(request, timeout=30))
    assert replies[-1].data.forward_flow.value == "12.34567", replies[-1]
    return replies


def main():
    p = bc.parser()
    p.add_argument("--peer", required=True, help="the libmodbus_peer binary")
    args = bc.parse(p)
    bench = bc.start(bulk.BulkMeter)
    m, stub = bench.modules, bench.stub
    try:
        peer_cmd = [args.peer, "--quiet", "--baud", str(BAUD), "--turnaround-ms", str(TURNAROUND_MS), "--set", FLOW]
        with bc.simulators(peer_cmd, "pty") as (peer,):
            loud = bulk.request()(m, peer.phy(m, send_callbacks=True))
            read_flow(stub, loud)  # warm-up
            per_call, last = bc.timed(lambda: read_flow(stub, loud), 20)
            # Both ways, in the order they crossed the line.
            frames = [r.std for r in last[:-1]]
            sizes = [len(getattr(f, f.WhichOneof("resp")).data.split()) for f in frames]
            wire_ms = sum(sizes) * 10 / BAUD * 1e3
            print("GetForwardFlow, paced %d baud pty: %.1f ms per call; frames %s bytes, %.1f ms on the wire "
                  "+ %d ms slave turnaround = %.1f ms"
                  % (BAUD, per_call * 1e3, "+".join(map(str, sizes)), wire_ms, TURNAROUND_MS,
                     wire_ms + TURNAROUND_MS))

        sim_cmd = [os.path.join(e2e_table.SIM_DIR, "modbus_sim.py"), "--quiet"]
        with bc.simulators(sim_cmd, "tcp", ["--set", FLOW], 16) as meters:
            requests = [bulk.request()(m, meter.phy(m, send_callbacks=False)) for meter in meters]
            bc.report_load(bench, "GetForwardFlow", lambda request: read_flow(stub, request), requests, args.seconds,
                           500, 500 * 4, fine=True)
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
