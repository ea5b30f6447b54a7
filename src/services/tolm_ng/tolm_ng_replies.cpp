#include "services/tolm_ng/tolm_ng_replies.h"

#include <fmt/core.h>

namespace tvx::tolm_ng {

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

}  // namespace tvx::tolm_ng
