// The DLMS client against the meter simulator behaving as meters beyond
// its defaults may: answers that end a request at once (rejections with a
// provider diagnostic, exception responses, refused SETs and ACTIONs), HDLC
// segmentation with a 128-byte information field, general-glo-ciphering
// replies, replies as long as the offered PDU, a check of the day of week.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "dlms/client/dlms_client.h"
#include "dlms/dlms_exception.h"
#include "sim_process.h"
#include "sim_session.h"

using namespace sdk::dlms;
using namespace dlms_link_test;

namespace {

// HLS-GMAC under policy 3 with the simulator's keys.
DlmsClientSettings ciphered_settings(std::uint32_t mode, std::uint8_t mechanism = 5) {
  DlmsClientSettings s = lls_settings(mode);
  s.set_authentication_mechanism(mechanism);
  s.set_security_level(3);
  s.set_key_format(0);
  s.set_ek("000102030405060708090A0B0C0D0E0F");
  s.set_ak("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
  if (mechanism == 1) {
    s.set_key_format(1);
    s.set_lls_password("00000000");
  }
  return s;
}

long count_events(SimProcess& sim, const std::string& prefix) {
  const auto lines = sim.lines();
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

int dlms_code(const std::function<void()>& call) {
  try {
    call();
  } catch (const DlmsException& e) {
    return e.code();
  }
  return -1;
}

const CosemAttributeDescriptor kObjectList(15, Obis(0, 0, 40, 0, 0, 255), 2);
const CosemAttributeDescriptor kProfileBuffer(7, Obis(1, 0, 99, 1, 0, 255), 2);
const CosemAttributeDescriptor kData(1, Obis(0, 0, 96, 1, 0, 255), 2);
const CosemAttributeDescriptor kRegister(3, Obis(1, 0, 1, 8, 0, 255), 2);

void dump_on_failure(SimProcess& sim) {
  if (!::testing::Test::HasFailure()) return;
  for (const auto& line : sim.lines()) ADD_FAILURE() << line;
}

// A simulator on loopback TCP and a client stack over it, not yet connected.
// The simulator's lines are shown when the test has failed.
struct SimLink {
  SimProcess sim;
  link_layer::PhyHandle phy;
  std::unique_ptr<Session> session;

  SimLink(std::vector<std::string> args, const DlmsClientSettings& settings) : sim(std::move(args)) {
    if (sim.ready().empty()) return;
    phy = open_tcp(sim.where());
    session = std::make_unique<Session>(phy, settings);
  }
  ~SimLink() { dump_on_failure(sim); }
  bool ready() const { return session != nullptr; }
  DlmsClient& client() { return session->client(); }
};

}  // namespace

// A rejection or an exception response is the meter's answer: one AARQ,
// then its code.
TEST(MeterAnswers, RejectionsAndExceptionResponsesEndTheOpeningAfterOneAarq) {
  const struct {
    std::vector<std::string> settings;
    bool ciphered;
    int code;
  } cases[] = {
      {{"aare_reject=provider:1:1"}, false, 10},
      {{"aare_reject=provider:2:1"}, false, 11},
      {{"aare_reject=user:1:13"}, false, 17},
      {{"client_counter_floor=4000000000", "counter_error_reply=exception"}, true, 28},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--tcp", "--link", "wrapper"};
    for (const auto& s : c.settings) args.insert(args.end(), {"--set", s});
    SimLink link(args, c.ciphered ? ciphered_settings(3) : lls_settings(3));
    ASSERT_TRUE(link.ready());
    EXPECT_EQ(dlms_code([&] { link.client().connect(); }), c.code) << c.settings[0];
    EXPECT_TRUE(link.sim.saw("EVENT aarq"));
    EXPECT_EQ(count_events(link.sim, "EVENT aarq"), 1) << c.settings[0];
  }
}

// A refused SET or ACTION is reported at once, after exactly one request.
TEST(MeterAnswers, RefusedSetAndActionAreReportedAfterOneRequest) {
  TempFile objects(R"({"objects": [
      {"class_id": 8, "ln": "0.0.1.0.0.255"},
      {"class_id": 1, "ln": "0.0.96.1.0.255", "value": {"octets": "00"}, "errors": {"set": {"2": 3}}}]})");
  SimLink link({"--tcp", "--link", "hdlc", "--objects", objects.path()}, lls_settings(1));
  ASSERT_TRUE(link.ready());
  Session& session = *link.session;
  SimProcess& sim = link.sim;
  session.client().connect();
  CosemAttributeDescriptor data(1, Obis(0, 0, 96, 1, 0, 255), 2);
  EXPECT_EQ(dlms_code([&] { session.client().set(data, [](DlmsSerializer& s) { s.write_octet_string({1}); }); }), 35);
  CosemAttributeDescriptor no_such_method(8, Obis(0, 0, 1, 0, 0, 255), 9);
  EXPECT_EQ(dlms_code([&] { session.client().action(no_such_method, [](DlmsSerializer&) {}); }), 52);
  // The link is still in step: the next read is answered.
  EXPECT_EQ(session.read_clock().size(), 12u);
  session.client().disconnect();
  EXPECT_TRUE(sim.saw("EVENT disconnected"));
  EXPECT_EQ(count_events(sim, "EVENT set "), 1);
  EXPECT_EQ(count_events(sim, "EVENT action "), 1);
}

