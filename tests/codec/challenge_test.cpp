#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "codec/challenge.h"

namespace {

using namespace sdk::codec;
using Bytes = std::vector<std::uint8_t>;

TEST(Challenge, FillsExactlyCountFreshBytes) {
  Bytes zero_count(8, 0xEE);
  ASSERT_TRUE(challenge_bytes(zero_count.data(), 0));
  EXPECT_EQ(zero_count, Bytes(8, 0xEE));

  for (std::size_t count : {8U, 16U, 255U}) {
    Bytes first(count + 4, 0xEE);
    Bytes second(count + 4, 0xEE);
    ASSERT_TRUE(challenge_bytes(first.data(), count));
    ASSERT_TRUE(challenge_bytes(second.data(), count));
    EXPECT_NE(first, second) << count;
    for (std::size_t i = count; i < count + 4; ++i) {
      EXPECT_EQ(first[i], 0xEE) << "written beyond count";
    }
    // 8 random bytes all equal to the guard value is a 2^-64 event.
    EXPECT_NE(Bytes(first.begin(), first.begin() + 8), Bytes(8, 0xEE));
  }
}

ssize_t failing_source(void*, std::size_t, unsigned int) {
  errno = ENOSYS;
  return -1;
}

ssize_t stalled_source(void*, std::size_t, unsigned int) { return 0; }

int interrupted_calls = 0;
ssize_t interrupted_then_short_source(void* buffer, std::size_t length, unsigned int) {
  if (interrupted_calls++ % 2 == 0) {
    errno = EINTR;
    return -1;
  }
  static_cast<std::uint8_t*>(buffer)[0] = 0x42;  // one byte per draw
  (void)length;
  return 1;
}

ssize_t overreporting_source(void*, std::size_t length, unsigned int) { return static_cast<ssize_t>(length + 1); }

TEST(Challenge, FailedDrawIsReportedAndLeavesNoPartialChallenge) {
  for (RandomSource source : {&failing_source, &stalled_source, &overreporting_source}) {
    Bytes buffer(16, 0xEE);
    EXPECT_FALSE(challenge_bytes_from(source, buffer.data(), 12));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 12), Bytes(12, 0));
    EXPECT_EQ(buffer[12], 0xEE);
  }
}

TEST(Challenge, InterruptedAndShortDrawsAreCompleted) {
  Bytes buffer(10, 0);
  EXPECT_TRUE(challenge_bytes_from(&interrupted_then_short_source, buffer.data(), buffer.size()));
  EXPECT_EQ(buffer, Bytes(10, 0x42));
}

}  // namespace
