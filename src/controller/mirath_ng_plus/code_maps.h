#pragma once
// The family's fixed code tables as compile-time data: a table whose row
// count differs from the enumeration it covers does not build.
#include <cstdint>

namespace tvx::mirath_ng_plus {

// The segments-schedule mode byte (0 to 7) of the parameter block as
// AbntSegmentsSchedulesOperationModeProto; 0 for any other byte.
std::int32_t segments_mode_to_proto(std::uint8_t mode);

// Screen k (0 to 95) and its meter byte; a screen or byte without a row
// raises MirathNgPlusExceptionErrors 61 (screen) or 62 (byte).
std::uint8_t display_code_to_byte(const std::int32_t& screen);
std::int32_t display_code_from_byte(const std::uint8_t& byte);
constexpr std::int32_t kDisplayScreens = 96;  // DisplayCodes::N_OF_DISPLAY

// Energy digits 0 (five) and 1 (six) and their meter bytes 0x50 and 0x60;
// anything else gives 0xFF and 3.
std::uint8_t energy_digits_to_byte(const std::int32_t& digits);
std::int32_t energy_digits_from_byte(const std::uint8_t& byte);

// Screen k and DisplayCodesProto k + 1: 0 for a screen without a row (reply
// side), 97 for a reply value without one (request side).
std::int32_t display_code_to_proto(const std::int32_t& screen);
std::int32_t display_code_from_proto(const std::int32_t& value);

// Two-way pairs of a device value and a reply value, each looked up in the
// direction its user needs, with that direction's default for a value
// without a row.
//   enabled/disabled (billing state): device 1 enabled, 0 disabled; reply
//     ENABLED 1, DISABLED 2; defaults 0 (reply) and 3 (device).
//   energy digits: device 0 five, 1 six; reply FIVE_DIGITS 1, SIX_DIGITS 2;
//     defaults 0 and 3.
//   7021 display flags: device 0 enabled, 1 disabled; reply to device only,
//     default 2.
//   7023 display flags: device 1 on, 0 off; defaults 0 and 3.
std::int32_t enabled_disabled_to_proto(const std::int32_t& device);
std::int32_t enabled_disabled_from_proto(const std::int32_t& reply);
std::int32_t energy_digits_to_proto(const std::int32_t& device);
std::int32_t energy_digits_from_proto(const std::int32_t& reply);
std::int32_t display_7021_flag_from_proto(const std::int32_t& reply);
std::int32_t display_7023_flag_to_proto(const std::int32_t& device);
std::int32_t display_7023_flag_from_proto(const std::int32_t& reply);

}  // namespace tvx::mirath_ng_plus
