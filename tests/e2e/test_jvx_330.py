"""tvx.Jvx330 end to end: the server binary, a Python gRPC client and the DLMS
meter simulator holding a Jvx 330 identity (tests/sim/tables/jvx_330*.json),
over a pseudo-terminal (HDLC) and loopback TCP (the wrapper). One row per
behaviour; every row runs on both unless it names its transport."""
import os
import sys

from google.protobuf import symbol_database

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402

TABLES = os.path.join(SIM_DIR, "tables")
RESULT = "std.jvx_330_exception.result"
MESSAGE = "std.jvx_330_exception.message"
UNAVAILABLE = 412  # ERROR_METER_UNAVAILABLE_COMMAND


def info(m, phy, mechanism="LLS", password="3132333435363738"):
    """The request envelope: HDLC on the pty, the wrapper on TCP, the meter at
    physical address 0x11, LLS with the meter's password unless told."""
    d = m.dlms
    mode = d.WRAPPER if phy.HasField("tcp") else d.HDLC_ONLY
    settings = d.DlmsRequestInfo(security_level=d.NONE, authentication_mode=getattr(d, mechanism),
                                 communication_mode=mode, key_format=d.HEXADECIMAL, serie_number="11",
                                 broadcast=d.DISABLED)
    if mechanism == "LLS":
        settings.lls_password = password
    return m.utils.StandardRequest(phy=phy, dlms_settings=settings)


def message_class(name):
    """A message of package tvx.jvx_330 by name (the service module has
    imported every file of the family)."""
    return symbol_database.Default().GetSymbol("tvx.jvx_330." + name)


def plain(message, **info_args):
    """A request whose only field is the envelope."""
    def build(m, phy):
        request = message_class(message)()
        request.info.CopyFrom(info(m, phy, **info_args))
        return request
    return build


# The simulator's keys (tests/sim/dlmssim/config.py).
METER_AK, METER_EK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF", "000102030405060708090A0B0C0D0E0F"


def advanced(message):
    """advanced_log over an authenticated and encrypted association (HLS-GMAC):
    the plain data units of both directions are streamed."""
    def build(m, phy):
        request = plain(message)(m, phy)
        d, settings = m.dlms, request.info.dlms_settings
        settings.security_level, settings.authentication_mode = d.AUTHENTICATION_ENCRYPTION, d.HLS_GMAC
        settings.ak, settings.ek = METER_AK, METER_EK
        settings.ClearField("lls_password")
        settings.advanced_log = True
        return request
    return build


def closed_port(message):
    """The envelope aimed at nothing: a serial path that does not exist, or a
    TCP port nobody listens on."""
    def build(m, phy):
        request = plain(message)(m, phy)
        if phy.HasField("tcp"):
            request.info.phy.tcp.portnumber = 1  # tcpmux: closed on a test machine
        else:
            request.info.phy.serial.portname = "/dev/tvx-no-such-port"
        return request
    return build


def clock_test(interval):
    def build(m, phy):
        request = plain("Jvx330ClockTestRequest")(m, phy)
        request.clock_test_params.interval_between_sync_pulses = interval
        return request
    return build


def relay(state):
    def build(m, phy):
        request = plain("Jvx330ExecOpenedOrClosedRelayRequest")(m, phy)
        request.relay_state = state
        return request
    return build


def installation_code(code):
    def build(m, phy):
        request = plain("Jvx330SetInstallationCodeRequest")(m, phy)
        request.params.installation_code = code
        return request
    return build


def relay_reason():
    """Reason 60 (unknown relay option), no link opened."""
    return Expect(frames=False, replies=1, result={RESULT: 60, "oneof:resp": "std"}, no_events=["aarq"])


HEADER = {"data.header.date": "05/03/2024", "data.header.model": "3300", "data.header.serial_number": "33000042",
          "data.header.version": "XR33100V07R050M001(24010100)"}
DONE = dict(HEADER, **{"data.status": 1})  # CMD_EXECUTION_SUCCESSFUL


def header_time_check(case, replies, events):
    case.assertRegex(replies[-1].data.header.time, r"^07:0\d:\d\d$")


