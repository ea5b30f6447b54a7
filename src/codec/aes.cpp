#include "codec/aes.h"

#include <array>
#include <climits>
#include <cstring>

namespace sdk::codec {
namespace {

constexpr std::uint8_t kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76, 0xca, 0x82, 0xc9,
    0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0, 0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f,
    0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15, 0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07,
    0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75, 0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3,
    0x29, 0xe3, 0x2f, 0x84, 0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58,
    0xcf, 0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8, 0x51, 0xa3,
    0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2, 0xcd, 0x0c, 0x13, 0xec, 0x5f,
    0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73, 0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88,
    0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb, 0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac,
    0x62, 0x91, 0x95, 0xe4, 0x79, 0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a,
    0xae, 0x08, 0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a, 0x70,
    0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e, 0xe1, 0xf8, 0x98, 0x11,
    0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf, 0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42,
    0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16};

constexpr std::uint8_t kInvSbox[256] = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb, 0x7c, 0xe3, 0x39,
    0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb, 0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2,
    0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e, 0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76,
    0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25, 0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc,
    0x5d, 0x65, 0xb6, 0x92, 0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d,
    0x84, 0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06, 0xd0, 0x2c,
    0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b, 0x3a, 0x91, 0x11, 0x41, 0x4f,
    0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73, 0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85,
    0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e, 0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62,
    0x0e, 0xaa, 0x18, 0xbe, 0x1b, 0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd,
    0x5a, 0xf4, 0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f, 0x60,
    0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef, 0xa0, 0xe0, 0x3b, 0x4d,
    0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61, 0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6,
    0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d};

constexpr std::uint8_t kRoundConstants[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

constexpr std::uint8_t kKeyWrapIv[8] = {0xA6, 0xA6, 0xA6, 0xA6, 0xA6, 0xA6, 0xA6, 0xA6};

// Stack copies of key material are cleared before a call returns.
void wipe(void* area, std::size_t n) {
  volatile std::uint8_t* bytes = static_cast<volatile std::uint8_t*>(area);
  for (std::size_t i = 0; i < n; ++i) {
    bytes[i] = 0;
  }
}

inline std::uint8_t xtime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x >> 7) * 0x1b)); }

inline std::uint8_t gmul(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  while (b != 0) {
    if (b & 1) {
      product ^= a;
    }
    a = xtime(a);
    b = static_cast<std::uint8_t>(b >> 1);
  }
  return product;
}

void add_round_key(std::uint8_t state[16], const std::uint8_t* round_key) {
  for (int i = 0; i < 16; ++i) {
    state[i] ^= round_key[i];
  }
}

void inv_sub_bytes(std::uint8_t state[16]) {
  for (int i = 0; i < 16; ++i) {
    state[i] = kInvSbox[state[i]];
  }
}

// Byte r + 4c is row r, column c; row r rotates right by r columns.
void inv_shift_rows(std::uint8_t s[16]) {
  std::uint8_t t = s[13];
  s[13] = s[9], s[9] = s[5], s[5] = s[1], s[1] = t;
  t = s[2], s[2] = s[10], s[10] = t;
  t = s[6], s[6] = s[14], s[14] = t;
  t = s[3], s[3] = s[7], s[7] = s[11], s[11] = s[15], s[15] = t;
}

void aes_inv_mix_columns(std::uint8_t s[16]) {
  for (int c = 0; c < 4; ++c) {
    std::uint8_t* col = s + 4 * c;
    const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
    col[0] = static_cast<std::uint8_t>(gmul(a0, 14) ^ gmul(a1, 11) ^ gmul(a2, 13) ^ gmul(a3, 9));
    col[1] = static_cast<std::uint8_t>(gmul(a0, 9) ^ gmul(a1, 14) ^ gmul(a2, 11) ^ gmul(a3, 13));
    col[2] = static_cast<std::uint8_t>(gmul(a0, 13) ^ gmul(a1, 9) ^ gmul(a2, 14) ^ gmul(a3, 11));
    col[3] = static_cast<std::uint8_t>(gmul(a0, 11) ^ gmul(a1, 13) ^ gmul(a2, 9) ^ gmul(a3, 14));
  }
}

// --- table-driven rounds ------------------------------------------------

constexpr std::uint8_t xtime_c(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x >> 7) * 0x1b)); }

