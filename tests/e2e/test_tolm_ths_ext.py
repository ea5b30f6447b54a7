"""tvx.ext.TolmTHSExt end to end, the seven log and status readings: the
server binary, a Python gRPC client and the Tolm THS meter simulator
(tests/sim/tolm_ths_sim.py with tests/sim/tables/tolm_ths_ext.json, whose
extended answers are laid out byte by byte) on a pseudo-terminal and on
loopback TCP. Every call first reads the meter's header (0x21), then sends
its one extended command 0x98 'R' with its sub-code. The expected texts are
written from the table's bytes by the reply formats."""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402

TABLE = os.path.join(SIM_DIR, "tables", "tolm_ths_ext.json")
READER = "012A03"
TIMESTAMP = re.compile(r"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3}$")
ENABLED, DISABLED = 1, 2
EXT = "tolm_ths_ext_exception"


def info(m, phy, reader=READER):
    return m.utils.StandardRequest(phy=phy, abnt=m.abnt.AbntRequestInfo(reader_number=reader, password_hmac="0" * 64))


def plain(module, message, **kw):
    return lambda m, phy: getattr(getattr(m, module), message)(info=info(m, phy, **kw))


def inmetro(position=None, type_=None, params=True):
    def build(m, phy):
        request = m.inmetro.TolmThsExtInmetroLogRequest(info=info(m, phy))
        if params:
            request.inmetro_log_params.position = position or 0
            request.inmetro_log_params.type = type_ or 0
            request.inmetro_log_params.SetInParent()
        return request
    return build


def header():
    return {"oneof:resp": "data", "data.header.meter_number": "87654321", "data.header.date": "06/05/2024",
            "data.header.time": "12:34:56", "data.header.model": "0A1B", "data.header.version": "0107",
            "data.header.reader": "12a3"}


def commands(events):
    return [e for name, e in events if name == "command"]


def extended(payload):
    """The header read (0x21), then one extended command whose bytes after the
    reader number are 'R', the sub-code and `payload`; every frame reply is
    named ABNT 14522 and stamped to the millisecond."""
    def check(case, replies, events):
        sent = commands(events)
        case.assertEqual([c["code"] for c in sent], ["21", "98"])
        case.assertEqual(sent[1]["frame"][8:8 + len(payload)], payload)
        for r in replies[:-1]:
            frame = r.std.data_tx if r.std.HasField("data_tx") else r.std.data_rx
            case.assertEqual(frame.protocol, "ABNT 14522")
            case.assertRegex(frame.timestamp, TIMESTAMP)
    return check


def reading(fields, payload):
    return Expect(frames=True, replies=1, result=dict(header(), **fields), check=extended(payload))


def failure(member, code, sent=None):
    def check(case, replies, events):
        if sent is not None:
            case.assertEqual([c["code"] for c in commands(events)], sent)
    return Expect(replies=1, result={"oneof:resp": "std", "std.oneof:resp": member, "std.%s.result" % member: code},
                  absent=["data"], check=check)


