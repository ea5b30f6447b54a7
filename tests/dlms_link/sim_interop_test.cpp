// The DLMS client against the meter simulator behaving as meters beyond
// its defaults may: answers that end a request at once (rejections with a
// provider diagnostic, exception responses, refused SETs and ACTIONs).
#include <gtest/gtest.h>

#include <algorithm>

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

void dump_on_failure(SimProcess& sim) {
  if (!::testing::Test::HasFailure()) return;
  for (const auto& line : sim.lines()) ADD_FAILURE() << line;
}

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
    SimProcess sim(args);
    ASSERT_FALSE(sim.ready().empty());
    link_layer::PhyHandle phy = open_tcp(sim.where());
    Session session(phy, c.ciphered ? ciphered_settings(3) : lls_settings(3));
    EXPECT_EQ(dlms_code([&] { session.client().connect(); }), c.code) << c.settings[0];
    EXPECT_TRUE(sim.saw("EVENT aarq"));
    EXPECT_EQ(count_events(sim, "EVENT aarq"), 1) << c.settings[0];
    dump_on_failure(sim);
  }
}

// A refused SET or ACTION is reported at once, after exactly one request.
TEST(MeterAnswers, RefusedSetAndActionAreReportedAfterOneRequest) {
  TempFile objects(R"({"objects": [
      {"class_id": 8, "ln": "0.0.1.0.0.255"},
      {"class_id": 1, "ln": "0.0.96.1.0.255", "value": {"octets": "00"}, "errors": {"set": {"2": 3}}}]})");
  SimProcess sim({"--tcp", "--link", "hdlc", "--objects", objects.path()});
  ASSERT_FALSE(sim.ready().empty());
  link_layer::PhyHandle phy = open_tcp(sim.where());
  Session session(phy, lls_settings(1));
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
  dump_on_failure(sim);
}
