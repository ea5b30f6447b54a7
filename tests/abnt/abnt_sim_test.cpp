// The ABNT link and the PIMA reader over a pseudo-terminal, against the meter
// simulator (tests/sim/abnt_sim.py): noise, split frames, the key exchange,
// blocks, a silent meter, unasked user-output and PIMA frames.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "../dlms_link/sim_process.h"
#include "abnt/abnt_client.h"
#include "abnt/abnt_exceptions.h"
#include "phy/phy_exceptions.h"
#include "phy/phy_serial.h"
#include "pima/pima_reader.h"

using namespace sdk::abnt;
using dlms_link_test::SimProcess;

namespace {

const std::string kKey = "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F";

// Replies that must arrive get a generous time-out: the simulator shares a
// loaded machine, and the time-out itself is not what these tests look at.
constexpr std::uint8_t kLoadedMachineTimeout = 15;

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

std::string write_table() {
  const std::string path = ::testing::TempDir() + "abnt_sim_table.json";
  std::ofstream(path) << R"({"meter": {"serial": "12345678", "key": ")" << kKey << R"(", "key_required": ["21"]},
    "answers": {"14": "0102030405", "21": "2122", "26": {"blocks": ["01", "02", "03"]}}})";
  return path;
}

std::unique_ptr<sdk::phy::Phy> open_line(SimProcess& sim) {
  sdk::phy::PhySerialConfig config;
  config.port_name = sim.where();
  return sdk::phy::make_phy_serial(config, std::make_shared<sdk::phy::PhyListenerEmpty>(),
                                   std::make_shared<NeverCancelled>());
}

// The hex frame of the n-th command the simulator received (1-based).
std::string command_frame(SimProcess& sim, std::size_t n) {
  std::size_t seen = 0;
  for (const auto& line : sim.lines()) {
    if (line.rfind("EVENT command ", 0) != 0 || ++seen != n) continue;
    return line.substr(line.find("frame=") + 6);
  }
  return "";
}

}  // namespace

TEST(AbntSim, KeyExchangeThroughNoiseAndSplitFrames) {
  SimProcess sim({"--pty", "--table", write_table(), "--fault", "noise:on=21", "--fault", "split:on=21,nth=2,parts=4"},
                 "abnt_sim.py");
  ASSERT_FALSE(sim.ready().empty());
  auto phy = open_line(sim);
  AbntClientSettings settings;
  settings.timeout_s = kLoadedMachineTimeout;
  settings.set_reader_number("000001");
  settings.set_password(kKey, HEXADECIMAL);
  AbntClient client(settings, *phy);
  AbntSerializer& r = client.execute(0x21, [](AbntSerializer&) {});
  r.skip(4);
  EXPECT_EQ(r.get_u16_be(), 0x2122);
  ASSERT_TRUE(sim.saw("EVENT auth_ok"));
  EXPECT_EQ(sim.count("EVENT command ", 5), 5u);
  EXPECT_EQ(command_frame(sim, 5), command_frame(sim, 1)) << "the command went out again byte for byte";
}

TEST(AbntSim, BlocksAndMultipoint) {
  SimProcess sim({"--pty", "--table", write_table()}, "abnt_sim.py");
  ASSERT_FALSE(sim.ready().empty());
  auto phy = open_line(sim);
  AbntClientSettings settings;
  settings.timeout_s = kLoadedMachineTimeout;
  settings.set_address_mode(MULTIPOINT);
  settings.set_serial_number("12345678");
  AbntClient client(settings, *phy);
  AbntSerializer& first = client.execute(0x26, [](AbntSerializer&) {});
  first.skip(4);
  EXPECT_EQ(first.get_u8(), 1);
  for (int block : {2, 3}) {
    AbntSerializer& next = client.read_next_block(0x26);
    next.skip(4);
    EXPECT_EQ(next.get_u8(), block);
  }
  EXPECT_TRUE(sim.saw("EVENT command code=26 multipoint=1 size=71"));
  EXPECT_THROW(client.execute(0x77, [](AbntSerializer&) {}), AbntErrorCmdNotImplemented);
}

TEST(AbntSim, SilentMeterGetsRetriesPlusOneFrames) {
  SimProcess sim({"--pty", "--table", write_table(), "--fault", "silence:on=14,count=0"}, "abnt_sim.py");
  ASSERT_FALSE(sim.ready().empty());
  auto phy = open_line(sim);
  AbntClientSettings settings;
  settings.timeout_s = 1;
  settings.set_retries(2);
  AbntClient client(settings, *phy);
  EXPECT_THROW(client.execute(0x14, [](AbntSerializer&) {}), sdk::phy::PhyExceptionTimeout);
  EXPECT_TRUE(sim.saw("EVENT fault kind=silence"));
  EXPECT_EQ(sim.count("EVENT command code=14", 3), 3u);
}

TEST(AbntSim, UnaskedUserOutputAndPimaFrames) {
  SimProcess sim({"--pty"}, "abnt_sim.py");
  ASSERT_FALSE(sim.ready().empty());
  auto phy = open_line(sim);

  // A 53-byte user-output frame in three pieces after noise.
  AbntClientSettings settings;
  settings.timeout_s = kLoadedMachineTimeout;
  AbntClient client(settings, *phy);
  sim.send("PUSH 00FF13");
  sim.send("UO 53 " + std::string(102, '7') + " 3 20");
  AbntSerializer& uo = client.read_fixed_frame_53();
  EXPECT_EQ(uo.capacity(), 53u);
  EXPECT_EQ(uo.get_u8(), 0x77);

  // PIMA frames: noise, a frame in pieces, then a crypted one.
  sdk::pima::PimaReader normal(*phy, 0);
  sim.send("PUSH AA5500");
  sim.send("PIMA 0102030405 C0FFEE 3 30");
  sdk::ByteBuffer& frame = normal.read_frame();
  EXPECT_EQ(frame.get_bytes(9), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 3, 0xC0, 0xFF, 0xEE}));

  sdk::pima::PimaReader crypted(*phy, 1);
  sim.send("PIMAX 0102030405 0A0B0C0D 1122334455");
  sdk::ByteBuffer& plain = crypted.read_frame();
  plain.skip(5);
  EXPECT_EQ(plain.get_u8(), 5);
  EXPECT_EQ(plain.get_bytes(5), (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55}));
}
