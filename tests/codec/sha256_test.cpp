#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "codec/sha256.h"
#include "vector_file.h"

namespace {

using namespace sdk::codec;
using test::from_hex;
using Bytes = std::vector<std::uint8_t>;
using Digest = std::array<std::uint8_t, 32>;

Bytes text_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

Digest digest_of(Bytes message) {
  Sha256Context context;
  sha256_init(context);
  SdkBuffer buffer;
  sdk_buffer_init(buffer, message.data(), message.size());
  sha256_update(context, buffer);
  EXPECT_EQ(sdk_buffer_remaining(buffer), 0U);
  Digest out{};
  sha256_final(context, out.data());
  return out;
}

Digest openssl_sha256(const Bytes& message) {
  Digest out{};
  SHA256(message.data(), message.size(), out.data());
  return out;
}

Digest openssl_hmac(const Bytes& key, const Bytes& message) {
  Digest out{};
  unsigned int out_length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), message.data(), message.size(), out.data(), &out_length);
  return out;
}

Digest our_hmac(const Bytes& key, Bytes message) {
  Bytes prefixed = {static_cast<std::uint8_t>(key.size())};
  prefixed.insert(prefixed.end(), key.begin(), key.end());
  SdkBuffer buffer;
  sdk_buffer_init(buffer, message.data(), message.size());
  Digest out{};
  hmac_sha256(prefixed.data(), buffer, out.data());
  EXPECT_EQ(sdk_buffer_remaining(buffer), 0U);
  return out;
}

Digest digest_from_hex(const std::string& hex) {
  const Bytes bytes = from_hex(hex);
  Digest d{};
  std::copy(bytes.begin(), bytes.end(), d.begin());
  return d;
}

TEST(Sha256, FipsExamplesAndContextReuse) {
  const auto abc = digest_from_hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const auto two_block = digest_from_hex("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  const Bytes fifty_six = text_bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
  ASSERT_EQ(fifty_six.size(), 56U);
  EXPECT_EQ(digest_of(text_bytes("abc")), abc);
  EXPECT_EQ(digest_of(fifty_six), two_block);

  // sha256_final leaves the context ready for the next message.
  Sha256Context context;
  sha256_init(context);
  Digest out{};
  for (const auto* expected : {&abc, &two_block, &abc}) {
    const Bytes message = expected == &abc ? text_bytes("abc") : fifty_six;
    sha256_update_bytes(context, message.data(), message.size());
    sha256_final(context, out.data());
    EXPECT_EQ(out, *expected);
  }
}

TEST(Sha256, NistShortAndLongMessageFiles) {
  std::size_t checked = 0;
  for (const char* file : {"hashes/SHA2/SHA256ShortMsg.rsp", "hashes/SHA2/SHA256LongMsg.rsp"}) {
    const auto records = test::read_vector_file(file);
    ASSERT_FALSE(records.empty()) << "missing " << file << ": install python3-cryptography-vectors";
    for (const auto& r : records) {
      Bytes message = from_hex(r.at("msg"));
      message.resize(std::stoul(r.at("len")) / 8);
      ASSERT_EQ(digest_of(message), digest_from_hex(r.at("md"))) << file << " len " << r.at("len");
      ++checked;
    }
  }
  EXPECT_GT(checked, 100U);
}

TEST(Sha256, RandomLengthsAndSplitsMatchOpenSsl) {
  std::mt19937 rng(143);
  for (int round = 0; round < 300; ++round) {
    Bytes message(rng() % 3000);
    for (auto& b : message) {
      b = static_cast<std::uint8_t>(rng());
    }
    // Feed in random pieces, through buffers, to cross block edges anywhere.
    Sha256Context context;
    sha256_init(context);
    std::size_t done = 0;
    while (done < message.size()) {
      const std::size_t piece = std::min<std::size_t>(message.size() - done, rng() % 150);
      SdkBuffer buffer;
      sdk_buffer_init(buffer, message.data() + done, piece);
      sha256_update(context, buffer);
      done += piece;
    }
    Digest out{};
    sha256_final(context, out.data());
    ASSERT_EQ(out, openssl_sha256(message)) << "length " << message.size();
  }
}

TEST(HmacSha256, Rfc4231Vectors) {
  const auto records = test::read_vector_file("HMAC/rfc-4231-sha256.txt");
  ASSERT_GE(records.size(), 6U) << "install python3-cryptography-vectors";
  for (const auto& r : records) {
    const Bytes key = from_hex(r.at("key"));  // case 6 and 7 keys (131 bytes) are hashed first
    const Bytes message = from_hex(r.at("msg"));
    const Digest expected = digest_from_hex(r.at("md"));
    EXPECT_EQ(our_hmac(key, message), expected) << "key length " << key.size();
  }
}

TEST(HmacSha256, RandomKeysAndMessagesMatchOpenSsl) {
  std::mt19937 rng(2104);
  // Key lengths of every size 0..100 cover empty, 32, 64 (used as is) and long keys.
  for (std::size_t key_length = 0; key_length <= 100; ++key_length) {
    Bytes key(key_length);
    Bytes message(rng() % 300);
    for (auto& b : key) {
      b = static_cast<std::uint8_t>(rng());
    }
    for (auto& b : message) {
      b = static_cast<std::uint8_t>(rng());
    }
    ASSERT_EQ(our_hmac(key, message), openssl_hmac(key, message)) << "key length " << key_length;
    Digest plain{};
    hmac_sha256_bytes(key.data(), key.size(), message.data(), message.size(), plain.data());
    ASSERT_EQ(plain, openssl_hmac(key, message));
  }
}

TEST(HmacSha256, Key32AreaAsTheAbntClientBuildsIt) {
  std::uint8_t area[33];
  hmac_key32_fill(area, 0);
  EXPECT_EQ(area[0], 32);
  Bytes key(32);
  for (std::size_t i = 0; i < 32; ++i) {
    area[1 + i] = static_cast<std::uint8_t>(i * 7);
    key[i] = area[1 + i];
  }
  Bytes exchange(32, 0x5A);
  SdkBuffer buffer;
  sdk_buffer_init(buffer, exchange.data(), exchange.size());
  Digest out{};
  hmac_sha256(area, buffer, out.data());
  EXPECT_EQ(out, openssl_hmac(key, exchange));
}

// Per-call working state: concurrent HMACs stay correct.
TEST(HmacSha256, ConcurrentComputationsDoNotInterfere) {
  auto worker = [](int seed, bool second, bool* ok) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    for (int i = 0; i < 300 && *ok; ++i) {
      Bytes key(second ? 64 : 32);  // a key of a whole block and a shorter one
      Bytes message(rng() % 200);
      for (auto& b : key) b = static_cast<std::uint8_t>(rng());
      for (auto& b : message) b = static_cast<std::uint8_t>(rng());
      *ok = our_hmac(key, message) == openssl_hmac(key, message);
    }
  };
  bool ok[4] = {true, true, true, true};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back(worker, t, t % 2 == 1, &ok[t]);
  }
  for (auto& t : threads) {
    t.join();
  }
  for (bool each : ok) {
    EXPECT_TRUE(each);
  }
}

}  // namespace
