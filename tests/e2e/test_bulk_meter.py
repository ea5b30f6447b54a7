"""tvx.BulkMeterProto end to end: the server binary, a Python gRPC client and
a Modbus slave: Debian's libmodbus serving the register map on a
pseudo-terminal, and our RTU-over-TCP simulator on loopback TCP, which also
produces the faults libmodbus cannot (another slave address, exception and
short answers, a bad CRC, silence).  Each row sets the registers it reads."""
import os
import re
import sys
import threading
import time

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402
import e2e_table  # noqa: E402

LIBMODBUS_PEER = os.environ.get("TVX_LIBMODBUS_PEER", "")
SLAVE = 1

# RPC -> (function, first register, registers) of its one read request.
READS = {
    "GetWaterPressure03H": (3, 11, 1),
    "GetCoefficient03H": (3, 17, 2),
    "GetForwardFlow": (4, 5, 4),
    "GetReverseFlow": (4, 9, 4),
    "GetWaterPressure04H": (4, 18, 1),
    "GetMeterNumberAcquisition": (4, 1, 4),
    "GetWaterMeterVoltage": (4, 15, 1),
    "GetWaterTemperature": (4, 19, 1),
    "GetInstantaneousFlow04dLh": (4, 20, 2),
    "GetInstantaneousFlowLh": (4, 13, 2),
    "GetWaterMeterType": (4, 0, 1),
}
HEX_TEXT = re.compile(r"^[0-9A-F]{2}( [0-9A-F]{2})*$")
TIMESTAMP = re.compile(r"^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}(\.\d{3})?$")


def request(address=str(SLAVE)):
    def build(m, phy):
        return m.bulk.SimpleCommandRequest(info=m.bulk.BulkMeterStdRequest(
            phy=phy, modbus=m.modbus.ModbusParamsProto(address=address)))
    return build


def without_modbus(m, phy):
    return m.bulk.SimpleCommandRequest(info=m.bulk.BulkMeterStdRequest(phy=phy))


def empty(m, phy):
    return m.bulk.SimpleCommandRequest()


def frame_bytes(record):
    return bytes.fromhex(record.data.replace(" ", ""))


def requests_seen(events):
    """Request frames the slave received, as hex (libmodbus: "EVENT request
    HEX"; our simulator: "EVENT request framing=rtu hex=HEX")."""
    return [fields.get("hex", fields.get("_", "")) for name, fields in events if name == "request"]


def check_exchange(case, rpc, replies, events):
    """One request frame with the RPC's function, first register and count
    (as the slave received it), one answer, both streamed as MODBUS frames
    before the data reply."""
    function, first, count = READS[rpc]
    frames = [r.std for r in replies[:-1]]
    case.assertEqual([f.WhichOneof("resp") for f in frames], ["data_tx", "data_rx"],
                     [str(f).replace("\n", " ") for f in frames])
    tx, rx = frames[0].data_tx, frames[1].data_rx
    for record in (tx, rx):
        case.assertEqual(record.protocol, "MODBUS")
        case.assertRegex(record.data, HEX_TEXT)
        case.assertRegex(record.timestamp, TIMESTAMP)
    sent = frame_bytes(tx)
    case.assertEqual(sent[:6], bytes((SLAVE, function, 0, first, 0, count)))
    case.assertEqual(requests_seen(events), [sent.hex().upper()])
    answer = frame_bytes(rx)
    case.assertEqual(answer[:3], bytes((SLAVE, function, 2 * count)))
    case.assertEqual(len(answer), 3 + 2 * count + 2)


