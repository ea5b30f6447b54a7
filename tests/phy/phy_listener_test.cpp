// The frame listeners and their hex text, against a writer that keeps replies.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "call/frame_text.h"
#include "call/phy_listener_grpc.h"
#include "server/log/logger.h"
#include "testing/phy_road_test.pb.h"

namespace {

using tvx::testing::PhyRoadReply;

class KeepingWriter : public grpc::ServerWriterInterface<PhyRoadReply> {
 public:
  void SendInitialMetadata() override {}
  bool Write(const PhyRoadReply& reply, grpc::WriteOptions) override {
    replies.push_back(reply);
    return false;  // as for a client that has gone: the listener carries on
  }
  std::vector<PhyRoadReply> replies;
};

TEST(FrameHexText, UpperCasePairsJoinedByOneBlank) {
  const std::uint8_t bytes[] = {0x0A, 0x1B, 0xFF};
  EXPECT_EQ(tvx::phy::frame_hex_text(bytes, 3), "0A 1B FF");
  EXPECT_EQ(tvx::phy::frame_hex_text(bytes, 1), "0A");
  EXPECT_EQ(tvx::phy::frame_hex_text(bytes, 0), "");
}

TEST(PhyListenerGrpc, EachNonEmptyFrameIsOneReply) {
  KeepingWriter writer;
  tvx::phy::PhyListenerGrpc<PhyRoadReply> listener(writer, "DLMS/COSEM");
  const std::uint8_t frame[] = {0x7E, 0xA0, 0x07};
  const std::uint8_t single[] = {0x05};
  listener.on_rx(frame, 3);
  listener.on_tx(frame, 0);
  listener.on_rx(frame, 0);
  listener.on_tx(single, 1);
  ASSERT_EQ(writer.replies.size(), 2u);
  const auto& rx = writer.replies[0].std().data_rx();
  EXPECT_EQ(rx.data(), "7E A0 07");
  EXPECT_EQ(rx.protocol(), "DLMS/COSEM");
  ASSERT_EQ(rx.timestamp().size(), 23u);
  EXPECT_EQ(rx.timestamp()[4], '/');
  EXPECT_EQ(rx.timestamp()[19], '.');
  EXPECT_EQ(writer.replies[1].std().data_tx().data(), "05");
}

TEST(MakePhyListener, SendCallbacksChoosesStreamingOrNothing) {
  KeepingWriter writer;
  const std::uint8_t frame[] = {1};
  tvx::phy::make_phy_listener(writer, false, "MODBUS")->on_tx(frame, 1);
  EXPECT_TRUE(writer.replies.empty());
  tvx::phy::make_phy_listener(writer, true, "MODBUS")->on_tx(frame, 1);
  ASSERT_EQ(writer.replies.size(), 1u);
  EXPECT_EQ(writer.replies[0].std().data_tx().protocol(), "MODBUS");
}

using Bytes = std::vector<std::uint8_t>;

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// An AARQ with low-level authentication and the password "12345678".
const Bytes kLlsAarq = {0x60, 0x36,                                                              // AARQ
                        0xA1, 0x09, 0x06, 0x07, 0x60, 0x85, 0x74, 0x05, 0x08, 0x01, 0x01,        // context name
                        0x8A, 0x02, 0x07, 0x80,                                                  // acse requirements
                        0x8B, 0x07, 0x60, 0x85, 0x74, 0x05, 0x08, 0x02, 0x01,                    // mechanism: low
                        0xAC, 0x0A, 0x80, 0x08, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38,  // password
                        0xBE, 0x10, 0x04, 0x0E, 0x01, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x1F, 0x04,
                        0x00, 0x00, 0x7E, 0x1F, 0x04, 0xB0};  // initiate request
constexpr std::size_t kLlsPasswordAt = 30;                    // offset of "1" inside kLlsAarq

// An AARQ with mechanism 5, whose calling-authentication-value is the
// client's 16-byte challenge.
const Bytes kHlsAarq = {0x60, 0x4A,                                                              //
                        0xA1, 0x09, 0x06, 0x07, 0x60, 0x85, 0x74, 0x05, 0x08, 0x01, 0x03,        //
                        0xA6, 0x0A, 0x04, 0x08, 0x4D, 0x4D, 0x4D, 0x00, 0x00, 0xBC, 0x61, 0x4E,  // system title
                        0x8A, 0x02, 0x07, 0x80,                                                  //
                        0x8B, 0x07, 0x60, 0x85, 0x74, 0x05, 0x08, 0x02, 0x05,                    // mechanism: GMAC
                        0xAC, 0x12, 0x80, 0x10, 0x60, 0x0E, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66,  // challenge
                        0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE,                          //
                        0xBE, 0x10, 0x04, 0x0E, 0x01, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x1F, 0x04,
                        0x00, 0x00, 0x7E, 0x1F, 0x04, 0xB0};
constexpr std::size_t kHlsChallengeAt = 42;

Bytes hdlc(const Bytes& apdu) {
  const auto length = static_cast<std::uint8_t>(apdu.size() + 12);
  return join({{0x7E, 0xA0, length, 0x03, 0x21, 0x10, 0x5A, 0x3C, 0xE6, 0xE6, 0x00}, apdu, {0x1D, 0x9B, 0x7E}});
}
constexpr std::size_t kHdlcApduAt = 11;

Bytes wrapper(const Bytes& apdu) {
  return join({{0x00, 0x01, 0x00, 0x10, 0x00, 0x01, 0x00, static_cast<std::uint8_t>(apdu.size())}, apdu});
}
constexpr std::size_t kWrapperApduAt = 8;

// A GET of 0.0.96.1.0.255: the 0x60 of its logical name is no AARQ.
const Bytes kGetRequest = {0xC0, 0x01, 0xC1, 0x00, 0x01, 0x00, 0x00, 0x60, 0x01, 0x00, 0xFF, 0x02, 0x00};

// The hex text with `count` bytes from `at` shown as "**".
std::string masked_text(const Bytes& bytes, std::size_t at, std::size_t count) {
  std::string text = tvx::phy::frame_hex_text(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  for (std::size_t i = at; i < at + count; ++i) text.replace(i * 3, 2, "**");
  return text;
}

std::string log_text(const Bytes& bytes) {
  // An exact-size heap copy, so a read past the frame is a read past the block.
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), copy.get());
  return tvx::phy::frame_hex_text_for_log(copy.get(), static_cast<std::uint32_t>(bytes.size()));
}

