#include "abnt/abnt_client_settings.h"

#include "abnt/abnt_exceptions.h"
#include "utils/hex_text.h"

namespace sdk::abnt {

namespace {
constexpr std::size_t kReaderNumberDigits = 6;
constexpr std::size_t kSerialNumberDigits = 8;
constexpr std::size_t kHexKeyDigits = 64;
constexpr std::size_t kAsciiKeyCharacters = 32;
// Key characters are written as hex codes without leading zeros: only codes
// of two digits keep the text at 64 digits.
constexpr unsigned kLowestKeyCharacter = 0x10;
constexpr unsigned kHighestKeyCharacter = 0x7F;
}  // namespace

void AbntClientSettings::set_address_mode(std::uint8_t mode) {
  if (mode != MONOPOINT && mode != MULTIPOINT) throw AbntErrorInvalidAddressMode();
  address_mode = mode;
}

void AbntClientSettings::set_reader_number(const std::string& text) {
  if (text.size() != kReaderNumberDigits) throw AbntErrorInvalidReaderNumberSize();
  reader_number = utils::hex_text_to_array<3>(text);
}

void AbntClientSettings::set_serial_number(const std::string& text) {
  if (address_mode != MULTIPOINT) return;
  if (text.size() != kSerialNumberDigits) throw AbntErrorInvalidSerialNumberSize();
  serial_number = utils::hex_text_to_array<4>(text);
}

void AbntClientSettings::set_password(const std::string& text, std::int32_t format) {
  if (format == HEXADECIMAL) {
    key_format = HEXADECIMAL;
    if (text.size() != kHexKeyDigits) throw AbntErrorInvalidHmacPasswordSize();
    key = utils::hex_text_to_array<32>(text);
    return;
  }
  if (format != ASCII) throw AbntErrorInvalidHmacFormat();
  key_format = ASCII;
  if (text.size() != kAsciiKeyCharacters) throw AbntErrorInvalidHmacPasswordSize();
  std::array<std::uint8_t, 32> bytes{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code < kLowestKeyCharacter || code > kHighestKeyCharacter) {
      throw utils::InvalidStringSizeToConvertToArrayException();
    }
    bytes[i] = code;
  }
  key = bytes;
}

std::uint8_t request_byte(std::int32_t value) {
  if (value < 0 || value > 0xFF) throw AbntInvalidPayload();
  return static_cast<std::uint8_t>(value);
}

}  // namespace sdk::abnt
