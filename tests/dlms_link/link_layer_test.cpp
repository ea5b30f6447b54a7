// HDLC and wrapper link layers over a scripted transport and a fake clock.
#include <gtest/gtest.h>

#include "dlms/hdlc/hdlc_link_layer.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "dlms/link_layer/link_layer_factory.h"
#include "dlms/wrapper/wrapper_link_layer.h"
#include "frame_builder.h"

using namespace sdk::dlms::link_layer;
using namespace dlms_link_test;
using sdk::dlms::DlmsClientSettings;
using sdk::dlms::HdlcParameters;

namespace {

const Bytes kSnrm =
    hex("7E A0 20 03 21 93 7D D9 81 80 14 05 02 02 0A 06 02 02 0A 07 04 00 00 00 01 08 04 00 00 00 01 3B 69 7E");
const Bytes kUa522 = [] {
  ReplyFrame ua;
  ua.info = hex("81 80 14 05 02 02 0A 06 02 02 0A 07 04 00 00 00 01 08 04 00 00 00 01");
  return ua.encode();
}();
const Bytes kClockGet = hex("C0 01 C1 00 08 00 00 01 00 00 FF 02 00");
const Bytes kClockReply = hex("C4 01 C1 00 09 0C 07 E6 01 02 03 04 05 06 00 80 00 00");

struct HdlcRig {
  FakeClock clock;
  FakeSleeper sleeper{clock};
  std::unique_ptr<sdk::phy::Phy> owned;
  ScriptedPhy* phy;
  PhyHandle handle;
  std::vector<std::string> lines;

  HdlcRig() {
    auto p = std::make_unique<ScriptedPhy>(clock);
    phy = p.get();
    handle = std::move(p);
  }

  std::unique_ptr<HdlcLinkLayer> make(const DlmsClientSettings& settings = {}, HdlcParameters parameters = defaults()) {
    auto layer = std::make_unique<HdlcLinkLayer>(handle, parameters, settings);
    layer->set_clock(clock);
    layer->set_sleeper(sleeper);
    layer->set_log_sink([this](const std::string& line) { lines.push_back(line); });
    return layer;
  }

  static HdlcParameters defaults() {
    HdlcParameters p;
    p.set_client_address(16);
    return p;
  }

  // Answers SNRM with `ua`, DISC with a short UA and each I-frame with the
  // next of `replies` carrying the matching N(R)/N(S).
  void meter(Bytes ua = kUa522, std::vector<Bytes> replies = {}) {
    auto queue = std::make_shared<std::deque<Bytes>>(replies.begin(), replies.end());
    auto vs = std::make_shared<int>(0);
    phy->respond = [ua, queue, vs](const Bytes& w) -> std::vector<Bytes> {
      const std::uint8_t control = w[5];
      if (control == 0x93) {
        *vs = 0;
        return {ua};
      }
      if (control == 0x53) return {ReplyFrame{}.encode()};
      if (queue->empty()) return {};
      const int ns = (control >> 1) & 7;
      const auto reply_control = static_cast<std::uint8_t>((((ns + 1) % 8) << 5) | 0x10 | (*vs << 1));
      *vs = (*vs + 1) % 8;
      Bytes apdu = queue->front();
      queue->pop_front();
      return {i_reply(apdu, reply_control)};
    };
  }
};

}  // namespace

TEST(HdlcLinkLayer, ConnectSendsTheReferenceSnrmAt9600AndRecordsTheUa) {
  HdlcRig rig;
  ReplyFrame ua;
  ua.info = hex("81 80 14 05 02 01 00 06 02 01 00 07 04 00 00 00 01 08 04 00 00 00 01");
  rig.meter(ua.encode());
  auto layer = rig.make();
  layer->connect(1);
  ASSERT_EQ(rig.phy->writes.size(), 1u);
  EXPECT_EQ(rig.phy->writes[0], kSnrm);
  ASSERT_EQ(rig.phy->configs.size(), 1u);
  EXPECT_EQ(rig.phy->configs[0].baudrate, 9600u);
  EXPECT_EQ(rig.phy->configs[0].bytesize, 3);
  EXPECT_EQ(layer->negotiated().max_info_transmit, 256);
  EXPECT_EQ(layer->negotiated().max_info_receive, 256);
  EXPECT_EQ(layer->max_information_to_send(), 256);
  EXPECT_EQ(rig.lines.front(), "Connecting with communication mode: 1");
}