// Column contribution of byte value x in row 0: (2S, S, S, 3S) from top to bottom.
constexpr std::array<std::uint32_t, 256> make_round_table() {
  std::array<std::uint32_t, 256> table{};
  for (int x = 0; x < 256; ++x) {
    const std::uint8_t sbox = kSbox[x];
    const std::uint8_t twice = xtime_c(sbox);
    const std::uint8_t thrice = static_cast<std::uint8_t>(twice ^ sbox);
    table[static_cast<std::size_t>(x)] =
        (std::uint32_t{twice} << 24) | (std::uint32_t{sbox} << 16) | (std::uint32_t{sbox} << 8) | thrice;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kRoundTable = make_round_table();

constexpr std::uint32_t rotr32(std::uint32_t x, unsigned n) { return (x >> n) | (x << (32 - n)); }

std::uint32_t load_be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void store_be32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

// New column from row r of column (c + r): SubBytes, ShiftRows, MixColumns.
std::uint32_t column_round(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return kRoundTable[a >> 24] ^ rotr32(kRoundTable[(b >> 16) & 0xFF], 8) ^ rotr32(kRoundTable[(c >> 8) & 0xFF], 16) ^
         rotr32(kRoundTable[d & 0xFF], 24);
}

// Last round: SubBytes and ShiftRows only.
std::uint32_t column_final(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return (std::uint32_t{kSbox[a >> 24]} << 24) | (std::uint32_t{kSbox[(b >> 16) & 0xFF]} << 16) |
         (std::uint32_t{kSbox[(c >> 8) & 0xFF]} << 8) | kSbox[d & 0xFF];
}

// --- GCM building blocks -----------------------------------------------

struct Gf128 {
  std::uint64_t high = 0;  // bytes 0..7, big-endian
  std::uint64_t low = 0;   // bytes 8..15
};

std::uint64_t load_be64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) {
    v = (v << 8) | p[i];
  }
  return v;
}

void store_be64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 7; i >= 0; --i) {
    p[i] = static_cast<std::uint8_t>(v);
    v >>= 8;
  }
}

Gf128 load_block(const std::uint8_t* p) { return {load_be64(p), load_be64(p + 8)}; }

void store_block(std::uint8_t* p, const Gf128& v) {
  store_be64(p, v.high);
  store_be64(p + 8, v.low);
}

// One-bit right shift of the 128-bit big-endian value; the GCM reduction
// folds the bit shifted out back in as 0xE1 in the first byte.
void gf128_shift_right(Gf128& v) {
  const std::uint64_t carry_out = v.low & 1U;
  v.low = (v.low >> 1) | (v.high << 63);
  v.high = (v.high >> 1) ^ (std::uint64_t{0xE1} << 56 & (0 - carry_out));
}

// Multiples of H by every 4-bit value, in the GCM bit order (Shoup's method):
// the product X * H then takes 32 table steps instead of 128 bit steps, with
// results identical to the bit-by-bit product.
struct GhashTable {
  Gf128 multiple[16];

  explicit GhashTable(const Gf128& h) {
    multiple[0] = Gf128{};
    multiple[8] = h;
    Gf128 v = h;
    for (int i = 4; i > 0; i >>= 1) {
      gf128_shift_right(v);
      multiple[i] = v;
    }
    for (int i = 2; i <= 8; i *= 2) {
      for (int j = 1; j < i; ++j) {
        multiple[i + j].high = multiple[i].high ^ multiple[j].high;
        multiple[i + j].low = multiple[i].low ^ multiple[j].low;
      }
    }
  }
};

// Reduction of the four bits shifted out at each step.
constexpr std::uint64_t kReduce4[16] = {0x0000, 0x1c20, 0x3840, 0x2460, 0x7080, 0x6ca0, 0x48c0, 0x54e0,
                                        0xe100, 0xfd20, 0xd940, 0xc560, 0x9180, 0x8da0, 0xa9c0, 0xb5e0};

void shift4_add(Gf128& z, const Gf128& term) {
  const std::uint64_t rem = z.low & 0xF;
  z.low = (z.high << 60) | (z.low >> 4);
  z.high = (z.high >> 4) ^ (kReduce4[rem] << 48);
  z.high ^= term.high;
  z.low ^= term.low;
}

