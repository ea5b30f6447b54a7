#include "codec/crc.h"

#include <array>

namespace sdk::codec {
namespace {

// The usual reflected table: entry i is i shifted right eight times through
// the reflected polynomial.
template <typename Word>
constexpr std::array<Word, 256> reflected_table(Word reflected_polynomial) {
  std::array<Word, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    Word r = static_cast<Word>(i);
    for (int bit = 0; bit < 8; ++bit) {
      r = static_cast<Word>((r & 1U) ? (r >> 1) ^ reflected_polynomial : r >> 1);
    }
    table[i] = r;
  }
  return table;
}

constexpr auto kTableA001 = reflected_table<std::uint16_t>(0xA001);
constexpr auto kTable8408 = reflected_table<std::uint16_t>(0x8408);
constexpr auto kTableEdb88320 = reflected_table<std::uint32_t>(0xEDB88320U);

template <typename Word>
Word run_reflected(const std::array<Word, 256>& table, Word r, const std::uint8_t* data, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    r = static_cast<Word>((r >> 8) ^ table[(r ^ data[i]) & 0xFFU]);
  }
  return r;
}

}  // namespace

std::uint16_t crc16_table_init0(const std::uint8_t* data, std::size_t length) {
  return run_reflected<std::uint16_t>(kTableA001, 0x0000, data, length);
}

std::uint16_t crc16_table_initffff(const std::uint8_t* data, std::size_t length) {
  return run_reflected<std::uint16_t>(kTableA001, 0xFFFF, data, length);
}

std::uint16_t crc16_x25(const std::uint8_t* data, std::size_t length) {
  return static_cast<std::uint16_t>(run_reflected<std::uint16_t>(kTable8408, 0xFFFF, data, length) ^ 0xFFFFU);
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t length) {
  return run_reflected<std::uint32_t>(kTableEdb88320, 0xFFFFFFFFU, data, length) ^ 0xFFFFFFFFU;
}

}  // namespace sdk::codec
