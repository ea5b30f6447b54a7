#pragma once
// AES-128 on single blocks (FIPS 197), AES key wrap and unwrap (RFC 3394) and
// AES-128-GCM with a 96-bit IV (NIST SP 800-38D). Every working state (round
// keys, counter, GHASH value) lives on the stack of one call: all entry points
// are reentrant. Key material is wiped from the stack before returning.

#include <cstddef>
#include <cstdint>

namespace sdk::codec {

inline constexpr std::size_t kAesBlockBytes = 16;
inline constexpr std::size_t kAes128KeyBytes = 16;
inline constexpr std::size_t kAes128RoundKeyBytes = 176;  // 11 round keys
inline constexpr std::size_t kGcmIvBytes = 12;
inline constexpr std::size_t kGcmTagBytes = 16;
inline constexpr std::size_t kKeyWrapSemiblockBytes = 8;

// Largest GCM data length with a 96-bit IV: (2^32 - 2) blocks (SP 800-38D).
inline constexpr std::uint64_t kGcmMaxDataBytes = (std::uint64_t{1} << 36) - 32;
// Largest AAD whose bit length fits the 64-bit length field.
inline constexpr std::uint64_t kGcmMaxAadBytes = (std::uint64_t{1} << 61) - 1;

// input and output may be the same area.
void aes128_ecb_encrypt(const std::uint8_t input[16], const std::uint8_t key[16], std::uint8_t output[16]);
void aes128_ecb_decrypt(const std::uint8_t input[16], const std::uint8_t key[16], std::uint8_t output[16]);

// RFC 3394 wrap with the default IV A6A6A6A6A6A6A6A6. output holds length + 8
// bytes. Returns length + 8, or -1 when length is 0 or not a multiple of 8
// (nothing is written then). Any number of blocks is wrapped (t as 64 bits).
long aes_key_wrap(std::uint8_t* output, const std::uint8_t* key_data, std::size_t length, const std::uint8_t kek[16]);

// RFC 3394 unwrap. output holds length - 8 bytes. Returns length - 8, or -1
// when length is below 16 or not a multiple of 8, or when the integrity check
// fails; on failure the output is all zeros.
long aes_key_unwrap(std::uint8_t* output, const std::uint8_t* wrapped, std::size_t length, const std::uint8_t kek[16]);

// Writes length bytes of ciphertext and the full 16-byte tag. Returns false,
// writing nothing, when length or aad_length exceed the GCM limits above.
bool gcm_encrypt(const std::uint8_t key[16], const std::uint8_t iv[12], const std::uint8_t* plaintext,
                 std::size_t length, const std::uint8_t* aad, std::size_t aad_length, std::uint8_t* ciphertext,
                 std::uint8_t tag[16]);

// Returns 0 when the first tag_length bytes of the computed tag equal the
// expected tag; the plaintext is then written. Returns non-zero, with the
// plaintext output all zeros, on a tag mismatch, a tag_length outside 1..16 or
// lengths beyond the GCM limits. The tag is checked before anything is
// decrypted, so ciphertext and plaintext may be the same area.
int gcm_decrypt(const std::uint8_t key[16], const std::uint8_t iv[12], const std::uint8_t* ciphertext,
                std::size_t length, const std::uint8_t* aad, std::size_t aad_length, const std::uint8_t* expected_tag,
                std::uint8_t* plaintext, std::size_t tag_length);

// True when the two byte runs are equal; the time taken depends on the length
// only, never on where the runs differ (for tags and authentication values).
bool equal_in_constant_time(const std::uint8_t* a, const std::uint8_t* b, std::size_t length);

// Building blocks, exposed for the callers that need one AES round key set
// for many blocks (and for tests).
void aes128_key_expansion(const std::uint8_t key[16], std::uint8_t round_keys[176]);
void aes128_cipher(std::uint8_t block[16], const std::uint8_t round_keys[176]);
void aes128_inv_cipher(std::uint8_t block[16], const std::uint8_t round_keys[176]);

}  // namespace sdk::codec
