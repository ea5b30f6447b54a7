// The Jvd, Jvg and Vrk layers over a pseudo-terminal and loopback TCP,
// through the real transports, against the device simulators of tests/sim.
#include <gtest/gtest.h>

#include "jvd/jvd_serializer.h"
#include "jvg/jvg_client.h"
#include "phy/phy_exceptions.h"
#include "sim_transports.h"
#include "vrk/load_profile_buffer.h"
#include "vrk/vrk_client.h"

using namespace meter_protocols_test;

namespace {

const char* const kTransports[] = {"--pty", "--tcp"};
const char* kNumber = "0102030405060A";
const char* kPassword = "A1B2C3";
const std::string kKey =
    "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"
    "202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3F";

sdk::jvd::JvdSettings jvd_settings() {
  sdk::jvd::JvdSettings s;
  s.set_destination_address(0x0011);
  s.source_address = 0xFFFE;
  s.number_of_retries = 2;
  s.timeout = 1;
  return s;
}

void two_bytes(sdk::jvd::JvdSerializer& s) { s.put_u8(0x01).put_u8(0x02); }

}  // namespace

TEST(JvdOverTransports, RetriesAfterNoiseABadSumAndSilence) {
  for (const std::string kind : kTransports) {
    // First reply: noise and a bad sum; second: silence; third: noise, then the frame.
    DeviceSim sim("jvd_sim.py", kind, R"({"address": 17, "replies": {"0x10": "CAFE"}})",
                  {"--fault", "bad_check:nth=1", "--fault", "silence:nth=2", "--fault", "noise:nth=1,count=0"});
    ASSERT_TRUE(sim.ready()) << kind;
    auto phy = open_transport(kind, sim.where());
    sdk::jvd::JvdSerializer serializer(jvd_settings(), *phy);
    sdk::jvd::JvdParser& reply = serializer.request(0x10, two_bytes);
    EXPECT_EQ(serializer.retry_counter(), 2) << kind;
    EXPECT_EQ(reply.get_u16_be(), 0xCAFE) << kind;
    EXPECT_EQ(sim.count("EVENT request control=0x10 source=0xfffe data=0102", "EVENT reply"), 3) << kind;
  }
}

