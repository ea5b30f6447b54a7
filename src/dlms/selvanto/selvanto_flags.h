#pragma once
// Status bytes of the Selvanto meter read as flags: bit n of the byte is
// flag n (or its complement, where the meter reports a fault as a clear bit).
#include <cstdint>

namespace sdk::selvanto {

struct FiveFlags {
  std::uint32_t bit0, bit1, bit2, bit3, bit4;
};
struct ThreeFlags {
  std::uint32_t bit0, bit1, bit2;
};
struct InvertedFlagAndMarker {
  std::uint32_t bit0_clear, marker;
};

FiveFlags five_flags(std::uint8_t byte);
FiveFlags five_inverted_flags(std::uint8_t byte);
ThreeFlags three_flags(std::uint8_t byte);
// Bit 0 clear, and the marker that is always 1.
InvertedFlagAndMarker inverted_flag_and_marker(std::uint8_t byte);

}  // namespace sdk::selvanto
