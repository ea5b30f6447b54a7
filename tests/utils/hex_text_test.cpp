#include "utils/hex_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "utils/calendar.h"

namespace sdk::utils {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CheckHexText, AcceptsDigitsOfBothCasesAndTheEmptyText) {
  EXPECT_NO_THROW(check_hex_text(""));
  EXPECT_NO_THROW(check_hex_text("0123456789abcdefABCDEF"));
  for (const char* bad : {"0x1F", " 1F", "1F ", "G0", "-1", "+1"}) {
    EXPECT_THROW(check_hex_text(bad), InvalidStringHexadecimalArgument) << bad;
  }
}

TEST(HexStringToUint, EightBitReader) {
  EXPECT_EQ(hex_string_to_uint8("ff"), 255);
  EXPECT_EQ(hex_string_to_uint8("0"), 0);
  EXPECT_EQ(hex_string_to_uint8("00000A"), 10);
  EXPECT_THROW(hex_string_to_uint8("100"), UtilsErrorUint8OutOfRangeException);
  EXPECT_THROW(hex_string_to_uint8("123456789"), UtilsErrorUint8OutOfRangeException);  // beyond 32 bits
  EXPECT_THROW(hex_string_to_uint8(""), InvalidUInt8ArgumentException);
  EXPECT_THROW(hex_string_to_uint8("1g"), InvalidStringHexadecimalArgument);
}

TEST(HexStringToUint, SixteenBitReader) {
  EXPECT_EQ(hex_string_to_uint16("FFFF", true), 65535);
  EXPECT_THROW(hex_string_to_uint16("10000", true), UtilsErrorUint16OutOfRangeException);
  EXPECT_THROW(hex_string_to_uint16("123456789", true), UtilsErrorUint16OutOfRangeException);
  EXPECT_THROW(hex_string_to_uint16("", true), InvalidUInt16ArgumentException);
  EXPECT_THROW(hex_string_to_uint16("0x10", true), InvalidStringHexadecimalArgument);
  // Unchecked: strtoul rules on a 32-bit value ("-1" is 0xFFFFFFFF).
  EXPECT_EQ(hex_string_to_uint16("  0x10zz", false), 16);
  EXPECT_THROW(hex_string_to_uint16("-1", false), UtilsErrorUint16OutOfRangeException);
  EXPECT_THROW(hex_string_to_uint16("zz", false), InvalidUInt16ArgumentException);
}

TEST(HexStringToUint, ThirtyTwoBitReader) {
  EXPECT_EQ(hex_string_to_uint32("FFFFFFFF", true), 0xFFFFFFFFu);
  EXPECT_EQ(hex_string_to_uint32("00000000FFFFFFFF", true), 0xFFFFFFFFu);
  EXPECT_THROW(hex_string_to_uint32("100000000", true), UtilsErrorUint32OutOfRangeException);
  EXPECT_THROW(hex_string_to_uint32("", true), InvalidUInt32ArgumentException);
  EXPECT_EQ(hex_string_to_uint32("0x1F", false), 31u);
  EXPECT_THROW(hex_string_to_uint32("0x1F", true), InvalidStringHexadecimalArgument);
  EXPECT_EQ(hex_string_to_uint32("-1", false), 0xFFFFFFFFu);  // negation modulo 2^32
  EXPECT_EQ(hex_string_to_uint32("0xg", false), 0u);          // "0" read, prefix not taken
}

TEST(HexTextToBytes, PairsOfDigits) {
  EXPECT_EQ(hex_text_to_bytes(""), Bytes{});
  EXPECT_EQ(hex_text_to_bytes("00FFa5"), (Bytes{0x00, 0xFF, 0xA5}));
  // A bad character, or a lone last digit (the text was cut or padded wrongly):
  // nothing is dropped or guessed.
  for (const char* bad : {"0G", " 1", "0", "0A1b2", "00FFa5F"}) {
    EXPECT_THROW(hex_text_to_bytes(bad), InvalidStringHexadecimalArgument) << bad;
  }
}

