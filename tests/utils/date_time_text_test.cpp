#include "utils/date_time_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace sdk::utils {
namespace {

using namespace std::chrono;

TEST(FrameTimestamp, TwentyThreeCharactersWithZeroFilledMilliseconds) {
  // The test environment pins TZ=UTC.
  const system_clock::time_point t = system_clock::time_point(seconds(1709647629)) + milliseconds(42);
  EXPECT_EQ(local_time_text(t), "2024/03/05 14:07:09.042");
  EXPECT_EQ(local_time_text(system_clock::time_point(seconds(0))), "1970/01/01 00:00:00.000");
  EXPECT_EQ(local_time_text(system_clock::time_point(milliseconds(7))), "1970/01/01 00:00:00.007");
  // Sub-millisecond digits are truncated, not rounded.
  EXPECT_EQ(local_time_text(system_clock::time_point(microseconds(999999))), "1970/01/01 00:00:00.999");
  const std::string now = current_time_text();
  ASSERT_EQ(now.size(), 23u);
  EXPECT_EQ(now[4], '/');
  EXPECT_EQ(now[10], ' ');
  EXPECT_EQ(now[19], '.');
}

// Sets TZ for one test and puts the previous value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (saved_.empty()) {
      ::unsetenv("TZ");
    } else {
      ::setenv("TZ", saved_.c_str(), 1);
    }
    ::tzset();
  }

 private:
  std::string saved_;
};

TEST(FrameTimestamp, FollowsTheLocalZoneAndDaylightSaving) {
  ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(local_time_text(system_clock::time_point(seconds(1709647629))), "2024/03/05 15:07:09.000");
  EXPECT_EQ(local_time_text(system_clock::time_point(seconds(1720188429))), "2024/07/05 16:07:09.000");
}

TEST(DlmsDateTimeText, FromOctetStrings) {
  struct Case {
    std::vector<std::uint8_t> octets;
    bool with_status;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{0x07, 0xE8, 0x02, 0x1D, 0xFF, 0x17, 0x3B, 0x3B, 0xFF, 0x80, 0x00, 0x00}, false, "29/02/2024 23:59:59"},
      {{0x07, 0xE8, 0x02, 0x1D, 0xFF, 0x17, 0x3B, 0x3B, 0xFF, 0x80, 0x00, 0x00}, true, "29/02/2024 23:59:59 "},
      {{0x07, 0xE8, 0x03, 0x05, 0x02, 0x0E, 0x07, 0x09, 0x00, 0x00, 0x00, 0x81},
       true,
       "05/03/2024 14:07:09 - INVALID_VALUE / DAYLIGHT_SAVING_ACTIVE"},
      {{0xFF, 0xFF, 0x03, 0x05, 0xFF, 0x0E, 0x07, 0x09, 0xFF, 0x80, 0x00, 0x00}, false, "DD/MM/YYYY 14:07:09"},
      {{0x07, 0xE8, 0xFF, 0x05, 0xFF, 0x0E, 0x07, 0x09, 0xFF, 0x80, 0x00, 0x00}, false, "DD/MM/YYYY 14:07:09"},
      {{0x07, 0xE8, 0x03, 0x05, 0xFF, 0xFF, 0x07, 0x09, 0xFF, 0x80, 0x00, 0x00}, false, "05/03/2024 hh:mm:ss"},
      {{0x07, 0xE8, 0x03, 0x00, 0xFF, 0x0E, 0x07, 0x09, 0xFF, 0x80, 0x00, 0x00}, false, "DD/MM/YYYY 14:07:09"},
      {{0x07, 0xCF, 0x0C, 0x1F, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x00, 0x00}, false, "DD/MM/YYYY 00:00:00"},
      // A day beyond the month's end (31 April, DLMS's 0xFE "last day") is
      // not shown as a date.
      {{0x07, 0xE8, 0x04, 0x1F, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x00, 0x00}, false, "DD/MM/YYYY 00:00:00"},
      {{0x07, 0xE8, 0x04, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x00, 0x00}, false, "DD/MM/YYYY 00:00:00"},
      {std::vector<std::uint8_t>(11, 0), true, "DD/MM/YYYY hh:mm:ss"},
      {std::vector<std::uint8_t>(13, 0), false, "DD/MM/YYYY hh:mm:ss"},
      {{}, false, "DD/MM/YYYY hh:mm:ss"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_dlms_date_time_text(c.octets, c.with_status), c.expected) << c.expected;
  }
}

