#include "call/frame_text.h"

namespace tvx::phy {

std::string frame_hex_text(const std::uint8_t* bytes, std::uint32_t count) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  if (count == 0) return text;
  text.reserve(static_cast<std::size_t>(count) * 3 - 1);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (i > 0) text.push_back(' ');
    text.push_back(digits[bytes[i] >> 4]);
    text.push_back(digits[bytes[i] & 0x0F]);
  }
  return text;
}

}  // namespace tvx::phy
