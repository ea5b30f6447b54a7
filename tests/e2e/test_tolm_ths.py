"""tvx.TolmTHS end to end: the server binary, a Python gRPC client and the
Tolm THS meter simulator (tests/sim/tolm_ths_sim.py with the state of
tests/sim/tables/tolm_ths.json) on a pseudo-terminal and on loopback TCP.
One row per behaviour; every row runs on both. The expected texts are
written from the meter's state by the reply formats, not taken from the
server."""
import os
import re
import sys

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402

TABLE = os.path.join(SIM_DIR, "tables", "tolm_ths.json")
READER = "012A03"
KEY = "0" * 64  # the simulator's key, never asked for by these commands
TIMESTAMP = re.compile(r"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3}$")


def info(m, phy, reader=READER, group=None, retries=None):
    abnt = m.abnt.AbntRequestInfo(reader_number=reader, password_hmac=KEY)
    if retries is not None:
        abnt.number_of_retries = retries
    request = m.utils.StandardRequest(phy=phy, abnt=abnt)
    if group is not None:
        request.visibility.channel_group = group
    return request


def current(**kw):
    return lambda m, phy: m.cp.TolmCurrentParametersRequest(info=info(m, phy, **kw))


def previous(m, phy):
    return m.pp.TolmPreviousParametersRequest(info=info(m, phy))


def mass_memory(m, phy):
    return m.mm.TolmParametersWithMassMemoryRequest(info=info(m, phy))


def header(date="06/05/2024", time="12:34:56", version="0107"):
    return {"data.header.meter_number": "87654321", "data.header.date": date, "data.header.time": time,
            "data.header.model": "0A1B", "data.header.version": version, "data.header.reader": "12a3"}


YES, NO = 1, 2
ENABLED, DISABLED = 1, 2

# GetCurrentParameters of the state, channel group 0.
CURRENT = dict(header(), **{
    "data.datetime_reading.date": "06/05/2024", "data.datetime_reading.time": "12:34:56",
    "data.datetime_reading.week_day": 2,  # MONDAY
    "data.last_integrated_period.date": "06/05/2024", "data.last_integrated_period.time": "12:30:00",
    "data.last_invoice.date": "01/05/2024", "data.last_invoice.time": "00:05:00",
    "data.penultimate_invoice.date": "01/04/2024", "data.penultimate_invoice.time": "00:10:00",
    "data.number_of_words.current": "001234", "data.number_of_words.previous": "000056",
    "data.demand_interval.current": "15 min", "data.demand_interval.previous": "05 min",
    "data.number_of_demand_replacement": "07",
    "data.reading_condition_reserved_time": 2,  # ACTIVE_READING_CONDITION
    "data.fourth_post_activation_condition": ENABLED,  # bit 0 of byte 255 set
    "data.battery_state": 2,  # BATTERY_WITH_PROBLEM
    "data.demand_calculation_method": 2,  # SEARCHED
    "data.tariff_execution": 2,  # GREEN_TARIFF
    "data.mass_memory_interval": "00:15:00",
    "data.rd_manufacter": 3,
    "data.automatic_invoice": ENABLED, "data.daylight_saving_time": ENABLED,
    "data.end_of_winter_time": "15/10", "data.end_of_summer_time": "18/02",
    "data.reactive_tariff": ENABLED, "data.interval": "0030",
    "data.reference_power_factor_inductive": "0.92", "data.reference_power_factor_capacitive": "0.95",
    "data.multiplication_constants_channel_1": "000001/000002",
    "data.multiplication_constants_channel_3": "000005/000006",
    "data.magnitudes_channel_1": 2, "data.magnitudes_channel_2": 3, "data.magnitudes_channel_3": 4,
    "data.composition_calc_pf_channel_1": 1,  # ACTIVATED
    "data.composition_calc_pf_channel_2": 3,  # INDUCTIVE (code 0x52)
    "data.composition_calc_pf_channel_3": 4,  # CAPACITIVE
    "data.time_segments_number": "4",
    "data.hours_segments_saturday_offpeak": YES, "data.hours_segments_saturday_peak": NO,
    "data.hours_segments_saturday_reserved": NO,
    "data.hours_segments_sunday_peak": YES, "data.hours_segments_sunday_reserved": NO,
    "data.hours_segments_holidays_peak": YES, "data.hours_segments_holidays_reserved": YES,
    "data.working_days_inductive_time": YES, "data.working_days_capacitive_time": NO,
    "data.saturdays_capacitive_time": YES, "data.saturdays_inductive_everyday": NO,
    "data.sundays_inductive_everyday": YES, "data.sundays_capacitive_everyday": NO,
    "data.holidays_inductive_everyday": YES, "data.holidays_capacitive_everyday": YES,
    "data.condition_set_2_hourly_seg": DISABLED,
    "data.start_day_month_set_1_hourly_seg_1": "01/01", "data.start_day_month_set_2_hourly_seg_1": "01/06",
    "data.start_day_month_set_1_hourly_seg_2": "02/01", "data.start_day_month_set_2_hourly_seg_2": "02/06",
    "data.set_1_peak_time_1": "18:00", "data.set_1_offpeak_time_4": "06:00", "data.set_1_reserved_time_2": "00:30",
    "data.set_1_inductive_reactive_time_2": "18:00", "data.set_1_capacitive_reactive_time_1": "00:30",
    "data.set_2_inductive_reactive_time_1": "06:30", "data.set_2_capacitive_reactive_time_2": "05:30",
    "data.set_2_peak_time_1": "17:00", "data.set_2_reserved_time_4": "01:30",
    "data.national_holidays.holiday_1": "01/01/2024", "data.national_holidays.holiday_14": "31/12/2024",
    "data.national_holidays.holiday_15": "00/00/2000",
    "data.tax_page": 2,  # UNAVAILABLE
    "data.available_channels.number_of_groups": 3, "data.available_channels.number_of_channels": 3,
    "data.synchronism_state": 3,
    "data.division_by_100_of_totalizers": 3,  # DIVISION_BY_100
    "data.user_output_condition": 1,  # ACTIVATED
})

