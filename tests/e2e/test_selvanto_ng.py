"""tvx.selvanto_ng.SelvantoNG end to end: the server binary, a Python gRPC
client and the DLMS meter simulator.  One simulator holds the CPU (logical
address 0x3FFE) and the CS (logical address 1) of an installation on one
HDLC link (tests/sim/tables/selvanto_ng.json); another holds a metering
module that answers only through the CS's gateway header with its meter
number, over the DLMS wrapper (tests/sim/tables/selvanto_ng_mm.json).  Every
row runs on a pseudo-terminal and on loopback TCP."""
import os
import re
import sys

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, TableCase, SIM_DIR, main  # noqa: E402

UNITS = os.path.join(SIM_DIR, "tables", "selvanto_ng.json")
MM = os.path.join(SIM_DIR, "tables", "selvanto_ng_mm.json")
METER_NUMBER = "MM0000000001"
LLS_KEY = "3030303030303030"  # the simulator's password "00000000" in hexadecimal
AK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF"
EK = "000102030405060708090A0B0C0D0E0F"
FAMILY = "std.selvanto_ng_exception"
HEX_BYTES = re.compile(r"^[0-9A-F]{2}( [0-9A-F]{2})*$")

MODULES = {
    "dlms": "protocols.dlms_messages_pb2",
    "utils": "selvanto_ng.utils_selvanto_ng_pb2",
    "date_time": "selvanto_ng.commands.get_date_time_pb2",
    "clock_test": "selvanto_ng.commands.exec_clock_test_pb2",
    "close_billing": "selvanto_ng.commands.exec_close_billing_pb2",
    "reset": "selvanto_ng.commands.exec_reset_registers_pb2",
    "clear": "selvanto_ng.commands.exec_reset_load_profile_pb2",
    "firmware": "selvanto_ng.commands.exec_firmware_update_pb2",
}


def hdlc_address(logical, physical):
    """The 4-byte HDLC server address as the simulator reports it."""
    return bytes(((logical >> 7) << 1, (logical & 0x7F) << 1, (physical >> 7) << 1,
                  ((physical & 0x7F) << 1) | 1)).hex()


CPU_ADDRESS = hdlc_address(0x3FFE, 0x3FFF)
CS_ADDRESS = hdlc_address(1, 0x3FFF)


def info(m, phy, hhu=False, hhu_id="", advanced_log=False, gateway_meter=None, wrapper=False, public=False):
    d = m.dlms
    settings = d.DlmsRequestInfo(security_level=d.NONE, authentication_mode=d.PUBLIC if public else d.LLS,
                                 communication_mode=d.WRAPPER if wrapper else d.HDLC_ONLY,
                                 key_format=d.HEXADECIMAL, lls_password=LLS_KEY, serie_number="1",
                                 broadcast=d.DISABLED, advanced_log=advanced_log)
    if gateway_meter is not None:  # the request asks for the gateway header with this meter number
        settings.dlms_communication_type = d.DLMS_GATEWAY
        settings.dlms_meter_serial_number = gateway_meter
    return m.utils.SelvantoNgStdRequest(phy=phy, dlms_settings=settings,
                                        hhu_settings=m.utils.HhuConfigurationProto(is_enabled=hhu, id=hhu_id))


def config(m, phy, retries=3, meter_number=None, hls=False, advanced_log=False):
    d = m.dlms
    params = m.utils.SelvantoNgRequest.ProtocolParams(security_type=d.LLS, key_format=d.HEXADECIMAL,
                                                      lls_key=LLS_KEY, number_of_retries=retries,
                                                      advanced_log=advanced_log)
    if hls:  # the simulator's keys
        params.security_type = d.HLS_GMAC
        params.hls_keys.ak, params.hls_keys.ek = AK, EK
    if meter_number is not None:
        params.meter_number = meter_number
    return m.utils.SelvantoNgRequest(phy=phy, protocol_params=params)


def date_time(use_config=False, **form):
    def build(m, phy):
        if use_config:
            return m.date_time.GetDateTimeRequest(config=config(m, phy, **form))
        return m.date_time.GetDateTimeRequest(info=info(m, phy, **form))
    return build


def no_form(m, phy):
    return m.date_time.GetDateTimeRequest()