TEST(HdlcLinkLayer, ShortUaKeepsTheDefaultsAndLimitsWhatIsSent) {
  HdlcRig rig;
  rig.meter(hex("7EA00721037301407E"));
  auto layer = rig.make();
  layer->connect(1);
  EXPECT_EQ(layer->negotiated().max_info_transmit, 128);
  EXPECT_EQ(layer->negotiated().window_receive, 1);
  const Bytes fits(125, 0x01);
  EXPECT_NO_THROW(layer->prepare_information_frame(fits.data(), static_cast<std::uint16_t>(fits.size()), true));
  const Bytes too_long(126, 0x01);
  const std::size_t writes = rig.phy->writes.size();
  EXPECT_THROW(layer->exchange(too_long.data(), static_cast<std::uint16_t>(too_long.size()), true),
               HdlcErrorInformationFieldTooLong)
      << "a UI frame is never segmented";
  EXPECT_EQ(rig.phy->writes.size(), writes) << "nothing is sent";
}

namespace {

// Server-side controls: N(R) in bits 5-7, N(S) in bits 1-3, the final bit.
std::uint8_t i_control(int ns, int nr) { return static_cast<std::uint8_t>((nr << 5) | 0x10 | (ns << 1)); }
std::uint8_t rr_control(int nr) { return static_cast<std::uint8_t>((nr << 5) | 0x11); }

Bytes bare_frame(std::uint8_t control) {
  ReplyFrame f;
  f.control = control;
  return f.encode();
}

Bytes segment(const Bytes& info, std::uint8_t control, bool more) {
  ReplyFrame f;
  f.control = control;
  f.info = info;
  f.segmented = more;
  return f.encode();
}

}  // namespace

// A meter with the default 128-byte field: a 300-byte APDU leaves in three
// segments, each but the last acknowledged by an RR, and a reply of three
// segments is gathered by asking for each next one with an RR.
TEST(HdlcLinkLayer, SegmentsBothWaysWithAnRrPerSegment) {
  HdlcRig rig;
  rig.meter(hex("7EA00721037301407E"));
  auto layer = rig.make();
  layer->connect(1);
  Bytes request(300);
  for (std::size_t i = 0; i < request.size(); ++i) request[i] = static_cast<std::uint8_t>(i);
  Bytes reply(2 + 2 + 330);
  for (std::size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<std::uint8_t>(i * 7);
  const Bytes reply_field = concat({hex("E6 E7 00"), reply});
  int written = 0;
  rig.phy->respond = [&](const Bytes&) -> std::vector<Bytes> {
    switch (++written) {
      case 1:
        return {bare_frame(rr_control(1))};
      case 2:
        return {bare_frame(rr_control(2))};
      case 3:  // the last request segment: the reply's first segment
        return {segment(Bytes(reply_field.begin(), reply_field.begin() + 128), i_control(0, 3), true)};
      case 4:
        return {segment(Bytes(reply_field.begin() + 128, reply_field.begin() + 256), i_control(1, 3), true)};
      case 5:
        return {segment(Bytes(reply_field.begin() + 256, reply_field.end()), i_control(2, 3), false)};
      default:
        return {};
    }
  };
  const std::size_t before = rig.phy->writes.size();
  EXPECT_EQ(layer->exchange(request.data(), static_cast<std::uint16_t>(request.size()), false), reply);
  const std::vector<Bytes> sent(rig.phy->writes.begin() + static_cast<long>(before), rig.phy->writes.end());
  ASSERT_EQ(sent.size(), 5u);
  // Request segments: format A8 while more follow, controls 10 32 54, 128 + 128 + 47 information bytes.
  const std::uint8_t formats[] = {0xA8, 0xA8, 0xA0};
  const std::uint8_t controls[] = {0x10, 0x12, 0x14};
  Bytes field;
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(sent[k][1] & 0xF8, formats[k]) << k;
    EXPECT_EQ(sent[k][5], controls[k]) << k;
    field.insert(field.end(), sent[k].begin() + 8, sent[k].end() - 3);
  }
  EXPECT_EQ(sent[0].size(), 128u + 11);
  EXPECT_EQ(field, concat({hex("E6 E6 00"), request}));
  // The client's RRs ask for segments 2 and 3: N(R) 1 then 2.
  for (int k = 3; k < 5; ++k) {
    ASSERT_EQ(sent[k].size(), 9u) << "an RR carries no information";
    EXPECT_EQ(Bytes(sent[k].begin(), sent[k].begin() + 5), hex("7E A0 07 03 21"));
    EXPECT_EQ(sent[k][5], rr_control(k - 2)) << k;
  }
  EXPECT_EQ(layer->receive_sequence(), 3);
  EXPECT_EQ(layer->send_sequence(), 3);
}

