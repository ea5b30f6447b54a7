// Jvg and Vrk clients of the residential water meter: request bytes, the
// wake-up preamble, bounded retries and writes, the reply checks, HMAC
// authentication, the load-profile pages and the reading texts.
#include <gtest/gtest.h>
#include <openssl/hmac.h>

#include "fakes.h"
#include "jvg/jvg_client.h"
#include "jvg/water_meter_frame.h"
#include "utils/utils_exceptions.h"
#include "vrk/load_profile_buffer.h"
#include "vrk/vrk_client.h"
#include "vrk/water_meter_readings.h"

using namespace meter_protocols_test;
using namespace sdk::jvg_water_meter;
using namespace sdk::vrk;

namespace {

const char* kNumber = "0102030405060A";
const char* kPassword = "A1B2C3";
const std::string kKey = std::string(64, '0') + std::string(64, 'f');

// CRC-16/MODBUS bit by bit, apart from the table-driven one under test.
std::uint16_t crc_modbus(const Bytes& data) {
  std::uint16_t crc = 0xFFFF;
  for (std::uint8_t b : data) {
    crc ^= b;
    for (int i = 0; i < 8; ++i) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

// A5 number password L id body CRC 5A, built by hand.
Bytes reply(std::uint16_t id, const Bytes& body, const std::string& number = kNumber,
            const std::string& password = kPassword) {
  Bytes f = concat({{0xA5}, hex(number), hex(password)});
  const std::size_t length = body.size() + 2;
  f.push_back(static_cast<std::uint8_t>(length >> 8));
  f.push_back(static_cast<std::uint8_t>(length));
  f.push_back(static_cast<std::uint8_t>(id >> 8));
  f.push_back(static_cast<std::uint8_t>(id));
  f.insert(f.end(), body.begin(), body.end());
  const std::uint16_t crc = crc_modbus(f);
  f.push_back(static_cast<std::uint8_t>(crc));
  f.push_back(static_cast<std::uint8_t>(crc >> 8));
  f.push_back(0x5A);
  return f;
}

std::uint16_t id_of(const Bytes& frame) { return static_cast<std::uint16_t>((frame[13] << 8) | frame[14]); }

JvgMeterSettings jvg_settings(std::uint8_t retries = 0) {
  JvgMeterSettings s;
  s.set_meter_number(kNumber);
  s.set_password(kPassword);
  s.set_retries(retries);
  return s;
}

VrkMeterSettings vrk_settings(std::uint8_t retries = 0) {
  VrkMeterSettings s;
  s.set_meter_number(kNumber);
  s.set_password(kPassword);
  s.set_hmac_password(kKey);
  s.set_retries(retries);
  return s;
}

void no_payload(JvgWaterMeterSerializer&) {}
void no_data(VrkSerializer&) {}

}  // namespace

TEST(WaterMeterFrame, CrcReferenceAndScanner) {
  EXPECT_EQ(crc_modbus(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0x4B37);
  const Bytes good = reply(0x1234, hex("0001"));
  struct Case {
    const char* name;
    Bytes bytes;
    bool found;
    std::size_t start;
  };
  const Case cases[] = {
      {"alone", good, true, 0},
      {"after the preamble echo", concat({Bytes(40, 0x1F), good}), true, 40},
      {"false start", concat({hex("A5 00"), good}), true, 2},
      {"length below two", concat({hex("A5 00 00 00 00 00 00 00 00 00 00 00 01 00 00 5A"), good}), true, 16},
      {"half", Bytes(good.begin(), good.begin() + 10), false, 0},
      {"bad end byte", Bytes(good.begin(), good.end() - 1), false, 0},
  };
  for (const auto& c : cases) {
    const WaterMeterFrameScan scan = scan_water_meter_frame(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(scan.status == sdk::framing::ScanStatus::frame, c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(scan.start, c.start) << c.name;
      EXPECT_EQ(scan.size, good.size()) << c.name;
    }
  }
  // A frame that would end at byte 500 or later never completes.
  Bytes huge = concat({{0xA5}, Bytes(10, 0), hex("01 E4")});  // L = 484: 500 bytes
  huge.resize(500, 0);
  huge.back() = 0x5A;
  EXPECT_EQ(scan_water_meter_frame(huge.data(), huge.size()).status, sdk::framing::ScanStatus::need_more);
}

TEST(JvgClient, RequestBytesPreambleAndReplyPosition) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  phy.respond = [](const Bytes& w) -> std::vector<Bytes> {
    if (w.size() == 1000) return {Bytes(5, 0x1F)};  // the wake-up echo
    return {reply(id_of(w), hex("0000 4142"))};
  };
  JvgWaterMeterClient client(jvg_settings(), phy, clock);
  sdk::ByteBuffer& data = client.send_command(0x0102, no_payload, 0);
  EXPECT_EQ(data.position(), 17u);
  EXPECT_EQ(data.get_u8(), 0x41);
  EXPECT_EQ(data.get_u8(), 0x42);
  EXPECT_THROW(data.get_u8(), sdk::ByteBufferUnderflow);  // the CRC is not data
  // The first command wakes the meter; the next, answered, goes alone.
  client.send_command(
      0x0103, [](JvgWaterMeterSerializer& s) { s.put_u8(0x7F); }, 1);
  ASSERT_EQ(phy.writes.size(), 3u);
  EXPECT_EQ(phy.writes[0], Bytes(1000, 0x1F));
  const Bytes expected = reply(0x0102, {});
  EXPECT_EQ(phy.writes[1], expected);  // 18 bytes, L = 2
  EXPECT_EQ(phy.writes[1].size(), 18u);
  EXPECT_EQ(phy.writes[2], reply(0x0103, {0x7F}));
  EXPECT_EQ(client.send_command(0x0104, no_payload, 0, true).position(), 15u);
}

TEST(JvgClient, AttemptsAreBoundedByTheRetries) {
  struct Case {
    std::uint8_t retries;
    int answer_on;  // request that gets an answer; 0: none
    std::size_t frames;
    bool answered;
    unsigned timed_out;
  };
  const Case cases[] = {
      {0, 1, 1, true, 0}, {0, 0, 1, false, 0}, {2, 3, 3, true, 2}, {2, 0, 3, false, 0}, {255, 0, 256, false, 0}};
  for (const auto& c : cases) {
    FakeClock clock;
    ScriptedPhy phy(clock);
    int requests = 0;
    phy.respond = [&](const Bytes& w) -> std::vector<Bytes> {
      if (w.size() == 1000) return {};
      return ++requests == c.answer_on ? std::vector<Bytes>{reply(id_of(w), hex("0000"))} : std::vector<Bytes>{};
    };
    JvgWaterMeterClient client(jvg_settings(c.retries), phy, clock);
    if (c.answered) {
      client.send_command(0x10, no_payload, 0);
    } else {
      EXPECT_THROW(client.send_command(0x10, no_payload, 0), sdk::phy::PhyExceptionTimeout);
    }
    EXPECT_EQ(phy.frames().size(), c.frames) << int(c.retries);
    EXPECT_EQ(client.link().timed_out_attempts(), c.timed_out) << int(c.retries);
    // Every attempt after a silent one starts with the preamble again.
    EXPECT_EQ(phy.preambles(), c.frames) << int(c.retries);
  }
}

TEST(JvgClient, WritesAreBoundedAndTransportErrorsPassThrough) {
  {
    FakeClock clock;
    ScriptedPhy phy(clock);
    phy.accept = 0;  // a transport that never takes a byte
    JvgWaterMeterClient client(jvg_settings(), phy, clock);
    EXPECT_THROW(client.send_command(0x10, no_payload, 0), sdk::phy::PhyExceptionTimeout);
    EXPECT_EQ(phy.writes.size(), 1u + 5u);  // preamble, five tries of the frame
  }
  {
    FakeClock clock;
    ScriptedPhy phy(clock);
    phy.write_error = [] { throw sdk::phy::PhyExceptionOpenError(); };
    JvgWaterMeterClient client(jvg_settings(3), phy, clock);
    EXPECT_THROW(client.send_command(0x10, no_payload, 0), sdk::phy::PhyExceptionOpenError);
    EXPECT_TRUE(phy.writes.empty());
  }
  {
    // A time-out raised by a write counts as a timed-out attempt.
    FakeClock clock;
    ScriptedPhy phy(clock);
    phy.write_error = [] { throw sdk::phy::PhyExceptionTimeout(); };
    phy.respond = [](const Bytes& w) -> std::vector<Bytes> {
      return w.size() == 1000 ? std::vector<Bytes>{} : std::vector<Bytes>{reply(id_of(w), hex("0000"))};
    };
    JvgWaterMeterClient client(jvg_settings(1), phy, clock);
    client.send_command(0x10, no_payload, 0);
    EXPECT_EQ(client.link().timed_out_attempts(), 1u);
  }
}

TEST(JvgClient, ReplyChecksAndSettings) {
  const struct {
    const char* name;
    Bytes answer;
    bool skip_number;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"other meter", reply(0x10, hex("0000"), "FFFFFFFFFFFFFF"), false, "JvgWaterMeterInvalidMeterNumberException"},
      {"other meter, check skipped", reply(0x10, hex("0000"), "FFFFFFFFFFFFFF"), true, nullptr},
      {"other password", reply(0x10, hex("0000"), kNumber, "000000"), false,
       "JvgWaterMeterInvalidMeterPasswordException"},
      {"other id", reply(0x11, hex("0000")), false, "JvgWaterMeterInvalidIdException"},
  };
  for (const auto& c : cases) {
    FakeClock clock;
    ScriptedPhy phy(clock);
    phy.respond = [&](const Bytes& w) -> std::vector<Bytes> {
      return w.size() == 1000 ? std::vector<Bytes>{} : std::vector<Bytes>{c.answer};
    };
    JvgWaterMeterClient client(jvg_settings(2), phy, clock);
    try {
      client.send_command(0x10, no_payload, 0, c.skip_number);
      EXPECT_EQ(c.error, nullptr) << c.name;
    } catch (const std::exception& e) {
      ASSERT_NE(c.error, nullptr) << c.name << ": " << e.what();
      EXPECT_STREQ(e.what(), c.error) << c.name;
    }
    EXPECT_EQ(phy.frames().size(), 1u) << c.name;  // no further attempt
  }
  {
    FakeClock clock;
    ScriptedPhy phy(clock);
    Bytes bad_crc = reply(0x10, hex("0000"));
    bad_crc[bad_crc.size() - 3] ^= 0x01;
    phy.respond = [&](const Bytes& w) -> std::vector<Bytes> {
      return w.size() == 1000 ? std::vector<Bytes>{} : std::vector<Bytes>{bad_crc};
    };
    JvgWaterMeterClient client(jvg_settings(), phy, clock);
    EXPECT_THROW(client.send_command(0x10, no_payload, 0), JvgWaterMeterInvalidCRCException);
  }
  JvgMeterSettings s;
  EXPECT_THROW(s.set_meter_number("0102030405060"), JvgWaterMeterInvalidMeterNumberSizeException);
  EXPECT_THROW(s.set_meter_number("0102030405060AB"), JvgWaterMeterInvalidMeterNumberSizeException);
  EXPECT_THROW(s.set_meter_number("0102030405060G"), sdk::utils::InvalidStringHexadecimalArgument);
  EXPECT_THROW(s.set_password("A1B2C"), JvgWaterMeterInvalidPasswordNumberSizeException);
  // A writer that appends another count than declared puts nothing on the line.
  FakeClock clock;
  ScriptedPhy phy(clock);
  JvgWaterMeterClient client(jvg_settings(), phy, clock);
  EXPECT_THROW(client.send_command(0x10, no_payload, 2), std::invalid_argument);
  EXPECT_THROW(client.send_command(0x10, no_payload, 483), std::invalid_argument);
  EXPECT_TRUE(phy.writes.empty());
}

TEST(VrkClient, RequestFormsAndAuthenticatedDigest) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  std::uint16_t digest_id = 0x0500;  // a digest does not show its id
  phy.respond = [&](const Bytes& w) -> std::vector<Bytes> {
    const std::uint16_t id = w.size() == 32 ? digest_id : id_of(w);
    return {reply(id, hex("00"))};
  };
  VrkClient client(vrk_settings(), phy, clock);
  client.send_command(0x0100, 0, 1, no_data);
  client.send_data_command(0x0200, no_data);
  client.send_data_command(0x0300, [](VrkSerializer& s) { s.put_u16(0xBEEF); });
  ASSERT_EQ(phy.writes.size(), 3u);                           // the first command goes out without the preamble
  EXPECT_EQ(phy.writes[0], reply(0x0100, hex("0000 0001")));  // 22 bytes, L = 6
  EXPECT_EQ(phy.writes[0].size(), 22u);
  EXPECT_EQ(phy.writes[1], reply(0x0200, hex("0000")));  // 20 bytes, L = 4
  EXPECT_EQ(phy.writes[2], reply(0x0300, hex("0002 BEEF")));

  // Only the digest of the would-be frame goes on the line, keyed with the
  // 64-byte HMAC password (checked against OpenSSL).
  const Bytes would_be = reply(0x0500, hex("0003 010203"));
  const Bytes key = hex(kKey);
  unsigned char expected[32];
  unsigned int expected_length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), would_be.data(), would_be.size(), expected,
       &expected_length);
  client.send_authenticated_command(0x0500, [](VrkSerializer& s) {
    std::uint8_t b = 1;
    s.put_u8(b);
    b = 2;
    s.put_u8(b);
    b = 3;
    s.put_u8(b);
  });
  ASSERT_EQ(phy.writes.size(), 4u);
  EXPECT_EQ(phy.writes[3], Bytes(expected, expected + expected_length));
  // Another id gives other bytes.
  digest_id = 0x0501;
  client.send_authenticated_command(0x0501, [](VrkSerializer& s) {
    std::uint8_t b = 1;
    s.put_u8(b);
  });
  EXPECT_NE(phy.writes[4], phy.writes[3]);
}