def sent(kind, ln, key, value):
    """The simulator saw exactly one `kind` on `ln` carrying `value` (hex)."""
    def check(case, replies, events):
        seen = [f for name, f in events if name == kind and f.get("ln") == ln]
        case.assertEqual([f[key] for f in seen], [value])
    return check


def both(*checks):
    def check(case, replies, events):
        for c in checks:
            c(case, replies, events)
    return check


def actions_in_order(case, replies, events):
    seen = [(f["ln"], f["method"], f["params"]) for name, f in events if name == "action"]
    case.assertEqual(seen, [("1.0.99.1.0.255", "1", "0f00"), ("1.0.99.128.0.255", "1", "0f00")])


def original_data(case, replies, events):
    kinds = [r.std.WhichOneof("resp") for r in replies[:-1]]
    case.assertIn("original_data_tx", kinds)
    case.assertIn("original_data_rx", kinds)
    tx = next(r.std.original_data_tx for r in replies if r.std.WhichOneof("resp") == "original_data_tx")
    case.assertRegex(tx, r"^[0-9A-F]{2}( [0-9A-F]{2})*$")  # hex pairs, upper case, single spaces
    case.assertEqual(replies[-1].WhichOneof("resp"), "data")


# The simulator's registers 1.0.X.8.E.255 hold 1000 * (quantity's place) + E;
# the net energy 1.0.16.8.E.255 holds -(E + 5).
ENERGY_QUANTITIES = [(1, 1), (2, 1), (3, 10), (4, 10), (5, 10), (6, 10), (7, 10), (8, 10), (9, 7), (10, 7),
                     (15, 1)]  # (X, the family's unit: WH 1, VARH 10, VAH 7)


def energy_registers(case, replies, events):
    registers = replies[-1].data.infos.registers
    expected = []
    for place, (_, unit) in enumerate(ENERGY_QUANTITIES):
        expected += [(5 * place + e + 1, str(10 * (1000 * (place + 1) + e)), unit) for e in range(5)]
    expected += [(56 + e, str(-10 * (e + 5)), 1) for e in range(5)]
    case.assertEqual([(r.item, r.data.value, r.data.unity) for r in registers], expected)
    # one GET per register, no two alike
    gets = [f["ln"] for name, f in events if name == "get" and f.get("ln", "").startswith("1.0.") and ".8." in f["ln"]]
    case.assertEqual(len(gets), 60)


def limits(m, params, lower, higher):
    """The window as (day, month, year, hour, minute, second) texts."""
    for end, texts in ((params.limits.lower_date_time, lower), (params.limits.higher_date_time, higher)):
        end.date.day, end.date.month, end.date.year = texts[:3]
        end.time.hour, end.time.minute, end.time.second = texts[3:]


MARCH_1, MARCH_2_NOON, MARCH_31 = ("01", "03", "2024", "00", "00", "00"), ("02", "03", "2024", "12", "00", "00"), \
    ("31", "03", "2024", "23", "59", "59")


def event_request(message, entries_per_page, window=(MARCH_1, MARCH_31)):
    def build(m, phy):
        request = plain(message)(m, phy)
        request.params.entries_per_page = entries_per_page
        if window is not None:
            limits(m, request.params, *window)
        return request
    return build


def event_stream(codes_per_page, names, total):
    """Header, capture objects (clock EVENT_DATE, code EVENT, numbered 1
    and 2), then the pages with their progress; the rows' texts as the
    meter's clock and the event names."""
    def check(case, replies, events):
        kinds = [r.WhichOneof("resp") for r in replies]
        case.assertEqual(kinds, ["header", "capture_object"] + ["buffer"] * len(codes_per_page))
        case.assertEqual(replies[0].header.serial_number, "33000042")
        columns = [(c.magnitude, c.channel_number) for c in replies[1].capture_object.data]
        case.assertEqual(columns, [(1, 1), (2, 2)])
        sent, seen_names = 0, []
        for page, count in enumerate(codes_per_page):
            buffer = replies[2 + page].buffer
            case.assertEqual(len(buffer.data), count)
            sent += count
            case.assertEqual((buffer.progress.current_block, buffer.progress.total_blocks,
                              buffer.progress.current_data_page), (sent, total, page + 1))
            for row in buffer.data:
                case.assertEqual([v.channel_number for v in row.values], [1, 2])
                case.assertRegex(row.values[0].value, r"^\d\d/03/2024 10:00:00$")
                seen_names.append(row.values[1].value)
        case.assertEqual(seen_names, names)
        selected = [f for name, f in events if name == "get" and f.get("ln", "").startswith("0.0.99.98.")]
        case.assertEqual([(f["attr"], f["selector"]) for f in selected][-2:], [("3", "0"), ("2", "1")])
    return check


