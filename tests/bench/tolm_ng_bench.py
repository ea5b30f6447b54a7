#!/usr/bin/python3
"""Tolm NG GetDateTime through the server against the DLMS meter simulator
(run by hand, never a test):

  - unpaced, loopback TCP (a Tolm TM, the wrapper, HLS-GMAC): calls per
    second from 1 and 16 clients;
  - the server's CPU time per call against a bare AppInfo.GetAppName call;
  - frames per call against the least the road needs (link, association,
    seven GETs, release);
  - paced at 9600 baud on a pseudo-terminal (a Tolm NG, HDLC, LLS): elapsed
    time per call against the time its bytes take on the wire.

  /usr/bin/python3 tests/bench/tolm_ng_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
import test_tolm_ng as tolm_ng  # noqa: E402
from bench_common import app_info_cpu_per_call, cpu_per_call, rate  # noqa: E402


def date_time(stub, request):
    replies = list(stub.GetDateTime(request, timeout=30))
    assert [r for r in replies if r.WhichOneof("resp") == "data"][0].data.header.serial_number == "TNG00012345"
    return replies


def frames(replies):
    tx = [r.std.data_tx.data for r in replies if r.std.WhichOneof("resp") == "data_tx"]
    rx = [r.std.data_rx.data for r in replies if r.std.WhichOneof("resp") == "data_rx"]
    return len(tx), len(rx), sum(len(t.split()) for t in tx), sum(len(t.split()) for t in rx)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--seconds", type=float, default=5.0)
    args = p.parse_args()
    e2e_table.ARGS = args

    class Bench(tolm_ng.TolmNg):
        TRANSPORTS = ()

    Bench.setUpClass()
    m, stub, server = Bench.modules, Bench.stub, Bench.server
    sim = os.path.join(e2e_table.SIM_DIR, "dlms_sim.py")
    tm_cmd = [sim, "--objects", tolm_ng.TM_TABLE, "--quiet"]
    # One simulated meter per client: a meter holds one association at a time.
    meters = [e2e_table.SimProcess(tm_cmd, "tcp", ["--link", "wrapper"]) for _ in range(16)]
    try:
        requests = [tolm_ng.date_time(m, meter.phy(m, send_callbacks=False)) for meter in meters]
        quiet = requests[0]
        loud = tolm_ng.date_time(m, meters[0].phy(m, send_callbacks=True))
        date_time(stub, quiet)  # warm-up
        for clients in (1, 16):
            print("GetDateTime, unpaced TCP, %2d client(s): %.1f calls/s"
                  % (clients, rate(lambda request: date_time(stub, request), requests[:clients], args.seconds)))
        n = 200
        per_call = cpu_per_call(server.proc.pid, lambda: date_time(stub, quiet), n)
        per_app = app_info_cpu_per_call(server.proc.pid, Bench.channel, n * 10)
        print("server CPU per call: GetDateTime %.2f ms, AppInfo %.3f ms (%.0fx)"
              % (per_call * 1e3, per_app * 1e3, per_call / per_app if per_app else float("inf")))
        sent, received, _, _ = frames(date_time(stub, loud))
        print("wrapper frames per call: %d sent, %d reads; least: 9 sent (AARQ, HLS pass 3, seven GETs)"
              % (sent, received))
    finally:
        for meter in meters:
            meter.stop()
    pty = e2e_table.SimProcess([sim, "--objects", tolm_ng.NG_TABLE, "--quiet"], "pty",
                               ["--pace", "--set", "response_time_ms=20"])
    try:
        loud = tolm_ng.date_time(m, pty.phy(m, send_callbacks=True))
        date_time(stub, loud)
        runs, elapsed, last = 5, 0.0, None
        for _ in range(runs):
            start = time.monotonic()
            last = date_time(stub, loud)
            elapsed += time.monotonic() - start
        sent, received, tx_bytes, rx_bytes = frames(last)
        # A pty carries the client's bytes at once; the simulator paces its own.
        wire = (tx_bytes + rx_bytes) * 10 / 9600
        paced = rx_bytes * 10 / 9600
        turnaround = sent * 0.020
        print("HDLC frames per call: %d sent, %d reads; least: 10 sent (SNRM, AARQ, seven GETs, DISC)"
              % (sent, received))
        print("paced 9600 baud pty: %.0f ms per call; the meter's %d bytes take %.0f ms on the wire "
              "(both ways %.0f ms for %d bytes), + %.0f ms meter turnaround"
              % (elapsed / runs * 1e3, rx_bytes, paced * 1e3, wire * 1e3, tx_bytes + rx_bytes, turnaround * 1e3))
    finally:
        pty.stop()
        Bench.channel.close()
        server.stop()


if __name__ == "__main__":
    main()