TEST(VrkClient, MeterNumberPreambleRetriesAndIncompleteWrites) {
  {
    FakeClock clock;
    ScriptedPhy phy(clock);
    phy.respond = [](const Bytes& w) -> std::vector<Bytes> { return {reply(id_of(w), hex("00"), "11111111111111")}; };
    VrkClient client(vrk_settings(), phy, clock);
    EXPECT_THROW(client.send_command(0x10, 0, 1, no_data), VrkErrorInvalidMeterNumberException);
    MeterNumber answered{};
    client.send_command(0x10, answered, 0, 1, no_data);
    EXPECT_EQ(Bytes(answered.begin(), answered.end()), hex("11111111111111"));
  }
  {
    FakeClock clock;
    ScriptedPhy phy(clock);
    int frames = 0;
    phy.respond = [&](const Bytes& w) -> std::vector<Bytes> {
      if (w.size() == 1000) return {};
      return ++frames == 2 ? std::vector<Bytes>{reply(id_of(w), hex("00"))} : std::vector<Bytes>{};
    };
    VrkClient client(vrk_settings(1), phy, clock);
    client.send_command(0x10, 0, 1, no_data);
    // The first attempt goes without the preamble; after its silence the second wakes the meter.
    ASSERT_EQ(phy.writes.size(), 3u);
    EXPECT_NE(phy.writes[0].size(), 1000u);
    EXPECT_EQ(phy.writes[1].size(), 1000u);
  }
  {
    FakeClock clock;
    ScriptedPhy phy(clock);
    VrkClient client(vrk_settings(0), phy, clock);
    EXPECT_THROW(client.send_command(0x10, 0, 1, no_data), sdk::phy::PhyExceptionTimeout);
    EXPECT_EQ(phy.writes.size(), 1u);
  }
  {
    FakeClock clock;
    ScriptedPhy phy(clock);
    phy.accept = 4;  // 22 bytes in five writes of at most 4: never whole
    VrkClient client(vrk_settings(2), phy, clock);
    EXPECT_THROW(client.send_command(0x10, 0, 1, no_data), VrkErrorWritingCommandFailedException);
    EXPECT_EQ(phy.writes.size(), 5u);
  }
}

