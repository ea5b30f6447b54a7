#!/usr/bin/python3
"""Mirath NG Plus GetCurrentParameters through the server against the ABNT
meter simulator holding a 7023 meter (run by hand, never a test):

  - paced at 9600 baud on a pseudo-terminal: commands per call against the
    least the reply needs, elapsed time per call against its wire time;
  - unpaced, loopback TCP: calls per second from 1 client, and the server's
    CPU time per call against a bare AppInfo.GetAppName call.

  /usr/bin/python3 tests/bench/mirath_ng_plus_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import os

import bench_common as bc
import e2e_table
import test_mirath_ng_plus as mng

ABNT_COMMAND, ABNT_ANSWER, TURNAROUND_S = 66, 258, 0.020


def parameters(stub, request):
    replies = list(stub.GetCurrentParameters(request, timeout=30))
    assert replies[-1].data.header.version == "0201", replies[-1]
    return replies


def request(m, phy):
    return mng.build("MirathNgPlusCurrentParametersRequest", group_of_channels=1)(m, phy)


def main():
    args = bc.parse()
    bench = bc.start(mng.MirathNgPlus)
    m, stub = bench.modules, bench.stub
    sim_cmd = [os.path.join(e2e_table.SIM_DIR, "abnt_sim.py"), "--table", mng.TABLE_PATH, "--quiet"]
    try:
        with bc.simulators(sim_cmd, "pty", ["--pace"]) as (pty,):
            loud = request(m, pty.phy(m, send_callbacks=True))
            parameters(stub, loud)  # warm-up
            per_call, last = bc.timed(lambda: parameters(stub, loud), 5)
            tx, rx = bc.frame_sizes(last)
            sent, tx_bytes, rx_bytes = len(tx), sum(tx), sum(rx)
            wire = rx_bytes * 10 / 9600
            least = 2 * (ABNT_ANSWER * 10 / 9600 + TURNAROUND_S)
            print("commands per call: %d (0x21 identification, 0x21 header, 0x21 with the group, 0x80); "
                  "least the reply needs: 2 (0x21 with the group, 0x80)" % sent)
            print("paced 9600 baud pty: %.0f ms per call; the meter's %d bytes take %.0f ms on the wire "
                  "+ %.0f ms turnaround; the least road: %.0f ms"
                  % (per_call * 1e3, rx_bytes, wire * 1e3, sent * TURNAROUND_S * 1e3, least * 1e3))
            assert tx_bytes == sent * ABNT_COMMAND
        with bc.simulators(sim_cmd, "tcp", ["--set", "turnaround_ms=0"]) as (tcp,):
            quiet = request(m, tcp.phy(m, send_callbacks=False))
            parameters(stub, quiet)
            print("GetCurrentParameters, unpaced TCP, 1 client: %.1f calls/s"
                  % bc.rate(lambda r: parameters(stub, r), [quiet], args.seconds))
            n = 200
            bc.report_cpu(bench, "GetCurrentParameters", lambda: parameters(stub, quiet), n, n * 10)
    finally:
        bc.stop(bench)


if __name__ == "__main__":
    main()
