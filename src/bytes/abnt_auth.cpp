#include "bytes/abnt_auth.h"

#include <algorithm>

#include "codec/sha256.h"

namespace sdk::abnt {

namespace {
constexpr std::size_t kSerialNumberBytes = 4;
}

void read_abnt_challenge(Block32& challenge, ByteBuffer& reply) {
  reply.skip(kSerialNumberBytes);
  auto bytes = reply.get_bytes(challenge.size());
  std::copy(bytes.begin(), bytes.end(), challenge.begin());
}

bool read_abnt_auth_result(ByteBuffer& reply) {
  reply.skip(kSerialNumberBytes);
  return reply.get_u8() == 1;
}

bool abnt_reply_has_marker(const std::vector<uint8_t>& reply) {
  return reply.size() > 5 && reply[0] == 0x40 && reply[5] == 0x36;
}

Block32 abnt_hmac_sha256(const KeyHalf& first_half, const KeyHalf& second_half, const Block32& message) {
  // Key form of the HMAC: one length byte, then the 32 key bytes.
  std::array<uint8_t, 33> key{};
  key[0] = 32;
  std::copy(first_half.begin(), first_half.end(), key.begin() + 1);
  std::copy(second_half.begin(), second_half.end(), key.begin() + 17);
  Block32 input = message;
  codec::SdkBuffer message_buffer;
  codec::sdk_buffer_init(message_buffer, input.data(), input.size());
  Block32 mac{};
  codec::hmac_sha256(key.data(), message_buffer, mac.data());
  std::fill(key.begin(), key.end(), 0);  // the key is not kept
  return mac;
}

}  // namespace sdk::abnt
