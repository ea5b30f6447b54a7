#pragma once

// Integer reading with the C library's strtoul/strtol rules, but with the
// target width stated explicitly: `unsigned long` is 64 bits here, while the
// texts we read were defined against 32-bit conversions.

#include <cstdint>
#include <string_view>

namespace sdk::utils::detail {

enum class ParseStatus { ok, no_digits, out_of_range };

struct UnsignedParse {
  ParseStatus status;
  std::uint64_t value;
};

struct SignedParse {
  ParseStatus status;
  std::int64_t value;
};

// Leading white space, an optional sign, an optional 0x/0X for base 16, then
// the longest run of digits. `max` is the largest value of the target type
// (2^n - 1); a "-" negates the magnitude modulo 2^n, as strtoul does.
UnsignedParse parse_c_unsigned(std::string_view text, unsigned base, std::uint64_t max);

// As parse_c_unsigned, with a signed target type [min, max].
SignedParse parse_c_signed(std::string_view text, unsigned base, std::int64_t min, std::int64_t max);

// Value of one digit in base 10 or 16, or -1.
int digit_value(char c, unsigned base);

}  // namespace sdk::utils::detail
