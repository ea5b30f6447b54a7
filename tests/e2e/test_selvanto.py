"""tvx.selvanto.SelvantoProto end to end: the server binary, a Python gRPC
client and the DLMS meter simulator holding the Selvanto objects
(tests/sim/tables/selvanto.json), over a pseudo-terminal (HDLC) and loopback
TCP (the wrapper).  One row per behaviour; every row runs on both."""
import os
import signal
import sys
import tempfile
import threading
import time
import unittest

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main, fill_date_time_params  # noqa: E402
import e2e_table  # noqa: E402
import tvx_client  # noqa: E402

TABLE = os.path.join(SIM_DIR, "tables", "selvanto.json")
UNEXPECTED = "Unexpected error in RPC handling"
RESULT = "std.selvanto_exception.result"


def info(m, phy):
    """The request envelope: LLS with the meter's password, HDLC on the pty,
    the wrapper on TCP, the meter at physical address 0x11."""
    d = m.dlms
    mode = d.WRAPPER if phy.HasField("tcp") else d.HDLC_ONLY
    settings = d.DlmsRequestInfo(security_level=d.NONE, authentication_mode=d.LLS, communication_mode=mode,
                                 key_format=d.HEXADECIMAL, lls_password="3030303030303030", serie_number="11",
                                 broadcast=d.DISABLED)
    return m.utils.SelvantoStdRequest(phy=phy, dlms_settings=settings)


def simple(m, phy):
    return m.utils.SelvantoSimpleCommandRequest(info=info(m, phy))


def wifi_password(text):
    return lambda m, phy: m.set_password.SelvantoSetWifiPasswordRequest(info=info(m, phy), wifi_password=text)


def wifi_ssid(text):
    return lambda m, phy: m.set_ssid.SelvantoSetWifiSSidRequest(info=info(m, phy), wifi_ssid=text)


def relay(count, data_type=1, operation=1):
    def build(m, phy):
        r = m.relay.SelvantoExecRelayOperationRequest(info=info(m, phy))
        op = r.data.exec_operation
        op.data_type, op.operation = data_type, operation
        for i in range(count):
            op.meters.add(meter="MTR%04d" % (i + 1))
        return r
    return build


def set_clock(date=None, time_=None, system_date=False, system_time=False):
    def build(m, phy):
        r = m.set_clock.SelvantoSetDateTimeRequest(info=info(m, phy))
        fill_date_time_params(r.params, date, time_, system_date, system_time and "date_to_system_time")
        return r
    return build


HEADER = {"data.header.serial_number": "CPU00012345", "data.header.program_version": "V1.23",
          "data.header.date": "05/03/2024", "data.header.time": "07:08:09"}
DONE = dict(HEADER, **{"data.status": 1})  # CMD_EXECUTION_SUCCESSFUL


def reason(code):
    return Expect(frames=True, replies=1, result={RESULT: code, "oneof:resp": "std"}, no_events=["set", "action"])


def units_check(case, replies, events):
    units = replies[-1].data.infos
    case.assertEqual(len(units), 2)
    first, second = units
    case.assertEqual((first.meter_number, first.firmware_version, first.position), ("MTR0001", "FW1.1", 1))
    case.assertEqual(first.meter_type, 1)  # MONOPHASIC
    case.assertEqual((first.direct_active_energy.value, first.reactive_energy_q4.value), ("1.50", "4.04"))
    # Every electrical record is kept, in order.
    case.assertEqual([e.voltage.value for e in first.eletric_units], ["220", "221", "222"])
    last = first.eletric_units[2]
    case.assertEqual((last.current.value, last.power.value, last.power_factor), ("1.75", "350.50", "0.96"))
    case.assertEqual((last.reactive_power.value, last.apparent_power.value, last.voltage_current_angle),
                     ("12", "420", "32"))
    case.assertEqual(second.meter_type, 0)  # code 3: UNKNOWN_METER_TYPE
    case.assertEqual(len(second.eletric_units), 0)
    case.assertEqual(second.direct_active_energy.value, "123.45")


def rc_check(case, replies, events):
    infos = replies[-1].data.infos
    meter = infos.meters[0]
    case.assertEqual((meter.position, meter.direct_active_energy.value), ("1", "1.5"))
    case.assertEqual([e.current.value for e in meter.meter_infos], ["1.5", "1.6", "1.8"])
    flags = infos.cpu_flags  # bits 0 and 1 set: codes 1, "no"
    case.assertEqual([flags.firmware_failure, flags.module_rf_failure, flags.databus_failure], [2, 2, 1])