TEST(HexTextToBytes, ByteStringKeepsNulAndRefusesPairsWithoutALeadingDigit) {
  EXPECT_EQ(hex_text_to_byte_string("00FF"), std::string("\x00\xFF", 2));
  EXPECT_EQ(hex_text_to_byte_string("123"), "");
  EXPECT_EQ(hex_text_to_byte_string("1G"), std::string("\x01", 1));  // the scan stops after one digit
  // The scan would leave its target unset here: refused instead of a garbage byte.
  EXPECT_THROW(hex_text_to_byte_string("00G1"), InvalidStringHexadecimalArgument);
}

TEST(HexTextToBytes, PairsByStoulKeepLowByteAndRaiseTheStandardArgumentError) {
  EXPECT_EQ(hex_pairs_to_bytes("0A1b2"), (Bytes{0x0A, 0x1B}));
  EXPECT_EQ(hex_pairs_to_bytes("-1"), Bytes{0xFF});
  EXPECT_EQ(hex_pairs_to_bytes(" F"), Bytes{0x0F});
  try {
    hex_pairs_to_bytes("00ZZ");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "invalid stoul argument");
  }
}

TEST(HexTextToArray, LengthFirstThenDigits) {
  const std::string digits32 = "00112233445566778899AABBCCDDEEFF";
  auto a16 = hex_text_to_array<16>(digits32);
  EXPECT_EQ(a16[0], 0x00);
  EXPECT_EQ(a16[15], 0xFF);
  auto odd = hex_text_to_array<16>("123" + std::string(27, '0') + "F");  // 31 digits: a "0" goes in front
  EXPECT_EQ(odd[0], 0x01);
  EXPECT_EQ(odd[1], 0x23);
  EXPECT_EQ(odd[15], 0x0F);
  EXPECT_THROW(hex_text_to_array<16>(digits32.substr(2)), InvalidStringSizeToConvertToArrayException);
  EXPECT_THROW(hex_text_to_array<16>(digits32 + "0"), InvalidStringSizeToConvertToArrayException);
  EXPECT_THROW(hex_text_to_array<16>("ZZ"), InvalidStringSizeToConvertToArrayException);
  std::string with_z = digits32;
  with_z[7] = 'Z';
  EXPECT_THROW(hex_text_to_array<16>(with_z), InvalidStringHexadecimalArgument);
  EXPECT_EQ(hex_text_to_array<24>(std::string(48, 'e'))[23], 0xEE);
  EXPECT_EQ(hex_text_to_array<45>(std::string(90, '1'))[44], 0x11);
}

TEST(HexTextToByteVector, SpacedPairs) {
  EXPECT_EQ(hex_text_to_byte_vector("0A"), "0A");
  EXPECT_EQ(hex_text_to_byte_vector("0A1B"), "0A 1B");
  EXPECT_EQ(hex_text_to_byte_vector("0A1B2C"), "0A 1B 2C");
  EXPECT_EQ(hex_text_to_byte_vector("zzzz"), "zz zz");  // no character test
  EXPECT_THROW(hex_text_to_byte_vector(""), TheInputParameterMustBeMoreThanZero);
  EXPECT_THROW(hex_text_to_byte_vector("0A1"), TheInputParameterMustBeAStringOfEvenLength);
}

TEST(BytesToHexText, UpperCasePairsWithoutSeparator) {
  const std::uint8_t bytes[] = {0x00, 0x0F, 0xA0};
  EXPECT_EQ(bytes_to_hex_text(bytes, 3), "000FA0");
  EXPECT_EQ(bytes_to_hex_text(bytes, 0), "");
  EXPECT_EQ(byte_vector_to_hex_text({}), "");
  Bytes all(256);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
  const std::string text = byte_vector_to_hex_text(all);
  ASSERT_EQ(text.size(), 512u);
  EXPECT_EQ(text.substr(0x7F * 2, 4), "7F80");
  EXPECT_EQ(hex_text_to_bytes(text), all);  // round trip over every byte
}

// The conversions work in blocks of 16 bytes with a scalar tail: every
// length up to several blocks, against a plain reference.
TEST(BytesToHexText, BlocksAndTailsAgreeWithAReference) {
  for (std::size_t n = 0; n <= 70; ++n) {
    Bytes bytes(n);
    std::string expected;
    for (std::size_t i = 0; i < n; ++i) {
      bytes[i] = static_cast<std::uint8_t>(i * 37 + n * 11);
      char pair[3];
      std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
      expected += pair;
    }
    ASSERT_EQ(byte_vector_to_hex_text(bytes), expected) << n;
    std::string lower = expected;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_EQ(hex_text_to_bytes(lower), bytes) << n;
  }
}

