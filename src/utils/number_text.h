#pragma once

// Decimal texts: checks, range-checked readers and scaled-value formatting.

#include <cstdint>
#include <string>

#include "utils/utils_exceptions.h"

namespace sdk::utils {

// Every character "0"-"9" (the empty text passes).
void check_decimal_text(const std::string& text);         // InvalidStringDecimalArgument
void check_signed_decimal_text(const std::string& text);  // same, a first "-" allowed
void check_decimal_number_text(const std::string& text);  // InvalidDecimalNumberInStringFormatException

// Note the bound order: maximum before minimum.
std::uint8_t string_to_uint8(const std::string& text, std::uint8_t max, std::uint8_t min);
std::uint16_t string_to_uint16(const std::string& text);
// With `check` cleared the strtoul rules apply on a 32-bit value.
std::uint32_t string_to_uint32(const std::string& text, bool check);
std::uint64_t string_to_uint64(const std::string& text);
// Raises the 64-bit unsigned classes for its failures.
std::int64_t string_to_int64(const std::string& text);

// Inclusive bounds, maximum first. Not-a-number is an invalid text; an
// infinity, an overflow or an underflow is out of range.
float string_to_float(const std::string& text, float max, float min);
double string_to_double(const std::string& text, double max, double min);
// Note the bound order: minimum before maximum. NaN is out of range.
void check_float_range(float value, float min, float max);

// value / scale with the scale's default number of decimals.
std::string scaled_value_text(double value, const std::uint32_t& scale);
// Raw integer text / scale, formatted by `format` ("DEFAULT" or a {fmt}
// pattern with one double argument). A pattern that {fmt} refuses, or that
// asks for a width or precision above kMaxFormatNumber, falls back to the
// default format.
std::string scaled_number_text(const std::string& raw, const std::uint32_t& scale, const std::string& format);
inline constexpr unsigned kMaxFormatNumber = 64;

// "12345", 2 -> "123.45"; "5", 3 -> "0.005"; "-5", 2 -> "-0.05".
std::string insert_decimal_point(const std::string& text, std::uint8_t decimal_places);
void pad_left_zeros(std::string& text, std::uint8_t width);

// An optional "-" then digits (InvalidStringDecimalArgument otherwise); no number:
// InvalidUInt32ArgumentException; outside both the signed and the unsigned
// 32-bit range: UtilsErrorUint32OutOfRangeException. A reading above
// INT32_MAX keeps its 32 bits (4294967295 gives -1).
std::int32_t decimal_text_to_int32(const std::string& text);

}  // namespace sdk::utils
