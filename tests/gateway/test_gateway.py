"""tvx.gateway.Gateway end to end: the server binary, a Python gRPC client and
our Modbus simulator holding the gateway's data map (RTU and MBAP framing on
one loopback TCP connection; RTU on a pseudo-terminal for the one reading that
goes over RTU only).  Every device RPC is a row; each row sets the data it
reads or checks what the simulator holds after the write."""
import os
import re
import struct
import sys
import threading
import time

import grpc

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, call, main  # noqa: E402

SLAVE = 1
TCP = ("tcp",)
HEX_TEXT = re.compile(r"^[0-9A-F]{2}( [0-9A-F]{2})*$")
STAMP = re.compile(r"^\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2}$")
TABLE = os.path.join(SIM_DIR, "tables", "gateway.json")


def floats_hex(*values):
    return struct.pack(">%df" % len(values), *values).hex().upper()


# ---- requests ----
def std(m, phy, address=str(SLAVE)):
    return m.utils.GatewayStdRequest(phy=phy, modbus=m.modbus.ModbusParamsProto(address=address))


def plain(module, message, address=str(SLAVE)):
    return lambda m, phy: getattr(getattr(m, module), message)(info=std(m, phy, address))


def recloser(module, message, params, index):
    def build(m, phy):
        request = getattr(getattr(m, module), message)(info=std(m, phy))
        if index is not None:
            getattr(request.params, "recloser_index")
            request.params.recloser_index = index
        return request
    return build


def input_request(index=3):
    return recloser("ris", "RecloserInputStatusRequest", "RecloserInputStatusParams", index)


def metering_request(index=1):
    return recloser("rms", "RecloserMeteringStatusRequest", "RecloserMeteringStatusParams", index)


def control_request(index=2):
    return recloser("rrc", "RecloserRemoteControlRequest", "RecloserRemoteControlParams", index)


BATTERY = dict(capacity_ah=100.0, health_threshold_porcent=40.0, cut_off_voltage_v=10.5,
               alarm_threshold_porcent=20.0, battery_margin_porcent=30.0, activation_cycle_day=7.0,
               charging_interval_day=14.0, tail_current_interval_h=2.5)


def set_battery(auto):
    def build(m, phy):
        return m.sbs.SetBatterySettingsRequest(info=std(m, phy), params=m.sbs.SetBatterySettingsParams(
            auto_activation_status=auto, **BATTERY))
    return build


# ---- the data map as the device holds it ----
# Gateway inputs: flag r is bit 7 - (r mod 8) of byte r div 8 for r < 32,
# flags 32..35 bits 3..0 of byte 4.  On the wire a discrete-input byte holds
# input 8k in bit 0, so flag r sits at input 8 (r div 8) + 7 - (r mod 8).
GATEWAY_INPUT_BYTES = bytes.fromhex("A53C0FF00A")


