#include "dlms/selvanto/selvanto_flags.h"

namespace sdk::selvanto {
namespace {

std::uint32_t bit(std::uint8_t byte, int n) { return (byte >> n) & 1u; }

}  // namespace

FiveFlags five_flags(std::uint8_t byte) {
  return {bit(byte, 0), bit(byte, 1), bit(byte, 2), bit(byte, 3), bit(byte, 4)};
}

FiveFlags five_inverted_flags(std::uint8_t byte) { return five_flags(static_cast<std::uint8_t>(~byte)); }

ThreeFlags three_flags(std::uint8_t byte) { return {bit(byte, 0), bit(byte, 1), bit(byte, 2)}; }

InvertedFlagAndMarker inverted_flag_and_marker(std::uint8_t byte) { return {1u - bit(byte, 0), 1u}; }

}  // namespace sdk::selvanto