TEST(VrkClient, SettingsTexts) {
  const struct {
    const char* name;
    std::function<void(VrkMeterSettings&)> set;
    const char* error;
  } cases[] = {
      {"number size", [](VrkMeterSettings& s) { s.set_meter_number("0102"); }, "VrkInvalidMeterNumberSizeException"},
      {"number format", [](VrkMeterSettings& s) { s.set_meter_number("0102030405060Z"); },
       "VrkInvalidMeterNumberFormatException"},
      {"password size", [](VrkMeterSettings& s) { s.set_password("A1B2C3D"); }, "VrkInvalidMeterPasswordSizeException"},
      {"password format", [](VrkMeterSettings& s) { s.set_password("A1B2C "); },
       "VrkInvalidMeterPasswordFormatException"},
      {"key of 127", [](VrkMeterSettings& s) { s.set_hmac_password(std::string(127, 'a')); },
       "VrkInvalidMeterHmacPasswordSizeException"},
      {"empty key", [](VrkMeterSettings& s) { s.set_hmac_password(""); }, "VrkInvalidMeterHmacPasswordSizeException"},
      {"key format", [](VrkMeterSettings& s) { s.set_hmac_password(std::string(127, 'a') + "g"); },
       "VrkInvalidMeterHmacPasswordFormatException"},
  };
  for (const auto& c : cases) {
    VrkMeterSettings s;
    try {
      c.set(s);
      ADD_FAILURE() << c.name;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.error) << c.name;
    }
  }
  VrkMeterSettings s;
  s.set_hmac_password(std::string(64, 'A') + std::string(64, 'b'));
  EXPECT_EQ(s.hmac_password()[0], 0xAA);
  EXPECT_EQ(s.hmac_password()[63], 0xBB);
}

