"""tvx.Tolm end to end: the server binary, a Python gRPC client and the DLMS
meter simulator holding a Tolm meter's objects (tests/sim/tables/tolm.json),
over HDLC on a pseudo-terminal and on loopback TCP. The meter answers only
its family's HDLC clients: 3 with the low-level password, 16 without
authentication, 1 with HLS-GMAC. Rows that move the meter's state run in
order on each transport's own simulator."""
import os
import socket
import sys

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, field, is_frame, main, fill_date_time_params  # noqa: E402

TABLE = os.path.join(SIM_DIR, "tables", "tolm.json")
TOLM = "std.tolm_exception.result"
TEXT = "std.tolm_exception.error_message"
# The simulator's keys (tests/sim/dlmssim/config.py).
METER_AK, METER_EK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF", "000102030405060708090A0B0C0D0E0F"


def info(m, phy, mechanism="lls", password="3030303030303030"):
    """The request envelope: HDLC to the meter at physical address 0x11."""
    d = m.dlms
    settings = d.DlmsRequestInfo(security_level=d.NONE, communication_mode=d.HDLC_ONLY, key_format=d.HEXADECIMAL,
                                 serie_number="11", broadcast=d.DISABLED)
    if mechanism == "lls":
        settings.authentication_mode, settings.lls_password = d.LLS, password
    elif mechanism == "public":
        settings.authentication_mode = d.PUBLIC
    else:
        settings.security_level, settings.authentication_mode = d.AUTHENTICATION_ENCRYPTION, d.HLS_GMAC
        settings.ak, settings.ek = METER_AK, METER_EK
    return m.utils.StandardRequest(phy=phy, dlms_settings=settings)


def plain(module, message, **envelope):
    return lambda m, phy: getattr(getattr(m, module), message)(info=info(m, phy, **envelope))


get_date_time = plain("get_date_time", "TolmGetDateTimeRequest")


def closed_port(m, phy):
    """The simulator's transport kind, at an address where nothing answers."""
    if phy.HasField("serial"):
        phy.serial.portname = "/dev/tolm-no-such-port"
    else:
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            phy.tcp.portnumber = s.getsockname()[1]
    return m.get_date_time.TolmGetDateTimeRequest(info=info(m, phy))


def no_transport(m, phy):
    request = get_date_time(m, phy)
    request.info.phy.ClearField("serial")
    request.info.phy.ClearField("tcp")
    return request


def no_dlms_settings(m, phy):
    request = get_date_time(m, phy)
    request.info.ClearField("dlms_settings")
    return request


def clock_test(interval):
    def build(m, phy):
        r = m.clock_test.TolmClockTestRequest(info=info(m, phy))
        r.clock_test_params.interval_between_sync_pulses = interval
        return r
    return build


def relay(state):
    return lambda m, phy: m.relay.TolmExecOpenedOrClosedRelayRequest(info=info(m, phy), relay_state=state)


def demand(text):
    def build(m, phy):
        r = m.set_demand.TolmSetDemandIntervalRequest(info=info(m, phy))
        r.params.interval = text
        return r
    return build


def billing(month=None, daily=None):
    """SetBillingParameters: each part (condition, day or hour, hour or minute) or None."""
    def build(m, phy):
        r = m.set_billing.TolmSetBillingParametersRequest(info=info(m, phy))
        if month:
            p = r.params.month_billing
            p.condition, p.day, p.hour = month
        if daily:
            p = r.params.time_of_daily_data
            p.condition, p.time.hour, p.time.minute = daily
        return r
    return build


def set_clock(date=None, time_=None, system_date=False, system_time=False):
    def build(m, phy):
        r = m.set_clock.TolmSetDateTimeRequest(info=info(m, phy))
        fill_date_time_params(r.params, date, time_, system_date, system_time and "time_to_system_time")
        return r
    return build


HEADER = {"data.header.model": "TOLM-T3", "data.header.serial_number": "TL0012345678",
          "data.header.version": "V2.17", "data.header.date": "05/03/2024"}
DONE = dict(HEADER, **{"data.status": 1})  # CMD_EXECUTION_SUCCESSFUL


def releases(count):
    """The simulator saw `count` association releases during the call."""
    def check(case, replies, events):
        case.assertEqual(sum(1 for name, _ in events if name == "released"), count)
    return check


