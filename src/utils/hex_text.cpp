#include "utils/hex_text.h"

#include <cstring>
#include <stdexcept>

#include "utils/detail/c_integer_parse.h"

namespace sdk::utils {
namespace {

using detail::ParseStatus;

constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;

struct HexDigitTable {
  std::array<std::int8_t, 256> value{};
  constexpr HexDigitTable() {
    for (auto& v : value) v = -1;
    for (int c = '0'; c <= '9'; ++c) value[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) value[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) value[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
  }
};
constexpr HexDigitTable kHexDigits;

// Digit tables for the pair decoder: the high digit's value already shifted,
// 0x100 marking a character that is no hex digit.
struct PairDecodeTables {
  std::array<std::uint16_t, 256> high{};
  std::array<std::uint16_t, 256> low{};
  constexpr PairDecodeTables() {
    const HexDigitTable digits;
    for (std::size_t c = 0; c < 256; ++c) {
      const int v = digits.value[c];
      high[c] = v < 0 ? std::uint16_t{0x100} : static_cast<std::uint16_t>(v << 4);
      low[c] = v < 0 ? std::uint16_t{0x100} : static_cast<std::uint16_t>(v);
    }
  }
};
constexpr PairDecodeTables kPairDecode;

// The two hot loops (every frame is reported as hex) work on 16 bytes at a
// time with the compiler's portable vector types; the scalar loops finish the
// remainder.
using Lanes = std::uint8_t __attribute__((vector_size(16)));
using Mask = std::int8_t __attribute__((vector_size(16)));

// 16 bytes to 32 upper-case hex characters.
void encode_16(const std::uint8_t* in, char* out) {
  Lanes bytes;
  std::memcpy(&bytes, in, 16);
  const Lanes high = bytes >> 4;
  const Lanes low = bytes & 0x0F;
  const Lanes high_chars = high + '0' + ((Lanes)(high > 9) & 7);
  const Lanes low_chars = low + '0' + ((Lanes)(low > 9) & 7);
  const Lanes first =
      __builtin_shufflevector(high_chars, low_chars, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
  const Lanes second =
      __builtin_shufflevector(high_chars, low_chars, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
  std::memcpy(out, &first, 16);
  std::memcpy(out + 16, &second, 16);
}

// Digit values of 16 characters; `bad` gets all-ones lanes for non-digits.
Lanes digit_values(const char* in, Lanes& bad) {
  Lanes chars;
  std::memcpy(&chars, in, 16);
  const Lanes decimal = chars - '0';
  const Lanes letter = (chars | 0x20) - 'a';
  const Lanes is_decimal = (Lanes)(decimal < 10);
  const Lanes is_letter = (Lanes)(letter < 6);
  bad |= ~(is_decimal | is_letter);
  return (decimal & is_decimal) | ((letter + 10) & is_letter);
}

// 32 hex characters to 16 bytes; bad characters are flagged in `bad`.
void decode_32(const char* in, std::uint8_t* out, Lanes& bad) {
  const Lanes a = digit_values(in, bad);
  const Lanes b = digit_values(in + 16, bad);
  const Lanes high = __builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  const Lanes low = __builtin_shufflevector(a, b, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
  const Lanes bytes = (Lanes)(high << 4) | low;
  std::memcpy(out, &bytes, 16);
}

bool any_lane_set(const Lanes& lanes) {
  std::uint64_t words[2];
  std::memcpy(words, &lanes, 16);
  return (words[0] | words[1]) != 0;
}

constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
constexpr char kLowerHexDigits[] = "0123456789abcdef";

int hex_digit(char c) { return kHexDigits.value[static_cast<unsigned char>(c)]; }

// Shared reader of the 8/16/32-bit hex conversions: digit check, strtoul on
// 32 bits, range test, each failure mapped to the caller's classes.
template <typename NoDigit, typename OutOfRange>
std::uint64_t read_hex(const std::string& text, bool check, std::uint64_t max) {
  if (check) check_hex_text(text);
  const auto parsed = detail::parse_c_unsigned(text, 16, kMax32);
  if (parsed.status == ParseStatus::no_digits) throw NoDigit();
  if (parsed.status == ParseStatus::out_of_range || parsed.value > max) throw OutOfRange();
  return parsed.value;
}

}  // namespace

namespace detail {

int stoi_hex(const std::string& text) {
  const auto parsed = parse_c_signed(text, 16, INT32_MIN, INT32_MAX);
  if (parsed.status == ParseStatus::no_digits) throw std::invalid_argument("invalid stoi argument");
  if (parsed.status == ParseStatus::out_of_range) throw std::out_of_range("stoi argument out of range");
  return static_cast<int>(parsed.value);
}

void write_hex(const std::uint8_t* data, std::size_t count, char* out) {
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) encode_16(data + i, out + 2 * i);
  for (; i < count; ++i) {
    out[2 * i] = kUpperHexDigits[data[i] >> 4];
    out[2 * i + 1] = kUpperHexDigits[data[i] & 0x0F];
  }
}

}  // namespace detail

void check_hex_text(const std::string& text) {
  for (const char c : text) {
    if (hex_digit(c) < 0) throw InvalidStringHexadecimalArgument();
  }
}

std::uint8_t hex_string_to_uint8(const std::string& text) {
  return static_cast<std::uint8_t>(
      read_hex<InvalidUInt8ArgumentException, UtilsErrorUint8OutOfRangeException>(text, true, 0xFF));
}

std::uint16_t hex_string_to_uint16(const std::string& text, bool check) {
  return static_cast<std::uint16_t>(
      read_hex<InvalidUInt16ArgumentException, UtilsErrorUint16OutOfRangeException>(text, check, 0xFFFF));
}

std::uint32_t hex_string_to_uint32(const std::string& text, bool check) {
  return static_cast<std::uint32_t>(
      read_hex<InvalidUInt32ArgumentException, UtilsErrorUint32OutOfRangeException>(text, check, kMax32));
}

std::vector<std::uint8_t> hex_text_to_bytes(const std::string& text) {
  if (text.size() % 2 != 0) throw InvalidStringHexadecimalArgument();
  const std::size_t count = text.size() / 2;
  std::vector<std::uint8_t> out(count);
  const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
  // Branch-free: bad characters are collected and reported after the loop;
  // the result is returned by value, so nothing partial escapes.
  Lanes bad_lanes{};
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) decode_32(text.data() + 2 * i, out.data() + i, bad_lanes);
  std::uint16_t bad = any_lane_set(bad_lanes) ? 0x100 : 0;
  for (; i < count; ++i) {
    const auto pair = static_cast<std::uint16_t>(kPairDecode.high[chars[2 * i]] | kPairDecode.low[chars[2 * i + 1]]);
    bad = static_cast<std::uint16_t>(bad | pair);
    out[i] = static_cast<std::uint8_t>(pair);
  }
  if ((bad & 0x100) != 0) throw InvalidStringHexadecimalArgument();
  return out;
}

std::string hex_text_to_byte_string(const std::string& text) {
  if (text.size() % 2 != 0) return {};
  std::string out(text.size() / 2, '\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    // As the "%02X" scan: the first digit is required, the second is read
    // when it is a digit.
    const int high = hex_digit(text[2 * i]);
    if (high < 0) throw InvalidStringHexadecimalArgument();
    const int low = hex_digit(text[2 * i + 1]);
    out[i] = static_cast<char>(low < 0 ? high : (high << 4 | low));
  }
  return out;
}

std::vector<std::uint8_t> hex_pairs_to_bytes(const std::string& text) {
  std::vector<std::uint8_t> out(text.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto parsed = detail::parse_c_unsigned(std::string_view(text).substr(2 * i, 2), 16, kMax32);
    if (parsed.status != ParseStatus::ok) throw std::invalid_argument("invalid stoul argument");
    out[i] = static_cast<std::uint8_t>(parsed.value & 0xFF);
  }
  return out;
}

std::string hex_text_to_byte_vector(const std::string& text) {
  if (text.empty()) throw TheInputParameterMustBeMoreThanZero();
  if (text.size() % 2 != 0) throw TheInputParameterMustBeAStringOfEvenLength();
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    if (i != 0) out.push_back(' ');
    out.append(text, i, 2);
  }
  return out;
}

std::string hex_text(const std::uint8_t* data, std::size_t count, HexCase letters, std::string_view separator) {
  if (letters == HexCase::upper && separator.empty()) {
    std::string out(2 * count, '\0');
    detail::write_hex(data, count, out.data());
    return out;
  }
  const char* digits = letters == HexCase::upper ? kUpperHexDigits : kLowerHexDigits;
  std::string out;
  if (count == 0) return out;
  out.reserve(2 * count + separator.size() * (count - 1));
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out.append(separator);
    out.push_back(digits[data[i] >> 4]);
    out.push_back(digits[data[i] & 0x0F]);
  }
  return out;
}

std::string hex_text(const std::vector<std::uint8_t>& bytes, HexCase letters, std::string_view separator) {
  return hex_text(bytes.data(), bytes.size(), letters, separator);
}

std::string bytes_to_hex_text(const std::uint8_t* data, std::uint16_t count) { return hex_text(data, count); }

std::string byte_vector_to_hex_text(const std::vector<std::uint8_t>& bytes) { return hex_text(bytes); }

std::vector<std::uint8_t> string_to_fixed_array(const std::string& text, std::size_t expected_length) {
  if (text.size() != expected_length) throw UtilsErrorStringIsNotEqualArraySizeException();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string text_from_bytes(const std::uint8_t* data, std::uint16_t count) {
  return std::string(reinterpret_cast<const char*>(data), count);
}

std::vector<std::uint8_t> text_to_bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> slice_bytes(const std::uint8_t* data, std::size_t size, std::uint16_t end,
                                      std::uint16_t begin) {
  if (begin > end || end > size) throw UtilsErrorSliceOutOfRangeException();
  return std::vector<std::uint8_t>(data + begin, data + end);
}

std::vector<std::uint8_t> slice_bytes(const std::vector<std::uint8_t>& buffer, std::uint16_t end, std::uint16_t begin) {
  return slice_bytes(buffer.data(), buffer.size(), end, begin);
}

std::vector<std::uint8_t> narrow_to_bytes(const std::vector<std::uint16_t>& units) {
  std::vector<std::uint8_t> out(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) out[i] = static_cast<std::uint8_t>(units[i] & 0xFF);
  return out;
}

std::vector<std::uint8_t> narrow_to_bytes(const std::u16string& units) {
  std::vector<std::uint8_t> out(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) out[i] = static_cast<std::uint8_t>(units[i] & 0xFF);
  return out;
}

}  // namespace sdk::utils
