#pragma once
// Text of a frame as streamed to clients and written to the log.
#include <cstdint>
#include <string>
#include <vector>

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

// Log texts of the frames of one call that knows its secrets (password, keys,
// HLS secret): every run of a secret's bytes is written as "**" per byte,
// whatever the frame around it (an AARQ, a SET or ACTION carrying a key), and
// however the frames split it. The bytes at the end of a frame that begin a
// secret are masked too, since the next frame may complete it. The AARQ
// rule of frame_hex_text_for_log applies as well. One direction of traffic
// per object; streamed frames never pass through here.
class FrameSecretMask {
 public:
  explicit FrameSecretMask(std::vector<std::vector<std::uint8_t>> secrets);
  std::string text_for_log(const std::uint8_t* bytes, std::uint32_t count);

 private:
  std::vector<std::vector<std::uint8_t>> secrets_;
  std::vector<std::uint8_t> history_;  // the last bytes of the frames before, up to the longest secret
};

}  // namespace tvx::phy