def relay_sent(count):
    def check(case, replies, events):
        sent = [f for name, f in events if name == "method_params" and f["ln"] == "0.0.146.129.16.255"]
        case.assertEqual(len(sent), 1)
        # structure {data_type 0 (position), array of `count` texts, operation 0 (open)}
        case.assertTrue(sent[0]["params"].startswith("0203110001%02x0a07" % count), sent[0]["params"])
    return check


ROWS = [
    Row("GetDateTime reads the clock with the header", "GetDateTime", simple,
        expect=Expect(frames=True, replies=1, result=dict(HEADER, **{
            "data.date_time.date.day": "05", "data.date_time.date.month": "03",
            "data.date_time.date.year": "2024", "data.date_time.time.hour": "07"}))),
    Row("without send_callbacks only the result is streamed", "GetDateTime", simple, send_callbacks=False,
        expect=Expect(frames=False, replies=1, result={"oneof:resp": "data"})),
    Row("GetMassCpu", "GetMassCpu", simple, expect=Expect(frames=True, replies=1, absent=["data.header"], result={
        "data.infos.program_version": "V1.23", "data.infos.serial_number": "CPU00012345",
        "data.infos.datetime": "05/03/2024 07:08:09", "data.infos.port_status": 1,
        "data.infos.collective_opening": "3", "data.infos.collective_closuring": "4",
        "data.infos.installation_type": "2", "data.infos.error_flags.firmware_failure": 1,
        "data.infos.error_flags.module_rf_failure": 2, "data.infos.error_flags.meter_invalid": 1})),
    Row("GetMassRc", "GetMassRc", simple, expect=Expect(frames=True, replies=1, absent=["data.header"], result={
        "data.infos.serial_number": "RC0007", "data.infos.firmware_version": "FW2.0",
        "data.infos.sha_256": "e3b0c44298fc1c149afbf4c8996fb924", "data.infos.number_of_shutdowns": 12,
        "data.infos.number_of_initializations": 34, "data.infos.number_of_commands": 56,
        "data.infos.error_flags.dflash_failure": 1})),
    Row("GetConsumerUnits", "GetConsumerUnits", simple,
        expect=Expect(frames=True, replies=1, absent=["data.header"], check=units_check)),
    Row("GetRcReading", "GetRcReading", simple, expect=Expect(frames=True, replies=1, check=rc_check, result=dict(
        HEADER, **{"data.infos.date_time": "05/03/2024 07:08:09", "data.infos.search_meter_state": "5",
                   "data.infos.external_sensor_state.sensor_state": 1,
                   "data.infos.external_sensor_state.sensor_state_changes": 2,
                   "data.infos.voltage_detection": "1"}))),
    Row("GetWifiPassword", "GetWifiPassword", simple,
        expect=Expect(frames=True, replies=1, result=dict(HEADER, **{"data.wifi_password": "secretpass1"}))),
    Row("GetWifiSSid", "GetWifiSSid", simple,
        expect=Expect(frames=True, replies=1, result=dict(HEADER, **{"data.wifi_ssid": "TarvexNet01"}))),
    Row("SetWifiPassword of 10 bytes is written", "SetWifiPassword", wifi_password("0123456789"),
        expect=Expect(frames=True, replies=1, result=DONE, events=["set"])),
    Row("SetWifiPassword of 9 bytes: reason 6, nothing written", "SetWifiPassword", wifi_password("012345678"),
        expect=reason(6)),
    Row("SetWifiPassword of 33 bytes: reason 6", "SetWifiPassword", wifi_password("x" * 33), expect=reason(6)),
    Row("SetWifiSSid of 32 bytes is written", "SetWifiSSid", wifi_ssid("s" * 32),
        expect=Expect(frames=True, replies=1, result=DONE, events=["set"])),
    Row("SetWifiSSid of 9 bytes: reason 7", "SetWifiSSid", wifi_ssid("s" * 9), expect=reason(7)),
    Row("ExecActRollBack", "ExecActRollBack", simple,
        expect=Expect(frames=True, replies=1, result=DONE, events=["method_params"])),
    Row("ExecRelayOperation with 12 meters is sent", "ExecRelayOperation", relay(12),
        expect=Expect(frames=True, replies=1, result=DONE, check=relay_sent(12))),
    Row("ExecRelayOperation with 13 meters: reason 2 before anything is sent", "ExecRelayOperation",
        relay(13, data_type=0, operation=0), expect=reason(2)),
    Row("ExecRelayOperation with an unknown kind: reason 8", "ExecRelayOperation", relay(1, data_type=0),
        expect=reason(8)),
    Row("ExecRelayOperation with a kind outside the enum: reason 8", "ExecRelayOperation", relay(1, data_type=5),
        expect=reason(8)),
    Row("ExecRelayOperation with an unknown operation: reason 9", "ExecRelayOperation", relay(1, operation=0),
        expect=reason(9)),
    Row("SetDateTime with a date and the system date: reason 3", "SetDateTime",
        set_clock(date=("01", "01", "2025"), system_date=True), expect=reason(3)),
    Row("SetDateTime with a time and the system time: reason 4", "SetDateTime",
        set_clock(time_=("01", "02", "03"), system_time=True), expect=reason(4)),
    Row("SetDateTime with a time only: the zero date gives reason 1", "SetDateTime",
        set_clock(time_=("01", "02", "03")), expect=reason(1)),
    Row("SetDateTime in 1999: reason 1", "SetDateTime", set_clock(("01", "01", "1999"), ("01", "02", "03")),
        expect=reason(1)),
    Row("SetDateTime at hour 24: reason 5", "SetDateTime", set_clock(("01", "01", "2025"), ("24", "00", "00")),
        expect=reason(5)),
    Row("SetDateTime with letters for the hour ends with an error status", "SetDateTime",
        set_clock(("01", "01", "2025"), ("ab", "00", "00")),
        expect=Expect(status=grpc.StatusCode.UNKNOWN, details=UNEXPECTED, no_events=["set"])),
    Row("a silent meter ends with UNKNOWN after its sent frames", "GetDateTime", simple,
        sim=SimState(faults=["silence:on=any,count=0"]), timeout_in_seconds=1,
        expect=Expect(status=grpc.StatusCode.UNKNOWN, details=UNEXPECTED,
                      check=lambda case, replies, events: case.assertTrue(
                          replies and all(r.std.WhichOneof("resp") == "data_tx" for r in replies)))),
    # Last: these move the meter's clock.
    Row("SetDateTime of 30/02/2024 is clamped and written; the header is the one read first", "SetDateTime",
        set_clock(("30", "02", "2024"), ("10", "11", "12")),
        expect=Expect(frames=True, replies=1, result=DONE, events=["set"])),
    Row("SetDateTime to the server's clock", "SetDateTime", set_clock(system_date=True, system_time=True),
        expect=Expect(frames=True, replies=1, result=DONE, events=["set"])),
]


