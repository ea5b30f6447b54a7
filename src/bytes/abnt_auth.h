#pragma once
// Reading and computing the pieces of the ABNT NBR 14522 HMAC authentication.
#include <array>
#include <cstdint>
#include <vector>

#include "bytes/byte_buffer.h"

namespace sdk::abnt {

using Block32 = std::array<uint8_t, 32>;
using KeyHalf = std::array<uint8_t, 16>;

// Reply reader at byte 1: skips the 4 serial-number bytes, reads the 32-byte challenge.
void read_abnt_challenge(Block32& challenge, ByteBuffer& reply);
// Reply reader at byte 1: skips 4 bytes; true when the next byte is 1.
bool read_abnt_auth_result(ByteBuffer& reply);
// True when byte 0 is 0x40 and byte 5 is 0x36 (the key-required occurrence).
// A reply shorter than 6 bytes carries no marker.
bool abnt_reply_has_marker(const std::vector<uint8_t>& reply);
// HMAC-SHA-256 of the message under the 32-byte key first_half || second_half.
Block32 abnt_hmac_sha256(const KeyHalf& first_half, const KeyHalf& second_half, const Block32& message);

}  // namespace sdk::abnt
