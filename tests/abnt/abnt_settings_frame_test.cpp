// Link settings setters and the I/O-free frame scanners.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "abnt/abnt_client_settings.h"
#include "abnt/abnt_exceptions.h"
#include "abnt/abnt_frame.h"
#include "frames.h"
#include "raised.h"
#include "utils/utils_exceptions.h"

using namespace sdk::abnt;
using abnt_test::raised;
using abnt_test::reply;

TEST(AbntSettings, SetterRefusals) {
  AbntClientSettings s;
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"five reader digits", [&] { s.set_reader_number("12345"); }, "AbntErrorInvalidReaderNumberSize"},
      {"non-hex reader digit", [&] { s.set_reader_number("12345G"); }, "InvalidStringHexadecimalArgument"},
      {"address mode 2", [&] { s.set_address_mode(2); }, "AbntErrorInvalidAddressMode"},
      {"63 hex key digits", [&] { s.set_password(std::string(63, 'a'), HEXADECIMAL); },
       "AbntErrorInvalidHmacPasswordSize"},
      {"65 hex key digits", [&] { s.set_password(std::string(65, 'a'), HEXADECIMAL); },
       "AbntErrorInvalidHmacPasswordSize"},
      {"non-hex key", [&] { s.set_password(std::string(63, 'a') + "x", HEXADECIMAL); },
       "InvalidStringHexadecimalArgument"},
      {"31 text characters", [&] { s.set_password(std::string(31, 'k'), ASCII); }, "AbntErrorInvalidHmacPasswordSize"},
      {"tab in a text key", [&] { s.set_password(std::string(31, 'k') + "\t", ASCII); },
       "InvalidStringSizeToConvertToArrayException"},
      // A tab shortens the hex text by one digit, a byte above 0x7F lengthens
      // it: together they must still be refused, never converted.
      {"compensating characters", [&] { s.set_password(std::string(25, 'k') + "\t\t\t\t\t\t\xC3", ASCII); },
       "InvalidStringSizeToConvertToArrayException"},
      {"high byte in a text key", [&] { s.set_password(std::string(31, 'k') + "\xC3", ASCII); },
       "InvalidStringSizeToConvertToArrayException"},
      {"format 2", [&] { s.set_password(std::string(64, '0'), 2); }, "AbntErrorInvalidHmacFormat"},
  };
  for (const auto& c : cases) EXPECT_EQ(raised(c.call), c.expected) << c.what;
}

TEST(AbntSettings, StoredValues) {
  AbntClientSettings s;
  EXPECT_EQ(s.timeout_s, 3);
  s.set_reader_number("0a0B0c");
  EXPECT_EQ(s.reader_number, (std::array<std::uint8_t, 3>{0x0A, 0x0B, 0x0C}));

  // The serial number counts only in multipoint mode.
  s.set_serial_number("");
  EXPECT_EQ(s.serial_number, (std::array<std::uint8_t, 4>{}));
  s.set_address_mode(MULTIPOINT);
  EXPECT_EQ(raised([&] { s.set_serial_number("1234567"); }), "AbntErrorInvalidSerialNumberSize");
  s.set_serial_number("DEADbeef");
  EXPECT_EQ(s.serial_number, (std::array<std::uint8_t, 4>{0xDE, 0xAD, 0xBE, 0xEF}));

  std::string hex;
  for (int i = 0; i < 32; ++i) hex += "a" + std::to_string(i % 10);
  AbntClientSettings upper;
  s.set_password(hex, HEXADECIMAL);
  std::string hex_upper = hex;
  for (auto& ch : hex_upper) ch = static_cast<char>(std::toupper(ch));
  upper.set_password(hex_upper, HEXADECIMAL);
  EXPECT_EQ(s.key, upper.key);
  EXPECT_EQ(s.key[0], 0xA0);
  EXPECT_EQ(s.key[31], 0xA1);

  const std::string text = "0123456789abcdefghijklmnopqrstu~";
  s.set_password(text, ASCII);
  EXPECT_EQ(s.key_format, ASCII);
  EXPECT_EQ(std::memcmp(s.key.data(), text.data(), 32), 0);
}

