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
import os

import bench_common as bc
import e2e_table
import test_monophase_recloser as recloser

TURNAROUND_MS = 20
BAUD = 115200


def connect_test(stub, request):
    replies = list(stub.ExecConnectTest(request, timeout=30))
    assert replies[-1].WhichOneof("resp") == "data", replies[-1]


def main():
    args = bc.parse()
    bench = bc.start(recloser.MonophaseRecloser)
    m, stub = bench.modules, bench.stub
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "jvd_sim.py"), "--quiet"]
    try:
        with bc.simulators(sim_cmd, "pty", ["--pace", "--set", "baud=%d" % BAUD, "--set", "address=17"]) as (paced,):
            request = recloser.device_time()(m, paced.phy(m, send_callbacks=True))
            list(stub.GetDeviceTime(request, timeout=30))  # warm-up
            per_call, last = bc.timed(lambda: list(stub.GetDeviceTime(request, timeout=30)), 20)
            assert last[-1].WhichOneof("resp") == "data", last[-1]
            size = sum(sum(sizes) for sizes in bc.frame_sizes(last))
            wire_ms = size * 10 / BAUD * 1e3
            print("GetDeviceTime, paced %d baud pty: %.1f ms per call; %d bytes, %.1f ms on the wire "
                  "+ 3 x %d ms turnaround = %.1f ms"
                  % (BAUD, per_call * 1e3, size, wire_ms, TURNAROUND_MS, wire_ms + 3 * TURNAROUND_MS))

        with bc.simulators(sim_cmd, "tcp", ["--set", "address=17"], 16) as sims:
            requests = [recloser.connect()(m, sim.phy(m, send_callbacks=False)) for sim in sims]
            bc.report_load(bench, "ExecConnectTest", lambda request: connect_test(stub, request), requests,
                           args.seconds, 300, 300 * 4, fine=True)
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