ANALYSIS = {
    "data.analysis_log.product_version": "THS-A", "data.analysis_log.firmware_version": "00000263",
    "data.analysis_log.firmware_crc_calculated": "00001234", "data.analysis_log.firmware_crc": "CAFEBABE",
    "data.analysis_log.info_11": ENABLED, "data.analysis_log.info_13": DISABLED, "data.analysis_log.info_17": ENABLED,
    "data.analysis_log.factory_mode": ENABLED, "data.analysis_log.factory_jumper": 2,
    "data.analysis_log.meter_type": 6, "data.analysis_log.active_energy_register_mode": 1,
    "data.analysis_log.reactive_energy_register_mode": 2, "data.analysis_log.reactive_led_mode": 6,
    "data.analysis_log.auxiliary_led_mode": 3, "data.analysis_log.config_mode": DISABLED,
    "data.analysis_log.battery_voltage": "3650", "data.analysis_log.demanda_button": 2,
    "data.analysis_log.display_button": 1, "data.analysis_log.billing_protection_remeaning_time": "00000005",
    "data.analysis_log.actual_tariff": "02", "data.analysis_log.dst_state": DISABLED,
    "data.analysis_log.billing_day": "05", "data.analysis_log.billing_hour": "10",
    "data.analysis_log.next_automatic_billing_hour": "08:30",
    "data.analysis_log.next_automatic_billing_date": "29/02/2024",
    "data.analysis_log.maximum_main_loop_period": "00001000", "data.analysis_log.remaining_time_session": "0015",
    "data.analysis_log.reset_counter": "00000009", "data.analysis_log.systick": "42",
    "data.analysis_log.visible_group": "03",
    "data.analysis_log.optical_number_of_failures_op_session_for_locking_session": "03",
    "data.analysis_log.optical_remaining_senconds_in_locking_session": "0000000060",
    "data.analysis_log.rf_remaining_senconds_in_locking_session": "0000000001",
}
ALARMS = {
    "data.alarms_log.current_voltage_without_alarm": 1, "data.alarms_log.phase_fail_alarm": 0,
    "data.alarms_log.reverse_current_alarm": 255, "data.alarms_log.counter_to_enable": "0000000005",
    "data.alarms_log.counter_to_clear_reverse_current": "0000000010", "data.alarms_log.counter_reverse_current": 65535,
    "data.alarms_log.reverse_current_threshold": 2565, "data.alarms_log.seconds_to_clear_alarms": "0000003600",
    "data.alarms_log.seconds_to_phase_failure": "4294967295",
}
DISPLAY = {
    "data.display_log.test_mode": ENABLED, "data.display_log.analysis_mode": DISABLED,
    "data.display_log.seconds_counter": 258, "data.display_log.tariff_number": 4, "data.display_log.quadrant": 2,
    "data.display_log.l1": ENABLED, "data.display_log.l3": ENABLED, "data.display_log.l1_rigth": DISABLED,
    "data.display_log.minutes": DISABLED, "data.display_log.hours": ENABLED, "data.display_log.magnitude": 6,
    "data.display_log.module": 2, "data.display_log.signal_level": 3, "data.display_log.obis": "1.8.0",
    "data.display_log.data": "123456",
}
FIRMWARE = {
    "data.firmware_update_status.transfer_enabled": ENABLED, "data.firmware_update_status.transfer_status": 2,
    "data.firmware_update_status.transfer_type": 1,
    "data.firmware_update_status.application_command_to_bootloader": 2,
    "data.firmware_update_status.image_crc_application_commando_to_bootloader": "12345678",
    "data.firmware_update_status.bootloader_response_to_application": 2,
    "data.firmware_update_status.image_crc_bootloader_response_to_application": "9ABCDEF0",
    "data.firmware_update_status.image_identifier": "IMG-1.07",
    "data.firmware_update_status.image_size": "0000123456",
    "data.firmware_update_status.transfer_block_size": 128,
    "data.firmware_update_status.first_not_transferred_block": 16,
    "data.firmware_update_status.blocks_quantity": 964,
}
RESET = {
    "data.global_reset_log_read.selector": 4,  # FROM_LAST "data.global_reset_log_read.first_log_index": "0000000001",
    "data.global_reset_log_read.last_log_index": "0000000009",
    "data.global_reset_log_read.entries_in_use": "0000000004", "data.global_reset_log_read.log.is_valid": ENABLED,
    "data.global_reset_log_read.log.index": "0000000002",
    "data.global_reset_log_read.log.date_time": "15/06/2024 10:20:30",
    "data.global_reset_log_read.log.global_resets_counter": "0000000003",
    "data.global_reset_log_read.log.reader_number": "00001234",
    "data.global_reset_log_read.log.energy_a_plus": "12345",
    "data.global_reset_log_read.log.demand_a_plus": "0000000007",
    "data.global_reset_log_read.log.energy_a_less": "00", "data.global_reset_log_read.log.dmcr": "0000000000",
}


def error_log(case, replies, events):
    extended("52AD01")(case, replies, events)
    log = replies[-1].data.error_log
    case.assertEqual(len(log), 33)
    case.assertEqual((log[0].filenum, log[0].linenum, log[0].index), ("07", "300", "02"))
    case.assertTrue(all((e.filenum, e.linenum, e.index) == ("00", "00", "00") for e in log[1:]))


def inmetro_row(position, type_):
    code = {1: "A1", 2: "01"}[type_]
    fields = {"data.inmetro_log.position": position, "data.inmetro_log.type": type_,
              "data.inmetro_log.number_of_entrys": "12", "data.inmetro_log.actual_entry": "10",
              "data.inmetro_log.log_buffer_size": "32", "data.inmetro_log.command_id": "00AB",
              "data.inmetro_log.reader_id": "12ABCD", "data.inmetro_log.hour": "08:30:00",
              "data.inmetro_log.date": "15/06/2024",
              "data.inmetro_log.before_values": "DEAD" + "00" * 58,
              "data.inmetro_log.after_values": "BEEF" + "00" * 58}
    return Row("Inmetro log position %d type %d" % (position, type_), "GetInmetroLog", inmetro(position, type_),
               expect=reading(fields, "52AB%02X%s" % (position - 1, code)))


def answer(key, spec):
    return 'ANSWER %s %s' % (key, json.dumps(spec))