def no_register_read(case, replies, events):
    case.assertEqual(replies[0].WhichOneof("resp"), "header")
    case.assertFalse([f for name, f in events if name == "get" and f.get("ln", "").startswith("0.0.99.98.")])


# The simulator's disconnect control (connected, mode 4), limiter (5000 and
# 2000 W, 15 and 5 minutes) and reconnection settings.
LIMITS = "data.infos.limit_charge_configuration."
CREDITS = "data.pre_billing_parameters."
RECONNECTION = "data.infos.relay_reconnection_parameters."
RELAY_CONTROL = {
    "data.infos.relay_control_parameters.relay_state": 1, "data.infos.relay_control_parameters.control_relay_state": 1,
    "data.infos.relay_control_parameters.control_relay_mode": 5,
    LIMITS + "power_limit_for_normal_mode.value": "5000", LIMITS + "power_limit_for_normal_mode.unity": 16,
    LIMITS + "power_limit_for_emergency_credit.value": "2000", LIMITS + "time_to_exceed_power_limit.value": "15",
    LIMITS + "time_to_exceed_power_limit.unity": 18, LIMITS + "time_to_restore_below_power_limit.value": "5",
    RECONNECTION + "number_of_consecutive_reclosures_normal": "3",
    RECONNECTION + "intermediate_waiting_time_for_reclosure_normal": "60", RECONNECTION + "final_relay_state_normal": 2,
    RECONNECTION + "number_of_consecutive_reclosures_emergency": "2",
    RECONNECTION + "intermediate_waiting_time_for_reclosure_emergency": "120",
    RECONNECTION + "final_relay_state_emergency": 1, RECONNECTION + "final_waiting_time_for_reclosure": "300",
}


def limiter_reads(threshold_attributes):
    """The limiter's attributes read in order: magnitude, the two thresholds
    (emergency first), the two durations."""
    def check(case, replies, events):
        seen = [f["attr"] for name, f in events if name == "get" and f.get("ln") == "0.0.17.0.0.255"]
        case.assertEqual(seen, ["2"] + threshold_attributes + ["6", "7"])
    return check


def refused(text_fragment):
    def check(case, replies, events):
        case.assertIn(text_fragment, replies[-1].std.jvx_330_exception.message)
    return check


def refusal(text_fragment):
    """One reply with 412 and a text, no link opened, nothing sent."""
    return Expect(frames=False, replies=1, result={RESULT: UNAVAILABLE, "oneof:resp": "std"},
                  no_events=["frame_rx", "aarq"], check=refused(text_fragment))


