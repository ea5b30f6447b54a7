#pragma once
// Conversions between the protobuf values of the ABNT settings enumerations
// (0 always unknown) and the device values the meter commands take.
//
// Request side: a protobuf value to its device value, refusing 0 and any
// value outside the enumeration with the enumeration's own exception, before
// anything is sent. Reply side: small total maps from a device value to the
// protobuf value, 0 for anything outside their range; they never throw.
#include <cstdint>

namespace tvx::abnt_kit {

// ---- request side ----
std::uint8_t active_inactive_to_device(const std::int32_t& value);                    // 1, 2 -> 0, 1
std::uint8_t enabled_disabled_to_device(const std::int32_t& value);                   // 1 (enabled), 2 -> 0, 1
std::uint8_t channel_group_to_device(const std::int32_t& value);                      // 1..7 -> 0..6
std::uint8_t clock_adjust_option_to_device(const std::int32_t& value);                // 1..3 -> 0..2
std::uint8_t channel_composition_to_device(const std::int32_t& value);                // 1..4 -> 0..3
std::uint8_t demand_interval_to_device(const std::int32_t& value);                    // 1..6 kept
std::uint8_t energy_operation_mode_to_device(const std::int32_t& value);              // 1..3 kept
std::uint8_t installation_code_condition_to_device(const std::int32_t& value);        // 1..3 -> 0..2
std::uint8_t password_format_to_device(const std::int32_t& value);                    // 1, 2 -> 0, 1
std::uint8_t reactive_segments_to_device(const std::int32_t& value);                  // 1..8 -> 0..7
std::uint8_t segments_schedules_operation_mode_to_device(const std::int32_t& value);  // 1..5 -> 0..4
std::uint8_t tariff_execution_to_device(const std::int32_t& value);                   // 1..5 kept
// 1 -> 0, 2 -> 2, 3 -> 3: the meter does not use device value 1.
std::uint8_t division_by_100_to_device(const std::int32_t& value);
std::uint8_t totalizers_presentation_mode_to_device(const std::int32_t& value);  // 1..4 -> 0..3
std::uint8_t holiday_update_to_device(const std::int32_t& value);                // 1..5 -> 0..4

// The way back for the division-by-100 condition: 0 -> 1, 2 -> 2, 3 -> 3,
// anything else 0.
std::int32_t division_by_100_to_proto(const std::int32_t& value);

// ---- reply side ----
constexpr std::int32_t enum_0_to_1_1_to_2_else_0(const std::int32_t& value) {
  return value == 0 || value == 1 ? value + 1 : 0;
}
constexpr std::int32_t enum_0_1_2_to_1_2_3(const std::int32_t& value) {
  return value >= 0 && value <= 2 ? value + 1 : 0;
}
constexpr std::int32_t enum_1_2_else_0(const std::int32_t& value) { return value == 1 || value == 2 ? value : 0; }
constexpr std::int32_t enum_1_2_3_else_0(const std::int32_t& value) { return value >= 1 && value <= 3 ? value : 0; }
// 0..N -> 1..N+1.
template <std::int32_t N>
constexpr std::int32_t enum_plus_one(const std::int32_t& value) {
  return value >= 0 && value <= N ? value + 1 : 0;
}
// 1..N kept; Code is std::uint8_t where the device value is a single byte.
template <std::int32_t N, typename Code = std::int32_t>
constexpr std::int32_t enum_same_1_to_n(const Code& value) {
  return value >= 1 && value <= N ? static_cast<std::int32_t>(value) : 0;
}
constexpr std::int32_t enum_same_0_to_9(const std::int32_t& value) { return value >= 0 && value <= 9 ? value : 0; }
constexpr std::int32_t enum_1_7_to_2_8(const std::int32_t& value) { return value >= 1 && value <= 7 ? value + 1 : 0; }
// 1 -> 2, 2 -> 1, 3 -> 2, 4 -> 1.
constexpr std::int32_t enum_alternate_2_1(const std::int32_t& value) {
  return value >= 1 && value <= 4 ? 2 - (value - 1) % 2 : 0;
}
// 1, 2 -> 2; 3, 4 -> 1.
constexpr std::int32_t enum_pairs_2_1(const std::int32_t& value) {
  return value >= 1 && value <= 4 ? (value <= 2 ? 2 : 1) : 0;
}
// The change-log command list, 0..14 kept.
constexpr std::int32_t change_log_command_to_proto(const std::int32_t& value) {
  return value >= 0 && value <= 14 ? value : 0;
}

}  // namespace tvx::abnt_kit
