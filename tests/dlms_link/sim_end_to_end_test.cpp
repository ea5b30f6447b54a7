// The DLMS client over the real transports against the meter simulator:
// mode E over a pseudo-terminal, the wrapper over loopback TCP, the gateway
// prefix, and the link-level faults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/reserved_counters.h"
#include "dlms/client/dlms_client.h"
#include "dlms/hdlc/hdlc_link_layer.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "dlms/link_layer/link_layer_factory.h"
#include "dlms/managers/dlms_device_manager.h"
#include "line_speed.h"
#include "phy/phy_exceptions.h"
#include "sim_process.h"
#include "sim_session.h"

using namespace sdk::dlms;
using namespace dlms_link_test;

TEST(SimulatorEndToEnd, ModeEOverAPseudoTerminal) {
  SimProcess sim({"--pty", "--mode-e"});
  ASSERT_FALSE(sim.ready().empty());
  link_layer::PhyHandle phy = open_pty(sim.where());
  Session session(phy, lls_settings(2));
  session.stack.client->connect();
  // The line settings live with the terminal, so any descriptor shows them.
  const LineSpeed line = read_line_speed(sim.where());
  EXPECT_EQ(line.baud, 9600u);
  EXPECT_EQ(line.data_bits, 8);
  EXPECT_EQ(session.read_clock().size(), 12u);
  session.stack.client->disconnect();
  EXPECT_TRUE(sim.saw("EVENT sign_on baud=300"));
  EXPECT_TRUE(sim.saw("EVENT ack baud=300 option=252"));
  EXPECT_TRUE(sim.saw("EVENT meter_baud baud=9600"));
  EXPECT_TRUE(sim.saw("EVENT disconnected"));
  if (HasFailure()) {
    for (const auto& text : sim.lines()) ADD_FAILURE() << text;
  }
}

TEST(SimulatorEndToEnd, WrapperOverTcpWithAndWithoutTheGatewayPrefix) {
  for (const bool gateway : {false, true}) {
    std::vector<std::string> args{"--tcp", "--link", "wrapper"};
    if (gateway) args.insert(args.end(), {"--gateway", "MTR0001234"});
    SimProcess sim(args);
    ASSERT_FALSE(sim.ready().empty());
    link_layer::PhyHandle phy = open_tcp(sim.where());
    DlmsClientSettings settings = lls_settings(3);
    if (gateway) {
      settings.set_gateway(true);
      settings.set_meter_serial_number("MTR0001234");
    }
    Session session(phy, settings);
    session.stack.client->connect();
    EXPECT_EQ(session.read_clock().size(), 12u) << gateway;
    session.stack.client->disconnect();
    EXPECT_FALSE(sim.saw("EVENT gateway_mismatch", std::chrono::seconds(0)));
  }
}

TEST(SimulatorEndToEnd, HdlcFaultsGiveTheirCodesOrATimeout) {
  struct Case {
    const char* fault;
    int code;  // 0: a reply; -1: time-out
  };
  const Case cases[] = {
      {"garbage:on=get", 0},
      {"split:on=get,parts=4", 0},
      {"silence:on=get", -1},
      {"bad_hcs:on=get", link_layer::kHdlcInvalidHcs},
      {"bad_format:on=get", link_layer::kHdlcInvalidFrameFormat},
      {"bad_fcs:on=get", -1},
      {"bad_llc:on=get", link_layer::kHdlcInvalidLlc},
      {"wrong_client:on=get", link_layer::kHdlcInvalidClientAddress},
      {"wrong_server:on=get", link_layer::kHdlcInvalidServerAddress},
      {"rr:on=get", link_layer::kHdlcReceivedReady},
      {"dm:on=get", link_layer::kHdlcDisconnectedMode},
  };
  const std::vector<std::uint8_t> get_clock{0xC0, 0x01, 0xC1, 0x00, 0x08, 0x00, 0x00,
                                            0x01, 0x00, 0x00, 0xFF, 0x02, 0x00};
  for (const auto& c : cases) {
    SimProcess sim({"--tcp", "--link", "hdlc", "--quiet", "--fault", c.fault});
    ASSERT_FALSE(sim.ready().empty());
    link_layer::PhyHandle phy = open_tcp(sim.where());
    DlmsClientSettings settings = lls_settings(1);
    settings.set_response_timeout(1);
    Session session(phy, settings);
    session.stack.client->connect();
    auto& link = *session.stack.link_layer;
    link.prepare_information_frame(get_clock.data(), static_cast<std::uint16_t>(get_clock.size()), false);
    link.send_information_frame();
    try {
      const auto reply = link.read_information_frame();
      EXPECT_EQ(c.code, 0) << c.fault;
      ASSERT_FALSE(reply.empty());
      EXPECT_EQ(reply[0], 0xC4) << c.fault;
    } catch (const link_layer::HdlcException& e) {
      EXPECT_EQ(e.code(), c.code) << c.fault;
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      EXPECT_EQ(c.code, -1) << c.fault;
    }
  }
}