// A segment lost on the way: after the response time-out the client sends
// the same RR again, whose N(R) names the segment, and the meter repeats it.
TEST(HdlcLinkLayer, LostSegmentIsAskedForAgain) {
  HdlcRig rig;
  auto layer = rig.make();
  const Bytes field = concat({hex("E6 E7 00"), kClockReply});
  int rrs = 0;
  rig.phy->respond = [&](const Bytes& written) -> std::vector<Bytes> {
    if (written[5] == 0x10) return {segment(Bytes(field.begin(), field.begin() + 10), i_control(0, 1), true)};
    if (written[5] != rr_control(1)) return {};
    if (++rrs == 1) return {};  // lost
    return {segment(Bytes(field.begin() + 10, field.end()), i_control(1, 1), false)};
  };
  EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), kClockReply);
  EXPECT_EQ(rrs, 2);
  EXPECT_EQ(rig.phy->writes.size(), 3u) << "the request once, the RR twice";
}

// A request that may act is sent again after a time-out only as the same
// numbered frame, which the meter knows as a repeat; a UI frame is sent once.
TEST(HdlcLinkLayer, ActingRequestsAreRepeatedOnlyAsTheSameNumberedFrame) {
  for (const bool unnumbered : {false, true}) {
    HdlcRig rig;
    auto layer = rig.make();
    int written = 0;
    rig.phy->respond = [&](const Bytes&) -> std::vector<Bytes> {
      if (++written == 1) return {};  // the reply is lost
      return {i_reply(hex("C5 01 C1 00"), unnumbered ? 0x13 : i_control(0, 1))};
    };
    const Bytes set = hex("C1 01 C1 0001 0000600100FF 02 00 11 01");
    if (unnumbered) {
      EXPECT_THROW(layer->exchange_acting(set.data(), static_cast<std::uint16_t>(set.size()), true),
                   sdk::phy::PhyExceptionTimeout);
      EXPECT_EQ(rig.phy->writes.size(), 1u);
    } else {
      EXPECT_EQ(layer->exchange_acting(set.data(), static_cast<std::uint16_t>(set.size()), false), hex("C5 01 C1 00"));
      ASSERT_EQ(rig.phy->writes.size(), 2u);
      EXPECT_EQ(rig.phy->writes[0], rig.phy->writes[1]) << "the same N(S)";
    }
  }
}

TEST(HdlcLinkLayer, SegmentationFaults) {
  {  // an RR that does not acknowledge the segment
    HdlcRig rig;
    rig.meter(hex("7EA00721037301407E"));
    auto layer = rig.make();
    layer->connect(1);
    rig.phy->respond = [](const Bytes&) { return std::vector<Bytes>{bare_frame(rr_control(0))}; };
    const Bytes request(200, 0x01);
    try {
      layer->exchange(request.data(), static_cast<std::uint16_t>(request.size()), false);
      ADD_FAILURE();
    } catch (const HdlcException& e) {
      EXPECT_EQ(e.code(), kHdlcInvalidCommand);
    }
  }
  {  // a meter that never stops segmenting is cut off at the largest PDU
    HdlcRig rig;
    auto layer = rig.make();
    int ns = 0;
    rig.phy->respond = [&](const Bytes&) {
      const Bytes info = ns == 0 ? concat({hex("E6 E7 00"), Bytes(500, 0x02)}) : Bytes(500, 0x02);
      const Bytes frame = segment(info, i_control(ns, 1), true);
      ns = (ns + 1) % 8;
      return std::vector<Bytes>{frame};
    };
    try {
      layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false);
      ADD_FAILURE();
    } catch (const HdlcException& e) {
      EXPECT_EQ(e.code(), kHdlcInvalidFrameFormat);
    }
    EXPECT_LE(rig.phy->writes.size(), 0xFFFFu / 500 + 3);
  }
  {  // a later segment with an empty information field
    HdlcRig rig;
    auto layer = rig.make();
    int written = 0;
    rig.phy->respond = [&](const Bytes&) {
      if (++written == 1)
        return std::vector<Bytes>{segment(concat({hex("E6 E7 00"), kClockReply}), i_control(0, 1), true)};
      return std::vector<Bytes>{bare_frame(i_control(1, 1))};
    };
    try {
      layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false);
      ADD_FAILURE();
    } catch (const HdlcException& e) {
      EXPECT_EQ(e.code(), kHdlcInvalidFrameFormat);
    }
  }
}

