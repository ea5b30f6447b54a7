#include "codec/sha256.h"

#include <cstring>

namespace sdk::codec {
namespace {

constexpr std::uint32_t kInitialH[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t rotr(std::uint32_t x, unsigned n) { return (x >> n) | (x << (32 - n)); }

std::size_t open_block_bytes(const Sha256Context& context) {
  return (context.bit_count_low >> 3) & (kSha256BlockBytes - 1);
}

void add_bits(Sha256Context& context, std::uint64_t bytes) {
  const std::uint64_t total =
      ((static_cast<std::uint64_t>(context.bit_count_high) << 32) | context.bit_count_low) + (bytes << 3);
  context.bit_count_low = static_cast<std::uint32_t>(total);
  context.bit_count_high = static_cast<std::uint32_t>(total >> 32);
}

// Shifts one byte into the open block from the right (big-endian words).
void push_byte(Sha256Context& context, std::uint8_t byte) {
  const std::size_t index = open_block_bytes(context);
  std::uint32_t& word = context.w[index / 4];
  word = (word << 8) | byte;
  add_bits(context, 1);
  if (index == kSha256BlockBytes - 1) {
    sha256_transform(context);
  }
}

void load_block(Sha256Context& context, const std::uint8_t* block) {
  for (std::size_t i = 0; i < 16; ++i) {
    context.w[i] = (static_cast<std::uint32_t>(block[4 * i]) << 24) |
                   (static_cast<std::uint32_t>(block[4 * i + 1]) << 16) |
                   (static_cast<std::uint32_t>(block[4 * i + 2]) << 8) | block[4 * i + 3];
  }
}

void key_block_from(const std::uint8_t* key, std::size_t key_length, std::uint8_t block[kSha256BlockBytes]) {
  std::memset(block, 0, kSha256BlockBytes);
  if (key_length > kSha256BlockBytes) {
    sha256(key, key_length, block);  // RFC 2104: a long key is hashed first
  } else if (key_length != 0) {
    std::memcpy(block, key, key_length);
  }
}

void hmac_run(HmacSha256State& state, const std::uint8_t* key, std::size_t key_length, const std::uint8_t* message,
              std::size_t message_length, std::uint8_t output[kSha256DigestBytes]) {
  std::memset(state.outer_block, 0x5C, sizeof state.outer_block);
  std::memset(state.inner_block, 0x36, sizeof state.inner_block);
  std::memset(state.inner_digest, 0, sizeof state.inner_digest);
  key_block_from(key, key_length, state.key_block);
  xor_bytes(state.outer_block, state.key_block, kSha256BlockBytes);
  xor_bytes(state.inner_block, state.key_block, kSha256BlockBytes);

  sha256_init(state.context);
  sha256_update_bytes(state.context, state.inner_block, kSha256BlockBytes);
  sha256_update_bytes(state.context, message, message_length);
  sha256_final(state.context, state.inner_digest);
  hmac_sha256_outer(state, output);
}

// Key material must not outlive the call on the stack.
void wipe(HmacSha256State& state) {
  volatile std::uint8_t* bytes = reinterpret_cast<volatile std::uint8_t*>(&state);
  for (std::size_t i = 0; i < sizeof state; ++i) {
    bytes[i] = 0;
  }
}

void hmac_length_prefixed(const std::uint8_t* key, SdkBuffer& message, std::uint8_t output[kSha256DigestBytes]) {
  HmacSha256State state;
  const std::size_t remaining = sdk_buffer_remaining(message);
  const std::uint8_t* bytes = remaining == 0 ? nullptr : message.data + message.position;
  hmac_run(state, key + 1, key[0], bytes, remaining, output);
  message.position = message.capacity;
  wipe(state);
}

}  // namespace

int sha256_init(Sha256Context& context) {
  context.bit_count_low = 0;
  context.bit_count_high = 0;
  std::memcpy(context.h, kInitialH, sizeof context.h);
  std::memset(context.w, 0, sizeof context.w);
  return 0;
}

void sha256_transform(Sha256Context& context) {
  std::uint32_t* w = context.w;
  for (int t = 16; t < 64; ++t) {
    const std::uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    const std::uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  std::uint32_t a = context.h[0], b = context.h[1], c = context.h[2], d = context.h[3];
  std::uint32_t e = context.h[4], f = context.h[5], g = context.h[6], h = context.h[7];
  for (int t = 0; t < 64; ++t) {
    const std::uint32_t t1 =
        h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[t] + w[t];
    const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  context.h[0] += a;
  context.h[1] += b;
  context.h[2] += c;
  context.h[3] += d;
  context.h[4] += e;
  context.h[5] += f;
  context.h[6] += g;
  context.h[7] += h;
}

void sha256_update_bytes(Sha256Context& context, const std::uint8_t* data, std::size_t length) {
  std::size_t i = 0;
  while (i < length && open_block_bytes(context) != 0) {
    push_byte(context, data[i++]);
  }
  // Whole blocks straight from the input: same words as byte-wise shifting.
  for (; length - i >= kSha256BlockBytes; i += kSha256BlockBytes) {
    load_block(context, data + i);
    add_bits(context, kSha256BlockBytes);
    sha256_transform(context);
  }
  while (i < length) {
    push_byte(context, data[i++]);
  }
}

void sha256_update(Sha256Context& context, SdkBuffer& input) {
  const std::size_t remaining = sdk_buffer_remaining(input);
  if (remaining != 0) {
    sha256_update_bytes(context, input.data + input.position, remaining);
  }
  input.position = input.capacity;
}

void sha256_final(Sha256Context& context, std::uint8_t output[kSha256DigestBytes]) {
  const std::uint32_t bits_high = context.bit_count_high;
  const std::uint32_t bits_low = context.bit_count_low;
  push_byte(context, 0x80);
  while (open_block_bytes(context) != 56) {
    push_byte(context, 0x00);
  }
  // The length block carries the message length, not the padded length.
  context.w[14] = bits_high;
  context.w[15] = bits_low;
  sha256_transform(context);
  for (std::size_t i = 0; i < 8; ++i) {
    output[4 * i] = static_cast<std::uint8_t>(context.h[i] >> 24);
    output[4 * i + 1] = static_cast<std::uint8_t>(context.h[i] >> 16);
    output[4 * i + 2] = static_cast<std::uint8_t>(context.h[i] >> 8);
    output[4 * i + 3] = static_cast<std::uint8_t>(context.h[i]);
  }
  sha256_init(context);
}

void sha256(const std::uint8_t* data, std::size_t length, std::uint8_t output[kSha256DigestBytes]) {
  Sha256Context context;
  sha256_init(context);
  sha256_update_bytes(context, data, length);
  sha256_final(context, output);
}

void hmac_sha256(const std::uint8_t* key, SdkBuffer& message, std::uint8_t output[kSha256DigestBytes]) {
  hmac_length_prefixed(key, message, output);
}

void hmac_sha256_bytes(const std::uint8_t* key, std::size_t key_length, const std::uint8_t* message,
                       std::size_t message_length, std::uint8_t output[kSha256DigestBytes]) {
  HmacSha256State state;
  hmac_run(state, key, key_length, message, message_length, output);
  wipe(state);
}

void hmac_sha256_outer(HmacSha256State& state, std::uint8_t output[kSha256DigestBytes]) {
  sha256_init(state.context);
  sha256_update_bytes(state.context, state.outer_block, kSha256BlockBytes);
  sha256_update_bytes(state.context, state.inner_digest, kSha256DigestBytes);
  sha256_final(state.context, output);
}

void hmac_key32_fill(std::uint8_t key_area[33], std::uint8_t value) {
  key_area[0] = 32;
  std::memset(key_area + 1, value, 32);
}

}  // namespace sdk::codec