// X * H in GF(2^128), X walked from its last byte back to its first.
Gf128 gf128_mul(const std::uint8_t x[16], const GhashTable& table) {
  Gf128 z = table.multiple[x[15] & 0xF];
  shift4_add(z, table.multiple[x[15] >> 4]);
  for (int i = 14; i >= 0; --i) {
    shift4_add(z, table.multiple[x[i] & 0xF]);
    shift4_add(z, table.multiple[x[i] >> 4]);
  }
  return z;
}

// Y = (Y XOR X) * H for each 16-byte block of data, the last one zero-padded.
void ghash_update(const std::uint8_t* data, std::size_t length, const GhashTable& table, Gf128& y) {
  while (length != 0) {
    std::uint8_t block[16] = {};
    const std::size_t n = length < 16 ? length : 16;
    std::memcpy(block, data, n);
    const Gf128 x = load_block(block);
    store_block(block, Gf128{y.high ^ x.high, y.low ^ x.low});
    y = gf128_mul(block, table);
    data += n;
    length -= n;
  }
}

// inc32: the last four bytes as a big-endian counter; the carry stops there.
void inc32(std::uint8_t counter[16]) {
  for (int i = 15; i >= 12; --i) {
    if (++counter[i] != 0) {
      break;
    }
  }
}

// GCTR from the given counter block; the last piece may be shorter.
void aes_gctr(const std::uint8_t initial_counter[16], const std::uint8_t* input, std::size_t length,
              const std::uint8_t round_keys[176], std::uint8_t* output) {
  std::uint8_t counter[16];
  std::memcpy(counter, initial_counter, 16);
  while (length != 0) {
    std::uint8_t keystream[16];
    std::memcpy(keystream, counter, 16);
    aes128_cipher(keystream, round_keys);
    const std::size_t n = length < 16 ? length : 16;
    for (std::size_t i = 0; i < n; ++i) {
      output[i] = static_cast<std::uint8_t>(input[i] ^ keystream[i]);
    }
    inc32(counter);
    input += n;
    output += n;
    length -= n;
  }
  wipe(counter, sizeof counter);
}

// T = GCTR(K, J0, GHASH(AAD || C || bit lengths)).
void gcm_tag(const std::uint8_t round_keys[176], const GhashTable& h, const std::uint8_t* aad, std::size_t aad_length,
             const std::uint8_t* data, std::size_t length, const std::uint8_t j0[16], std::uint8_t tag[16]) {
  Gf128 s;
  ghash_update(aad, aad_length, h, s);
  ghash_update(data, length, h, s);
  std::uint8_t length_block[16];
  store_be64(length_block, static_cast<std::uint64_t>(aad_length) * 8);
  store_be64(length_block + 8, static_cast<std::uint64_t>(length) * 8);
  ghash_update(length_block, 16, h, s);
  std::uint8_t s_bytes[16];
  store_block(s_bytes, s);
  aes_gctr(j0, s_bytes, 16, round_keys, tag);
}

// Expands the key into round_keys and returns H = AES(K, 0^128).
Gf128 hash_subkey(const std::uint8_t key[16], std::uint8_t round_keys[176]) {
  aes128_key_expansion(key, round_keys);
  std::uint8_t zero[16] = {};
  aes128_cipher(zero, round_keys);
  return load_block(zero);
}

// Working state of one GCM call: round keys, multiples of the hash subkey, J0.
struct GcmSetup {
  std::uint8_t round_keys[176];
  GhashTable h;
  std::uint8_t j0[16];
  std::uint8_t first_counter[16];  // inc32(J0)

  GcmSetup(const std::uint8_t key[16], const std::uint8_t iv[12]) : h(hash_subkey(key, round_keys)) {
    std::memcpy(j0, iv, 12);
    j0[12] = 0, j0[13] = 0, j0[14] = 0, j0[15] = 1;
    std::memcpy(first_counter, j0, 16);
    inc32(first_counter);
  }
  ~GcmSetup() { wipe(this, sizeof *this); }
  GcmSetup(const GcmSetup&) = delete;
  GcmSetup& operator=(const GcmSetup&) = delete;
};

bool gcm_lengths_ok(std::size_t length, std::size_t aad_length) {
  return static_cast<std::uint64_t>(length) <= kGcmMaxDataBytes &&
         static_cast<std::uint64_t>(aad_length) <= kGcmMaxAadBytes;
}

