#include "services/tolm_ng/tolm_ng_replies.h"

#include <fmt/core.h>

#include <array>

#include "controller/dlms_kit/family_helpers.h"

namespace tvx::tolm_ng {

UnityProto to_tolm_ng_unity_proto(std::int32_t code) {
  static const std::array<UnityProto, 21> kProto = {
      A,       CELSIUS,       DATE_TIME_UNITY,   DAY_UNITY, DEGREE, HOUR_UNITY, HZ,  KVARH, MINUTE_UNITY,
      PERCENT, SECOND_UNITY,  MILLISECOND_UNITY, V,         VA,     VAH,        VAR, VARH,  W,
      WH,      UNKNOWN_UNITY, WITHOUT_UNITY,
  };
  if (code < 0 || static_cast<std::size_t>(code) >= kProto.size()) return UNKNOWN_UNITY;
  return kProto[static_cast<std::size_t>(code)];
}

void fill_tolm_ng_value_unity(ValueUnityProto& out, const ValueUnity& reading) {
  out.set_unity(to_tolm_ng_unity_proto(reading.unity));
  out.set_value(reading.value);
}

void fill_header(TolmNGHeaderProto& out, const TolmNgHeader& header) {
  out.set_date(header.date);
  out.set_time(header.time);
  out.set_model(header.model);
  out.set_serial_number(header.serial_number);
  out.set_version(header.version);
  out.set_firmware_version(header.firmware_version);
}

TolmNGGetDateTimeReply make_date_time_reply(const TolmNgHeader& header, const TolmNgDateTime& reading) {
  TolmNGGetDateTimeReply reply;
  auto& data = *reply.mutable_data();
  fill_header(*data.mutable_header(), header);
  const auto& date = reading.date_time.date;
  const auto& time = reading.date_time.time;
  auto& date_out = *data.mutable_date_time()->mutable_date();
  date_out.set_day(fmt::format("{:02d}", date.day));
  date_out.set_month(fmt::format("{:02d}", date.month));
  date_out.set_year(fmt::format("{:04d}", date.year));
  auto& time_out = *data.mutable_date_time()->mutable_time();
  time_out.set_hour(fmt::format("{:02d}", time.hour));
  time_out.set_minute(fmt::format("{:02d}", time.minute));
  time_out.set_second(fmt::format("{:02d}", time.second));
  if (reading.gmt) data.set_gmt(*reading.gmt);
  return reply;
}

TolmNGExhibitionTypeDisplayProto to_exhibition_type(std::uint8_t value) {
  switch (value) {
    case 1:
      return PRIMARY;
    case 0:
      return SECUNDARY;
    default:
      return UNKNOWN_EXHIBITION_TYPE;
  }
}

TolmNGGetMultiplicationConstantsReply make_multiplication_constants_reply(
    const TolmNgHeader& header, const TolmNgMultiplicationConstants& constants) {
  TolmNGGetMultiplicationConstantsReply reply;
  auto& data = *reply.mutable_data();
  fill_header(*data.mutable_header(), header);
  auto& out = *data.mutable_constants();
  const auto text = [](const std::optional<std::uint32_t>& value) {
    return value ? fmt::format("{:01d}", *value) : std::string();
  };
  out.set_rtc_numerator(text(constants.rtc_numerator));
  out.set_rtc_denominator(text(constants.rtc_denominator));
  out.set_rtp_numerator(text(constants.rtp_numerator));
  out.set_rtp_denominator(text(constants.rtp_denominator));
  if (constants.exhibition_type_display) {
    out.set_exhibition_type_display(to_exhibition_type(*constants.exhibition_type_display));
  }
  return reply;
}

TolmNgBaudrateProto to_baudrate(std::uint8_t code) {
  constexpr std::uint8_t kLastCode = 9;
  if (code > kLastCode) return UNKNOWN_BAUDRATE;
  return static_cast<TolmNgBaudrateProto>(code + 1);
}

TolmNGGetConfigurationParametersReply make_configuration_parameters_reply(
    const TolmNgHeader& header, const TolmNgConfigurationParameters& parameters, std::int32_t meter_type) {
  TolmNGGetConfigurationParametersReply reply;
  auto& data = *reply.mutable_data();
  fill_header(*data.mutable_header(), header);
  auto& out = *data.mutable_infos();
  if (meter_type == kTolmNgMeter) out.set_firmware_version(parameters.firmware_version);
  out.set_function_switch(parameters.function_switch);
  out.set_pcb_number(parameters.pcb_number);
  out.set_public_key(parameters.public_key);
  out.set_meter_number(parameters.meter_number);
  out.set_user_id(parameters.user_id);
  out.set_meter_version(parameters.meter_version);
  out.set_enable_firmware_update(parameters.enable_firmware_update == 0 ? DISABLED : ENABLED);
  if (parameters.firmware_crc_read) out.set_meter_firmware_crc(parameters.meter_firmware_crc);
  out.set_optical_communication_baudrate(to_baudrate(parameters.optical_baud_code));
  out.set_rs_485_communication_baudrate(to_baudrate(parameters.rs485_baud_code));
  out.set_nic_communication_baudrate(to_baudrate(parameters.nic_baud_code));
  return reply;
}

namespace {

TolmNGUserOutputTypesProto to_user_output_type(std::int32_t value) {
  switch (value) {
    case 1:
      return UO_TYPE_NORMAL;
    case 2:
      return UO_TYPE_EXTENDED;
    case 3:
    case 5:
      return UO_TYPE_MAGNITUDES;
    case 4:
    case 6:
      return UO_TYPE_MIXED;
    default:
      return UNKNOWN_OUTPUT_TYPE;
  }
}

// A code passed on when it is a defined value (1 to `last`), else 0.
int defined_or_unknown(int code, int last) { return code >= 1 && code <= last ? code : 0; }

void fill_register_mode(TolmNGGetGeneralParametersInfos::EnergyRegisterModeProto& out,
                        const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != dlms_kit::kEnergyRegisterModeBytes) return;  // every code unknown
  const dlms_kit::EnergyRegisterMode mode = dlms_kit::decode_energy_register_mode(bytes);
  constexpr int kLastType = 3;
  constexpr int kLastActive = 4;
  constexpr int kLastReactive = 8;
  out.set_type(static_cast<EnergyRegisterTypeProto>(defined_or_unknown(mode.type, kLastType)));
  out.set_active_energy_direct(
      static_cast<ActiveEnergyRegisterTypeProto>(defined_or_unknown(mode.active_energy_direct, kLastActive)));
  out.set_reactive_energy_direct(
      static_cast<ActiveEnergyRegisterTypeProto>(defined_or_unknown(mode.reactive_energy_direct, kLastActive)));
  out.set_rective_energy_cap_direct(
      static_cast<ReactiveEnergyRegisterTypeProto>(defined_or_unknown(mode.reactive_energy_cap_direct, kLastReactive)));
  out.set_rective_energy_cap_reverse(static_cast<ReactiveEnergyRegisterTypeProto>(
      defined_or_unknown(mode.reactive_energy_cap_reverse, kLastReactive)));
  out.set_rective_energy_ind_direct(
      static_cast<ReactiveEnergyRegisterTypeProto>(defined_or_unknown(mode.reactive_energy_ind_direct, kLastReactive)));
  out.set_rective_energy_ind_reverse(static_cast<ReactiveEnergyRegisterTypeProto>(
      defined_or_unknown(mode.reactive_energy_ind_reverse, kLastReactive)));
}

EnabledDisabledProto to_enabled_disabled(std::uint8_t flag) {
  if (flag == 1) return ENABLED;
  if (flag == 0) return DISABLED;
  return UNKNOWN_ENABLED_DISABLED;
}

}  // namespace