namespace {
class CountingBuffer : public LoadProfileBufferBase {
 public:
  using LoadProfileBufferBase::LoadProfileBufferBase;
  void on_capture_objects() override {}
  void on_entries_page(sdk::ByteBuffer&) override { ++pages; }
  void on_entry_count(std::uint16_t count) override { counts.push_back(count); }
  void on_entries_done() override { done = true; }
  int pages = 0;
  bool done = false;
  std::vector<std::uint16_t> counts;
};
}  // namespace

TEST(VrkLoadProfile, EmptyBufferSendsNothingAfterTheHeader) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  phy.respond = [](const Bytes& w) -> std::vector<Bytes> { return {reply(id_of(w), hex("0000 0007 0000"))}; };
  VrkClient client(vrk_settings(), phy, clock);
  CountingBuffer buffer(client, 0x8606, 0x8607, 0x860B);
  buffer.read_header();
  EXPECT_EQ(buffer.counts, std::vector<std::uint16_t>{0});
  EXPECT_EQ(buffer.header_word(), 7);
  EXPECT_THROW(buffer.read_entries(), VrkBufferWithNoDataException);
  EXPECT_EQ(phy.writes.size(), 1u);
  EXPECT_FALSE(buffer.done);
  // A capture list that states more entries than it carries is a parse error.
  phy.respond = [](const Bytes& w) -> std::vector<Bytes> { return {reply(id_of(w), hex("0000 0003 E001 04"))}; };
  EXPECT_THROW(buffer.read_capture_objects(), VrkClientParserError);
}

