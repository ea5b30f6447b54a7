#pragma once
// Text of a frame as streamed to clients and written to the log.
#include <cstdint>
#include <string>

namespace tvx::phy {

// Each byte as two upper-case hex digits, joined by one blank: 7E A0 07.
std::string frame_hex_text(const std::uint8_t* bytes, std::uint32_t count);

// The same text for the log: the value inside the calling-authentication-value
// element (0xAC) of any AARQ (0x60) found in the frame is written as "**" per
// byte, so a low-level password never reaches the log.  The AARQ is found by
// walking BER elements, whatever link framing surrounds it (HDLC, wrapper,
// gateway prefix); bytes that do not parse as an AARQ are left as they are.
// The challenge of a high-level AARQ sits in the same element and is masked
// too: it is no secret, but telling the two apart is not worth the risk.
std::string frame_hex_text_for_log(const std::uint8_t* bytes, std::uint32_t count);

}  // namespace tvx::phy