TolmNGGetGeneralParametersReply make_general_parameters_reply(const TolmNgHeader& header,
                                                              const TolmNgGeneralParameters& parameters,
                                                              std::int32_t meter_type) {
  TolmNGGetGeneralParametersReply reply;
  auto& data = *reply.mutable_data();
  fill_header(*data.mutable_header(), header);
  auto& out = *data.mutable_infos();
  const bool ng = meter_type == kTolmNgMeter;
  out.set_inmetro_version(parameters.inmetro_version);
  out.set_installation_code(parameters.installation_code);
  auto& demand = *out.mutable_demand();
  fill_tolm_ng_value_unity(*demand.mutable_interval(), parameters.demand_interval);
  demand.set_number_of_intervals(parameters.number_of_intervals);
  demand.set_time_of_last_demand_close(parameters.time_of_last_demand_close);
  demand.set_number_of_resets(parameters.number_of_resets);
  if (ng && parameters.password_expiration) out.set_password_expiration_datetime(*parameters.password_expiration);
  if (ng && parameters.multiplication_constants) {
    const auto& ratios = *parameters.multiplication_constants;
    auto& constants = *out.mutable_multiplication_constants();
    constants.set_tc_numerator(ratios[0]);
    constants.set_tc_denominator(ratios[1]);
    constants.set_tp_numerator(ratios[2]);
    constants.set_tp_denominator(ratios[3]);
  }
  auto& summer = *out.mutable_summer_time();
  summer.set_condition(to_enabled_disabled(parameters.summer_time_enabled));
  summer.set_type(IEC);
  summer.mutable_dates()->set_begin(parameters.summer_time_begin);
  summer.mutable_dates()->set_end(parameters.summer_time_end);
  fill_register_mode(*out.mutable_energy_registers_mode(), parameters.energy_register_mode);
  out.set_public_key(parameters.public_key);
  // A user output the meter refused counts as set, of an unknown type.
  const std::int32_t user_output = parameters.user_output.value_or(0);
  out.set_user_output_status(ng && user_output != 0 ? ENABLED : DISABLED);
  if (ng && user_output != 0) out.set_user_output_type(to_user_output_type(user_output));
  if (ng && parameters.exhibition_type_display) {
    out.set_exhibition_type_display(to_exhibition_type(*parameters.exhibition_type_display));
  }
  out.set_gmt(parameters.gmt);
  out.set_demand_reset_locking_time(parameters.demand_reset_locking_time);
  return reply;
}

}  // namespace tvx::tolm_ng
