#pragma once
// The ABNT NBR 14522 link settings of one request, filled by the caller
// through the setters before the client is built; the client only reads them.
#include <array>
#include <cstdint>
#include <string>

namespace sdk::abnt {

enum AbntAddressMode : std::uint8_t { MONOPOINT = 0, MULTIPOINT = 1 };
enum AbntKeyFormat : std::int32_t { HEXADECIMAL = 0, ASCII = 1 };

constexpr std::uint8_t kAbntDefaultTimeoutSeconds = 3;

struct AbntClientSettings {
  std::uint8_t address_mode = MONOPOINT;  // MULTIPOINT: frames start with the address prefix
  std::array<std::uint8_t, 32> key{};     // authentication key; never sent, logged or shown
  std::array<std::uint8_t, 3> reader_number{};
  std::array<std::uint8_t, 4> serial_number{};  // address prefix; set in multipoint mode only
  std::int32_t key_format = HEXADECIMAL;
  std::uint8_t channel_group = 0;  // read by the meter families, not by the link
  std::uint8_t retries = 0;        // writes repeated after a reply time-out
  std::uint8_t timeout_s = kAbntDefaultTimeoutSeconds;

  // 0 or 1, else AbntErrorInvalidAddressMode.
  void set_address_mode(std::uint8_t mode);
  // Exactly six hex digits (AbntErrorInvalidReaderNumberSize), first pair first.
  void set_reader_number(const std::string& text);
  // Multipoint mode only: exactly eight hex digits (AbntErrorInvalidSerialNumberSize).
  // In monopoint mode nothing is checked or stored.
  void set_serial_number(const std::string& text);
  void set_retries(std::uint8_t count) { retries = count; }
  // Format 0: 64 hex digits; format 1: 32 characters, each its own code
  // (0x10 to 0x7F). Wrong length: AbntErrorInvalidHmacPasswordSize; other
  // formats: AbntErrorInvalidHmacFormat.
  void set_password(const std::string& text, std::int32_t format);
};

// A byte taken from a request (a retry count, a time-out, a command code):
// refused with AbntInvalidPayload outside 0 to 255, never cut to 8 bits.
std::uint8_t request_byte(std::int32_t value);

}  // namespace sdk::abnt
