#include "utils/utils_exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#include "utils/param_keys.h"

namespace sdk::utils {
namespace {

template <typename E>
void expect_named(const char* name) {
  static_assert(std::is_base_of_v<std::exception, E>);
  static_assert(!std::is_base_of_v<std::logic_error, E> && !std::is_base_of_v<std::runtime_error, E>);
  EXPECT_STREQ(E().what(), name);
}

TEST(UtilsExceptions, EachClassIsNamedByItsMessage) {
  expect_named<InvalidStringHexadecimalArgument>("InvalidStringHexadecimalArgument");
  expect_named<InvalidUInt8ArgumentException>("InvalidUInt8ArgumentException");
  expect_named<UtilsErrorUint8OutOfRangeException>("UtilsErrorUint8OutOfRangeException");
  expect_named<InvalidUInt16ArgumentException>("InvalidUInt16ArgumentException");
  expect_named<UtilsErrorUint16OutOfRangeException>("UtilsErrorUint16OutOfRangeException");
  expect_named<InvalidUInt32ArgumentException>("InvalidUInt32ArgumentException");
  expect_named<UtilsErrorUint32OutOfRangeException>("UtilsErrorUint32OutOfRangeException");
  expect_named<InvalidStringSizeToConvertToArrayException>("InvalidStringSizeToConvertToArrayException");
  expect_named<TheInputParameterMustBeMoreThanZero>("TheInputParameterMustBeMoreThanZero");
  expect_named<TheInputParameterMustBeAStringOfEvenLength>("TheInputParameterMustBeAStringOfEvenLength");
  expect_named<UtilsErrorStringIsNotEqualArraySizeException>("UtilsErrorStringIsNotEqualArraySizeException");
  expect_named<UtilsErrorSliceOutOfRangeException>("UtilsErrorSliceOutOfRangeException");
  expect_named<InvalidStringDecimalArgument>("InvalidStringDecimalArgument");
  expect_named<InvalidDecimalNumberInStringFormatException>("InvalidDecimalNumberInStringFormatException");
  expect_named<InvalidUInt64ArgumentException>("InvalidUInt64ArgumentException");
  expect_named<UtilsErrorUint64OutOfRangeException>("UtilsErrorUint64OutOfRangeException");
  expect_named<InvalidStringFloatArgument>("InvalidStringFloatArgument");
  expect_named<UtilsErrorFloatOutOfRangeException>("UtilsErrorFloatOutOfRangeException");
  expect_named<InvalidStringFloatOrDoubleArgument>("InvalidStringFloatOrDoubleArgument");
  expect_named<UtilsErrorDoubleOutOfRangeException>("UtilsErrorDoubleOutOfRangeException");
  expect_named<TolmThsErrorInvalidFloatNumberOutOfRangeException>("TolmThsErrorInvalidFloatNumberOutOfRangeException");
  expect_named<TolmThsErrorInvalidDayFieldSizeException>("TolmThsErrorInvalidDayFieldSizeException");
  expect_named<TolmThsErrorInvalidMonthFieldSizeException>("TolmThsErrorInvalidMonthFieldSizeException");
  expect_named<TolmThsErrorInvalidDateException>("TolmThsErrorInvalidDateException");
  expect_named<TolmThsErrorInvalidHourFieldSizeException>("TolmThsErrorInvalidHourFieldSizeException");
  expect_named<TolmThsErrorInvalidMinuteFieldSizeException>("TolmThsErrorInvalidMinuteFieldSizeException");
  expect_named<TolmThsErrorInvalidNumberFormatInStringFieldException>(
      "TolmThsErrorInvalidNumberFormatInStringFieldException");
  expect_named<MirathNgPlusErrorInvalidDayFieldSizeException>("MirathNgPlusErrorInvalidDayFieldSizeException");
  expect_named<MirathNgPlusErrorInvalidMonthFieldSizeException>("MirathNgPlusErrorInvalidMonthFieldSizeException");
  expect_named<MirathNgPlusErrorInvalidYearFieldSizeException>("MirathNgPlusErrorInvalidYearFieldSizeException");
  expect_named<MirathNgPlusErrorYearValueIsOutOfRangeException>("MirathNgPlusErrorYearValueIsOutOfRangeException");
  expect_named<MirathNgPlusErrorInvalidHourFieldSizeException>("MirathNgPlusErrorInvalidHourFieldSizeException");
  expect_named<MirathNgPlusErrorInvalidMinuteFieldSizeException>("MirathNgPlusErrorInvalidMinuteFieldSizeException");
  expect_named<MirathNgPlusErrorInvalidSecondFieldSizeException>("MirathNgPlusErrorInvalidSecondFieldSizeException");
  expect_named<MirathNgPlusErrorHourValueIsOutOfRangeException>("MirathNgPlusErrorHourValueIsOutOfRangeException");
  expect_named<MirathNgPlusErrorMinuteValueIsOutOfRangeException>("MirathNgPlusErrorMinuteValueIsOutOfRangeException");
  expect_named<MirathNgPlusErrorSecondValueIsOutOfRangeException>("MirathNgPlusErrorSecondValueIsOutOfRangeException");
  expect_named<UtilsErrorThisFilePathNotExists>("UtilsErrorThisFilePathNotExists");
}

TEST(ParamKeys, SpellingsThatFilesDependOn) {
  EXPECT_EQ(kKeyCommandListOrdenated, "command_list_ordenated");
  EXPECT_EQ(kKeyBussinessDay, "bussiness_day");
  EXPECT_EQ(kKeyTurnBusinessDay, "turn_business_day");
  EXPECT_EQ(kFormatScale10, "{:01.01f}");
  EXPECT_EQ(kGatewayYkTableFile, "HostYkTab.json");
  EXPECT_EQ(indexed_key(kKeySelectedDisplay, 1), "selected_display_1");
  EXPECT_EQ(indexed_key(kKeySelectedDisplay, 12), "selected_display_12");
  EXPECT_EQ(fmt::format(fmt::runtime(kIndexedMagnitudeKeyFormat), kKeyGroupTwo, 3), "group_two_3");
  EXPECT_EQ(fmt::format(fmt::runtime(kFullDateValueFormat), "1", "02", "2024"), "1/02/2024");
  EXPECT_EQ(switch_text(true), "ENABLED");
  EXPECT_EQ(switch_text(false), "DISABLED");
}

}  // namespace
}  // namespace sdk::utils
