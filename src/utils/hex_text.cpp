#include "utils/hex_text.h"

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

struct HexPairTable {
  std::array<char, 512> chars{};
  constexpr HexPairTable() {
    constexpr char digits[] = "0123456789ABCDEF";
    for (std::size_t b = 0; b < 256; ++b) {
      chars[2 * b] = digits[b >> 4];
      chars[2 * b + 1] = digits[b & 0x0F];
    }
  }
};
constexpr HexPairTable kHexPairs;

int hex_digit(char c) { return kHexDigits.value[static_cast<unsigned char>(c)]; }

// The byte of the digit pair at text[i], or InvalidStringHexadecimalArgument.
std::uint8_t checked_pair(const std::string& text, std::size_t i) {
  const int high = hex_digit(text[i]);
  const int low = hex_digit(text[i + 1]);
  if (high < 0 || low < 0) throw InvalidStringHexadecimalArgument();
  return static_cast<std::uint8_t>(high << 4 | low);
}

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
  for (std::size_t i = 0; i < count; ++i) {
    const char* pair = &kHexPairs.chars[2 * std::size_t{data[i]}];
    out[2 * i] = pair[0];
    out[2 * i + 1] = pair[1];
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
  const std::size_t count = text.size() / 2;
  std::vector<std::uint8_t> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = checked_pair(text, 2 * i);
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

std::string bytes_to_hex_text(const std::uint8_t* data, std::uint16_t count) {
  std::string out(2 * std::size_t{count}, '\0');
  detail::write_hex(data, count, out.data());
  return out;
}

std::string byte_vector_to_hex_text(const std::vector<std::uint8_t>& bytes) {
  std::string out(2 * bytes.size(), '\0');
  detail::write_hex(bytes.data(), bytes.size(), out.data());
  return out;
}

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

std::vector<std::uint8_t> slice_bytes(const std::vector<std::uint8_t>& buffer, std::uint16_t end,
                                      std::uint16_t begin) {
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