TEST(FrameHexTextForLog, MasksTheCallingAuthenticationValueOfAnAarqOnly) {
  Bytes long_form = kLlsAarq;  // the same AARQ with its length in the two-byte form
  long_form.insert(long_form.begin() + 1, 0x81);
  Bytes inner_short = kLlsAarq;  // inner length 7 inside AC 0A: the whole AC content goes
  inner_short[kLlsPasswordAt - 1] = 0x07;
  Bytes gateway = join({{0xE6, 0x00, 0x06, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78}, kLlsAarq});
  Bytes ac_past_end = kLlsAarq;  // the AC element claims more than the AARQ holds
  ac_past_end[kLlsPasswordAt - 3] = 0x20;
  Bytes trailing_element = kLlsAarq;  // elements no longer fill the AARQ exactly
  trailing_element[1] = 0x37;
  trailing_element.push_back(0x00);
  const Bytes full = hdlc(kLlsAarq);
  const Bytes truncated(full.begin(), full.begin() + kHdlcApduAt + kLlsPasswordAt + 3);
  const Bytes truncated_in_length = {0x7E, 0xA0, 0x08, 0x03, 0x21, 0x10, 0x60, 0x82, 0x01};

  struct Case {
    const char* name;
    Bytes frame;
    std::size_t masked_at;
    std::size_t masked_count;
  };
  const Case cases[] = {
      {"HDLC AARQ, low-level password", hdlc(kLlsAarq), kHdlcApduAt + kLlsPasswordAt, 8},
      {"wrapper AARQ, low-level password", wrapper(kLlsAarq), kWrapperApduAt + kLlsPasswordAt, 8},
      {"gateway-prefixed wrapper AARQ", wrapper(gateway), kWrapperApduAt + 9 + kLlsPasswordAt, 8},
      {"bare AARQ, long-form length", long_form, kLlsPasswordAt + 1, 8},
      {"mechanism 5: the challenge is masked too", hdlc(kHlsAarq), kHdlcApduAt + kHlsChallengeAt, 16},
      {"inner element not filling the AC element", inner_short, kLlsPasswordAt - 2, 10},
      {"GET request", hdlc(kGetRequest), 0, 0},
      {"AC element past the end of the AARQ", ac_past_end, 0, 0},
      {"AARQ not filled exactly by its elements", trailing_element, 0, 0},
      {"AARQ cut inside the password", truncated, 0, 0},
      {"AARQ cut inside its length", truncated_in_length, 0, 0},
      {"a lone 0x60 at the end", {0x7E, 0x60}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(log_text(c.frame), masked_text(c.frame, c.masked_at, c.masked_count));
  }
  EXPECT_EQ(tvx::phy::frame_hex_text_for_log(nullptr, 0), "");
  EXPECT_NE(log_text(hdlc(kLlsAarq)).find("AC 0A 80 08 ** ** ** ** ** ** ** ** BE 10"), std::string::npos);
}

// A log of its own in a fresh directory, written out when the test reads it.
class ListenerLog : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tvx_listener_log_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "config.ini") << "[Log]\nenabled = true\nfile = " << (dir_ / "log").string() << "\n";
    logger_ = std::make_unique<tvx::Logger>(tvx::LoggerSettings{dir_ / "config.ini"});
    logger_->init();
    ASSERT_TRUE(logger_->enabled());
  }
  void TearDown() override {
    logger_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::vector<std::string> logged_messages() {
    logger_->shutdown();
    std::ifstream in(dir_ / "log");
    std::vector<std::string> messages;
    for (std::string line; std::getline(in, line);) messages.push_back(line.substr(line.find("]: ") + 3));
    return messages;
  }

  std::filesystem::path dir_;
  std::unique_ptr<tvx::Logger> logger_;
};