ROWS = [
    Row("analysis log", "GetAnalysisLog", plain("analysis", "TolmThsExtAnalysisLogRequest"), expect=reading(ANALYSIS, "52AD00")),
    Row("error log", "GetErrorLog", plain("errors", "TolmThsExtErrorLogRequest"),
        expect=Expect(frames=True, replies=1, result=header(), check=error_log)),
    Row("alarms log", "GetAlarmsLog", plain("alarms", "TolmThsExtAlarmsLogRequest"), expect=reading(ALARMS, "52AD02")),
    Row("display log", "GetDisplayLog", plain("display", "TolmThsExtDisplayLogRequest"), expect=reading(DISPLAY, "52AD03")),
    Row("firmware update status", "GetFirmwareUpdateStatus", plain("firmware", "TolmThsExtFirmwareUpdateStatusRequest"),
        expect=reading(FIRMWARE, "52AD04")),
    Row("global reset log", "GetGlobalResetLogRead", plain("reset", "TolmThsExtGlobalResetLogReadRequest"),
        expect=reading(RESET, "5295")),
] + [inmetro_row(p, t) for p in (1, 2, 3, 4) for t in (1, 2)] + [
    Row("no frames unless asked", "GetAlarmsLog", plain("alarms", "TolmThsExtAlarmsLogRequest"), send_callbacks=False,
        expect=Expect(frames=False, replies=1, result=header())),
    # Refusals of the Inmetro request come after the header read and before
    # the extended command.
    Row("Inmetro log without parameters", "GetInmetroLog", inmetro(params=False),
        expect=failure(EXT, 85, sent=["21"])),
    Row("Inmetro log position 0", "GetInmetroLog", inmetro(0, 1), expect=failure(EXT, 83, sent=["21"])),
    Row("Inmetro log type 0", "GetInmetroLog", inmetro(1, 0), expect=failure(EXT, 84, sent=["21"])),
    # Failures of the session and of the exchange: status OK, one reply.
    Row("five-character reader number", "GetFirmwareUpdateStatus",
        plain("firmware", "TolmThsExtFirmwareUpdateStatusRequest", reader="12345"), expect=failure("abnt_exception", 1, sent=[])),
    Row("reader number that is no hex text", "GetFirmwareUpdateStatus",
        plain("firmware", "TolmThsExtFirmwareUpdateStatusRequest", reader="01GA03"),
        expect=failure(EXT, 116, sent=[])),
    Row("meter answers '9' to the extended command", "GetDisplayLog", plain("display", "TolmThsExtDisplayLogRequest"),
        sim=SimState(faults=["not_implemented:on=98"]), expect=failure("abnt_exception", 4, sent=["21", "98"])),
    Row("an ACK alone is no answer", "GetErrorLog", plain("errors", "TolmThsExtErrorLogRequest"),
        sim=SimState(faults=["ack:on=98"]), timeout_in_seconds=1, expect=failure("abnt_exception", 7)),
    Row("silent meter", "GetGlobalResetLogRead", plain("reset", "TolmThsExtGlobalResetLogReadRequest"),
        sim=SimState(faults=["silence:on=98"]), timeout_in_seconds=1, expect=failure("phy_exception", 1)),
    # Last: these replace answers of the table.
    Row("answer echoing another sub-code", "GetAlarmsLog", plain("alarms", "TolmThsExtAlarmsLogRequest"),
        sim=SimState(commands=[answer("98:RAD+02", {"data": "02", "sub_code": "AE"})]),
        expect=failure("abnt_exception", 5, sent=["21", "98"])),
    Row("short answer: zero-valued fields", "GetFirmwareUpdateStatus", plain("firmware", "TolmThsExtFirmwareUpdateStatusRequest"),
        sim=SimState(commands=[answer("98:RAD+04", "0401")]),
        expect=reading({"data.firmware_update_status.transfer_enabled": ENABLED,
                        "data.firmware_update_status.transfer_status": 1,
                        "data.firmware_update_status.image_crc_application_commando_to_bootloader": "00000000",
                        "data.firmware_update_status.image_size": "0000000000",
                        "data.firmware_update_status.blocks_quantity": 0}, "52AD04")),
]


class TolmThsExt(TableCase):
    SERVICE = ("tolm_ths_ext.tolm_ths_ext_service_pb2_grpc", "TolmTHSExtStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "mirath_ng_plus", "mirath_ng_plus_ext", "tolm_ths", "tolm_ths_ext"]
    MODULES = {"abnt": "protocols.abnt_messages_pb2", "utils": "tolm_ths.utils_tolm_ths_pb2",
               "analysis": "tolm_ths_ext.analysis_log_pb2", "errors": "tolm_ths_ext.error_log_pb2",
               "alarms": "tolm_ths_ext.alarms_log_pb2", "display": "tolm_ths_ext.display_log_pb2",
               "firmware": "tolm_ths_ext.firmware_update_status_pb2",
               "reset": "tolm_ths_ext.global_reset_log_read_pb2", "inmetro": "tolm_ths_ext.inmetro_log_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "tolm_ths_sim.py"), "--table", TABLE])
    ROWS = ROWS


TolmThsExt.run_everywhere()

if __name__ == "__main__":
    main()