TEST(HdlcLinkLayer, SnrmAttemptsFollowTheRetrySettingWithinItsBound) {
  struct Case {
    std::uint8_t retries;
    int answered_at;  // 0: never
    std::size_t snrms;
    bool connects;
  };
  const Case cases[] = {
      {0, 0, 1, false}, {2, 3, 3, true}, {2, 0, 3, false}, {200, 0, HdlcLinkLayer::kMaxSnrmRetries + 1u, false}};
  for (const auto& c : cases) {
    HdlcRig rig;
    int seen = 0;
    rig.phy->respond = [&](const Bytes&) -> std::vector<Bytes> {
      if (++seen == c.answered_at) return {kUa522};
      return {};
    };
    DlmsClientSettings settings;
    settings.set_number_of_retries(c.retries);
    auto layer = rig.make(settings);
    if (c.connects) {
      EXPECT_NO_THROW(layer->connect(1));
    } else {
      EXPECT_THROW(layer->connect(1), sdk::phy::PhyExceptionTimeout);
    }
    EXPECT_EQ(rig.phy->writes.size(), c.snrms) << int(c.retries);
  }
}

TEST(HdlcLinkLayer, RefusedConnectionsGiveTheirCodes) {
  struct Case {
    const char* name;
    Bytes reply;
    int code;
  };
  ReplyFrame bad_params;
  bad_params.info = hex("82 80 14 05 02");
  ReplyFrame wrong_server;
  wrong_server.server = {0x05};
  const Case cases[] = {
      {"DM", ReplyFrame{{0x03}, 0x21, 0x1F, {}}.encode(), kHdlcDisconnectedMode},
      {"malformed UA parameters", bad_params.encode(), kHdlcInvalidFrameFormat},
      {"other server", wrong_server.encode(), kHdlcInvalidServerAddress},
  };
  for (const auto& c : cases) {
    HdlcRig rig;
    rig.meter(c.reply);
    auto layer = rig.make();
    try {
      layer->connect(1);
      ADD_FAILURE() << c.name;
    } catch (const HdlcException& e) {
      EXPECT_EQ(e.code(), c.code) << c.name;
    }
    EXPECT_EQ(rig.phy->writes.size(), 1u) << c.name << ": no SNRM repeat";
  }
}

TEST(HdlcLinkLayer, ModeEOpensAt300BaudThenSwitches) {
  HdlcRig rig;
  rig.phy->respond = [](const Bytes& w) -> std::vector<Bytes> {
    if (w == hex("2F 3F 21 0D 0A")) return {hex("2F 41 42 43 35 5C 32 4D 54 31 32 33 34 0D 0A")};
    if (w.size() > 5 && w[5] == 0x93) return {kUa522};
    return {};
  };
  auto layer = rig.make();
  layer->connect(2);
  ASSERT_EQ(rig.phy->writes.size(), 3u);
  EXPECT_EQ(rig.phy->writes[1], hex("06 32 35 32 0D 0A"));
  EXPECT_EQ(rig.phy->writes[2], kSnrm);
  ASSERT_EQ(rig.phy->configs.size(), 2u);
  EXPECT_EQ(rig.phy->configs[0].baudrate, 300u);
  EXPECT_EQ(rig.phy->configs[0].bytesize, 2);
  EXPECT_EQ(rig.phy->configs[0].parity, 2);
  EXPECT_EQ(rig.phy->configs[0].timeout, (sdk::phy::PhyTimeout{125, 2000, 0, 125, 0}));
  EXPECT_EQ(rig.phy->configs[1].baudrate, 9600u);
  ASSERT_EQ(rig.sleeper.sleeps.size(), 1u);
  EXPECT_EQ(rig.sleeper.sleeps[0], std::chrono::milliseconds(250));
}

