"""tvx.dlms.DlmsCommands end to end: a Python gRPC client, the server binary
and DLMS meter simulators on loopback TCP behind which the meter keeps its
session between connections (a TCP-to-serial converter in front of it).
One association serves Connect, Command, Batch and Disconnect; two clients on
two meters run side by side; no key or password reaches the server's log."""
import glob
import os
import sys
import tempfile
import threading
import unittest

import grpc

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table as t  # noqa: E402
import tvx_client  # noqa: E402

TABLE = os.path.join(HERE, "dlms_generic.json")
LLS_KEY = "Secr3t!!".encode().hex().upper()
AK = "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF"
EK = "B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF"
REGISTER = "00030100010800FF02"       # class 3, 1.0.1.8.0.255, attribute 2
REGISTER_VALUE = "0600003039"         # double-long-unsigned 12345
RELAY = "00010000603200FF02"            # class 1, 0.0.96.50.0.255, attribute 2
SERIAL_VALUE = "0A05534E313233"       # visible-string "SN123"
SECRETS = [LLS_KEY, AK, EK, " ".join(LLS_KEY[i:i + 2] for i in range(0, 16, 2)), "Secr3t!!"]


class DlmsCommandsEndToEnd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(t.ARGS.proto_root, t.schema_files(t.ARGS.proto_root, ["phy", "protocols"]), stubs)
        cls.m = t.Modules({"phy": "phy.phy_layer_messages_pb2", "svc": "protocols.dlms_service_pb2",
                           "dlms": "protocols.dlms_messages_pb2"})
        cls.cwd = tempfile.mkdtemp(prefix="tvx-dlms-")
        with open(os.path.join(cls.cwd, "config.ini"), "w", encoding="utf-8") as fh:
            fh.write("[Log]\nenabled = true\nfile = tarvex_sdk\n")
        cls.server = tvx_client.ServerProcess(t.ARGS.server, ["0"], cwd=cls.cwd)
        port = cls.server.wait_listening()
        assert port, cls.server.stop()
        cls.channel = grpc.insecure_channel("127.0.0.1:%d" % port)
        grpc.channel_ready_future(cls.channel).result(timeout=t.EVENT_DEADLINE)
        cls.stub = tvx_client.load("protocols.dlms_service_pb2_grpc").DlmsCommandsStub(cls.channel)
        sim = [t.SIM_DIR + "/dlms_sim.py", "--objects", TABLE]
        cls.wrapper_sim = t.SimProcess(sim, "tcp", ["--link", "wrapper"])
        cls.hdlc_sim = t.SimProcess(sim, "tcp", ["--link", "hdlc"])

    @classmethod
    def tearDownClass(cls):
        cls.wrapper_sim.stop()
        cls.hdlc_sim.stop()
        cls.channel.close()
        cls.server.stop()

    # ---- requests ----

    def params(self, sim, timeout=0, retries=0):
        d = self.m.dlms
        mode = d.WRAPPER if sim is self.wrapper_sim else d.HDLC_ONLY
        p = self.m.svc.DlmsParamsProto(security_level=d.NONE, authentication_mode=d.LLS, communication_mode=mode,
                                       logical_address="1", physical_address="11",
                                       client_mode=self.m.svc.MANAGEMENT_CLIENT, lls_key=LLS_KEY,
                                       timeout=timeout, number_of_retries=retries)
        p.hls_keys.ak, p.hls_keys.ek = AK, EK
        return p

    def request(self, sim, command=None, send_callbacks=True, **params):
        req = self.m.svc.DlmsClientRequest(phy_params=sim.phy(self.m, send_callbacks),
                                           dlms_params=self.params(sim, **params))
        if command is not None:
            req.cmd_params.CopyFrom(command)
        return req

    def get(self, simple=None, detailed=None):
        c = self.m.svc.CommandParamsProto(cmd_type=self.m.svc.GET)
        if simple is not None:
            c.cmd_description_simple = simple
        if detailed is not None:
            c.cmd_description_detailed.class_id, c.cmd_description_detailed.obis, \
                c.cmd_description_detailed.attribute = detailed
        return c

    def results(self, replies):
        """Replies other than streamed frames."""
        return [r for r in replies if not t.is_frame(r)]

    def accepted_associations(self, sim, since=0):
        return [e for e in sim.events_since(since) if e[0] == "aarq" and e[1].get("accepted") == "1"]

    def run_call(self, rpc, req):
        replies, code, details = t.call(self.stub, rpc, req)
        self.assertEqual(code, grpc.StatusCode.OK, details)
        return replies

    # ---- tests ----

    def session(self, sim):
        """Connect, a GET, a batch with one failing command, Disconnect."""
        mark = sim.mark()
        replies = self.run_call("DlmsClientConnect", self.request(sim))
        self.assertEqual(self.results(replies), [], "Connect writes no reply on success")
        self.assertTrue(replies, "frames were asked for")
        self.assertEqual({getattr(r.std, r.std.WhichOneof("resp")).protocol for r in replies}, {"DLMS/COSEM"})

        replies = self.run_call("DlmsClientCommand", self.request(sim, self.get(REGISTER)))
        self.assertEqual([r.data.value for r in self.results(replies)], [REGISTER_VALUE])

        batch = self.m.svc.DlmsBatchRequest(phy_params=sim.phy(self.m, False), dlms_params=self.params(sim))
        batch.batch.commands.append(self.get(REGISTER))
        batch.batch.commands.append(self.get(detailed=("1", "0.0.96.1.9.255", "2")))  # no such object
        batch.batch.commands.append(self.get(detailed=("1", "0.0.96.1.0.255", "2")))
        values = [r.data.value for r in self.run_call("DlmsBatchCommand", batch)]
        self.assertEqual(len(values), 3, values)
        self.assertEqual(values[0], REGISTER_VALUE)
        self.assertTrue(values[1] and values[1] not in (REGISTER_VALUE, SERIAL_VALUE), values[1])
        self.assertEqual(values[2], SERIAL_VALUE)

        replies = self.run_call("DlmsClientDisconnect", self.request(sim, send_callbacks=False))
        self.assertEqual(replies, [], "Disconnect writes no reply on success")
        self.assertEqual(len(self.accepted_associations(sim, mark)), 1, "one association across the calls: %s" % [
            e for e in sim.events_since(mark) if e[0] in ("aarq", "connected", "disconnected", "rlrq")])

    def test_1_one_association_serves_every_call(self):
        self.session(self.wrapper_sim)

    def test_2_two_clients_on_two_meters_in_parallel(self):
        failures = []

        def run(sim):
            try:
                for _ in range(3):
                    self.session(sim)
            except Exception as err:  # noqa: BLE001 - reported below
                failures.append(err)

        threads = [threading.Thread(target=run, args=(s,)) for s in (self.wrapper_sim, self.hdlc_sim)]
        for th in threads:
            th.start()
        for th in threads:
            th.join(120)
        self.assertEqual(failures, [])

    def test_3_command_without_connect_then_the_entry_stays(self):
        sim = self.hdlc_sim
        self.run_call("DlmsClientDisconnect", self.request(sim, send_callbacks=False))
        mark = sim.mark()
        for _ in range(2):
            replies = self.run_call("DlmsClientCommand", self.request(sim, self.get(detailed=("1", "0.0.96.1.0.255",
                                                                                             "2"))))
            self.assertEqual([r.data.value for r in self.results(replies)], [SERIAL_VALUE])
        self.assertEqual(len(self.accepted_associations(sim, mark)), 1)
        self.run_call("DlmsClientDisconnect", self.request(sim, send_callbacks=False))

    def test_4_a_failed_set_is_not_sent_again_after_a_reconnect(self):
        sim = self.wrapper_sim
        before = sim.mark()
        self.run_call("DlmsClientConnect", self.request(sim, timeout=1, retries=1))
        # The connect's own association may still be on its way from the
        # simulator: it must not count as one after the failed SET.
        sim.eventually(before, lambda _: self.assertEqual(len(self.accepted_associations(sim, before)), 1))
        mark = sim.mark()
        sim.command("FAULT silence:on=set,count=0")
        try:
            command = self.m.svc.CommandParamsProto(cmd_type=self.m.svc.SET, cmd_description_simple=RELAY,
                                                    payload="06 00 00 00 01")
            replies = self.run_call("DlmsClientCommand", self.request(sim, command, False, timeout=1, retries=1))
        finally:
            sim.command("CLEAR")
        self.assertEqual(replies[-1].std.phy_exception.result, self.m.phy.PhyLayerException.PHY_ERROR_TIMEOUT)
        self.assertEqual(self.accepted_associations(sim, mark), [], "no reconnect after a failed SET")
        # The service adds no second SET of its own: every SET the meter saw is
        # one exchange's repeat within the stack, never one after a reconnect.
        self.assertNotIn("aarq", [e[0] for e in sim.events_since(mark)])
        self.run_call("DlmsClientDisconnect", self.request(sim, send_callbacks=False))

    def test_5_bad_requests_get_their_reason(self):
        sim = self.hdlc_sim
        cases = [
            ("no descriptor", self.m.svc.CommandParamsProto(cmd_type=self.m.svc.GET),
             ("client_exception", "error", 0)),
            ("unknown type", self.m.svc.CommandParamsProto(cmd_description_simple=REGISTER),
             ("client_exception", "error", 0)),
        ]
        for name, command, (member, field, code) in cases:
            with self.subTest(name):
                replies = self.results(self.run_call("DlmsClientCommand", self.request(sim, command, False)))
                self.assertEqual(len(replies), 1)
                self.assertEqual(replies[0].std.WhichOneof("resp"), member)
                self.assertEqual(getattr(getattr(replies[0].std, member), field), code)
        req = self.request(sim, self.get(REGISTER), False)
        req.dlms_params.lls_key = "12"
        replies = self.results(self.run_call("DlmsClientCommand", req))
        self.assertEqual(replies[0].std.dlms_exception.result,
                         self.m.dlms.DlmsExceptionProto.DLMS_SETTINGS_ERROR_INVALID_LLS_PASSWORD)
        req = self.m.svc.DlmsClientRequest(dlms_params=self.params(sim), cmd_params=self.get(REGISTER))
        replies = self.run_call("DlmsClientCommand", req)
        self.assertEqual(len(replies), 1)
        self.assertEqual(replies[0].std.phy_exception.result, self.m.phy.PhyLayerException.PHY_ERROR_UNKNOWN_PHY)
        self.run_call("DlmsClientDisconnect", self.request(sim, send_callbacks=False))

    def test_6_advanced_log_and_a_change_of_settings(self):
        sim = self.hdlc_sim
        # The stack reports the plain APDUs it protects; without ciphering
        # that is the initiate request of the association.
        req = self.request(sim, send_callbacks=False)
        req.dlms_params.advanced_log = True
        replies = self.run_call("DlmsClientConnect", req)
        kinds = [r.std.WhichOneof("resp") for r in replies]
        self.assertIn("original_data_tx", kinds)
        self.assertNotIn("data_tx", kinds, "no frames unless asked")
        quiet = self.run_call("DlmsClientConnect", self.request(sim, send_callbacks=False))
        self.assertEqual(quiet, [], "nothing of the kind unless asked")

        # A compared setting changes: the old client leaves over this call's
        # transport and a new association serves the command.
        mark = sim.mark()
        replies = self.run_call("DlmsClientCommand", self.request(sim, self.get(REGISTER), False, timeout=2))
        self.assertEqual(replies[-1].data.value, REGISTER_VALUE)
        sim.wait_event("disconnected", since=mark)
        sim.eventually(mark, lambda _: self.assertEqual(len(self.accepted_associations(sim, mark)), 1))
        self.run_call("DlmsClientDisconnect", self.request(sim, send_callbacks=False, timeout=2))

    def test_9_the_log_holds_no_key_or_password(self):
        # Runs last: the log of every call above.
        self.session(self.wrapper_sim)
        self.server.stop()
        logs = glob.glob(os.path.join(self.cwd, "*.log")) + glob.glob(os.path.join(self.cwd, "tarvex_sdk*"))
        self.assertTrue(logs, os.listdir(self.cwd))
        text = ""
        for path in set(logs):
            with open(path, encoding="utf-8", errors="replace") as fh:
                text += fh.read()
        self.assertIn("TX: [127.0.0.1:", text, "frames are logged under the client key")
        self.assertIn('"dlmsParams":{', text, "requests are logged")
        for secret in SECRETS:
            self.assertNotIn(secret, text)


if __name__ == "__main__":
    t.main()