TEST(ClockStatusText, NamesInTableOrder) {
  EXPECT_EQ(clock_status_text(false, false, false, false, false), "");
  EXPECT_EQ(clock_status_text(true, true, true, true, true),
            "- INVALID_VALUE / DOUBTFUL_VALUE / DIFFERENT_CLOCK_BASE / INVALID_CLOCK_STATUS / DAYLIGHT_SAVING_ACTIVE");
  EXPECT_EQ(clock_status_text(clock_status_flags(0x81)), "- INVALID_VALUE / DAYLIGHT_SAVING_ACTIVE");
  EXPECT_EQ(clock_status_text(clock_status_flags(0x70)), "");  // bits 4-6 ignored
  EXPECT_EQ(clock_status_text(clock_status_flags(0x0C)), "- DIFFERENT_CLOCK_BASE / INVALID_CLOCK_STATUS");
}

TEST(RecordTexts, PlaceholderOnlyWhenInvalidAndAsked) {
  const SdkDate good = make_date(2024, 3, 5);
  const SdkDate bad{1999, 13, 40, 0};
  EXPECT_EQ(date_text(good, true), "05/03/2024");
  EXPECT_EQ(date_text(bad, true), "DD/MM/YYYY");
  EXPECT_EQ(date_text(bad, false), "40/13/1999");
  EXPECT_EQ(time_text(SdkTime{7, 5, 3, 0}, true), "07:05:03");
  EXPECT_EQ(time_text(SdkTime{124, 5, 3, 0}, true), "hh:mm:ss");
  EXPECT_EQ(time_text(SdkTime{124, 5, 3, 0}, false), "124:05:03");
  SdkDateTime dt = make_date_time(2024, 3, 5, 25, 0, 0, 0);
  EXPECT_EQ(date_time_text(dt, true), "05/03/2024 hh:mm:ss");
  EXPECT_EQ(date_time_text(dt, false), "05/03/2024 25:00:00");
  EXPECT_EQ(day_month_text(SdkDayMonth{2, 29}, true), "29/02");
  EXPECT_EQ(day_month_text(SdkDayMonth{2, 30}, true), "DD/MM");
  EXPECT_EQ(day_month_text(SdkDayMonth{2, 30}, false), "30/02");
  EXPECT_EQ(hour_minute_text(SdkHourMinute{9, 5}, true), "09:05");
  EXPECT_EQ(hour_minute_text(SdkHourMinute{9, 60}, true), "hh:mm");
  EXPECT_EQ(date_day_month_text(bad), "40/13");
  EXPECT_EQ(seconds_millis_text(5), "0.005");
  EXPECT_EQ(seconds_millis_text(61001), "61.001");
  EXPECT_EQ(seconds_millis_text(0), "0.000");
}

TEST(TolmThsParsers, TwoDigitBcdFields) {
  using B2 = std::array<std::uint8_t, 2>;
  EXPECT_EQ(parse_tolm_ths_date("31", "12"), (B2{0x31, 0x12}));
  EXPECT_EQ(parse_tolm_ths_date("29", "02"), (B2{0x29, 0x02}));
  EXPECT_THROW(parse_tolm_ths_date("30", "02"), TolmThsErrorInvalidDateException);
  EXPECT_THROW(parse_tolm_ths_date("01", "13"), TolmThsErrorInvalidDateException);
  EXPECT_THROW(parse_tolm_ths_date("00", "01"), TolmThsErrorInvalidDateException);
  EXPECT_THROW(parse_tolm_ths_date("5", "12"), TolmThsErrorInvalidNumberFormatInStringFieldException);
  EXPECT_THROW(parse_tolm_ths_date("05", "1a"), TolmThsErrorInvalidNumberFormatInStringFieldException);
  EXPECT_THROW(parse_tolm_ths_date("123", "12"), TolmThsErrorInvalidDayFieldSizeException);
  EXPECT_THROW(parse_tolm_ths_date("", "12"), TolmThsErrorInvalidDayFieldSizeException);
  EXPECT_THROW(parse_tolm_ths_date("01", ""), TolmThsErrorInvalidMonthFieldSizeException);
  EXPECT_EQ(parse_tolm_ths_time("99", "99"), (B2{0x99, 0x99}));  // no range test
  EXPECT_EQ(parse_tolm_ths_time("07", "30"), (B2{0x07, 0x30}));
  EXPECT_THROW(parse_tolm_ths_time("123", "00"), TolmThsErrorInvalidHourFieldSizeException);
  EXPECT_THROW(parse_tolm_ths_time("12", ""), TolmThsErrorInvalidMinuteFieldSizeException);
  EXPECT_THROW(parse_tolm_ths_time("1 ", "00"), TolmThsErrorInvalidNumberFormatInStringFieldException);
}

