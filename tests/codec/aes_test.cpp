#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "codec/aes.h"
#include "vector_file.h"

namespace {

using namespace sdk::codec;
using test::from_hex;
using Bytes = std::vector<std::uint8_t>;

Bytes random_bytes(std::mt19937& rng, std::size_t n) {
  Bytes b(n);
  for (auto& x : b) {
    x = static_cast<std::uint8_t>(rng());
  }
  return b;
}

// --- OpenSSL references --------------------------------------------------

struct CipherCtx {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

Bytes openssl_ecb(const Bytes& key, const Bytes& in, bool encrypt) {
  CipherCtx c;
  Bytes out(in.size() + 16);
  int n = 0;
  int m = 0;
  EVP_CipherInit_ex(c.ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0);
  EVP_CIPHER_CTX_set_padding(c.ctx, 0);
  EVP_CipherUpdate(c.ctx, out.data(), &n, in.data(), static_cast<int>(in.size()));
  EVP_CipherFinal_ex(c.ctx, out.data() + n, &m);
  out.resize(static_cast<std::size_t>(n + m));
  return out;
}

Bytes openssl_wrap(const Bytes& kek, const Bytes& in) {
  CipherCtx c;
  EVP_CIPHER_CTX_set_flags(c.ctx, EVP_CIPHER_CTX_FLAG_WRAP_ALLOW);
  EVP_EncryptInit_ex(c.ctx, EVP_aes_128_wrap(), nullptr, kek.data(), nullptr);
  Bytes out(in.size() + 16);
  int n = 0;
  EVP_EncryptUpdate(c.ctx, out.data(), &n, in.data(), static_cast<int>(in.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

struct Sealed {
  Bytes ciphertext;
  Bytes tag;
};

Sealed openssl_gcm_seal(const Bytes& key, const Bytes& iv, const Bytes& aad, const Bytes& plaintext) {
  CipherCtx c;
  EVP_EncryptInit_ex(c.ctx, EVP_aes_128_gcm(), nullptr, key.data(), iv.data());
  int n = 0;
  if (!aad.empty()) {
    EVP_EncryptUpdate(c.ctx, nullptr, &n, aad.data(), static_cast<int>(aad.size()));
  }
  Sealed s{Bytes(plaintext.size() + 16), Bytes(16)};
  EVP_EncryptUpdate(c.ctx, s.ciphertext.data(), &n, plaintext.data(), static_cast<int>(plaintext.size()));
  int m = 0;
  EVP_EncryptFinal_ex(c.ctx, s.ciphertext.data() + n, &m);
  s.ciphertext.resize(static_cast<std::size_t>(n + m));
  EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, 16, s.tag.data());
  return s;
}

// --- AES-128 blocks --------------------------------------------------------

TEST(Aes128, Fips197ExampleAndKeyExpansion) {
  const Bytes key = from_hex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = from_hex("00112233445566778899aabbccddeeff");
  const Bytes cipher = from_hex("69c4e0d86a7b0430d8cdb78070b4c55a");
  std::uint8_t out[16];
  aes128_ecb_encrypt(plain.data(), key.data(), out);
  EXPECT_EQ(Bytes(out, out + 16), cipher);
  aes128_ecb_decrypt(out, key.data(), out);  // in place
  EXPECT_EQ(Bytes(out, out + 16), plain);

  // Appendix A.1: the last round key of 2b7e1516 28aed2a6 abf71588 09cf4f3c.
  std::uint8_t round_keys[176];
  aes128_key_expansion(from_hex("2b7e151628aed2a6abf7158809cf4f3c").data(), round_keys);
  EXPECT_EQ(Bytes(round_keys + 160, round_keys + 176), from_hex("d014f9a8c9ee2589e13f0cc8b6630ca6"));
}

TEST(Aes128, RandomBlocksMatchOpenSsl) {
  std::mt19937 rng(197);
  for (int i = 0; i < 500; ++i) {
    const Bytes key = random_bytes(rng, 16);
    const Bytes block = random_bytes(rng, 16);
    std::uint8_t out[16];
    aes128_ecb_encrypt(block.data(), key.data(), out);
    ASSERT_EQ(Bytes(out, out + 16), openssl_ecb(key, block, true));
    aes128_ecb_decrypt(block.data(), key.data(), out);
    ASSERT_EQ(Bytes(out, out + 16), openssl_ecb(key, block, false));
  }
}

// --- key wrap ----------------------------------------------------------------

TEST(AesKeyWrap, Rfc3394ExampleAndTamperedInput) {
  const Bytes kek = from_hex("000102030405060708090A0B0C0D0E0F");
  const Bytes key_data = from_hex("00112233445566778899AABBCCDDEEFF");
  const Bytes wrapped = from_hex("1FA68B0A8112B447AEF34BD8FB5A7B829D3E862371D2CFE5");
  Bytes out(24);
  ASSERT_EQ(aes_key_wrap(out.data(), key_data.data(), key_data.size(), kek.data()), 24);
  EXPECT_EQ(out, wrapped);

  Bytes unwrapped(16);
  ASSERT_EQ(aes_key_unwrap(unwrapped.data(), wrapped.data(), wrapped.size(), kek.data()), 16);
  EXPECT_EQ(unwrapped, key_data);

  for (std::size_t at = 0; at < wrapped.size(); ++at) {
    Bytes tampered = wrapped;
    tampered[at] ^= 0x01;
    Bytes result(16, 0xCC);
    EXPECT_EQ(aes_key_unwrap(result.data(), tampered.data(), tampered.size(), kek.data()), -1);
    EXPECT_EQ(result, Bytes(16, 0x00)) << "unverified key bytes left in the output";
  }
}

TEST(AesKeyWrap, BadLengthsAreRefusedWithoutWriting) {
  const Bytes kek(16, 0x11);
  const Bytes data(64, 0x22);
  struct Case {
    bool wrap;
    std::size_t length;
  };
  for (const Case c : {Case{true, 0}, Case{true, 20}, Case{true, 7}, Case{false, 20}, Case{false, 8}, Case{false, 0},
                       Case{false, 15}}) {
    SCOPED_TRACE(std::string(c.wrap ? "wrap " : "unwrap ") + std::to_string(c.length));
    Bytes out(80, 0xCC);
    const long result = c.wrap ? aes_key_wrap(out.data(), data.data(), c.length, kek.data())
                               : aes_key_unwrap(out.data(), data.data(), c.length, kek.data());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(out, Bytes(80, 0xCC));
  }
}

TEST(AesKeyWrap, NistKwFiles) {
  std::size_t wrapped_count = 0;
  for (const auto& r : test::read_vector_file("keywrap/kwtestvectors/KW_AE_128.txt")) {
    const Bytes k = from_hex(r.at("k"));
    const Bytes p = from_hex(r.at("p"));
    Bytes out(p.size() + 8);
    ASSERT_EQ(aes_key_wrap(out.data(), p.data(), p.size(), k.data()), static_cast<long>(p.size() + 8));
    ASSERT_EQ(out, from_hex(r.at("c"))) << "plaintext bytes " << p.size();
    ++wrapped_count;
  }
  std::size_t unwrapped_count = 0;
  std::size_t refused_count = 0;
  for (const auto& r : test::read_vector_file("keywrap/kwtestvectors/KW_AD_128.txt")) {
    const Bytes k = from_hex(r.at("k"));
    const Bytes c = from_hex(r.at("c"));
    Bytes out(c.size() - 8, 0xCC);
    const long result = aes_key_unwrap(out.data(), c.data(), c.size(), k.data());
    if (r.fail) {
      ASSERT_EQ(result, -1);
      ASSERT_EQ(out, Bytes(c.size() - 8, 0));
      ++refused_count;
    } else {
      ASSERT_EQ(result, static_cast<long>(c.size() - 8));
      ASSERT_EQ(out, from_hex(r.at("p")));
      ++unwrapped_count;
    }
  }
  // Records of up to 4096 bits (64 blocks) carry the step counter past 255.
  EXPECT_GT(wrapped_count, 100U) << "install python3-cryptography-vectors";
  EXPECT_GT(unwrapped_count, 50U);
  EXPECT_GT(refused_count, 10U);
}

TEST(AesKeyWrap, RandomLengthsMatchOpenSsl) {
  std::mt19937 rng(3394);
  for (std::size_t blocks = 2; blocks <= 70; ++blocks) {
    const Bytes kek = random_bytes(rng, 16);
    const Bytes data = random_bytes(rng, blocks * 8);
    Bytes out(data.size() + 8);
    ASSERT_EQ(aes_key_wrap(out.data(), data.data(), data.size(), kek.data()), static_cast<long>(data.size() + 8));
    ASSERT_EQ(out, openssl_wrap(kek, data)) << blocks << " blocks";
    Bytes back(data.size());
    ASSERT_EQ(aes_key_unwrap(back.data(), out.data(), out.size(), kek.data()), static_cast<long>(data.size()));
    ASSERT_EQ(back, data);
  }
}

// --- GCM ---------------------------------------------------------------------

struct GcmCase {
  std::string name;
  std::string key, iv, plaintext, aad, ciphertext, tag;
};

TEST(AesGcm, PublishedTestCases) {
  // The GCM specification's test cases 1-4 (AES-128, 96-bit IV).
  const std::string key = "feffe9928665731c6d6a8f9467308308";
  const std::string iv = "cafebabefacedbaddecaf888";
  const std::string p64 =
      "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525"
      "b16aedf5aa0de657ba637b391aafd255";
  const std::string c64 =
      "42831ec2217774244b7221b784d0d49ce3aa212f2c02a4e035c17e2329aca12e21d514b25466931c7d8f6a5aac84aa05"
      "1ba30b396a0aac973d58e091473f5985";
  const std::vector<GcmCase> cases = {
      {"empty", std::string(32, '0'), std::string(24, '0'), "", "", "", "58e2fccefa7e3061367f1d57a4e7455a"},
      {"one zero block", std::string(32, '0'), std::string(24, '0'), std::string(32, '0'), "",
       "0388dace60b6a392f328c2b971b2fe78", "ab6e47d42cec13bdf53a67b21257bddf"},
      {"64 bytes, no AAD", key, iv, p64, "", c64, "4d5c2af327cd64a62cf35abd2ba6fab4"},
      {"60 bytes with AAD", key, iv, p64.substr(0, 120), "feedfacedeadbeeffeedfacedeadbeefabaddad2", c64.substr(0, 120),
       "5bc94fbc3221a5db94fae95ae7121a47"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes k = from_hex(c.key), v = from_hex(c.iv), p = from_hex(c.plaintext), a = from_hex(c.aad);
    Bytes ct(p.size());
    std::uint8_t tag[16];
    ASSERT_TRUE(gcm_encrypt(k.data(), v.data(), p.data(), p.size(), a.data(), a.size(), ct.data(), tag));
    EXPECT_EQ(ct, from_hex(c.ciphertext));
    EXPECT_EQ(Bytes(tag, tag + 16), from_hex(c.tag));
    Bytes back(p.size(), 0xCC);
    EXPECT_EQ(gcm_decrypt(k.data(), v.data(), ct.data(), ct.size(), a.data(), a.size(), tag, back.data(), 16), 0);
    EXPECT_EQ(back, p);
  }
}

TEST(AesGcm, EmptyInputTagIsTheEncryptedJ0) {
  const Bytes key = from_hex("000102030405060708090a0b0c0d0e0f");
  const Bytes iv = from_hex("0f0e0d0c0b0a090807060504");
  std::uint8_t tag[16];
  ASSERT_TRUE(gcm_encrypt(key.data(), iv.data(), nullptr, 0, nullptr, 0, nullptr, tag));
  Bytes j0 = iv;
  j0.insert(j0.end(), {0, 0, 0, 1});
  std::uint8_t expected[16];
  aes128_ecb_encrypt(j0.data(), key.data(), expected);
  EXPECT_EQ(Bytes(tag, tag + 16), Bytes(expected, expected + 16));
}

TEST(AesGcm, NistEncryptAndDecryptFiles) {
  std::size_t encrypted = 0;
  for (const auto& r : test::read_vector_file("ciphers/AES/GCM/gcmEncryptExtIV128.rsp")) {
    if (r.section.at("ivlen") != "96") {
      continue;
    }
    const Bytes k = from_hex(r.at("key")), v = from_hex(r.at("iv")), p = from_hex(r.at("pt"));
    const Bytes a = from_hex(r.at("aad")), expected_tag = from_hex(r.at("tag"));
    Bytes ct(p.size());
    std::uint8_t tag[16];
    ASSERT_TRUE(gcm_encrypt(k.data(), v.data(), p.data(), p.size(), a.data(), a.size(), ct.data(), tag));
    ASSERT_EQ(ct, from_hex(r.at("ct")));
    ASSERT_EQ(Bytes(tag, tag + expected_tag.size()), expected_tag);  // shorter tags are prefixes
    ++encrypted;
  }
  std::size_t opened = 0;
  std::size_t refused = 0;
  for (const auto& r : test::read_vector_file("ciphers/AES/GCM/gcmDecrypt128.rsp")) {
    if (r.section.at("ivlen") != "96") {
      continue;
    }
    const Bytes k = from_hex(r.at("key")), v = from_hex(r.at("iv")), c = from_hex(r.at("ct"));
    const Bytes a = from_hex(r.at("aad")), tag = from_hex(r.at("tag"));
    Bytes out(c.size(), 0xCC);
    const int result =
        gcm_decrypt(k.data(), v.data(), c.data(), c.size(), a.data(), a.size(), tag.data(), out.data(), tag.size());
    if (r.fail) {
      ASSERT_NE(result, 0);
      ASSERT_EQ(out, Bytes(c.size(), 0));
      ++refused;
    } else {
      ASSERT_EQ(result, 0);
      ASSERT_EQ(out, from_hex(r.at("pt")));
      ++opened;
    }
  }
  EXPECT_GT(encrypted, 1000U) << "install python3-cryptography-vectors";
  EXPECT_GT(opened, 500U);
  EXPECT_GT(refused, 300U);
}

TEST(AesGcm, RandomLengthsMatchOpenSsl) {
  std::mt19937 rng(38);
  // AAD beyond 255 bytes and data beyond 4095 bytes included, most not block multiples.
  for (int round = 0; round < 400; ++round) {
    const Bytes key = random_bytes(rng, 16), iv = random_bytes(rng, 12);
    const Bytes aad = random_bytes(rng, round % 7 == 0 ? 0 : rng() % 600);
    const Bytes plaintext = random_bytes(rng, round % 5 == 0 ? rng() % 9000 : rng() % 100);
    const Sealed expected = openssl_gcm_seal(key, iv, aad, plaintext);
    Bytes ct(plaintext.size());
    std::uint8_t tag[16];
    ASSERT_TRUE(
        gcm_encrypt(key.data(), iv.data(), plaintext.data(), plaintext.size(), aad.data(), aad.size(), ct.data(), tag));
    ASSERT_EQ(ct, expected.ciphertext) << "aad " << aad.size() << " data " << plaintext.size();
    ASSERT_EQ(Bytes(tag, tag + 16), expected.tag) << "aad " << aad.size() << " data " << plaintext.size();

    // Decrypt in place against OpenSSL's tag, cut to a random length.
    const std::size_t tag_length = 1 + rng() % 16;
    Bytes in_place = expected.ciphertext;
    ASSERT_EQ(gcm_decrypt(key.data(), iv.data(), in_place.data(), in_place.size(), aad.data(), aad.size(),
                          expected.tag.data(), in_place.data(), tag_length),
              0);
    ASSERT_EQ(in_place, plaintext);
  }
}

TEST(AesGcm, TagFailureWritesNoPlaintext) {
  std::mt19937 rng(800);
  const Bytes key = random_bytes(rng, 16), iv = random_bytes(rng, 12);
  const Bytes aad = random_bytes(rng, 17), plaintext = random_bytes(rng, 45);
  const Sealed sealed = openssl_gcm_seal(key, iv, aad, plaintext);
  auto open = [&](Bytes ct, Bytes a, Bytes tag, std::size_t tag_length, Bytes& out) {
    out.assign(ct.size(), 0xCC);
    return gcm_decrypt(key.data(), iv.data(), ct.data(), ct.size(), a.data(), a.size(), tag.data(), out.data(),
                       tag_length);
  };
  Bytes out;
  // Tag length 12: the last four tag bytes are not compared, each of the first twelve is.
  for (std::size_t at = 0; at < 16; ++at) {
    Bytes tag = sealed.tag;
    tag[at] ^= 0x80;
    const int result = open(sealed.ciphertext, aad, tag, 12, out);
    if (at < 12) {
      EXPECT_NE(result, 0) << "tag byte " << at;
      EXPECT_EQ(out, Bytes(out.size(), 0));
    } else {
      EXPECT_EQ(result, 0) << "tag byte " << at;
      EXPECT_EQ(out, plaintext);
    }
  }
  Bytes ct = sealed.ciphertext;
  ct.back() ^= 1;
  EXPECT_NE(open(ct, aad, sealed.tag, 16, out), 0);
  EXPECT_EQ(out, Bytes(out.size(), 0));
  Bytes a = aad;
  a[0] ^= 1;
  EXPECT_NE(open(sealed.ciphertext, a, sealed.tag, 16, out), 0);
  EXPECT_EQ(out, Bytes(out.size(), 0));
  for (std::size_t bad_length : {std::size_t{0}, std::size_t{17}}) {
    EXPECT_NE(open(sealed.ciphertext, aad, sealed.tag, bad_length, out), 0);
    EXPECT_EQ(out, Bytes(out.size(), 0));
  }
}

TEST(AesGcm, ConcurrentCallsKeepTheirOwnState) {
  auto worker = [](unsigned seed, bool* ok) {
    std::mt19937 rng(seed);
    for (int i = 0; i < 100 && *ok; ++i) {
      const Bytes key = random_bytes(rng, 16), iv = random_bytes(rng, 12);
      const Bytes aad = random_bytes(rng, 17), plaintext = random_bytes(rng, rng() % 300);
      const Sealed expected = openssl_gcm_seal(key, iv, aad, plaintext);
      Bytes ct(plaintext.size());
      std::uint8_t tag[16];
      gcm_encrypt(key.data(), iv.data(), plaintext.data(), plaintext.size(), aad.data(), aad.size(), ct.data(), tag);
      Bytes wrapped(24);
      aes_key_wrap(wrapped.data(), key.data(), 16, key.data());
      *ok = ct == expected.ciphertext && Bytes(tag, tag + 16) == expected.tag && wrapped == openssl_wrap(key, key);
    }
  };
  bool ok[4] = {true, true, true, true};
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < 4; ++t) {
    threads.emplace_back(worker, t, &ok[t]);
  }
  for (auto& t : threads) {
    t.join();
  }
  for (bool each : ok) {
    EXPECT_TRUE(each);
  }
}

}  // namespace

namespace sdk::codec {
// Tags and authentication values are compared whole: a difference anywhere,
// first byte or last, makes them unequal.
TEST(ConstantTimeEqual, DifferenceAnywhereIsSeen) {
  const std::uint8_t a[4] = {1, 2, 3, 4};
  const std::uint8_t first[4] = {0, 2, 3, 4};
  const std::uint8_t last[4] = {1, 2, 3, 5};
  EXPECT_TRUE(equal_in_constant_time(a, a, 4));
  EXPECT_FALSE(equal_in_constant_time(a, first, 4));
  EXPECT_FALSE(equal_in_constant_time(a, last, 4));
  EXPECT_TRUE(equal_in_constant_time(a, last, 3));
  EXPECT_TRUE(equal_in_constant_time(a, first, 0));
}
}  // namespace sdk::codec
