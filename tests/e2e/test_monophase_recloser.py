"""tvx.MonophaseRecloser end to end: the server binary, a Python gRPC client
and the Jvd recloser simulator (tests/sim/jvd_sim.py, address 17) over a
pseudo-terminal and loopback TCP.  One row per behaviour; rows run on both
transports unless they say otherwise."""
import datetime
import os
import re
import sys

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402

RECLOSER = "std.monophase_recloser_exception.result"
MESSAGE = "std.monophase_recloser_exception.message"
JVD = "std.jvd_exception.result"
PHY = "std.phy_exception.result"
CLOCK, ITEMS = "0x32", "0x2a"
DISABLED, ENABLED = 1, 2

# The 69 RPCs in registration order.
METHODS = """ExecExportationFilePar ExecFirmwareUpdate ExecImportationFilePar ExecGeneratingCurvePoints
ExecRemoteClose ExecRemoteCloseAbort ExecRemoteCloseExecute ExecRemoteCloseSelect ExecRemoteOpen
ExecRemoteOpenAbort ExecRemoteOpenExecute ExecRemoteOpenSelect ExecSearch ExecConnectTest ExecSearchLight
ExecSynchronizeDateTime ExecStopSearch ExecWakeUp GetAutomaticReclosing79_1 GetAutomaticReclosing79_2
GetControlParameters GetDeviceTime GetFaultAlarmAndInrushCurrentBlocking1V2
GetFaultAlarmAndInrushCurrentBlocking2V2 GetFaultAlarmAndInrushCurrentBlocking1
GetFaultAlarmAndInrushCurrentBlocking2 GetGeneralInfo GetGeneralInput GetInrushAdjustsGroup1
GetInrushAdjustsGroup2 GetLoadCurrentRecord GetLoadCurrentRecordingGroup1 GetLoadCurrentRecordingGroup2
GetMeteringOfProtection GetMeteringSignals GetPhaseInstant50_1 GetPhaseInstant50_2 GetPhaseInstant51_1
GetPhaseInstant51_2 GetProtectionInput GetProtectionParameters GetReadFaultLogFiles GetReadFilesSOE
GetRecordOperationLogFiles GetSerialPortParameters GetUdcTable GetWirelessDebuggingBoxParameters
GetWirelessParameters SetAutomaticReclosing79_1 SetAutomaticReclosing79_2 SetControlParameters SetDeviceTime
SetDCDataCalibration SetFaultAlarmAndInrushCurrentBlocking1 SetFaultAlarmAndInrushCurrentBlocking2
SetInrushAdjustsGroup1 SetInrushAdjustsGroup2 SetLoadCurrentRecordingGroup1 SetLoadCurrentRecordingGroup2
SetPhaseInstant50_1 SetPhaseInstant50_2 SetPhaseInstant51_1 SetPhaseInstant51_2
SetProtectionChannelDataCalibration SetProtectionParameters SetSerialPortParameters SetUdcTable
SetWirelessDebuggingBoxParameters SetWirelessParameters""".split()


def info(m, phy, address=17, retries=None, baud=None):
    jvd = m.jvd.JvdInfo(destination_address=address)
    if retries is not None:
        jvd.number_of_retries = retries
    if baud is not None and phy.HasField("serial"):
        phy.serial.params.baudrate = baud
    return m.utils.MonophaseRecloserStdRequest(phy=phy, jvd=jvd)


def connect(**kw):
    return lambda m, phy: m.connect.MonophaseRecloserExecConnectTestRequest(info=info(m, phy, **kw))


def device_time(**kw):
    return lambda m, phy: m.get_time.MprGetDeviceTimeRequest(info=info(m, phy, **kw))


def synchronize(m, phy):
    return m.sync.MonophaseRecloserSynchronizeDateTimeRequest(info=info(m, phy))


def set_time(date=None, time_=None, system_date=DISABLED, system_time=DISABLED, params=True):
    def build(m, phy):
        r = m.set_time.MprSetDeviceTimeRequest(info=info(m, phy))
        if not params:
            return r
        p = r.params
        p.system_date, p.system_time = system_date, system_time
        if date:
            p.date.day, p.date.month, p.date.year = date
        if time_:
            p.time.hour, p.time.minute, p.time.second = time_
        return r
    return build


def requests(events, control=None):
    return [f for name, f in events if name == "request" and (control is None or f["control"] == control)]


def clock_writes(events):
    return [f for f in requests(events, CLOCK) if f["data"].startswith("01")]


def no_clock_write(case, replies, events):
    case.assertEqual(clock_writes(events), [], "nothing may be written to the clock")


def frames_sent(count):
    def check(case, replies, events):
        case.assertEqual(len(requests(events)), count)
    return check


