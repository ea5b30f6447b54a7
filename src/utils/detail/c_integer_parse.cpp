#include "utils/detail/c_integer_parse.h"

namespace sdk::utils::detail {
namespace {

bool is_c_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

struct Magnitude {
  bool negative = false;
  bool any_digit = false;
  bool overflow = false;
  std::uint64_t value = 0;
};

// Reads sign, prefix and digits; the magnitude saturates at `limit`.
Magnitude read_magnitude(std::string_view text, unsigned base, std::uint64_t limit) {
  Magnitude m;
  std::size_t i = 0;
  while (i < text.size() && is_c_space(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    m.negative = text[i] == '-';
    ++i;
  }
  // "0x" is a prefix only when a hex digit follows; else the "0" is the number.
  if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      digit_value(text[i + 2], 16) >= 0) {
    i += 2;
  }
  for (; i < text.size(); ++i) {
    const int d = digit_value(text[i], base);
    if (d < 0) break;
    m.any_digit = true;
    if (m.overflow) continue;
    const auto digit = static_cast<std::uint64_t>(d);
    if (m.value > (limit - digit) / base) {
      m.overflow = true;
    } else {
      m.value = m.value * base + digit;
    }
  }
  return m;
}

}  // namespace

int digit_value(char c, unsigned base) {
  int d = -1;
  if (c >= '0' && c <= '9') {
    d = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    d = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    d = c - 'A' + 10;
  }
  return d < static_cast<int>(base) ? d : -1;
}

UnsignedParse parse_c_unsigned(std::string_view text, unsigned base, std::uint64_t max) {
  const Magnitude m = read_magnitude(text, base, max);
  if (!m.any_digit) return {ParseStatus::no_digits, 0};
  if (m.overflow) return {ParseStatus::out_of_range, 0};
  const std::uint64_t value = m.negative ? (std::uint64_t{0} - m.value) & max : m.value;
  return {ParseStatus::ok, value};
}

SignedParse parse_c_signed(std::string_view text, unsigned base, std::int64_t min, std::int64_t max) {
  // The magnitude of min is -(min + 1) + 1, computed without overflowing.
  const std::uint64_t negative_limit = static_cast<std::uint64_t>(-(min + 1)) + 1;
  const std::uint64_t positive_limit = static_cast<std::uint64_t>(max);
  const Magnitude m = read_magnitude(text, base, negative_limit > positive_limit ? negative_limit : positive_limit);
  if (!m.any_digit) return {ParseStatus::no_digits, 0};
  if (m.overflow || m.value > (m.negative ? negative_limit : positive_limit)) return {ParseStatus::out_of_range, 0};
  if (!m.negative) return {ParseStatus::ok, static_cast<std::int64_t>(m.value)};
  if (m.value == 0) return {ParseStatus::ok, 0};
  return {ParseStatus::ok, -static_cast<std::int64_t>(m.value - 1) - 1};
}

}  // namespace sdk::utils::detail
