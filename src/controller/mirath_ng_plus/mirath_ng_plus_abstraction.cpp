#include "controller/mirath_ng_plus/mirath_ng_plus_abstraction.h"

#include <fmt/format.h>

#include "controller/abnt_kit/enum_conversions.h"
#include "controller/mirath_ng_plus/code_maps.h"

namespace tvx::mirath_ng_plus {
namespace {

namespace abnt = tvx::proto::abnt;
using abnt_kit::enum_0_to_1_1_to_2_else_0;

template <typename Enum>
Enum as(std::int32_t value) {
  return static_cast<Enum>(value);
}

constexpr std::int32_t kManufacturer = abnt::TARVEX;

void fill_demand_information(const CurrentParameters& p, DemandDateTimeInformation& d) {
  d.set_date_time_last_demand_interval(p.last_demand_interval_date + " " + p.last_demand_interval_time);
  d.set_date_time_last_billing(p.last_billing_date + " " + p.last_billing_time);
  d.set_date_time_second_to_last_billing(p.second_to_last_billing_date + " " + p.second_to_last_billing_time);
  d.set_number_of_demand_replacement(p.number_of_demand_replacement);
  d.set_current_demand_interval(p.current_demand_interval);
  d.set_demand_calculation_method(
      as<abnt::AbntDemandCalculationMethodProto>(enum_0_to_1_1_to_2_else_0(p.demand_calculation_method)));
  d.set_automatic_invoice(as<abnt::AbntEnabledDisabledProto>(enum_0_to_1_1_to_2_else_0(p.automatic_invoice)));
  d.set_automatic_invoice_day(p.automatic_invoice_day);
  d.set_automatic_invoice_hour(p.automatic_invoice_hour);
}

void fill_channel_constants(const CurrentParameters& p, CurrentParametersProto& proto) {
  auto& constants = *proto.mutable_multiplication_constants();
  auto& magnitudes = *proto.mutable_magnitudes_channels();
  auto& power_factor = *proto.mutable_power_factor();
  constants.set_channel_1(p.channels[0].constant_text);
  constants.set_channel_2(p.channels[1].constant_text);
  constants.set_channel_3(p.channels[2].constant_text);
  using Magnitude = abnt::AbntMagnitudesProto;
  magnitudes.set_channel_1(as<Magnitude>(abnt_kit::enum_plus_one<41>(p.channels[0].magnitude)));
  magnitudes.set_channel_2(as<Magnitude>(abnt_kit::enum_plus_one<41>(p.channels[1].magnitude)));
  magnitudes.set_channel_3(as<Magnitude>(abnt_kit::enum_plus_one<41>(p.channels[2].magnitude)));
  using Composition = abnt::AbntCompositionToFpCalcProto;
  power_factor.set_channel_1(as<Composition>(abnt_kit::enum_plus_one<5>(p.channels[0].pf_composition)));
  power_factor.set_channel_2(as<Composition>(abnt_kit::enum_plus_one<5>(p.channels[1].pf_composition)));
  power_factor.set_channel_3(as<Composition>(abnt_kit::enum_plus_one<5>(p.channels[2].pf_composition)));
}

void fill_times(TariffsTextProto& proto, const std::array<std::string, 4>& times) {
  proto.set_time_1(times[0]);
  proto.set_time_2(times[1]);
  proto.set_time_3(times[2]);
  proto.set_time_4(times[3]);
}

void fill_tariff_times(const CurrentParameters& p, TariffsTime& proto, const int& model) {
  fill_times(*proto.mutable_peak(), p.peak_times);
  fill_times(*proto.mutable_off_peak(), p.off_peak_times);
  fill_times(*proto.mutable_reserved(), p.reserved_times);
  if (model >= kModel7023) fill_times(*proto.mutable_fourth_post(), p.fourth_post_times);
}

void fill_general(const TotalizerCtx& t, MirathNgPlusGeneralTotalizers& g) {
  const std::size_t d = 0;
  g.set_first_channel_general_totalizer(t.totalizers[0][kGeneral][d]);
  g.set_second_channel_general_totalizer(t.totalizers[1][kGeneral][d]);
  g.set_third_channel_general_totalizer(t.totalizers[2][kGeneral][d]);
  g.set_first_channel_peak_totalizer(t.totalizers[0][kPeak][d]);
  g.set_second_channel_peak_totalizer(t.totalizers[1][kPeak][d]);
  g.set_third_channel_peak_totalizer(t.totalizers[2][kPeak][d]);
  g.set_first_channel_offpeak_totalizer(t.totalizers[0][kOffPeak][d]);
  g.set_second_channel_offpeak_totalizer(t.totalizers[1][kOffPeak][d]);
  g.set_third_channel_offpeak_totalizer(t.totalizers[2][kOffPeak][d]);
  g.set_first_channel_reserved_totalizer(t.totalizers[0][kReserved][d]);
  g.set_second_channel_reserved_totalizer(t.totalizers[1][kReserved][d]);
  g.set_third_channel_reserved_totalizer(t.totalizers[2][kReserved][d]);
  g.set_fourth_post_first_channel_totalizer(t.totalizers[0][kFourthPost][d]);
}

void fill_reverse(const TotalizerCtx& t, MirathNgPlusReverseTotalizers& r) {
  const std::size_t v = 1;
  r.set_fourth_channel_reverse_general_totalizer(t.totalizers[0][kGeneral][v]);
  r.set_fifth_channel_reverse_general_totalizer(t.totalizers[1][kGeneral][v]);
  r.set_sixth_channel_reverse_general_totalizer(t.totalizers[2][kGeneral][v]);
  r.set_fourth_channel_reverse_peak_totalizer(t.totalizers[0][kPeak][v]);
  r.set_fifth_channel_reverse_peak_totalizer(t.totalizers[1][kPeak][v]);
  r.set_sixth_channel_reverse_peak_totalizer(t.totalizers[2][kPeak][v]);
  r.set_fourth_channel_reverse_offpeak_totalizer(t.totalizers[0][kOffPeak][v]);
  r.set_fifth_channel_reverse_offpeak_totalizer(t.totalizers[1][kOffPeak][v]);
  r.set_sixth_channel_reverse_offpeak_totalizer(t.totalizers[2][kOffPeak][v]);
  r.set_fourth_channel_reverse_reserved_totalizer(t.totalizers[0][kReserved][v]);
  r.set_fifth_channel_reverse_reserved_totalizer(t.totalizers[1][kReserved][v]);
  r.set_sixth_channel_reverse_reserved_totalizer(t.totalizers[2][kReserved][v]);
  r.set_fourth_post_first_channel_totalizer(t.totalizers[0][kFourthPost][v]);
}

void fill_demand_entry(const DemandTotalizerEntry& entry, DemandTotalizerProto& proto) {
  proto.set_pulses(entry.pulses);
  proto.set_kilowatts(fmt::format("{:03.3f}", entry.kilowatts));
  if (entry.date) proto.set_date(*entry.date);
  if (entry.time) proto.set_time(*entry.time);
}

void fill_demand_block(const DemandTotalizerBlock& block, DemandTotalizersProto& proto) {
  DemandTotalizerProto* targets[] = {proto.mutable_last_interval(),          proto.mutable_maximum_peak(),
                                     proto.mutable_maximum_off_peak(),       proto.mutable_maximum_reserved(),
                                     proto.mutable_maximum_fourth_post(),    proto.mutable_accumulated_peak(),
                                     proto.mutable_accumulated_off_peak(),   proto.mutable_accumulated_reserved(),
                                     proto.mutable_accumulated_fourth_post()};
  for (std::size_t i = 0; i < block.size(); ++i) fill_demand_entry(block[i], *targets[i]);
}

}  // namespace

void copy_identification_to_header(tvx::AbntResponseHeader& header, const MeterIdentificationStrings& texts) {
  abnt_kit::copy_header_texts(header, texts);
}

void fill_current_parameters(const CurrentParameters& p, CurrentParametersProto& proto, const int& model) {
  auto& reading = *proto.mutable_datetime_reading();
  reading.set_date(p.reading_date);
  reading.set_time(p.reading_time);
  reading.set_week_day(as<abnt::AbntWeekDayProto>(abnt_kit::enum_same_1_to_n<7>(p.week_day)));
  proto.set_current_number_of_words(p.current_number_of_words_text);
  proto.set_reading_condition_reserved_time(
      as<abnt::AbntReadingConditionOfReservedTimeProto>(abnt_kit::enum_1_2_else_0(p.reading_condition_reserved_time)));
  proto.set_fourth_post_activation_condition(
      as<abnt::AbntEnabledDisabledProto>(enum_0_to_1_1_to_2_else_0(p.fourth_post_activation_condition)));
  proto.set_battery_state(as<abnt::AbntBatteryStateProto>(enum_0_to_1_1_to_2_else_0(p.battery_state)));
  proto.set_rd_manufacter(as<abnt::AbntManufactersProto>(kManufacturer));
  proto.set_mass_memory_interval(p.mass_memory_interval);
  proto.set_division_by_100_of_totalizers(as<abnt::AbntTotalizersDivisionBy100CondtitionProto>(
      abnt_kit::division_by_100_to_proto(p.division_by_100_of_totalizers)));
  for (const std::string& holiday : p.holidays) proto.add_national_holidays(holiday);
  proto.set_tax_page(as<abnt::AbntAvailableUnavailableProto>(enum_0_to_1_1_to_2_else_0(p.tax_page)));
  auto& channels = *proto.mutable_avaliable_channels();
  channels.set_number_of_channels(as<abnt::AbntNumberOfChannelsProto>(abnt_kit::enum_1_7_to_2_8(p.number_of_channels)));
  channels.set_number_of_groups(as<abnt::AbntNumberOfGroupsProto>(abnt_kit::enum_1_7_to_2_8(p.number_of_groups)));
  if (model >= kModel7023) {
    fill_demand_information(p, *proto.mutable_demand_information());
    proto.set_number_of_hours_segments("4");
    proto.set_availability_of_measurement_parameters(p.measurement_parameters_code == "01" ? AVAILABLE : UNAVAILABLE);
  }
  auto& summer = *proto.mutable_summer_time();
  summer.set_daylight_saving_time(
      as<abnt::AbntEnabledDisabledProto>(enum_0_to_1_1_to_2_else_0(p.daylight_saving_time)));
  summer.set_end_of_summer_time(p.end_of_summer_time);
  summer.set_end_of_winter_time(p.end_of_winter_time);
  fill_channel_constants(p, proto);
  using Mode = abnt::AbntSegmentsSchedulesOperationModeProto;
  auto& segments = *proto.mutable_hours_segments();
  segments.set_saturday(as<Mode>(segments_mode_to_proto(p.saturday_mode)));
  segments.set_sunday(as<Mode>(segments_mode_to_proto(p.sunday_mode)));
  segments.set_holidays(as<Mode>(segments_mode_to_proto(p.holidays_mode)));
  fill_tariff_times(p, *proto.mutable_tariff_times(), model);
}

void fill_current_totalizers(const TotalizerCtx& t, CurrentTotalizersProto& proto, const int& model) {
  fill_general(t, *proto.mutable_general_totalizers());
  fill_reverse(t, *proto.mutable_reverse_totalizers());
  if (model == kModel7021) return;
  fill_demand_block(t.demand.direct, *proto.mutable_direct_demand());
  fill_demand_block(t.demand.reverse, *proto.mutable_reverse_demand());
}

MirathNgPlusCurrentParametersReply convert_current_parameters_reply(const MeterIdentificationStrings& texts,
                                                                    const CurrentParameters& parameters,
                                                                    const int& model) {
  MirathNgPlusCurrentParametersReply reply;
  fill_reply_header(reply, texts);
  fill_current_parameters(parameters, *reply.mutable_data()->mutable_current_parameters(), model);
  return reply;
}

MirathNgPlusCurrentTotalizersReply convert_current_totalizers_reply(const MeterIdentificationStrings& texts,
                                                                    const TotalizerCtx& totalizers, const int& model) {
  MirathNgPlusCurrentTotalizersReply reply;
  fill_reply_header(reply, texts);
  fill_current_totalizers(totalizers, *reply.mutable_data()->mutable_current_totalizers(), model);
  return reply;
}

}  // namespace tvx::mirath_ng_plus
