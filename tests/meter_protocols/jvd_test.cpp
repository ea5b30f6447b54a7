// Jvd link layer and record parser: frame bytes, the frame scanner in noise
// and in pieces, retries after silence and bad sums, the reply checks, and
// the record fields.
#include <gtest/gtest.h>

#include "fakes.h"
#include "jvd/jvd_frame.h"
#include "jvd/jvd_parser.h"
#include "jvd/jvd_serializer.h"

using namespace sdk::jvd;
using namespace meter_protocols_test;

namespace {

JvdSettings settings(std::uint8_t retries = 0) {
  JvdSettings s;
  s.set_destination_address(0x0011);
  s.source_address = 0xFFFE;
  s.number_of_retries = retries;
  s.timeout = 3;
  return s;
}

// A frame built by hand: 7E L control dst src data sum E7.
Bytes frame(std::uint8_t control, std::uint16_t dst, std::uint16_t src, const Bytes& data) {
  Bytes f{0x7E,
          static_cast<std::uint8_t>(5 + data.size()),
          control,
          static_cast<std::uint8_t>(dst & 0xFF),
          static_cast<std::uint8_t>(dst >> 8),
          static_cast<std::uint8_t>(src & 0xFF),
          static_cast<std::uint8_t>(src >> 8)};
  f.insert(f.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (std::size_t i = 2; i < f.size(); ++i) sum += f[i];
  f.push_back(static_cast<std::uint8_t>(sum));
  f.push_back(0xE7);
  return f;
}

// The device's answer to control 0x10 with the echoed count and one value.
Bytes good_reply(const Bytes& request) { return frame(0x90, 0xFFFE, 0x0011, {request[7], 0xAB}); }

void payload_01_02(JvdSerializer& s) { s.put_u8(0x01).put_u8(0x02); }

}  // namespace

TEST(JvdFrame, RequestBytesAndDestinationRange) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  JvdSerializer serializer(settings(), phy, clock);
  serializer.send(0x10, payload_01_02);
  ASSERT_EQ(phy.writes.size(), 1u);
  EXPECT_EQ(phy.writes[0], hex("7E 07 10 11 00 FE FF 01 02 21 E7"));

  JvdSettings s;
  for (int bad : {0, 16, 0xFFFF}) {
    EXPECT_THROW(s.set_destination_address(static_cast<std::uint16_t>(bad)),
                 JvdErrorDestinationAddressOutOfRangeException)
        << bad;
  }
  for (int good : {17, 0xFFFE}) {
    s.set_destination_address(static_cast<std::uint16_t>(good));
    EXPECT_EQ(s.destination_address, good);
  }
}

TEST(JvdFrame, PayloadThatDoesNotFitIsNeverSent) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  JvdSerializer serializer(settings(), phy, clock);
  // 241 data bytes leave room for the sum and the end byte; 242 do not.
  serializer.send(0x10, [](JvdSerializer& s) { s.put_vector(Bytes(241, 0x55)); });
  EXPECT_EQ(phy.writes.back().size(), 250u);
  EXPECT_EQ(phy.writes.back()[1], 246);
  EXPECT_THROW(serializer.send(0x10, [](JvdSerializer& s) { s.put_vector(Bytes(242, 0x55)); }),
               sdk::ByteBufferOverflow);
  EXPECT_EQ(phy.writes.size(), 1u);
}

TEST(JvdFrame, ScannerFindsFramesInNoiseAndInPieces) {
  const Bytes good = frame(0x90, 0xFFFE, 0x11, {0x01, 0xAB});
  Bytes bad_sum = good;
  bad_sum[bad_sum.size() - 2] ^= 0xFF;
  struct Case {
    const char* name;
    Bytes bytes;
    sdk::framing::ScanStatus status;
    std::size_t start;
  };
  const Case cases[] = {
      {"alone", good, sdk::framing::ScanStatus::frame, 0},
      {"after noise", concat({hex("00 FF"), good}), sdk::framing::ScanStatus::frame, 2},
      // A start byte whose announced frame is not complete does not hide the real one.
      {"false start", concat({hex("7E 40 00"), good}), sdk::framing::ScanStatus::frame, 3},
      {"length below five", concat({hex("7E 02 00 00 00 E7"), good}), sdk::framing::ScanStatus::frame, 6},
      // A complete frame with a bad sum ends the search, even with a good one behind it.
      {"bad sum first", concat({bad_sum, good}), sdk::framing::ScanStatus::rejected, 0},
      {"first half", Bytes(good.begin(), good.begin() + 5), sdk::framing::ScanStatus::need_more, 0},
      {"noise only", hex("00 11 22 E7"), sdk::framing::ScanStatus::need_more, 0},
  };
  for (const auto& c : cases) {
    const JvdFrameScan scan = scan_jvd_frame(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(scan.status, c.status) << c.name;
    if (c.status != sdk::framing::ScanStatus::need_more) {
      EXPECT_EQ(scan.start, c.start) << c.name;
      EXPECT_EQ(scan.size, good.size()) << c.name;
    }
  }
  // Waiting on half a frame: the bytes before it may go, the rest is wanted.
  const Bytes half = concat({hex("00 00"), Bytes(good.begin(), good.begin() + 4)});
  const JvdFrameScan scan = scan_jvd_frame(half.data(), half.size());
  EXPECT_EQ(scan.consumed, 2u);
  EXPECT_EQ(scan.wanted, good.size() - 4);
  // A frame whose end would reach the area's end is never complete.
  Bytes huge{0x7E, 246};
  huge.resize(250, 0x00);
  huge.back() = 0xE7;
  EXPECT_EQ(scan_jvd_frame(huge.data(), huge.size()).status, sdk::framing::ScanStatus::need_more);
}

TEST(JvdExchange, RetriesAfterSilenceNoiseAndBadSum) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  int requests = 0;
  phy.respond = [&](const Bytes& request) -> std::vector<Bytes> {
    ++requests;
    if (requests == 1) return {};  // silence
    Bytes reply = good_reply(request);
    if (requests == 2) {
      reply[reply.size() - 2] ^= 0x01;
      return {hex("55 AA"), reply};  // noise, then a bad sum
    }
    return {hex("00"), Bytes(reply.begin(), reply.begin() + 3), Bytes(reply.begin() + 3, reply.end())};
  };
  JvdSerializer serializer(settings(2), phy, clock);
  JvdParser& parser = serializer.request(0x10, payload_01_02);
  EXPECT_EQ(requests, 3);
  EXPECT_EQ(serializer.retry_counter(), 2);
  EXPECT_EQ(parser.position(), 8);
  EXPECT_EQ(parser.get_u8(), 0xAB);
  EXPECT_THROW(parser.get_u8(), JvdParserError);  // the sum is not data
}

