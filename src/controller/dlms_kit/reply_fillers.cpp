#include "controller/dlms_kit/reply_fillers.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/value_unity.h"
#include "utils/calendar.h"

namespace tvx::dlms_kit {
namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

const char* decimal_format_map(std::uint32_t divisor) {
  switch (divisor) {
    case 100:
      return "{:1.2f}";
    case 1000:
      return "{:1.3f}";
    case 10000:
      return "{:1.4f}";
    default:
      return "{:1.1f}";
  }
}

void fill_value_unity_proto(const ValueUnity& reading, sdk::ValueUnityProto* out) {
  out->set_value(reading.value);
  out->set_unity(to_common_unity(reading));
}

void fill_value_unity_u8(std::uint8_t value, std::int32_t unit_code, sdk::ValueUnityProto* out) {
  fill_value_unity_text(fmt::format("{:1d}", value), unit_code, out);
}

void fill_value_unity_u32(std::uint32_t value, std::int32_t unit_code, sdk::ValueUnityProto* out) {
  fill_value_unity_text(fmt::format("{:1d}", value), unit_code, out);
}

void fill_value_unity_text(const std::string& value, std::int32_t unit_code, sdk::ValueUnityProto* out) {
  out->set_value(value);
  out->set_unity(sdk::common::unit_to_value_unity_proto(unit_code));
}

void fill_value_unity_scaled(float value, std::uint32_t divisor, std::int32_t unit_code, sdk::ValueUnityProto* out) {
  fill_value_unity_text(fmt::format(fmt::runtime(decimal_format_map(divisor)), value), unit_code, out);
}

void fill_date_time_proto(const sdk::bytes::SdkDateTime& value, sdk::DateTimeProto* out) {
  auto* date = out->mutable_date();
  if (sdk::utils::date_is_valid(value.date)) {
    date->set_day(fmt::format("{:02d}", value.date.day));
    date->set_month(fmt::format("{:02d}", value.date.month));
    date->set_year(fmt::format("{:04d}", value.date.year));
  } else {
    date->set_day("DD");
    date->set_month("MM");
    date->set_year("YYYY");
  }
  auto* time = out->mutable_time();
  if (sdk::utils::time_is_valid(value.time)) {
    time->set_hour(fmt::format("{:02d}", value.time.hour));
    time->set_minute(fmt::format("{:02d}", value.time.minute));
    time->set_second(fmt::format("{:02d}", value.time.second));
  } else {
    time->set_hour("hh");
    time->set_minute("mm");
    time->set_second("ss");
  }
}

void fill_date_md_hour_proto(const sdk::bytes::SdkDateTime& value, sdk::DateMDHourProto* out) {
  out->set_hour(fmt::format("{:02d}", value.time.hour));
  out->mutable_date()->set_day(fmt::format("{:02d}", value.date.day));
  out->mutable_date()->set_month(fmt::format("{:02d}", value.date.month));
}

std::int32_t flag_to_enabled_disabled_proto(const std::uint8_t& flag) {
  if (flag == 1) return 1;
  if (flag == 0) return 2;
  return 0;
}

std::int32_t nonzero_flag_to_enabled_disabled_proto(const std::uint8_t& flag) { return flag != 0 ? 1 : 2; }

std::uint8_t enabled_disabled_proto_to_flag(const std::int32_t& value) {
  if (value == 1) return 1;
  if (value == 2) return 0;
  return 2;
}

std::string to_lower_copy(const std::string& text) {
  std::string out = text;
  std::transform(out.begin(), out.end(), out.begin(), ascii_lower);
  return out;
}

std::string to_upper_copy(const std::string& text) {
  std::string out = text;
  std::transform(out.begin(), out.end(), out.begin(), ascii_upper);
  return out;
}

}  // namespace tvx::dlms_kit
