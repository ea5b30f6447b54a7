"""tvx.MirathNgPlus end to end: the server binary, a Python gRPC client and the
ABNT meter simulator holding a Mirath NG Plus meter
(tests/sim/tables/mirath_ng_plus.json) on a pseudo-terminal and loopback
TCP. The version code in the parameter block picks the model: "0100" a 7021,
"0201" a 7023, "0200" neither (the generic service)."""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402

TABLE_PATH = os.path.join(SIM_DIR, "tables", "mirath_ng_plus.json")
with open(TABLE_PATH, encoding="utf-8") as fh:
    TABLE = json.load(fh)

PHY = "std.phy_exception.result"
ABNT = "std.abnt_exception.result"
READER = "1205AB"
KEY = "00" * 32


def parameter_block(**changes):
    spec = copy.deepcopy(TABLE["answers"]["21"])
    spec["fields"].update(changes)
    return "ANSWER 21 " + json.dumps(spec, separators=(",", ":"))


def groups():
    """Parameter blocks of channel groups 1 to 3 (channels 4 to 12) beside the table's group 0."""
    commands = [parameter_block(version="0201")]
    for group, (codes, constant) in enumerate((([0x13, 0x14, 0x15], 2), ([0, 0, 0], 3), ([0x40, 0x41, 0x99], 100000)), 1):
        spec = copy.deepcopy(TABLE["answers"]["21"])
        spec["fields"].update(magnitude_codes=codes, constants=[[constant, 1]] * 3)
        commands.append("ANSWER 21+00%02X %s" % (group, json.dumps(spec, separators=(",", ":"))))
    return SimState(commands=commands)


def version(code):
    return SimState(commands=[parameter_block(version=code)])


def holiday_table(fixed, mobile, available):
    spec = {"layout": "holiday_table", "fields": {"fixed": fixed, "mobile": mobile, "available": available}}
    return SimState(commands=[parameter_block(), "ANSWER 98:32 " + json.dumps(spec, separators=(",", ":"))])


# 80 dated holidays after the two yearly ones: the table's 82 entries, full.
MOBILE = ["%02d/%02d/24" % (day, month) for month in (1, 2, 3) for day in range(1, 29)][:80]


def info(m, phy, reader=READER):
    abnt = m.abnt.AbntRequestInfo(reader_number=reader, password_hmac=KEY)
    return m.infos.StandardRequest(phy=phy, abnt=abnt)


def build(message, **fields):
    def request(m, phy):
        return getattr(m.modules_by_message[message], message)(info=info(m, phy), **fields)
    return request


def empty(message):
    return lambda m, phy: getattr(m.modules_by_message[message], message)()


def short_reader(message):
    return lambda m, phy: getattr(m.modules_by_message[message], message)(info=info(m, phy, reader="1205A"))


def commands(events):
    return [e for name, e in events if name == "command"]


def sent(codes, group_bytes=None):
    """The commands the meter saw, in order; `group_bytes` the data of each 0x21."""
    def check(case, replies, events):
        seen = commands(events)
        case.assertEqual([e["code"] for e in seen], codes)
        if group_bytes is not None:
            data = [e["frame"][8:12] for e in seen if e["code"] == "21"]
            case.assertEqual(data, group_bytes)
    return check


def streamed_frames(case, replies, events):
    sent = [r.std.data_tx for r in replies if r.WhichOneof("resp") == "std" and r.std.WhichOneof("resp") == "data_tx"]
    received = [r.std.data_rx for r in replies
                if r.WhichOneof("resp") == "std" and r.std.WhichOneof("resp") == "data_rx"]
    case.assertEqual(len(sent), 3)  # identification, header, the date's own read
    case.assertEqual({f.protocol for f in sent + received}, {"ABNT 14522"})
    case.assertTrue(sent[0].data.startswith("21 12 05 AB 00 00 "), sent[0].data)
    case.assertEqual(len(sent[0].data.split(" ")), 66)
    case.assertEqual(sum(len(f.data.split(" ")) for f in received), 3 * 258)
    case.assertRegex(sent[0].timestamp, r"^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}(\.\d+)?$")


HEADER = {"data.header.meter_number": "12345678", "data.header.date": "06/05/2024",
          "data.header.time": "10:20:30", "data.header.model": "7023", "data.header.reader": "125ab"}
P = "data.current_parameters."
T = "data.current_totalizers."


