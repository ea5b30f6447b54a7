// Gateway prefix, wrapper header and the mode E identification message.
#include <gtest/gtest.h>

#include "dlms/dlms_exception.h"
#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/wrapper/wrapper_frame.h"
#include "fakes.h"

using namespace sdk::dlms::link_layer;
using namespace dlms_link_test;

TEST(GatewayHeader, PrefixesEveryApduAndStripsEveryReply) {
  GatewayHeader header(true, Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'});
  EXPECT_EQ(header.prefix_length(), 13);
  Bytes out;
  header.append_prefix(out);
  EXPECT_EQ(out, concat({hex("E6 00 0A"), Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'}}));

  Bytes reply = concat({Bytes(13, 0x99), hex("C4 01 C1 00")});
  header.strip_reply(reply);
  EXPECT_EQ(reply, hex("C4 01 C1 00"));

  Bytes exactly_prefix(13, 0x99);
  header.strip_reply(exactly_prefix);
  EXPECT_TRUE(exactly_prefix.empty());

  Bytes too_short(12, 0x99);
  EXPECT_THROW(header.strip_reply(too_short), sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter);
}

TEST(GatewayHeader, OffLeavesBytesAlone) {
  GatewayHeader off;
  Bytes out;
  off.append_prefix(out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(off.prefix_length(), 0);
  Bytes reply = hex("C4 01");
  off.strip_reply(reply);
  EXPECT_EQ(reply, hex("C4 01"));
}

TEST(GatewayHeader, FollowsTheSettings) {
  sdk::dlms::DlmsClientSettings settings;
  settings.set_gateway(true);
  EXPECT_FALSE(GatewayHeader::from_settings(settings).enabled()) << "no meter serial number";
  settings.set_meter_serial_number("12345678");
  EXPECT_TRUE(GatewayHeader::from_settings(settings).enabled());
  settings.set_gateway(false);
  EXPECT_FALSE(GatewayHeader::from_settings(settings).enabled());

  GatewayHeader header;
  header.set_address("ABC");
  EXPECT_EQ(header.address(), (Bytes{'A', 'B', 'C'}));
  EXPECT_THROW(header.set_address(std::string(256, 'x')), sdk::dlms::DLMSErrorInvalidArgumentException);
}

TEST(WrapperFrame, HeaderAndCompleteness) {
  const Bytes apdu = hex("C0 01 C1 00 08 00 00 01 00 00 FF 02 00");
  EXPECT_EQ(encode_wrapper_frame(apdu), concat({hex("0001 0001 0001 000D"), apdu}));
  EXPECT_THROW(encode_wrapper_frame(Bytes(0x10000, 0)), WrapperFrameError);
  EXPECT_EQ(encode_wrapper_frame(Bytes(0xFFFF, 0)).size(), 8u + 0xFFFF);

  const Bytes reply = concat({hex("0001 0001 0001 012C"), Bytes(300, 0x42)});
  EXPECT_FALSE(wrapper_frame_complete(reply.data(), 5));
  EXPECT_FALSE(wrapper_frame_complete(reply.data(), 307));
  EXPECT_TRUE(wrapper_frame_complete(reply.data(), 308));
}

TEST(WrapperFrame, HeaderChecksInOrder) {
  struct Case {
    const char* header;
    const char* what;
  };
  const Case cases[] = {
      {"0002 0001 0001 0000", "Wrapper Frame Error Invalid Layer Version"},
      {"0001 0002 0001 0000", "Wrapper Frame Error Invalid Destination Address"},
      {"0001 0001 0010 0000", "Wrapper Frame Error Invalid Source Address"},
      {"0002 0002 0002 0000", "Wrapper Frame Error Invalid Layer Version"},
  };
  for (const auto& c : cases) {
    const Bytes header = hex(c.header);
    try {
      check_wrapper_header(header.data());
      ADD_FAILURE() << c.header;
    } catch (const WrapperFrameError& e) {
      EXPECT_STREQ(e.what(), c.what);
    }
  }
  EXPECT_NO_THROW(check_wrapper_header(hex("0001 0001 0001 0000").data()));
}

namespace {
const Bytes kIdentification = hex("2F 41 42 43 35 5C 32 4D 54 31 32 33 34 0D 0A");
}

TEST(EModeIdentification, FoundOnlyWhereTheAreaCanHoldIt) {
  EXPECT_EQ(sdk::e_mode::find_identification(kIdentification.data(), kIdentification.size()), 0);
  EXPECT_EQ(sdk::e_mode::find_identification(kIdentification.data(), 14), -1);
  for (std::size_t noise = 1; noise <= 5; ++noise) {
    const Bytes received = concat({Bytes(noise, 0x11), kIdentification});
    const int expected = noise <= 4 ? static_cast<int>(noise) : -1;
    EXPECT_EQ(sdk::e_mode::find_identification(received.data(), received.size()), expected) << noise;
  }
}

TEST(EModeIdentification, ChecksEachField) {
  struct Case {
    const char* bytes;
    const char* what;  // nullptr: accepted
  };
  const Case cases[] = {
      {"2F 41 42 43 35 5C 32 4D 54 31 32 33 34 0D 0A", nullptr},
      {"00 00 2F 41 42 43 35 5C 32 4D 54 31 32 33 34 0D 0A", nullptr},
      {"3F 41 42 43 35 5C 32 4D 54 31 32 33 34 0D 0A", "EModeErrorInvalidStartCharacterByte"},
      {"2F 41 42 43 35 32 4D 54 31 32 33 34 0D 0A", "EModeErrorInvalidSequenceDelimiterByte"},
      {"2F 41 42 43 35 5C 32 4D 54 31 32 33 34 0A 0A", "EModeErrorInvalidCRByte"},
      {"2F 41 42 43 35 5C 32 4D 54 31 32 33 34 0D 0D", "EModeErrorInvalidLFByte"},
      {"", "EModeErrorInvalidSizeIdentificationMessageSizeException"},
  };
  for (const auto& c : cases) {
    std::array<std::uint8_t, sdk::e_mode::kIdentificationAreaBytes> area{};
    const Bytes b = hex(c.bytes);
    std::copy(b.begin(), b.end(), area.begin());
    try {
      sdk::e_mode::check_identification(area.data(), area.size());
      EXPECT_EQ(c.what, nullptr) << c.bytes;
    } catch (const std::exception& e) {
      ASSERT_NE(c.what, nullptr) << c.bytes;
      EXPECT_STREQ(e.what(), c.what);
    }
  }
}

namespace {
struct OpenerRig {
  FakeClock clock;
  ScriptedPhy phy{clock};
  std::vector<std::string> lines;
  sdk::dlms::InfoLog log{[this](const std::string& line) { lines.push_back(line); }};
};
}  // namespace

TEST(EModeOpener, SignOnIdentificationAcknowledgement) {
  OpenerRig rig;
  rig.phy.respond = [](const Bytes& w) -> std::vector<Bytes> {
    if (w == hex("2F 3F 21 0D 0A"))
      return {concat({hex("00 55"), Bytes(kIdentification.begin(), kIdentification.begin() + 6)}),
              Bytes(kIdentification.begin() + 6, kIdentification.end())};
    return {};
  };
  sdk::e_mode::EModeOpener opener(rig.phy, 100, rig.clock, rig.log);
  opener.run();
  ASSERT_EQ(rig.phy.writes.size(), 2u);
  EXPECT_EQ(rig.phy.writes[0], hex("2F 3F 21 0D 0A"));
  EXPECT_EQ(rig.phy.writes[1], hex("06 32 35 32 0D 0A"));
  EXPECT_EQ(rig.lines.front(), "Waiting for EMode response identification message");
  EXPECT_NE(std::find(rig.lines.begin(), rig.lines.end(), "EMode frame received, size: 15"), rig.lines.end());
}

TEST(EModeOpener, SilentMeterGetsTwoSignOnsOfTwoSecondsEach) {
  OpenerRig rig;
  sdk::e_mode::EModeOpener opener(rig.phy, 2000, rig.clock, rig.log);
  EXPECT_THROW(opener.run(), sdk::phy::PhyExceptionTimeout);
  ASSERT_EQ(rig.phy.writes.size(), 2u);
  EXPECT_EQ(rig.phy.writes[1], hex("2F 3F 21 0D 0A"));
  EXPECT_GE(rig.clock.since_start().count(), 4000);
  EXPECT_LE(rig.clock.since_start().count(), 6000);
}

TEST(EModeOpener, MessageBehindAnEchoIsNeverRecognised) {
  OpenerRig rig;
  rig.phy.respond = [](const Bytes& w) -> std::vector<Bytes> {
    if (w == hex("2F 3F 21 0D 0A")) return {concat({w, kIdentification})};
    return {};
  };
  sdk::e_mode::EModeOpener opener(rig.phy, 2000, rig.clock, rig.log);
  EXPECT_THROW(opener.run(), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(rig.phy.writes.size(), 2u) << "two sign-ons, no acknowledgement";
}