TEST(HdlcLinkLayer, SilentModeEIsDroppedAndTheSnrmFollows) {
  HdlcRig rig;
  rig.phy->respond = [](const Bytes& w) -> std::vector<Bytes> {
    if (w.size() > 5 && w[5] == 0x93) return {kUa522};
    return {};
  };
  auto layer = rig.make();
  layer->connect(2);
  ASSERT_EQ(rig.phy->writes.size(), 3u);
  EXPECT_EQ(rig.phy->writes[0], hex("2F 3F 21 0D 0A"));
  EXPECT_EQ(rig.phy->writes[1], hex("2F 3F 21 0D 0A"));
  EXPECT_EQ(rig.phy->writes[2], kSnrm);
}

TEST(HdlcLinkLayer, CancelledModeEOpeningEndsTheCallAtOnce) {
  HdlcRig rig;
  rig.phy->cancelled = true;
  auto layer = rig.make();
  EXPECT_THROW(layer->connect(2), sdk::phy::PhyExceptionCancelled);
  EXPECT_EQ(rig.phy->writes.size(), 1u) << "no second sign-on and no SNRM";
  EXPECT_TRUE(rig.sleeper.sleeps.empty());
}

TEST(HdlcLinkLayer, SequenceNumbersRunModuloEight) {
  HdlcRig rig;
  rig.meter(kUa522, std::vector<Bytes>(9, kClockReply));
  auto layer = rig.make();
  layer->connect(1);
  std::vector<std::uint8_t> controls;
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), kClockReply);
    controls.push_back(rig.phy->writes.back()[5]);
  }
  EXPECT_EQ(controls, (std::vector<std::uint8_t>{0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 0x10}));
  EXPECT_EQ(rig.phy->writes[1], hex("7EA019032110 7FDA E6E600 C001C100080000010000FF0200 601A 7E"));
}

TEST(HdlcLinkLayer, UnnumberedFrameResetsTheCounters) {
  HdlcRig rig;
  auto layer = rig.make();
  layer->prepare_information_frame(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), true);
  layer->send_information_frame();
  EXPECT_EQ(rig.phy->writes.back()[5], 0x13);
  layer->prepare_information_frame(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false);
  layer->send_information_frame();
  EXPECT_EQ(rig.phy->writes.back()[5], 0x12) << "N(S) 1, N(R) 0";
}

TEST(HdlcLinkLayer, LogicalAddressRewritesTheFourByteAddress) {
  HdlcRig rig;
  HdlcParameters p = HdlcRig::defaults();
  p.set_server_address(1, 0x3FFF);
  auto layer = rig.make({}, p);
  layer->set_logical_address(0x10);
  layer->prepare_information_frame(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false);
  layer->send_information_frame();
  const Bytes& w = rig.phy->writes.back();
  EXPECT_EQ(Bytes(w.begin() + 3, w.begin() + 7), hex("00 20 FE FF"));
}

TEST(HdlcLinkLayer, RepliesAreFoundInNoiseAndPieces) {
  struct Case {
    const char* name;
    std::function<std::vector<Bytes>(const Bytes&)> chunks;
  };
  const Case cases[] = {
      {"garbage before",
       [](const Bytes& f) {
         return std::vector<Bytes>{concat({hex("00 55 FF 7E 7E A0"), f})};
       }},
      {"split in three",
       [](const Bytes& f) {
         return std::vector<Bytes>{Bytes(f.begin(), f.begin() + 3), Bytes(f.begin() + 3, f.begin() + 10),
                                   Bytes(f.begin() + 10, f.end())};
       }},
      {"bad FCS frame before",
       [](const Bytes& f) {
         Bytes bad = f;
         bad[bad.size() - 2] ^= 0x01;
         return std::vector<Bytes>{concat({bad, f})};
       }},
  };
  for (const auto& c : cases) {
    HdlcRig rig;
    auto layer = rig.make();
    rig.phy->respond = [&](const Bytes&) { return c.chunks(i_reply(kClockReply, 0x30)); };
    EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), kClockReply)
        << c.name;
    EXPECT_EQ(layer->receive_sequence(), 1) << c.name;
  }
}