def missing_port(m, phy):
    phy = m.phy.PhyLayerParams(send_callbacks=True)
    phy.serial.portname = "/dev/tvx-no-such-port"
    return m.date_time.GetDateTimeRequest(info=info(m, phy))


def mm_config(m, phy):
    return config(m, phy, meter_number=METER_NUMBER)


def clock_test(interval):
    return lambda m, phy: m.clock_test.SelvantoNGExecClockTestRequest(config=mm_config(m, phy), interval=interval)


def close_billing(m, phy):
    return m.close_billing.ExecCloseBillingRequest(config=mm_config(m, phy))


def close_billing_info(m, phy):
    """The info form reaches the module when it asks for the gateway itself."""
    return m.close_billing.ExecCloseBillingRequest(info=info(m, phy, gateway_meter=METER_NUMBER, wrapper=True))


def reset(event):
    return lambda m, phy: m.reset.ExecResetRegistersRequest(config=mm_config(m, phy), event=event)


def clear_load_profile(group):
    return lambda m, phy: m.clear.ExecClearLoadProfileRequest(config=mm_config(m, phy), group=group)


def load_profiles_reset(*groups):
    """One ACTION (method 1, parameter long-unsigned 0x0F00) per load profile, in order."""
    def check(case, replies, events):
        actions = [(f["ln"], f["method"], f["params"]) for name, f in events if name == "action"]
        case.assertEqual(actions, [("0.%d.24.3.0.255" % g, "1", "120f00") for g in groups])
    return check


def close_billing_hdlc(m, phy):
    """A module over plain HDLC: the info form asks for the gateway itself."""
    return m.close_billing.ExecCloseBillingRequest(info=info(m, phy, gateway_meter=METER_NUMBER))


def clock_test_hdlc(m, phy):
    return m.clock_test.SelvantoNGExecClockTestRequest(info=info(m, phy, gateway_meter=METER_NUMBER), interval=30)


def in_ui_frames(case, replies, events):
    """A metering module's requests go in UI frames, and the numbering around
    them holds: nothing out of sequence, repeated or for another meter."""
    kinds = [f["kind"] for name, f in events if name == "frame_rx"]
    case.assertIn("UI", kinds)
    case.assertEqual([name for name, _ in events
                      if name in ("sequence", "repeat", "gateway_mismatch", "frame_rejected", "resent")], [])


def firmware(m, phy):
    return m.firmware.UpdateFirmwareRequest()


def set_value(ln, value_hex):
    """Exactly one SET reached the unit: `ln` with the A-XDR value `value_hex`."""
    def check(case, replies, events):
        sets = [f for name, f in events if name == "set"]
        case.assertEqual([(f["ln"], f["value"]) for f in sets], [(ln, value_hex)])
    return check


def opened(*addresses):
    """The HDLC links opened during the call, in order."""
    def check(case, replies, events):
        case.assertEqual([f["address"] for name, f in events if name == "connected"], list(addresses))
    return check