PREVIOUS = dict(header("30/04/2024", "23:59:59"), **{
    "data.datetime_reading.time": "23:59:59", "data.number_of_words.current": "004321",
    "data.demand_interval.current": "30 min", "data.reference_power_factor_capacitive": "0.95"})

MASS_MEMORY = dict(header(), **{
    "data.mass_memory_interval": "00:05:00", "data.reference_power_factor": "0.85",
    "data.last_mass_memory_interval.date": "06/05/2024", "data.last_mass_memory_interval.time": "12:30:00",
    "data.number_of_words_mass_memory.current": "001234", "data.multiplication_constants_channel_2": "000003/000004",
    "data.user_output_condition": 1})


def blocks(case, events, code, payload):
    """Exactly one parameter block was asked for: `code` with `payload`."""
    seen = [(e["code"], e["payload"]) for name, e in events if name == "block"]
    case.assertEqual(seen, [(code, payload)])


def frames_named(case, replies):
    """Every frame reply is an ABNT 14522 frame with a millisecond timestamp;
    the first one sent is the 0x21, 0x22 or 0x51 command to our reader."""
    frames = [r.std.data_tx if r.std.HasField("data_tx") else r.std.data_rx for r in replies[:-1]]
    case.assertTrue(frames)
    for frame in frames:
        case.assertEqual(frame.protocol, "ABNT 14522")
        case.assertRegex(frame.timestamp, TIMESTAMP)
    first_tx = next(r.std.data_tx.data for r in replies if r.std.HasField("data_tx"))
    case.assertEqual(first_tx.split(" ")[1:4], ["01", "2A", "03"])


def one_block(code, payload):
    return lambda case, replies, events: (blocks(case, events, code, payload), frames_named(case, replies))


def failure(member, code, no_command=False, count=None):
    def check(case, replies, events):
        commands = [e for name, e in events if name == "command"]
        if no_command:
            case.assertEqual(commands, [], "nothing may be sent")
        if count is not None:
            case.assertEqual(len(commands), count)
    return Expect(replies=1, result={"oneof:resp": "std", "std.oneof:resp": member, "std.%s.result" % member: code},
                  absent=["data"], check=check)


def variant(version):
    """Channel group 4-5-6 (2): one header exchange with payload 00 01 whatever
    firmware variant the meter's version selects; the reply shows group 1."""
    return Row("version %s with channel group 4-5-6" % version, "GetCurrentParameters", current(group=2),
               sim=SimState(commands=['STATE version "%s"' % version]),
               expect=Expect(frames=True, replies=1, result=dict(header(version=version), **{
                   "data.multiplication_constants_channel_1": "000010/000020",
                   "data.multiplication_constants_channel_3": "999999/000001",
                   "data.magnitudes_channel_1": 5}), check=one_block("21", "0001")))