TEST(JvdOverTransports, HeaderFaultsEndTheCommandAtOnce) {
  const struct {
    const char* fault;
    const char* error;
  } cases[] = {{"no_reply_bit", "JvdErrorInvalidControlCodeException"},
               {"wrong_address", "JvdErrorInvalidSourceAddressException"}};
  for (const auto& c : cases) {
    DeviceSim sim("jvd_sim.py", "--tcp", R"({"address": 17})", {"--fault", c.fault});
    ASSERT_TRUE(sim.ready());
    auto phy = open_transport("--tcp", sim.where());
    sdk::jvd::JvdSerializer serializer(jvd_settings(), *phy);
    try {
      serializer.request(0x10, two_bytes);
      ADD_FAILURE() << c.fault;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(sim.count("EVENT request", "EVENT fault"), 1) << c.fault;
  }
}

TEST(JvgOverTransports, WakesTheMeterOnceAndChecksReplies) {
  for (const std::string kind : kTransports) {
    DeviceSim sim("water_sim.py", kind,
                  R"({"asleep": true, "min_preamble": 200, "replies": {"0x0102": "0000 4142", "0x0103": "0000"}})",
                  {"--fault", "bad_check:on=0x0103,nth=1", "--fault", "wrong_meter:on=0x0103,nth=2"});
    ASSERT_TRUE(sim.ready()) << kind;
    auto phy = open_transport(kind, sim.where());
    sdk::jvg_water_meter::JvgMeterSettings settings;
    settings.set_meter_number(kNumber);
    settings.set_password(kPassword);
    sdk::jvg_water_meter::JvgWaterMeterClient client(settings, *phy);
    auto none = [](sdk::jvg_water_meter::JvgWaterMeterSerializer&) {};
    sdk::ByteBuffer& data = client.send_command(0x0102, none, 0);
    EXPECT_EQ(data.get_u16_be(), 0x4142) << kind;
    client.send_command(0x0102, none, 0);
    EXPECT_THROW(client.send_command(0x0103, none, 0), sdk::jvg_water_meter::JvgWaterMeterInvalidCRCException);
    EXPECT_THROW(client.send_command(0x0103, none, 0), sdk::jvg_water_meter::JvgWaterMeterInvalidMeterNumberException);
    EXPECT_EQ(client.send_command(0x0103, none, 0, true).remaining(), 2u);
    EXPECT_EQ(sim.count("EVENT woke", "EVENT reply command=0x103"), 1) << kind;
    EXPECT_EQ(sim.count("EVENT asleep_dropped", "EVENT reply command=0x103"), 0) << kind;
  }
}

namespace {

// Entries of one page: first index, count, then the entries of two bytes each.
class CollectingBuffer : public sdk::vrk::LoadProfileBufferBase {
 public:
  using LoadProfileBufferBase::LoadProfileBufferBase;
  void on_capture_objects() override {}
  void on_entries_page(sdk::ByteBuffer& reply) override {
    ++pages;
    const std::uint16_t first = reply.get_u16_be();
    const std::uint16_t count = reply.get_u16_be();
    EXPECT_EQ(first, entries.size());
    for (std::uint16_t i = 0; i < count; ++i) entries.push_back(reply.get_u16_be());
  }
  void on_entry_count(std::uint16_t) override {}
  void on_entries_done() override { done = true; }
  int pages = 0;
  bool done = false;
  std::vector<std::uint16_t> entries;
};

std::string hex4(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
  return text;
}

// Four groups of 0, 9, 10 and 18 entries (ids 0x100 + 3g, + 1, + 2); entry i
// of a group holds 0x0100 + i.
std::string profile_config(bool asleep) {
  std::string groups;
  const int sizes[] = {0, 9, 10, 18};
  for (int g = 0; g < 4; ++g) {
    std::string entries;
    for (int i = 0; i < sizes[g]; ++i) entries += std::string(i ? ", " : "") + "\"" + hex4(0x0100 + i) + "\"";
    groups += std::string(g ? ", " : "") + "{\"capture_id\": " + std::to_string(0x100 + 3 * g) +
              ", \"entries_id\": " + std::to_string(0x101 + 3 * g) +
              ", \"header_id\": " + std::to_string(0x102 + 3 * g) +
              ", \"capture\": [[57345, 2]], \"header_word\": 1, \"entries\": [" + entries + "]}";
  }
  return std::string("{\"asleep\": ") + (asleep ? "true" : "false") + ", \"min_preamble\": 200, \"hmac\": \"" + kKey +
         "\", \"auth_commands\": [{\"id\": \"0x0500\", \"payload\": \"010203\", \"reply\": \"0001\"}], " +
         "\"profiles\": [" + groups + "]}";
}

sdk::vrk::VrkMeterSettings vrk_settings(std::uint8_t retries) {
  sdk::vrk::VrkMeterSettings s;
  s.set_meter_number(kNumber);
  s.set_password(kPassword);
  s.set_hmac_password(kKey);
  s.set_retries(retries);
  return s;
}

}  // namespace

TEST(VrkOverTransports, LoadProfilesOf0_9_10And18EntriesInPages) {
  for (const std::string kind : kTransports) {
    DeviceSim sim("water_sim.py", kind, profile_config(false));
    ASSERT_TRUE(sim.ready()) << kind;
    auto phy = open_transport(kind, sim.where());
    sdk::vrk::VrkClient client(vrk_settings(0), *phy);
    const struct {
      std::uint16_t count;
      int pages;
    } cases[] = {{0, 0}, {9, 1}, {10, 2}, {18, 2}};
    for (int g = 0; g < 4; ++g) {
      const auto id = static_cast<std::uint16_t>(0x100 + 3 * g);
      CollectingBuffer buffer(client, id, static_cast<std::uint16_t>(id + 1), static_cast<std::uint16_t>(id + 2));
      buffer.read_capture_objects();
      ASSERT_EQ(buffer.capture_entries().size(), 1u);
      EXPECT_EQ(buffer.capture_entries()[0].code, 57345);
      buffer.read_header();
      EXPECT_EQ(buffer.entry_count(), cases[g].count);
      if (cases[g].count == 0) {
        EXPECT_THROW(buffer.read_entries(), sdk::vrk::VrkBufferWithNoDataException);
        continue;
      }
      buffer.read_entries();
      EXPECT_TRUE(buffer.done);
      EXPECT_EQ(buffer.pages, cases[g].pages) << kind << " " << cases[g].count;
      ASSERT_EQ(buffer.entries.size(), cases[g].count) << kind;
      for (std::uint16_t i = 0; i < cases[g].count; ++i) EXPECT_EQ(buffer.entries[i], 0x0100 + i);
    }
    // The empty group's entries were never asked for.
    EXPECT_EQ(sim.count("EVENT request id=0x101 ", "EVENT reply command=0x10a"), 0) << kind;
    // The second pages of 10 and of 18 entries.
    EXPECT_EQ(sim.count("EVENT request id=0x107 body=00090001", "EVENT reply command=0x10a"), 1) << kind;
    EXPECT_EQ(sim.count("EVENT request id=0x10a body=00090009", "EVENT reply command=0x10a"), 1) << kind;
  }
}

TEST(VrkOverTransports, AuthenticatedCommandAfterTheWakeUp) {
  for (const std::string kind : kTransports) {
    DeviceSim sim("water_sim.py", kind, profile_config(true));
    ASSERT_TRUE(sim.ready()) << kind;
    auto phy = open_transport(kind, sim.where());
    // The first attempt goes without the preamble to an asleep meter and times
    // out; the second wakes it.
    sdk::vrk::VrkClient client(vrk_settings(1), *phy);
    sdk::ByteBuffer& reply = client.send_authenticated_command(0x0500, [](sdk::vrk::VrkSerializer& s) {
      const std::uint8_t bytes[] = {1, 2, 3};
      s.put_bytes(bytes, 3);
    });
    EXPECT_EQ(reply.get_u16_be(), 0x0001) << kind;
    EXPECT_EQ(client.sent_length(), 32u);
    EXPECT_TRUE(sim.saw("EVENT auth id=0x500 ok=1")) << kind;
    EXPECT_EQ(sim.count("EVENT asleep_dropped", "EVENT auth"), 1) << kind;
    // A payload the meter does not expect gives a digest it cannot verify: no answer.
    sdk::vrk::VrkClient strict(vrk_settings(0), *phy);
    EXPECT_THROW(strict.send_authenticated_command(0x0500, [](sdk::vrk::VrkSerializer& s) { s.put_u16(0x0102); }),
                 sdk::phy::PhyExceptionTimeout);
  }
}
