#include "bytes/abnt_auth.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <stdexcept>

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

Block32 abnt_hmac_sha256(const KeyHalf& first_half, const KeyHalf& second_half,
                         const Block32& message) {
  std::array<uint8_t, 32> key{};
  std::copy(first_half.begin(), first_half.end(), key.begin());
  std::copy(second_half.begin(), second_half.end(), key.begin() + 16);
  Block32 mac{};
  unsigned int mac_length = 0;
  const unsigned char* ok = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                                 message.data(), message.size(), mac.data(), &mac_length);
  std::fill(key.begin(), key.end(), 0);  // the key is not kept
  if (ok == nullptr || mac_length != mac.size()) throw std::runtime_error("HMAC-SHA-256 failed");
  return mac;
}

}  // namespace sdk::abnt