class Selvanto(TableCase):
    SERVICE = ("selvanto.selvanto_service_pb2_grpc", "SelvantoProtoStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "selvanto"]
    MODULES = {"dlms": "protocols.dlms_messages_pb2", "utils": "selvanto.utils_selvanto_pb2",
               "relay": "selvanto.commands.exec_relay_operation_pb2",
               "set_clock": "selvanto.commands.set_date_time_pb2",
               "set_password": "selvanto.commands.set_wifi_password_pb2",
               "set_ssid": "selvanto.commands.set_wifi_ssid_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects", TABLE])
    ROWS = ROWS

    def test_a_cancelled_call_frees_the_port_at_once(self):
        """The client goes while the meter keeps silent; a second call on the
        same line right after succeeds."""
        for transport, sim in self.sims.items():
            with self.subTest(transport=transport):
                sim.command("FAULT silence:on=get")
                mark = sim.mark()
                call = self.stub.GetDateTime(simple(self.modules, sim.phy(self.modules)), timeout=30)
                sim.wait_event("get", since=mark)
                call.cancel()
                sim.command("CLEAR")
                replies = list(self.stub.GetDateTime(simple(self.modules, sim.phy(self.modules, False)), timeout=30))
                self.assertEqual(len(replies), 1)
                self.assertEqual(replies[0].data.header.serial_number, "CPU00012345")

    def test_mode_e_opens_hdlc_with_the_one_byte_address_and_255_byte_fields(self):
        sim = e2e_table.SimProcess([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects", TABLE, "--mode-e"], "pty")
        try:
            request = simple(self.modules, sim.phy(self.modules, False))
            request.info.dlms_settings.communication_mode = self.modules.dlms.HDLC_E_MODE
            replies = list(self.stub.GetDateTime(request, timeout=30))
            self.assertEqual(replies[-1].data.header.serial_number, "CPU00012345")
            names = [name for name, _ in sim.events]
            self.assertLess(names.index("sign_on"), names.index("connected"))
            connected = dict(sim.events)["connected"]
            self.assertEqual((connected["address"], connected["max_tx"], connected["max_rx"]), ("03", "255", "255"))
        finally:
            sim.stop()

    def test_two_calls_on_two_lines_run_side_by_side(self):
        results = {}

        def read(transport):
            sim = self.sims[transport]
            results[transport] = list(self.stub.GetRcReading(simple(self.modules, sim.phy(self.modules, False)),
                                                             timeout=30))

        threads = [threading.Thread(target=read, args=(t,)) for t in self.sims]
        for t in threads:
            t.start()
        for t in threads:
            t.join(60)
        for transport in self.sims:
            self.assertEqual(results[transport][0].data.infos.cpu_serial_number, "CPU00012345")


Selvanto.run_everywhere()

# The simulator's keys (tests/sim/dlmssim/config.py).
METER_AK, METER_EK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF", "000102030405060708090A0B0C0D0E0F"


def ciphered(m, phy):
    """GetDateTime over an authenticated and encrypted association, HLS-GMAC."""
    request = simple(m, phy)
    d, settings = m.dlms, request.info.dlms_settings
    settings.security_level, settings.authentication_mode = d.AUTHENTICATION_ENCRYPTION, d.HLS_GMAC
    settings.ak, settings.ek = METER_AK, METER_EK
    settings.ClearField("lls_password")
    return request


class CountersAcrossRestart(unittest.TestCase):
    """A meter that remembers each client's last invocation counter for good
    refuses any counter it has seen. The server keeps its counters in
    dlms_counters.state beside config.ini: a server restarted in the same
    directory goes on above them, one in a new directory starts again and is
    refused as a replay."""

    @classmethod
    def setUpClass(cls):
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(e2e_table.ARGS.proto_root,
                                  e2e_table.schema_files(e2e_table.ARGS.proto_root, Selvanto.PROTO_DIRS), stubs)
        cls.modules = e2e_table.Modules(dict({"phy": "phy.phy_layer_messages_pb2"}, **Selvanto.MODULES))
        cls.sim = e2e_table.SimProcess([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects", TABLE], "tcp",
                                       ["--set", "replay_check=persistent"])

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()

    def read_clock_in(self, cwd):
        """One server process in `cwd`: one ciphered call, then SIGTERM.
        Returns the call's replies, status code and simulator event names."""
        config = os.path.join(cwd, "config.ini")
        if not os.path.exists(config):
            with open(config, "w") as f:
                f.write("[Log]\nenabled = false\nfile = tarvex_sdk\n")
        server = tvx_client.ServerProcess(e2e_table.ARGS.server, ["0"], cwd=cwd)
        try:
            port = server.wait_listening()
            self.assertTrue(port)
            with grpc.insecure_channel("127.0.0.1:%d" % port) as channel:
                grpc.channel_ready_future(channel).result(timeout=10)
                stub = tvx_client.load(Selvanto.SERVICE[0]).SelvantoProtoStub(channel)
                mark = self.sim.mark()
                replies, code, _ = e2e_table.call(stub, "GetDateTime",
                                                  ciphered(self.modules, self.sim.phy(self.modules, False)))
        finally:
            exit_code, _ = server.stop(signal.SIGTERM)
        self.assertEqual(exit_code, 0)
        # The connection's events come in order and end with its close, which
        # may reach our reader after the call has ended.
        self.sim.wait_event("tcp_closed", since=mark)
        return replies, code, [name for name, _ in self.sim.events_since(mark)]

    def assert_read(self, outcome):
        replies, code, names = outcome
        self.assertEqual(code, grpc.StatusCode.OK, names)
        self.assertEqual(replies[-1].data.header.serial_number, "CPU00012345")
        self.assertIn("hls_pass3", names)
        self.assertNotIn("replay", names)

    def test_a_restarted_server_is_no_replay_and_a_fresh_one_is(self):
        cwd = tempfile.mkdtemp(prefix="tvx-counters-")
        self.assert_read(self.read_clock_in(cwd))
        self.assertTrue(os.path.exists(os.path.join(cwd, "dlms_counters.state")))
        self.assert_read(self.read_clock_in(cwd))  # same directory, after SIGTERM
        replies, code, names = self.read_clock_in(tempfile.mkdtemp(prefix="tvx-counters-"))
        self.assertIn("replay", names)
        self.assertNotEqual(code, grpc.StatusCode.OK)
        self.assertFalse(any(r.WhichOneof("resp") == "data" for r in replies), replies)

if __name__ == "__main__":
    main()
