#!/usr/bin/python3
"""Generic DLMS service under load (run by hand, never a test): 64 clients,
each with its own DLMS meter simulator on loopback TCP (the wrapper, the
meter keeping its session between connections), each running Connect, 100
DlmsClientCommand GETs and Disconnect at once. Prints calls per second and
the p50 and p99 latency of the calls.

  /usr/bin/python3 tests/bench/dlms_service_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import statistics
import sys
import tempfile
import threading
import time

import grpc

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table as t  # noqa: E402
import tvx_client  # noqa: E402

TABLE = os.path.join(os.path.dirname(HERE), "dlms_service", "dlms_generic.json")
LLS_KEY = "Secr3t!!".encode().hex().upper()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--clients", type=int, default=64)
    p.add_argument("--commands", type=int, default=100)
    args = p.parse_args()

    tvx_client.generate_stubs(args.proto_root, t.schema_files(args.proto_root, ["phy", "protocols"]),
                              tempfile.mkdtemp(prefix="tvx-stubs-"))
    m = t.Modules({"phy": "phy.phy_layer_messages_pb2", "svc": "protocols.dlms_service_pb2",
                   "dlms": "protocols.dlms_messages_pb2"})
    server = tvx_client.ServerProcess(args.server, ["0"])
    port = server.wait_listening()
    channel = grpc.insecure_channel("127.0.0.1:%d" % port)
    grpc.channel_ready_future(channel).result(timeout=10)
    stub = tvx_client.load("protocols.dlms_service_pb2_grpc").DlmsCommandsStub(channel)
    sims = [t.SimProcess([t.SIM_DIR + "/dlms_sim.py", "--objects", TABLE, "--quiet"], "tcp",
                         ["--link", "wrapper", "--set", "response_time_ms=0"]) for _ in range(args.clients)]

    def request(sim, command=None):
        d = m.dlms
        params = m.svc.DlmsParamsProto(security_level=d.NONE, authentication_mode=d.LLS, communication_mode=d.WRAPPER,
                                       logical_address="1", physical_address="11",
                                       client_mode=m.svc.MANAGEMENT_CLIENT, lls_key=LLS_KEY)
        req = m.svc.DlmsClientRequest(phy_params=sim.phy(m, False), dlms_params=params)
        if command is not None:
            req.cmd_params.CopyFrom(command)
        return req

    get = m.svc.CommandParamsProto(cmd_type=m.svc.GET, cmd_description_simple="00030100010800FF02")
    latencies = []
    failures = []
    lock = threading.Lock()

    def timed(rpc, req):
        start = time.monotonic()
        replies = list(getattr(stub, rpc)(req, timeout=60))
        elapsed = time.monotonic() - start
        with lock:
            latencies.append(elapsed)
        return replies

    def client(sim):
        try:
            timed("DlmsClientConnect", request(sim))
            for _ in range(args.commands):
                replies = timed("DlmsClientCommand", request(sim, get))
                if replies[-1].data.value != "0600003039":
                    raise RuntimeError(str(replies[-1]))
            timed("DlmsClientDisconnect", request(sim))
        except Exception as err:  # noqa: BLE001 - counted below
            with lock:
                failures.append(err)

    threads = [threading.Thread(target=client, args=(s,)) for s in sims]
    start = time.monotonic()
    for th in threads:
        th.start()
    for th in threads:
        th.join()
    wall = time.monotonic() - start
    for sim in sims:
        sim.stop()
    channel.close()
    server.stop()

    ordered = sorted(latencies)
    print("clients %d, calls %d, failures %d, %.2f s" % (args.clients, len(latencies), len(failures), wall))
    print("calls per second: %.0f" % (len(latencies) / wall))
    print("latency p50: %.1f ms, p99: %.1f ms, mean %.1f ms" % (
        1000 * ordered[len(ordered) // 2], 1000 * ordered[int(len(ordered) * 0.99)],
        1000 * statistics.mean(ordered)))
    if failures:
        print("first failure:", failures[0])


if __name__ == "__main__":
    main()
