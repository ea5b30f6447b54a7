"""tvx.TolmNG end to end: the server binary, a Python gRPC client and the
DLMS meter simulator.  On the pseudo-terminal the meter is a Tolm NG
(tests/sim/tables/tolm_ng.json, HDLC, LLS with client 3); on loopback TCP a
Tolm TM (tests/sim/tables/tolm_tm.json, the wrapper, HLS-GMAC with client 1).
One row per behaviour; every row runs on both unless it names one."""
import os
import sys
import tempfile
import unittest
import zlib

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402
import e2e_table  # noqa: E402
import tvx_client  # noqa: E402

NG_TABLE = os.path.join(SIM_DIR, "tables", "tolm_ng.json")
TM_TABLE = os.path.join(SIM_DIR, "tables", "tolm_tm.json")
AK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF"
EK = "000102030405060708090A0B0C0D0E0F"
FAMILY = "std.tolm_ng_exception.result"


def info(m, phy, **overrides):
    """The request envelope: a Tolm NG with LLS over HDLC on the pty, a Tolm TM
    with HLS-GMAC over the wrapper on TCP; the meter at physical address 0x11."""
    d = m.dlms
    tcp = phy.HasField("tcp")
    fields = dict(key_format=d.HEXADECIMAL, serie_number="11", broadcast=d.DISABLED)
    if tcp:
        fields.update(security_level=d.AUTHENTICATION_ENCRYPTION, authentication_mode=d.HLS_GMAC,
                      communication_mode=d.WRAPPER, ak=AK, ek=EK)
    else:
        fields.update(security_level=d.NONE, authentication_mode=d.LLS, communication_mode=d.HDLC_ONLY,
                      lls_password="3132333435363738")
    fields.update(overrides)
    settings = d.DlmsRequestInfo(**fields)
    meter = m.utils.MeterType(type=m.utils.TOLM_TM if tcp else m.utils.TOLM_NG)
    return m.utils.StandardRequest(phy=phy, dlms_settings=settings, meter_type=meter)


def date_time(m, phy):
    return m.date_time.TolmNGGetDateTimeRequest(info=info(m, phy))


def date_time_with(**overrides):
    return lambda m, phy: m.date_time.TolmNGGetDateTimeRequest(info=info(m, phy, **overrides))


def configuration(m, phy):
    return m.configuration.TolmNGGetConfigurationParametersRequest(info=info(m, phy))


def firmware_crc(length):
    """What the server reports for the simulator's image: the complement of
    the CRC-32 of bytes 0 to length - 1 (byte i is i * 7 mod 256)."""
    image = bytes((i * 7) & 0xFF for i in range(length))
    return "%X" % (~zlib.crc32(image) & 0xFFFFFFFF)


def crc_range(length):
    """The simulator saw the CRC asked for {0, length}: structure of two
    double-long-unsigned after the selector."""
    def check(case, replies, events):
        params = [f["params"] for name, f in events if name == "selected" and f["ln"] == "0.0.96.2.147.255"]
        case.assertEqual(params, ["0202060000000006%08X" % length])
    return check


CONFIGURATION = {"data.infos.function_switch": "0A0B", "data.infos.public_key": "04A1B2C3D4",
                 "data.infos.enable_firmware_update": 1, "data.infos.meter_number": "TNG00012345",
                 "data.infos.user_id": "USER1", "data.infos.meter_version": "XR44176V02R001M007(24020417)",
                 "data.infos.optical_communication_baudrate": 6, "data.infos.rs_485_communication_baudrate": 7,
                 "data.infos.nic_communication_baudrate": 0}


def general(m, phy):
    return m.general.TolmNGGetGeneralParametersRequest(info=info(m, phy))