TEST(WaterMeterReadings, TextsOfTheTwoReadings) {
  // 2024-02-30 is cut to the 29th; 1.5; 2^40; 2.25f; 101 kPa.
  const Bytes one = hex("24 02 30  13 45 07  000000000000F83F  0000010000000000  00001040  0065");
  sdk::ByteBuffer r1(one.data(), one.size());
  const auto reading = format_load_one_reading(r1);
  EXPECT_EQ(reading.date, "29/02/2024");
  EXPECT_EQ(reading.time, "13:45:07");
  EXPECT_EQ(reading.first_value, "1.50");
  EXPECT_EQ(reading.second_value, "1099511627776");
  EXPECT_EQ(reading.third_value, "2.25");
  EXPECT_EQ(reading.pressure, "101 KPA");
  const Bytes two = hex("25 12 31 23 59 59  000000000000F0BF 0000000000000000 0000000000405940");
  sdk::ByteBuffer r2(two.data(), two.size());
  const auto reading2 = format_load_two_reading(r2);
  EXPECT_EQ(reading2.date, "31/12/2025");
  EXPECT_EQ(reading2.first_value, "-1.00");
  EXPECT_EQ(reading2.third_value, "101.00");
  // Short data raise, never read past the reply.
  sdk::ByteBuffer short_one(one.data(), one.size() - 1);
  EXPECT_THROW(format_load_one_reading(short_one), JvgWaterMeterInvalidCmdAnswerMessageSizeException);
  EXPECT_EQ(short_one.position(), 0u);
  for (auto [in, out] : {std::pair<int, int>{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0xFF, 3}}) {
    EXPECT_EQ(map_status_code(static_cast<std::uint8_t>(in)), out);
  }
}