ROWS = [
    Row("GetDateTime reads the clock and the time zone in whole hours with the header", "GetDateTime",
        plain("Jvx330GetDateTimeRequest"),
        expect=Expect(frames=True, replies=1, check=header_time_check, result=dict(HEADER, **{
            "data.date_time.date.day": "05", "data.date_time.date.month": "03", "data.date_time.date.year": "2024",
            "data.date_time.time.hour": "07", "data.gmt": -3}))),
    Row("without send_callbacks only the result is streamed", "GetDateTime", plain("Jvx330GetDateTimeRequest"),
        send_callbacks=False, expect=Expect(frames=False, replies=1, result={"oneof:resp": "data"})),
    Row("advanced_log streams the DLMS data units before the result", "GetDateTime",
        advanced("Jvx330GetDateTimeRequest"), send_callbacks=False,
        expect=Expect(frames=False, check=original_data)),
    Row("a public association opens as HDLC client 16", "GetDateTime",
        plain("Jvx330GetDateTimeRequest", mechanism="PUBLIC"), transports=("pty",),
        expect=Expect(frames=True, replies=1, result={"oneof:resp": "data", "data.header.model": "3300"})),
    Row("GetDateCloseBilling gives the last close with the header", "GetDateCloseBilling",
        plain("Jvx330GetDateCloseBillingRequest"), expect=Expect(frames=True, replies=1, result=dict(HEADER, **{
            "data.date_time.date.day": "29", "data.date_time.date.month": "02",
            "data.date_time.date.year": "2024", "data.date_time.time.hour": "23",
            "data.date_time.time.minute": "59", "data.date_time.time.second": "58"}))),
    Row("GetDemandInterval gives whole minutes", "GetDemandInterval", plain("Jvx330GetDemandIntervalRequest"),
        expect=Expect(frames=True, replies=1, result=dict(HEADER, **{
            "data.infos.interval.value": "15", "data.infos.interval.unity": 12}))),  # MINUTE_UNITY
    Row("GetInstallationCode gives the code and its condition", "GetInstallationCode",
        plain("Jvx330GetInstallationCodeRequest"), expect=Expect(frames=True, replies=1, result=dict(HEADER, **{
            "data.infos.installation_code": "INST-0042", "data.infos.installation_code_condition": 1}))),
    Row("ExecClockTest writes the interval as long-unsigned", "ExecClockTest", clock_test(65535),
        expect=Expect(frames=True, replies=1, result=DONE,
                      check=sent("set", "1.0.0.3.139.255", "value", "12ffff"))),
    Row("ExecClockTest above 16 bits is refused before anything is sent", "ExecClockTest", clock_test(70000),
        expect=refusal("65535")),
    Row("ExecClockTest below zero is refused", "ExecClockTest", clock_test(-1), expect=refusal("65535")),
    Row("ExecCloseBilling writes eight zeros", "ExecCloseBilling", plain("Jvx330ExecCloseBillingRequest"),
        expect=Expect(frames=True, replies=1, result=DONE,
                      check=sent("set", "1.0.133.135.0.255", "value", "0a083030303030303030"))),
    Row("ExecDeleteEventsLog writes 1 to the command register", "ExecDeleteEventsLog",
        plain("Jvx330ExecDeleteEventsLogRequest"),
        expect=Expect(frames=True, replies=1, result=DONE,
                      check=sent("set", "1.0.144.128.0.255", "value", "1101"))),
    Row("ExecDeleteMassMemoryLog resets group one, then group two", "ExecDeleteMassMemoryLog",
        plain("Jvx330ExecDeleteMassMemoryLogRequest"),
        expect=Expect(frames=True, replies=1, result=DONE, check=actions_in_order)),
    Row("ExecResetPowerQualityReadings writes 19 to the command register", "ExecResetPowerQualityReadings",
        plain("Jvx330ExecResetPowerQualityReadingsRequest"),
        expect=Expect(frames=True, replies=1, result=DONE,
                      check=sent("set", "1.0.144.128.0.255", "value", "1113"))),
    Row("GetEnergyRegisters gives sixty registers in order, values times ten", "GetEnergyRegisters",
        plain("GetEnergyRegistersRequest"), expect=Expect(frames=True, replies=1, result=HEADER,
                                                          check=energy_registers)),
    Row("GetEnergyResumedRegisters gives the six totals times ten in params", "GetEnergyResumedRegisters",
        plain("EnergyResumedRegistersRequest"), expect=Expect(frames=True, replies=1, result={
            "oneof:resp": "params", "params.header.serial_number": "33000042",
            "params.active_forward_energy_total.value": "10000", "params.active_forward_energy_total.unity": 21,
            "params.active_reverse_energy_total.value": "20000", "params.reactive_energy_q1_total.value": "50000",
            "params.reactive_energy_q2_total.value": "60000", "params.reactive_energy_q3_total.value": "70000",
            "params.reactive_energy_q4_total.value": "80000", "params.reactive_energy_q4_total.unity": 12})),
    Row("GetRegistersStandardEvents streams header, columns and pages of three by the window",
        "GetRegistersStandardEvents", event_request("GetRegistersStandardRequest", 3), send_callbacks=False,
        expect=Expect(frames=False, replies=5, check=event_stream(
            [3, 3, 1], ["RECHARGE_COMPLETED", "CHANGING_TARIFFS", "TARIFF_ACTIVATED", "PASSWORD_CHANGED",
                        "SWITCH_DST", "OLDER_VALUE_DATE_TIME_CHANGE", "NEW_VALUE_DATE_TIME_CHANGE"], 7))),
    Row("GetRegistersStandardEvents with entries_per_page 0: a row per page, only the window's rows",
        "GetRegistersStandardEvents", event_request("GetRegistersStandardRequest", 0, (MARCH_1, MARCH_2_NOON)),
        send_callbacks=False, expect=Expect(frames=False, replies=4, check=event_stream(
            [1, 1], ["RECHARGE_COMPLETED", "CHANGING_TARIFFS"], 2))),
    Row("GetRegistersFraudEvents reads the fraud register", "GetRegistersFraudEvents",
        event_request("GetRegistersFraudEventsRequest", 10), send_callbacks=False,
        expect=Expect(frames=False, replies=3, check=event_stream(
            [2], ["OPEN_BLOCK_COVER_AT_START", "OPEN_BLOCK_COVER_AT_FINISH"], 2))),
    Row("GetRegistersGridEvents reads the grid register", "GetRegistersGridEvents",
        event_request("GetRegistersGridEventsRequest", 10), send_callbacks=False,
        expect=Expect(frames=False, replies=3, check=event_stream(
            [2], ["CURRENT_UNBALANCE_START", "CURRENT_UNBALANCE_END"], 2))),
    Row("GetRegistersControlRelayEvents reads the relay-control register", "GetRegistersControlRelayEvents",
        event_request("GetRegistersControlRelayRequest", 10), send_callbacks=False,
        expect=Expect(frames=False, replies=3, check=event_stream(
            [2], ["MANUAL_DISCONNECTION", "MANUAL_CONNECTION"], 2))),
    Row("an event register without limits: the header, then reason 79, no register read",
        "GetRegistersGridEvents", event_request("GetRegistersGridEventsRequest", 10, window=None),
        send_callbacks=False, expect=Expect(frames=False, replies=2, result={RESULT: 79},
                                            check=no_register_read)),
    Row("an event register with no row in the window: header and columns, no page, no failure",
        "GetRegistersStandardEvents",
        event_request("GetRegistersStandardRequest", 3, (("01", "01", "2023", "00", "00", "00"),
                                                         ("31", "01", "2023", "00", "00", "00"))),
        send_callbacks=False, expect=Expect(frames=False, replies=2, result={"oneof:resp": "capture_object"})),
    Row("GetRelayControlParameters gives states, mode, the power limits and the reconnection settings",
        "GetRelayControlParameters", plain("GetRelayControlParametersRequest"),
        expect=Expect(frames=True, replies=1, result=dict(RELAY_CONTROL, **{
            "data.infos.limit_charge_configuration.measure_magnitude": 1,  # FORWARD_ACTIVE_POWER
            "data.header.serial_number": "33000042"}), check=limiter_reads(["5", "4"]))),
    Row("a limiter watching the phase current has its thresholds read in the current form (long-unsigned)",
        "GetRelayControlParameters", plain("GetRelayControlParametersRequest"),
        sim=SimState(commands=[
            'VALUE 0.0.17.0.0.255 2 {"struct": [{"u16": 3}, {"octets": "010080e200ff"}, {"i8": 2}]}',
            'VALUE 0.0.17.0.0.255 4 {"u16": 325}', 'VALUE 0.0.17.0.0.255 5 {"u16": 100}']),
        expect=Expect(frames=True, replies=1, result={
            LIMITS + "measure_magnitude": 5, LIMITS + "power_limit_for_normal_mode.value": "325",
            LIMITS + "power_limit_for_normal_mode.unity": 1, LIMITS + "power_limit_for_emergency_credit.value": "100"},
            check=limiter_reads(["5", "4"]))),
    Row("GetPreBillingParameters gives the ten credits in kWh", "GetPreBillingParameters",
        plain("PreBillingParametersRequest"), expect=Expect(frames=True, replies=1, result=dict(HEADER, **{
            CREDITS + "meter_credit_balance.value": "12.34", CREDITS + "meter_credit_balance.unity": 18,
            CREDITS + "last_credit_recharge_amount.value": "5.00",
            CREDITS + "current_month_credit_recharge_amount.value": "2.50",
            CREDITS + "total_recharge_amount.value": "0.07",
            CREDITS + "total_credit_consumption_for_the_current_month.value": "1.00",
            CREDITS + "maximum_allowed_recharge_amount.value": "123",
            CREDITS + "credit_limit_for_alert_1.value": "5.00", CREDITS + "credit_limit_for_alert_2.value": "3.00",
            CREDITS + "credit_limit_for_alert_3.value": "1.00", CREDITS + "preset_credit_amount.value": "123.45",
            CREDITS + "preset_credit_amount.unity": 18}))),
    Row("GetPasswordExpiration gives the meter's date-time", "GetPasswordExpiration",
        plain("Jvx330GetPasswordExpirationRequest"), expect=Expect(frames=True, replies=1, result=dict(HEADER, **{
            "data.date_time.date.day": "31", "data.date_time.date.month": "12", "data.date_time.date.year": "2025",
            "data.date_time.time.hour": "23", "data.date_time.time.second": "59"}))),
    Row("GetRelayStatus of a connected relay: CLOSED_RELAY", "GetRelayStatus", plain("Jvx330GetRelayStatusRequest"),
        expect=Expect(frames=True, replies=1, result=dict(HEADER, **{"data.infos.status_relay": 2}))),
    Row("ExecOpenedOrClosedRelay OPENED_RELAY runs the remote disconnect", "ExecOpenedOrClosedRelay", relay(1),
        expect=Expect(frames=True, replies=1, result=DONE, events=["relay"],
                      check=sent("action", "0.0.96.3.10.255", "method", "1"))),
    Row("GetRelayStatus of the opened relay: OPENED_RELAY", "GetRelayStatus", plain("Jvx330GetRelayStatusRequest"),
        expect=Expect(frames=True, replies=1, result={"data.infos.status_relay": 1})),
    Row("ExecOpenedOrClosedRelay CLOSED_RELAY runs the remote reconnect", "ExecOpenedOrClosedRelay", relay(2),
        expect=Expect(frames=True, replies=1, result=DONE, check=sent("action", "0.0.96.3.10.255", "params", "0f00"))),
    Row("ExecOpenedOrClosedRelay unset: reason 60 before anything is sent", "ExecOpenedOrClosedRelay", relay(0),
        expect=relay_reason()),
    Row("ExecOpenedOrClosedRelay POST_RELAY_VOLTAGE: reason 60 before anything is sent", "ExecOpenedOrClosedRelay",
        relay(3), expect=relay_reason()),
    Row("SetInstallationCode writes a visible-string", "SetInstallationCode", installation_code("NEW-0099"),
        expect=Expect(frames=True, replies=1, result=DONE,
                      check=sent("set", "0.0.96.1.2.255", "value", "0a084e45572d30303939"))),
    Row("SetInstallationCode of 17 bytes: reason 82 before anything is sent", "SetInstallationCode",
        installation_code("x" * 17),
        expect=Expect(frames=False, replies=1, result={RESULT: 82}, no_events=["aarq"])),
    Row("GetBillingDailyData is refused with a text", "GetBillingDailyData",
        plain("Jvx330GetBillingDailyDataRequest"), expect=refusal("GetBillingDailyData")),
    Row("GetDemandRegisters is refused with a text", "GetDemandRegisters",
        plain("Jvx330GetDemandRegistersRequest"), expect=refusal("GetDemandRegisters")),
    Row("SetBillingParameters is refused with a text", "SetBillingParameters",
        plain("Jvx330SetBillingParametersRequest"), expect=refusal("SetBillingParameters")),
    Row("SetUserOutputType is refused with a text", "SetUserOutputType",
        plain("Jvx330SetUserOutputTypeRequest"), expect=refusal("SetUserOutputType")),
    Row("a closed serial port gives PHY_ERROR_COULD_NOT_OPEN", "GetDateTime", closed_port("Jvx330GetDateTimeRequest"),
        transports=("pty",), expect=Expect(replies=1, result={"std.phy_exception.result": 2})),
    Row("a refused TCP connection gives its own transport reason", "GetDateTime",
        closed_port("Jvx330GetDateTimeRequest"), transports=("tcp",),
        expect=Expect(replies=1, result={"std.phy_exception.result": 12})),
    # The link layer drops a frame whose FCS is wrong and asks again; a meter
    # that never answers soundly ends in the time-out.
    Row("a meter whose answers keep a bad FCS: PHY_ERROR_TIMEOUT", "GetDateTime", plain("Jvx330GetDateTimeRequest"),
        transports=("pty",), sim=SimState(faults=["bad_fcs:on=get,count=0"]),
        expect=Expect(frames=True, replies=1, result={"std.phy_exception.result": 1})),
    Row("a bad HCS gives HDLC_INVALID_HCS_VALUE", "GetDateTime", plain("Jvx330GetDateTimeRequest"),
        transports=("pty",), sim=SimState(faults=["bad_hcs:on=get,count=0"]),
        expect=Expect(frames=True, replies=1, result={"std.hdlc_exception.result": 8})),
    Row("a wrong LLS password gives the association's DLMS reason", "GetDateTime",
        plain("Jvx330GetDateTimeRequest", password="3030303030303030"),
        expect=Expect(frames=True, replies=1, no_events=["get"],
                      result={"std.dlms_exception.result": 28})),  # authentication failure
    Row("LLS without a password is refused before the association", "GetDateTime",
        plain("Jvx330GetDateTimeRequest", password=""),
        expect=Expect(replies=1, no_events=["aarq"], result={"std.dlms_exception.result": 0, "oneof:resp": "std"})),
]


