// Serial reads in slices: the caller sees the line's own time-out, the
// transport is asked (and so looks for cancellation) once per slice.  Ports
// claimed by the server's calls.
#include "services/runner/sliced_reads.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>

#include "phy/phy_exceptions.h"
#include "services/runner/port_claims.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Answers each read with the next scripted burst, or a slice's time-out when
// none is due; every read costs one slice of the fake clock.
class ScriptedLine : public sdk::phy::Phy {
 public:
  ScriptedLine(Clock::time_point& now, std::deque<std::string> bursts)
      : sdk::phy::Phy(sdk::phy::PHY_KIND_SERIAL, "/dev/fake"), now_(now), bursts_(std::move(bursts)) {}

  std::uint32_t write(const std::uint8_t*, std::uint32_t length) override { return length; }
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    ++reads;
    now_ += std::chrono::milliseconds(tvx::runner::read_slice_ms);
    if (bursts_.empty() || bursts_.front().empty()) {
      if (!bursts_.empty()) bursts_.pop_front();
      throw sdk::phy::PhyExceptionTimeout();
    }
    std::string& burst = bursts_.front();
    const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(count, burst.size()));
    std::copy(burst.begin(), burst.begin() + n, buffer);
    burst.erase(0, n);
    if (burst.empty()) bursts_.pop_front();
    return n;
  }
  void configure(const sdk::phy::PhySerialConfig& settings) override { configured = settings; }

  int reads = 0;
  sdk::phy::PhySerialConfig configured;

 private:
  Clock::time_point& now_;
  std::deque<std::string> bursts_;
};

struct Case {
  const char* name;
  std::deque<std::string> bursts;  // "" is one silent slice
  std::uint32_t count;
  std::string expected;  // empty: the read times out
  int reads;
};

TEST(SlicedReads, ReadsEndAsTheLinesOwnTimeOutSays) {
  const Case cases[] = {
      {"silence lasts the whole 1000 ms", {}, 4, "", 20},
      {"a whole answer at once", {"ABCD"}, 4, "ABCD", 1},
      {"an answer in two bursts with a gap", {"AB", "", "", "CD"}, 4, "ABCD", 4},
      {"a short answer waits out the time-out", {"AB"}, 4, "AB", 20},
      {"a late answer inside the time-out", {"", "", "", "", "", "", "", "", "", "ABCD"}, 4, "ABCD", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clock::time_point now{};
    auto line = std::make_unique<ScriptedLine>(now, c.bursts);
    ScriptedLine& inner = *line;
    tvx::runner::SlicedReads phy(std::move(line), sdk::phy::PhySerialConfig(), [&now] { return now; });
    std::uint8_t buffer[8] = {};
    if (c.expected.empty()) {
      EXPECT_THROW(phy.read(buffer, c.count), sdk::phy::PhyExceptionTimeout);
    } else {
      const std::uint32_t n = phy.read(buffer, c.count);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), n), c.expected);
    }
    EXPECT_EQ(inner.reads, c.reads);
  }
}

TEST(SlicedReads, AnInterByteLimitOrANewTimeOutIsHonoured) {
  Clock::time_point now{};
  auto line = std::make_unique<ScriptedLine>(now, std::deque<std::string>{});
  ScriptedLine& inner = *line;
  tvx::runner::SlicedReads phy(std::move(line), sdk::phy::PhySerialConfig(), [&now] { return now; });

  sdk::phy::PhySerialConfig longer;
  longer.timeout.read_timeout_constant = 2000;
  phy.configure(longer);
  EXPECT_EQ(inner.configured.timeout.read_timeout_constant, tvx::runner::read_slice_ms);
  std::uint8_t byte = 0;
  EXPECT_THROW(phy.read(&byte, 1), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(inner.reads, 40);

  sdk::phy::PhySerialConfig inter_byte;
  inter_byte.timeout.inter_byte_timeout = 20;
  phy.configure(inter_byte);
  EXPECT_EQ(inner.configured.timeout.read_timeout_constant, 1000u);
  EXPECT_THROW(phy.read(&byte, 1), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(inner.reads, 41);
}

}  // namespace

namespace {

TEST(PortClaims, APortIsOursUntilEveryClaimIsDropped) {
  tvx::runner::PortClaims claims;
  auto first = claims.claim("/dev/ttyS9");
  auto second = claims.claim("/dev/ttyS9");
  EXPECT_TRUE(claims.held("/dev/ttyS9"));
  EXPECT_FALSE(claims.held("/dev/ttyS8"));
  EXPECT_TRUE(claims.wait_released("/dev/ttyS8", std::chrono::milliseconds(0)));
  first.reset();
  EXPECT_TRUE(claims.held("/dev/ttyS9"));
  std::thread ending([&second] { second.reset(); });
  EXPECT_TRUE(claims.wait_released("/dev/ttyS9", std::chrono::seconds(10)));
  ending.join();
  EXPECT_FALSE(claims.held("/dev/ttyS9"));
}

}  // namespace