GENERAL = {"data.infos.installation_code": "INST01", "data.infos.demand.interval.value": "15",
           "data.infos.demand.interval.unity": 12, "data.infos.demand.number_of_intervals": "1",
           "data.infos.demand.number_of_resets": "7", "data.infos.demand.time_of_last_demand_close": "01/03/2024 00:00:00",
           "data.infos.summer_time.condition": 1, "data.infos.summer_time.type": 2,
           "data.infos.summer_time.dates.begin": "20/10/2024 00:00:00",
           "data.infos.summer_time.dates.end": "16/02/2025 00:00:00",
           "data.infos.energy_registers_mode.type": 1, "data.infos.public_key": "04A1B2C3D4",
           "data.infos.demand_reset_locking_time": 30}


def constants(m, phy):
    return m.constants.TolmNGGetMultiplicationConstantsRequest(info=info(m, phy))


def no_transport(m, phy):
    request = date_time(m, phy)
    request.info.phy.Clear()
    request.info.phy.send_callbacks = True
    return request


def missing_port(m, phy):
    request = date_time(m, phy)
    request.info.phy.serial.portname = "/dev/tvx-no-such-port"
    return request


def no_dlms_settings(m, phy):
    request = date_time(m, phy)
    request.info.ClearField("dlms_settings")
    return request


def closed_tcp_port(m, phy):
    request = date_time(m, phy)
    request.info.phy.tcp.portnumber = 1  # nothing listens there
    return request


def apdus_in_clear(case, replies, events):
    """The association's initiate request in clear, and the ciphered
    session's APDUs after deciphering, as hex text."""
    sent = [r.std.original_data_tx for r in replies if r.std.WhichOneof("resp") == "original_data_tx"]
    received = [r.std.original_data_rx for r in replies if r.std.WhichOneof("resp") == "original_data_rx"]
    case.assertTrue(sent and received, kinds(replies))
    case.assertTrue(sent[0].startswith("01 00 00 00 06 5F 1F 04 00"), sent[0])  # xDLMS initiate request
    case.assertTrue(any(t.startswith("C0 01") for t in sent), sent)          # a GET request in clear
    case.assertTrue(any(t.startswith("C4 01") for t in received), received)  # its GET response in clear


def reason(member, code, **more):
    """One failure reply that ends the stream, with status OK."""
    return Expect(replies=1, result={"oneof:resp": "std", "std.oneof:resp": member, "std.%s.result" % member: code},
                  absent=["data"], **more)


def kinds(replies):
    return [r.WhichOneof("resp") if r.WhichOneof("resp") != "std" else r.std.WhichOneof("resp") for r in replies]


def frames_then_data_then_closing(case, replies, events):
    """Frames of the exchange, the one data reply, then on HDLC the frames of
    the closing (DISC, UA); the wrapper closes without a frame."""
    seen = kinds(replies)
    case.assertEqual(seen.count("data"), 1, seen)
    at = seen.index("data")
    case.assertTrue(all(k in ("data_tx", "data_rx") for k in seen[:at] + seen[at + 1:]), seen)
    case.assertGreater(at, 0, seen)
    hdlc = any(name == "connected" for name, _ in events)
    if hdlc:
        case.assertEqual(seen[at + 1:], ["data_tx", "data_rx", "data_rx", "data_rx"][:len(seen) - at - 1], seen)
        case.assertGreaterEqual(len(seen) - at - 1, 2, "the DISC and its UA follow the data reply: %s" % seen)
    tx = [r.std.data_tx for r in replies if r.WhichOneof("resp") == "std" and r.std.WhichOneof("resp") == "data_tx"]
    case.assertEqual(tx[0].protocol, "DLMS/COSEM")


NG_HEADER = {"data.header.model": "3Z4E0", "data.header.serial_number": "TNG00012345",
             "data.header.version": "XR44176V02R001M007(24020417)", "data.header.firmware_version": "0102A0FF",
             "data.header.date": "05/03/2024"}
TM_HEADER = {"data.header.model": "3Z4E0", "data.header.serial_number": "TNG00012345",
             "data.header.version": "TM01.00.05", "data.header.firmware_version": "TM01.00.05",
             "data.header.date": "05/03/2024"}