TEST(JvdExchange, SilenceEndsInTimeoutAfterEveryAttempt) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  JvdSerializer serializer(settings(2), phy, clock);
  const auto start = clock.now();
  EXPECT_THROW(serializer.request(0x10, payload_01_02), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(phy.writes.size(), 3u);
  // Each attempt waits a little more than the 3 s time-out.
  const auto waited = std::chrono::duration_cast<std::chrono::seconds>(clock.now() - start).count();
  EXPECT_GE(waited, 9);
  EXPECT_LE(waited, 12);
}

TEST(JvdExchange, HeaderMismatchesEndTheCommandWithoutRetry) {
  struct Case {
    const char* name;
    std::function<Bytes(const Bytes&)> reply;
    std::function<void(JvdSerializer&)> run;
    const char* error;
  };
  auto request = [](JvdSerializer& s) { s.request(0x10, payload_01_02); };
  auto unchecked = [](JvdSerializer& s) { s.request_unchecked_count(0x10, payload_01_02, true); };
  const Case cases[] = {
      {"no reply bit", [](const Bytes& r) { return frame(0x10, 0xFFFE, 0x11, {r[7]}); }, request,
       "JvdErrorInvalidControlCodeException"},
      {"other destination", [](const Bytes& r) { return frame(0x90, 0xFFFD, 0x11, {r[7]}); }, request,
       "JvdErrorInvalidDestinationAddressException"},
      {"other source", [](const Bytes& r) { return frame(0x90, 0xFFFE, 0x12, {r[7]}); }, request,
       "JvdErrorInvalidSourceAddressException"},
      {"other count", [](const Bytes& r) { return frame(0x90, 0xFFFE, 0x11, {static_cast<uint8_t>(r[7] + 1)}); },
       request, "JvdErrorInvalidCmdsReadingCountException"},
      {"no data to echo", [](const Bytes&) { return frame(0x90, 0xFFFE, 0x11, {}); }, request,
       "JvdErrorInvalidCmdsReadingCountException"},
      {"unchecked count, other source", [](const Bytes& r) { return frame(0x90, 0xFFFE, 0x12, {r[7]}); }, unchecked,
       "JvdErrorInvalidSourceAddressException"},
  };
  for (const auto& c : cases) {
    FakeClock clock;
    ScriptedPhy phy(clock);
    phy.respond = [&](const Bytes& r) -> std::vector<Bytes> { return {c.reply(r)}; };
    JvdSerializer serializer(settings(3), phy, clock);
    try {
      c.run(serializer);
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.error) << c.name;
    }
    EXPECT_EQ(phy.writes.size(), 1u) << c.name;
  }
}

TEST(JvdExchange, UncheckedCountLeavesTheParserAtTheFirstDataByte) {
  FakeClock clock;
  ScriptedPhy phy(clock);
  phy.respond = [](const Bytes&) -> std::vector<Bytes> { return {frame(0x90, 0xFFFE, 0x99, {0x42, 0x43})}; };
  JvdSerializer serializer(settings(), phy, clock);
  JvdParser& parser = serializer.request_unchecked_count(0x10, payload_01_02, false);
  EXPECT_EQ(parser.get_u8(), 0x42);
  EXPECT_EQ(parser.get_u8(), 0x43);
}

