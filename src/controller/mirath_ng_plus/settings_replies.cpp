#include "controller/mirath_ng_plus/settings_replies.h"

#include "controller/abnt_kit/enum_conversions.h"
#include "controller/mirath_ng_plus/code_maps.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_abstraction.h"

namespace tvx::mirath_ng_plus {
namespace {

namespace abnt = tvx::proto::abnt;

template <typename Enum>
Enum as(std::int32_t value) {
  return static_cast<Enum>(value);
}

std::uint8_t low_byte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

void fill_7021(const DisplayParameters::Model7021& part, DisplayParameters7021Proto& proto) {
  proto.set_low_battery_indication(
      as<abnt::AbntEnabledDisabledProto>(abnt_kit::enum_0_to_1_1_to_2_else_0(part.low_battery_indication)));
  proto.set_obis_condition(
      as<abnt::AbntEnabledDisabledProto>(abnt_kit::enum_0_to_1_1_to_2_else_0(part.obis_condition)));
  proto.set_integer_digits(as<EnergyValueProto>(energy_digits_to_proto(part.integer_digits)));
}

void fill_7023(const DisplayParameters::Model7023& part, DisplayParameters7023Proto& proto) {
  proto.set_number_of_integer_digits_for_energy(
      as<EnergyValueProto>(energy_digits_to_proto(part.number_of_integer_digits_for_energy)));
  proto.set_center_displays(as<abnt::AbntEnabledDisabledProto>(display_7023_flag_to_proto(part.center_displays)));
  proto.set_display_codes_obis(as<abnt::AbntEnabledDisabledProto>(display_7023_flag_to_proto(part.display_codes_obis)));
  proto.set_numbers_of_integer_digits_for_demand(part.numbers_of_integer_digits_for_demand);
  proto.set_numbers_of_decimal_digits_for_demand(part.numbers_of_decimal_digits_for_demand);
}

}  // namespace

GetBillingParametersReply convert_billing_parameters_reply(const MeterIdentificationStrings& texts,
                                                           const BillingParameters& billing) {
  GetBillingParametersReply reply;
  fill_reply_header(reply, texts);
  auto& infos = *reply.mutable_data()->mutable_infos();
  infos.set_state(as<sdk::EnabledDisabledProto>(enabled_disabled_to_proto(billing.state)));
  infos.set_day(billing.day);
  infos.set_hour(billing.hour);
  return reply;
}

GetDisplayParametersReply convert_display_parameters_v2_reply(const MeterIdentificationStrings& texts,
                                                              const DisplayParameters& display, const int& model) {
  GetDisplayParametersReply reply;
  fill_reply_header(reply, texts);
  auto& infos = *reply.mutable_data()->mutable_infos();
  if (model == kModel7021) {
    fill_7021(display.model_7021, *infos.mutable_display_parameters_7021());
  } else {
    fill_7023(display.model_7023, *infos.mutable_display_parameters_7023());
  }
  for (const std::int32_t screen : display.display_codes_selected) {
    infos.add_display_codes_selected(as<DisplayCodesProto>(display_code_to_proto(screen)));
  }
  return reply;
}

MirathNgPlusMagnitudesAndConstChannelsReply convert_magnitudes_and_const_channels_reply(
    const MeterIdentificationStrings& texts, const MirathNgPlusMagnitudesAndConstChannels& channels) {
  MirathNgPlusMagnitudesAndConstChannelsReply reply;
  fill_reply_header(reply, texts);
  for (const ChannelMagnitudeEntry& entry : channels.channels) {
    ChannelsInfo& info = *reply.mutable_data()->add_channels_info();
    info.set_code(entry.channel);
    info.set_magnitude(as<abnt::AbntMagnitudesProto>(abnt_kit::enum_plus_one<41>(entry.magnitude)));
    info.set_multiplication_constant("K = " + entry.constant);
  }
  return reply;
}

SetDefaultResponseReply convert_set_default_response_reply(const MeterIdentificationStrings& texts,
                                                           const AbntCommandExecStatus& status) {
  SetDefaultResponseReply reply;
  fill_reply_header(reply, texts);
  reply.mutable_data()->set_response(status == 0 ? CMD_SUCCESS : CMD_FAIL);
  return reply;
}

BillingParameters billing_parameters_from_request(const SetBillingParametersRequest& request) {
  const BillingParametersProto& params = request.params();
  return {enabled_disabled_from_proto(params.state()), low_byte(params.day()), low_byte(params.hour())};
}

DisplayParameters display_parameters_from_request(const DisplayParametersData& params) {
  DisplayParameters display;
  for (const int value : params.display_codes_selected()) display.add_display_code(display_code_from_proto(value));
  if (params.has_display_parameters_7023()) {
    const DisplayParameters7023Proto& p = params.display_parameters_7023();
    auto& part = display.model_7023;
    part.number_of_integer_digits_for_energy = energy_digits_from_proto(p.number_of_integer_digits_for_energy());
    part.center_displays = display_7023_flag_from_proto(p.center_displays());
    part.display_codes_obis = display_7023_flag_from_proto(p.display_codes_obis());
    part.numbers_of_integer_digits_for_demand = low_byte(p.numbers_of_integer_digits_for_demand());
    part.numbers_of_decimal_digits_for_demand = low_byte(p.numbers_of_decimal_digits_for_demand());
    part.present = true;
  }
  if (params.has_display_parameters_7021()) {
    const DisplayParameters7021Proto& p = params.display_parameters_7021();
    auto& part = display.model_7021;
    part.integer_digits = energy_digits_from_proto(p.integer_digits());
    part.low_battery_indication = display_7021_flag_from_proto(p.low_battery_indication());
    part.obis_condition = display_7021_flag_from_proto(p.obis_condition());
    part.present = true;
  }
  return display;
}

std::int32_t load_profile_type_from_proto(const std::int32_t& type) { return type == 1 ? 0 : type == 2 ? 1 : 2; }

}  // namespace tvx::mirath_ng_plus