// The encoder's variants against a printf reference, over lengths that take
// the block path and the scalar one.
TEST(HexText, CaseAndSeparatorVariants) {
  struct Variant {
    HexCase letters;
    const char* separator;
    const char* pair_format;
  };
  const Variant variants[] = {{HexCase::upper, "", "%02X"},
                              {HexCase::lower, "", "%02x"},
                              {HexCase::upper, " ", "%02X"},
                              {HexCase::lower, ":", "%02x"},
                              {HexCase::upper, ", ", "%02X"}};
  for (const auto& v : variants) {
    for (const std::size_t n : {0u, 1u, 2u, 16u, 33u}) {
      Bytes bytes(n);
      std::string expected;
      for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(0xF7 - i * 29);
        char pair[3];
        std::snprintf(pair, sizeof pair, v.pair_format, bytes[i]);
        if (i > 0) expected += v.separator;
        expected += pair;
      }
      EXPECT_EQ(hex_text(bytes, v.letters, v.separator), expected) << v.pair_format << " '" << v.separator << "' " << n;
    }
  }
}

TEST(HexTextToBytes, BadCharacterFoundInBlockAndTail) {
  const std::string good(80, 'a');
  for (std::size_t pos : {0u, 5u, 31u, 32u, 63u, 64u, 79u}) {
    for (const char bad : {'g', 'G', '/', ':', '@', '`', ' ', '\0', '\xFF'}) {
      std::string text = good;
      text[pos] = bad;
      EXPECT_THROW(hex_text_to_bytes(text), InvalidStringHexadecimalArgument) << pos << " " << int(bad);
    }
  }
  for (const std::string& odd : {good + "A", good + "Z", good.substr(1)}) {  // past a block and in the tail
    EXPECT_THROW(hex_text_to_bytes(odd), InvalidStringHexadecimalArgument) << odd.size();
  }
}

TEST(ByteContainers, CopiesAndSlices) {
  EXPECT_EQ(string_to_fixed_array("ab", 2), (Bytes{'a', 'b'}));
  EXPECT_THROW(string_to_fixed_array("abc", 2), UtilsErrorStringIsNotEqualArraySizeException);
  const std::uint8_t raw[] = {'a', 0, 0xFF};
  EXPECT_EQ(text_from_bytes(raw, 3), std::string("a\0\xFF", 3));
  EXPECT_EQ(text_to_bytes(std::string("a\0\xFF", 3)), (Bytes{'a', 0, 0xFF}));
  EXPECT_EQ(narrow_to_bytes(std::vector<std::uint16_t>{0x1234, 0x00FF}), (Bytes{0x34, 0xFF}));
  EXPECT_EQ(narrow_to_bytes(std::u16string(u"\u0141A")), (Bytes{0x41, 0x41}));
}

TEST(ByteContainers, SliceIsCheckedAgainstTheBuffer) {
  const Bytes buffer = {0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(slice_bytes(buffer, 6, 2), (Bytes{2, 3, 4, 5}));
  EXPECT_EQ(slice_bytes(buffer.data(), buffer.size(), 8, 8), Bytes{});
  EXPECT_THROW(slice_bytes(buffer, 9, 2), UtilsErrorSliceOutOfRangeException);
  EXPECT_THROW(slice_bytes(buffer, 2, 3), UtilsErrorSliceOutOfRangeException);
}

TEST(PushHexBytePair, AppendsOnlyWhenBothConvert) {
  std::vector<SdkDayMonth> days;
  push_hex_byte_pair(days, "0C", "1f");
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].month, 0x0C);
  EXPECT_EQ(days[0].day, 0x1F);
  push_hex_byte_pair(days, "1FF", "-1");  // low bytes kept
  EXPECT_EQ(days[1].month, 0xFF);
  EXPECT_EQ(days[1].day, 0xFF);
  EXPECT_THROW(push_hex_byte_pair(days, "01", "zz"), std::invalid_argument);
  EXPECT_THROW(push_hex_byte_pair(days, "FFFFFFFF", "01"), std::out_of_range);
  EXPECT_EQ(days.size(), 2u);
}

}  // namespace
}  // namespace sdk::utils
