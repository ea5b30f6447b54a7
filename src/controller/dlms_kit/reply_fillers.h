#pragma once
// Reply-side converters shared by the DLMS families' reply builders: value
// with unit into the common message, the common date messages, the
// enabled/disabled flag conventions, text case and the meter header.
#include <cstdint>
#include <string>

#include "bytes/calendar.h"
#include "controller/dlms_kit/code_maps.h"
#include "controller/dlms_kit/value_unity.h"
#include "utils/commons.pb.h"

namespace tvx::dlms_kit {

// Format of a value divided by `divisor`: 1 and 10 "{:1.1f}", 100 "{:1.2f}",
// 1000 "{:1.3f}", 10000 "{:1.4f}", any other "{:1.1f}".
const char* decimal_format_map(std::uint32_t divisor);

// value: the record's text; unity: to_common_unity (the record's space).
void fill_value_unity_proto(const ValueUnity& reading, sdk::ValueUnityProto* out);
// Any family's value-with-unit message whose unit enum follows the Jvx unit
// table (the Jvx 330 schema): unity by jvx_unit_code_to_proto, then the text.
// Only a Jvx-space reading has a code of that table; a reading of another
// space gives the unknown unit rather than another unit's number.
template <typename ValueUnityMessage>
void fill_jvx_value_unity_message(const ValueUnity& reading, ValueUnityMessage* out) {
  using Unity = decltype(out->unity());
  const std::int32_t unity = reading.space == UnitSpace::Jvx ? jvx_unit_code_to_proto(reading.unity) : 0;
  out->set_unity(static_cast<Unity>(unity));
  out->set_value(reading.value);
}

// value "{:1d}"; unity the common unit of the code.
void fill_value_unity_u8(std::uint8_t value, std::int32_t unit_code, sdk::ValueUnityProto* out);
void fill_value_unity_u32(std::uint32_t value, std::int32_t unit_code, sdk::ValueUnityProto* out);
void fill_value_unity_text(const std::string& value, std::int32_t unit_code, sdk::ValueUnityProto* out);
// A float already divided by `divisor`, in the divisor's decimal format.
void fill_value_unity_scaled(float value, std::uint32_t divisor, std::int32_t unit_code, sdk::ValueUnityProto* out);

// Each half is written from the record when it is valid and as its
// placeholders ("DD", "MM", "YYYY"; "hh", "mm", "ss") when not: a valid
// half is never left empty because the other one is invalid.
struct DateTimeTexts {
  std::string day, month, year, hour, minute, second;
};
DateTimeTexts date_time_texts(const sdk::bytes::SdkDateTime& value);
// Any family's date-time message (`date` {day, month, year}, `time` {hour,
// minute, second}); both halves are always written.
template <typename DateTimeMessage>
void fill_date_time_message(const sdk::bytes::SdkDateTime& value, DateTimeMessage* out) {
  const DateTimeTexts texts = date_time_texts(value);
  auto* date = out->mutable_date();
  date->set_day(texts.day);
  date->set_month(texts.month);
  date->set_year(texts.year);
  auto* time = out->mutable_time();
  time->set_hour(texts.hour);
  time->set_minute(texts.minute);
  time->set_second(texts.second);
}
void fill_date_time_proto(const sdk::bytes::SdkDateTime& value, sdk::DateTimeProto* out);
// hour, day and month "{:02d}", unchecked.
void fill_date_md_hour_proto(const sdk::bytes::SdkDateTime& value, sdk::DateMDHourProto* out);

// EnabledDisabledProto numbers: 1 ENABLED, 2 DISABLED, 0 unknown.
// Strict: flag 1 gives 1, flag 0 gives 2, any other byte 0.
std::int32_t flag_to_enabled_disabled_proto(const std::uint8_t& flag);
// Loose: any non-zero byte gives 1, zero gives 2.
std::int32_t nonzero_flag_to_enabled_disabled_proto(const std::uint8_t& flag);
// 1 gives 1, 2 gives 0, anything else 2.
std::uint8_t enabled_disabled_proto_to_flag(const std::int32_t& value);

// ASCII letters only: no locale is assumed.
std::string to_lower_copy(const std::string& text);
std::string to_upper_copy(const std::string& text);

// The five texts every DLMS family's meter header carries.
struct MeterHeaderTexts {
  std::string date;
  std::string time;
  std::string model;
  std::string serial_number;
  std::string version;
};

// Any header message with the five string fields of that name; the texts are
// copied byte for byte, empty ones included (the message is then present).
template <typename HeaderProto>
void fill_header_proto(const MeterHeaderTexts& header, HeaderProto* out) {
  out->set_date(header.date);
  out->set_time(header.time);
  out->set_model(header.model);
  out->set_serial_number(header.serial_number);
  out->set_version(header.version);
}

}  // namespace tvx::dlms_kit
