// The ABNT link over a scripted line: frames sent, replies found and checked,
// retries, the key exchange (answers checked with OpenSSL's HMAC), blocks,
// firmware blocks and user-output frames.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <deque>
#include <map>
#include <string>

#include "abnt/abnt_client.h"
#include "abnt/abnt_exceptions.h"
#include "fake_line.h"
#include "frames.h"
#include "raised.h"

using namespace sdk::abnt;
using abnt_test::Bytes;
using abnt_test::FakeLine;
using abnt_test::occurrence;
using abnt_test::raised;
using abnt_test::reply;

namespace {

const AbntPayload kNothing = [](AbntSerializer&) {};

// Code of a written command frame (after the address prefix), 0x06 for an ACK.
std::uint8_t code_of(const Bytes& written) {
  if (written.size() == 1) return written[0];
  return written.size() == 71 ? written[5] : written[0];
}

// Answers each command code with its queued frames, in order; nothing when none is left.
struct Script {
  std::map<std::uint8_t, std::deque<std::vector<Bytes>>> answers;
  void add(std::uint8_t code, Bytes frame) { answers[code].push_back({std::move(frame)}); }
  void add_pieces(std::uint8_t code, std::vector<Bytes> pieces) { answers[code].push_back(std::move(pieces)); }
  void attach(FakeLine& line) {
    line.responder = [this](const Bytes& written) -> std::vector<Bytes> {
      auto& queue = answers[code_of(written)];
      if (queue.empty()) return {};
      auto next = queue.front();
      queue.pop_front();
      return next;
    };
  }
};

Bytes openssl_hmac(const std::array<std::uint8_t, 32>& key, const std::uint8_t* message) {
  Bytes out(32);
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), 32, message, 32, out.data(), &length);
  return out;
}

class AbntClientTest : public ::testing::Test {
 protected:
  AbntClientTest() {
    settings.set_reader_number("010203");
    script.attach(line);
  }
  AbntClient client() { return AbntClient(settings, line, line); }

  AbntClientSettings settings;
  FakeLine line;
  Script script;
};

}  // namespace

TEST_F(AbntClientTest, CommandFrameLayout) {
  script.add(0x14, reply(0x14));
  AbntClient c(settings, line, line);
  c.execute(0x14, [](AbntSerializer& out) { out.put_u8(0xEE); });
  ASSERT_EQ(line.writes.size(), 1u);
  const Bytes& plain = line.writes[0];
  ASSERT_EQ(plain.size(), 66u);
  EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 5), (Bytes{0x14, 0x01, 0x02, 0x03, 0xEE}));
  EXPECT_EQ(Bytes(plain.begin() + 5, plain.begin() + 64), Bytes(59, 0));
  const std::uint16_t crc = abnt_test::crc16_arc(plain.data(), 64);
  EXPECT_EQ(plain[64], crc & 0xFF);
  EXPECT_EQ(plain[65], crc >> 8);

  settings.set_address_mode(MULTIPOINT);
  settings.set_serial_number("12345678");
  script.add(0x14, reply(0x14));
  AbntClient m(settings, line, line);
  m.execute_without_reader(0x14, kNothing);
  const Bytes& prefixed = line.writes[1];
  ASSERT_EQ(prefixed.size(), 71u);
  EXPECT_EQ(Bytes(prefixed.begin(), prefixed.begin() + 6), (Bytes{0x99, 0x12, 0x34, 0x56, 0x78, 0x14}));
  EXPECT_EQ(prefixed[6], 0) << "no reader number";
  const std::uint16_t crc5 = abnt_test::crc16_arc(prefixed.data() + 5, 64);
  EXPECT_EQ(prefixed[69], crc5 & 0xFF);
  EXPECT_EQ(prefixed[70], crc5 >> 8);
}

TEST_F(AbntClientTest, PayloadBeyondTheFrameIsRefusedBeforeSending) {
  AbntClient c = client();
  EXPECT_THROW(c.execute(0x14, [](AbntSerializer& out) { out.put_vector(Bytes(61, 1)); }), sdk::ByteBufferOverflow);
  EXPECT_TRUE(line.writes.empty());
}

