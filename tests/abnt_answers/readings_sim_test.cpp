// Answer decoders on the link's reply reader, the load-profile buffer and the
// diagnosis reading over a pseudo-terminal against the ABNT meter simulator
// (tests/sim/abnt_sim.py).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "../dlms_link/sim_process.h"
#include "abnt/answers/abnt14522.h"
#include "abnt/answers/diagnosis.h"
#include "abnt/answers/load_profile_buffer.h"
#include "phy/phy_serial.h"
#include "readings_support.h"

using namespace sdk::abnt;
using dlms_link_test::SimProcess;

namespace {

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

std::string repeat(const std::string& unit, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += unit;
  return text;
}

// Totalizers from byte 5: byte i holds i's low byte.
std::string counting_data() {
  std::string text;
  for (int i = 5; i < 256; ++i) text += abnt_test::hex_text({static_cast<uint8_t>(i)});
  return text;
}

// Diagnosis frames from byte 7: the first holds byte 7, the count 3 and then
// 0xD0 bytes; the two further ones 0xD1 and 0xD2 bytes. The mass-memory
// configuration from byte 7: bytes 7 to 48 count up from 1.
std::string write_table() {
  const std::string path = ::testing::TempDir() + "abnt_readings_table.json";
  std::ofstream(path) << R"({"meter": {"serial": "0A0B0C0D"}, "answers": {"52": {"blocks": [")"
                      << abnt_test::hex_text(abnt_test::block_data(0, 0x0000)) << R"(", ")"
                      << abnt_test::hex_text(abnt_test::block_data(1, 0x0001)) << R"(", ")"
                      << abnt_test::hex_text(abnt_test::block_data(2, 0x1002)) << R"("]},)"
                      << R"("98:RAB+00": "420003)" << repeat("D0", 246) << R"(",)"
                      << R"("98:RAB+01": {"sequence": [")" << repeat("D1", 249) << R"(", ")" << repeat("D2", 249)
                      << R"("]}, "23": ")" << counting_data() << R"(", "98:R4C": ")"
                      << "0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122230125232728292A"
                      << R"("}})";
  return path;
}

// The hex frame of every command the simulator received, in order.
std::vector<std::string> command_frames(SimProcess& sim) {
  std::vector<std::string> frames;
  for (const auto& line : sim.lines()) {
    if (line.rfind("EVENT command ", 0) == 0) frames.push_back(line.substr(line.find("frame=") + 6));
  }
  return frames;
}

// The simulator on a pseudo-terminal and a link to it.
class AbntReadingsSim : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(sim.ready().empty()); }

  static std::unique_ptr<sdk::phy::Phy> open_line(SimProcess& process) {
    sdk::phy::PhySerialConfig config;
    config.port_name = process.where();
    return sdk::phy::make_phy_serial(config, std::make_shared<sdk::phy::PhyListenerEmpty>(),
                                     std::make_shared<NeverCancelled>());
  }

  SimProcess sim{{"--pty", "--table", write_table()}, "abnt_sim.py"};
  std::unique_ptr<sdk::phy::Phy> phy = open_line(sim);
  AbntClientSettings settings;
  AbntClient client{settings, *phy};
};

}  // namespace

TEST_F(AbntReadingsSim, ThreeBlockLoadProfileContinuedByAck) {
  abnt_test::RecordingProfile profile(&client, 1, 0xFFFFFFFF);
  profile.read();

  EXPECT_EQ(profile.finishes, 1);
  abnt_test::expect_block_samples(profile.records, 3 * abnt_test::kSamplesPerBlock);
  EXPECT_EQ(sim.count("EVENT command code=52"), 1u);
  EXPECT_TRUE(sim.saw("EVENT ack pending=0"));
  EXPECT_EQ(sim.count("EVENT ack "), 2u);
}

TEST_F(AbntReadingsSim, MultiFrameDiagnosis) {
  AbntDiagnosis diagnosis(&client);
  const auto texts = diagnosis.make_cmd_98ab_info();

  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].size(), 496u);
  EXPECT_EQ(texts[0].substr(0, 492), repeat("D0", 246));
  EXPECT_EQ(texts[1].size(), 502u);
  EXPECT_EQ(texts[1].substr(0, 498), repeat("D1", 249));
  EXPECT_EQ(texts[2].substr(0, 498), repeat("D2", 249));
  const auto frames = command_frames(sim);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].substr(8, 6), "52AB00");
  EXPECT_EQ(frames[1].substr(8, 6), "52AB01");
  EXPECT_EQ(frames[2].substr(8, 6), "52AB01");
  EXPECT_EQ(sim.count("EVENT command code=98"), 3u);
}

TEST_F(AbntReadingsSim, DecodersReadTheLinksReplyReader) {
  Abnt14522 abnt;
  const Cmd23 totalizers = abnt.execute_cmd23(client.execute(0x23, [](AbntSerializer&) {}));
  EXPECT_EQ(totalizers.channels[0].energy_general, "0506070809");
  EXPECT_EQ(totalizers.channels[2].demand_reverse_cumulative_reserved, "E0E1E2");
  EXPECT_EQ(totalizers.trailing_demand_4, "F6F7F8");

  // The mass-memory configuration advances the link's own reader.
  AbntSerializer& reader = client.execute_extended_read(0x4C, [](AbntSerializer&) {});
  const Cmd984C config = abnt.execute_cmd98_4c(reader);
  EXPECT_EQ(reader.position(), 49u);
  EXPECT_EQ(config.byte_8, 0x02);
  EXPECT_EQ(config.word_12, 0x06070809u);
  EXPECT_EQ(config.half_39, 0x2122);
  EXPECT_EQ(config.billing_state, 0) << "byte 42 is 1";
  EXPECT_EQ(config.billing_day, 25);
  EXPECT_EQ(config.billing_hour, 23);
  EXPECT_EQ(config.word_45, 0x2728292Au);
}