def reason(member, code, message=None, sent=None):
    """One failure reply, nothing written to the clock (and `sent` frames at most)."""
    result = {member: code, "oneof:resp": "std"}
    if message is not None:
        result[MESSAGE] = message

    def check(case, replies, events):
        no_clock_write(case, replies, events)
        if sent is not None:
            case.assertEqual(len(requests(events)), sent)
        if member == RECLOSER and message is None:
            case.assertFalse(replies[-1].std.monophase_recloser_exception.HasField("message"))
    return Expect(replies=1, result=result, check=check)


FRAME_TEXT = re.compile(r"^7E( [0-9A-F]{2})+$")
STAMP = re.compile(r"^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\.\d{3}$")


def connect_frames(case, replies, events):
    case.assertEqual([f["control"] for f in requests(events)], [CLOCK], "one clock frame, no opening exchange")
    frames = [r.std for r in replies[:-1]]
    kinds = [f.WhichOneof("resp") for f in frames]
    case.assertEqual(kinds[0], "data_tx", "the request, then what was read of the answer")
    case.assertEqual(set(kinds[1:]), {"data_rx"})
    pieces = [frames[0].data_tx] + [f.data_rx for f in frames[1:]]
    for piece in pieces:
        case.assertEqual(piece.protocol, "JVD 822")
        case.assertRegex(piece.timestamp, STAMP)
    case.assertRegex(pieces[0].data, FRAME_TEXT)
    case.assertTrue(pieces[0].data.startswith("7E 0D 32 11 00 FE FF 02"), pieces[0].data)
    answer = " ".join(p.data for p in pieces[1:])
    case.assertRegex(answer, FRAME_TEXT)
    case.assertTrue(answer.startswith("7E 0D B2 FE FF 11 00 02"), answer)


def near_now(case, date_time, slack_s=5):
    d, t = date_time.date, date_time.time
    when = datetime.datetime(int(d.year), int(d.month), int(d.day), int(t.hour), int(t.minute), int(t.second))
    case.assertLess(abs((when - datetime.datetime.now()).total_seconds()), slack_s)


def device_time_read(case, replies, events):
    case.assertEqual([f["control"] for f in requests(events)], [ITEMS, CLOCK, CLOCK])
    case.assertEqual(requests(events)[0]["data"], "020102")
    data = replies[-1].data
    near_now(case, data.date_time)
    case.assertFalse(data.date_time.date.HasField("week_day"))
    case.assertRegex(data.date_time.time.milisecond, r"^\d{3}$")
    case.assertRegex(data.header.date, r"^\d{2}/\d{2}/\d{4}$")
    case.assertRegex(data.header.time, r"^\d{2}:\d{2}:\d{2}$")


def written(value, weekday):
    def check(case, replies, events):
        sets = [f for name, f in events if name == "clock_set"]
        case.assertEqual(len(sets), 1)
        if value:
            case.assertEqual(sets[0]["value"], value)
        else:
            wrote = datetime.datetime.fromisoformat(sets[0]["value"])
            case.assertLess(abs((wrote - datetime.datetime.now()).total_seconds()), 5)
            weekday_now = wrote.isoweekday() % 7
            case.assertEqual(int(sets[0]["weekday"]), weekday_now)
        if weekday is not None:
            case.assertEqual(int(sets[0]["weekday"]), weekday)
    return check


def last_line_at(baud):
    def check(case, replies, events):
        lines = [f for name, f in case.sims["pty"].events if name == "line"]
        case.assertTrue(lines, "the line was set")
        case.assertEqual(lines[-1]["baud"], str(baud))
    return check


HEADER = {"data.header.firmware_version": "FW-2.3.4", "data.header.hardware_version": "HW-1.0",
          "data.header.address": "17", "data.header.model": 1}  # MONOPHASE_RECLOSER
SYNCHRONIZED = {"data.status_synchronize_date_time_reply": 1}

