// HDLC frame cores: reference frames, scanner, frame check, UA parameters.
#include "dlms/hdlc/hdlc_frame.h"

#include <gtest/gtest.h>

#include "dlms/link_layer/hdlc_exception.h"
#include "frame_builder.h"

using namespace sdk::dlms::link_layer;
using namespace dlms_link_test;

namespace {

const Bytes kClockGet = hex("C0 01 C1 00 08 00 00 01 00 00 FF 02 00");

Bytes build(const Bytes& server, std::uint8_t client, std::uint8_t control, const Bytes& info) {
  HdlcFrameWriter writer(server, client);
  writer.build_frame_header(control, info.size());
  writer.append(info.data(), info.size());
  writer.finish_frame();
  return writer.frame();
}

}  // namespace

TEST(HdlcReferenceFrames, BuiltByteForByte) {
  struct Case {
    const char* name;
    Bytes server;
    std::uint8_t control;
    Bytes info;
    const char* expected;
  };
  const Case cases[] = {
      {"SNRM with default parameters",
       {0x03},
       kControlSnrm,
       encode_snrm_parameters(522, 522),
       "7E A0 20 03 21 93 7D D9 81 80 14 05 02 02 0A 06 02 02 0A 07 04 00 00 00 01 08 04 00 00 00 01 3B 69 7E"},
      {"DISC", {0x03}, kControlDisc, {}, "7EA00703215303C77E"},
      {"first I-frame",
       {0x03},
       0x00,
       concat({{0xE6, 0xE6, 0x00}, kClockGet}),
       "7EA019032110 7FDA E6E600 C001C100080000010000FF0200 601A 7E"},
      {"I-frame after one counted reply",
       {0x03},
       0x22,
       concat({{0xE6, 0xE6, 0x00}, kClockGet}),
       "7EA019032132 6FD8 E6E600 C001C100080000010000FF0200 601A 7E"},
      {"SNRM, 2-byte server address, no parameters", {0x02, 0x23}, kControlSnrm, {}, "7EA00802232193BD647E"},
      {"SNRM, 4-byte server address, no parameters",
       {0x00, 0x02, 0x00, 0x23},
       kControlSnrm,
       {},
       "7EA00A00020023219318717E"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(build(c.server, 0x21, c.control, c.info), hex(c.expected)) << c.name;
  }
}

TEST(HdlcReferenceFrames, SnrmParameterFieldFollowsTheLengths) {
  EXPECT_EQ(encode_snrm_parameters(522, 522), hex("818014 0502020A 0602020A 070400000001 080400000001"));
  EXPECT_EQ(encode_snrm_parameters(128, 256), hex("818013 050180 06020100 070400000001 080400000001"));
}

TEST(HdlcReferenceFrames, ShortUaIsAcceptedWithoutParameters) {
  const Bytes ua = hex("7EA00721037301407E");
  const Bytes server{0x03};
  const FrameScan scan = scan_hdlc_frame(ua.data(), ua.size());
  ASSERT_EQ(scan.status, FrameScanStatus::frame);
  EXPECT_EQ(scan.size, ua.size());
  EXPECT_EQ(check_hdlc_frame(ua.data(), ua.size(), {server, 0x21, false}, kControlUa), 0);
}

TEST(HdlcFrameWriter, RefusesInformationThatDoesNotFit) {
  HdlcFrameWriter writer({0x00, 0x02, 0x00, 0x23}, 0x21);
  const Bytes fits(writer.max_information_length(), 0x55);
  writer.build_frame_header(0x00, fits.size());
  writer.append(fits.data(), fits.size());
  writer.finish_frame();
  EXPECT_EQ(writer.size(), kHdlcFrameAreaBytes);
  const FrameScan scan = scan_hdlc_frame(writer.data(), writer.size());
  EXPECT_EQ(scan.status, FrameScanStatus::frame);

  const Bytes too_long(fits.size() + 1, 0x55);
  writer.build_frame_header(0x00, too_long.size());
  EXPECT_THROW(writer.append(too_long.data(), too_long.size()), HdlcErrorInformationFieldTooLong);
}

TEST(HdlcFrameScanner, FindsTheFirstCompleteFrame) {
  const Bytes good = i_reply(hex("C4 01 C1 00 09 0C 07E6"), 0x30);
  Bytes bad_fcs = i_reply(hex("C4 01 C1 00 09 00"), 0x30);
  bad_fcs[bad_fcs.size() - 2] ^= 0xFF;
  const Bytes other = i_reply(hex("C4 01 C1 00 11 05"), 0x52);
  struct Case {
    const char* name;
    Bytes input;
    std::size_t start;
  };
  const Case cases[] = {
      {"alone", good, 0},
      {"behind garbage", concat({hex("00 55 FF 7E 7E A0"), good}), 6},
      {"behind a frame with a bad FCS", concat({bad_fcs, good}), bad_fcs.size()},
      {"first of two", concat({good, other}), 0},
  };
  for (const auto& c : cases) {
    const FrameScan scan = scan_hdlc_frame(c.input.data(), c.input.size());
    ASSERT_EQ(scan.status, FrameScanStatus::frame) << c.name;
    EXPECT_EQ(scan.start, c.start) << c.name;
    EXPECT_EQ(Bytes(c.input.begin() + static_cast<long>(scan.start),
                    c.input.begin() + static_cast<long>(scan.start + scan.size)),
              good)
        << c.name;
    EXPECT_EQ(scan.consumed, scan.start + scan.size) << c.name;
  }
}

TEST(HdlcFrameScanner, KeepsAnIncompleteFrameUntilTheRestArrives) {
  const Bytes noise = hex("11 22 33");
  const Bytes frame = i_reply(Bytes(40, 0xAB), 0x30);
  const Bytes all = concat({noise, frame});
  for (std::size_t cut = noise.size() + 1; cut < all.size(); ++cut) {
    const FrameScan scan = scan_hdlc_frame(all.data(), cut);
    ASSERT_EQ(scan.status, FrameScanStatus::need_more) << cut;
    // the noise can go, the frame's first bytes must stay
    EXPECT_EQ(scan.consumed, noise.size()) << cut;
    // what a reader asks for next never goes past the frame's end
    EXPECT_EQ(scan.wanted, cut < noise.size() + 3 ? noise.size() + 3 - cut : all.size() - cut) << cut;
  }
  EXPECT_EQ(scan_hdlc_frame(all.data(), all.size()).status, FrameScanStatus::frame);
}

TEST(HdlcFrameScanner, DropsNoiseThatCannotStartAFrame) {
  const Bytes noise = hex("00 7E A0 03 11 7E A0 07 01 02 03 04 05 06 07 08 09");
  const FrameScan scan = scan_hdlc_frame(noise.data(), noise.size());
  EXPECT_EQ(scan.status, FrameScanStatus::need_more);
  EXPECT_EQ(scan.consumed, noise.size());
}

TEST(HdlcFrameScanner, ReportsAFrameLongerThanTheArea) {
  // A genuine header (valid HCS) announcing 700 bytes.
  ReplyFrame big;
  big.info = Bytes(690, 0x01);
  const Bytes frame = big.encode();
  ASSERT_GT(frame.size(), kHdlcFrameAreaBytes);
  const Bytes head(frame.begin(), frame.begin() + 12);
  const FrameScan scan = scan_hdlc_frame(head.data(), head.size());
  EXPECT_EQ(scan.status, FrameScanStatus::too_long);

  // The same length bytes with a wrong HCS are noise.
  Bytes noise = head;
  noise[6] ^= 0x01;
  EXPECT_EQ(scan_hdlc_frame(noise.data(), noise.size()).status, FrameScanStatus::need_more);
  EXPECT_EQ(scan_hdlc_frame(noise.data(), noise.size()).consumed, noise.size());
}

TEST(HdlcFrameCheck, CodesInTheirOrder) {
  const Bytes server{0x03};
  const Bytes four{0x00, 0x02, 0x00, 0x23};
  const Bytes apdu = hex("C4 01 C1 00 09 00");
  Bytes bad_hcs = i_reply(apdu, 0x30);
  bad_hcs[6] ^= 0xFF;
  struct Case {
    const char* name;
    Bytes frame;
    const Bytes& configured_server;
    bool broadcast;
    std::uint8_t expected_control;
    int code;
  };
  ReplyFrame segmented;
  segmented.control = 0x30;
  segmented.info = concat({{0xE6, 0xE7, 0x00}, apdu});
  segmented.segmented = true;
  ReplyFrame wrong_llc;
  wrong_llc.control = 0x30;
  wrong_llc.info = concat({{0xE6, 0xE6, 0x00}, apdu});
  ReplyFrame no_info_i;
  no_info_i.control = 0x30;
  ReplyFrame other_client;
  other_client.client = 0x23;
  ReplyFrame bad_type;
  bad_type.control = 0x30;
  bad_type.info = concat({{0xE6, 0xE7, 0x00}, apdu});
  Bytes bad_type_frame = bad_type.encode();
  bad_type_frame[1] = static_cast<std::uint8_t>((bad_type_frame[1] & 0x0F) | 0xB0);
  Bytes bad_length = i_reply(apdu, 0x30);
  bad_length[2] = static_cast<std::uint8_t>(bad_length[2] + 1);

  const Case cases[] = {
      {"I-frame", i_reply(apdu, 0x30), server, false, 0x20, 0},
      {"segmentation bit is not examined", segmented.encode(), server, false, 0x20, 0},
      {"4-byte server address", i_reply(apdu, 0x30, four), four, false, 0x20, 0},
      {"UA without information field", ReplyFrame{}.encode(), server, false, kControlUa, 0},
      {"frame type other than A", bad_type_frame, server, false, 0x20, kHdlcInvalidFrameFormat},
      {"length field not size - 2", bad_length, server, false, 0x20, kHdlcInvalidFrameFormat},
      {"other client", other_client.encode(), server, false, kControlUa, kHdlcInvalidClientAddress},
      {"other physical address", i_reply(apdu, 0x30, {0x00, 0x02, 0x00, 0x25}), four, false, 0x20,
       kHdlcInvalidServerAddress},
      {"other physical address, broadcast", i_reply(apdu, 0x30, {0x00, 0x02, 0x00, 0x25}), four, true, 0x20, 0},
      {"RR", ReplyFrame{{0x03}, 0x21, 0x31, {}}.encode(), server, false, 0x20, kHdlcReceivedReady},
      {"DM", ReplyFrame{{0x03}, 0x21, 0x1F, {}}.encode(), server, false, kControlUa, kHdlcDisconnectedMode},
      {"bad HCS", bad_hcs, server, false, 0x20, kHdlcInvalidHcs},
      {"wrong LLC", wrong_llc.encode(), server, false, 0x20, kHdlcInvalidLlc},
      {"I-frame without information field", no_info_i.encode(), server, false, 0x20, kHdlcInvalidLlc},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        check_hdlc_frame(c.frame.data(), c.frame.size(), {c.configured_server, 0x21, c.broadcast}, c.expected_control),
        c.code)
        << c.name;
  }
}