def header(version_code):
    return dict(HEADER, **{"data.header.version": version_code})


ROWS = [
    Row("7023 current parameters: demand information and fourth post", "GetCurrentParameters",
        build("MirathNgPlusCurrentParametersRequest", group_of_channels=2), sim=version("0201"),
        expect=Expect(frames=True, replies=1, result=dict(header("0201"), **{
            P + "datetime_reading.date": "06/05/2024", P + "datetime_reading.week_day": 2,
            P + "current_number_of_words": "000123", P + "reading_condition_reserved_time": 2,
            P + "battery_state": 1, P + "rd_manufacter": 6, P + "mass_memory_interval": "00:15:00",
            P + "division_by_100_of_totalizers": 3, P + "tax_page": 1,
            P + "avaliable_channels.number_of_groups": 3,
            P + "demand_information.date_time_last_demand_interval": "06/05/2024 10:15:00",
            P + "demand_information.current_demand_interval": "15 min",
            P + "demand_information.number_of_demand_replacement": "12",
            P + "demand_information.demand_calculation_method": 2, P + "demand_information.automatic_invoice": 1,
            P + "number_of_hours_segments": "4", P + "availability_of_measurement_parameters": 1,
            P + "summer_time.daylight_saving_time": 1, P + "summer_time.end_of_winter_time": "15/02",
            P + "multiplication_constants.channel_2": "100000/000001",
            P + "magnitudes_channels.channel_3": 17, P + "power_factor.channel_2": 5,
            P + "hours_segments.saturday": 4, P + "hours_segments.holidays": 4,
            P + "tariff_times.peak.time_1": "18:00", P + "tariff_times.fourth_post.time_1": "06:00",
            P + "tariff_times.fourth_post.time_2": "18:30"}),
            check=sent(["21", "21", "21", "80"], ["0000", "0000", "0001"]))),
    Row("7021 current parameters: no demand information, no fourth post", "GetCurrentParameters",
        build("MirathNgPlusCurrentParametersRequest", group_of_channels=1), sim=version("0100"),
        expect=Expect(frames=True, replies=1, result=dict(header("0100"), **{P + "current_number_of_words": "000123"}),
                      absent=[P + "demand_information", P + "number_of_hours_segments",
                              P + "availability_of_measurement_parameters", P + "tariff_times.fourth_post"],
                      check=sent(["21", "21", "21"], ["0000", "0000", "0000"]))),
    Row("generic meter (version 0200) reads as a 7023", "GetCurrentParameters",
        build("MirathNgPlusCurrentParametersRequest", group_of_channels=1), sim=version("0200"),
        expect=Expect(replies=1, result=dict(header("0200"), **{P + "number_of_hours_segments": "4"}),
                      check=sent(["21", "21", "21", "80"]))),
    Row("7023 totalizers: both groups and both demand blocks", "GetCurrentTotalizers",
        build("MirathNgPlusCurrentTotalizersRequest"), sim=version("0201"),
        expect=Expect(replies=1, result={
            T + "general_totalizers.first_channel_general_totalizer": "1234567890",
            T + "general_totalizers.third_channel_offpeak_totalizer": "0000000032",
            T + "general_totalizers.fourth_post_first_channel_totalizer": "0000000444",
            T + "reverse_totalizers.fourth_channel_reverse_general_totalizer": "0000000042",
            T + "reverse_totalizers.fourth_post_first_channel_totalizer": "0000000045",
            T + "direct_demand.last_interval.pulses": "0000000123",
            T + "direct_demand.last_interval.kilowatts": "1.968",
            T + "direct_demand.last_interval.date": "06/05/2024",
            T + "direct_demand.maximum_peak.pulses": "0000000456",
            T + "direct_demand.maximum_peak.date": "03/05/2024", T + "direct_demand.maximum_peak.time": "18:15",
            T + "direct_demand.maximum_off_peak.date": "-", T + "direct_demand.maximum_off_peak.time": "-",
            T + "direct_demand.accumulated_fourth_post.pulses": "0000000789",
            T + "reverse_demand.last_interval.kilowatts": "0.080"},
            absent=[T + "direct_demand.accumulated_peak.date", T + "direct_demand.accumulated_peak.time"],
            check=sent(["21", "21", "21", "23", "21", "23", "21", "23", "44", "21", "23", "44"]))),
    Row("7021 totalizers: no demand registers", "GetCurrentTotalizers",
        build("MirathNgPlusCurrentTotalizersRequest"), sim=version("0103"),
        expect=Expect(replies=1, result={T + "reverse_totalizers.fifth_channel_reverse_general_totalizer":
                                         "0000000043"},
                      absent=[T + "direct_demand", T + "reverse_demand"],
                      check=sent(["21", "21", "21", "23", "21", "23"]))),
    Row("date", "GetDate", build("MirathNgPlusGetDateRequest"), sim=version("0201"),
        expect=Expect(result=dict(header("0201"), **{"data.day": "06", "data.month": "05", "data.year": "24"}))),
    Row("every frame is streamed as hex text, protocol ABNT 14522", "GetDate", build("MirathNgPlusGetDateRequest"),
        expect=Expect(frames=True, replies=1, check=streamed_frames)),
    Row("no frames unless asked", "GetDate", build("MirathNgPlusGetDateRequest"), send_callbacks=False,
        expect=Expect(frames=False, replies=1, result={"data.day": "06"})),
    Row("time", "GetTime", build("MirathNgPlusGetTimeRequest"),
        expect=Expect(result={"data.hour": "10", "data.minute": "20", "data.second": "30"})),
    Row("summer time", "GetSummerTime", build("MirathNgPlusGetSummerTimeRequest"),
        expect=Expect(result={"data.summer_time.summer_time_condition": 1,
                              "data.summer_time.end_of_winter_time": "15/02",
                              "data.summer_time.end_of_summer_time": "01/11"})),
    Row("national holidays: always 15", "GetNationalHolidays", build("MirathNgPlusGetNationalHolidaysRequest"),
        expect=Expect(check=lambda case, replies, events: (
            case.assertEqual(len(replies[-1].data.holidays), 15),
            case.assertEqual([replies[-1].data.holidays[7].day, replies[-1].data.holidays[7].month,
                              replies[-1].data.holidays[7].year], ["25", "12", "2024"])))),
    Row("extended holidays: an 82-entry table whole", "GetExtendedHolidays",
        build("MirathNgPlusGetExtendedHolidaysRequest"), sim=holiday_table(["25/12", "01/01"], MOBILE, 0),
        expect=Expect(check=lambda case, replies, events: (
            case.assertEqual(len(replies[-1].data.extended_holidays.fixed_holiday), 2),
            case.assertEqual(len(replies[-1].data.extended_holidays.mobile_holiday), 80),
            case.assertEqual(replies[-1].data.extended_holidays.mobile_holiday[0].year, "24"),
            case.assertEqual(replies[-1].data.extended_holidays.mobile_holiday[79].day, "24"),
            case.assertEqual(replies[-1].data.extended_holidays.fixed_holiday[0].day, "25"),
            case.assertEqual([e["frame"][8:12] for e in commands(events) if e["code"] == "98"], ["3200"])))),
    Row("holidays with the meter's counts", "GetHolidays", build("MirathNgPlusHolidaysRequest"),
        sim=holiday_table(["25/12"], ["04/03/24", "30/05/24"], 18),
        expect=Expect(result={"data.number_of_fixed_holidays": 1, "data.number_of_mobile_holidays": 2,
                              "data.number_of_available_holidays": 18},
                      check=lambda case, replies, events: (
                          case.assertEqual(list(replies[-1].data.fixed_holidays), ["25/12"]),
                          case.assertEqual(list(replies[-1].data.mobile_holidays), ["04/03/2024", "30/05/2024"])))),
    Row("schedule segments: four lists", "GetSchedulesSegments", build("MirathNgPlusGetSchedulesSegmentsRequest"),
        sim=version("0201"),
        expect=Expect(check=lambda case, replies, events: (
            case.assertEqual([(p.hour, p.minute) for p in replies[-1].data.peak],
                             [("18", "00"), ("21", "00"), ("00", "00"), ("00", "00")]),
            case.assertEqual([(p.hour, p.minute) for p in replies[-1].data.tariff_d][:2],
                             [("06", "00"), ("18", "30")])))),
    # Byte 149 = 1 (active reading), byte 255 bit 0 clear (the fourth post
    # disabled: a set bit enables it); of the mode bytes 4, 4, 6 only 6 is a
    # segment code (off-peak and reserved), the others read as undefined.
    Row("reserved time", "GetReservedTime", build("MirathNgPlusGetReservedTimeRequest"), sim=version("0201"),
        expect=Expect(result={"data.reserved_time.reserved_schedule_condition": 2,
                              "data.reserved_time.schedule_d_fourth_post_condition": 2})),
    Row("segment modes of Saturdays, Sundays and holidays", "GetSegmentsSchedulesSatSunHolidays",
        build("MirathNgPlusGetSegmentsSchedulesSatSunHolidaysRequest"),
        expect=Expect(result={"data.saturdays_operation_mode": 1, "data.sundays_operation_mode": 1,
                              "data.holidays_operation_mode": 4})),
    Row("magnitudes and constants of channels 1 to 12", "GetMagnitudesAndConstChannels",
        build("MirathNgPlusMagnitudesAndConstChannelsRequest"), sim=groups(),
        expect=Expect(replies=1, check=lambda case, replies, events: (
            case.assertEqual([(c.code, c.magnitude) for c in replies[-1].data.channels_info],
                             [(1, 2), (2, 3), (3, 17), (4, 13), (5, 14), (6, 15), (7, 1), (8, 1), (9, 1),
                              (10, 40), (11, 41), (12, 42)]),
            case.assertEqual(replies[-1].data.channels_info[0].multiplication_constant, "K = 000001/000001"),
            case.assertEqual(replies[-1].data.channels_info[11].multiplication_constant, "K = 100000/000001"),
            case.assertEqual([e["frame"][8:12] for e in commands(events)][2:], ["0000", "0001", "0002", "0003"])))),
    Row("a request without info reaches no transport", "GetCurrentParameters",
        empty("MirathNgPlusCurrentParametersRequest"),
        expect=Expect(frames=False, replies=1, result={PHY: 3},
                      no_events=["command"])),
    Row("a five-character reader number is refused before any frame", "GetDate",
        short_reader("MirathNgPlusGetDateRequest"),
        expect=Expect(frames=False, replies=1, result={ABNT: 1}, no_events=["command"])),
    Row("a silent meter times out", "GetTime", build("MirathNgPlusGetTimeRequest"),
        sim=SimState(faults=["silence:on=21"]), timeout_in_seconds=1,
        expect=Expect(replies=1, result={PHY: 1})),
    # The link takes a frame whose CRC fails for line noise and waits for a
    # good one: a meter that only ever answers damaged frames times out.
    Row("a damaged answer is never taken: the wait ends in a time-out", "GetTime",
        build("MirathNgPlusGetTimeRequest"), sim=SimState(faults=["bad_crc:on=21,count=0"]), timeout_in_seconds=1,
        expect=Expect(replies=1, result={PHY: 1}, events=["fault"])),
]