ROWS = [
    # ExecConnectTest
    Row("ExecConnectTest after one clock frame", "ExecConnectTest", connect(),
        expect=Expect(frames=True, replies=1, result={"oneof:resp": "data", "data.device_status": 0},
                      check=connect_frames)),
    Row("ExecConnectTest without send_callbacks streams the result alone", "ExecConnectTest", connect(),
        send_callbacks=False, expect=Expect(frames=False, replies=1, result={"oneof:resp": "data"})),
    # GetDeviceTime
    Row("GetDeviceTime: opening exchange, header and the decoded clock", "GetDeviceTime", device_time(),
        expect=Expect(frames=True, replies=1, result=HEADER, check=device_time_read)),
    Row("address 65553 is not cut to 17: jvd 1, nothing sent", "GetDeviceTime", device_time(address=65553),
        expect=reason(JVD, 1, sent=0)),
    # SetDeviceTime: refusals first, none of them writes the clock
    Row("SetDeviceTime without params: 134 with the class name", "SetDeviceTime", set_time(params=False),
        expect=reason(RECLOSER, 134, "MonophaseRecloserErrorMissingSetDeviceTimeException")),
    Row("SetDeviceTime with an unknown system-date flag: 41", "SetDeviceTime",
        set_time(("05", "03", "2024"), ("07", "08", "09"), system_date=3), expect=reason(RECLOSER, 41)),
    Row("SetDeviceTime with a date and the system date: 256", "SetDeviceTime",
        set_time(("05", "03", "2024"), ("07", "08", "09"), system_date=ENABLED), expect=reason(RECLOSER, 256)),
    Row("SetDeviceTime without a time and no system time: 257", "SetDeviceTime",
        set_time(("05", "03", "2024")), expect=reason(RECLOSER, 257)),
    Row("SetDeviceTime in 2300: 258, never cut to two digits", "SetDeviceTime",
        set_time(("05", "03", "2300"), ("07", "08", "09")), expect=reason(RECLOSER, 258)),
    Row("SetDeviceTime on 31 April: 258", "SetDeviceTime",
        set_time(("31", "04", "2024"), ("07", "08", "09")), expect=reason(RECLOSER, 258)),
    Row("SetDeviceTime at hour 24: 259", "SetDeviceTime",
        set_time(("05", "03", "2024"), ("24", "00", "00")), expect=reason(RECLOSER, 259)),
    Row("SetDeviceTime with the day x: 134 with a text", "SetDeviceTime",
        set_time(("x", "03", "2024"), ("07", "08", "09")),
        expect=Expect(replies=1, result={RECLOSER: 134}, check=lambda case, replies, events: (
            no_clock_write(case, replies, events),
            case.assertTrue(replies[-1].std.monophase_recloser_exception.message)))),
    # Link settings and link failures
    Row("a request without info: PHY_ERROR_UNKNOWN_PHY", "GetDeviceTime",
        lambda m, phy: m.get_time.MprGetDeviceTimeRequest(),
        expect=Expect(replies=1, result={PHY: 3}, check=frames_sent(0))),
    Row("address 16: jvd 1, nothing sent", "GetDeviceTime", device_time(address=16), expect=reason(JVD, 1, sent=0)),
    Row("address 65535: jvd 1, nothing sent", "GetDeviceTime", device_time(address=65535),
        expect=reason(JVD, 1, sent=0)),
    Row("address 0 (no jvd): jvd 1, nothing sent", "GetDeviceTime", device_time(address=0),
        expect=reason(JVD, 1, sent=0)),
    Row("300 retries: 134 naming the field, nothing sent", "GetDeviceTime", device_time(retries=300),
        expect=reason(RECLOSER, 134, "number_of_retries must be 0 to 255", sent=0)),
    Row("a time-out of 300 s: 134 naming the field, nothing sent", "GetDeviceTime", device_time(),
        timeout_in_seconds=300, expect=reason(RECLOSER, 134, "timeout_in_seconds must be 0 to 255", sent=0)),
    Row("a silent device: PHY_ERROR_TIMEOUT after retries + 1 frames", "ExecConnectTest", connect(retries=2),
        sim=SimState(faults=["silence:count=0"]), timeout_in_seconds=1,
        expect=Expect(replies=1, result={PHY: 1}, check=frames_sent(3))),
    Row("a bad checksum, then the good answer: success", "ExecConnectTest", connect(retries=1),
        sim=SimState(faults=["bad_check"]), timeout_in_seconds=1,
        expect=Expect(replies=1, result={"oneof:resp": "data"}, check=frames_sent(2))),
    Row("a bad checksum and no retry left: PHY_ERROR_TIMEOUT", "ExecConnectTest", connect(),
        sim=SimState(faults=["bad_check"]), timeout_in_seconds=1,
        expect=Expect(replies=1, result={PHY: 1}, check=frames_sent(1))),
    Row("a wrong control byte: jvd 5", "ExecConnectTest", connect(), sim=SimState(faults=["no_reply_bit"]),
        expect=reason(JVD, 5)),
    Row("a wrong source: jvd 2", "ExecConnectTest", connect(), sim=SimState(faults=["wrong_address"]),
        expect=reason(JVD, 2)),
    Row("a wrong item count: jvd 7", "GetDeviceTime", device_time(), sim=SimState(faults=["wrong_count:on=0x2a"]),
        expect=reason(JVD, 7, sent=1)),
    Row("a value of type 0x24: jvd 9", "GetDeviceTime", device_time(), sim=SimState(faults=["type_24:on=0x2a"]),
        expect=reason(JVD, 9, sent=1)),
    Row("an explicit 9600 baud is kept", "ExecConnectTest", connect(baud=7), transports=("pty",),  # _9600
        expect=Expect(replies=1, result={"oneof:resp": "data"}, check=last_line_at(9600))),
    Row("no baud rate opens the line at 115200", "ExecConnectTest", connect(), transports=("pty",),
        expect=Expect(replies=1, result={"oneof:resp": "data"}, check=last_line_at(115200))),
    Row("a method not built answers UNIMPLEMENTED", "GetGeneralInfo",
        lambda m, phy: m.general_info.MonophaseReclosergGetGeneralInfoRequest(info=info(m, phy)),
        expect=Expect(status=grpc.StatusCode.UNIMPLEMENTED, check=frames_sent(0))),
    # ExecSynchronizeDateTime (clock offsets of the simulator)
    Row("synchronise at no skew: ALREADY_SYNCHRONIZED, nothing written", "ExecSynchronizeDateTime", synchronize,
        sim=SimState(commands=["SET clock_offset_s=0"]),
        expect=Expect(replies=1, result=dict(HEADER, **SYNCHRONIZED), check=no_clock_write)),
    Row("synchronise at under 1 s: ALREADY_SYNCHRONIZED", "ExecSynchronizeDateTime", synchronize,
        sim=SimState(commands=["SET clock_offset_s=0.9"]),
        expect=Expect(replies=1, result=SYNCHRONIZED, check=no_clock_write)),
    Row("synchronise at 2.5 s: the host clock is written", "ExecSynchronizeDateTime", synchronize,
        sim=SimState(commands=["SET clock_offset_s=2.5"]),
        expect=Expect(replies=1, result={"data.status_synchronize_date_time_reply": 2}, check=written(None, None))),
    Row("synchronise when the write fails: SYNCHRONIZE_FAILED", "ExecSynchronizeDateTime", synchronize,
        sim=SimState(commands=["SET clock_offset_s=-30"], faults=["no_reply_bit:on=0x32,nth=3"]),
        expect=Expect(replies=1, result={"data.status_synchronize_date_time_reply": 3})),
    # SetDeviceTime writes (last: they move the device clock)
    Row("SetDeviceTime with the user's texts", "SetDeviceTime", set_time(("05", "03", "2024"), ("07", "08", "09")),
        expect=Expect(replies=1, result=dict(HEADER, **{"data.response": 1}),
                      check=written("2024-03-05T07:08:09", 2))),
    Row("SetDeviceTime from the host clock, with its weekday", "SetDeviceTime",
        set_time(system_date=ENABLED, system_time=ENABLED),
        expect=Expect(replies=1, result={"data.response": 1}, check=written(None, None))),
]