TEST_F(ListenerLog, StreamedFrameKeepsThePasswordAndLoggedLineHidesIt) {
  const Bytes aarq = hdlc(kLlsAarq);
  const Bytes get = hdlc(kGetRequest);
  const auto size = [](const Bytes& b) { return static_cast<std::uint32_t>(b.size()); };
  KeepingWriter writer;
  tvx::phy::PhyListenerLogGrpc<PhyRoadReply> streaming(writer, "DLMS/COSEM", "tcp:meter", *logger_);
  streaming.on_tx(aarq.data(), size(aarq));
  streaming.on_rx(get.data(), size(get));
  streaming.on_tx(aarq.data(), 0);
  sdk::phy::PhyListenerLogEmpty silent("com1", *logger_);
  silent.on_rx(aarq.data(), size(aarq));
  silent.on_tx(nullptr, 0);

  const std::string clear = tvx::phy::frame_hex_text(aarq.data(), size(aarq));
  ASSERT_EQ(writer.replies.size(), 2u);
  EXPECT_EQ(writer.replies[0].std().data_tx().data(), clear);
  EXPECT_NE(clear.find("31 32 33 34 35 36 37 38"), std::string::npos);
  EXPECT_EQ(writer.replies[1].std().data_rx().data(), tvx::phy::frame_hex_text(get.data(), size(get)));

  const std::string hidden = masked_text(aarq, kHdlcApduAt + kLlsPasswordAt, 8);
  const std::vector<std::string> expected = {
      "TX: [tcp:meter] " + hidden,
      "RX: [tcp:meter] " + tvx::phy::frame_hex_text(get.data(), size(get)),
      "RX: [com1] " + hidden,
      "TX: [com1] ",
  };
  EXPECT_EQ(logged_messages(), expected);
}

// What the call knows is hidden wherever it appears: an AARQ written in two
// pieces (neither parses as an AARQ), and a SET that carries a key.
TEST(FrameSecretMask, HidesTheCallsSecretsHoweverTheFramesSplitThem) {
  const Bytes password = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38};
  const Bytes key = {0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF};
  const Bytes aarq = hdlc(kLlsAarq);
  const std::size_t password_at = kHdlcApduAt + kLlsPasswordAt;
  for (std::size_t cut = password_at - 2; cut <= password_at + 9; ++cut) {
    SCOPED_TRACE(cut);
    tvx::phy::FrameSecretMask mask({password, key});
    const Bytes first(aarq.begin(), aarq.begin() + static_cast<std::ptrdiff_t>(cut));
    const Bytes second(aarq.begin() + static_cast<std::ptrdiff_t>(cut), aarq.end());
    const std::string head = mask.text_for_log(first.data(), static_cast<std::uint32_t>(first.size()));
    const std::string text = head + " " + mask.text_for_log(second.data(), static_cast<std::uint32_t>(second.size()));
    EXPECT_EQ(text, masked_text(aarq, password_at, 8));
  }
  // A key-transfer SET: class 64, method 2, the key inside an octet-string.
  const Bytes set =
      hdlc(join({{0xC3, 0x01, 0xC1, 0x00, 0x40, 0x00, 0x00, 0x2B, 0x00, 0x00, 0xFF, 0x02, 0x01, 0x09, 0x10}, key}));
  tvx::phy::FrameSecretMask mask({password, key});
  EXPECT_EQ(mask.text_for_log(set.data(), static_cast<std::uint32_t>(set.size())),
            masked_text(set, kHdlcApduAt + 15, 16));
  // Frames without a secret are left as they are.
  const Bytes get = hdlc(kGetRequest);
  EXPECT_EQ(mask.text_for_log(get.data(), static_cast<std::uint32_t>(get.size())),
            tvx::phy::frame_hex_text(get.data(), static_cast<std::uint32_t>(get.size())));
}

}  // namespace
