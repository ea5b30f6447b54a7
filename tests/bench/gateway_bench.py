#!/usr/bin/python3
"""Gateway GetGatewayInputStatus through the server against our unpaced
Modbus simulator on loopback TCP (run by hand, never a test): calls per
second from 1 and 16 clients, frame replies per call, the server's CPU per
call against a bare AppInfo.GetAppName call, and the server's CPU between
the passes of a continuous reading.

  /usr/bin/python3 tests/bench/gateway_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import os
import tempfile

import grpc

import bench_common
import e2e_table
import tvx_client

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    args = bench_common.parse()
    stubs = tempfile.mkdtemp(prefix="tvx-bench-")
    tvx_client.generate_stubs(args.proto_root, e2e_table.schema_files(
        args.proto_root, ["phy", "protocols", "utils", "bulk_meter", "gateway"]), stubs)
    phy_m = tvx_client.load("phy.phy_layer_messages_pb2")
    ug = tvx_client.load("gateway.utils_gateway_pb2")
    mb = tvx_client.load("protocols.modbus_messages_pb2")
    gis = tvx_client.load("gateway.gateway_input_status_pb2")
    server = tvx_client.ServerProcess(args.server, ["0"])
    port = server.wait_listening()
    sim = e2e_table.SimProcess([os.path.join(os.path.dirname(HERE), "sim", "modbus_sim.py"), "--quiet",
                                "--table", os.path.join(os.path.dirname(HERE), "sim", "tables", "gateway.json")], "tcp")
    try:
        channel = grpc.insecure_channel("127.0.0.1:%d" % port)
        stub = tvx_client.load("gateway.gateway_service_pb2_grpc").GatewayStub(channel)

        def request(frames):
            phy = phy_m.PhyLayerParams(send_callbacks=frames)
            phy.tcp.ip, phy.tcp.portnumber = sim.host, sim.port
            return gis.GatewayInputStatusRequest(info=ug.GatewayStdRequest(
                phy=phy, modbus=mb.ModbusParamsProto(address="1")))

        def read(req):
            replies = list(stub.GetGatewayInputStatus(req, timeout=30))
            assert replies[-1].HasField("results"), replies[-1]
            return replies

        frames = len(read(request(True))) - 1
        print("frame replies per call (send_callbacks): %d" % frames)
        for clients in (1, 16):
            print("calls/s, %2d clients: %.0f" % (clients, bench_common.rate(read, [request(False)] * clients,
                                                                             args.seconds)))
        pid = server.proc.pid
        print("server CPU per call: %.3f ms (AppInfo bare call %.3f ms)" % (
            1000 * bench_common.cpu_per_call(pid, lambda: read(request(False)), 300),
            1000 * bench_common.app_info_cpu_per_call(pid, channel, 300)))
        stream = stub.GetContinuousReadGatewayInputStatus(request(False), timeout=60)
        next(stream)
        before = bench_common.cpu_seconds(pid)
        for _ in range(3):
            next(stream)
        print("continuous reading: %.2f ms server CPU per pass (one pass a second)" % (
            1000 * (bench_common.cpu_seconds(pid) - before) / 3))
        stream.cancel()
    finally:
        sim.stop()
        server.stop()


if __name__ == "__main__":
    main()
