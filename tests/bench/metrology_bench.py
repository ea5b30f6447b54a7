#!/usr/bin/python3
"""DR NG pairing and the test bench's Selvanto NG door check through the
server (run by hand, never a test):

  - ExecPairingDisplay "1234"/"AB" at 4800 baud on a pseudo-terminal to the DR
    radio recorder: elapsed time per call and the gap the recorder hears
    between the two frames, against the 1000 ms pause plus the time the 32
    bytes take on the wire;
  - SelvantoNgCsDoorStatus paced at 9600 baud on a pseudo-terminal to the DLMS
    meter simulator (HDLC, HLS-GMAC, 20 ms meter turnaround): frames per call
    against the protocol's least (SNRM, AARQ, the HLS reply to the meter's
    challenge, GET, DISC and their answers), elapsed time against the time its
    bytes take on the wire.

  /usr/bin/python3 tests/bench/metrology_bench.py --server build/src/server/tarvexsdk_server --proto-root proto
"""
import argparse
import os
import sys
import tempfile
import time

import grpc

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table  # noqa: E402
from e2e_table import SIM_DIR, SimProcess, call  # noqa: E402
import tvx_client  # noqa: E402

AK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF"
EK = "000102030405060708090A0B0C0D0E0F"
TURNAROUND_S = 0.020
# HDLC frames of one door check: SNRM, AARQ, the HLS pass 3, GET, DISC.
LEAST_FRAMES = 5


def wire_seconds(byte_count, baud):
    return byte_count * 10 / baud  # 8N1: ten bits a byte


def timed(runs, call_once):
    """(mean elapsed seconds, last result) of `runs` calls after a warm-up."""
    call_once()
    elapsed, last = 0.0, None
    for _ in range(runs):
        start = time.monotonic()
        last = call_once()
        elapsed += time.monotonic() - start
    return elapsed / runs, last


def pairing(proto_root, server_port, runs):
    tvx_client.generate_stubs(proto_root, e2e_table.schema_files(proto_root, ["phy", "utils", "dr_ng"]),
                              tempfile.mkdtemp(prefix="tvx-stubs-"))
    phy_pb = tvx_client.load("phy.phy_layer_messages_pb2")
    pairing_pb = tvx_client.load("dr_ng.commands.exec_display_pairing_pb2")
    utils = tvx_client.load("dr_ng.utils_dr_ng_pb2")
    channel = grpc.insecure_channel("127.0.0.1:%d" % server_port)
    stub = tvx_client.load("dr_ng.dr_ng_service_pb2_grpc").DrNgStub(channel)
    recorder = SimProcess([os.path.join(SIM_DIR, "drradio_sim.py")], "pty")
    try:
        phy = phy_pb.PhyLayerParams(send_callbacks=True)
        phy.serial.portname = recorder.pty_path
        request = pairing_pb.ExecDisplayPairingRequest(
            info=utils.DrNgStdRequest(phy=phy),
            params=pairing_pb.ExecDisplayPairingParams(display_number="1234", meter_number="AB"))

        def pair():
            mark = recorder.mark()
            replies, code, details = call(stub, "ExecPairingDisplay", request)
            assert code == grpc.StatusCode.OK, details
            return replies, recorder.wait_event("command", since=mark)[1]

        mean, (replies, heard) = timed(runs, pair)
        sent = [r.std.data_tx.data for r in replies if r.std.WhichOneof("resp") == "data_tx"]
        sent_bytes = sum(len(t.split()) for t in sent)
        ideal = 1.0 + wire_seconds(sent_bytes, 4800)
        # A pty carries the server's bytes at once: there the least is the pause.
        print("ExecPairingDisplay at 4800 baud: %.0f ms per call, frames %d ms apart at the recorder; least: "
              "1000 ms on a pty, 1000 ms + %d bytes on the wire (%.1f ms) = %.1f ms on a real line"
              % (mean * 1e3, int(heard["gap_ms"]), sent_bytes, wire_seconds(sent_bytes, 4800) * 1e3, ideal * 1e3))
    finally:
        recorder.stop()
        channel.close()


def door_status(proto_root, server_port, runs):
    tvx_client.generate_stubs(proto_root, e2e_table.schema_files(proto_root, ["metrology"]),
                              tempfile.mkdtemp(prefix="tvx-stubs-"))
    sv = tvx_client.load("metrology.selvanto_ng_pb2")
    channel = grpc.insecure_channel("127.0.0.1:%d" % server_port)
    stub = tvx_client.load("metrology.metrology_service_pb2_grpc").MetrologyNgStub(channel)
    meter = SimProcess([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects",
                        os.path.join(SIM_DIR, "tables", "selvanto_ng_bench.json")], "pty",
                       ["--pace", "--set", "response_time_ms=%d" % (TURNAROUND_S * 1000)])
    try:
        request = sv.SelvantoNgCmdSimpleRequest(std=sv.SelvantoNgStdRequest(
            meter_params=sv.SelvantoNgMeterConfiguration(portname=meter.pty_path, ak=AK, ek=EK)))

        def door():
            mark = meter.mark()
            replies, code, details = call(stub, "SelvantoNgCsDoorStatus", request)
            assert code == grpc.StatusCode.OK, details
            assert [r.data.door_status for r in replies if r.HasField("data")] == [1], replies[-1]
            # The meter's answer to DISC is its last event of the call.
            meter.eventually(mark, lambda events: [e for e in events if e[1].get("category") == "disc"][0])
            return replies, meter.events_since(mark)

        mean, (replies, events) = timed(runs, door)
        tx = [r.comm_log.tx for r in replies if r.comm_log.HasField("tx")]
        rx = [r.comm_log.rx for r in replies if r.comm_log.HasField("rx")]
        tx_bytes, rx_bytes = sum(len(t.split()) for t in tx), sum(len(t.split()) for t in rx)
        heard = [e[1]["kind"] for e in events if e[0] == "frame_rx"]
        answered = [e[1]["category"] for e in events if e[0] == "frame_tx"]
        # A pty carries the client's bytes at once; the simulator paces its own.
        paced = wire_seconds(rx_bytes, 9600)
        both = wire_seconds(tx_bytes + rx_bytes, 9600)
        print("SelvantoNgCsDoorStatus HDLC frames per call: %d sent (%s), %d answered (%s); least: %d and %d"
              % (len(heard), " ".join(heard), len(answered), " ".join(answered), LEAST_FRAMES, LEAST_FRAMES))
        print("paced 9600 baud pty: %.0f ms per call; the meter's %d bytes take %.0f ms on the wire (both ways "
              "%.0f ms for %d bytes), + %.0f ms meter turnaround: least %.0f ms (%.0f ms on a real line)"
              % (mean * 1e3, rx_bytes, paced * 1e3, both * 1e3, tx_bytes + rx_bytes,
                 len(answered) * TURNAROUND_S * 1e3, (paced + len(answered) * TURNAROUND_S) * 1e3,
                 (both + len(answered) * TURNAROUND_S) * 1e3))
    finally:
        meter.stop()
        channel.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--server", required=True)
    p.add_argument("--proto-root", required=True)
    p.add_argument("--runs", type=int, default=5)
    args = p.parse_args()
    server = tvx_client.ServerProcess(os.path.abspath(args.server), ["0"])
    port = server.wait_listening()
    assert port, server.stop()
    try:
        root = os.path.abspath(args.proto_root)
        pairing(root, port, args.runs)
        door_status(root, port, args.runs)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