def clients(*addresses):
    """The client address of each SNRM sent, in order (the HDLC source byte
    is address x 2 + 1, after the 4-byte server address)."""
    def check(case, replies, events):
        snrms = [r.std.data_tx.data.split() for r in replies if r.WhichOneof("resp") == "std"
                 and r.std.WhichOneof("resp") == "data_tx"]
        sent = [(int(f[7], 16) - 1) // 2 for f in snrms if len(f) > 8 and f[8] == "93"]
        case.assertEqual(sent, list(addresses))
    return check


def checks(*parts):
    def check(case, replies, events):
        for part in parts:
            part(case, replies, events)
    return check


def hhu_written(case, replies, events):
    # The CS gets the identification first, always ten zeros whatever the
    # request's id, from the management client; then the CPU is opened for
    # the command itself, from the reading client (LLS).
    set_value("0.0.96.1.129.255", "0a0a" + "30" * 10)(case, replies, events)
    opened(CS_ADDRESS, CPU_ADDRESS)(case, replies, events)
    clients(1, 3)(case, replies, events)


def apdus_logged(case, replies, events):
    texts = [r.std.original_data_tx for r in replies if r.WhichOneof("resp") == "std"
             and r.std.WhichOneof("resp") == "original_data_tx"]
    received = [r.std.original_data_rx for r in replies if r.WhichOneof("resp") == "std"
                and r.std.WhichOneof("resp") == "original_data_rx"]
    case.assertTrue(texts and received, "advanced_log asks for the plain APDUs")
    for text in texts + received:
        case.assertRegex(text, HEX_BYTES)
    case.assertTrue(any(t.startswith("C0 01") and "00 00 01 00 00 FF" in t for t in texts), texts)  # the clock
    case.assertEqual(replies[-1].WhichOneof("resp"), "data")


def nothing_sent(case, replies, events):
    case.assertEqual([name for name, _ in events if name == "frame_rx"], [])


CPU_HEADER = {"data.header.model": "Selvanto CPU NG", "data.header.serial_number": "SNG00000001",
              "data.header.software_version": "1.0.2", "data.header.date": "05/03/2024"}
CLOCK = dict(CPU_HEADER, **{"data.date_time.date.day": "05", "data.date_time.date.month": "03",
                            "data.date_time.date.year": "2024", "data.date_time.time.hour": "07"})
MM_DONE = {"data.header.model": "Selvanto MM NG", "data.header.serial_number": METER_NUMBER,
           "data.header.software_version": "MM 3.1.0", "data.header.date": "05/03/2024", "data.status": 1}


def refused(result, message=None):
    expected = {FAMILY + ".result": result, "oneof:resp": "std"}
    if message is not None:
        expected.update({FAMILY + ".message": message, FAMILY + ".technical_message": "Problema no servico",
                         FAMILY + ".solution": "Corrija o erro"})
    return Expect(frames=False, replies=1, result=expected, check=nothing_sent)


UNIT_ROWS = [
    # The CPU answers the public client (16), the reading client with LLS (3)
    # and the management client with HLS (1).
    Row("GetDateTime on the CPU in the info form", "GetDateTime", date_time(),
        expect=Expect(frames=True, replies=1, result=CLOCK, check=checks(opened(CPU_ADDRESS), clients(3)))),
    Row("GetDateTime on the CPU in the config form", "GetDateTime", date_time(use_config=True),
        expect=Expect(frames=True, replies=1, result=CLOCK, check=checks(opened(CPU_ADDRESS), clients(3)))),
    Row("GetDateTime on the CPU with public access", "GetDateTime", date_time(public=True),
        expect=Expect(frames=True, replies=1, result=CLOCK, check=checks(opened(CPU_ADDRESS), clients(16)))),
    Row("GetDateTime on the CPU with HLS", "GetDateTime", date_time(use_config=True, hls=True),
        expect=Expect(frames=True, replies=1, result=CLOCK, check=checks(opened(CPU_ADDRESS), clients(1)))),
    Row("the HHU step writes ten zeros to the CS first", "GetDateTime", date_time(hhu=True, hhu_id="ABC123"),
        expect=Expect(frames=True, replies=1, result=CLOCK, check=hhu_written)),
    # GetDateTime addresses the CPU: a gateway asked for in either form is not
    # taken, so the clock read is the CPU's over plain HDLC.
    Row("GetDateTime with DLMS_GATEWAY in the info form stays on the CPU", "GetDateTime",
        date_time(gateway_meter=METER_NUMBER),
        expect=Expect(frames=True, replies=1, result=CLOCK, check=opened(CPU_ADDRESS))),
    Row("GetDateTime with a meter number in the config form stays on the CPU", "GetDateTime",
        date_time(use_config=True, meter_number=METER_NUMBER),
        expect=Expect(frames=True, replies=1, result=CLOCK, check=opened(CPU_ADDRESS))),
    Row("advanced_log streams each plain APDU as spaced hex", "GetDateTime",
        date_time(use_config=True, hls=True, advanced_log=True),
        send_callbacks=False, expect=Expect(frames=False, result=CLOCK, check=apdus_logged)),
    Row("300 retries are refused before anything is sent", "GetDateTime", date_time(use_config=True, retries=300),
        expect=Expect(frames=False, replies=1, check=nothing_sent, result={
            "std.dlms_exception.result": 72, "oneof:resp": "std"})),
    Row("a request without either form names no transport", "GetDateTime", no_form,
        expect=Expect(frames=False, replies=1, result={"std.phy_exception.result": 3})),
    Row("a port that cannot be opened is a PHY failure", "GetDateTime", missing_port, transports=("pty",),
        expect=Expect(frames=False, replies=1, result={"std.phy_exception.result": 2})),
    Row("ExecFirmwareUpdate is not implemented", "ExecFirmwareUpdate", firmware,
        expect=Expect(status=grpc.StatusCode.UNIMPLEMENTED, replies=0)),
]


MM_ROWS = [
    Row("ExecClockTest writes the interval through the gateway", "ExecClockTest", clock_test(30),
        expect=Expect(frames=True, replies=1, result=MM_DONE, check=set_value("1.0.0.3.139.255", "12001e"))),
    Row("ExecClockTest refuses an interval beyond 16 bits", "ExecClockTest", clock_test(70000),
        expect=refused(59, "INVALID_VALUE")),
    Row("ExecCloseBilling writes eight zeros", "ExecCloseBilling", close_billing,
        expect=Expect(frames=True, replies=1, result=MM_DONE,
                      check=set_value("1.0.133.135.0.255", "0a08" + "30" * 8))),
    Row("ExecCloseBilling through the gateway in the info form", "ExecCloseBilling", close_billing_info,
        expect=Expect(frames=True, replies=1, result=MM_DONE,
                      check=set_value("1.0.133.135.0.255", "0a08" + "30" * 8))),
] + [
    Row("ExecResetRegisters %s sends %d" % (name, selector), "ExecResetRegisters", reset(event),
        expect=Expect(frames=True, replies=1, result=MM_DONE, check=set_value("1.0.144.128.0.255", "11%02x" % selector)))
    for name, event, selector in (("CLEAR_EVENT", 1, 1), ("CLEAR_DRPC", 2, 17), ("CLEAR_V_INT", 3, 18),
                                  ("CLEAR_V_INT_DRPC", 4, 19))
] + [
    Row("ExecResetRegisters refuses another event", "ExecResetRegisters", reset(0),
        expect=refused(72, "NOT_FOUND_PARAMS_EVENTS")),
    Row("ExecClearLoadProfileMemory GROUP_8 resets profile 0.8", "ExecClearLoadProfileMemory",
        clear_load_profile(8), expect=Expect(frames=True, replies=1, result=MM_DONE, check=load_profiles_reset(8))),
    Row("ExecClearLoadProfileMemory ALL_GROUPS resets 0.1 to 0.8 in order", "ExecClearLoadProfileMemory",
        clear_load_profile(9),
        expect=Expect(frames=True, replies=1, result=MM_DONE, check=load_profiles_reset(*range(1, 9)))),
    Row("ExecClearLoadProfileMemory refuses UNKNOWN_GROUP", "ExecClearLoadProfileMemory", clear_load_profile(0),
        expect=refused(59, "INVALID_VALUE")),
]


# The same module over plain HDLC with unnumbered frames (the manager asks for
# them for every metering-module call).
MM_HDLC_ROWS = [
    Row("ExecCloseBilling through the gateway over HDLC in UI frames", "ExecCloseBilling", close_billing_hdlc,
        expect=Expect(frames=True, replies=1, result=MM_DONE,
                      check=checks(set_value("1.0.133.135.0.255", "0a08" + "30" * 8), in_ui_frames))),
    Row("ExecClockTest through the gateway over HDLC in UI frames", "ExecClockTest", clock_test_hdlc,
        expect=Expect(frames=True, replies=1, result=MM_DONE,
                      check=checks(set_value("1.0.0.3.139.255", "12001e"), in_ui_frames))),
]


class SelvantoNgCase(TableCase):
    SERVICE = ("selvanto_ng.selvanto_ng_service_pb2_grpc", "SelvantoNGStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "selvanto_ng"]
    MODULES = MODULES


class SelvantoNgUnits(SelvantoNgCase):
    SIM = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", UNITS], tcp_args=["--link", "hdlc"])
    ROWS = UNIT_ROWS


class SelvantoNgMeteringModule(SelvantoNgCase):
    SIM = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", MM], pty_args=["--link", "wrapper"])
    ROWS = MM_ROWS


class SelvantoNgModuleOverHdlc(SelvantoNgCase):
    SIM = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", MM], tcp_args=["--link", "hdlc"])
    ROWS = MM_HDLC_ROWS


SelvantoNgUnits.run_everywhere()
SelvantoNgMeteringModule.run_everywhere()
SelvantoNgModuleOverHdlc.run_everywhere()

if __name__ == "__main__":
    main()
