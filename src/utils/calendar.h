#pragma once

// Calendar records, seconds since 1970-01-01 00:00:00 (no time zone applied)
// and packed BCD. Plain functions: no allocation, no exceptions.
// Weekdays run 1 = Sunday to 7 = Saturday.

#include <cstdint>

namespace sdk::utils {

struct SdkDate {
  std::uint16_t year;
  std::uint8_t month;    // 1-12
  std::uint8_t day;      // 1-31
  std::uint8_t weekday;  // 1-7, 1 = Sunday
};

struct SdkTime {
  std::uint8_t hour;
  std::uint8_t minute;
  std::uint8_t second;
  std::uint8_t hundredths;
};

struct SdkDateTime {
  SdkDate date;
  SdkTime time;
  std::uint16_t deviation;
  // Clock-status fields of the DLMS date-time codec.
  std::uint8_t invalid_value;
  std::uint8_t doubtful_value;
  std::uint8_t different_clock_base;
  std::uint8_t invalid_clock_status;
  std::uint8_t daylight_saving_active;
};

struct SdkDayMonth {
  std::uint8_t month;
  std::uint8_t day;
};

struct SdkHourMinute {
  std::uint8_t hour;
  std::uint8_t minute;
};

struct SdkShortDate {
  std::uint8_t year;  // of the century, 0-99 meaning 2000-2099
  std::uint8_t month;
  std::uint8_t day;
};

// Seconds value that stands for "no time".
inline constexpr std::uint32_t kNoTimeSeconds = 0xFFFFFFFFu;
// Seconds from 1970-01-01 to 1980-01-01.
inline constexpr std::uint32_t kEpoch1980Offset = 315532800u;

bool is_leap_year(std::uint16_t year);
// 28-31; 0 for month 0; 255 for a month above 12.
std::uint8_t days_in_month(std::uint16_t year, std::uint8_t month);
// Sakamoto's method; 0 for a month outside 1-12.
std::uint8_t weekday_from_ymd(std::uint16_t year, std::uint8_t month, std::uint8_t day);
// The day of week as COSEM dates carry it (IEC 62056-6-2): 1 = Monday to
// 7 = Sunday, from a weekday of these records (1 = Sunday); anything outside
// 1-7 is 0xFF, "not specified".
std::uint8_t cosem_weekday(std::uint8_t weekday);
// A day past the month's end is lowered to it; weekday computed. A month
// outside 1-12 keeps the day as given and gets weekday 0 (never valid).
SdkDate make_date(std::uint16_t year, std::uint8_t month, std::uint8_t day);
SdkDateTime make_date_time(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour,
                           std::uint8_t minute, std::uint8_t second, std::uint8_t hundredths);

bool date_is_valid(const SdkDate& date);  // 2000-2099, real day, matching weekday
bool time_is_valid(const SdkTime& time);
bool date_time_is_valid(const SdkDateTime& date_time);
bool date_equal(const SdkDate& a, const SdkDate& b);  // weekday not compared

// Seconds since 1970. Dates outside 1970-01-01 .. 2106-02-07 06:28:15, or a
// month outside 1-12, give kNoTimeSeconds rather than a wrapped count.
std::uint32_t date_to_epoch_seconds(const SdkDate& date);
std::uint32_t date_time_to_epoch_seconds(const SdkDateTime& date_time);
std::uint32_t date_and_time_to_epoch_seconds(const SdkDate& date, const SdkTime& time);
// kNoTimeSeconds gives a record of zeros.
SdkDateTime epoch_seconds_to_date_time(std::uint32_t seconds);
SdkDateTime epoch1980_seconds_to_date_time(std::uint32_t seconds);

// Next multiple strictly above the value (a multiple moves to the next one).
std::uint32_t round_up_to_multiple(std::uint32_t value, std::uint32_t step);
std::uint32_t round_down_to_multiple(std::uint32_t value, std::uint32_t step);

// Two-byte record from (first, second): SdkDayMonth{month, day} or
// SdkHourMinute{hour, minute}.
template <typename TwoByteRecord>
TwoByteRecord pack_u16_le(std::uint8_t first, std::uint8_t second) {
  return TwoByteRecord{first, second};
}
SdkTime pack_u32_le(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, std::uint8_t hundredths);
SdkDayMonth day_month_of_date(const SdkDate& date);
SdkHourMinute hour_minute_of_time(const SdkTime& time);
bool day_month_is_valid(const SdkDayMonth& day_month);  // 29 February valid
int day_month_compare(const SdkDayMonth& a, const SdkDayMonth& b);
bool hour_is_valid(std::uint8_t hour);
bool hour_minute_is_valid(const SdkHourMinute& hour_minute);
int hour_minute_compare(const SdkHourMinute& a, const SdkHourMinute& b);
// from <= t < to
bool hour_minute_in_range(const SdkHourMinute& t, const SdkHourMinute& from, const SdkHourMinute& to);
SdkShortDate make_short_date(std::uint8_t year_of_century, std::uint8_t month, std::uint8_t day);
bool short_date_is_valid(const SdkShortDate& date);

// Packed BCD, more significant digit in the high nibble. Nibbles above 9 are
// weighed as they are (0x1A gives 20); values too large keep their low digits.
std::uint8_t bcd8_to_uint(std::uint8_t bcd);
std::uint16_t bcd16_to_uint(std::uint16_t bcd);
std::uint32_t bcd32_to_uint(std::uint32_t bcd);
std::uint8_t uint8_to_bcd(std::uint8_t value);
std::uint16_t uint16_to_bcd(std::uint16_t value);
std::uint32_t uint_to_bcd(std::uint32_t value);

}  // namespace sdk::utils