TEST(HdlcLinkLayer, ReplyFaultsGiveTheirCodes) {
  ReplyFrame llc;
  llc.control = 0x30;
  llc.info = concat({hex("E6 E6 00"), kClockReply});
  struct Case {
    const char* name;
    Bytes reply;
    int code;
  };
  const Case cases[] = {
      {"RR", ReplyFrame{{0x03}, 0x21, 0x31, {}}.encode(), kHdlcReceivedReady},
      {"DM", ReplyFrame{{0x03}, 0x21, 0x1F, {}}.encode(), kHdlcDisconnectedMode},
      {"LLC", llc.encode(), kHdlcInvalidLlc},
      {"other client", ReplyFrame{{0x03}, 0x41, 0x30, concat({hex("E6 E7 00"), kClockReply})}.encode(),
       kHdlcInvalidClientAddress},
  };
  for (const auto& c : cases) {
    HdlcRig rig;
    auto layer = rig.make();
    rig.phy->respond = [&](const Bytes&) { return std::vector<Bytes>{c.reply}; };
    try {
      layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false);
      ADD_FAILURE() << c.name;
    } catch (const HdlcException& e) {
      EXPECT_EQ(e.code(), c.code) << c.name;
    }
    EXPECT_EQ(rig.phy->writes.size(), 1u) << c.name << ": not retried";
  }
}

TEST(HdlcLinkLayer, AFrameLongerThanTheReceiveAreaIsAnError) {
  HdlcRig rig;
  auto layer = rig.make();
  ReplyFrame big;
  big.control = 0x30;
  big.info = concat({hex("E6 E7 00"), Bytes(700, 0x01)});
  rig.phy->respond = [&](const Bytes&) { return std::vector<Bytes>{big.encode()}; };
  try {
    layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false);
    ADD_FAILURE();
  } catch (const HdlcException& e) {
    EXPECT_EQ(e.code(), kHdlcInvalidFrameFormat);
  }
}

TEST(HdlcLinkLayer, SilentMeterTimesOutAfterTheResponseTimeout) {
  HdlcRig rig;
  HdlcParameters p = HdlcRig::defaults();
  p.set_timeout(5);
  DlmsClientSettings settings;
  settings.set_number_of_retries(1);
  auto layer = rig.make(settings, p);
  EXPECT_THROW(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false),
               sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(rig.phy->writes.size(), 2u);
  EXPECT_GE(rig.clock.since_start().count(), 2 * 5000);
  EXPECT_LE(rig.clock.since_start().count(), 2 * 7000);
}

TEST(HdlcLinkLayer, GatewayPrefixOnTheWayOutAndOffTheReply) {
  HdlcRig rig;
  DlmsClientSettings settings;
  settings.set_gateway(true);
  settings.set_meter_serial_number("1234567890");
  auto layer = rig.make(settings);
  rig.phy->respond = [&](const Bytes&) {
    return std::vector<Bytes>{i_reply(concat({hex("E6 00 0A"), Bytes(10, '9'), kClockReply}), 0x30)};
  };
  EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), kClockReply);
  const Bytes& w = rig.phy->writes.back();
  EXPECT_EQ(Bytes(w.begin() + 8, w.begin() + 24),
            concat({hex("E6 E6 00 E6 00 0A"), Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'}}));
}

TEST(HdlcLinkLayer, DisconnectSendsDiscAndTakesTheUa) {
  HdlcRig rig;
  rig.meter();
  auto layer = rig.make();
  layer->connect(1);
  layer->disconnect();
  EXPECT_EQ(rig.phy->writes.back(), hex("7EA00703215303C77E"));
}

// A late answer to an earlier frame (a reply that came after its time-out,
// a repeat, an answer of the call before on the same line) is passed over:
// where the SNRM or DISC waits for its UA, and where a request waits for its
// reply. A UA at the right place and the refusals keep their meaning.
TEST(HdlcLinkLayer, LateAnswersToEarlierFramesArePassedOver) {
  const Bytes late_reply = i_reply(kClockReply, i_control(3, 5));
  const Bytes late_ui = i_reply(kClockReply, 0x13);
  const Bytes late_rr = ReplyFrame{{0x03}, 0x21, 0x51, {}}.encode();
  const Bytes short_ua = ReplyFrame{}.encode();
  struct Case {
    const char* name;
    std::vector<Bytes> before_ua;     // what comes ahead of the UA to the SNRM
    std::vector<Bytes> before_reply;  // what comes ahead of the reply to the GET
  };
  const Case cases[] = {
      {"I-frame before the UA", {late_reply}, {}},
      {"UI frame and RR before the UA", {late_ui, late_rr}, {}},
      {"UA of an SNRM sent twice before the reply", {}, {kUa522}},
      {"short UA of a DISC before the reply", {}, {short_ua}},
  };
  for (const Case& c : cases) {
    HdlcRig rig;
    rig.phy->respond = [&](const Bytes& w) -> std::vector<Bytes> {
      std::vector<Bytes> chunks = w[5] == 0x93 ? c.before_ua : c.before_reply;
      chunks.push_back(w[5] == 0x93 ? kUa522 : i_reply(kClockReply, i_control(0, 1)));
      return chunks;
    };
    auto layer = rig.make();
    try {
      layer->connect(1);
      EXPECT_EQ(layer->negotiated().max_info_receive, 522) << c.name;
      EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), kClockReply)
          << c.name;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.name << ": " << e.what();
    }
    EXPECT_EQ(rig.phy->writes.size(), 2u) << c.name << ": nothing sent twice";
    EXPECT_NE(std::find(rig.lines.begin(), rig.lines.end(), "Discarding a late answer to an earlier frame"),
              rig.lines.end())
        << c.name;
  }
}

