#pragma once
// The display and relay-control codes of the meter against the reply enum
// numbers: the 136 display items with the identifier the meter shows beside
// each, the display's date format, the final state after a reconnection, the
// load limit's measured magnitude and the relay states and modes. Maps toward
// the client never raise; maps toward the meter raise the family's class,
// given as the template argument, for an enum number without a row.
#include <cstdint>
#include <string>

namespace tvx::dlms_kit {

inline constexpr std::uint32_t kDisplayItemCount = 136;
inline constexpr std::uint32_t kUnknownDisplayItem = 137;  // no item has it; its identifier is "-"

// Device item k gives k + 1, except 90 -> 92 and 91 -> 91 (the meter lists the
// fourth tariff's demand date before the third's); anything else 0.
std::int32_t display_code_from_device(std::uint32_t code);
// The reverse; an enum number without an item gives 137.
std::uint32_t display_code_to_device(std::int32_t value);
// "1.8.0", "0.9.2" ...; "-" for items without one and for unknown codes.
std::string display_code_identifier(std::uint32_t code);

std::int32_t display_date_format_from_device(std::uint8_t code);  // 0..5 -> 1..6
std::int32_t final_state_from_device(std::uint8_t code);          // 0 -> 1, 1 -> 2
std::int32_t measure_magnitude_from_device(std::int32_t code);    // 0..4 -> 1..5
std::int32_t relay_control_mode_from_device(std::uint8_t code);   // 0..6 -> 1..7
std::int32_t relay_control_state_from_device(std::uint8_t code);  // 0 -> 2, 1 -> 1, 2 -> 3
std::int32_t relay_state_from_device(std::uint8_t code);          // 0 -> 2, 1 -> 1

// Enum 1..n back to the device's 0..n-1; anything else throws Failure.
template <typename Failure>
std::int32_t enum_to_device_code(std::int32_t value, std::int32_t n) {
  if (value < 1 || value > n) throw Failure();
  return value - 1;
}
template <typename Failure>
std::uint8_t display_date_format_to_device(std::int32_t value) {
  return static_cast<std::uint8_t>(enum_to_device_code<Failure>(value, 6));
}
template <typename Failure>
std::uint8_t final_state_to_device(std::int32_t value) {
  return static_cast<std::uint8_t>(enum_to_device_code<Failure>(value, 2));
}
template <typename Failure>
std::int32_t measure_magnitude_to_device(std::int32_t value) {
  return enum_to_device_code<Failure>(value, 5);
}

}  // namespace tvx::dlms_kit
