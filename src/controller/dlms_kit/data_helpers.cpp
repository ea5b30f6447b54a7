#include "controller/dlms_kit/data_helpers.h"

#include <fmt/format.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "dlms/dlms_exception.h"

namespace tvx::dlms_kit {
namespace {

constexpr std::uint8_t kTagOctetString = 9;

// Decimal text to int as the standard conversion reads it (leading blanks
// and a sign allowed, trailing text ignored), with our own error texts.
int decimal_part(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) throw std::invalid_argument("invalid stoi argument");
  if (errno == ERANGE || value < INT_MIN || value > INT_MAX) throw std::out_of_range("stoi argument out of range");
  return static_cast<int>(value);
}

}  // namespace

std::array<std::uint8_t, 32> read_32_byte_octet_string(sdk::dlms::DlmsParser& parser) {
  sdk::dlms::DlmsParser peek = parser;
  if (peek.read_raw_u8() != kTagOctetString) throw sdk::dlms::DlmsParserInternalError();
  const auto bytes = parser.read_octet_string();
  if (bytes.size() != 32) throw sdk::dlms::DlmsParserInternalError();
  std::array<std::uint8_t, 32> out{};
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

std::pair<std::uint8_t, std::int32_t> decode_user_output_type(std::uint8_t code) {
  switch (code) {
    case 0:
    case 1:
    case 2:
      return {code, 2};
    case 3:
      return {3, 0};
    case 4:
      return {4, 0};
    case 5:
      return {3, 1};
    case 6:
      return {4, 1};
    default:
      return {5, 3};
  }
}

IntegerDecimalDigits decode_digits(std::uint8_t byte) {
  return {static_cast<std::uint8_t>(byte >> 4), static_cast<std::uint8_t>(byte & 0x0F)};
}

std::string ip_text_to_hex(const std::string& dotted) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = dotted.find('.', start);
    const int part = decimal_part(dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    out += fmt::format("{:02X}", part);
    if (dot == std::string::npos) return out;
    start = dot + 1;
  }
}

std::string format_four_bytes(const std::string& pattern, std::uint8_t a, std::uint8_t b, std::uint8_t c,
                              std::uint8_t d) {
  return fmt::format(fmt::runtime(pattern), unsigned{a}, unsigned{b}, unsigned{c}, unsigned{d});
}

std::string float_to_text_1_1(float value) { return fmt::format("{:1.1f}", value); }
std::string value_text_2(float value) { return fmt::format("{:03.02f}", value); }

std::int32_t relay_state_to_device(std::int32_t requested) { return requested == 1 || requested == 2 ? requested : 0; }

std::int32_t relay_status(std::uint8_t control_state, bool output_state) {
  if (control_state != 0 && control_state != 2) return 1;
  return output_state ? 2 : 0;
}

}  // namespace tvx::dlms_kit
