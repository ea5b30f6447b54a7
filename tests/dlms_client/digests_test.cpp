#include <gtest/gtest.h>

#include <string>

#include "dlms/client/digests.h"

namespace sdk::dlms {
namespace {

std::string md5_of(const std::string& text) {
  return md5_hex(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(Digests, Rfc1321AndFips180SuitesInLowerCaseHex) {
  struct Case {
    std::string input, md5, sha1;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      // 55 bytes end in one final block, 56 need two.
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65", "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218", "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(md5_of(c.input), c.md5) << c.input.size();
    EXPECT_EQ(sha1_hex(c.input), c.sha1) << c.input.size();
  }
}

TEST(Digests, IncrementalContextMatchesOneShotAndRestarts) {
  Sha1 sha1;
  const std::string text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  for (char c : text) sha1.update(reinterpret_cast<const std::uint8_t*>(&c), 1);
  EXPECT_EQ(sha1.final_hex(), sha1_hex(text));
  EXPECT_EQ(sha1.final_hex(), sha1_hex(""));  // fresh after final
}

TEST(SmallHelpers, DurationsAndStates) {
  const struct {
    std::uint16_t seconds, value;
    std::uint32_t unit;
  } durations[] = {{0, 0, 19},    {59, 59, 19},  {60, 1, 20},    {3599, 59, 20},
                   {3600, 1, 21}, {7199, 1, 21}, {65535, 18, 21}};
  for (const auto& d : durations) {
    const Duration got = seconds_to_duration(d.seconds);
    EXPECT_EQ(got.value, d.value) << d.seconds;
    EXPECT_EQ(got.unit, d.unit) << d.seconds;
  }
  EXPECT_EQ(status_word_to_state(0), 0u);
  EXPECT_EQ(status_word_to_state(1), 1u);
  EXPECT_EQ(status_word_to_state(2), 2u);
  EXPECT_EQ(status_word_to_state(0xFFFF), 2u);
}

TEST(SmallHelpers, SkipStopsAtTheEnd) {
  const std::uint8_t data[4] = {1, 2, 3, 4};
  ByteBuffer buffer(data, sizeof data);
  skip_bytes(buffer, 3);
  EXPECT_EQ(buffer.position(), 3u);
  skip_bytes(buffer, 255);
  EXPECT_EQ(buffer.position(), 4u);
}

}  // namespace
}  // namespace sdk::dlms
