#pragma once
// SHA-256 (FIPS 180-4) and HMAC-SHA-256 (RFC 2104, 64-byte block, 32-byte
// output) as plain functions over caller storage. Every working state is the
// caller's or lives on the stack of one call: all entry points are reentrant.

#include <cstddef>
#include <cstdint>

#include "codec/sdk_buffer.h"

namespace sdk::codec {

inline constexpr std::size_t kSha256DigestBytes = 32;
inline constexpr std::size_t kSha256BlockBytes = 64;
inline constexpr std::size_t kHmacMaxKeyBytes = 255;  // one length byte

struct Sha256Context {
  std::uint32_t bit_count_low = 0;  // message length so far, in bits
  std::uint32_t bit_count_high = 0;
  std::uint32_t h[8] = {};   // chaining value H0..H7
  std::uint32_t w[64] = {};  // schedule; W0..W15 collect the open block
};

// HMAC working storage of one computation.
struct HmacSha256State {
  std::uint8_t key_block[kSha256BlockBytes];
  std::uint8_t outer_block[kSha256BlockBytes];  // key block XOR 0x5C
  std::uint8_t inner_block[kSha256BlockBytes];  // key block XOR 0x36
  std::uint8_t inner_digest[kSha256DigestBytes];
  Sha256Context context;
};

int sha256_init(Sha256Context& context);

// Consumes every byte that remains in the buffer; the buffer ends at its capacity.
void sha256_update(Sha256Context& context, SdkBuffer& input);
void sha256_update_bytes(Sha256Context& context, const std::uint8_t* data, std::size_t length);

// Compresses W0..W15 into H0..H7.
void sha256_transform(Sha256Context& context);

// Pads, writes the digest most significant byte first, then re-initialises the context.
void sha256_final(Sha256Context& context, std::uint8_t output[kSha256DigestBytes]);

// One-shot convenience over a byte range.
void sha256(const std::uint8_t* data, std::size_t length, std::uint8_t output[kSha256DigestBytes]);

// key: length-prefixed (first byte L, then L key bytes). A key longer than the
// 64-byte block is hashed first, as RFC 2104 prescribes. The message buffer is consumed.
void hmac_sha256(const std::uint8_t* key, SdkBuffer& message, std::uint8_t output[kSha256DigestBytes]);

// HMAC over plain byte ranges (key of key_length bytes, not length-prefixed).
void hmac_sha256_bytes(const std::uint8_t* key, std::size_t key_length, const std::uint8_t* message,
                       std::size_t message_length, std::uint8_t output[kSha256DigestBytes]);

// SHA-256 of the outer block followed by the inner digest.
void hmac_sha256_outer(HmacSha256State& state, std::uint8_t output[kSha256DigestBytes]);

// Writes the length byte 32 and 32 copies of value into a 33-byte key area.
void hmac_key32_fill(std::uint8_t key_area[33], std::uint8_t value);

}  // namespace sdk::codec
