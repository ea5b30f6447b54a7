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

}  // namespace tvx::tolm_ng