CLOCK = {"data.date_time.date.day": "05", "data.date_time.date.month": "03", "data.date_time.date.year": "2024",
         "data.date_time.time.hour": "07"}

ROWS = [
    Row("GetDateTime on a Tolm NG: header, clock and zone -180 minutes as gmt -3", "GetDateTime", date_time,
        transports=("pty",),
        expect=Expect(replies=1, result=dict(NG_HEADER, **CLOCK, **{"data.gmt": -3}),
                      check=frames_then_data_then_closing, events=["disconnected"])),
    Row("GetDateTime on a Tolm TM: both versions from the one object, zone 330 minutes as gmt 5", "GetDateTime",
        date_time, transports=("tcp",),
        expect=Expect(replies=1, result=dict(TM_HEADER, **CLOCK, **{"data.gmt": 5}),
                      check=frames_then_data_then_closing, events=["released"])),
    Row("GetMultiplicationConstants on a 3Z4E0 Tolm NG: four ratios and the display's PRIMARY", "GetMultiplicationConstants",
        constants, transports=("pty",), expect=Expect(replies=1, result=dict(NG_HEADER, **{
            "data.constants.rtc_numerator": "200", "data.constants.rtc_denominator": "5",
            "data.constants.rtp_numerator": "13800", "data.constants.rtp_denominator": "115",
            "data.constants.exhibition_type_display": 1}))),
    Row("GetMultiplicationConstants on a Tolm TM of the same model: no exhibition type read", "GetMultiplicationConstants",
        constants, transports=("tcp",), expect=Expect(replies=1, result=dict(TM_HEADER, **{
            "data.constants.rtc_numerator": "200", "data.constants.rtp_denominator": "115",
            "data.constants.exhibition_type_display": 0}), check=lambda case, replies, events: case.assertNotIn(
                "0.0.96.2.238.255", [f.get("ln") for name, f in events if name == "get"]))),
    Row("GetMultiplicationConstants: a refused ratio ends the call with its DLMS reason", "GetMultiplicationConstants",
        constants, sim=SimState(commands=["REFUSE get 1.0.0.4.3.255 2 3"]), transports=("pty",),
        expect=reason("dlms_exception", 46, events=["get"])),  # read-write-denied; no later row reads it
    Row("GetConfigurationParameters on a Tolm NG: the gated version's CRC range 0x7FFFB", "GetConfigurationParameters",
        configuration, transports=("pty",), expect=Expect(replies=1, check=crc_range(0x7FFFB), result=dict(
            NG_HEADER, **CONFIGURATION, **{"data.infos.firmware_version": "FW-1.2.3",
                                         "data.infos.pcb_number": "00C0FFEE",
                                         "data.infos.meter_firmware_crc": firmware_crc(0x7FFFB)}))),
    Row("GetConfigurationParameters on a Tolm TM: no firmware version, the full CRC range 0x7FFFF",
        "GetConfigurationParameters", configuration, transports=("tcp",),
        expect=Expect(replies=1, check=crc_range(0x7FFFF), absent=["data.infos.firmware_version"], result=dict(
            TM_HEADER, **dict(CONFIGURATION, **{"data.infos.pcb_number": "", "data.infos.function_switch": "",
                                              "data.infos.meter_firmware_crc": firmware_crc(0x7FFFF)})))),
    Row("GetConfigurationParameters: a meter silent on the CRC ends with PHY_ERROR_TIMEOUT and no data",
        "GetConfigurationParameters", configuration, transports=("pty",), timeout_in_seconds=1,
        sim=SimState(faults=["silence:on=get,nth=17,count=0"]), expect=reason("phy_exception", 1)),
    Row("GetConfigurationParameters: a PCB number the meter refuses reads NaN, the rest is filled",
        "GetConfigurationParameters", configuration, transports=("pty",),
        sim=SimState(commands=["REFUSE get 1.0.31.128.76.255 2 3"]),  # kept: no later row reads it
        expect=Expect(replies=1, result=dict(CONFIGURATION, **{"data.infos.pcb_number": "NaN",
                                                              "data.infos.meter_firmware_crc": firmware_crc(0x7FFFB)}))),
    Row("GetGeneralParameters on a 3Z4E0 Tolm NG: every field, the NG-only ones included", "GetGeneralParameters",
        general, transports=("pty",), expect=Expect(replies=1, result=dict(GENERAL, **{
            "data.infos.inmetro_version": "0102A0FF", "data.infos.password_expiration_datetime": "31/12/2025 23:59:00",
            "data.infos.multiplication_constants.tc_numerator": "200",
            "data.infos.multiplication_constants.tp_denominator": "115",
            "data.infos.user_output_status": 1, "data.infos.user_output_type": 4,
            "data.infos.exhibition_type_display": 1, "data.infos.gmt": -3}))),
    Row("GetGeneralParameters on a Tolm TM: without the NG-only fields; no version object gives '-'",
        "GetGeneralParameters", general, transports=("tcp",),
        expect=Expect(replies=1, absent=["data.infos.password_expiration_datetime",
                                         "data.infos.multiplication_constants", "data.infos.user_output_type",
                                         "data.infos.exhibition_type_display"],
                      result=dict(GENERAL, **{"data.infos.inmetro_version": "-", "data.infos.user_output_status": 2,
                                              "data.infos.gmt": 5}))),
    Row("a refused TCP connection: PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION", "GetDateTime", closed_tcp_port,
        transports=("tcp",), expect=reason("phy_exception", 12, frames=False)),
    Row("advanced_log streams the APDUs in clear around the ciphering", "GetDateTime",
        date_time_with(advanced_log=True), transports=("tcp",), send_callbacks=False,
        expect=Expect(check=apdus_in_clear, result={"oneof:resp": "data"})),
    Row("number_of_retries above 255: DLMS_ERROR_INVALID_ARGUMENT before any frame", "GetDateTime",
        date_time_with(number_of_retries=256), expect=reason("dlms_exception", 72, frames=False,
                                                              no_events=["connected", "aarq"])),
    Row("a time-out above 255 seconds: DLMS_ERROR_INVALID_ARGUMENT before any frame", "GetDateTime", date_time,
        timeout_in_seconds=256, expect=reason("dlms_exception", 72, frames=False, no_events=["connected", "aarq"])),
    Row("without send_callbacks and advanced_log only the data reply is streamed", "GetDateTime", date_time,
        send_callbacks=False, expect=Expect(frames=False, replies=1, result={"oneof:resp": "data"})),
    Row("a request naming no transport: PHY_ERROR_UNKNOWN_PHY", "GetDateTime", no_transport,
        expect=reason("phy_exception", 3, frames=False)),
    Row("a serial port that is not there: PHY_ERROR_COULD_NOT_OPEN", "GetDateTime", missing_port,
        transports=("pty",), expect=reason("phy_exception", 2, frames=False, no_events=["connected"])),
    Row("no dlms_settings: the authentication mode is refused before anything is sent", "GetDateTime",
        no_dlms_settings, expect=reason("dlms_exception", 8, frames=False, no_events=["connected", "aarq"])),
    Row("mechanism 5 without ek: DLMS_SETTINGS_ERROR_INVALID_EK_KEY, nothing sent", "GetDateTime",
        date_time_with(authentication_mode=2 + 1, security_level=4, ak=AK, ek=""),
        expect=reason("dlms_exception", 2, frames=False, no_events=["connected", "aarq"])),
    Row("a meter silent on the clock read: PHY_ERROR_TIMEOUT and no data", "GetDateTime", date_time,
        sim=SimState(faults=["silence:on=get,nth=6,count=0"]), timeout_in_seconds=1, transports=("pty",),
        expect=reason("phy_exception", 1)),
    Row("a meter silent on the header's model read: PHY_ERROR_TIMEOUT, never an empty model", "GetDateTime",
        date_time, sim=SimState(faults=["silence:on=get,nth=2,count=0"]), timeout_in_seconds=1, transports=("pty",),
        expect=reason("phy_exception", 1)),
    Row("a link answer from another client's address: HDLC_INVALID_CLIENT_ADDRESS_VALUE", "GetDateTime",
        date_time, transports=("pty",), sim=SimState(faults=["wrong_client:on=ua"]),
        expect=reason("hdlc_exception", 4)),
    Row("a link answer with a bad FCS is line noise: the call ends with PHY_ERROR_TIMEOUT", "GetDateTime",
        date_time, transports=("pty",), sim=SimState(faults=["bad_fcs:on=ua"]), timeout_in_seconds=1,
        expect=reason("phy_exception", 1)),
    Row("a wrong LLS password: the meter refuses the association", "GetDateTime",
        date_time_with(lls_password="3030303030303030"), transports=("pty",),
        expect=reason("dlms_exception", 28, events=["aarq"])),
]