// The meter segments every reply longer than 128 bytes; the reads equal
// those over the wrapper, and a SET longer than 128 bytes goes in segments.
TEST(SegmentingMeter, ObjectListAndProfileOverHdlcEqualTheWrapperRead) {
  TempFile objects(meter_table(2000));
  std::vector<std::string> hdlc_args{"--tcp", "--link", "hdlc", "--objects", objects.path()};
  hdlc_args.insert(hdlc_args.end(), kSegmentingMeter.begin(), kSegmentingMeter.end());
  SimProcess hdlc_sim(hdlc_args);
  SimProcess wrapper_sim({"--tcp", "--link", "wrapper", "--quiet", "--objects", objects.path()});
  ASSERT_FALSE(hdlc_sim.ready().empty());
  ASSERT_FALSE(wrapper_sim.ready().empty());
  link_layer::PhyHandle hdlc_phy = open_tcp(hdlc_sim.where());
  link_layer::PhyHandle wrapper_phy = open_tcp(wrapper_sim.where());
  Session hdlc(hdlc_phy, lls_settings(1));
  Session wrapper(wrapper_phy, lls_settings(3));
  hdlc.client().connect();
  wrapper.client().connect();

  const std::vector<std::uint8_t> list = hdlc.read_raw(kObjectList);
  EXPECT_GE(list.size(), 128u);
  EXPECT_EQ(list, wrapper.read_raw(kObjectList));
  const std::vector<std::uint8_t> buffer = hdlc.read_raw(kProfileBuffer);
  EXPECT_GT(buffer.size(), 2000u * 20);
  EXPECT_EQ(buffer, wrapper.read_raw(kProfileBuffer));
  const auto by_entry = [](DlmsSerializer& s) {
    s.write_length(2);  // access selector 2 (by entry): one untagged byte
    s.write_structure([](DlmsSerializer& e) {
      e.write_double_long_unsigned(1500).write_double_long_unsigned(1800).write_long_unsigned(1).write_long_unsigned(0);
    });
  };
  EXPECT_EQ(hdlc.read_raw(kProfileBuffer, by_entry), wrapper.read_raw(kProfileBuffer, by_entry));

  std::vector<std::uint8_t> value(300);
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = static_cast<std::uint8_t>(i);
  CosemAttributeDescriptor data = kData;
  hdlc.client().set(data, [&](DlmsSerializer& s) { s.write_octet_string(value); });
  const std::vector<std::uint8_t> written = hdlc.read_raw(kData);
  ASSERT_EQ(written.size(), 304u);  // 09 82 01 2C, then the value
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin() + 4, written.end()), value);
  hdlc.client().disconnect();

  EXPECT_TRUE(hdlc_sim.saw("EVENT disconnected"));
  EXPECT_GT(count_events(hdlc_sim, "EVENT frame_rx kind=RR"), 2000 * 20 / 128);
  EXPECT_EQ(count_events(hdlc_sim, "EVENT frame_too_long"), 0);
  EXPECT_EQ(count_events(hdlc_sim, "EVENT set "), 1);
  dump_on_failure(hdlc_sim);
}