TEST(JvdParserFields, DateTimeTexts) {
  const struct {
    const char* field;
    const char* text;
  } cases[] = {
      {"2024-04-30 12:34:56.789", "30/04/2024 12:34:56.789"}, {"2024-13-30 12:34:56.789", "DD/MM/YYYY 12:34:56.789"},
      {"2024-04-30 25:34:56.789", "30/04/2024 hh:mm:ss"},     {"20X4-04-30 12:34:56.789", "DD/MM/YYYY hh:mm:ss"},
      {"2023-02-30/01:02:03/004", "28/02/2023 01:02:03.004"},
  };
  for (const auto& c : cases) {
    const std::string field(c.field);
    JvdParser parser(reinterpret_cast<const std::uint8_t*>(field.data()), static_cast<std::uint16_t>(field.size()));
    EXPECT_EQ(parser.get_date_time_text(), c.text) << c.field;
  }
  // Fewer than 23 characters: the placeholder, never an exception.
  const Bytes short_field(10, '1');
  JvdParser parser(short_field.data(), static_cast<std::uint16_t>(short_field.size()));
  EXPECT_EQ(parser.get_date_time_text(), "DD/MM/YYYY hh:mm:ss");
}

TEST(JvdParserFields, TaggedValues) {
  const struct {
    Bytes bytes;  // tag, length, value
    const char* text;
  } texts[] = {
      {hex("01 01 01"), "true"},          {hex("01 01 00"), "false"}, {hex("01 01 02"), "false"},
      {hex("04 04 41 00 42 43"), "ABC"},  {hex("20 01 07"), "07"},    {hex("23 04 39 30 00 00"), "00012345"},
      {hex("26 04 00 00 C0 3F"), "1.50"},  // 1.5, with the caller's format
  };
  for (const auto& c : texts) {
    JvdParser parser(c.bytes.data(), static_cast<std::uint16_t>(c.bytes.size()));
    const std::string format = c.bytes[0] == 0x26 ? "{:.2f}" : "";
    EXPECT_EQ(parser.get_tagged_text(format), c.text);
    EXPECT_EQ(parser.remaining(), 0);
  }
  for (const Bytes& bad : {hex("24 01 00"), hex("02 01 00"), hex("20 01"), hex("04 05 41 42")}) {
    JvdParser parser(bad.data(), static_cast<std::uint16_t>(bad.size()));
    EXPECT_THROW(parser.get_tagged_text("{}"), JvdParserError);
  }
  const Bytes u32 = hex("23 04 00 00 80 3F");
  JvdParser as_float(u32.data(), 6);
  EXPECT_EQ(as_float.get_tagged_float(), 1.0f);  // any value of length 4
  JvdParser as_number(u32.data(), 6);
  EXPECT_EQ(as_number.get_tagged_number(), static_cast<float>(0x3F800000u));
  const Bytes u8 = hex("20 01 05");
  JvdParser not_a_number(u8.data(), 3);
  EXPECT_THROW(not_a_number.get_tagged_number(), JvdParserError);
}

TEST(JvdParserFields, CharacterFieldsAndShortRecords) {
  const Bytes comma = hex("00 41 42 2C 43 44");
  JvdParser p1(comma.data(), static_cast<std::uint16_t>(comma.size()));
  EXPECT_EQ(p1.get_comma_text(), "AB");
  EXPECT_EQ(p1.position(), 4);
  const std::string letters = "_ABCDEFGHIJ";
  JvdParser p2(reinterpret_cast<const std::uint8_t*>(letters.data()), static_cast<std::uint16_t>(letters.size()));
  EXPECT_EQ(p2.get_comma_text(), "ABCDEFGH");

  const Bytes record{0x31, 0x32, 0x00, 0x34, 0x35};
  JvdParser p3(record.data(), static_cast<std::uint16_t>(record.size()));
  EXPECT_EQ(p3.get_text4(), "12");
  EXPECT_EQ(p3.get_text1(), "5");
  EXPECT_THROW(p3.get_text1(), JvdParserError);

  const std::string hexes = "A1F00FFz";
  JvdParser p4(reinterpret_cast<const std::uint8_t*>(hexes.data()), static_cast<std::uint16_t>(hexes.size()));
  EXPECT_EQ(p4.get_hex2_text(), "A1");
  EXPECT_EQ(p4.get_hex5_number(), 0xF00FFu);
  EXPECT_ANY_THROW(p4.get_hex1_number());  // "z" is no hex digit
}

TEST(JvdParserFields, Writers) {
  std::uint8_t area[32] = {};
  sdk::ByteBuffer out(area, sizeof area);
  put_tagged_float(out, 5, 1.0f);
  put_tagged_u8(out, 7, 3);
  put_tagged_u32(out, 9, 1);
  put_u56_be(out, 0x0102030405060708ull);
  put_u8_array(out, {0x1234, 0x00FF}, 2);
  EXPECT_EQ(Bytes(area, area + out.position()),
            hex("05 26 04 00 00 80 3F  07 20 01 03  09 23 04 01 00 00 00  02 03 04 05 06 07 08  34 FF"));
  // A text that does not fit writes nothing of itself.
  EXPECT_THROW(put_string(out, std::string(10, 'x')), sdk::ByteBufferOverflow);
  EXPECT_EQ(out.position(), 27u);
}
