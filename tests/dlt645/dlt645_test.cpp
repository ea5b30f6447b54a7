// DL/T 645 frames and the exchange, over a scripted line with its own clock.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../abnt/fake_line.h"
#include "dlt645/dlt645_client.h"
#include "dlt645/dlt645_exceptions.h"
#include "dlt645/dlt645_frame.h"
#include "phy/phy_exceptions.h"
#include "utils/utils_exceptions.h"

namespace {

using abnt_test::Bytes;
using abnt_test::FakeLine;
using namespace sdk::dlt645;

const MeterAddress kAddress{0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

Bytes with_sum(Bytes frame) {
  frame.push_back(dlt645_byte_sum(frame.data(), frame.size()));
  frame.push_back(0x16);
  return frame;
}

// The meter's answer, written out by hand from the frame layout.
Bytes answer(std::uint8_t control, const Bytes& field, const MeterAddress& address = kAddress) {
  Bytes frame{0x68};
  frame.insert(frame.end(), address.begin(), address.end());
  frame.push_back(0x68);
  frame.push_back(control);
  frame.push_back(static_cast<std::uint8_t>(field.size()));
  for (std::uint8_t b : field) frame.push_back(static_cast<std::uint8_t>(b + 0x33));
  return with_sum(frame);
}

Dlt645Settings settings(std::uint8_t retries = 1, std::uint8_t timeout_s = 2) {
  Dlt645Settings s;
  s.set_meter_address("112233445566");
  s.set_number_of_retries(retries);
  s.set_timeout_in_seconds(timeout_s);
  return s;
}

Dlt645Request read_data(Bytes identifier = {0x04, 0x00, 0x01, 0x01}) {
  Dlt645Request request;
  request.control = 0x11;
  request.data_identifier = std::move(identifier);
  return request;
}

int reason_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const Dlt645Exceptions& e) {
    return e.reason();
  }
  return -1;
}

TEST(Dlt645Frame, ReadCommandMatchesTheLayout) {
  Dlt645Settings s = settings();
  const Bytes frame = build_dlt645_frame(kAddress, 0x11, dlt645_request_data(s, read_data()));
  const Bytes expected = with_sum({0x68, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x68, 0x11, 0x04, 0x34, 0x34, 0x33, 0x37});
  EXPECT_EQ(frame, expected);
}

TEST(Dlt645Frame, WriteCarriesPasswordAndOperatorCodeReversedBeforeThePayload) {
  Dlt645Settings s = settings();
  s.set_password("02123456");
  s.set_operator_code("AABBCCDD99");  // only the first eight characters count
  Dlt645Request write;
  write.control = 0x14;
  write.data_identifier = Bytes{0x04, 0x00, 0x01, 0x01};
  write.payload = Bytes{0x01, 0x02};
  EXPECT_EQ(dlt645_request_data(s, write),
            (Bytes{0x01, 0x01, 0x00, 0x04, 0x56, 0x34, 0x12, 0x02, 0xDD, 0xCC, 0xBB, 0xAA, 0x02, 0x01}));
  // Other functions never carry the codes.
  write.control = 0x11;
  EXPECT_EQ(dlt645_request_data(s, write), (Bytes{0x01, 0x01, 0x00, 0x04, 0x02, 0x01}));
}

TEST(Dlt645Frame, DataThatDoesNotFitIsRefused) {
  Dlt645Settings s = settings();
  Dlt645Request request = read_data();
  request.payload = Bytes(kDlt645MaxDataBytes - 3, 0x00);
  EXPECT_EQ(reason_of([&] { dlt645_request_data(s, request); }), kDlt645InvalidPayload);
  request.payload->pop_back();
  EXPECT_EQ(dlt645_request_data(s, request).size(), kDlt645MaxDataBytes);
}