// The AARQ offers 65,535 bytes: a meter that answers with one APDU of
// 4,000 bytes over the wrapper is read.
TEST(LongReplies, FourThousandByteWrapperReply) {
  TempFile objects(meter_table(1, 4000 - 4));
  SimLink link({"--tcp", "--link", "wrapper", "--objects", objects.path(), "--set", "max_pdu=8192"}, lls_settings(3));
  ASSERT_TRUE(link.ready());
  link.client().connect();
  EXPECT_EQ(link.session->read_raw(kData).size(), 4000u);
  EXPECT_TRUE(link.sim.saw("EVENT get "));
  EXPECT_EQ(count_events(link.sim, "EVENT get_block"), 0) << "one APDU";
}

// Replies in general-glo-ciphering are taken when their title is the AARE's;
// one ciphered under another title is refused.
TEST(GeneralGlo, RepliesUnderTheAareTitleAreTakenOthersRefused) {
  {
    SimLink link({"--tcp", "--link", "wrapper", "--set", "general_glo=true"}, ciphered_settings(3));
    ASSERT_TRUE(link.ready());
    link.client().connect();
    EXPECT_EQ(link.session->read_raw(kRegister), (std::vector<std::uint8_t>{0x06, 0x00, 0x01, 0xE2, 0x40}));
    CosemAttributeDescriptor value = kRegister;
    EXPECT_EQ(dlms_code([&] { link.client().set(value, [](DlmsSerializer& s) { s.write_unsigned(1); }); }), 39)
        << "the SET result inside (type unmatched) is the meter's answer";
    EXPECT_TRUE(link.sim.saw("EVENT set "));
    EXPECT_EQ(count_events(link.sim, "EVENT set "), 1);
  }
  SimLink other(
      {"--tcp", "--link", "wrapper", "--set", "general_glo=true", "--set", "reply_title=\"4142434445464748\""},
      ciphered_settings(3, 1));
  ASSERT_TRUE(other.ready());
  other.client().connect();
  EXPECT_EQ(dlms_code([&] { other.session->read_raw(kRegister); }), 29);
}

// A meter that checks the day of week takes the clock the client writes
// (2024-03-05 is a Tuesday, day 2) and a range from Wednesday 2024-01-03.
TEST(DayOfWeek, ClockSetAndRangeCarryTheStandardWeekday) {
  TempFile objects(meter_table(300));
  SimLink link({"--tcp", "--link", "wrapper", "--objects", objects.path(), "--set", "check_weekday=true"},
               lls_settings(3));
  ASSERT_TRUE(link.ready());
  link.client().connect();
  CosemAttributeDescriptor clock(8, Obis(0, 0, 1, 0, 0, 255), 2);
  link.client().set(clock,
                    [](DlmsSerializer& s) { s.write_date_time(sdk::utils::make_date_time(2024, 3, 5, 10, 0, 0, 0)); });
  EXPECT_TRUE(link.sim.saw("EVENT clock_set weekday=2"));
  const std::vector<std::uint8_t> now = link.session->read_clock();
  ASSERT_EQ(now.size(), 12u);
  EXPECT_EQ(now[3], 5);

  const auto wednesday = [](DlmsSerializer& s) {
    s.write_length(1);  // access selector 1 (by range): one untagged byte
    s.write_structure([](DlmsSerializer& range) {
      range.write_structure([](DlmsSerializer& clock_time) {
        clock_time.write_long_unsigned(8)
            .write_octet_string({0, 0, 1, 0, 0, 255})
            .write_integer(2)
            .write_long_unsigned(0);
      });
      range.write_date_time(sdk::utils::make_date_time(2024, 1, 3, 0, 0, 0, 0));
      range.write_date_time(sdk::utils::make_date_time(2024, 1, 3, 23, 59, 0, 0));
      range.write_array([](DlmsSerializer&) {});
    });
  };
  const std::vector<std::uint8_t> rows = link.session->read_raw(kProfileBuffer, wednesday);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], 0x01);
  EXPECT_EQ(rows[1], 96) << "the quarter hours of the Wednesday";
}