TEST(HdlcLinkLayer, LateAnswersThatKeepComingEndAtTheResponseTimeout) {
  HdlcRig rig;
  const Bytes late_reply = i_reply(kClockReply, i_control(3, 5));
  rig.phy->respond = [&](const Bytes&) { return std::vector<Bytes>(5000, late_reply); };
  DlmsClientSettings settings;
  settings.set_number_of_retries(0);
  auto layer = rig.make(settings);
  EXPECT_THROW(layer->connect(1), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(rig.phy->writes.size(), 1u);
}

TEST(HdlcLinkLayer, DisconnectPassesOverALateReplyAndTakesItsUa) {
  HdlcRig rig;
  rig.meter();
  auto layer = rig.make();
  layer->connect(1);
  rig.phy->respond = [](const Bytes&) {
    return std::vector<Bytes>{i_reply(kClockReply, i_control(0, 1)), ReplyFrame{}.encode()};
  };
  layer->disconnect();
  EXPECT_TRUE(rig.phy->pending.empty()) << "the UA is taken, not left on the line for the next call";
}

// After a time-out a request goes again as it was where the meter knows the
// repeat (a numbered HDLC frame keeps its N(S)); elsewhere (UI frames) it is
// built again, so that a ciphered APDU takes a new invocation counter.
TEST(HdlcLinkLayer, BuiltRequestsAreBuiltAgainOnlyWhereARepeatIsNotRecognised) {
  for (const bool unnumbered : {false, true}) {
    HdlcRig rig;
    DlmsClientSettings settings;
    settings.set_number_of_retries(2);
    auto layer = rig.make(settings);
    int built = 0;
    const auto build = [&] {
      ++built;
      Bytes apdu = kClockGet;
      apdu.push_back(static_cast<std::uint8_t>(built));
      return apdu;
    };
    EXPECT_THROW(layer->exchange_built(build, unnumbered), sdk::phy::PhyExceptionTimeout);
    ASSERT_EQ(rig.phy->writes.size(), 3u);
    EXPECT_EQ(built, unnumbered ? 3 : 1) << unnumbered;
    EXPECT_EQ(rig.phy->writes[0] == rig.phy->writes[2], !unnumbered) << unnumbered;
  }
}

namespace {
struct WrapperRig {
  FakeClock clock;
  ScriptedPhy* phy;
  PhyHandle handle;
  WrapperRig() {
    auto p = std::make_unique<ScriptedPhy>(clock, sdk::phy::PHY_KIND_TCP);
    phy = p.get();
    handle = std::move(p);
  }
  std::unique_ptr<WrapperLinkLayer> make(const DlmsClientSettings& settings = {}) {
    auto layer = std::make_unique<WrapperLinkLayer>(handle, settings);
    layer->set_clock(clock);
    layer->set_log_sink([](const std::string&) {});
    return layer;
  }
};
}  // namespace

TEST(WrapperLinkLayer, ReplyInPiecesIsCompleteOnlyWhenAllBytesAreThere) {
  WrapperRig rig;
  auto layer = rig.make();
  const Bytes data(300, 0x42);
  const Bytes frame = concat({hex("0001 0001 0001 012C"), data});
  rig.phy->respond = [&](const Bytes&) {
    return std::vector<Bytes>{Bytes(frame.begin(), frame.begin() + 5), Bytes(frame.begin() + 5, frame.begin() + 200),
                              Bytes(frame.begin() + 200, frame.end())};
  };
  EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), data);
  EXPECT_EQ(rig.phy->writes.back(), concat({hex("0001 0001 0001 000D"), kClockGet}));
  EXPECT_EQ(layer->phy_kind(), sdk::phy::PHY_KIND_TCP);
}