TEST_F(AbntClientTest, ReplyInNoiseAndPiecesIsFoundAndReadFromByteOne) {
  auto bad = reply(0x14, {9});
  bad[20] ^= 1;
  const auto good = reply(0x14, {0xAB, 0xCD});
  script.add_pieces(
      0x14, {{0x00, 0x14}, bad, Bytes(good.begin(), good.begin() + 100), Bytes(good.begin() + 100, good.end())});
  AbntClient c = client();
  AbntSerializer& r = c.execute(0x14, kNothing);
  EXPECT_EQ(r.position(), 1u);
  EXPECT_EQ(r.capacity(), 258u);
  r.skip(4);
  EXPECT_EQ(r.get_u16_be(), 0xABCD);
}

TEST_F(AbntClientTest, NoiseThatFillsTheReceiveAreaIsDropped) {
  std::vector<Bytes> pieces(20, Bytes(400, 0x55));
  pieces.push_back(reply(0x14, {7}));
  script.add_pieces(0x14, pieces);
  settings.timeout_s = 10;
  AbntClient c = client();
  EXPECT_EQ(c.execute(0x14, kNothing).get_u32_be(), 0x12345678u);
  EXPECT_EQ(line.empty_reads, 0) << "the link never asked for zero bytes";
}

TEST_F(AbntClientTest, FirstByteAndOccurrenceChecks) {
  struct Case {
    Bytes frame;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {reply(0x39), "AbntErrorCmdNotImplemented"},
      {occurrence(0x11), "AbntErrorInvalidPassword"},
      {occurrence(0x12), "AbntErrorCmdNotEnabled"},
      {occurrence(0x13), "AbntErrorCmdRepeatedMagnitude"},
      {occurrence(0x43), "AbntErrorCmdInitializationError"},
      {occurrence(0x44), "AbntErrorCmdAlreadyInitialized"},
      {occurrence(0x46), "AbntErrorCmdInvalidParameter"},
      {occurrence(0x37), "AbntErrorCmdBusy"},
      {occurrence(0x38), "AbntErrorCmdHardwareFault"},
      {occurrence(0x39), "AbntErrorCmdBillingDelay"},
      {occurrence(0x3C), "AbntErrorCmdAlarm"},
      {occurrence(0x50), "AbntErrorDifferentCmdId"},  // an unlisted occurrence fails the echo
  };
  for (const auto& c : cases) {
    script.add(0x14, c.frame);
    AbntClient client(settings, line, line);
    EXPECT_EQ(raised([&] { client.execute(0x14, kNothing); }), c.expected);
  }
  // Another command's reply to 0x14 is no reply at all (a different code is
  // only seen for the command expected): the wait runs out.
  script.add(0x14, reply(0x21));
  AbntClient other(settings, line, line);
  EXPECT_EQ(raised([&] { other.execute(0x14, kNothing); }), "Timeout while reading from phy layer");
}

TEST_F(AbntClientTest, SilentMeterCostsRetriesPlusOneWrites) {
  for (int retries : {0, 2, 255}) {
    FakeLine silent;
    settings.retries = static_cast<std::uint8_t>(retries);
    settings.timeout_s = 1;
    AbntClient c(settings, silent, silent);
    EXPECT_THROW(c.execute(0x21, kNothing), sdk::phy::PhyExceptionTimeout);
    EXPECT_EQ(silent.writes.size(), static_cast<std::size_t>(retries) + 1);
    for (const auto& w : silent.writes) EXPECT_EQ(w, silent.writes[0]) << "the same frame goes out again";
    EXPECT_GT(silent.seconds(), (retries + 1) * 1.0);
  }
}

TEST_F(AbntClientTest, LoneControlBytesAndCancellation) {
  settings.retries = 2;
  settings.timeout_s = 1;
  struct Case {
    Bytes answer;
    std::string expected;
    std::size_t writes;
  };
  // A lone ACK or WAIT is the meter's answer (no retry); a lone NAK asks for
  // the frame again, which the retries do.
  for (const auto& c : std::vector<Case>{{{0x06}, "AbntErrorAck", 1},
                                         {{0x10}, "AbntErrorWait", 1},
                                         {{0x15}, "Timeout while reading from phy layer", 3},
                                         {{0x06, 0x06}, "Timeout while reading from phy layer", 3}}) {
    FakeLine lone;
    lone.responder = [&](const Bytes&) { return std::vector<Bytes>{c.answer}; };
    AbntClient client(settings, lone, lone);
    EXPECT_EQ(raised([&] { client.execute(0x14, kNothing); }), c.expected);
    EXPECT_EQ(lone.writes.size(), c.writes);
  }

  // Cancellation ends the exchange at once: never retried, never swallowed.
  struct Cancelled : FakeLine {
    std::uint32_t read(std::uint8_t*, std::uint32_t) override { throw sdk::phy::PhyExceptionCancelled(); }
  } cancelled;
  AbntClient client(settings, cancelled, cancelled);
  EXPECT_THROW(client.execute(0x14, kNothing), sdk::phy::PhyExceptionCancelled);
  EXPECT_EQ(cancelled.writes.size(), 1u);
}