TEST(SimulatorEndToEnd, ClientGetsPastAStaleReply) {
  SimProcess sim({"--tcp", "--link", "hdlc", "--quiet", "--fault", "stale:on=get"});
  ASSERT_FALSE(sim.ready().empty());
  link_layer::PhyHandle phy = open_tcp(sim.where());
  Session session(phy, lls_settings(1));
  session.stack.client->connect();
  EXPECT_EQ(session.read_clock().size(), 12u);
  session.stack.client->disconnect();
}

// The second GET reply comes after a copy of the first (the serial number):
// the copy is out of sequence and passed over, so each read gets its own value
// and the reads after it are not one reply behind.
TEST(SimulatorEndToEnd, StaleReplyIsNeverTakenForTheNextAnswer) {
  SimProcess sim({"--pty", "--fault", "stale:on=get,nth=2"});
  ASSERT_FALSE(sim.ready().empty());
  link_layer::PhyHandle phy = open_pty(sim.where());
  DlmsClientSettings settings = lls_settings(1);
  settings.set_number_of_retries(3);  // a UA lost to the line's input purge is asked for again
  Session session(phy, settings);
  session.stack.client->connect();
  auto read = [&](std::uint16_t class_id, const Obis& ln) {
    CosemAttributeDescriptor descriptor(class_id, ln, 2);
    DlmsClientListenerEmpty done;
    return session.stack.client
        ->get(
            descriptor, [](DlmsSerializer&) {}, done)
        .read_value();
  };
  try {
    EXPECT_EQ(read(1, Obis(0, 0, 96, 1, 0, 255)), "4D54313233343536");
    EXPECT_EQ(read(3, Obis(1, 0, 1, 8, 0, 255)), "123456");
    EXPECT_EQ(read(1, Obis(0, 0, 96, 1, 0, 255)), "4D54313233343536");
    EXPECT_EQ(read(3, Obis(1, 0, 1, 8, 0, 255)), "123456");
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  session.stack.client->disconnect();
  EXPECT_TRUE(sim.saw("EVENT fault kind=stale"));
  if (HasFailure()) {
    for (const auto& text : sim.lines()) ADD_FAILURE() << text;
  }
}

// Calls one after the other on one line, as the server makes them. The first
// meets a silent meter and ends by time-out; the meter's answer to it comes
// only when the next call has sent its SNRM, just before the UA. The next call
// passes over the late answer and reads the clock; so does a connection whose
// UA comes twice (an SNRM answered after its time-out and again).
TEST(SimulatorEndToEnd, LateAnswerOfAnEarlierCallIsNeverTakenForTheNextOne) {
  struct Case {
    std::vector<std::string> faults;
    bool silent_call_first;
  };
  const Case cases[] = {
      {{"silence:on=get,count=2", "stale:on=ua,nth=2"}, true},
      {{"stale:on=aare"}, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--pty"};
    for (const auto& fault : c.faults) args.insert(args.end(), {"--fault", fault});
    SimProcess sim(args);
    ASSERT_FALSE(sim.ready().empty());
    DlmsClientSettings settings = lls_settings(1);
    settings.set_number_of_retries(1);
    settings.set_response_timeout(1);
    if (c.silent_call_first) {
      link_layer::PhyHandle phy = open_pty(sim.where());
      Session session(phy, settings);
      session.stack.client->connect();
      EXPECT_THROW(session.read_clock(), sdk::phy::PhyExceptionTimeout);
      // After a time-out the call ends without a DISC, as the server's does.
    }
    link_layer::PhyHandle phy = open_pty(sim.where());
    Session session(phy, settings);
    try {
      session.stack.client->connect();
      EXPECT_EQ(session.read_clock().size(), 12u);
      session.stack.client->disconnect();
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.faults.back() << ": " << e.what();
    }
    EXPECT_TRUE(sim.saw("EVENT fault kind=stale"));
    if (HasFailure()) {
      for (const auto& text : sim.lines()) ADD_FAILURE() << text;
      return;
    }
  }
}

// A meter behind a gateway over HDLC: the association goes in UI frames (the
// gateway prefix asks for them), then requests go numbered, or unnumbered
// when the client is told to, in any order. After each UI exchange both ends
// number the next I-frames from N(S) 1: nothing is out of sequence, nothing
// is sent twice.
TEST(SimulatorEndToEnd, NumberedFramesFollowUnnumberedOnesBehindAGateway) {
  SimProcess sim({"--pty", "--gateway", "MTR0001234"});
  ASSERT_FALSE(sim.ready().empty());
  link_layer::PhyHandle phy = open_pty(sim.where());
  DlmsClientSettings settings = lls_settings(1);
  settings.set_gateway(true);
  settings.set_meter_serial_number("MTR0001234");
  settings.set_number_of_retries(1);
  Session session(phy, settings);
  try {
    session.stack.client->connect();
    for (const bool unnumbered : {false, false, true, false, true, true, false}) {
      session.stack.client->set_unnumbered_frames(unnumbered);
      EXPECT_EQ(session.read_clock().size(), 12u) << unnumbered;
    }
    session.stack.client->disconnect();
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  EXPECT_TRUE(sim.saw("EVENT disconnected"));
  EXPECT_FALSE(sim.saw("EVENT sequence", std::chrono::seconds(0)));
  EXPECT_FALSE(sim.saw("EVENT repeat", std::chrono::seconds(0)));
  EXPECT_FALSE(sim.saw("EVENT gateway_mismatch", std::chrono::seconds(0)));
  if (HasFailure()) {
    for (const auto& text : sim.lines()) ADD_FAILURE() << text;
  }
}

// HLS mechanisms 2 to 4 answer the meter's challenge with the configured
// secret; without one nothing is sent at all (no all-zero secret).
TEST(SimulatorEndToEnd, HlsUsesTheConfiguredSecretAndNeverZeros) {
  const std::string secret = "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF";
  for (const int mechanism : {2, 3, 4}) {
    SimProcess sim({"--tcp", "--link", "hdlc", "--set", "hls_secret=" + secret});
    ASSERT_FALSE(sim.ready().empty());
    link_layer::PhyHandle phy = open_tcp(sim.where());
    DlmsClientSettings settings = lls_settings(1);
    settings.set_authentication_mechanism(static_cast<std::uint8_t>(mechanism));
    {
      Session refused(phy, settings);
      EXPECT_THROW(refused.stack.client->connect(), DlmsSettingsErrorInvalidHlsSecret) << mechanism;
    }
    EXPECT_FALSE(sim.saw("EVENT connected", std::chrono::seconds(0))) << "nothing was sent";
    settings.set_hls_secret(sdk::common::SecretText(secret));
    Session session(phy, settings);
    session.stack.client->connect();
    EXPECT_EQ(session.read_clock().size(), 12u);
    session.stack.client->disconnect();
    EXPECT_TRUE(sim.saw("EVENT hls_pass3 mechanism=" + std::to_string(mechanism) + " accepted=1"));
  }
}

// A meter that remembers the last invocation counter of each client for good
// refuses any counter it has seen. The client's counters survive a restart
// through the state file: a new process (a new store over the same file) is
// accepted, where one starting again at 1 is refused.
// Over the wrapper a request sent again after a time-out reaches the meter's
// application as a new one: ciphered, it carries a new invocation counter and
// is taken, whether the lost answer was the AARE or a GET reply.
TEST(SimulatorEndToEnd, CipheredRequestSentAgainTakesANewInvocationCounter) {
  for (const std::string fault : {"silence:on=get", "silence:on=aare"}) {
    SimProcess sim({"--tcp", "--link", "wrapper", "--fault", fault});
    ASSERT_FALSE(sim.ready().empty());
    link_layer::PhyHandle phy = open_tcp(sim.where());
    DlmsClientSettings settings = lls_settings(3);
    settings.set_security_level(3);
    settings.set_key_format(0);
    settings.set_ak("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
    settings.set_ek("000102030405060708090A0B0C0D0E0F");
    settings.set_lls_password("3030303030303030");
    settings.set_response_timeout(1);
    settings.set_number_of_retries(1);
    Session session(phy, settings);
    try {
      session.stack.client->connect();
      EXPECT_EQ(session.read_clock().size(), 12u) << fault;
    } catch (const std::exception& e) {
      ADD_FAILURE() << fault << ": " << e.what();
    }
    EXPECT_TRUE(sim.saw("EVENT fault kind=silence")) << fault;
    EXPECT_FALSE(sim.saw("EVENT replay", std::chrono::seconds(0))) << fault;
    if (HasFailure()) {
      for (const auto& text : sim.lines()) ADD_FAILURE() << text;
      return;
    }
  }
}

TEST(SimulatorEndToEnd, CipheredCallsAfterARestartAreNotReplays) {
  char name[] = "/tmp/tvx_counters_XXXXXX";
  const std::filesystem::path dir = ::mkdtemp(name);
  const std::filesystem::path state = dir / "dlms_counters.state";
  SimProcess sim({"--tcp", "--link", "hdlc", "--set", "replay_check=persistent"});
  ASSERT_FALSE(sim.ready().empty());
  DlmsClientSettings settings = lls_settings(1);
  settings.set_security_level(3);
  settings.set_key_format(0);
  settings.set_ak("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
  settings.set_ek("000102030405060708090A0B0C0D0E0F");
  settings.set_lls_password("3030303030303030");
  // One process: its own counter store, an association and a clock read.
  auto run = [&](InvocationCounterStore& counters) {
    link_layer::PhyHandle phy = open_tcp(sim.where());
    DlmsDataListenerSlot listener = std::make_shared<DlmsDataListenerEmpty>();
    HdlcParameters hdlc = managers::make_hdlc_parameters(settings, {managers::reading_public_or_management_client});
    auto link = link_layer::make_link_layer(phy, settings, &hdlc);
    DlmsClientParams params(settings, &listener);
    DlmsClient client(link.get(), params, DlmsClientSettings(), counters);
    client.connect();
    CosemAttributeDescriptor clock(8, Obis(0, 0, 1, 0, 0, 255), 2);
    DlmsClientListenerEmpty done;
    const auto size = client
                          .get(
                              clock, [](DlmsSerializer&) {}, done)
                          .read_octet_string()
                          .size();
    client.disconnect();
    return size;
  };
  {
    InvocationCounterStore before_restart(std::make_shared<sdk::common::CounterStateFile>(state));
    EXPECT_EQ(run(before_restart), 12u);
  }
  InvocationCounterStore after_restart(std::make_shared<sdk::common::CounterStateFile>(state));
  EXPECT_EQ(run(after_restart), 12u);
  EXPECT_FALSE(sim.saw("EVENT replay", std::chrono::seconds(0)));
  InvocationCounterStore forgetful;  // what every restart did before: counting from 1 again
  EXPECT_ANY_THROW(run(forgetful));
  EXPECT_TRUE(sim.saw("EVENT replay"));
  std::filesystem::remove_all(dir);
}
