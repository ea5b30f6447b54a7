#pragma once
// Field readers shared by the answer decoders (internal).
#include <array>
#include <cstdint>
#include <string>

#include "bytes/byte_buffer.h"

namespace sdk::abnt::detail {

// Skips the meter serial number (bytes 1 to 4) of a reader at byte 1.
inline void skip_serial(ByteBuffer& r) { r.skip(4); }

// One BCD byte as its decimal value.
inline uint8_t get_bcd(ByteBuffer& r) { return static_cast<uint8_t>(r.get_bcd_u8()); }

// The next n bytes as two-digit texts, without moving the reader.
template <std::size_t N>
std::array<std::string, N> peek_hex_digits(const ByteBuffer& r) {
  ByteBuffer copy = r;
  std::array<std::string, N> texts;
  for (auto& text : texts) text = copy.get_u8_hex();
  return texts;
}

// The next n bytes taken as characters.
std::string get_char_text(ByteBuffer& r, std::size_t n);

// A float value text: "{:03.02f} {unit}", or "{:03.02f}" without a unit.
std::string value_text(float value, const char* unit);
std::string value_text(float value);

}  // namespace sdk::abnt::detail