def reads(rpc, field, text, unit=None, registers=()):
    """A reading row: the registers set in the slave, the text (and unit
    name) of field 2 of the data reply."""
    def check(case, replies, events):
        value = getattr(replies[-1].data, field)
        if unit is None:
            case.assertEqual(value, text)
        else:
            case.assertEqual((value.value, case.modules.commons.UnityProto.Name(value.unity)), (text, unit))
        check_exchange(case, rpc, replies, events)
    commands = ["SET " + r for r in registers]
    return Row("%s %s" % (rpc, text), rpc, request(), sim=SimState(commands=commands),
               expect=Expect(frames=True, replies=1, result={"oneof:resp": "data"}, absent=["data.header"],
                             check=check))


def meter_type(register, name):
    def check(case, replies, events):
        case.assertTrue(replies[-1].HasField("data"))
        case.assertEqual(case.modules.meter_type.MeterTypeProto.Name(replies[-1].data.meter_type), name)
        check_exchange(case, "GetWaterMeterType", replies, events)
    return Row("GetWaterMeterType %s gives %s" % (register, name), "GetWaterMeterType", request(),
               sim=SimState(commands=["SET inreg:0=" + register]),
               expect=Expect(frames=True, replies=1, absent=["data.header"], check=check))


def fails(message, sent=True, answered=None):
    """One failure reply: reason 0 with `message`, never a PHY exception.
    `sent`: the request reached the slave; `answered`: frames received."""
    def check(case, replies, events):
        for reply in replies:
            case.assertNotEqual(reply.std.WhichOneof("resp"), "phy_exception")
        failure = replies[-1].std
        case.assertEqual(failure.WhichOneof("resp"), "bulk_meter_exception")
        case.assertEqual((failure.bulk_meter_exception.result, failure.bulk_meter_exception.message), (0, message))
        kinds = [r.std.WhichOneof("resp") for r in replies[:-1]]
        case.assertEqual(kinds.count("data_tx"), 1 if sent else 0)
        if answered is not None:
            case.assertEqual(kinds.count("data_rx") > 0, answered)
        case.assertEqual(len(requests_seen(events)), 1 if sent else 0)
    return Expect(replies=1, check=check)


TIMEOUT = "Timeout while reading from phy layer"
TCP = ("tcp",)

