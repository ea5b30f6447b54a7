#include "utils/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "utils/param_keys.h"

namespace sdk::utils {
namespace {

TEST(DecimalChecks, DigitsOnlyWithOptionalSign) {
  EXPECT_NO_THROW(check_decimal_text(""));
  EXPECT_NO_THROW(check_decimal_text("0123456789"));
  for (const char* bad : {"-1", "1 ", " 1", "+1", "1.0", "a"}) {
    EXPECT_THROW(check_decimal_text(bad), InvalidStringDecimalArgument) << bad;
    EXPECT_THROW(check_decimal_number_text(bad), InvalidDecimalNumberInStringFormatException) << bad;
  }
  EXPECT_NO_THROW(check_signed_decimal_text("-12"));
  EXPECT_NO_THROW(check_signed_decimal_text("-"));
  EXPECT_THROW(check_signed_decimal_text("1-2"), InvalidStringDecimalArgument);
  EXPECT_THROW(check_signed_decimal_text("--1"), InvalidStringDecimalArgument);
}

TEST(IntegerReaders, EightBitWithBounds) {
  EXPECT_EQ(string_to_uint8("007", 255, 0), 7);
  EXPECT_EQ(string_to_uint8("255", 255, 0), 255);
  EXPECT_THROW(string_to_uint8("256", 255, 0), UtilsErrorUint8OutOfRangeException);
  EXPECT_THROW(string_to_uint8("4294967297", 255, 0), UtilsErrorUint8OutOfRangeException);  // 2^32 + 1, no wrap
  EXPECT_THROW(string_to_uint8("99999999999", 255, 0), UtilsErrorUint8OutOfRangeException);
  EXPECT_THROW(string_to_uint8("-1", 255, 0), InvalidStringDecimalArgument);
  EXPECT_THROW(string_to_uint8("1 2", 255, 0), InvalidStringDecimalArgument);
  EXPECT_THROW(string_to_uint8("", 255, 0), InvalidUInt8ArgumentException);
  EXPECT_THROW(string_to_uint8("0", 31, 1), UtilsErrorUint8OutOfRangeException);
  EXPECT_THROW(string_to_uint8("32", 31, 1), UtilsErrorUint8OutOfRangeException);
  EXPECT_EQ(string_to_uint8("31", 31, 1), 31);
}

TEST(IntegerReaders, WiderReaders) {
  EXPECT_EQ(string_to_uint16("65535"), 65535);
  EXPECT_THROW(string_to_uint16("65536"), UtilsErrorUint16OutOfRangeException);
  EXPECT_THROW(string_to_uint16("4294967296"), UtilsErrorUint16OutOfRangeException);
  EXPECT_THROW(string_to_uint16(""), InvalidUInt16ArgumentException);
  EXPECT_EQ(string_to_uint32("4294967295", true), 4294967295u);
  EXPECT_THROW(string_to_uint32("4294967296", true), UtilsErrorUint32OutOfRangeException);
  EXPECT_THROW(string_to_uint32("", true), InvalidUInt32ArgumentException);
  EXPECT_THROW(string_to_uint32("-1", true), InvalidStringDecimalArgument);
  EXPECT_EQ(string_to_uint32(" -1", false), 4294967295u);  // strtoul rules, 32 bits
  EXPECT_EQ(string_to_uint32("12ab", false), 12u);
  EXPECT_EQ(string_to_uint64("18446744073709551615"), UINT64_MAX);
  EXPECT_THROW(string_to_uint64("18446744073709551616"), UtilsErrorUint64OutOfRangeException);
  EXPECT_THROW(string_to_uint64(""), InvalidUInt64ArgumentException);
  EXPECT_EQ(string_to_int64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(string_to_int64("9223372036854775807"), INT64_MAX);
  EXPECT_THROW(string_to_int64("9223372036854775808"), UtilsErrorUint64OutOfRangeException);
  EXPECT_THROW(string_to_int64("-9223372036854775809"), UtilsErrorUint64OutOfRangeException);
  EXPECT_THROW(string_to_int64("-"), InvalidUInt64ArgumentException);
  EXPECT_THROW(string_to_int64("1-2"), InvalidStringDecimalArgument);
}

TEST(FloatReaders, SyntaxRangeAndNonFiniteValues) {
  EXPECT_FLOAT_EQ(string_to_float("1.5", 100, 0), 1.5f);
  EXPECT_FLOAT_EQ(string_to_float("1e2", 100, 0), 100.0f);
  EXPECT_FLOAT_EQ(string_to_float(" 2", 100, 0), 2.0f);
  EXPECT_FLOAT_EQ(string_to_float("0", 100, 0), 0.0f);
  for (const char* bad : {"", "1.5.1", "1,5", "2 ", "abc", ".", "nan", "NAN"}) {
    EXPECT_THROW(string_to_float(bad, 100, 0), InvalidStringFloatArgument) << bad;
    EXPECT_THROW(string_to_double(bad, 100, 0), InvalidStringFloatOrDoubleArgument) << bad;
  }
  for (const char* out : {"100.01", "-0.5", "1e39", "inf", "-infinity"}) {
    EXPECT_THROW(string_to_float(out, 100, 0), UtilsErrorFloatOutOfRangeException) << out;
  }
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_THROW(string_to_float("inf", inf, -inf), UtilsErrorFloatOutOfRangeException);
  EXPECT_THROW(string_to_float("1e-50", 100, 0), UtilsErrorFloatOutOfRangeException);  // underflow
  EXPECT_DOUBLE_EQ(string_to_double("1e300", 1e301, 0), 1e300);
  EXPECT_THROW(string_to_double("1e400", 1e301, 0), UtilsErrorDoubleOutOfRangeException);
  EXPECT_THROW(string_to_double("100.5", 100, 0), UtilsErrorDoubleOutOfRangeException);
}

TEST(FloatReaders, RangeCheckIsInclusiveAndRefusesNaN) {
  EXPECT_NO_THROW(check_float_range(0.0f, 0.0f, 10.0f));
  EXPECT_NO_THROW(check_float_range(10.0f, 0.0f, 10.0f));
  EXPECT_THROW(check_float_range(10.01f, 0.0f, 10.0f), TolmThsErrorInvalidFloatNumberOutOfRangeException);
  EXPECT_THROW(check_float_range(-0.01f, 0.0f, 10.0f), TolmThsErrorInvalidFloatNumberOutOfRangeException);
  EXPECT_THROW(check_float_range(std::nanf(""), 0.0f, 10.0f), TolmThsErrorInvalidFloatNumberOutOfRangeException);
}

TEST(ScaledTexts, DefaultFormatPerScale) {
  struct Case {
    double value;
    std::uint32_t scale;
    const char* expected;
  };
  const Case cases[] = {
      {12345, 100, "123.45"},  {7, 1, "7"},
      {12345, 10, "1234.5"},   {12345, 1000, "12.345"},
      {12345, 3600, "3.4292"}, {12345, 10000, "1.2345"},
      {12345, 7, "1763.57"},   {12345, 60, "205.75"},
      {-5, 100, "-0.05"},      {12345, 0, "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(scaled_value_text(c.value, c.scale), c.expected) << c.scale;
}

TEST(ScaledTexts, CallerFormatsFallBackToTheDefault) {
  EXPECT_EQ(scaled_number_text("12345", 1000, kFormatDefault), "12.345");
  EXPECT_EQ(scaled_number_text("12345", 1000, "{:01.0f}"), "12");
  EXPECT_EQ(scaled_number_text("12345", 1000, "{:.1f} kWh"), "12.3 kWh");
  EXPECT_EQ(scaled_number_text("12345", 1000, "{:"), "12.345");        // not valid {fmt}
  EXPECT_EQ(scaled_number_text("12345", 1000, "{:d}"), "12.345");      // wrong type
  EXPECT_EQ(scaled_number_text("12345", 1000, "{} {}"), "12.345");     // missing argument
  EXPECT_EQ(scaled_number_text("12345", 1000, "default"), "default");  // only the exact selector
  EXPECT_EQ(scaled_number_text("12345", 1000, "{{}}"), "{}");
  // A width or precision that would make {fmt} allocate gigabytes.
  EXPECT_EQ(scaled_number_text("12345", 1000, "{:2000000000}"), "12.345");
  EXPECT_EQ(scaled_number_text("12345", 1000, "{:.999999999f}"), "12.345");
  EXPECT_EQ(scaled_number_text("-5", 100, kFormatDefault), "-0.05");
  EXPECT_THROW(scaled_number_text("12a", 100, kFormatDefault), InvalidStringDecimalArgument);
  EXPECT_THROW(scaled_number_text("", 100, kFormatDefault), InvalidUInt64ArgumentException);
}

TEST(DecimalPoint, InsertsAndPads) {
  EXPECT_EQ(insert_decimal_point("12345", 2), "123.45");
  EXPECT_EQ(insert_decimal_point("5", 3), "0.005");
  EXPECT_EQ(insert_decimal_point("-5", 2), "-0.05");
  EXPECT_EQ(insert_decimal_point("", 2), "0.00");
  EXPECT_EQ(insert_decimal_point("100", 2), "1.00");
  EXPECT_EQ(insert_decimal_point("-", 1), "-0.0");
  EXPECT_EQ(insert_decimal_point("abc", 0), "abc");
  EXPECT_THROW(insert_decimal_point("12a", 2), InvalidStringDecimalArgument);

  std::string s = "7";
  pad_left_zeros(s, 3);
  EXPECT_EQ(s, "007");
  pad_left_zeros(s, 2);
  EXPECT_EQ(s, "007");
  std::string empty;
  pad_left_zeros(empty, 2);
  EXPECT_EQ(empty, "00");
}

}  // namespace
TEST(DecimalText, ConversionsAndFailures) {
  using sdk::utils::decimal_text_to_int32;
  EXPECT_EQ(decimal_text_to_int32("-42"), -42);
  EXPECT_EQ(decimal_text_to_int32("4294967295"), -1);
  EXPECT_THROW(decimal_text_to_int32("12a"), sdk::utils::InvalidStringDecimalArgument);
  EXPECT_THROW(decimal_text_to_int32(""), sdk::utils::InvalidUInt32ArgumentException);
  EXPECT_THROW(decimal_text_to_int32("-"), sdk::utils::InvalidUInt32ArgumentException);
  EXPECT_THROW(decimal_text_to_int32("99999999999999999999"), sdk::utils::UtilsErrorUint32OutOfRangeException);
  // Both ends of the 32-bit readings pass; one beyond either end is refused, not wrapped.
  EXPECT_EQ(decimal_text_to_int32("-2147483648"), INT32_MIN);
  EXPECT_THROW(decimal_text_to_int32("4294967296"), sdk::utils::UtilsErrorUint32OutOfRangeException);
  EXPECT_THROW(decimal_text_to_int32("-2147483649"), sdk::utils::UtilsErrorUint32OutOfRangeException);
}

}  // namespace sdk::utils
