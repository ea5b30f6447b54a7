// The serial transport under a stream of DLMS exchanges with the meter
// simulator over a pseudo-terminal: every fast answer is kept.
#include <gtest/gtest.h>

#include <atomic>

#include "sim_process.h"
#include "sim_session.h"

namespace {

using namespace dlms_link_test;

class CountingListener : public sdk::phy::PhyListener {
 public:
  void on_rx(const std::uint8_t*, std::uint32_t) override {}
  void on_tx(const std::uint8_t*, std::uint32_t count) override {
    if (count > 0) ++frames_sent;
  }
  std::atomic<int> frames_sent{0};
};

// 200 GETs back to back, the simulated meter answering after its turnaround
// as a real one does: a reply lost to the purge that follows each write would
// show as a re-sent frame.
TEST(SerialTransportOnTheSimulator, TwoHundredUnpacedGetsLoseNoReply) {
  SimProcess sim({"--pty", "--link", "hdlc", "--quiet"});
  ASSERT_FALSE(sim.ready().empty());
  auto listener = std::make_shared<CountingListener>();
  sdk::dlms::link_layer::PhyHandle phy = open_pty(sim.where(), listener);
  Session session(phy, lls_settings(1));
  session.client().connect();
  const int before = listener->frames_sent;
  for (int i = 0; i < 200; ++i) ASSERT_EQ(session.read_clock().size(), 12u) << i;
  EXPECT_EQ(listener->frames_sent - before, 200) << "a request was sent again: its reply was lost";
  session.client().disconnect();
}

}  // namespace
