"""tvx.dr_ng.DrNg end to end: the server binary, a Python gRPC client and the
DR radio recorder on a pseudo-terminal, which parses both frames, checks
their checksums and CRC-32 (zlib), deciphers the re-pairing data (AES-128-ECB
of python3-cryptography) and times the gap between the frames."""
import os
import socket
import sys
import tempfile
import time
import unittest

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_table  # noqa: E402
from e2e_table import SIM_DIR, SimSpec, call, main  # noqa: E402
import tvx_client  # noqa: E402

CHANNEL_0 = "7E 00 05 08 01 43 48 00 6B"
PAIRING_1234_AB = "68 00 00 00 00 34 12 68 1F 0B 47 03 67 45 35 75 74 D2 09 B2 04 E5 16"
KEY = "000102030405060708090A0B0C0D0E0F"
SUCCESS = 1  # sdk.CMD_EXECUTION_SUCCESSFUL
# The recorder stamps a frame when its poll of the pty sees it: one poll
# period (10 ms) after the write, more on a loaded machine, and the channel
# frame's late stamp shortens the gap it sees.
MIN_GAP_MS = 1000 - 50


class DrNg(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        args = e2e_table.ARGS
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(args.proto_root, e2e_table.schema_files(args.proto_root, ["phy", "utils", "dr_ng"]),
                                  stubs)
        cls.phy_pb = tvx_client.load("phy.phy_layer_messages_pb2")
        cls.cfg_pb = tvx_client.load("phy.phy_config_pb2")
        cls.pairing = tvx_client.load("dr_ng.commands.exec_display_pairing_pb2")
        cls.repairing = tvx_client.load("dr_ng.commands.exec_display_repairing_pb2")
        cls.utils = tvx_client.load("dr_ng.utils_dr_ng_pb2")
        cls.server = tvx_client.ServerProcess(args.server, ["0"])
        port = cls.server.wait_listening()
        assert port, cls.server.stop()
        cls.channel = grpc.insecure_channel("127.0.0.1:%d" % port)
        grpc.channel_ready_future(cls.channel).result(timeout=10)
        cls.stub = tvx_client.load("dr_ng.dr_ng_service_pb2_grpc").DrNgStub(cls.channel)
        cls.sim = SimSpec([SIM_DIR + "/drradio_sim.py"]).start("pty")

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()
        cls.channel.close()
        cls.server.stop()

    def info(self, send_callbacks=True, baud=None, portname=None):
        phy = self.phy_pb.PhyLayerParams(send_callbacks=send_callbacks)
        phy.serial.portname = portname or self.sim.pty_path
        if baud is not None:
            phy.serial.params.baudrate = baud
        return self.utils.DrNgStdRequest(phy=phy)

    def pair(self, display, meter, **kw):
        request = self.pairing.ExecDisplayPairingRequest(
            info=self.info(**kw), params=self.pairing.ExecDisplayPairingParams(display_number=display,
                                                                                meter_number=meter))
        return self.run_call("ExecPairingDisplay", request)

    def repair(self, current, new, key, **kw):
        request = self.repairing.ExecDisplayRepairingRequest(
            info=self.info(**kw), params=self.repairing.ExecDisplayRepairingParams(
                display_number="0001", current_meter_number=current, new_meter_number=new, repairing_key=key))
        return self.run_call("ExecRepairingDisplay", request)

    def run_call(self, rpc, request):
        mark = self.sim.mark()
        replies, code, details = call(self.stub, rpc, request)
        self.assertEqual(code, grpc.StatusCode.OK, details)
        # The recorder hears the frames a little after the call has written them.
        if replies and replies[-1].WhichOneof("resp") == "data":
            self.sim.wait_event("command", since=mark)
        return replies, self.sim.events_since(mark)

    def assert_failure(self, replies, events, message):
        self.assertEqual(len(replies), 1, replies)
        failure = replies[0].std
        self.assertEqual(failure.WhichOneof("resp"), "dr_ng_exception")
        self.assertEqual(failure.dr_ng_exception.result, 0)
        self.assertEqual(failure.dr_ng_exception.message, message)
        self.assertFalse(failure.dr_ng_exception.HasField("technical_message"))
        self.assertEqual([e for e in events if e[0] in ("channel", "command")], [], "nothing written")

    def test_pairing_frames_gap_header_and_default_baud(self):
        # A 9600 call first, so that the default's 4800 shows as a change of the line.
        self.pair("1234", "AB", baud=self.cfg_pb._9600)
        before = time.localtime()
        replies, events = self.pair("1234", "AB")
        after = time.localtime()
        lines = [e[1]["baud"] for e in events if e[0] == "line"]
        self.assertEqual(lines[-1], "4800")

        frames = [r.std.data_tx for r in replies[:-1]]
        self.assertEqual([f.data for f in frames], [CHANNEL_0, PAIRING_1234_AB])
        self.assertEqual({f.protocol for f in frames}, {"DLT"})
        self.assertTrue(all(f.timestamp for f in frames))
        self.assertFalse(any(r.std.WhichOneof("resp") == "data_rx" for r in replies[:-1]))

        data = replies[-1].data
        self.assertEqual(data.status, SUCCESS)
        self.assertEqual(data.header.model, "DR NG")
        self.assertEqual(data.header.meter_serial_number, "")
        self.assertIn(data.header.date, {time.strftime("%d/%m/%Y", t) for t in (before, after)})
        self.assertRegex(data.header.time, r"^\d{2}:\d{2}:\d{2}$")

        heard = {e[0]: e[1] for e in events if e[0] in ("channel", "command")}
        self.assertEqual(heard["channel"]["hex"], CHANNEL_0.replace(" ", ""))
        self.assertEqual(heard["channel"]["check_ok"], "1")
        command = heard["command"]
        self.assertEqual(command["hex"], PAIRING_1234_AB.replace(" ", ""))
        self.assertEqual((command["display"], command["meter"], command["crc_ok"]), ("1234", "AB", "1"))
        self.assertGreaterEqual(int(command["gap_ms"]), MIN_GAP_MS)

    def test_pairing_without_frames_is_one_reply(self):
        replies, events = self.pair("0A0B0C0D0E0F", "METER-0001", send_callbacks=False)
        self.assertEqual(len(replies), 1)
        self.assertEqual(replies[0].data.status, SUCCESS)
        command = [e[1] for e in events if e[0] == "command"][0]
        self.assertEqual((command["display"], command["crc_ok"], command["address_ok"]), ("0A0B0C0D0E0F", "1", "1"))

    def test_repairing_deciphers_to_length_number_fill_and_crc(self):
        cases = [("1234", "NEW-METER-7"), ("123", "X" * 27), ("0123456789", "")]
        for current, new in cases:
            with self.subTest(current=current, new=new):
                self.sim.command("SET key=%s meter=%s" % (KEY, current))
                replies, events = self.repair(current, new, KEY)
                self.assertEqual(replies[-1].data.status, SUCCESS)
                self.assertEqual(replies[-1].data.header.model, "DR NG")
                channels = [e[1] for e in events if e[0] == "channel"]
                command = [e[1] for e in events if e[0] == "command"][0]
                self.assertEqual(channels[0]["check_ok"], "1")
                self.assertEqual((command["identifier"], command["length"], command["number"]),
                                 ("E103", str(len(new)), new))
                self.assertEqual((command["fill_ok"], command["crc_ok"], command["address_ok"]), ("1", "1", "1"))
                self.assertGreaterEqual(int(command["gap_ms"]), MIN_GAP_MS)

    def test_refused_requests_write_nothing(self):
        cases = [
            ("not hex", lambda: self.pair("12G4", "AB"), "InvalidStringHexadecimalArgument"),
            ("odd display", lambda: self.pair("12345", "AB"), "InvalidStringHexadecimalArgument"),
            ("seven-byte display", lambda: self.pair("01020304050607", "AB"), "vector too long"),
            ("beyond the data area", lambda: self.pair("010203040506", "M" * 88),
             "display and meter numbers do not fit the command"),
            ("28-character meter", lambda: self.repair("1234", "N" * 28, KEY), "vector too long"),
            ("15-byte key", lambda: self.repair("1234", "NEW", KEY[:30]), "repairing key shorter than 16 bytes"),
            ("key not hex", lambda: self.repair("1234", "NEW", KEY[:30] + "ZZ"), "InvalidStringHexadecimalArgument"),
            ("one-byte current meter", lambda: self.repair("1", "NEW", KEY), "invalid vector subscript"),
        ]
        for name, run, message in cases:
            with self.subTest(name):
                replies, events = run()
                self.assert_failure(replies, events, message)

    def test_repairing_without_params(self):
        request = self.repairing.ExecDisplayRepairingRequest(info=self.info())
        replies, events = self.run_call("ExecRepairingDisplay", request)
        self.assert_failure(replies, events, "invalid vector subscript")

    def test_no_phy_is_unknown_phy(self):
        replies, _ = self.run_call("ExecPairingDisplay", self.pairing.ExecDisplayPairingRequest())
        self.assertEqual(len(replies), 1)
        self.assertEqual(replies[0].std.WhichOneof("resp"), "phy_exception")
        self.assertEqual(replies[0].std.phy_exception.result, 3)

    def test_missing_port_and_closed_tcp_port(self):
        replies, _ = self.pair("1234", "AB", portname="/dev/tvx-no-such-port")
        self.assertEqual(replies[-1].std.phy_exception.result, 2)  # could not open

        # A loopback port nobody listens on: the refusal has no code of its
        # own here and travels as its text.
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
        probe.close()
        phy = self.phy_pb.PhyLayerParams(send_callbacks=True)
        phy.tcp.ip, phy.tcp.portnumber = "127.0.0.1", port
        request = self.pairing.ExecDisplayPairingRequest(info=self.utils.DrNgStdRequest(phy=phy))
        replies, _ = self.run_call("ExecPairingDisplay", request)
        self.assertEqual(len(replies), 1)
        failure = replies[0].std
        self.assertEqual(failure.WhichOneof("resp"), "dr_ng_exception")
        self.assertTrue(failure.dr_ng_exception.message)


if __name__ == "__main__":
    main()
