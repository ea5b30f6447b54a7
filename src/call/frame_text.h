#pragma once
// Text of a frame as streamed to clients and written to the log.
#include <cstdint>
#include <string>

namespace tvx::phy {

// Each byte as two upper-case hex digits, joined by one blank: 7E A0 07.
std::string frame_hex_text(const std::uint8_t* bytes, std::uint32_t count);

}  // namespace tvx::phy
