#pragma once
// Small readers and conversions the Data-class wrappers of several DLMS
// families share.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "dlms/parser.h"

namespace tvx::dlms_kit {

// The next value as exactly 32 bytes: an octet-string of another length or
// another type raises DlmsParserInternalError.
std::array<std::uint8_t, 32> read_32_byte_octet_string(sdk::dlms::DlmsParser& parser);

// The meter's user-output code as {type, link topology}: 0..2 {code, 2},
// 3 {3, 0}, 4 {4, 0}, 5 {3, 1}, 6 {4, 1}, any other {5, 3}.
std::pair<std::uint8_t, std::int32_t> decode_user_output_type(std::uint8_t code);

// A digits byte: integer digits in the high four bits, decimals in the low four.
struct IntegerDecimalDigits {
  std::uint8_t integer = 0;
  std::uint8_t decimal = 0;
};
IntegerDecimalDigits decode_digits(std::uint8_t byte);

// "192.168.0.1" -> "C0A80001": each dotted part in decimal, written as at
// least two upper-case hex digits. A part that is no number raises
// std::invalid_argument, one outside int std::out_of_range.
std::string ip_text_to_hex(const std::string& dotted);
// The four bytes through a {fmt} pattern of four unsigned values.
std::string format_four_bytes(const std::string& pattern, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                              std::uint8_t d);
std::string float_to_text_1_1(float value);  // "{:1.1f}"
std::string value_text_2(float value);       // "{:03.02f}": two decimals, rounded

// Relay status from the disconnect control's states: 1 when the control
// state is neither 0 nor 2, else 2 when the output is on and 0 when off.
std::int32_t relay_status(std::uint8_t control_state, bool output_state);

// A requested relay state (0 unknown, 1 open, 2 close) as the device's code:
// open 1, close 2, anything else 0.
std::int32_t relay_state_to_device(std::int32_t requested);

}  // namespace tvx::dlms_kit