TEST(HdlcFrameCheck, BadFcsIsFoundWhenTheHeaderIsRight) {
  Bytes frame = i_reply(hex("C4 01 C1 00 09 00"), 0x30);
  frame[frame.size() - 3] ^= 0x01;
  const Bytes server{0x03};
  EXPECT_EQ(check_hdlc_frame(frame.data(), frame.size(), {server, 0x21, false}, 0x20), kHdlcInvalidFcs);
}

TEST(HdlcFrameCheck, ShortFramesAreRefusedWithoutReadingPastThem) {
  const Bytes four{0x00, 0x02, 0x00, 0x23};
  // Each is a copy sized exactly, so a read past the end shows under ASan.
  for (const char* text : {"7EA0027E", "7EA003217E", "7EA0052103737E", "7EA0072103730140"}) {
    const Bytes frame = hex(text);
    auto exact = std::make_unique<std::uint8_t[]>(frame.size());
    std::copy(frame.begin(), frame.end(), exact.get());
    EXPECT_EQ(check_hdlc_frame(exact.get(), frame.size(), {four, 0x21, false}, kControlUa), kHdlcInvalidFrameFormat)
        << text;
  }
}

TEST(HdlcUaParameters, NegotiatedValuesAreTheSmallerOfOfferAndConfiguration) {
  const ConfiguredLink configured{522, 522, 1, 1};
  struct Case {
    const char* name;
    const char* field;
    bool ok;
    LinkParameters expected;
  };
  const Case cases[] = {
      {"empty: defaults stay", "", true, {128, 128, 1, 1, 128}},
      {"256 offered", "818014 05020100 06020100 070400000001 080400000001", true, {256, 256, 1, 1, 256}},
      {"1024 offered", "818014 05020400 06020400 070400000007 080400000007", true, {522, 522, 1, 1, 522}},
      {"one-byte lengths, unknown id skipped", "81800C 050180 0901FF 060140", true, {128, 64, 1, 1, 64}},
      {"value cut at the field's end", "81800A 05040000", true, {0, 128, 1, 1, 128}},
      {"shorter than 5 bytes", "81800005", false, {}},
      {"not 81 80", "8080140502", false, {}},
      {"wrong format identifier", "8280140502020A", false, {}},
  };
  for (const auto& c : cases) {
    const Bytes field = hex(c.field);
    LinkParameters link;
    EXPECT_EQ(parse_ua_parameters(field.data(), field.size(), configured, link), c.ok) << c.name;
    if (!c.ok) continue;
    EXPECT_EQ(link.max_info_transmit, c.expected.max_info_transmit) << c.name;
    EXPECT_EQ(link.max_info_receive, c.expected.max_info_receive) << c.name;
    EXPECT_EQ(link.window_transmit, c.expected.window_transmit) << c.name;
    EXPECT_EQ(link.window_receive, c.expected.window_receive) << c.name;
    EXPECT_EQ(link.meter_max_info_receive, c.expected.meter_max_info_receive) << c.name;
  }
}

namespace sdk::dlms::link_layer {
// N(S) in bits 1-3, N(R) in bits 5-7 of an I-frame's control byte.
TEST(HdlcSequence, OnlyTheExpectedInformationFrameIsInSequence) {
  const struct {
    std::uint8_t control;
    std::uint8_t send, receive;
    bool in_sequence;
  } cases[] = {
      {0x30, 0, 1, true},  {0x32, 1, 1, true},  {0x30, 1, 2, false},  // an old reply: both numbers behind
      {0x52, 1, 1, false},                                            // acknowledges a frame not sent
      {0x1E, 7, 0, true},  {0x1E, 15, 8, true},                       // modulo 8
      {0x13, 5, 3, true},  {0x73, 5, 3, true},                        // UI and UA carry no numbers
  };
  for (const auto& c : cases) {
    EXPECT_EQ(information_frame_in_sequence(c.control, c.send, c.receive), c.in_sequence) << int{c.control};
  }
}
}  // namespace sdk::dlms::link_layer