class MirathNgPlus(TableCase):
    SERVICE = ("mirath_ng_plus.mirath_ng_plus_service_pb2_grpc", "MirathNgPlusStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "mirath_ng_plus", "mirath_ng_plus_ext"]
    MODULES = {"abnt": "protocols.abnt_messages_pb2", "infos": "mirath_ng_plus.models.standard_infos_pb2",
               "current_parameters": "mirath_ng_plus.current_parameters_pb2",
               "current_totalizers": "mirath_ng_plus.current_totalizers_pb2", "date": "mirath_ng_plus.date_pb2",
               "time": "mirath_ng_plus.time_pb2", "summer_time": "mirath_ng_plus.summer_time_pb2",
               "national_holidays": "mirath_ng_plus.national_holidays_pb2",
               "extended_holidays": "mirath_ng_plus.extended_holidays_pb2",
               "holidays": "mirath_ng_plus.holidays_pb2", "reserved_time": "mirath_ng_plus.reserved_time_pb2",
               "segments": "mirath_ng_plus.segments_schedules_sat_sun_holidays_pb2",
               "magnitudes": "mirath_ng_plus.magnitudes_and_const_channels_pb2", "schedules_segments": "mirath_ng_plus.schedules_segments_pb2"}
    SIM = SimSpec([SIM_DIR + "/abnt_sim.py", "--table", TABLE_PATH])
    ROWS = ROWS

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Request messages by name, from whichever module defines them.
        cls.modules.modules_by_message = {}
        for short in cls.MODULES:
            module = getattr(cls.modules, short)
            for name in module.DESCRIPTOR.message_types_by_name:
                cls.modules.modules_by_message[name] = module


MirathNgPlus.run_everywhere()

if __name__ == "__main__":
    main()