TEST_F(AbntClientTest, ShortWriteIsNotRetried) {
  line.short_write = 10;
  settings.retries = 3;
  AbntClient c = client();
  EXPECT_THROW(c.execute(0x14, kNothing), AbntErrorInvalidTxSize);
  EXPECT_EQ(line.writes.size(), 1u);
}

namespace {
// A meter that wants the key for 0x21; `verdict_override` < 0 judges the HMAC.
struct KeyMeter {
  std::array<std::uint8_t, 32> key{};
  std::array<std::uint8_t, 32> challenge{};
  int key_required_answers = 1;  // how many 0x21 commands get 0x36
  bool nested = false;           // 0x37 answered with 0x36
  Bytes last_mac;
  void attach(FakeLine& line) {
    for (int i = 0; i < 32; ++i) challenge[i] = static_cast<std::uint8_t>(0xC0 + i);
    line.responder = [this](const Bytes& w) -> std::vector<Bytes> {
      switch (code_of(w)) {
        case 0x21:
          if (key_required_answers-- > 0) return {occurrence(0x36)};
          return {reply(0x21, {0x21})};
        case 0x37:
          return {nested ? occurrence(0x36) : reply(0x37)};
        case 0x13:
          return {reply(0x13, Bytes(challenge.begin(), challenge.end()))};
        case 0x11: {
          last_mac.assign(w.begin() + 4, w.begin() + 36);
          const bool ok = last_mac == openssl_hmac(key, challenge.data());
          return {reply(0x11, {static_cast<std::uint8_t>(ok ? 1 : 0)})};
        }
        default:
          return {};
      }
    };
  }
};
}  // namespace

TEST_F(AbntClientTest, KeyRequiredRunsTheExchangeAndResendsTheCommand) {
  KeyMeter meter;
  for (int i = 0; i < 32; ++i) meter.key[i] = static_cast<std::uint8_t>(i * 7);
  settings.key = meter.key;
  meter.attach(line);
  AbntClient c = client();
  AbntSerializer& r = c.execute(0x21, [](AbntSerializer& out) { out.put_u8(0x5A); });
  r.skip(4);
  EXPECT_EQ(r.get_u8(), 0x21);
  ASSERT_EQ(line.writes.size(), 5u);
  EXPECT_EQ((Bytes{code_of(line.writes[0]), code_of(line.writes[1]), code_of(line.writes[2]), code_of(line.writes[3]),
                   code_of(line.writes[4])}),
            (Bytes{0x21, 0x37, 0x13, 0x11, 0x21}));
  EXPECT_EQ(line.writes[1][4], 0x36);
  EXPECT_EQ(line.writes[4], line.writes[0]) << "the interrupted command goes out again byte for byte";
  EXPECT_EQ(meter.last_mac, openssl_hmac(meter.key, meter.challenge.data()));
  EXPECT_EQ(c.block_index(), 0);
}

TEST_F(AbntClientTest, KeyExchangeFailures) {
  {  // A refused answer; the client stays refused for a further exchange.
    KeyMeter meter;
    meter.key[0] = 1;  // the client's key differs
    meter.key_required_answers = 2;
    meter.attach(line);
    AbntClient c = client();
    EXPECT_EQ(raised([&] { c.execute(0x21, kNothing); }), "AbntErrorInvalidPassword");
    EXPECT_EQ(c.block_index(), 1);
    EXPECT_EQ(raised([&] { c.execute(0x21, kNothing); }), "AbntErrorInternal");
  }
  {  // 0x36 again after a successful exchange.
    FakeLine again;
    KeyMeter meter;
    meter.key_required_answers = 2;
    meter.attach(again);
    AbntClient c(settings, again, again);
    EXPECT_EQ(raised([&] { c.execute(0x21, kNothing); }), "AbntErrorCmdKeyRequired");
    EXPECT_EQ(again.writes.size(), 5u);
  }
  {  // 0x36 inside the exchange.
    FakeLine nested;
    KeyMeter meter;
    meter.nested = true;
    meter.attach(nested);
    AbntClient c(settings, nested, nested);
    EXPECT_EQ(raised([&] { c.execute(0x21, kNothing); }), "AbntErrorInternal");
  }
}

