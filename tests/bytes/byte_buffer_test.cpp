#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bytes/abnt_auth.h"
#include "bytes/base64.h"
#include "bytes/byte_buffer.h"
#include "bytes/vrk_jvd_fields.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sdk::ByteBuffer;

struct TextCase {
  const char* name;
  Bytes input;
  std::function<std::string(ByteBuffer&)> read;
  std::string expected;
  uint32_t consumed;
};

class TextReaders : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextReaders, GiveTheExactTextAndConsumeTheirBytes) {
  const auto& c = GetParam();
  ByteBuffer buffer(c.input.data(), c.input.size());
  EXPECT_EQ(c.read(buffer), c.expected);
  EXPECT_EQ(buffer.position(), c.consumed);
}

#define READ(expr) [](ByteBuffer& b) { return b.expr; }

INSTANTIATE_TEST_SUITE_P(
    Examples, TextReaders,
    ::testing::Values(
        TextCase{"bcd_u16_text", {0x00, 0x07}, READ(get_bcd_u16_text()), "0007", 2},
        TextCase{"bcd_u24_text", {0x12, 0x34, 0x56}, READ(get_bcd_u24_text()), "123456", 3},
        TextCase{"date_text", {0x31, 0x12, 0x23}, READ(get_date_text()), "31/12/2023", 3},
        TextCase{"date_text_clamped", {0x30, 0x02, 0x24}, READ(get_date_text()), "29/02/2024", 3},
        TextCase{"date_time_text",
                 {0x13, 0x45, 0x10, 0x05, 0x03, 0x24},
                 READ(get_date_time_text()),
                 "05/03/2024 13:45:10",
                 6},
        TextCase{"u40_hex", {0x01, 0x00, 0x00, 0x00, 0xFF}, READ(get_u40_hex()), "01000000FF", 5},
        TextCase{"ymd_clamped", {0x24, 0x02, 0x31}, READ(get_bcd_date_ymd_text()), "29/02/2024", 3},
        TextCase{"ymd_common_year", {0x23, 0x02, 0x31}, READ(get_bcd_date_ymd_text()), "28/02/2023", 3},
        TextCase{"u16_plain", {0x00, 0x07}, READ(get_u16_plain_text()), "7", 2},
        TextCase{"u16_padded", {0x00, 0x07}, READ(get_u16_text()), "07", 2},
        TextCase{"u64_hex_zero", Bytes(8, 0), READ(get_u64_hex_text()), "0", 8},
        TextCase{"double_le", {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, READ(get_double_le_text()), "1.00", 8},
        TextCase{"bcd_time_seconds_first", {0x45, 0x30, 0x12}, READ(get_bcd_time_text()), "12:30:45", 3},
        TextCase{"bcd_date_april", {0x31, 0x04, 0x24}, READ(get_bcd_date_text()), "30/04/2024", 3},
        TextCase{"bcd16_milli", {0x12, 0x34}, READ(get_bcd16_milli_text()), "1.234", 2},
        TextCase{"bcd16_deci", {0x12, 0x34}, READ(get_bcd16_deci_text()), "123.4", 2},
        TextCase{"u24_hex_compact", {0x00, 0x0A, 0xBC}, READ(get_u24_hex_compact()), "ABC", 3},
        TextCase{"u8_hex_compact", {0x00}, READ(get_u8_hex_compact()), "0", 1},
        TextCase{"u40_hex8", {0x00, 0x00, 0x00, 0x12, 0x34}, READ(get_u40_hex8()), "00001234", 5},
        TextCase{"u48_hex_compact", {0, 0, 0x01, 0x02, 0x03, 0x04}, READ(get_u48_hex_compact()), "1020304", 6},
        TextCase{"epoch_2000", {0x38, 0x6D, 0x43, 0x80}, READ(get_epoch_date_time_text()), "01/01/2000 00:00:00", 4},
        TextCase{"epoch_none", {0xFF, 0xFF, 0xFF, 0xFF}, READ(get_epoch_date_time_text()), "00/00/0000 00:00:00", 4},
        TextCase{"u32_text", {0x00, 0x00, 0x01, 0xF4}, READ(get_u32_text()), "0000000500", 4},
        TextCase{"hex_text_cut", {0x0A, 0xFF}, READ(get_hex_text(5)), "0AFF", 2},
        TextCase{"bcd_nibble_face_value", {0xAB}, READ(get_bcd_u8_text()), "111", 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ByteBufferNumbers, PairsFloatsAndSkip) {
  Bytes pair{0x12, 0x34};
  ByteBuffer a(pair.data(), pair.size());
  EXPECT_EQ(a.get_bcd_pair_swapped(), (std::array<uint8_t, 2>{34, 12}));
  ByteBuffer b(pair.data(), pair.size());
  EXPECT_EQ(b.get_bcd_pair(), (std::array<uint8_t, 2>{12, 34}));

  Bytes f24{0x00, 0x80, 0x3F};
  ByteBuffer c(f24.data(), f24.size());
  EXPECT_FLOAT_EQ(c.get_float24_le(), 1.0f);

  Bytes three{1, 2, 3};
  ByteBuffer d(three.data(), three.size());
  d.skip(10);
  EXPECT_EQ(d.position(), 3u);
  EXPECT_EQ(d.remaining(), 0u);
}

TEST(ByteBufferBounds, ReadsPastTheDataRaiseAndKeepThePosition) {
  Bytes data{0x12, 0x34};
  ByteBuffer buffer(data.data(), data.size());
  buffer.get_u8();
  EXPECT_THROW(buffer.get_u16_be(), sdk::ByteBufferUnderflow);
  EXPECT_THROW(buffer.get_u32_be(), sdk::ByteBufferUnderflow);
  EXPECT_THROW(buffer.get_hex_text_n(2), sdk::ByteBufferUnderflow);
  EXPECT_EQ(buffer.position(), 1u);
  EXPECT_EQ(buffer.get_u8(), 0x34);
  EXPECT_THROW(buffer.get_u8_plain_text(), sdk::ByteBufferUnderflow);
}

TEST(ByteBufferBounds, WritesThatDoNotFitRaiseAndWriteNothing) {
  std::array<uint8_t, 4> storage{0xEE, 0xEE, 0xEE, 0xEE};
  ByteBuffer buffer(storage.data(), storage.size());
  buffer.put_u16_be(0x1122);
  EXPECT_THROW(buffer.put_u32_be(0x33445566), sdk::ByteBufferOverflow);
  EXPECT_EQ(buffer.position(), 2u);
  EXPECT_EQ(storage[2], 0xEE);
  buffer.put_u8(0x33).put_u8(0x44);
  EXPECT_THROW(buffer.put_u8(0x55), sdk::ByteBufferOverflow);
  EXPECT_THROW(buffer.pad_to(6), sdk::ByteBufferOverflow);
  EXPECT_EQ(storage, (std::array<uint8_t, 4>{0x11, 0x22, 0x33, 0x44}));
}

TEST(ByteBufferBounds, ReadOnlyWindowRefusesWrites) {
  const Bytes data{1, 2};
  ByteBuffer buffer(data.data(), data.size());
  EXPECT_THROW(buffer.put_u8(1), sdk::ByteBufferOverflow);
}

TEST(ByteBufferWriters, ByteOrdersBcdAndPadding) {
  std::array<uint8_t, 16> storage{};
  ByteBuffer buffer(storage.data(), storage.size());
  buffer.put_u16_le(0x1234).put_u24_be(0xABCDEF).put_u32_le(0x01020304).put_bcd_u8(47).put_bcd_u16(1234);
  buffer.pad_to(14);
  EXPECT_EQ(buffer.position(), 14u);
  Bytes written(storage.begin(), storage.begin() + 14);
  EXPECT_EQ(written, (Bytes{0x34, 0x12, 0xAB, 0xCD, 0xEF, 0x04, 0x03, 0x02, 0x01, 0x47, 0x12, 0x34, 0, 0}));
  EXPECT_EQ(buffer.assign(storage.data(), 8), 8u);
  EXPECT_EQ(buffer.position(), 0u);
  EXPECT_EQ(storage[0], 0x34);  // assign does not clear the storage
}

TEST(AbntAuth, ChallengeResultAndMarker) {
  Bytes reply(37, 0);
  for (int i = 0; i < 32; ++i) reply[5 + i] = static_cast<uint8_t>(i + 1);
  ByteBuffer reader(reply.data() + 1, reply.size() - 1);
  sdk::abnt::Block32 challenge{};
  sdk::abnt::read_abnt_challenge(challenge, reader);
  EXPECT_EQ(challenge[0], 1);
  EXPECT_EQ(challenge[31], 32);

  Bytes result{0x00, 0, 0, 0, 0, 2};
  ByteBuffer r(result.data() + 1, result.size() - 1);
  EXPECT_FALSE(sdk::abnt::read_abnt_auth_result(r));
  result[5] = 1;
  ByteBuffer r1(result.data() + 1, result.size() - 1);
  EXPECT_TRUE(sdk::abnt::read_abnt_auth_result(r1));

  Bytes short_reply{0x40, 0, 0};
  ByteBuffer truncated(short_reply.data() + 1, short_reply.size() - 1);
  EXPECT_THROW(sdk::abnt::read_abnt_challenge(challenge, truncated), sdk::ByteBufferUnderflow);

  EXPECT_TRUE(sdk::abnt::abnt_reply_has_marker({0x40, 1, 2, 3, 4, 0x36}));
  EXPECT_FALSE(sdk::abnt::abnt_reply_has_marker({0x40, 1, 2, 3, 4, 0x35}));
  EXPECT_FALSE(sdk::abnt::abnt_reply_has_marker({0x40}));
}

// RFC 4231 test case 2-style check against an independent HMAC (Python's hmac module).
TEST(AbntAuth, HmacMatchesPython) {
  sdk::abnt::KeyHalf first{}, second{};
  sdk::abnt::Block32 message{};
  for (int i = 0; i < 16; ++i) {
    first[i] = static_cast<uint8_t>(i);
    second[i] = static_cast<uint8_t>(0x10 + i);
  }
  for (int i = 0; i < 32; ++i) message[i] = static_cast<uint8_t>(0xA0 + i);
  auto mac = sdk::abnt::abnt_hmac_sha256(first, second, message);
  std::string command =
      "/usr/bin/python3 -c \"import hmac,hashlib;"
      "print(hmac.new(bytes(range(32)),bytes(range(0xA0,0xC0)),hashlib.sha256).hexdigest().upper())\"";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[128] = {};
  ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
  pclose(pipe);
  ByteBuffer reader(mac.data(), mac.size());
  EXPECT_EQ(reader.get_hex_text(32), std::string(line, 64));
}

struct VrkCase {
  const char* name;
  uint32_t type;
  Bytes input;
  std::string expected;
  uint16_t consumed;
};

class VrkValueText : public ::testing::TestWithParam<VrkCase> {};

TEST_P(VrkValueText, Examples) {
  const auto& c = GetParam();
  sdk::vrk::VrkParser parser;
  parser.attach(c.input.data(), static_cast<uint16_t>(c.input.size()));
  EXPECT_EQ(parser.value_text(c.type), c.expected);
  EXPECT_EQ(c.input.size() - parser.remaining(), c.consumed);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, VrkValueText,
    ::testing::Values(VrkCase{"u8", 1, {0xC8}, "200", 1}, VrkCase{"u16", 2, {0x01, 0x00}, "256", 2},
                      VrkCase{"u64", 4, {0, 0, 0, 1, 0, 0, 0, 0}, "4294967296", 8},
                      VrkCase{"fixed_point_padded", 14, {0, 0, 0, 12, 0, 0, 0, 5}, "12.0005", 8},
                      VrkCase{"fixed_point_wide", 14, {0, 0, 0, 3, 0, 0, 0x30, 0x39}, "3.12345", 8},
                      VrkCase{"fraction", 15, {0, 0, 0, 12, 0, 0, 0x87, 0x07}, "12.34567", 8},
                      VrkCase{"small_fraction", 15, {0, 0, 0, 0, 0, 0, 0, 5}, "0.00005", 8},
                      VrkCase{"date_clamped", 11, {0x24, 0x02, 0x30, 0x13, 0x45, 0x10}, "29/02/2024 13:45:10", 6},
                      VrkCase{"date", 11, {0x23, 0x12, 0x31, 0x23, 0x59, 0x59}, "31/12/2023 23:59:59", 6},
                      VrkCase{"text_to_zero", 5, {0x00, 0x04, 0x41, 0x42, 0x00, 0x43}, "AB", 6},
                      VrkCase{"nothing", 6, {0x01}, "", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(VrkParser, FieldsAndErrors) {
  Bytes u32{0x00, 0x04, 0x00, 0x00, 0x01, 0xF4};
  sdk::vrk::VrkParser p;
  p.attach(u32.data(), static_cast<uint16_t>(u32.size()));
  EXPECT_EQ(p.read_u32_field(), 500u);

  Bytes bad_len{0x00, 0x02, 0x01, 0xF4};
  p.attach(bad_len.data(), static_cast<uint16_t>(bad_len.size()));
  EXPECT_THROW(p.read_u32_field(), sdk::vrk::VrkClientParserError);

  Bytes u8{0x00, 0x01, 0x07};
  p.attach(u8.data(), static_cast<uint16_t>(u8.size()));
  EXPECT_EQ(p.u8_field_text(), "7");

  Bytes hex{0x0A, 0xFF, 0x10};
  p.attach(hex.data(), static_cast<uint16_t>(hex.size()));
  EXPECT_EQ(p.read_hex_text(3), "0AFF10");
  p.attach(hex.data(), 2);
  EXPECT_THROW(p.read_hex_text(3), sdk::vrk::VrkClientParserError);
  EXPECT_EQ(p.remaining(), 2);

  EXPECT_THROW(p.value_text(16), sdk::vrk::VrkClientParserError);
  Bytes short_text{0x00, 0x09, 0x41};
  p.attach(short_text.data(), static_cast<uint16_t>(short_text.size()));
  EXPECT_THROW(p.value_text(5), sdk::vrk::VrkClientParserError);
}

TEST(VrkSerializer, WritesBigEndianAndRefusesOverflow) {
  std::array<uint8_t, 8> storage{};
  sdk::vrk::VrkSerializer s;
  uint8_t one = 1;
  s.attach(storage.data(), 8).put_u16(0x0102).put_u32(0x03040506).put_u8(one);
  EXPECT_EQ(s.position(), 7u);
  EXPECT_THROW(s.put_u16(0xFFFF), sdk::vrk::VrkClientParserError);
  const uint8_t two[2] = {9, 9};
  EXPECT_THROW(s.put_bytes(two, 2), sdk::vrk::VrkClientParserError);
  EXPECT_EQ(storage[7], 0);
}

TEST(Base64, EncodeDecodeExamples) {
  using sdk::utils::base64_decode;
  using sdk::utils::base64_encode;
  EXPECT_EQ(base64_encode("abc"), "YWJj");
  EXPECT_EQ(base64_encode("ab"), "YWI=");
  EXPECT_EQ(base64_encode("ab", true), "YWI.");
  EXPECT_EQ(base64_encode("a"), "YQ==");
  EXPECT_EQ(base64_decode("YWI="), "ab");
  EXPECT_EQ(base64_decode("YWI."), "ab");
  EXPECT_EQ(base64_decode("YW"), "a");
  EXPECT_EQ(base64_decode(""), "");
  EXPECT_EQ(base64_decode("YW\nJj", true), "abc");
  EXPECT_EQ(base64_decode("-_-_"), base64_decode("+/+/"));
  for (std::string bad : {"YW\nJj", "YW!j", "YWJjY", "YW J"}) {
    try {
      base64_decode(bad);
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Input is not valid base64-encoded data.");
    }
  }
}

TEST(Base64, RoundTripsAllByteValuesLikePython) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  std::string encoded = sdk::utils::base64_encode(all.data(), all.size());
  FILE* pipe = popen("/usr/bin/python3 -c \"import base64;print(base64.b64encode(bytes(range(256))).decode())\"", "r");
  ASSERT_NE(pipe, nullptr);
  std::string line(400, '\0');
  ASSERT_NE(fgets(line.data(), static_cast<int>(line.size()), pipe), nullptr);
  pclose(pipe);
  EXPECT_EQ(encoded, line.substr(0, encoded.size()));
  std::string decoded = sdk::utils::base64_decode(encoded);
  EXPECT_EQ(Bytes(decoded.begin(), decoded.end()), all);
}

}  // namespace