TEST(Dlt645Frame, ScannerFindsTheFrameInNoiseAndInPieces) {
  const Bytes good = answer(0x91, {0x00, 0x00, 0x01, 0x00, 0x12});
  Bytes bad_sum = good;
  bad_sum[bad_sum.size() - 2] ^= 0x01;
  struct Case {
    const char* name;
    Bytes bytes;
    sdk::framing::ScanStatus status;
    std::size_t start;
  };
  auto join = [](std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const Case cases[] = {
      {"wake-up bytes first", join({{0xFE, 0xFE, 0xFE, 0xFE}, good}), sdk::framing::ScanStatus::frame, 4},
      {"noise holding 68", join({{0x68, 0x01, 0x68}, good}), sdk::framing::ScanStatus::frame, 3},
      {"bad sum passed over", join({bad_sum, good}), sdk::framing::ScanStatus::frame, bad_sum.size()},
      {"bad sum alone", bad_sum, sdk::framing::ScanStatus::need_more, 0},
      {"half a frame", Bytes(good.begin(), good.begin() + 9), sdk::framing::ScanStatus::need_more, 0},
      {"all but the end byte", Bytes(good.begin(), good.end() - 1), sdk::framing::ScanStatus::need_more, 0},
  };
  for (const Case& c : cases) {
    const Dlt645FrameScan scan = scan_dlt645_frame(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(scan.status, c.status) << c.name;
    if (c.status == sdk::framing::ScanStatus::frame) {
      EXPECT_EQ(scan.start, c.start) << c.name;
      EXPECT_EQ(scan.size, good.size()) << c.name;
      const Dlt645Frame frame = decode_dlt645_frame(c.bytes.data() + scan.start, scan.size);
      EXPECT_EQ(frame.data, (Bytes{0x00, 0x00, 0x01, 0x00, 0x12})) << c.name;
      EXPECT_TRUE(frame.from_meter());
    }
  }
  // Bytes after a frame start still incomplete are kept for the next read.
  const Bytes head(good.begin(), good.begin() + 9);
  EXPECT_EQ(scan_dlt645_frame(head.data(), head.size()).consumed, 0U);
  EXPECT_EQ(scan_dlt645_frame(head.data(), head.size()).wanted, 3U);
}

TEST(Dlt645Settings, TextsOfTheWrongLengthAreRefused) {
  Dlt645Settings s;
  EXPECT_EQ(reason_of([&] { s.set_meter_address("11223344556"); }), kDlt645InvalidMeterAddress);
  EXPECT_EQ(reason_of([&] { s.set_meter_address("1122334455667"); }), kDlt645InvalidMeterAddress);
  EXPECT_EQ(reason_of([&] { s.set_password("1234567"); }), kDlt645InvalidPassword);
  EXPECT_EQ(reason_of([&] { s.set_operator_code("1234567"); }), kDlt645InvalidOperatorCode);
  EXPECT_THROW(s.set_meter_address("GG2233445566"), std::invalid_argument);
}

TEST(Dlt645Settings, WaterMeterNumberOfFourteenDigits) {
  EXPECT_EQ(hex_text_to_7_bytes("1234567890ABC"),
            (std::array<std::uint8_t, 7>{0x01, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC}));
  EXPECT_EQ(hex_text_to_7_bytes("ffeeddccbbaa99")[0], 0xFF);
  EXPECT_THROW(hex_text_to_7_bytes("1234567890ABCDE"), sdk::utils::InvalidStringSizeToConvertToArrayException);
  EXPECT_THROW(hex_text_to_7_bytes("123456789"), sdk::utils::InvalidStringSizeToConvertToArrayException);
  EXPECT_THROW(hex_text_to_7_bytes("1234567890ABCG"), sdk::utils::InvalidStringHexadecimalArgument);
}

struct Exchange {
  FakeLine line;
  Dlt645Settings s;
  explicit Exchange(Dlt645Settings settings_) : s(std::move(settings_)) {}
  Dlt645Reply run(const Dlt645Request& request) {
    Dlt645Client client(s, line, line);
    return client.execute(request);
  }
};

TEST(Dlt645Client, ReadReturnsTheDataAfterTheIdentifier) {
  Exchange x(settings());
  // Wake-up bytes, then the answer in two reads.
  const Bytes reply = answer(0x91, {0x01, 0x01, 0x00, 0x04, 0x12, 0xAB});
  x.line.responder = [&](const Bytes&) {
    Bytes first{0xFE, 0xFE, 0xFE, 0xFE};
    first.insert(first.end(), reply.begin(), reply.begin() + 7);
    return std::vector<Bytes>{first, Bytes(reply.begin() + 7, reply.end())};
  };
  const Dlt645Reply r = x.run(read_data());
  ASSERT_TRUE(r.payload);
  EXPECT_EQ(*r.payload, (Bytes{0x12, 0xAB}));
  EXPECT_EQ(*r.data_identifier, (Bytes{0x04, 0x00, 0x01, 0x01}));
  EXPECT_EQ(x.line.writes.size(), 1U);
}

TEST(Dlt645Client, AnswersWithoutDataOrWithOnlyTheIdentifier) {
  Exchange none(settings());
  none.line.responder = [](const Bytes&) { return std::vector<Bytes>{answer(0x94, {})}; };
  EXPECT_FALSE(none.run(read_data()).payload.has_value());

  Exchange only_id(settings());
  only_id.line.responder = [](const Bytes&) { return std::vector<Bytes>{answer(0x91, {0x01, 0x01, 0x00, 0x04})}; };
  const Dlt645Reply r = only_id.run(read_data());
  ASSERT_TRUE(r.payload);
  EXPECT_TRUE(r.payload->empty());
}

TEST(Dlt645Client, AnswersThatEndTheExchangeWithAReason) {
  struct Case {
    const char* name;
    Bytes reply;
    Bytes identifier;
    int reason;
  };
  const MeterAddress other{0x11, 0x22, 0x33, 0x44, 0x55, 0x67};
  const Case cases[] = {
      {"abnormal bit", answer(0xD1, {0x02}), {0x04, 0x00, 0x01, 0x01}, kDlt645AbnormalReply},
      {"another meter",
       answer(0x91, {0x01, 0x01, 0x00, 0x04}, other),
       {0x04, 0x00, 0x01, 0x01},
       kDlt645InvalidMeterAddress},
      {"another identifier",
       answer(0x91, {0x02, 0x01, 0x00, 0x04, 0x12}),
       {0x04, 0x00, 0x01, 0x01},
       kDlt645OtherIdentifier},
      {"identifier cut short", answer(0x91, {0x01, 0x01}), {0x04, 0x00, 0x01, 0x01}, kDlt645OtherIdentifier},
      {"request identifier not 4 bytes",
       answer(0x91, {0x01, 0x01, 0x00, 0x04}),
       {0x04, 0x00, 0x01, 0x01, 0x09},
       kDlt645OtherIdentifier},
  };
  for (const Case& c : cases) {
    Exchange x(settings(3));
    x.line.responder = [&](const Bytes&) { return std::vector<Bytes>{c.reply}; };
    EXPECT_EQ(reason_of([&] { x.run(read_data(c.identifier)); }), c.reason) << c.name;
    EXPECT_EQ(x.line.writes.size(), 1U) << c.name << ": not sent again";
  }
}

TEST(Dlt645Client, AbnormalBitOfAFrameWithABadSumIsNotActedOn) {
  Exchange x(settings(1, 2));
  Bytes corrupt = answer(0xD1, {0x02});
  corrupt[corrupt.size() - 2] ^= 0xFF;
  x.line.responder = [&](const Bytes&) { return std::vector<Bytes>{corrupt}; };
  EXPECT_THROW(x.run(read_data()), sdk::phy::PhyExceptionTimeout);
}

TEST(Dlt645Client, AttemptsAndTimeOuts) {
  struct Case {
    std::uint8_t retries;
    std::size_t frames_sent;
  };
  // 0 sends the command once, like 1.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
    Exchange x(settings(c.retries, 2));
    EXPECT_THROW(x.run(read_data()), sdk::phy::PhyExceptionTimeout) << int(c.retries);
    EXPECT_EQ(x.line.writes.size(), c.frames_sent) << int(c.retries);
    // Each attempt waits a little over its two seconds, never without end.
    EXPECT_LE(x.line.seconds(), 4.0 * static_cast<double>(c.frames_sent)) << int(c.retries);
  }
}

TEST(Dlt645Client, EmptyReadAddressAnswerIsAFailedAttempt) {
  Exchange x(settings(2));
  int calls = 0;
  x.line.responder = [&](const Bytes&) {
    return std::vector<Bytes>{++calls == 1 ? answer(0x93, {}) : answer(0x93, {0x66, 0x55, 0x44, 0x33, 0x22, 0x11})};
  };
  Dlt645Request read_address;
  read_address.control = 0x13;
  const Dlt645Reply r = x.run(read_address);
  EXPECT_EQ(x.line.writes.size(), 2U);
  EXPECT_EQ(r.payload->size(), 6U);

  Exchange never(settings(2));
  never.line.responder = [](const Bytes&) { return std::vector<Bytes>{answer(0x93, {})}; };
  EXPECT_THROW(never.run(read_address), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(never.line.writes.size(), 2U);
}

TEST(Dlt645Client, EndlessNoiseFillsNoMoreThanTheAreaAndEndsInTime) {
  Exchange x(settings(1, 1));
  x.line.responder = [](const Bytes&) { return std::vector<Bytes>(100, Bytes(200, 0x68)); };
  EXPECT_THROW(x.run(read_data()), sdk::phy::PhyExceptionTimeout);
}

}  // namespace
