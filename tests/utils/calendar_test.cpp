#include "utils/calendar.h"

#include <gtest/gtest.h>

#include <ctime>

namespace sdk::utils {
namespace {

void expect_date(const SdkDate& d, unsigned year, unsigned month, unsigned day, unsigned weekday) {
  EXPECT_EQ(d.year, year);
  EXPECT_EQ(d.month, month);
  EXPECT_EQ(d.day, day);
  EXPECT_EQ(d.weekday, weekday);
}

TEST(CalendarDates, MonthLengthsAndWeekdays) {
  EXPECT_TRUE(is_leap_year(2000));
  EXPECT_TRUE(is_leap_year(2024));
  EXPECT_FALSE(is_leap_year(2100));
  EXPECT_FALSE(is_leap_year(2023));
  EXPECT_EQ(days_in_month(2024, 2), 29);
  EXPECT_EQ(days_in_month(2023, 2), 28);
  EXPECT_EQ(days_in_month(2023, 4), 30);
  EXPECT_EQ(days_in_month(2023, 0), 0);
  EXPECT_EQ(days_in_month(2023, 13), 255);
  EXPECT_EQ(weekday_from_ymd(2000, 1, 1), 7);  // Saturday
  EXPECT_EQ(weekday_from_ymd(2024, 3, 5), 3);  // Tuesday
  EXPECT_EQ(weekday_from_ymd(2024, 0, 5), 0);  // no table index outside 1-12
  EXPECT_EQ(weekday_from_ymd(2024, 255, 5), 0);
}

TEST(CalendarDates, MakeDateClampsTheDay) {
  expect_date(make_date(2023, 2, 30), 2023, 2, 28, 3);
  expect_date(make_date(2024, 2, 30), 2024, 2, 29, 5);
  expect_date(make_date(2024, 13, 40), 2024, 13, 40, 0);
  const SdkDateTime dt = make_date_time(2024, 4, 31, 25, 61, 61, 100);
  expect_date(dt.date, 2024, 4, 30, 3);
  EXPECT_EQ(dt.time.hour, 25);  // stored unchecked
  EXPECT_EQ(dt.deviation, 0);
  EXPECT_EQ(dt.daylight_saving_active, 0);
}

TEST(CalendarDates, Validity) {
  EXPECT_TRUE(date_is_valid(make_date(2000, 1, 1)));
  EXPECT_TRUE(date_is_valid(make_date(2099, 12, 31)));
  EXPECT_FALSE(date_is_valid(make_date(1999, 12, 31)));
  EXPECT_FALSE(date_is_valid(make_date(2100, 1, 1)));
  SdkDate no_weekday = make_date(2024, 3, 5);
  no_weekday.weekday = 0;
  EXPECT_FALSE(date_is_valid(no_weekday));
  EXPECT_FALSE(date_is_valid(SdkDate{2024, 2, 30, 6}));
  EXPECT_FALSE(date_is_valid(SdkDate{2024, 2, 0, 5}));
  EXPECT_TRUE(time_is_valid(SdkTime{23, 59, 59, 99}));
  EXPECT_FALSE(time_is_valid(SdkTime{24, 0, 0, 0}));
  EXPECT_FALSE(time_is_valid(SdkTime{0, 0, 0, 100}));
  EXPECT_TRUE(date_time_is_valid(make_date_time(2024, 2, 29, 23, 59, 59, 0)));
  EXPECT_FALSE(date_time_is_valid(make_date_time(2024, 2, 29, 23, 60, 59, 0)));
  EXPECT_TRUE(date_equal(SdkDate{2024, 1, 2, 0}, SdkDate{2024, 1, 2, 4}));
  EXPECT_FALSE(date_equal(SdkDate{2024, 1, 2, 0}, SdkDate{2024, 1, 3, 0}));
}

TEST(CalendarEpoch, KnownValues) {
  const SdkDateTime zero = epoch_seconds_to_date_time(0);
  expect_date(zero.date, 1970, 1, 1, 5);
  expect_date(epoch_seconds_to_date_time(951782400).date, 2000, 2, 29, 3);
  const SdkDateTime none = epoch_seconds_to_date_time(kNoTimeSeconds);
  expect_date(none.date, 0, 0, 0, 0);
  EXPECT_EQ(none.time.hour, 0);
  EXPECT_EQ(date_time_to_epoch_seconds(make_date_time(2000, 1, 1, 0, 0, 0, 0)), 946684800u);
  expect_date(epoch1980_seconds_to_date_time(0).date, 1980, 1, 1, 3);
  const SdkDateTime last = epoch_seconds_to_date_time(0xFFFFFFFEu);
  expect_date(last.date, 2106, 2, 7, 1);
  EXPECT_EQ(last.time.hour, 6);
  EXPECT_EQ(last.time.minute, 28);
  EXPECT_EQ(last.time.second, 14);
  EXPECT_EQ(date_and_time_to_epoch_seconds(last.date, last.time), 0xFFFFFFFEu);
}

TEST(CalendarEpoch, DatesOutsideTheRangeGiveNoTime) {
  EXPECT_EQ(date_to_epoch_seconds(SdkDate{1969, 12, 31, 0}), kNoTimeSeconds);
  EXPECT_EQ(date_to_epoch_seconds(SdkDate{0, 0, 0, 0}), kNoTimeSeconds);
  EXPECT_EQ(date_to_epoch_seconds(SdkDate{2024, 13, 1, 0}), kNoTimeSeconds);
  EXPECT_EQ(date_to_epoch_seconds(SdkDate{2106, 2, 8, 0}), kNoTimeSeconds);
  EXPECT_EQ(date_and_time_to_epoch_seconds(SdkDate{2106, 2, 7, 0}, SdkTime{6, 28, 15, 0}), kNoTimeSeconds);
}

// Every day from 1970-01-01 to 2106-02-07, both directions, against the C
// library; the time of day moves through the day so every hour is visited.
TEST(CalendarEpoch, AgreesWithTheCLibraryOnEveryDay) {
  const std::uint32_t days = 0xFFFFFFFEu / 86400 + 1;
  for (std::uint32_t d = 0; d < days; ++d) {
    const std::uint32_t of_day = (d * 7919u) % 86400u;
    const std::uint64_t wide = std::uint64_t{d} * 86400 + of_day;
    const auto seconds = static_cast<std::uint32_t>(wide > 0xFFFFFFFEu ? 0xFFFFFFFEu : wide);
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    ASSERT_NE(gmtime_r(&t, &tm), nullptr);

    const SdkDateTime dt = epoch_seconds_to_date_time(seconds);
    ASSERT_EQ(dt.date.year, tm.tm_year + 1900) << seconds;
    ASSERT_EQ(dt.date.month, tm.tm_mon + 1) << seconds;
    ASSERT_EQ(dt.date.day, tm.tm_mday) << seconds;
    ASSERT_EQ(dt.date.weekday, tm.tm_wday + 1) << seconds;
    ASSERT_EQ(dt.time.hour, tm.tm_hour) << seconds;
    ASSERT_EQ(dt.time.minute, tm.tm_min) << seconds;
    ASSERT_EQ(dt.time.second, tm.tm_sec) << seconds;

    std::tm back = tm;
    ASSERT_EQ(date_time_to_epoch_seconds(dt), static_cast<std::uint32_t>(timegm(&back))) << seconds;
    ASSERT_EQ(weekday_from_ymd(dt.date.year, dt.date.month, dt.date.day), tm.tm_wday + 1);
  }
}

TEST(CalendarRounding, MultiplesOfAStep) {
  EXPECT_EQ(round_up_to_multiple(900, 900), 1800u);
  EXPECT_EQ(round_up_to_multiple(901, 900), 1800u);
  EXPECT_EQ(round_up_to_multiple(0, 900), 900u);
  EXPECT_EQ(round_up_to_multiple(901, 0), 901u);
  EXPECT_EQ(round_down_to_multiple(1799, 900), 900u);
  EXPECT_EQ(round_down_to_multiple(1799, 0), 1799u);
}

TEST(CalendarShortRecords, DayMonthAndHourMinute) {
  const auto dm = pack_u16_le<SdkDayMonth>(2, 29);
  EXPECT_EQ(dm.month, 2);
  EXPECT_EQ(dm.day, 29);
  EXPECT_TRUE(day_month_is_valid(dm));
  EXPECT_FALSE(day_month_is_valid(SdkDayMonth{2, 30}));
  EXPECT_FALSE(day_month_is_valid(SdkDayMonth{13, 1}));
  EXPECT_FALSE(day_month_is_valid(SdkDayMonth{1, 0}));
  EXPECT_EQ(day_month_compare(SdkDayMonth{1, 31}, SdkDayMonth{2, 1}), -1);
  EXPECT_EQ(day_month_compare(SdkDayMonth{2, 1}, SdkDayMonth{2, 1}), 0);
  EXPECT_EQ(day_month_compare(SdkDayMonth{2, 2}, SdkDayMonth{2, 1}), 1);
  const SdkDayMonth of_date = day_month_of_date(make_date(2024, 7, 14));
  EXPECT_EQ(of_date.month, 7);
  EXPECT_EQ(of_date.day, 14);

  const auto hm = [](unsigned h, unsigned m) {
    return pack_u16_le<SdkHourMinute>(static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(m));
  };
  EXPECT_TRUE(hour_minute_in_range(hm(8, 0), hm(8, 0), hm(12, 0)));
  EXPECT_FALSE(hour_minute_in_range(hm(12, 0), hm(8, 0), hm(12, 0)));
  EXPECT_FALSE(hour_minute_in_range(hm(23, 0), hm(22, 0), hm(6, 0)));
  EXPECT_EQ(hour_minute_compare(hm(7, 59), hm(8, 0)), -1);
  EXPECT_TRUE(hour_is_valid(23));
  EXPECT_FALSE(hour_is_valid(24));
  EXPECT_TRUE(hour_minute_is_valid(hm(23, 59)));
  EXPECT_FALSE(hour_minute_is_valid(hm(23, 60)));
  const SdkHourMinute of_time = hour_minute_of_time(pack_u32_le(9, 41, 5, 7));
  EXPECT_EQ(of_time.hour, 9);
  EXPECT_EQ(of_time.minute, 41);

  EXPECT_TRUE(short_date_is_valid(make_short_date(0, 2, 29)));
  EXPECT_FALSE(short_date_is_valid(make_short_date(1, 2, 29)));
  EXPECT_FALSE(short_date_is_valid(make_short_date(100, 1, 1)));
  EXPECT_FALSE(short_date_is_valid(make_short_date(24, 0, 1)));
}

TEST(CalendarBcd, BothDirections) {
  EXPECT_EQ(uint8_to_bcd(59), 0x59);
  EXPECT_EQ(uint8_to_bcd(0), 0x00);
  EXPECT_EQ(uint16_to_bcd(12345), 0x2345);
  EXPECT_EQ(uint16_to_bcd(9999), 0x9999);
  EXPECT_EQ(uint_to_bcd(99999999), 0x99999999u);
  EXPECT_EQ(uint_to_bcd(123456789), 0x23456789u);  // last eight digits kept
  EXPECT_EQ(bcd8_to_uint(0x59), 59);
  EXPECT_EQ(bcd8_to_uint(0x1A), 20);  // nibble above 9 weighed as it is
  EXPECT_EQ(bcd16_to_uint(0x1234), 1234);
  EXPECT_EQ(bcd32_to_uint(0x99999999), 99999999u);
  for (std::uint32_t v : {0u, 7u, 10u, 4096u, 87654321u}) EXPECT_EQ(bcd32_to_uint(uint_to_bcd(v)), v);
}

}  // namespace
}  // namespace sdk::utils