class MonophaseRecloser(TableCase):
    SERVICE = ("monophase_recloser.monophase_recloser_service_pb2_grpc", "MonophaseRecloserStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "monophase_recloser"]
    MODULES = {"jvd": "protocols.jvd_messages_pb2", "utils": "monophase_recloser.utils_monophase_recloser_pb2",
               "connect": "monophase_recloser.exec_connect_test_pb2",
               "get_time": "monophase_recloser.get_device_time_pb2",
               "set_time": "monophase_recloser.set_device_time_pb2",
               "sync": "monophase_recloser.exec_synchoniza_datetime_pb2",
               "general_info": "monophase_recloser.general_info_pb2",
               "service": "monophase_recloser.monophase_recloser_service_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "jvd_sim.py"), "--set", "address=17"])
    ROWS = ROWS

    def test_method_order(self):
        service = self.modules.service.DESCRIPTOR.services_by_name["MonophaseRecloser"]
        self.assertEqual([m.name for m in service.methods], METHODS)
        self.assertTrue(all(m.server_streaming and not m.client_streaming for m in service.methods))

    def test_cancel_ends_the_call_at_once(self):
        """A client that cancels while the device is silent is not kept waiting."""
        sim = self.sims["tcp"]
        sim.command("FAULT silence:count=0")
        try:
            request = synchronize(self.modules, sim.phy(self.modules, timeout_in_seconds=30))
            mark = sim.mark()
            stream = self.stub.ExecSynchronizeDateTime(request, timeout=30)
            sim.wait_event("request", since=mark)
            started = datetime.datetime.now()
            stream.cancel()
            with self.assertRaises(grpc.RpcError) as raised:
                list(stream)
            self.assertEqual(raised.exception.code(), grpc.StatusCode.CANCELLED)
            # The server lets go of the device at once: no retry follows.
            self.assertEqual(len([e for e in sim.events_since(mark) if e[0] == "request"]), 1)
            # The next call on the same device runs at once: the call has let go.
            sim.command("CLEAR")
            replies = list(self.stub.ExecConnectTest(connect()(self.modules, sim.phy(self.modules)), timeout=10))
            self.assertEqual(replies[-1].WhichOneof("resp"), "data")
            self.assertLess((datetime.datetime.now() - started).total_seconds(), 10)
        finally:
            sim.command("CLEAR")


MonophaseRecloser.run_everywhere()

if __name__ == "__main__":
    main()
