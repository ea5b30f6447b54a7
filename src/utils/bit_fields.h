#pragma once

// Bit fields of status words, packed 12-bit samples, BCD counters and small
// checksums. None fails, allocates or keeps state.

#include <cstdint>
#include <cstring>

namespace sdk::utils {

inline std::uint8_t bit_0(std::uint32_t v) { return static_cast<std::uint8_t>(v & 1u); }
inline std::uint8_t bit_1(std::uint32_t v) { return static_cast<std::uint8_t>(v >> 1 & 1u); }
inline std::uint8_t bit_2(std::uint32_t v) { return static_cast<std::uint8_t>(v >> 2 & 1u); }
inline std::uint8_t bit_3(std::uint32_t v) { return static_cast<std::uint8_t>(v >> 3 & 1u); }
inline std::uint8_t bit_4(std::uint32_t v) { return static_cast<std::uint8_t>(v >> 4 & 1u); }
inline std::uint8_t bit_5(std::uint32_t v) { return static_cast<std::uint8_t>(v >> 5 & 1u); }
inline std::uint8_t bit_6(std::uint32_t v) { return static_cast<std::uint8_t>(v >> 6 & 1u); }
inline std::uint8_t bit_7(std::uint32_t v) { return static_cast<std::uint8_t>(v >> 7 & 1u); }

inline std::uint8_t low_nibble(std::uint8_t v) { return static_cast<std::uint8_t>(v & 0x0Fu); }
inline std::uint8_t high_nibble(std::uint8_t v) { return static_cast<std::uint8_t>(v >> 4); }
inline std::uint32_t low_12_bits(std::uint32_t v) { return v & 0x0FFFu; }
inline std::uint16_t bits_4_to_15(std::uint16_t v) { return static_cast<std::uint16_t>(v >> 4); }
inline std::uint16_t bits_12_to_15(std::uint16_t v) { return static_cast<std::uint16_t>(v >> 12); }
inline std::uint32_t shift_right_8(std::uint32_t v) { return v >> 8; }

// 12-bit sign-and-magnitude sample: with bit 11 set, minus bits 0-10;
// otherwise the value as it is (higher bits included).
inline std::int32_t sign_magnitude_12_to_int(std::uint32_t v) {
  if ((v & 0x800u) != 0) return -static_cast<std::int32_t>(v & 0x7FFu);
  return static_cast<std::int32_t>(v);
}

inline std::uint16_t read_u16_be(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

// First byte low. Works on any two-byte record (SdkDayMonth, SdkHourMinute).
template <typename TwoByteRecord>
std::uint16_t two_bytes_value(const TwoByteRecord& record) {
  static_assert(sizeof(TwoByteRecord) == 2, "a two-byte record");
  std::uint8_t bytes[2];
  std::memcpy(bytes, &record, 2);
  return static_cast<std::uint16_t>(bytes[1] << 8 | bytes[0]);
}

inline std::uint32_t float_bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Six packed BCD digits in bits 0-23, nibbles weighed without a digit test.
inline std::uint32_t bcd_to_uint(std::uint32_t v) {
  std::uint32_t value = 0;
  std::uint32_t weight = 1;
  for (int nibble = 0; nibble < 6; ++nibble, weight *= 10) value += (v >> (4 * nibble) & 0x0Fu) * weight;
  return value;
}

// 255 minus the exclusive-or of the bytes (255 for none).
inline std::uint8_t xor_checksum_complement(const std::uint8_t* data, std::uint16_t count) {
  std::uint8_t x = 0;
  for (std::uint16_t i = 0; i < count; ++i) x ^= data[i];
  return static_cast<std::uint8_t>(255 - x);
}

}  // namespace sdk::utils
