#include "utils/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "utils/detail/c_integer_parse.h"
#include "utils/param_keys.h"

namespace sdk::utils {
namespace {

using detail::ParseStatus;

template <typename Error>
void check_digits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') throw Error();
  }
}

template <typename NoDigit, typename OutOfRange>
std::uint64_t read_unsigned(const std::string& text, std::uint64_t type_max) {
  const auto parsed = detail::parse_c_unsigned(text, 10, type_max);
  if (parsed.status == ParseStatus::no_digits) throw NoDigit();
  if (parsed.status == ParseStatus::out_of_range) throw OutOfRange();
  return parsed.value;
}

constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;

template <typename T>
struct FloatReader;

template <>
struct FloatReader<float> {
  using Invalid = InvalidStringFloatArgument;
  using OutOfRange = UtilsErrorFloatOutOfRangeException;
  static float convert(const char* text, char** end) { return std::strtof(text, end); }
};

template <>
struct FloatReader<double> {
  using Invalid = InvalidStringFloatOrDoubleArgument;
  using OutOfRange = UtilsErrorDoubleOutOfRangeException;
  static double convert(const char* text, char** end) { return std::strtod(text, end); }
};

template <typename T>
T read_floating(const std::string& text, T max, T min) {
  using Reader = FloatReader<T>;
  if (text.empty()) throw typename Reader::Invalid();
  char* end = nullptr;
  errno = 0;
  const T value = Reader::convert(text.c_str(), &end);
  const bool overflowed = errno == ERANGE;
  // The whole text must be one number (which also admits at most one ".").
  if (end == text.c_str() || end != text.c_str() + text.size()) throw typename Reader::Invalid();
  if (text.find('.') != text.rfind('.')) throw typename Reader::Invalid();
  if (std::isnan(value)) throw typename Reader::Invalid();
  if (overflowed || std::isinf(value)) throw typename Reader::OutOfRange();
  if (min > value || value > max) throw typename Reader::OutOfRange();
  return value;
}

const std::string& default_format_for(std::uint32_t scale) {
  switch (scale) {
    case 1:
      return kFormatScale1;
    case 10:
      return kFormatScale10;
    case 100:
      return kFormatScale100;
    case 1000:
      return kFormatScale1000;
    case 3600:
    case 10000:
      return kFormatScale10000;
    default:
      return kFormatScaleOther;
  }
}

// True when a replacement field of the pattern holds a number (width,
// precision or index) above kMaxFormatNumber: {fmt} would honour a width of a
// billion by allocating it.
bool asks_for_huge_number(std::string_view pattern) {
  bool in_field = false;
  unsigned number = 0;
  bool in_number = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (!in_field) {
      if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
        ++i;
      } else if (c == '{') {
        in_field = true;
      }
      continue;
    }
    if (c >= '0' && c <= '9') {
      number = in_number ? number * 10 + static_cast<unsigned>(c - '0') : static_cast<unsigned>(c - '0');
      in_number = true;
      if (number > kMaxFormatNumber) return true;
      continue;
    }
    in_number = false;
    if (c == '}') in_field = false;
  }
  return false;
}

}  // namespace

void check_decimal_text(const std::string& text) { check_digits<InvalidStringDecimalArgument>(text); }

void check_signed_decimal_text(const std::string& text) {
  std::string_view digits(text);
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  check_digits<InvalidStringDecimalArgument>(digits);
}

void check_decimal_number_text(const std::string& text) {
  check_digits<InvalidDecimalNumberInStringFormatException>(text);
}

std::uint8_t string_to_uint8(const std::string& text, std::uint8_t max, std::uint8_t min) {
  check_decimal_text(text);
  const std::uint64_t value =
      read_unsigned<InvalidUInt8ArgumentException, UtilsErrorUint8OutOfRangeException>(text, kMax32);
  if (value < min || value > max) throw UtilsErrorUint8OutOfRangeException();
  return static_cast<std::uint8_t>(value);
}

std::uint16_t string_to_uint16(const std::string& text) {
  check_decimal_text(text);
  const std::uint64_t value =
      read_unsigned<InvalidUInt16ArgumentException, UtilsErrorUint16OutOfRangeException>(text, kMax32);
  if (value > 0xFFFF) throw UtilsErrorUint16OutOfRangeException();
  return static_cast<std::uint16_t>(value);
}

std::uint32_t string_to_uint32(const std::string& text, bool check) {
  if (check) check_decimal_text(text);
  return static_cast<std::uint32_t>(
      read_unsigned<InvalidUInt32ArgumentException, UtilsErrorUint32OutOfRangeException>(text, kMax32));
}

std::uint64_t string_to_uint64(const std::string& text) {
  check_decimal_text(text);
  return read_unsigned<InvalidUInt64ArgumentException, UtilsErrorUint64OutOfRangeException>(text, UINT64_MAX);
}

std::int64_t string_to_int64(const std::string& text) {
  check_signed_decimal_text(text);
  const auto parsed = detail::parse_c_signed(text, 10, INT64_MIN, INT64_MAX);
  if (parsed.status == ParseStatus::no_digits) throw InvalidUInt64ArgumentException();
  if (parsed.status == ParseStatus::out_of_range) throw UtilsErrorUint64OutOfRangeException();
  return parsed.value;
}

float string_to_float(const std::string& text, float max, float min) { return read_floating(text, max, min); }

double string_to_double(const std::string& text, double max, double min) { return read_floating(text, max, min); }

void check_float_range(float value, float min, float max) {
  if (std::isnan(value) || value < min || value > max) throw TolmThsErrorInvalidFloatNumberOutOfRangeException();
}

std::string scaled_value_text(double value, const std::uint32_t& scale) {
  return fmt::format(fmt::runtime(default_format_for(scale)), value / scale);
}

std::string scaled_number_text(const std::string& raw, const std::uint32_t& scale, const std::string& format) {
  const auto value = static_cast<double>(string_to_int64(raw));
  if (format == kFormatDefault || asks_for_huge_number(format)) return scaled_value_text(value, scale);
  try {
    return fmt::format(fmt::runtime(format), value / scale);
  } catch (const std::exception&) {
    // A caller's pattern that {fmt} refuses falls back to the default format.
    return scaled_value_text(value, scale);
  }
}

std::string insert_decimal_point(const std::string& text, std::uint8_t decimal_places) {
  if (decimal_places == 0) return text;
  check_signed_decimal_text(text);
  std::string out = text;
  const std::size_t sign = !out.empty() && out.front() == '-' ? 1 : 0;
  const std::size_t digits = out.size() - sign;
  if (digits <= decimal_places) out.insert(sign, decimal_places + 1 - digits, '0');
  out.insert(out.size() - decimal_places, 1, '.');
  return out;
}

void pad_left_zeros(std::string& text, std::uint8_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), '0');
}

std::int32_t decimal_text_to_int32(const std::string& text) {
  check_signed_decimal_text(text);
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(begin, &end, 10);
  if (end == begin) throw InvalidUInt32ArgumentException();
  if (errno == ERANGE) throw UtilsErrorUint32OutOfRangeException();
  // The 32 bits hold a signed or an unsigned reading; a number that fits
  // neither is refused instead of keeping only its low bits.
  if (value < INT32_MIN || value > static_cast<long long>(UINT32_MAX)) {
    throw UtilsErrorUint32OutOfRangeException();
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace sdk::utils
