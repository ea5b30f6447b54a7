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

DateTimeTexts date_time_texts(const sdk::bytes::SdkDateTime& value) {
  DateTimeTexts texts{"DD", "MM", "YYYY", "hh", "mm", "ss"};
  if (sdk::utils::date_is_valid(value.date)) {
    texts.day = fmt::format("{:02d}", value.date.day);
    texts.month = fmt::format("{:02d}", value.date.month);
    texts.year = fmt::format("{:04d}", value.date.year);
  }
  if (sdk::utils::time_is_valid(value.time)) {
    texts.hour = fmt::format("{:02d}", value.time.hour);
    texts.minute = fmt::format("{:02d}", value.time.minute);
    texts.second = fmt::format("{:02d}", value.time.second);
  }
  return texts;
}

void fill_date_time_proto(const sdk::bytes::SdkDateTime& value, sdk::DateTimeProto* out) {
  fill_date_time_message(value, out);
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