ROWS = [
    Row("current parameters", "GetCurrentParameters", current(),
        expect=Expect(frames=True, replies=1, result=CURRENT, check=one_block("21", "0000"))),
    Row("previous parameters", "GetPreviousParameters", previous,
        expect=Expect(frames=True, replies=1, result=PREVIOUS, check=one_block("22", "0000"))),
    Row("parameters with mass memory", "GetParametersWithMassMemory", mass_memory,
        expect=Expect(frames=True, replies=1, result=MASS_MEMORY, check=one_block("51", "0000"))),
    Row("no frames unless asked", "GetCurrentParameters", current(), send_callbacks=False,
        expect=Expect(frames=False, replies=1, result=header())),
    # Failures: status OK and one reply with its reason.
    Row("empty request: unknown transport, nothing sent", "GetCurrentParameters",
        lambda m, phy: m.cp.TolmCurrentParametersRequest(),
        expect=Expect(frames=False, replies=1, result={"std.phy_exception.result": 3}, no_events=["command"])),
    Row("five-character reader number", "GetCurrentParameters", current(reader="12345"),
        expect=failure("abnt_exception", 1, no_command=True)),
    Row("silent meter with two retries: three frames, then a time-out", "GetCurrentParameters",
        current(retries=2), sim=SimState(faults=["silence:on=21,count=0"]), timeout_in_seconds=1,
        expect=failure("phy_exception", 1, count=3)),
    # The link takes a damaged frame for line noise and waits for a good one:
    # with a retry the command goes again and its good answer is read; a meter
    # that only ever answers damaged frames times out.
    Row("one damaged answer, one retry: the second answer is read", "GetCurrentParameters", current(retries=1),
        sim=SimState(faults=["bad_crc:on=21"]), timeout_in_seconds=1,
        expect=Expect(replies=1, result=header(), events=["fault"],
                      check=lambda case, replies, events: case.assertEqual(
                          [e["code"] for name, e in events if name == "command"], ["21", "21"]))),
    Row("only damaged answers: a time-out", "GetCurrentParameters", current(),
        sim=SimState(faults=["bad_crc:on=21,count=0"]), timeout_in_seconds=1,
        expect=failure("phy_exception", 1, count=1)),
    Row("meter answers '9': command not implemented", "GetCurrentParameters", current(),
        sim=SimState(faults=["not_implemented:on=21"]), expect=failure("abnt_exception", 4)),
    Row("an ACK alone is no answer", "GetPreviousParameters", previous, sim=SimState(faults=["ack:on=22"]),
        expect=failure("abnt_exception", 7)),
    # Last: these change the meter's version bytes.
    variant("0106"),
    variant("0107"),
    variant("0109"),
    variant("0207"),
]


class TolmThs(TableCase):
    SERVICE = ("tolm_ths.tolm_ths_service_pb2_grpc", "TolmTHSStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "mirath_ng_plus", "mirath_ng_plus_ext", "tolm_ths"]
    MODULES = {"abnt": "protocols.abnt_messages_pb2", "utils": "tolm_ths.utils_tolm_ths_pb2",
               "cp": "tolm_ths.current_parameters_pb2", "pp": "tolm_ths.previous_parameters_pb2",
               "mm": "tolm_ths.parameters_with_mass_memory_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "tolm_ths_sim.py"), "--table", TABLE])
    ROWS = ROWS

    def test_a_cancelled_call_frees_the_line_at_once(self):
        """The client goes while the meter keeps silent; the next call on the
        same line answers at once."""
        for transport, sim in self.sims.items():
            with self.subTest(transport=transport):
                sim.command("FAULT silence:on=21,count=0")
                mark = sim.mark()
                call = self.stub.GetCurrentParameters(current()(self.modules, sim.phy(self.modules)), timeout=30)
                sim.wait_event("command", since=mark)
                call.cancel()
                with self.assertRaises(grpc.RpcError) as caught:
                    list(call)
                self.assertEqual(caught.exception.code(), grpc.StatusCode.CANCELLED)
                sim.command("CLEAR")
                replies = list(self.stub.GetCurrentParameters(current()(self.modules, sim.phy(self.modules, False)),
                                                              timeout=30))
                self.assertEqual(len(replies), 1)
                self.assertEqual(replies[0].data.header.meter_number, "87654321")


TolmThs.run_everywhere()

if __name__ == "__main__":
    main()