class Jvx330(TableCase):
    SERVICE = ("jvx_330.jvx_330_service_pb2_grpc", "Jvx330Stub")
    PROTO_DIRS = ["phy", "protocols", "utils", "jvx_330"]
    MODULES = {"dlms": "protocols.dlms_messages_pb2", "utils": "jvx_330.utils_jvx_330_pb2",
               "jvx": "jvx_330.jvx_330_service_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects", os.path.join(TABLES, "jvx_330.json")])
    ROWS = ROWS


Jvx330.run_everywhere()


def variant_rows(version, model, *more):
    return list(more) + [Row("the %s identity reads and answers" % model, "GetDateTime", plain("Jvx330GetDateTimeRequest"),
                transports=("pty",), expect=Expect(frames=True, replies=1, result={
                    "data.header.version": version, "data.header.model": model, "data.gmt": -3}))]


class Jvx330Jvx130Identity(TableCase):
    """The first firmware identity: its variant takes over the open association
    and reads the header again."""
    SERVICE, PROTO_DIRS, MODULES, TRANSPORTS = Jvx330.SERVICE, Jvx330.PROTO_DIRS, Jvx330.MODULES, ("pty",)
    SIM = SimSpec([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects", os.path.join(TABLES, "jvx_330_jvx130.json")])
    ROWS = variant_rows("XR33123V07R059M001(25061208)", "3300", Row(
        "its limiter watching the phase current still has its thresholds read in the power form",
        "GetRelayControlParameters", plain("GetRelayControlParametersRequest"), transports=("pty",),
        expect=Expect(frames=True, replies=1, result=dict(RELAY_CONTROL, **{
            LIMITS + "measure_magnitude": 5}), check=limiter_reads(["5", "4"]))), Row(
        "a meter refusing the close: could not close billing yet", "ExecCloseBilling",
        plain("Jvx330ExecCloseBillingRequest"), transports=("pty",),
        expect=Expect(frames=True, replies=1, result={RESULT: 273}, events=["set"])), Row(
        "a meter whose installation code is disabled refuses the write with a text", "SetInstallationCode",
        installation_code("NEW-0099"), transports=("pty",),
        expect=Expect(frames=True, replies=1, result={RESULT: UNAVAILABLE}, no_events=["set"],
                      check=refused("installation code"))))


class Jvx330Jvx220Identity(TableCase):
    SERVICE, PROTO_DIRS, MODULES, TRANSPORTS = Jvx330.SERVICE, Jvx330.PROTO_DIRS, Jvx330.MODULES, ("pty",)
    SIM = SimSpec([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects", os.path.join(TABLES, "jvx_330_jvx220.json")])
    ROWS = variant_rows("XR33124V07R060M002(25071417)", "2200")


Jvx330Jvx130Identity.run_everywhere()
Jvx330Jvx220Identity.run_everywhere()

if __name__ == "__main__":
    main()
