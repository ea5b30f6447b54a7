#pragma once

// Conversions between bytes and hexadecimal texts. Produced texts use two
// digits per byte, upper case and no separator unless asked otherwise; texts
// are read in either case.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "utils/utils_exceptions.h"

namespace sdk::utils {

// Throws InvalidStringHexadecimalArgument unless every character is a hex
// digit; the empty text passes.
void check_hex_text(const std::string& text);

std::uint8_t hex_string_to_uint8(const std::string& text);
// With `check` cleared the strtoul rules apply to the whole text (white space,
// sign, 0x prefix, stop at the first non-digit), on a 32-bit value.
std::uint16_t hex_string_to_uint16(const std::string& text, bool check);
std::uint32_t hex_string_to_uint32(const std::string& text, bool check);

// One byte per digit pair. Texts come from devices and files, so a lone last
// digit is a fault: an odd-length text raises InvalidStringHexadecimalArgument.
std::vector<std::uint8_t> hex_text_to_bytes(const std::string& text);
// Raw byte string; an odd-length text gives the empty string. A pair that does
// not begin with a hex digit raises InvalidStringHexadecimalArgument.
std::string hex_text_to_byte_string(const std::string& text);
// strtoul per pair; a pair without a leading digit raises
// std::invalid_argument("invalid stoul argument").
std::vector<std::uint8_t> hex_pairs_to_bytes(const std::string& text);

// "0A1B2C" -> "0A 1B 2C"; no character test.
std::string hex_text_to_byte_vector(const std::string& text);

enum class HexCase { upper, lower };

// The one hex encoder: each byte as two digits, bytes joined by `separator`.
std::string hex_text(const std::uint8_t* data, std::size_t count, HexCase letters = HexCase::upper,
                     std::string_view separator = {});
std::string hex_text(const std::vector<std::uint8_t>& bytes, HexCase letters = HexCase::upper,
                     std::string_view separator = {});

std::string bytes_to_hex_text(const std::uint8_t* data, std::uint16_t count);
std::string byte_vector_to_hex_text(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> string_to_fixed_array(const std::string& text, std::size_t expected_length);
std::string text_from_bytes(const std::uint8_t* data, std::uint16_t count);
std::vector<std::uint8_t> text_to_bytes(const std::string& text);

// Bytes [begin, end) of a buffer of `size` bytes. Begin after end, or end past
// the buffer, raises UtilsErrorSliceOutOfRangeException.
std::vector<std::uint8_t> slice_bytes(const std::uint8_t* data, std::size_t size, std::uint16_t end,
                                      std::uint16_t begin);
std::vector<std::uint8_t> slice_bytes(const std::vector<std::uint8_t>& buffer, std::uint16_t end, std::uint16_t begin);

// Low byte of every 16-bit unit.
std::vector<std::uint8_t> narrow_to_bytes(const std::vector<std::uint16_t>& units);
std::vector<std::uint8_t> narrow_to_bytes(const std::u16string& units);

namespace detail {
// std::stoi in base 16 (strtol rules on a 32-bit int); raises
// std::invalid_argument("invalid stoi argument") or
// std::out_of_range("stoi argument out of range").
int stoi_hex(const std::string& text);
// Writes the two hex digits of each byte to `out` (2 * count characters).
void write_hex(const std::uint8_t* data, std::size_t count, char* out);
}  // namespace detail

// Fixed-size byte array from exactly 2N hex digits; an odd-length text is read
// as if a "0" preceded it. Length is tested before the digits.
template <std::size_t N>
std::array<std::uint8_t, N> hex_text_to_array(std::string text) {
  if (text.size() % 2 != 0) text.insert(text.begin(), '0');
  if (text.size() != 2 * N) throw InvalidStringSizeToConvertToArrayException();
  check_hex_text(text);
  std::array<std::uint8_t, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = static_cast<std::uint8_t>(detail::stoi_hex(text.substr(2 * i, 2)));
  }
  return out;
}

// Appends {first, second} to a vector of two-byte records (SdkDayMonth,
// SdkHourMinute...), each text read with std::stoi base 16, low byte kept.
// Nothing is appended unless both conversions succeed.
template <typename TwoByteRecord>
void push_hex_byte_pair(std::vector<TwoByteRecord>& records, const std::string& first, const std::string& second) {
  const auto a = static_cast<std::uint8_t>(detail::stoi_hex(first) & 0xFF);
  const auto b = static_cast<std::uint8_t>(detail::stoi_hex(second) & 0xFF);
  records.push_back(TwoByteRecord{a, b});
}

}  // namespace sdk::utils