void xor_counter_into(std::uint8_t a[8], std::uint64_t t) {
  for (int i = 7; i >= 0; --i) {
    a[i] = static_cast<std::uint8_t>(a[i] ^ static_cast<std::uint8_t>(t));
    t >>= 8;
  }
}

}  // namespace

void aes128_key_expansion(const std::uint8_t key[16], std::uint8_t round_keys[176]) {
  std::memcpy(round_keys, key, 16);
  for (int i = 4; i < 44; ++i) {
    std::uint8_t temp[4];
    std::memcpy(temp, round_keys + 4 * (i - 1), 4);
    if (i % 4 == 0) {
      const std::uint8_t first = temp[0];
      temp[0] = static_cast<std::uint8_t>(kSbox[temp[1]] ^ kRoundConstants[i / 4 - 1]);
      temp[1] = kSbox[temp[2]];
      temp[2] = kSbox[temp[3]];
      temp[3] = kSbox[first];
    }
    for (int j = 0; j < 4; ++j) {
      round_keys[4 * i + j] = static_cast<std::uint8_t>(round_keys[4 * (i - 4) + j] ^ temp[j]);
    }
  }
}

// Table-driven form of the FIPS 197 rounds: one lookup per byte does
// SubBytes and MixColumns together, ShiftRows is the choice of columns.
// Columns are 32-bit words with row 0 in the high byte. Same results as the
// byte-wise rounds, several times faster.
void aes128_cipher(std::uint8_t block[16], const std::uint8_t round_keys[176]) {
  std::uint32_t c0 = load_be32(block) ^ load_be32(round_keys);
  std::uint32_t c1 = load_be32(block + 4) ^ load_be32(round_keys + 4);
  std::uint32_t c2 = load_be32(block + 8) ^ load_be32(round_keys + 8);
  std::uint32_t c3 = load_be32(block + 12) ^ load_be32(round_keys + 12);
  for (int round = 1; round < 10; ++round) {
    const std::uint8_t* rk = round_keys + 16 * round;
    const std::uint32_t t0 = column_round(c0, c1, c2, c3) ^ load_be32(rk);
    const std::uint32_t t1 = column_round(c1, c2, c3, c0) ^ load_be32(rk + 4);
    const std::uint32_t t2 = column_round(c2, c3, c0, c1) ^ load_be32(rk + 8);
    const std::uint32_t t3 = column_round(c3, c0, c1, c2) ^ load_be32(rk + 12);
    c0 = t0, c1 = t1, c2 = t2, c3 = t3;
  }
  store_be32(block, column_final(c0, c1, c2, c3) ^ load_be32(round_keys + 160));
  store_be32(block + 4, column_final(c1, c2, c3, c0) ^ load_be32(round_keys + 164));
  store_be32(block + 8, column_final(c2, c3, c0, c1) ^ load_be32(round_keys + 168));
  store_be32(block + 12, column_final(c3, c0, c1, c2) ^ load_be32(round_keys + 172));
}

void aes128_inv_cipher(std::uint8_t block[16], const std::uint8_t round_keys[176]) {
  add_round_key(block, round_keys + 160);
  for (int round = 9; round >= 1; --round) {
    inv_shift_rows(block);
    inv_sub_bytes(block);
    add_round_key(block, round_keys + 16 * round);
    aes_inv_mix_columns(block);
  }
  inv_shift_rows(block);
  inv_sub_bytes(block);
  add_round_key(block, round_keys);
}

void aes128_ecb_encrypt(const std::uint8_t input[16], const std::uint8_t key[16], std::uint8_t output[16]) {
  std::uint8_t round_keys[176];
  aes128_key_expansion(key, round_keys);
  std::memmove(output, input, 16);
  aes128_cipher(output, round_keys);
  wipe(round_keys, sizeof round_keys);
}

void aes128_ecb_decrypt(const std::uint8_t input[16], const std::uint8_t key[16], std::uint8_t output[16]) {
  std::uint8_t round_keys[176];
  aes128_key_expansion(key, round_keys);
  std::memmove(output, input, 16);
  aes128_inv_cipher(output, round_keys);
  wipe(round_keys, sizeof round_keys);
}