def gateway_flag(r):
    if r < 32:
        return GATEWAY_INPUT_BYTES[r // 8] >> (7 - r % 8) & 1
    return GATEWAY_INPUT_BYTES[4] >> (35 - r) & 1


# GatewayInputStatusParams field -> flag.
GATEWAY_FIELDS = {
    "digital_input_1": 7, "digital_input_2": 6, "digital_input_3": 5, "digital_input_4": 4,
    "travel_switch_status": 3, "digital_input_6": 2, "digital_input_7": 1,
    "modification_of_protection_setting": 0, "device_abnormal_alarm": 15, "manual_reset": 14,
    "satellite_timing_succeeded": 13, "dnp_status": 12, "_104_status": 11, "modbus_status": 10,
    "bluetooth_status": 9, "gps_status": 8, "power_status": 23, "charging_state": 22,
    "battery_test_status": 21, "battery_or_power_output_undervoltage_alarm": 20, "battery_failute": 19,
    "ac_main_power_supply": 18, "dc_photovoltaic_power_supply": 17, "battery_floating_charge_state": 16,
    "backup_1": 31, "ac_alarm": 29, "ac_anomaly": 29, "battery_undervoltage_cutoff": 28,
    "battery_capacity_failure": 27, "backup_2": 30, "backup_3": 26, "backup_4": 25, "backup_5": 24,
    "lora_status": 34, "rs485_1_state": 33, "rs485_3_state": 32,
}

# Recloser block: 64 inputs at (index + 1) x 64; the 48 flags are the bits
# these masks select, bit 7 first in each byte.
RECLOSER_MASKS = (0x0F, 0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x7C)
RECLOSER_INPUT_BYTES = bytes.fromhex("0A5BC3966E11017C")


def recloser_flags(data):
    flags = []
    for byte, mask in zip(data, RECLOSER_MASKS):
        flags += [byte >> bit & 1 for bit in range(7, -1, -1) if mask >> bit & 1]
    return flags


def wire_bits(data):
    """Bytes whose flag bit b (7 = first) lands at input 8k + b."""
    return data.hex().upper()


def enabled(case, flag_value):
    return case.modules.utils.EnabledDisabledProto.Name(1 if flag_value else 2)


def frames_of(replies):
    return [r.std for r in replies if r.WhichOneof("resp") == "std"]


def sent_frames(replies):
    return [bytes.fromhex(f.data_tx.data.replace(" ", "")) for f in frames_of(replies) if f.HasField("data_tx")]


def check_frames(case, replies):
    frames = frames_of(replies)
    case.assertTrue(frames)
    for f in frames:
        record = getattr(f, f.WhichOneof("resp"))
        case.assertEqual(record.protocol, "MODBUS")
        case.assertRegex(record.data, HEX_TEXT)


# ---- checks ----
def check_gateway_inputs(case, replies, events):
    results = replies[-1].results
    for name, flag in GATEWAY_FIELDS.items():
        case.assertEqual(case.modules.utils.EnabledDisabledProto.Name(getattr(results, name)),
                         enabled(case, gateway_flag(flag)), name)
    check_frames(case, replies)
    # MBAP read of discrete inputs 0..63 for unit 1.
    case.assertEqual(sent_frames(replies)[0][6:12], bytes((SLAVE, 2, 0, 0, 0, 64)))


def check_recloser_inputs(case, replies, events):
    data = replies[-1].data
    names = [f.name for f in data.DESCRIPTOR.fields]
    case.assertEqual(len(names), 48)
    for name, value in zip(names, recloser_flags(RECLOSER_INPUT_BYTES)):
        case.assertEqual(case.modules.utils.EnabledDisabledProto.Name(getattr(data, name)), enabled(case, value), name)
    check_frames(case, replies)
    case.assertEqual(sent_frames(replies)[0][6:12], bytes((SLAVE, 2, 0, 192, 0, 64)))


def value_is(case, value, text, unit):
    case.assertEqual((value.value, case.modules.commons.UnityProto.Name(value.unity)), (text, unit))


def check_gateway_metering(case, replies, events):
    d = replies[-1].results
    case.assertEqual((d.time_sync_mode.hour, d.time_sync_mode.minute), ("0007", "0005"))
    value_is(case, d.battery_voltage, "12.35", "V")   # 12.345f is stored a little above
    value_is(case, d.capacitive_voltage, "2.67", "V")  # 2.675f a little below
    case.assertEqual((d.longitude, d.latitude), (1234, 567))
    value_is(case, d.maximum_dischard_duration, "0001", "MINUTES")  # 90 s
    value_is(case, d.current_dischard_duration, "0002", "HOURS")    # 7200 s
    # RTU read of input registers 0..8.
    case.assertEqual(sent_frames(replies)[0][:6], bytes((SLAVE, 4, 0, 0, 0, 9)))


RECLOSER_FLOATS = [float(i) + 0.5 for i in range(24)]
RECLOSER_FLOATS[12:14] = [17.0, 18.9]          # opening and closing times
RECLOSER_FLOATS[16:20] = [1.0, 2.0, 3.0, 4.0]  # openings by LoRa, protection, trip blocking, joystick
RECLOSER_FLOATS[22:24] = [5.0, 6.0]            # coincidence and target times


def check_recloser_metering(case, replies, events):
    m, p = replies[-1].results.metering_signals, replies[-1].results.protection_signals
    value_is(case, m.metering_current, "0.50", "A")
    value_is(case, m.protection_current, "2.50", "A")
    value_is(case, m.remaining_contact_wear, "3.50", "PERCENT")
    value_is(case, m.alarm_triggering_current, "20.50", "A")
    value_is(case, m.fault_tripping_current, "21.50", "A")
    case.assertEqual([m.recloser_opening_times, m.recloser_closing_times, m.opening_quantity_lora,
                      m.opening_quantity_protection, m.opening_quantity_protection_trip_blocking,
                      m.opening_quantity_protection_mechanical_joystick, m.experimental_coincidence_times,
                      m.experiment_target_times], [17, 18, 1, 2, 3, 4, 5, 6])
    texts = [(v.value, case.modules.commons.UnityProto.Name(v.unity)) for v in (
        p.amplify_channel_current, p.normal_channel_current, p.supply_voltage_of_cpu, p.supply_voltage_of_power_ct,
        p.supply_voltage_of_activator, p.battery_voltage, p.mcu_voltage)]
    case.assertEqual(texts, [("4.50", "A"), ("5.50", "A"), ("7.50", "V"), ("8.50", "V"), ("9.50", "V"),
                             ("10.50", "V"), ("11.50", "V")])
    case.assertEqual(sent_frames(replies)[0][6:12], bytes((SLAVE, 4, 0, 64, 0, 64)))


def check_device_info(case, replies, events):
    entries = replies[-1].results.access_device_information
    case.assertEqual([(e.index, e.lora_addr, e.lora_freq) for e in entries], [("01", "005", "433"), ("02", "1234", "433")])
    for e in entries:
        case.assertEqual((e.type, e.status, e.is_coordinate), (2, 1, 1))


def check_battery(auto_name):
    def check(case, replies, events):
        r = replies[-1].results
        value_is(case, r.capacity_ah, "100.00", "AH")
        value_is(case, r.cut_off_voltage_v, "10.50", "V")
        value_is(case, r.alarm_threshold_porcent, "20.00", "PERCENT")
        value_is(case, r.battery_margin_porcent, "30.00", "PERCENT")
        value_is(case, r.health_threshold_porcent, "40.00", "PERCENT")
        value_is(case, r.activation_cycle_day, "7.00", "DAY")
        value_is(case, r.charging_interval_day, "14.00", "DAY")
        value_is(case, r.tail_current_interval_h, "2.50", "HOURS")
        case.assertEqual(case.modules.utils.EnabledDisabledProto.Name(r.auto_activation_status), auto_name)
    return check


# Holding registers 0..17: capacity, cut-off, alarm, margin, health, cycle,
# auto activation, charging interval, tail current, as big-endian floats.
def battery_registers(auto):
    return "holding:0=" + floats_hex(100.0, 10.5, 20.0, 30.0, 40.0, 7.0, auto, 14.0, 2.5)


def writes(kind, address):
    """Simulator write events at `address` of `kind` during the call."""
    return lambda events: [f for n, f in events if n == "write" and f.get("kind") == kind
                           and int(f["address"]) == address]


def check_set_battery(case, replies, events):
    case.assertEqual(replies[-1].WhichOneof("resp"), "results")
    case.assertEqual(replies[-1].results, 1)  # SUCCESS_COMMAND_SET_BATTERRY_SETTING
    hexes = [f["hex"] for f in writes("holding", 0)(events)]
    case.assertEqual(hexes, [floats_hex(100.0, 10.5, 20.0, 30.0, 40.0, 7.0, 1.0, 14.0, 2.5)])


def check_reset_battery(case, replies, events):
    case.assertEqual(replies[-1].results, 1)
    case.assertEqual([f["hex"] for f in writes("holding", 18)(events)], ["3F800000"])


def coil_switched(coil, result_field="results", result=1):
    def check(case, replies, events):
        case.assertEqual(getattr(replies[-1], result_field), result)
        case.assertEqual([f["hex"] for f in writes("coil", coil)(events)], ["FF00"])
        check_frames(case, replies)
    return check


def recloser_controlled(coil, shape):
    """Coil on over RTU (address, 5, coil, FF00, CRC), the input status read
    back over MBAP, and the reply's shape."""
    def check(case, replies, events):
        sent = sent_frames(replies)
        case.assertEqual(sent[0], sent[0][:6] + sent[0][6:])  # whole frame
        case.assertEqual(sent[0][:6], bytes((SLAVE, 5, 0, coil, 0xFF, 0x00)))
        case.assertEqual(len(sent[0]), 8)
        case.assertEqual(sent[1][6:12], bytes((SLAVE, 2, 0, 128, 0, 64)))  # RECLOSER_2 -> block 128
        last = replies[-1]
        if shape == "empty":
            case.assertIsNone(last.WhichOneof("resp"))
            return
        case.assertEqual(last.WhichOneof("resp"), "results")
        case.assertRegex(last.results.date_time, STAMP)
        if shape == "alarm":
            gi = last.results.general_input
            case.assertEqual([f.name for f, _ in gi.ListFields()], ["battery_low_voltage_alarm"])
            case.assertEqual(gi.battery_low_voltage_alarm, 2)  # FAIL_REMOTE_CONTROL
        else:
            case.assertFalse(last.results.HasField("general_input"))
    return check


def reason(code, member="gateway_exception", sent=None):
    def check(case, replies, events):
        last = replies[-1]
        case.assertEqual(last.WhichOneof("resp"), member.split(".")[0])
        if member == "gateway_exception":
            case.assertEqual(last.gateway_exception, code)
        else:
            case.assertEqual(last.std.phy_exception.result, code)
        if sent is not None:
            case.assertEqual(len([n for n, _ in events if n == "request"]), sent)
    return Expect(replies=1, check=check)


def echo_phy_timeout(case, replies, events):
    case.assertEqual(replies[-1].std.phy_exception.result, 1)


BATTERY_CONTROLS = [
    ("ExecRemoteControlSetStopBatteryActivation", 10), ("ExecRemoteControlResetStopBatteryActivation", 11),
    ("ExecRemoteControlSetStopBatteryDischarge", 12), ("ExecRemoteControlResetStopBatteryDischarge", 13),
    ("ExecRemoteControlSetBatteryActivation", 14), ("ExecRemoteControlResetBatteryActivation", 15),
    ("ExecRemoteControlResetBatteryLife", 9), ("ExecRemoteControlSetBatteryLife", 8),
]
RECLOSER_CONTROLS = [
    ("ExecRecloserRemoteControlReclosingOpening", 67, "empty"),
    ("ExecRecloserRemoteControlReclosingClose", 66, "stamped"),
    ("ExecRecloserRemoteControlRecloserControlOn", 69, "stamped"),
    ("ExecRecloserRemoteControlReclosingControlOff", 68, "stamped"),
    ("ExecRecloserRemoteControlRecloserSignalResetAlarmsOn", 71, "alarm"),
    ("ExecRecloserRemoteControlRecloserSignalResetAlarmsOff", 70, "alarm"),
    ("ExecRecloserRemoteControlRecloserEnabledBatteryChargingForCapacitorActivate", 79, "stamped"),
    ("ExecRecloserRemoteControlRecloserEnabledBatteryChargingForCapacitorDeactivate", 78, "stamped"),
    ("ExecRecloserRemoteControlRecloserControlModuleRebootOn", 75, "stamped"),
    ("ExecRecloserRemoteControlRecloserControlModuleRebootOff", 74, "stamped"),
]
GATEWAY_METERING_REGISTERS = "inreg:0=0507" + floats_hex(12.345, 2.675) + "04D20237005A1C20"

ROWS = [
    Row("GetGatewayInputStatus: 36 flags from their bits", "GetGatewayInputStatus",
        plain("gis", "GatewayInputStatusRequest"), transports=TCP,
        sim=SimState(commands=["SET input:0=" + wire_bits(GATEWAY_INPUT_BYTES)]),
        expect=Expect(frames=True, replies=1, check=check_gateway_inputs)),
    Row("GetRecloserInputStatus RECLOSER_3 reads inputs from 192", "GetRecloserInputStatus", input_request(3),
        transports=TCP, sim=SimState(commands=["SET input:192=" + wire_bits(RECLOSER_INPUT_BYTES)]),
        expect=Expect(frames=True, replies=1, check=check_recloser_inputs)),
    Row("GetGatewayMeteringStatus: texts and units", "GetGatewayMeteringStatus",
        plain("gms", "GatewayMeteringStatusRequest"), sim=SimState(commands=["SET " + GATEWAY_METERING_REGISTERS]),
        expect=Expect(frames=True, replies=1, check=check_gateway_metering)),
    Row("GetRecloserMeteringStatus RECLOSER_1 reads registers from 64", "GetRecloserMeteringStatus",
        metering_request(1), transports=TCP,
        sim=SimState(commands=["SET inreg:64=" + floats_hex(*RECLOSER_FLOATS)]),
        expect=Expect(frames=True, replies=1, check=check_recloser_metering)),
    Row("ExecDeviceInfo: two reclosers", "ExecDeviceInfo", plain("gdi", "GatewayDeviceInfoRequest"), transports=TCP,
        sim=SimState(commands=["SET inreg:688=0002000504D2", "SET inreg:698=10EF"]),
        expect=Expect(frames=True, replies=1, check=check_device_info)),
    Row("ExecDeviceInfo: none attached gives an empty reply", "ExecDeviceInfo",
        plain("gdi", "GatewayDeviceInfoRequest"), transports=TCP, send_callbacks=False,
        sim=SimState(commands=["SET inreg:688=0000"]),
        expect=Expect(replies=1, check=lambda c, r, e: c.assertIsNone(r[-1].WhichOneof("resp")))),
    Row("GetBatterySettings: auto activation 1.0 is ENABLED", "GetBatterySettings",
        plain("gbs", "GetBatterySettingsRequest"), transports=TCP,
        sim=SimState(commands=["SET " + battery_registers(1.0)]),
        expect=Expect(frames=True, replies=1, check=check_battery("ENABLED"))),
    Row("GetBatterySettings: auto activation 0.0 is DISABLED", "GetBatterySettings",
        plain("gbs", "GetBatterySettingsRequest"), transports=TCP,
        sim=SimState(commands=["SET " + battery_registers(0.0)]),
        expect=Expect(replies=1, check=check_battery("DISABLED"))),
    Row("SetBatterySettings writes nine big-endian floats", "SetBatterySettings", set_battery(1), transports=TCP,
        sim=SimState(commands=["SET " + battery_registers(0.0)]),
        expect=Expect(frames=True, replies=1, check=check_set_battery)),
    Row("GetBatterySettings after the Set reads ENABLED back", "GetBatterySettings",
        plain("gbs", "GetBatterySettingsRequest"), transports=TCP,
        expect=Expect(replies=1, check=check_battery("ENABLED"))),
    Row("ExecResetBatterySettings writes 1.0 at 18", "ExecResetBatterySettings",
        plain("rbs", "ExecResetBatterySettingsRequest"), transports=TCP,
        expect=Expect(frames=True, replies=1, check=check_reset_battery)),
] + [
    Row("%s switches coil %d" % (rpc, coil), rpc, plain("rcb", "RemoteControlBatteryRequest"), transports=TCP,
        expect=Expect(frames=True, replies=1, check=coil_switched(coil)))
    for rpc, coil in BATTERY_CONTROLS
] + [
    Row("%s switches coil %d over RTU" % (rpc, coil), rpc, control_request(2), transports=TCP,
        expect=Expect(frames=True, replies=1, check=recloser_controlled(coil, shape)))
    for rpc, coil, shape in RECLOSER_CONTROLS
] + [
    # ---- failures ----
    Row("a silent gateway: phy_exception 1", "GetGatewayInputStatus", plain("gis", "GatewayInputStatusRequest"),
        transports=TCP, sim=SimState(faults=["silence"]), timeout_in_seconds=1,
        expect=reason(1, "std.phy_exception")),
    Row("a silent gateway on a recloser reading: phy_exception 1 in GatewayStandardResponse",
        "GetRecloserInputStatus", input_request(1), transports=TCP, sim=SimState(faults=["silence"]),
        timeout_in_seconds=1, expect=reason(1, "std.phy_exception")),
    Row("address 300: gateway_exception 2, nothing sent", "GetGatewayInputStatus",
        plain("gis", "GatewayInputStatusRequest", "300"), transports=TCP, expect=reason(2, sent=0)),
    Row("no PHY choice: gateway_exception 1", "SetBatterySettings",
        lambda m, phy: m.sbs.SetBatterySettingsRequest(info=m.utils.GatewayStdRequest(
            modbus=m.modbus.ModbusParamsProto(address="1"))), transports=TCP, send_callbacks=False,
        expect=reason(1, sent=0)),
    Row("UNKNOWN_RECLOSE reading: gateway_exception 2, no frame", "GetRecloserMeteringStatus", metering_request(0),
        transports=TCP, expect=reason(2, sent=0)),
    Row("absent params on a control: gateway_exception 2 (field 3), no frame",
        "ExecRecloserRemoteControlReclosingClose", control_request(None), transports=TCP, expect=reason(2, sent=0)),
    Row("recloser index 12: gateway_exception 2, no frame", "GetRecloserInputStatus", input_request(12),
        transports=TCP, expect=reason(2, sent=0)),
    Row("an unconfirmed recloser coil: gateway_exception 0", "ExecRecloserRemoteControlReclosingClose",
        control_request(2), transports=TCP, sim=SimState(faults=["refuse:on=5"]), expect=reason(0, sent=1)),
    Row("an unconfirmed battery coil: FAIL_REMOTE_CONTROL", "ExecRemoteControlSetBatteryLife",
        plain("rcb", "RemoteControlBatteryRequest"), transports=TCP, sim=SimState(faults=["refuse:on=5"]),
        expect=Expect(replies=1, result={"results": 2})),
    Row("an exception answer to the battery write: FAIL_COMMAND_SET_BATTERRY_SETTING", "SetBatterySettings",
        set_battery(2), transports=TCP, sim=SimState(faults=["exception:on=16,code=4"]),
        expect=Expect(replies=1, result={"results": 2})),
    Row("an unconfirmed reset: FAIL_COMMAND_SET_BATTERRY_SETTING", "ExecResetBatterySettings",
        plain("rbs", "ExecResetBatterySettingsRequest"), transports=TCP, sim=SimState(faults=["refuse:on=16"]),
        expect=Expect(replies=1, result={"results": 2})),
    Row("auto activation 7: gateway_exception 0, nothing sent", "SetBatterySettings", set_battery(7),
        transports=TCP, expect=reason(0, sent=0)),
]


class Gateway(TableCase):
    SERVICE = ("gateway.gateway_service_pb2_grpc", "GatewayStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "bulk_meter", "gateway"]
    MODULES = {"utils": "gateway.utils_gateway_pb2", "modbus": "protocols.modbus_messages_pb2",
               "commons": "utils.commons_pb2", "gis": "gateway.gateway_input_status_pb2",
               "gms": "gateway.gateway_metering_status_pb2", "gbs": "gateway.get_battery_setting_pb2",
               "sbs": "gateway.set_battery_setting_pb2", "rbs": "gateway.exec_reset_battery_setting_pb2",
               "gdi": "gateway.gateway_device_info_pb2", "ris": "gateway.recloser_input_status_pb2",
               "rms": "gateway.recloser_metering_status_pb2", "rrc": "gateway.recloser_remote_control_pb2",
               "rcb": "gateway.gateway_remote_control_battery_pb2", "svc": "gateway.gateway_service_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "modbus_sim.py"), "--unit", str(SLAVE), "--table", TABLE])
    ROWS = ROWS

    def test_unconfirmed_recloser_coil_prints_the_failure(self):
        sim = self.sims["tcp"]
        sim.command("FAULT refuse:on=5")
        try:
            replies, code, _ = call(self.stub, "ExecRecloserRemoteControlReclosingControlOff",
                                    control_request(4)(self.modules, sim.phy(self.modules, False)))
        finally:
            sim.command("CLEAR")
        self.assertEqual((code, replies[-1].gateway_exception), (grpc.StatusCode.OK, 0))
        deadline = time.monotonic() + 5
        while b"ModbusErrorRecloserCannotClose\n" not in self.server_output() and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertIn(b"ModbusErrorRecloserCannotClose\n", self.server_output())

    def server_output(self):
        import select
        out = self.server.proc.stdout
        while select.select([out], [], [], 0)[0]:
            chunk = os.read(out.fileno(), 65536)
            if not chunk:
                break
            self.server.stdout += chunk
        return self.server.stdout

    def test_closed_port_gives_reason_0(self):
        import socket
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
        s.close()
        phy = self.modules.phy.PhyLayerParams(send_callbacks=False)
        phy.tcp.ip, phy.tcp.portnumber = "127.0.0.1", port
        replies, code, _ = call(self.stub, "GetGatewayInputStatus", self.modules.gis.GatewayInputStatusRequest(
            info=std(self.modules, phy)))
        self.assertEqual((code, len(replies), replies[-1].WhichOneof("resp"), replies[-1].gateway_exception),
                         (grpc.StatusCode.OK, 1, "gateway_exception", 0))

    def test_frames_interleave_with_results_without_callbacks_only_the_result(self):
        sim = self.sims["tcp"]
        request = plain("gis", "GatewayInputStatusRequest")
        replies, _, _ = call(self.stub, "GetGatewayInputStatus", request(self.modules, sim.phy(self.modules, True)))
        # The request, the answer as it was received (one or more pieces), the result.
        self.assertEqual([r.WhichOneof("resp") for r in replies], ["std"] * (len(replies) - 1) + ["results"])
        kinds = [r.std.WhichOneof("resp") for r in replies[:-1]]
        self.assertEqual(kinds[0], "data_tx")
        self.assertEqual(set(kinds[1:]), {"data_rx"})
        replies, _, _ = call(self.stub, "GetGatewayInputStatus", request(self.modules, sim.phy(self.modules, False)))
        self.assertEqual([r.WhichOneof("resp") for r in replies], ["results"])

    def continuous(self, rpc, request, passes):
        """Replies of a continuous reading until `passes` results came; then
        the client cancels.  Returns (replies, request times at the simulator
        after the cancel)."""
        sim = self.sims["tcp"]
        stream = getattr(self.stub, rpc)(request(self.modules, sim.phy(self.modules, False, 1)), timeout=60)
        replies = []
        for reply in stream:
            replies.append(reply)
            if len(replies) == passes:
                break
        mark = sim.mark()
        stream.cancel()
        cancelled = time.monotonic()
        time.sleep(2.5)
        after = [e for e in sim.events_since(mark) if e[0] == "request"]
        return replies, after, cancelled

    def test_continuous_reading_one_reply_a_second_until_cancelled(self):
        self.sims["tcp"].command("SET input:0=" + wire_bits(GATEWAY_INPUT_BYTES))
        start = time.monotonic()
        replies, after, _ = self.continuous("GetContinuousReadGatewayInputStatus",
                                            plain("gis", "GatewayInputStatusRequest"), 3)
        self.assertGreaterEqual(time.monotonic() - start, 2.0)  # three passes, two waits between
        self.assertEqual([r.WhichOneof("resp") for r in replies], ["results"] * 3)
        # At most the pass under way when the client left; then the call ends.
        self.assertLessEqual(len(after), 1)

    def test_continuous_readings_of_every_kind(self):
        sim = self.sims["tcp"]
        sim.command("SET inreg:64=" + floats_hex(*RECLOSER_FLOATS))
        for rpc, request, member in (
                ("GetContinuousReadGatewayMeteringStatus", plain("gms", "GatewayMeteringStatusRequest"), "results"),
                ("GetContinuousReadRecloserMeteringStatus", metering_request(1), "results"),
                ("GetContinuousReadRecloserInputStatus", input_request(1), "data")):
            with self.subTest(rpc=rpc):
                replies, _, _ = self.continuous(rpc, request, 2)
                self.assertEqual([r.WhichOneof("resp") for r in replies], [member] * 2)

    def test_continuous_reading_of_a_silent_device_reports_each_pass(self):
        sim = self.sims["tcp"]
        sim.command("FAULT silence")
        try:
            for rpc, request, code in (
                    ("GetContinuousReadRecloserMeteringStatus", metering_request(1), 30),
                    ("GetContinuousReadGatewayInputStatus", plain("gis", "GatewayInputStatusRequest"), 0)):
                with self.subTest(rpc=rpc):
                    replies, _, _ = self.continuous(rpc, request, 2)
                    self.assertEqual([(r.WhichOneof("resp"), r.gateway_exception) for r in replies],
                                     [("gateway_exception", code)] * 2)
        finally:
            sim.command("CLEAR")

    def test_the_service_definition(self):
        """42 methods in order, 4 unary; task and inline methods answer
        UNIMPLEMENTED."""
        service = self.modules.svc.DESCRIPTOR.services_by_name["Gateway"]
        unary = [m.name for m in service.methods if not m.server_streaming]
        self.assertEqual(len(service.methods), 42)
        self.assertEqual(unary, ["ExecFibTableGatewayModel", "ExecFibTableRecloserModel",
                                 "ExecConfigPortsAndProtocols", "ExecExportCommunicationConfig"])
        names = [m.name for m in service.methods]
        self.assertEqual(names[10:13], ["ExecDeviceInfo", "GetCommunicationConfig", "GetGatewayInputStatus"])
        self.assertEqual(names[31], "ExecResetBatterySettings")
        self.assertEqual(names[41], "ExecRecloserRemoteControlRecloserControlModuleRebootOff")
        from google.protobuf import empty_pb2
        with self.assertRaises(grpc.RpcError) as caught:
            self.stub.ExecFibTableGatewayModel(empty_pb2.Empty(), timeout=10)
        self.assertEqual(caught.exception.code(), grpc.StatusCode.UNIMPLEMENTED)


Gateway.run_everywhere()

if __name__ == "__main__":
    main()