class TolmNg(TableCase):
    SERVICE = ("tolm_ng.tolm_ng_service_pb2_grpc", "TolmNGStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "tolm_ng"]
    MODULES = {"dlms": "protocols.dlms_messages_pb2", "utils": "tolm_ng.utils_tolm_ng_pb2",
               "date_time": "tolm_ng.commands.get_date_time_pb2",
               "constants": "tolm_ng.commands.get_multiplication_constants_pb2",
               "configuration": "tolm_ng.commands.get_configuration_parameters_pb2",
               "general": "tolm_ng.commands.get_general_parameters_pb2"}
    SIM = {"pty": SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", NG_TABLE]),
           "tcp": SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", TM_TABLE], tcp_args=["--link", "wrapper"])}
    ROWS = ROWS

    def test_a_cancelled_call_frees_the_line_at_once(self):
        """The client goes while the meter keeps silent; a second call on the
        same line right after succeeds."""
        for transport, sim in self.sims.items():
            with self.subTest(transport=transport):
                sim.command("FAULT silence:on=get,count=0")
                mark = sim.mark()
                call = self.stub.GetDateTime(date_time(self.modules, sim.phy(self.modules)), timeout=30)
                sim.wait_event("get", since=mark)
                call.cancel()
                sim.command("CLEAR")
                replies = list(self.stub.GetDateTime(date_time(self.modules, sim.phy(self.modules, False)),
                                                     timeout=30))
                self.assertEqual(len(replies), 1)
                self.assertEqual(replies[0].data.header.serial_number, "TNG00012345")

    def test_refused_clock_leaves_the_header_date_and_time_empty(self):
        """The header's clock read is refused: date and time stay empty and
        the rest of the header is read; a reading that needs the clock itself
        ends with the refusal's reason."""
        sim = self.sims["pty"]
        sim.command("REFUSE get 0.0.1.0.0.255 2 3")
        try:
            # The general parameters read the clock's zone and summer time,
            # not its time.
            replies = list(self.stub.GetGeneralParameters(
                general(self.modules, sim.phy(self.modules, False)), timeout=30))
            self.assertEqual(len(replies), 1)
            header = replies[0].data.header
            self.assertEqual((header.date, header.time), ("", ""))
            self.assertEqual((header.model, header.serial_number), ("3Z4E0", "TNG00012345"))
            self.assertEqual(replies[0].data.infos.gmt, -3)
            replies = list(self.stub.GetDateTime(date_time(self.modules, sim.phy(self.modules, False)), timeout=30))
            self.assertEqual(len(replies), 1)
            self.assertEqual(replies[0].std.WhichOneof("resp"), "dlms_exception")
            self.assertEqual(replies[0].std.dlms_exception.result, 46)  # read-write denied
        finally:
            sim.command("REFUSE get 0.0.1.0.0.255 2 none")

    def test_refused_reads_with_a_default_leave_the_general_parameters_filled(self):
        """A Tolm NG refusing the user output, one ratio and the INMETRO
        version: one data reply, the user output ENABLED of an unknown type,
        that ratio empty, the version '-'; the rest as the meter holds it."""
        sim = self.sims["pty"]
        refused = [("0.0.96.1.235.255", 2), ("1.0.0.4.5.255", 2), ("0.1.96.1.146.255", 2)]
        for ln, attribute in refused:
            sim.command("REFUSE get %s %d 3" % (ln, attribute))
        try:
            replies = list(self.stub.GetGeneralParameters(general(self.modules, sim.phy(self.modules, False)),
                                                          timeout=30))
            self.assertEqual(len(replies), 1)
            infos = replies[0].data.infos
            self.assertEqual(infos.user_output_status, self.modules.utils.ENABLED)
            self.assertTrue(infos.HasField("user_output_type"))
            self.assertEqual(infos.user_output_type, 0)  # UNKNOWN_OUTPUT_TYPE
            self.assertEqual(infos.multiplication_constants.tc_denominator, "")
            self.assertEqual(infos.multiplication_constants.tc_numerator, "200")
            self.assertEqual(infos.inmetro_version, "-")
            self.assertEqual(replies[0].data.header.firmware_version, "-")
            self.assertEqual(infos.installation_code, "INST01")
            self.assertEqual(infos.gmt, -3)
        finally:
            for ln, attribute in refused:
                sim.command("REFUSE get %s %d none" % (ln, attribute))

    def test_the_running_service_serves_its_four_readings_and_no_other_method(self):
        """Every method of the schema's service, called on the running server
        with an empty request: the four built readings answer (one failure
        reply, no transport named), every other method UNIMPLEMENTED."""
        service = tvx_client.load("tolm_ng.tolm_ng_service_pb2").DESCRIPTOR.services_by_name["TolmNG"]
        self.assertEqual(len(service.methods), 99)
        built = {"GetDateTime", "GetConfigurationParameters", "GetGeneralParameters", "GetMultiplicationConstants"}
        identity = lambda b: b  # noqa: E731  raw bytes: an empty request message
        answered = set()
        for method in service.methods:
            path = "/tvx.TolmNG/" + method.name
            make = self.channel.unary_stream if method.server_streaming else self.channel.unary_unary
            call = make(path, request_serializer=identity, response_deserializer=identity)
            try:
                replies = call(b"", timeout=10)
                if method.server_streaming:
                    replies = list(replies)
                answered.add(method.name)
                self.assertEqual(len(replies), 1, method.name)
            except grpc.RpcError as failure:
                self.assertEqual(failure.code(), grpc.StatusCode.UNIMPLEMENTED, method.name)
        self.assertEqual(answered, built)


TolmNg.run_everywhere()

# The simulator's HLS secret and EK (tests/sim/dlmssim/config.py): the
# server's fallback secrets when the meter is to accept mechanism 3.
FALLBACK_INI = ("[Dlms]\ntolm_ng_fallback_hls_secret = 00112233445566778899AABBCCDDEEFF\n"
                "tolm_ng_fallback_ek = 000102030405060708090A0B0C0D0E0F\n")


class TolmNgFallback(unittest.TestCase):
    """A Tolm TM over TCP that refuses HLS-GMAC (mechanism 5): asked again
    with mechanism 3 only when the request sets broadcast, the meter refused,
    and the server has both fallback secrets."""

    @classmethod
    def setUpClass(cls):
        args = e2e_table.ARGS
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(args.proto_root, e2e_table.schema_files(args.proto_root, TolmNg.PROTO_DIRS), stubs)
        cls.modules = e2e_table.Modules(dict({"phy": "phy.phy_layer_messages_pb2"}, **TolmNg.MODULES))
        cls.servers, cls.stubs, cls.channels = [], {}, []
        for name, ini in (("configured", FALLBACK_INI), ("unconfigured", None)):
            cwd = tempfile.mkdtemp(prefix="tvx-e2e-")
            if ini:
                with open(os.path.join(cwd, "config.ini"), "w") as config:
                    config.write(ini)
            server = tvx_client.ServerProcess(args.server, ["0"], cwd=cwd)
            port = server.wait_listening()
            assert port, server.stop()
            channel = grpc.insecure_channel("127.0.0.1:%d" % port)
            grpc.channel_ready_future(channel).result(timeout=e2e_table.EVENT_DEADLINE)
            cls.servers.append(server)
            cls.channels.append(channel)
            cls.stubs[name] = tvx_client.load("tolm_ng.tolm_ng_service_pb2_grpc").TolmNGStub(channel)

    @classmethod
    def tearDownClass(cls):
        for channel in cls.channels:
            channel.close()
        for server in cls.servers:
            server.stop()

    def meter(self, mechanisms):
        sim = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", TM_TABLE],
                      tcp_args=["--link", "wrapper", "--set", 'client_mechanisms={"1": %s}' % mechanisms]).start("tcp")
        self.addCleanup(sim.stop)
        return sim

    def call(self, server, sim, broadcast=True, timeout_in_seconds=None):
        d = self.modules.dlms
        request = date_time_with(broadcast=d.ENABLED if broadcast else d.DISABLED)(
            self.modules, sim.phy(self.modules, False, timeout_in_seconds))
        replies, code, _ = e2e_table.call(self.stubs[server], "GetDateTime", request)
        self.assertEqual(code, grpc.StatusCode.OK)
        self.assertEqual(len(replies), 1)
        return replies[0]

    def associations(self, sim, count):
        """The mechanisms of the AARQs the meter saw, once `count` have come."""
        def check(events):
            seen = [f["mechanism"] for name, f in events if name == "aarq"]
            self.assertGreaterEqual(len(seen), count)
            return seen
        return sim.eventually(0, check)

    def test_accepted_on_mechanism_3(self):
        sim = self.meter("[3]")
        reply = self.call("configured", sim)
        self.assertEqual(reply.WhichOneof("resp"), "data")
        self.assertEqual(reply.data.header.model, "3Z4E0")
        self.assertEqual(self.associations(sim, 2), ["5", "3"])

    def test_refused_again_ends_with_the_second_refusal(self):
        sim = self.meter("[]")
        reply = self.call("configured", sim)
        self.assertEqual(reply.std.WhichOneof("resp"), "dlms_exception")
        self.assertEqual(self.associations(sim, 2), ["5", "3"])

    def test_without_broadcast_the_refusal_stands(self):
        sim = self.meter("[3]")
        reply = self.call("configured", sim, broadcast=False)
        self.assertEqual(reply.std.WhichOneof("resp"), "dlms_exception")
        self.assertEqual(self.associations(sim, 1), ["5"])

    def test_a_server_without_the_secrets_asks_once(self):
        sim = self.meter("[3]")
        reply = self.call("unconfigured", sim)
        self.assertEqual(reply.std.WhichOneof("resp"), "dlms_exception")
        self.assertEqual(self.associations(sim, 1), ["5"])

    def test_a_silent_meter_ends_with_its_time_out_and_no_second_mechanism(self):
        sim = self.meter("[3]")
        sim.command("FAULT silence:on=aare,count=0")
        reply = self.call("configured", sim, timeout_in_seconds=1)
        self.assertEqual(reply.std.WhichOneof("resp"), "phy_exception")
        self.assertEqual(reply.std.phy_exception.result, 1)
        # The client's own repeats of the AARQ, never mechanism 3.
        self.assertEqual(set(self.associations(sim, 1)), {"5"})

if __name__ == "__main__":
    main()