TEST(MirathParsers, PaddedDecimalFields) {
  using B3 = std::array<std::uint8_t, 3>;
  EXPECT_EQ(parse_mirath_date("1", "2", "2024"), (B3{0x01, 0x02, 0x24}));
  EXPECT_EQ(parse_mirath_date("45", "2", "2099"), (B3{0x45, 0x02, 0x99}));  // day not range-tested
  EXPECT_THROW(parse_mirath_date("1", "2", "1999"), MirathNgPlusErrorYearValueIsOutOfRangeException);
  EXPECT_THROW(parse_mirath_date("1", "2", "2100"), MirathNgPlusErrorYearValueIsOutOfRangeException);
  EXPECT_THROW(parse_mirath_date("1", "2", "24"), MirathNgPlusErrorYearValueIsOutOfRangeException);
  EXPECT_THROW(parse_mirath_date("", "2", "2024"), MirathNgPlusErrorInvalidDayFieldSizeException);
  EXPECT_THROW(parse_mirath_date("1", "123", "2024"), MirathNgPlusErrorInvalidMonthFieldSizeException);
  EXPECT_THROW(parse_mirath_date("1", "2", "20245"), MirathNgPlusErrorInvalidYearFieldSizeException);
  EXPECT_THROW(parse_mirath_date("a", "2", "2024"), InvalidDecimalNumberInStringFormatException);
  EXPECT_EQ(parse_mirath_time("23", "59", "59"), (B3{0x23, 0x59, 0x59}));
  EXPECT_EQ(parse_mirath_time("7", "5", "0"), (B3{0x07, 0x05, 0x00}));
  EXPECT_THROW(parse_mirath_time("7", "5", "60"), MirathNgPlusErrorSecondValueIsOutOfRangeException);
  EXPECT_THROW(parse_mirath_time("24", "5", "0"), MirathNgPlusErrorHourValueIsOutOfRangeException);
  EXPECT_THROW(parse_mirath_time("7", "60", "0"), MirathNgPlusErrorMinuteValueIsOutOfRangeException);
  EXPECT_THROW(parse_mirath_time("", "5", "0"), MirathNgPlusErrorInvalidHourFieldSizeException);
  EXPECT_THROW(parse_mirath_time("7", "", "0"), MirathNgPlusErrorInvalidMinuteFieldSizeException);
  EXPECT_THROW(parse_mirath_time("7", "5", "000"), MirathNgPlusErrorInvalidSecondFieldSizeException);
  EXPECT_THROW(parse_mirath_time("-1", "5", "0"), InvalidDecimalNumberInStringFormatException);
}

TEST(DateComputations, WeekdaysDurationsAndPacking) {
  SdkDate sunday = make_date(2024, 3, 3);
  ASSERT_EQ(sunday.weekday, 1);
  EXPECT_EQ(previous_weekday(sunday), 7);
  EXPECT_EQ(sunday.weekday, 7);
  EXPECT_EQ(previous_weekday(sunday), 6);
  SdkDate wrong_weekday = make_date(2024, 3, 5);
  wrong_weekday.weekday = 1;
  EXPECT_EQ(weekday_of_date(wrong_weekday), 3);  // stored weekday not used

  const SdkDateTime a = make_date_time(2024, 2, 29, 23, 59, 59, 0);
  const SdkDateTime b = make_date_time(2024, 3, 1, 0, 0, 1, 0);
  EXPECT_EQ(seconds_between(a, b), 2u);
  EXPECT_EQ(seconds_between(b, a), 0u);

  const DurationParts p = split_duration_ms(90061001);  // 1 d 1 h 1 min 1 s 1 ms
  EXPECT_EQ(p.days, 1);
  EXPECT_EQ(p.hours, 1);
  EXPECT_EQ(p.minutes, 1);
  EXPECT_EQ(p.seconds, 1);
  EXPECT_EQ(p.milliseconds, 1);

  // 2024-03-05 is a Tuesday (2); 14:07, 09.042 s -> 9042 ms = 0x2352.
  const std::uint64_t packed = pack_date_time_56(24, 3, 5, 14, 7, 9, 42);
  EXPECT_EQ(packed, 0x0052'2307'0E45'0318ull);
  EXPECT_EQ(packed >> 56, 0u);
}

}  // namespace
}  // namespace sdk::utils

TEST(ClockStatusToText, ProfileStatusBitsOneALine) {
  const std::pair<int, std::string> cases[] = {
      {0, ""},
      {0x50, ""},  // bits 4 and 6 have no name
      {0xA5, "CRITICAL_ERROR\nDATA_NOT_VALID\nCLOCK_ADJUSTED\nPOWER_DOWN"},
      {0x101, "CRITICAL_ERROR"},  // above bit 7 ignored
      {0x0A, "CLOCK_INVALID\nDAYLIGHT_SAVING"},
  };
  for (const auto& [status, text] : cases) EXPECT_EQ(sdk::utils::clock_status_to_text(status), text) << status;
}