ROWS = [
    reads("GetWaterPressure03H", "water_pressure", "250", "KPA", ["holding:11=00FA"]),
    reads("GetWaterPressure04H", "water_pressure", "250", "KPA", ["inreg:18=00FA"]),
    reads("GetWaterPressure04H", "water_pressure", "100", "KPA", ["inreg:18=0064"]),
    reads("GetCoefficient03H", "coefficient", "1.2345", registers=["holding:17=00003039"]),
    reads("GetCoefficient03H", "coefficient", "1.0000", registers=["holding:17=00002710"]),
    reads("GetCoefficient03H", "coefficient", "0.0001", registers=["holding:17=00000001"]),
    reads("GetForwardFlow", "forward_flow", "12.34567", "M3", ["inreg:5=0000000C00008707"]),
    reads("GetForwardFlow", "forward_flow", "123.45678", "M3", ["inreg:5=0000007B0000B26E"]),
    reads("GetForwardFlow", "forward_flow", "1000000.50000", "M3", ["inreg:5=000F42400000C350"]),
    # Single precision: a total this large keeps no fraction.
    reads("GetForwardFlow", "forward_flow", "16777216.00000", "M3", ["inreg:5=010000000001869F"]),
    reads("GetReverseFlow", "reverse_flow", "12.34567", "M3", ["inreg:9=0000000C00008707"]),
    reads("GetReverseFlow", "reverse_flow", "3.50000", "M3", ["inreg:9=000000030000C350"]),
    reads("GetMeterNumberAcquisition", "meter_number", "DEADBEEF", registers=["inreg:1=00000000DEADBEEF"]),
    reads("GetMeterNumberAcquisition", "meter_number", "1234567890", registers=["inreg:1=0000001234567890"]),
    reads("GetMeterNumberAcquisition", "meter_number", "0", registers=["inreg:1=0000000000000000"]),
    reads("GetWaterMeterVoltage", "water_meter_voltage", "3.6", "V", ["inreg:15=0360"]),
    reads("GetWaterMeterVoltage", "water_meter_voltage", "12.3", "V", ["inreg:15=1234"]),
    reads("GetWaterMeterVoltage", "water_meter_voltage", "100.0", "V", ["inreg:15=9999"]),
    # The low byte is not the temperature.
    reads("GetWaterTemperature", "water_temperature", "23", "CELSIUS", ["inreg:19=1799"]),
    reads("GetWaterTemperature", "water_temperature", "255", "CELSIUS", ["inreg:19=FF00"]),
    reads("GetInstantaneousFlow04dLh", "instantaneous_flow", "65536", "dL_PER_HOUR", ["inreg:20=00010000"]),
    reads("GetInstantaneousFlowLh", "instantaneous_flow", "65536", "L_PER_HOUR", ["inreg:13=00010000"]),
    reads("GetInstantaneousFlowLh", "instantaneous_flow", "1234", "L_PER_HOUR", ["inreg:13=000004D2"]),
    meter_type("0000", "BULK_METER"),
    meter_type("0001", "HOUSE_METER"),
    meter_type("0007", "UNKNOWN_METER_TYPE"),
    meter_type("FFFF", "UNKNOWN_METER_TYPE"),
    Row("without send_callbacks only the data reply is streamed", "GetWaterPressure04H", request(),
        send_callbacks=False, sim=SimState(commands=["SET inreg:18=00FA"]),
        expect=Expect(frames=False, replies=1, result={"data.water_pressure.value": "250"})),
    Row("an address with leading zeros", "GetWaterPressure04H", request("0001"), send_callbacks=False,
        sim=SimState(commands=["SET inreg:18=00FA"]), expect=Expect(replies=1, result={"data.water_pressure.value": "250"})),
    # Reading refused rather than counted with the group's binary value.
    Row("a voltage register that is no BCD", "GetWaterMeterVoltage", request(),
        sim=SimState(commands=["SET inreg:15=0A00"]), expect=fails("ModbusInvalidBcdValueException", answered=True)),
    Row("an empty request names no link", "GetWaterMeterType", empty, transports=("pty",),
        expect=fails("PhyExceptionUnknownPhy", sent=False)),
    Row("no Modbus settings", "GetWaterMeterType", without_modbus, expect=fails(
        "ModbusErrorInvalidModbusParameters", sent=False)),
] + [
    Row("address %r is refused before anything is sent" % text, "GetForwardFlow", request(text),
        expect=fails("ModbusErrorInvalidModbusParameters", sent=False))
    for text in ("256", "-1", "", " 1", "1a", "0x1")
] + [
    Row("another slave address answers", "GetForwardFlow", request(), transports=TCP,
        sim=SimState(faults=["wrong_unit"]), expect=fails("ModbusInvalidAddressException", answered=True)),
    Row("an exception answer", "GetForwardFlow", request(), transports=TCP,
        sim=SimState(faults=["exception:code=2"]), expect=fails("ModbusInvalidFunctionCodeException", answered=True)),
    Row("an answer with fewer registers than asked", "GetForwardFlow", request(), transports=TCP,
        sim=SimState(faults=["few:drop=2"]), expect=fails("ModbusInvalidReplyException", answered=True)),
    Row("an answer with a bad CRC", "GetForwardFlow", request(), transports=TCP,
        sim=SimState(faults=["bad_crc"]), expect=fails("ModbusInvalidCRCException", answered=True)),
    # A frame cut short is never decoded: its rest never comes.
    Row("an answer cut short", "GetForwardFlow", request(), transports=TCP,
        sim=SimState(faults=["short:drop=3"]), expect=fails(TIMEOUT, answered=True)),
    Row("a silent slave", "GetForwardFlow", request(), transports=TCP,
        sim=SimState(faults=["silence"]), expect=fails(TIMEOUT, answered=False)),
    Row("address 0 is sent as it is; no slave answers it", "GetWaterMeterType", request("0"), transports=TCP,
        expect=Expect(replies=1, check=lambda case, replies, events: case.assertTrue(
            frame_bytes(replies[0].std.data_tx).startswith(bytes((0, 4, 0, 0, 0, 1)))
            and replies[-1].std.bulk_meter_exception.message == TIMEOUT))),
]


