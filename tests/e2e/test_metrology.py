"""qz.MetrologyNg end to end: the server binary, a Python gRPC client, the DR
radio recorder and the DLMS meter simulator (Selvanto NG over HDLC with
HLS-GMAC, Tolm NG through mode E), each on a pseudo-terminal."""
import os
import sys
import tempfile
import unittest

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_table  # noqa: E402
from e2e_table import SIM_DIR, SimSpec, call, main  # noqa: E402
import tvx_client  # noqa: E402

TABLES = os.path.join(SIM_DIR, "tables")
AK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF"
EK = "000102030405060708090A0B0C0D0E0F"
GENERAL, DLMS, PHY = 0, 1, 4


class Metrology(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        args = e2e_table.ARGS
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(args.proto_root, e2e_table.schema_files(args.proto_root, ["metrology"]), stubs)
        cls.u = tvx_client.load("metrology.utils_pb2")
        cls.dr = tvx_client.load("metrology.dr_ng_pb2")
        cls.sv = tvx_client.load("metrology.selvanto_ng_pb2")
        cls.tn = tvx_client.load("metrology.tolm_ng_pb2")
        cls.server = tvx_client.ServerProcess(args.server, ["0"])
        port = cls.server.wait_listening()
        assert port, cls.server.stop()
        cls.channel = grpc.insecure_channel("127.0.0.1:%d" % port)
        grpc.channel_ready_future(cls.channel).result(timeout=10)
        cls.stub = tvx_client.load("metrology.metrology_service_pb2_grpc").MetrologyNgStub(cls.channel)
        cls.recorder = SimSpec([SIM_DIR + "/drradio_sim.py"]).start("pty")
        cls.selvanto = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects",
                                os.path.join(TABLES, "selvanto_ng_bench.json")]).start("pty")
        cls.tolm = SimSpec([SIM_DIR + "/dlms_sim.py", "--mode-e", "--objects",
                            os.path.join(TABLES, "tolm_ng_bench.json")]).start("pty")

    @classmethod
    def tearDownClass(cls):
        for sim in (cls.recorder, cls.selvanto, cls.tolm):
            sim.stop()
        cls.channel.close()
        cls.server.stop()

    def selvanto_std(self, port=None, ak=AK):
        return self.sv.SelvantoNgStdRequest(meter_params=self.sv.SelvantoNgMeterConfiguration(
            portname=port or self.selvanto.pty_path, ak=ak, ek=EK))

    def tolm_std(self, port=None, ak=AK):
        return self.tn.TolmNgStdRequest(meter_params=self.tn.TolmNgMeterConfiguration(
            portname=port or self.tolm.pty_path, ak=ak, ek=EK))

    def run_call(self, rpc, request, sim=None):
        mark = sim.mark() if sim else 0
        # A silent meter costs the bench's five retries of five seconds.
        replies, code, details = call(self.stub, rpc, request, timeout=120)
        self.assertEqual(code, grpc.StatusCode.OK, details)
        if sim in (self.selvanto, self.tolm) and any(r.comm_log.HasField("tx") for r in replies):
            # A meter's events reach us apart from the replies: the answer to
            # DISC is the last of a call that opened the line.
            sim.eventually(mark, lambda events: self.assertIn(
                "disc", [e[1].get("category") for e in events if e[0] == "frame_tx"]))
        return replies, (sim.events_since(mark) if sim else [])

    def split(self, replies):
        """(traffic records, records with a result or error)."""
        traffic = [r for r in replies if r.HasField("comm_log")]
        for r in traffic:
            self.assertEqual(len(r.comm_log.ListFields()), 1, "one member per traffic record")
            self.assertFalse(r.HasField("error_response"))
        return traffic, [r for r in replies if not r.HasField("comm_log")]

    def test_list_serial_ports_reply_shape(self):
        reply = self.stub.ListSerialPorts(self.u.EmptyRequest(), timeout=10)
        names = list(reply.portname)
        self.assertEqual(names, sorted(names, key=lambda n: (len(n), n.encode())))

    def test_dr_ng_firmware_integrity_frames(self):
        request = self.dr.DrNgFirmwareIntegrityRequest(
            std=self.dr.DrNgStdRequest(meter_params=self.dr.DrNgMeterConfiguration(portname=self.recorder.pty_path)),
            params=self.dr.DrNgFirmwareIntegrityRequest.Params(dr_serial_number="123456789AB",
                                                               mm_serial_number="ABCDEF"))
        replies, _ = self.run_call("DrNgFirmwareIntegrity", request, self.recorder)
        event = self.recorder.wait_event("command", since=0)
        traffic, results = self.split(replies)
        self.assertEqual([r.comm_log.WhichOneof("_tx") for r in traffic], ["tx", "tx"])
        self.assertEqual(len(results), 1)
        self.assertEqual(results[0].ListFields(), [], "an empty reply")
        self.assertEqual(traffic[1].comm_log.tx.replace(" ", ""), event[1]["hex"])
        fields = event[1]
        self.assertEqual((fields["identifier"], fields["dr"], fields["crc_ok"]), ("C021", "23456789AB", "1"))
        self.assertEqual(fields["words"], "FFFFFFFF,00000000,0000E3FF")
        self.assertEqual(fields["address"], "00000000EFCD")

    def test_dr_ng_firmware_integrity_refuses_bad_serials(self):
        for mm, text in [("", "invalid vector subscript"), ("GG12", "invalid stoul argument"),
                         ("12", "invalid vector subscript")]:
            with self.subTest(mm=mm):
                request = self.dr.DrNgFirmwareIntegrityRequest(
                    std=self.dr.DrNgStdRequest(
                        meter_params=self.dr.DrNgMeterConfiguration(portname=self.recorder.pty_path)),
                    params=self.dr.DrNgFirmwareIntegrityRequest.Params(dr_serial_number="01", mm_serial_number=mm))
                replies, _ = self.run_call("DrNgFirmwareIntegrity", request)
                self.assertEqual(len(replies), 1)
                self.assertEqual((replies[0].error_response.type, replies[0].error_response.message), (GENERAL, text))

    def test_selvanto_ng_checks(self):
        std = self.selvanto_std()
        replies, events = self.run_call("SelvantoNgCsDoorStatus", self.sv.SelvantoNgCmdSimpleRequest(std=std),
                                        self.selvanto)
        traffic, results = self.split(replies)
        self.assertEqual(len(results), 1, results)
        self.assertEqual(results[0].data.door_status, self.u.OPENED)
        kinds = {r.comm_log.WhichOneof("_rx") or r.comm_log.WhichOneof("_tx") or
                 r.comm_log.WhichOneof("_original_tx") or r.comm_log.WhichOneof("_original_rx") for r in traffic}
        self.assertTrue({"tx", "rx", "original_tx", "original_rx"} <= kinds, kinds)
        # The association's closing traffic follows the result.
        self.assertTrue(replies.index(results[0]) < len(replies) - 1)
        # Nothing before the association: SNRM, AARQ, the HLS reply, the GET, DISC.
        self.assertEqual([e[1]["kind"] for e in events if e[0] == "frame_rx"], ["SNRM", "I", "I", "I", "DISC"])
        self.assertEqual([e[1]["address"] for e in events if e[0] == "connected"], ["0002feff"])
        # The door object false: closed.
        door = "VALUE 0.0.96.2.172.255 2 {\"bool\": %s}"
        self.selvanto.command(door % "false")
        self.addCleanup(self.selvanto.command, door % "true")
        replies, _ = self.run_call("SelvantoNgCsDoorStatus", self.sv.SelvantoNgCmdSimpleRequest(std=std),
                                   self.selvanto)
        self.assertEqual([r.data.door_status for r in self.split(replies)[1]], [self.u.CLOSED])

        for rpc, address, third in [("SelvantoNgMmFirmwareIntegrity", "0002feff", "0002FFFF"),
                                    ("SelvantoNgCpuFirmwareIntegrity", "fefcfeff", "0007FFFF")]:
            with self.subTest(rpc):
                replies, events = self.run_call(rpc, self.sv.SelvantoNgCmdSimpleRequest(std=std), self.selvanto)
                self.assertEqual(self.split(replies)[1][0].data.crc, "ABCDEF")
                selected = [e[1] for e in events if e[0] == "selected"][0]
                self.assertEqual(selected["params"], "020306FFFFFFFF0600000000" + "06" + third)
                self.assertEqual([e[1]["address"] for e in events if e[0] == "connected"], [address])

        replies, _ = self.run_call("SelvantoNgGetRelayStatus", self.sv.SelvantoNgCmdSimpleRequest(std=std),
                                   self.selvanto)
        self.assertEqual(self.split(replies)[1][0].relay_status, self.u.CLOSED_RELAY)

        # No state asked for: the port opens, nothing is sent.
        replies, events = self.run_call("SelvantoNgExecRelayStatus", self.sv.SelvantoNgExecRelayStatusRequest(
            std=std), self.selvanto)
        self.assertEqual(len(replies), 1)
        self.assertTrue(replies[0].HasField("relay_status"))
        self.assertEqual(replies[0].relay_status, self.u.UNKNOWN_RELAY_STATUS)
        self.assertEqual(events, [])

    def exec_relay(self, wanted):
        return self.run_call("SelvantoNgExecRelayStatus", self.sv.SelvantoNgExecRelayStatusRequest(
            std=self.selvanto_std(), params=self.sv.SelvantoNgExecRelayStatusRequest.Params(relay_status=wanted)),
            self.selvanto)

    def test_selvanto_ng_clock_test_and_relay(self):
        std = self.selvanto_std()
        for wanted, closed in [(self.u.OPENED_RELAY, "0"), (self.u.CLOSED_RELAY, "1")]:
            with self.subTest(wanted=wanted):
                replies, events = self.exec_relay(wanted)
                # The state the meter reports after the action, read once.
                self.assertEqual(self.split(replies)[1][0].relay_status, wanted)
                self.assertEqual([e[1]["closed"] for e in events if e[0] == "relay"], [closed])
                self.assertEqual([(e[0], e[1].get("method", e[1].get("attr"))) for e in events
                                  if e[0] in ("action", "get") and e[1]["ln"] == "0.0.96.3.10.255"],
                                 [("action", "1" if closed == "0" else "2"), ("get", "2")])
        replies, events = self.run_call("SelvantoNgMmClockTest", self.sv.SelvantoNgMmClockTestRequest(
            std=std, params=self.sv.SelvantoNgMmClockTestRequest.Params(interval=65535)), self.selvanto)
        self.assertEqual(self.split(replies)[1][0].data.status, 1, self.split(replies)[1])
        sets = [e[1] for e in events if e[0] == "set"]
        self.assertEqual([(s["ln"], s["attr"], s["value"].upper()) for s in sets], [("1.0.0.3.139.255", "2", "12FFFF")])

    def test_selvanto_ng_relay_refused(self):
        relay = "0.0.96.3.10.255"
        self.addCleanup(self.exec_relay, self.u.CLOSED_RELAY)  # the meter's first state, after the refusals go
        self.exec_relay(self.u.OPENED_RELAY)
        # Action result 242 (code 62): the meter will get there; the state is still read.
        self.selvanto.command("REFUSE action %s 2 242" % relay)
        self.addCleanup(self.selvanto.command, "REFUSE action %s 2 none" % relay)
        replies, events = self.exec_relay(self.u.CLOSED_RELAY)
        traffic, results = self.split(replies)
        self.assertEqual([r.relay_status for r in results], [self.u.OPENED_RELAY])
        self.assertEqual([e[1]["attr"] for e in events if e[0] == "get" and e[1]["ln"] == relay], ["2"])
        # Action result 243 (code 63): the failure stands and nothing more is read.
        self.selvanto.command("REFUSE action %s 1 243" % relay)
        self.addCleanup(self.selvanto.command, "REFUSE action %s 1 none" % relay)
        replies, events = self.exec_relay(self.u.OPENED_RELAY)
        self.assertEqual((replies[-1].error_response.type, replies[-1].error_response.message),
                         (DLMS, "DLMSErrorException 63"))
        self.assertEqual(sum(r.HasField("error_response") for r in replies), 1)
        self.assertFalse(any(r.HasField("relay_status") for r in replies))
        self.assertEqual([e for e in events if e[0] == "get" and e[1]["ln"] == relay], [])
        self.assertIn("disconnected", [e[0] for e in events])

    def test_tolm_ng_checks(self):
        std = self.tolm_std()
        replies, events = self.run_call("TolmNgClockTest", self.tn.TolmNgClockTestRequest(
            std=std, params=self.tn.TolmNgClockTestRequest.Params(interval=1000)), self.tolm)
        self.assertEqual(self.split(replies)[1][0].data.status, 1)
        self.assertEqual([e[1]["value"].upper() for e in events if e[0] == "set"], ["1203E8"])

        replies, events = self.run_call("TolmNgFirmwareCrc", self.tn.TolmNgFirmwareCrcRequest(
            std=std, params=self.tn.TolmNgFirmwareCrcRequest.Params(start_address=" 0x100", final_address="12ZZ")),
            self.tolm)
        self.assertEqual(self.split(replies)[1][0].data.crc, "EDCBA987")
        selected = [e[1] for e in events if e[0] == "selected"][0]
        self.assertEqual(selected["params"], "0202060000010006" + "00000012")

    def test_failures(self):
        missing = "/dev/tvx-no-such-port"
        cases = [
            ("Selvanto NG missing port", "SelvantoNgCsDoorStatus",
             self.sv.SelvantoNgCmdSimpleRequest(std=self.selvanto_std(port=missing)), PHY, "Could not open phy layer"),
            ("Tolm NG missing port", "TolmNgClockTest",
             self.tn.TolmNgClockTestRequest(std=self.tolm_std(port=missing)), GENERAL, "Could not open phy layer"),
            ("DR NG missing port", "DrNgFirmwareIntegrity",
             self.dr.DrNgFirmwareIntegrityRequest(std=self.dr.DrNgStdRequest(
                 meter_params=self.dr.DrNgMeterConfiguration(portname=missing))), GENERAL,
             "Could not open phy layer"),
            ("31-digit AK", "SelvantoNgCsDoorStatus",
             self.sv.SelvantoNgCmdSimpleRequest(std=self.selvanto_std(ak=AK[:31])), GENERAL, "DlmsErrorInvalidAkKey"),
            ("Tolm NG key before port", "TolmNgClockTest",
             self.tn.TolmNgClockTestRequest(std=self.tolm_std(port=missing, ak="")), GENERAL,
             "DlmsErrorInvalidAkKey"),
            ("interval 70000", "SelvantoNgMmClockTest", self.sv.SelvantoNgMmClockTestRequest(
                std=self.selvanto_std(), params=self.sv.SelvantoNgMmClockTestRequest.Params(interval=70000)),
             GENERAL, "Clock test interval above 65535"),
            ("address out of range", "TolmNgFirmwareCrc", self.tn.TolmNgFirmwareCrcRequest(
                std=self.tolm_std(), params=self.tn.TolmNgFirmwareCrcRequest.Params(
                    start_address="100000000", final_address="1")), GENERAL, "stoul argument out of range"),
            ("empty address", "TolmNgFirmwareCrc", self.tn.TolmNgFirmwareCrcRequest(std=self.tolm_std()),
             GENERAL, "invalid stoul argument"),
        ]
        for name, rpc, request, kind, text in cases:
            with self.subTest(name):
                replies, _ = self.run_call(rpc, request)
                self.assertEqual(len(replies), 1, replies)
                error = replies[0].error_response
                self.assertEqual((error.type, error.message), (kind, text))

    def test_silent_port(self):
        # The recorder never answers: a DLMS check on its port times out, a
        # link failure only for Selvanto NG.
        silent = self.recorder.pty_path
        for rpc, request, kind in [
                ("SelvantoNgCsDoorStatus", self.sv.SelvantoNgCmdSimpleRequest(std=self.selvanto_std(port=silent)), PHY),
                ("TolmNgFirmwareCrc", self.tn.TolmNgFirmwareCrcRequest(std=self.tolm_std(port=silent), params=(
                    self.tn.TolmNgFirmwareCrcRequest.Params(start_address="0", final_address="1"))), GENERAL)]:
            with self.subTest(rpc):
                replies, _ = self.run_call(rpc, request)
                self.assertEqual(replies[-1].error_response.type, kind, replies[-1])
                self.assertEqual(replies[-1].error_response.message, "Timeout while reading from phy layer")
                self.assertTrue(all(r.HasField("comm_log") for r in replies[:-1]))
                self.assertTrue(replies[0].comm_log.HasField("tx"))

if __name__ == "__main__":
    main()