def sent(ln, value, attr="2"):
    """Exactly one SET reached the meter: this object, these value bytes."""
    def check(case, replies, events):
        sets = [f for name, f in events if name == "set"]
        case.assertEqual([(f["ln"], f["attr"], f["value"]) for f in sets], [(ln, attr, value)])
        releases(1)(case, replies, events)
    return check


def sent_all(*writes):
    """These SETs reached the meter in this order, (object, attribute, value bytes) each."""
    def check(case, replies, events):
        sets = [(f["ln"], f["attr"], f["value"]) for name, f in events if name == "set"]
        case.assertEqual(sets, list(writes))
        releases(1)(case, replies, events)
    return check


def ok(result, check=None, frames=True):
    """A successful call: exactly one result reply with these fields. The
    association is released after the command, so with frames asked for the
    release's frames follow the result."""
    def verify(case, replies, events):
        results = [r for r in replies if not is_frame(r)]
        case.assertEqual(len(results), 1, results)
        case.assertEqual(results[0].WhichOneof("resp"), "data")
        case.assertEqual(any(is_frame(r) for r in replies), frames)
        for path, value in result.items():
            case.assertEqual(field(results[0], path), value, path)
        if check:
            check(case, replies, events)
    return Expect(check=verify)


def done(ln, value):
    return ok(DONE, sent(ln, value))


def refused(result, text=None):
    """One failure reply with the family's reason; the request is checked
    before anything goes to the meter, so not even the association opens."""
    want = {TOLM: result, "oneof:resp": "std"}
    if text is not None:
        want[TEXT] = text
    return Expect(frames=False, replies=1, result=want, no_events=["aarq", "set", "action", "relay"],
                  check=releases(0))


def failure(path, result, released=0):
    return Expect(replies=1, result={path: result, "oneof:resp": "std"}, check=releases(released))


def relay_moved(closed):
    def check(case, replies, events):
        case.assertEqual([f["closed"] for name, f in events if name == "relay"], [closed])
        releases(1)(case, replies, events)
    return check


def aarq_client(sap_mechanism):
    def check(case, replies, events):
        aarqs = [f for name, f in events if name == "aarq"]
        case.assertEqual([(f["mechanism"], f["accepted"]) for f in aarqs], [sap_mechanism])
        releases(1)(case, replies, events)
    return check