class BulkMeter(TableCase):
    SERVICE = ("bulk_meter.bulk_meter_service_pb2_grpc", "BulkMeterProtoStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "bulk_meter"]
    MODULES = {"bulk": "bulk_meter.utils_bulk_meter_pb2", "modbus": "protocols.modbus_messages_pb2",
               "commons": "utils.commons_pb2", "meter_type": "bulk_meter.commands.water_meter_type_pb2"}
    SIM = {"pty": SimSpec([LIBMODBUS_PEER, "--unit", str(SLAVE)]),
           "tcp": SimSpec([os.path.join(SIM_DIR, "modbus_sim.py"), "--unit", str(SLAVE)])}
    ROWS = ROWS

    def stream(self, transport, address=str(SLAVE)):
        sim = self.sims[transport]
        return self.stub.GetForwardFlow(request(address)(self.modules, sim.phy(self.modules)), timeout=30)

    def test_silence_ends_after_the_read_and_one_more_200_ms_later(self):
        """One request only; the wait is the read window twice and the pause."""
        sim = self.sims["tcp"]
        sim.command("FAULT silence")
        mark = sim.mark()
        try:
            start = time.monotonic()
            replies = list(self.stream("tcp"))
            elapsed = time.monotonic() - start
        finally:
            sim.command("CLEAR")
        self.assertEqual(replies[-1].std.bulk_meter_exception.message, TIMEOUT)
        sim.eventually(mark, lambda events: self.assertEqual(len(requests_seen(events)), 1))
        self.assertGreaterEqual(elapsed, 0.2 + 2 * 0.2)

    def test_a_cancelled_call_frees_the_line_at_once(self):
        """The client goes once its request is on the wire and the slave keeps
        silent; a call on the same line right after reads.  On the pty our
        simulator stands in: libmodbus drops a request that follows one it
        ignored too closely."""
        pty_sim = e2e_table.SimProcess(self.SIM["tcp"].command, "pty")
        try:
            for transport, sim in (("pty", pty_sim), ("tcp", self.sims["tcp"])):
                with self.subTest(transport=transport):
                    sim.command("SET inreg:5=0000000C00008707")
                    sim.command("FAULT silence")
                    build = request()
                    call = self.stub.GetForwardFlow(build(self.modules, sim.phy(self.modules)), timeout=30)
                    self.assertEqual(next(call).std.WhichOneof("resp"), "data_tx")
                    call.cancel()
                    with self.assertRaises(grpc.RpcError) as caught:
                        list(call)
                    self.assertEqual(caught.exception.code(), grpc.StatusCode.CANCELLED)
                    sim.command("CLEAR")
                    replies = list(self.stub.GetForwardFlow(build(self.modules, sim.phy(self.modules)), timeout=30))
                    self.assertEqual(replies[-1].data.forward_flow.value, "12.34567", replies[-1])
        finally:
            pty_sim.stop()

    def test_two_lines_are_read_side_by_side(self):
        results = {}

        def read(transport):
            results[transport] = list(self.stream(transport))

        for sim in self.sims.values():
            sim.command("SET inreg:5=0000000C00008707")
        threads = [threading.Thread(target=read, args=(t,)) for t in self.sims]
        for t in threads:
            t.start()
        for t in threads:
            t.join(60)
        for transport in self.sims:
            self.assertEqual(results[transport][-1].data.forward_flow.value, "12.34567")


BulkMeter.run_everywhere()

if __name__ == "__main__":
    main()