TEST(WrapperLinkLayer, FramingFaults) {
  struct Case {
    const char* name;
    Bytes reply;
    const char* what;
  };
  const Case cases[] = {
      {"version 2", concat({hex("0002 0001 0001 0002"), hex("C4 01")}), "Wrapper Frame Error Invalid Layer Version"},
  };
  for (const auto& c : cases) {
    WrapperRig rig;
    auto layer = rig.make();
    rig.phy->respond = [&](const Bytes&) { return std::vector<Bytes>{c.reply}; };
    try {
      layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false);
      ADD_FAILURE() << c.name;
    } catch (const WrapperFrameError& e) {
      EXPECT_STREQ(e.what(), c.what);
    }
    EXPECT_EQ(rig.phy->writes.size(), 1u);
  }
  DlmsClientSettings gateway;
  gateway.set_gateway_meter(std::string("MTR1"));
  WrapperRig rig;
  auto layer = rig.make(gateway);
  const Bytes too_long(0xFFFF - 6, 0);  // with the 7-byte prefix, one more than the length field holds
  EXPECT_THROW(layer->exchange(too_long.data(), static_cast<std::uint16_t>(too_long.size()), false), WrapperFrameError);
  EXPECT_TRUE(rig.phy->writes.empty());
}

// The AARQ offers 65,535 bytes: a reply of any length the meter may choose
// is taken, whether it comes whole or in pieces.
TEST(WrapperLinkLayer, RepliesAsLongAsTheOfferedPduAreRead) {
  for (const std::size_t length : {std::size_t{4000}, std::size_t{0xFFFF}}) {
    WrapperRig rig;
    auto layer = rig.make();
    Bytes data(length);
    for (std::size_t i = 0; i < length; ++i) data[i] = static_cast<std::uint8_t>(i * 13);
    const Bytes frame = concat({hex("0001 0001 0001"),
                                {static_cast<std::uint8_t>(length >> 8)},
                                {static_cast<std::uint8_t>(length & 0xFF)},
                                data});
    rig.phy->respond = [&](const Bytes&) {
      return std::vector<Bytes>{Bytes(frame.begin(), frame.begin() + 1500), Bytes(frame.begin() + 1500, frame.end())};
    };
    EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), data) << length;
  }
}

TEST(WrapperLinkLayer, FollowingFrameIsNotTakenAsData) {
  WrapperRig rig;
  auto layer = rig.make();
  rig.phy->respond = [&](const Bytes&) {
    return std::vector<Bytes>{concat({hex("0001 0001 0001 0002 C4 01"), hex("0001 0001 0001 0001 FF")})};
  };
  EXPECT_EQ(layer->exchange(kClockGet.data(), static_cast<std::uint16_t>(kClockGet.size()), false), hex("C4 01"));
}

TEST(WrapperLinkLayer, ZeroResponseTimeoutWaitsOneSecond) {
  WrapperRig rig;
  rig.phy->read_wait = std::chrono::milliseconds(100);
  DlmsClientSettings settings;
  settings.set_response_timeout(0);
  auto layer = rig.make(settings);
  EXPECT_EQ(layer->reply_timeout_seconds(), 1);
  EXPECT_THROW(layer->read_information_frame(), sdk::phy::PhyExceptionTimeout);
  EXPECT_GE(rig.clock.since_start().count(), 1000);
  EXPECT_LE(rig.clock.since_start().count(), 1200);
}

namespace {

// Without explicit builders the factory must give the real framings: mode 1
// and 2 HDLC, mode 3 the wrapper.
TEST(LinkLayerFactoryDefaults, BuildTheFramingsOfThisStack) {
  HdlcRig rig;
  DlmsClientSettings settings;
  const HdlcParameters parameters = HdlcRig::defaults();
  for (int mode : {1, 2}) {
    auto layer = make_link_layer(rig.handle, settings, &parameters, mode);
    EXPECT_NE(dynamic_cast<HdlcLinkLayer*>(layer.get()), nullptr) << mode;
  }
  auto wrapper = make_link_layer(rig.handle, settings, nullptr, 3);
  EXPECT_NE(dynamic_cast<WrapperLinkLayer*>(wrapper.get()), nullptr);
}

}  // namespace