TEST_F(AbntClientTest, ExtendedEchoes) {
  auto ext = [](Bytes after_serial) {
    Bytes data = after_serial;
    return reply(0x98, data);
  };
  struct Case {
    std::function<AbntSerializer&(AbntClient&)> call;
    Bytes answer;
    std::string expected;
    std::uint32_t position;
  };
  const std::vector<Case> cases = {
      {[](AbntClient& c) -> AbntSerializer& { return c.execute_extended_read(0x4C, kNothing); }, ext({'R', 0x4C}), "",
       7},
      {[](AbntClient& c) -> AbntSerializer& { return c.execute_extended_read(0x4C, kNothing); }, ext({'R', 0x4D}),
       "AbntErrorDifferentCmdId", 0},
      {[](AbntClient& c) -> AbntSerializer& { return c.execute_extended_write(0x20, kNothing); }, ext({'R', 0x20}),
       "AbntErrorDifferentCmdId", 0},
      {[](AbntClient& c) -> AbntSerializer& { return c.execute_extended_read_any(0x4C, kNothing); }, ext({'R', 0x11}),
       "", 6},
      {[](AbntClient& c) -> AbntSerializer& { return c.execute_extended(0x41, kNothing); }, ext({0x41}), "", 6},
      {[](AbntClient& c) -> AbntSerializer& { return c.execute_extended(0x41, kNothing); }, ext({0x42}),
       "AbntErrorDifferentCmdId", 0},
  };
  for (const auto& k : cases) {
    script.add(0x98, k.answer);
    AbntClient c = client();
    std::uint32_t position = 0;
    EXPECT_EQ(raised([&] { position = k.call(c).position(); }), k.expected);
    EXPECT_EQ(position, k.position);
  }
  const Bytes& read = line.writes[0];
  EXPECT_EQ(Bytes(read.begin(), read.begin() + 6), (Bytes{0x98, 0x01, 0x02, 0x03, 'R', 0x4C}));
}

TEST_F(AbntClientTest, FirmwareBlockTakesALoneAckOrAFrame) {
  script.add(0x98, {0x06});
  AbntClient c = client();
  EXPECT_THROW(c.execute_extended_write_block(0x20, kNothing), AbntErrorAck);
  script.add(0x98, reply(0x98, {'W', 0x20, 0x01}));
  EXPECT_EQ(c.execute_extended_write_block(0x20, kNothing).position(), 7u);
}

TEST_F(AbntClientTest, NextBlockIsAskedWithOneAck) {
  script.add(0x21, reply(0x21, {1}));
  script.add(0x06, reply(0x21, {2}));
  settings.retries = 1;
  AbntClient c = client();
  c.execute(0x21, kNothing);
  AbntSerializer& r = c.read_next_block(0x21);
  EXPECT_EQ(line.writes.back(), Bytes{0x06});
  r.skip(4);
  EXPECT_EQ(r.get_u8(), 2);
  // No third block: the ACK goes out retries + 1 times.
  EXPECT_THROW(c.read_next_block(0x21), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(line.writes.size(), 4u);
}

TEST_F(AbntClientTest, FixedLengthFrames) {
  settings.timeout_s = 2;
  AbntClient silent = client();
  EXPECT_THROW(silent.read_fixed_frame_9(), sdk::phy::PhyExceptionTimeout);
  EXPECT_TRUE(line.writes.empty()) << "nothing is sent for a user-output frame";

  line.reads.push_back({1, 2, 3});
  AbntClient garbage = client();
  EXPECT_THROW(garbage.read_fixed_frame_9(), AbntErrorInvalidRxSize);

  Bytes frame(51, 0x33);
  abnt_test::append_crc(frame, 0);
  line.reads.push_back({0x00, 0x00});
  line.reads.push_back(Bytes(frame.begin(), frame.begin() + 20));
  line.reads.push_back(Bytes(frame.begin() + 20, frame.end()));
  AbntClient c = client();
  AbntSerializer& r = c.read_fixed_frame_53();
  EXPECT_EQ(r.position(), 0u);
  EXPECT_EQ(r.capacity(), 53u);
  EXPECT_EQ(r.get_u8(), 0x33);
}