TEST(AbntFrame, CrcIsTheArcCatalogueCheck) {
  const char* digits = "123456789";
  EXPECT_EQ(abnt_crc(reinterpret_cast<const std::uint8_t*>(digits), 9), 0xBB3D);
}

TEST(AbntFrame, ReplyScanSkipsNoiseAndBadBlocks) {
  auto bad = reply(0x14, {1, 2, 3});
  bad[100] ^= 0xFF;
  const auto good = reply(0x14, {4, 5, 6});
  const auto bytes = abnt_test::concat({{0x00, 0x14, 0x55}, bad, good});
  const AbntScan scan = scan_abnt_reply(bytes.data(), bytes.size(), 0x14);
  ASSERT_EQ(scan.status, AbntScanStatus::frame);
  EXPECT_EQ(scan.start, 3 + 258u);
  EXPECT_EQ(scan.size, 258u);

  // The same bytes do not answer another command; '9' and 0x40 always start a frame.
  EXPECT_EQ(scan_abnt_reply(bytes.data(), bytes.size(), 0x21).status, AbntScanStatus::need_more);
  const auto nine = reply(0x39);
  EXPECT_EQ(scan_abnt_reply(nine.data(), nine.size(), 0x21).status, AbntScanStatus::frame);
}

TEST(AbntFrame, NeedMoreKeepsOnlyWhatCanStillStartAFrame) {
  std::vector<std::uint8_t> noise(400, 0x55);
  AbntScan scan = scan_abnt_reply(noise.data(), noise.size(), 0x14);
  EXPECT_EQ(scan.consumed, 400u) << "no byte of 0x55 noise can start a reply to 0x14";
  EXPECT_EQ(scan.wanted, 258u);

  // A possible start within the last 257 bytes is kept with what follows it.
  const auto good = reply(0x14);
  noise.resize(500);
  std::copy(good.begin(), good.begin() + 100, noise.begin() + 400);
  scan = scan_abnt_reply(noise.data(), noise.size(), 0x14);
  EXPECT_EQ(scan.status, AbntScanStatus::need_more);
  EXPECT_EQ(scan.consumed, 400u);
  EXPECT_EQ(scan.wanted, 158u);

  // Any first byte may start a firmware-block answer: only bytes that can no
  // longer end a whole frame are dropped.
  std::vector<std::uint8_t> any(300, 0x14);
  scan = scan_abnt_any_reply(any.data(), any.size());
  EXPECT_EQ(scan.consumed, 300u - 257u);
}

TEST(AbntFrame, FixedFrames) {
  std::vector<std::uint8_t> eight{0x31, 0x42, 0x53, 0x64, 0x75, 0x86, 0x97, 0};
  std::uint8_t x = 0;
  for (int i = 0; i < 7; ++i) x = static_cast<std::uint8_t>(x ^ eight[i]);
  eight[7] = static_cast<std::uint8_t>(0xFF - x);

  // All zero with a check byte of 0xFF is never a frame; a wrong check is skipped.
  std::vector<std::uint8_t> zeros{0, 0, 0, 0, 0, 0, 0, 0xFF};
  auto wrong = eight;
  wrong[7] ^= 1;
  const auto bytes = abnt_test::concat({zeros, wrong, eight});
  const AbntScan scan = scan_abnt_fixed_frame(bytes.data(), bytes.size(), 8);
  ASSERT_EQ(scan.status, AbntScanStatus::frame);
  EXPECT_EQ(scan.start, 16u);

  std::vector<std::uint8_t> nine{9, 8, 7, 6, 5, 4, 3};
  abnt_test::append_crc(nine, 0);
  EXPECT_TRUE(abnt_fixed_frame_check_ok(nine.data(), 9));
  EXPECT_EQ(scan_abnt_fixed_frame(nine.data(), 9, 9).status, AbntScanStatus::frame);
  nine[8] ^= 1;
  EXPECT_EQ(scan_abnt_fixed_frame(nine.data(), 9, 9).status, AbntScanStatus::need_more);
}