long aes_key_wrap(std::uint8_t* output, const std::uint8_t* key_data, std::size_t length, const std::uint8_t kek[16]) {
  if (length == 0 || length % 8 != 0 || length > static_cast<std::size_t>(LONG_MAX) - 8) {
    return -1;
  }
  const std::size_t n = length / 8;
  std::uint8_t round_keys[176];
  aes128_key_expansion(kek, round_keys);
  std::memmove(output + 8, key_data, length);  // R1..Rn, in place
  std::uint8_t b[16];
  std::memcpy(b, kKeyWrapIv, 8);  // A lives in b[0..7]
  for (std::uint64_t j = 0; j <= 5; ++j) {
    for (std::size_t i = 1; i <= n; ++i) {
      std::uint8_t* r = output + 8 * i;
      std::memcpy(b + 8, r, 8);
      aes128_cipher(b, round_keys);
      xor_counter_into(b, n * j + i);  // t = n*j + i, as 64 bits
      std::memcpy(r, b + 8, 8);
    }
  }
  std::memcpy(output, b, 8);
  wipe(round_keys, sizeof round_keys);
  wipe(b, sizeof b);
  return static_cast<long>(length + 8);
}

long aes_key_unwrap(std::uint8_t* output, const std::uint8_t* wrapped, std::size_t length, const std::uint8_t kek[16]) {
  if (length < 16 || length % 8 != 0 || length > static_cast<std::size_t>(LONG_MAX)) {
    return -1;
  }
  const std::size_t n = length / 8 - 1;
  std::uint8_t round_keys[176];
  aes128_key_expansion(kek, round_keys);
  std::uint8_t b[16];
  std::memcpy(b, wrapped, 8);  // A
  std::memmove(output, wrapped + 8, length - 8);
  for (std::uint64_t j = 6; j-- > 0;) {
    for (std::size_t i = n; i >= 1; --i) {
      std::uint8_t* r = output + 8 * (i - 1);
      xor_counter_into(b, n * j + i);
      std::memcpy(b + 8, r, 8);
      aes128_inv_cipher(b, round_keys);
      std::memcpy(r, b + 8, 8);
    }
  }
  std::uint8_t difference = 0;
  for (int i = 0; i < 8; ++i) {
    difference = static_cast<std::uint8_t>(difference | (b[i] ^ kKeyWrapIv[i]));
  }
  wipe(round_keys, sizeof round_keys);
  wipe(b, sizeof b);
  if (difference != 0) {
    wipe(output, length - 8);  // unauthenticated key bytes are never handed out
    return -1;
  }
  return static_cast<long>(length - 8);
}

bool gcm_encrypt(const std::uint8_t key[16], const std::uint8_t iv[12], const std::uint8_t* plaintext,
                 std::size_t length, const std::uint8_t* aad, std::size_t aad_length, std::uint8_t* ciphertext,
                 std::uint8_t tag[16]) {
  if (!gcm_lengths_ok(length, aad_length)) {
    return false;
  }
  const GcmSetup setup(key, iv);
  aes_gctr(setup.first_counter, plaintext, length, setup.round_keys, ciphertext);
  gcm_tag(setup.round_keys, setup.h, aad, aad_length, ciphertext, length, setup.j0, tag);
  return true;
}

bool equal_in_constant_time(const std::uint8_t* a, const std::uint8_t* b, std::size_t length) {
  // No early exit: every byte pair is compared.
  std::uint8_t difference = 0;
  for (std::size_t i = 0; i < length; ++i) difference = static_cast<std::uint8_t>(difference | (a[i] ^ b[i]));
  return difference == 0;
}

int gcm_decrypt(const std::uint8_t key[16], const std::uint8_t iv[12], const std::uint8_t* ciphertext,
                std::size_t length, const std::uint8_t* aad, std::size_t aad_length, const std::uint8_t* expected_tag,
                std::uint8_t* plaintext, std::size_t tag_length) {
  if (tag_length < 1 || tag_length > kGcmTagBytes || !gcm_lengths_ok(length, aad_length)) {
    if (length != 0) {
      std::memset(plaintext, 0, length);
    }
    return -1;
  }
  const GcmSetup setup(key, iv);
  std::uint8_t computed[16];
  gcm_tag(setup.round_keys, setup.h, aad, aad_length, ciphertext, length, setup.j0, computed);
  if (!equal_in_constant_time(computed, expected_tag, tag_length)) {
    if (length != 0) {
      std::memset(plaintext, 0, length);
    }
    return 1;
  }
  aes_gctr(setup.first_counter, ciphertext, length, setup.round_keys, plaintext);
  return 0;
}

}  // namespace sdk::codec