ROWS = [
    Row("GetDateTime with LLS reads the clock and the header, one release", "GetDateTime", get_date_time,
        expect=ok(check=aarq_client(("1", "1")), result=dict(HEADER, **{
            "data.date_time.date.day": "05", "data.date_time.date.month": "03",
            "data.date_time.date.year": "2024", "data.date_time.time.hour": "07"}))),
    Row("GetDateTime without authentication as the public client", "GetDateTime",
        plain("get_date_time", "TolmGetDateTimeRequest", mechanism="public"),
        expect=ok(HEADER, aarq_client(("0", "1")))),
    Row("GetDateTime with HLS-GMAC as the management client", "GetDateTime",
        plain("get_date_time", "TolmGetDateTimeRequest", mechanism="hls"),
        expect=ok(HEADER, aarq_client(("5", "1")))),
    Row("without send_callbacks only the result is streamed", "GetDateTime", get_date_time, send_callbacks=False,
        expect=ok({}, frames=False)),
    Row("GetDemandInterval: the minutes with their unit", "GetDemandInterval",
        plain("get_demand", "TolmGetDemandIntervalRequest"),
        expect=ok(check=releases(1), result=dict(HEADER, **{
            "data.infos.interval.value": "15", "data.infos.interval.unity": 11}))),  # MINUTE_UNITY
    Row("GetDateCloseBilling", "GetDateCloseBilling", plain("close_date", "TolmGetDateCloseBillingRequest"),
        expect=ok(check=releases(1), result=dict(HEADER, **{
            "data.date_time.date.day": "01", "data.date_time.date.month": "02", "data.date_time.date.year": "2024",
            "data.date_time.time.hour": "00", "data.date_time.time.minute": "00",
            "data.date_time.time.second": "00"}))),
    Row("ExecClockTest writes the interval as long-unsigned", "ExecClockTest", clock_test(300),
        expect=done("1.0.0.3.139.255", "12012c")),
    Row("ExecClockTest 65536 is refused, nothing written", "ExecClockTest", clock_test(65536),
        expect=refused(0, "TolmErrorIntervalBetweenSyncPulsesOutOfRange")),
    Row("ExecClockTest -1 is refused, nothing written", "ExecClockTest", clock_test(-1), expect=refused(0)),
    Row("ExecCloseBilling sends an empty visible-string", "ExecCloseBilling",
        plain("close_billing", "TolmExecCloseBillingRequest"), expect=done("1.0.133.135.0.255", "0a00")),
    Row("ExecDeleteEventsLog writes 1", "ExecDeleteEventsLog",
        plain("delete_events", "TolmExecDeleteEventsLogRequest"), expect=done("1.0.144.128.0.255", "1101")),
    Row("ExecDeleteMassMemoryLog writes 1", "ExecDeleteMassMemoryLog",
        plain("delete_mass_memory", "TolmExecDeleteMassMemoryLogRequest"),
        expect=done("1.0.148.128.0.255", "1101")),
    Row("ExecResetPowerQualityReadings writes 19 to the events-log object", "ExecResetPowerQualityReadings",
        plain("reset_quality", "TolmExecResetPowerQualityReadingsRequest"),
        expect=done("1.0.144.128.0.255", "1113")),
    Row("ExecOpenedOrClosedRelay opens the relay", "ExecOpenedOrClosedRelay", relay(1),
        expect=ok(DONE, relay_moved("0"))),
    Row("ExecOpenedOrClosedRelay with post-relay voltage: reason 205", "ExecOpenedOrClosedRelay", relay(3),
        expect=refused(205)),
    Row("ExecOpenedOrClosedRelay without a state: reason 60", "ExecOpenedOrClosedRelay", relay(0),
        expect=refused(60)),
    Row("SetDemandInterval writes the minutes as unsigned", "SetDemandInterval", demand("30"),
        expect=done("1.0.132.128.0.255", "111e")),
    Row("GetDemandInterval reads back what was set", "GetDemandInterval",
        plain("get_demand", "TolmGetDemandIntervalRequest"),
        expect=ok({"data.infos.interval.value": "30"})),
    Row("SetDemandInterval 256: reason 83, nothing written", "SetDemandInterval", demand("256"), expect=refused(83)),
    Row("SetDateTime at hour 24: reason 80, nothing written", "SetDateTime",
        set_clock(("01", "01", "2025"), ("24", "00", "00")), expect=refused(80)),
    Row("SetDateTime at minute 75: reason 80", "SetDateTime", set_clock(("01", "01", "2025"), ("10", "75", "00")),
        expect=refused(80)),
    Row("SetDateTime in month 13: reason 79", "SetDateTime", set_clock(("01", "13", "2025"), ("10", "00", "00")),
        expect=refused(79)),
    Row("SetDateTime with a date and the system date: reason 26", "SetDateTime",
        set_clock(("01", "01", "2025"), ("10", "00", "00"), system_date=True), expect=refused(26)),
    Row("SetDateTime without a date: reason 28", "SetDateTime", set_clock(time_=("10", "00", "00")),
        expect=refused(28)),
    Row("SetDateTime of 31/02/2023 writes 28 February with its weekday", "SetDateTime",
        set_clock(("31", "02", "2023"), ("10", "20", "00")),
        expect=done("0.0.1.0.0.255", "090c07e7021c02" + "0a140000" + "8000" + "00")),
    Row("GetDateTime reads the clock just set", "GetDateTime", get_date_time,
        expect=ok({"data.date_time.date.day": "28", "data.date_time.date.month": "02",
                          "data.date_time.date.year": "2023", "data.date_time.time.hour": "10",
                          "data.date_time.time.minute": "20"})),
    Row("SetBillingParameters writes the monthly billing date, then the daily-data time", "SetBillingParameters",
        billing(month=(1, "10", "03"), daily=(1, "23", "59")),
        expect=ok({"data.status": 1}, sent_all(("0.0.15.0.0.255", "4", "0101020209040300000009" + "05ffffff0aff"),
                                 ("0.1.15.0.0.255", "4", "0101020209041" + "73b000009" + "05ffffffffff")))),
    Row("SetBillingParameters with the daily data disabled writes the month alone", "SetBillingParameters",
        billing(month=(1, "0", "0"), daily=(2, "", "")),
        expect=ok({"data.status": 1}, sent_all(("0.0.15.0.0.255", "4", "0101020209040000000009" + "05ffffff00ff")))),
    Row("SetBillingParameters with both parts disabled: reason 25, nothing written", "SetBillingParameters",
        billing(month=(2, "", ""), daily=(2, "", "")), expect=refused(25)),
    Row("SetBillingParameters without a month condition: reason 23", "SetBillingParameters",
        billing(daily=(1, "10", "00")), expect=refused(23)),
    Row("SetBillingParameters without a daily-data condition: reason 24", "SetBillingParameters",
        billing(month=(1, "1", "0")), expect=refused(24)),
    Row("SetBillingParameters with a daily-data hour that is no number: reason 22", "SetBillingParameters",
        billing(month=(2, "", ""), daily=(1, "x", "00")), expect=refused(22)),
    Row("SetBillingParameters with a month hour that is no number: reason 21", "SetBillingParameters",
        billing(month=(1, "1", "1.5"), daily=(2, "", "")), expect=refused(21)),
    Row("SetBillingParameters on day 32: reason 54, nothing written", "SetBillingParameters",
        billing(month=(1, "32", "0"), daily=(2, "", "")), expect=refused(54)),
    Row("SetBillingParameters at month hour 24: reason 57", "SetBillingParameters",
        billing(month=(1, "1", "24"), daily=(2, "", "")), expect=refused(57)),
    Row("SetBillingParameters, valid month and daily minute 60: reason 58, the month not written either",
        "SetBillingParameters", billing(month=(1, "5", "0"), daily=(1, "10", "60")), expect=refused(58)),
    Row("a closed port: its transport reason, status OK", "GetDateTime", closed_port, transports=("pty",),
        expect=failure("std.phy_exception.result", 2)),  # PHY_ERROR_COULD_NOT_OPEN
    Row("a closed TCP port: the refused connection's reason", "GetDateTime", closed_port, transports=("tcp",),
        expect=failure("std.phy_exception.result", 12)),  # PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION
    Row("no transport named: PHY_ERROR_UNKNOWN_PHY", "GetDateTime", no_transport,
        expect=failure("std.phy_exception.result", 3)),
    Row("no DLMS settings: the authentication mode's reason, nothing sent", "GetDateTime", no_dlms_settings,
        expect=Expect(replies=1, frames=False, no_events=["frame_rx"], result={
            "std.dlms_exception.result": 8, "oneof:resp": "std"})),
    Row("a wrong password: the refused association's DLMS reason", "GetDateTime",
        plain("get_date_time", "TolmGetDateTimeRequest", password="3131313131313131"),
        expect=Expect(replies=1, result={"oneof:resp": "std", "std.oneof:resp": "dlms_exception"},
                      check=releases(0))),
    Row("an answer for another client: the HDLC reason, the association still released", "GetDateTime",
        get_date_time, sim=SimState(faults=["wrong_client:on=get"]),
        expect=failure("std.hdlc_exception.result", 4, released=1)),  # HDLC_INVALID_CLIENT_ADDRESS_VALUE
    Row("a frame with a bad FCS is line noise: dropped, asked again, read", "GetDateTime", get_date_time,
        timeout_in_seconds=1, sim=SimState(faults=["bad_fcs:on=get"]),
        expect=ok({"data.date_time.date.year": "2023"}, lambda case, replies, events: case.assertIn(
            "repeat", [name for name, _ in events]))),
    Row("a silent meter: the PHY time-out", "GetDateTime", get_date_time, timeout_in_seconds=1,
        sim=SimState(faults=["silence:on=get,count=0"]),
        expect=Expect(replies=1, result={"oneof:resp": "std", "std.phy_exception.result": 1})),
]


class Tolm(TableCase):
    SERVICE = ("tolm.tolm_service_pb2_grpc", "TolmStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "tolm"]
    MODULES = {"dlms": "protocols.dlms_messages_pb2", "utils": "tolm.utils_tolm_pb2",
               "get_date_time": "tolm.get_date_time_pb2", "get_demand": "tolm.get_demand_interval_pb2",
               "close_date": "tolm.get_date_close_billing_pb2", "clock_test": "tolm.exec_clock_test_pb2",
               "close_billing": "tolm.exec_close_billing_pb2", "delete_events": "tolm.exec_delete_events_log_pb2",
               "delete_mass_memory": "tolm.exec_delete_mass_memory_log_pb2",
               "reset_quality": "tolm.exec_reset_power_quality_readings_pb2",
               "relay": "tolm.exec_opened_or_closed_relay_pb2", "set_demand": "tolm.set_demand_interval_pb2",
               "set_clock": "tolm.set_date_time_pb2", "set_billing": "tolm.set_billing_parameters_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "dlms_sim.py"), "--objects", TABLE], tcp_args=["--link", "hdlc"])
    ROWS = ROWS


Tolm.run_everywhere()

if __name__ == "__main__":
    main()
