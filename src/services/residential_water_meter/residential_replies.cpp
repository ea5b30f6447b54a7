#include "services/residential_water_meter/residential_replies.h"

#include <algorithm>
#include <iterator>

#include "common/value_unity.h"
#include "common/water_meter_codes.h"
#include "controller/residential_water_meter/residential_exceptions.h"
#include "utils/date_time_text.h"
#include "utils/hex_text.h"
#include "utils/number_text.h"

namespace tvx::residential_water_meter {

namespace {

constexpr std::uint16_t kTextPayloadIds[] = {0x0180, 0x8180};

void fill_group(std::uint8_t interval, const std::vector<std::uint16_t>& channels, GetLoadProfileParametersInfos& out) {
  out.set_time_period_configuration(
      static_cast<TimePeriodConfigurationProto>(sdk::common::water_interval_code_to_period(interval)));
  for (std::uint16_t code : channels) {
    out.add_templates(
        static_cast<WaterMeterChannelMagnitudesProto>(sdk::common::water_channel_code_to_magnitude(code)));
  }
}

void read_group(const SetLoadProfileParameter& group, bool& has_interval, std::uint8_t& interval,
                std::vector<std::uint16_t>& channels) {
  if (group.has_time_period_configuration()) {
    has_interval = true;
    interval = sdk::common::water_period_to_interval_code(group.time_period_configuration());
  }
  for (int magnitude : group.templates()) channels.push_back(sdk::common::water_magnitude_to_channel_code(magnitude));
}

void fill_value(const TextUnitValue& value, sdk::ValueUnityProto& out) {
  out.set_value(value.value);
  out.set_unity(sdk::common::unit_to_value_unity_proto(value.unit));
}

}  // namespace

void fill_residential_water_meter_header(const ResidentialWaterMeterHeader& header,
                                         ResidentialWaterMeterHeaderProto* out) {
  out->set_date(sdk::utils::date_text(header.clock.date, false));
  out->set_time(sdk::utils::time_text(header.clock.time, false));
  out->set_model(header.model);
  out->set_serial_number(header.serial_number);
  out->set_software_version(header.software_version);
}

JvgWaterMeterEnabledDisabled to_jvg_water_meter_enabled_disabled(int value) {
  if (value == JVG_WATER_METER_DISABLED) return 0;
  if (value == JVG_WATER_METER_ENABLED) return 1;
  throw ResidentialWaterMeterErrorInvalidJvgWaterMeterEnabledDisabledOptionException();
}

std::uint8_t to_pulse_switch_code(int value) {
  switch (value) {
    case PULSE_OFF_CMD:
      return 0;
    case LOW_SPEED_PULSE_CMD:
      return 1;
    case HIGH_SPEED_PULSE_CMD:
      return 2;
    default:
      return kInvalidPulseSwitch;
  }
}

PulseInformationsCtx to_pulse_informations_ctx(const SetPulseInformationsParams& params) {
  PulseInformationsCtx ctx;
  if (params.has_pulse_weight()) {
    ctx.has_pulse_weight = true;
    ctx.pulse_weight = sdk::utils::string_to_uint32(params.pulse_weight(), true);
  }
  if (params.has_pulse_switch()) {
    ctx.has_pulse_switch = true;
    ctx.pulse_switch = to_pulse_switch_code(params.pulse_switch());
  }
  if (params.has_pulse_period()) {
    ctx.has_pulse_period = true;
    ctx.pulse_period = sdk::utils::string_to_uint32(params.pulse_period(), true);
  }
  return ctx;
}

LoadProfileParametersData to_load_profile_parameters_data(const SetLoadProfileParametersParams& params) {
  LoadProfileParametersData data;
  if (params.has_group_one())
    read_group(params.group_one(), data.has_interval_one, data.interval_one, data.channels_one);
  if (params.has_group_two())
    read_group(params.group_two(), data.has_interval_two, data.interval_two, data.channels_two);
  return data;
}

std::vector<int> to_load_profile_selection(const LoadProfileParams& params) {
  if (params.group() == LOAD_PROFILE_ALL_GROUPS) return {0, 1};
  const int selector = sdk::common::water_load_profile_group_index(params.group());
  if (selector == 0 || selector == 1) return {selector};
  return {};
}

VrkGeneralCmdCtx to_vrk_general_cmd_ctx(const GeneralCmdParams& params) {
  VrkGeneralCmdCtx ctx;
  ctx.type = params.cmd_type() == READ_CMD ? 1 : params.cmd_type() == WRITE_CMD ? 2 : 0;
  ctx.id = sdk::utils::hex_string_to_uint16(params.cmd_id(), true);
  ctx.size = sdk::utils::string_to_uint16(params.cmd_size());
  if (params.has_payloader()) {
    const std::string& text = params.payloader();
    const bool as_text =
        std::find(std::begin(kTextPayloadIds), std::end(kTextPayloadIds), ctx.id) != std::end(kTextPayloadIds);
    if (as_text) {
      ctx.payload = sdk::utils::string_to_fixed_array(text, text.size());
    } else {
      // Request text: digits checked, then pairs read with a lone last digit
      // left out, as callers have always sent it (device texts refuse one).
      sdk::utils::check_hex_text(text);
      ctx.payload = sdk::utils::hex_pairs_to_bytes(text);
    }
  }
  return ctx;
}

WritingCommandsStandardResponseProto to_writing_status(WritingCommandsStandardResponse outcome) {
  if (outcome == kWriteAccepted) return WRITING_CMD_EXECUTION_SUCCEEDS;
  if (outcome == kWriteRefused) return WRITING_CMD_EXECUTION_FAILS;
  return UNKNOWN_WRITING_COMMANDS_EXECUTION_STATUS;
}

GetLoadProfileParametersReply make_get_load_profile_parameters_reply(const LoadProfileParametersData& data,
                                                                     const ResidentialWaterMeterHeader& header) {
  GetLoadProfileParametersReply reply;
  GetLoadProfileParametersData* out = reply.mutable_data();
  fill_residential_water_meter_header(header, out->mutable_header());
  fill_group(data.interval_one, data.channels_one, *out->mutable_group_one());
  fill_group(data.interval_two, data.channels_two, *out->mutable_group_two());
  return reply;
}

GetPulseInformationsReply make_get_pulse_informations_reply(const PulseInformations& data,
                                                            const ResidentialWaterMeterHeader& header) {
  GetPulseInformationsReply reply;
  GetPulseInformationsData* out = reply.mutable_data();
  fill_residential_water_meter_header(header, out->mutable_header());
  GetPulseInformationsInfos* infos = out->mutable_pulse_informations();
  fill_value(data.pulse_weight, *infos->mutable_pulse_weight());
  static const PulseSwitchSpeedProto kSwitches[] = {PULSE_OFF_CMD, LOW_SPEED_PULSE_CMD, HIGH_SPEED_PULSE_CMD};
  infos->set_pulse_switch(data.pulse_switch < 3 ? kSwitches[data.pulse_switch] : UNKNOWN_PULSE_SPEED_VALUE);
  fill_value(data.pulse_period, *infos->mutable_pulse_period());
  return reply;
}

SetLoadProfileParametersReply make_set_load_profile_parameters_reply(const WritingCommandsStandardResponse& outcome,
                                                                     const ResidentialWaterMeterHeader& header) {
  SetLoadProfileParametersReply reply;
  fill_residential_water_meter_header(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_cmd_execution_status(to_writing_status(outcome));
  return reply;
}

SetPulseInformationsReply make_set_pulse_informations_reply(const WritingCommandsStandardResponse& outcome,
                                                            const ResidentialWaterMeterHeader& header) {
  SetPulseInformationsReply reply;
  fill_residential_water_meter_header(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_cmd_execution_status(to_writing_status(outcome));
  return reply;
}

}  // namespace tvx::residential_water_meter
