#include "utils/calendar.h"

#include <array>

namespace sdk::utils {
namespace {

constexpr std::array<std::uint8_t, 12> kDaysPerMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::uint16_t, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::array<std::uint8_t, 12> kSakamotoOffsets = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

constexpr std::uint32_t kSecondsPerDay = 86400;

bool month_in_range(std::uint8_t month) { return month >= 1 && month <= 12; }

// Leap years from year 1 through `year`, less those through 1969.
std::int64_t leap_years_since_1970_through(std::int64_t year) { return year / 4 - year / 100 + year / 400 - 477; }

// Days from 1970-01-01 to the date; the caller has checked the month.
std::int64_t days_since_1970(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
  std::int64_t days = 365 * (std::int64_t{year} - 1970) + leap_years_since_1970_through(std::int64_t{year} - 1) +
                      kDaysBeforeMonth[month - 1u] + std::int64_t{day} - 1;
  if (month > 2 && is_leap_year(year)) ++days;
  return days;
}

std::uint32_t seconds_or_no_time(std::int64_t seconds) {
  if (seconds < 0 || seconds >= std::int64_t{kNoTimeSeconds}) return kNoTimeSeconds;
  return static_cast<std::uint32_t>(seconds);
}

std::uint32_t to_epoch(const SdkDate& date, std::uint32_t seconds_of_day) {
  if (!month_in_range(date.month)) return kNoTimeSeconds;
  const std::int64_t days = days_since_1970(date.year, date.month, date.day);
  return seconds_or_no_time(days * kSecondsPerDay + seconds_of_day);
}

template <typename T>
int compare_pair(T a_first, T a_second, T b_first, T b_second) {
  if (a_first != b_first) return a_first < b_first ? -1 : 1;
  if (a_second != b_second) return a_second < b_second ? -1 : 1;
  return 0;
}

}  // namespace

bool is_leap_year(std::uint16_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::uint8_t days_in_month(std::uint16_t year, std::uint8_t month) {
  if (month == 0) return 0;
  if (month > 12) return 255;
  if (month == 2 && is_leap_year(year)) return 29;
  return kDaysPerMonth[month - 1u];
}

std::uint8_t weekday_from_ymd(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
  if (!month_in_range(month)) return 0;
  const unsigned y = month < 3 ? year - 1u : year;
  return static_cast<std::uint8_t>((y + y / 4 - y / 100 + y / 400 + kSakamotoOffsets[month - 1u] + day) % 7 + 1);
}

std::uint8_t cosem_weekday(std::uint8_t weekday) {
  if (weekday < 1 || weekday > 7) return 0xFF;
  return weekday == 1 ? std::uint8_t{7} : static_cast<std::uint8_t>(weekday - 1);
}

SdkDate make_date(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
  if (!month_in_range(month)) return SdkDate{year, month, day, 0};
  const std::uint8_t last = days_in_month(year, month);
  const std::uint8_t clamped = day > last ? last : day;
  return SdkDate{year, month, clamped, weekday_from_ymd(year, month, clamped)};
}

SdkDateTime make_date_time(std::uint16_t year, std::uint8_t month, std::uint8_t day, std::uint8_t hour,
                           std::uint8_t minute, std::uint8_t second, std::uint8_t hundredths) {
  SdkDateTime out{};
  out.date = make_date(year, month, day);
  out.time = SdkTime{hour, minute, second, hundredths};
  return out;
}

bool date_is_valid(const SdkDate& date) {
  return date.year >= 2000 && date.year <= 2099 && month_in_range(date.month) && date.day >= 1 &&
         date.day <= days_in_month(date.year, date.month) &&
         date.weekday == weekday_from_ymd(date.year, date.month, date.day);
}

bool time_is_valid(const SdkTime& time) {
  return time.hour <= 23 && time.minute <= 59 && time.second <= 59 && time.hundredths <= 99;
}

bool date_time_is_valid(const SdkDateTime& date_time) {
  return date_is_valid(date_time.date) && time_is_valid(date_time.time);
}

bool date_equal(const SdkDate& a, const SdkDate& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

std::uint32_t date_to_epoch_seconds(const SdkDate& date) { return to_epoch(date, 0); }

std::uint32_t date_and_time_to_epoch_seconds(const SdkDate& date, const SdkTime& time) {
  return to_epoch(date, time.hour * 3600u + time.minute * 60u + time.second);
}

std::uint32_t date_time_to_epoch_seconds(const SdkDateTime& date_time) {
  return date_and_time_to_epoch_seconds(date_time.date, date_time.time);
}

SdkDateTime epoch_seconds_to_date_time(std::uint32_t seconds) {
  SdkDateTime out{};
  if (seconds == kNoTimeSeconds) return out;
  const std::int64_t days = seconds / kSecondsPerDay;
  const std::uint32_t of_day = seconds % kSecondsPerDay;
  out.time.hour = static_cast<std::uint8_t>(of_day / 3600);
  out.time.minute = static_cast<std::uint8_t>(of_day / 60 % 60);
  out.time.second = static_cast<std::uint8_t>(of_day % 60);

  // The first guess may be one year late; the leap-day correction settles it.
  const std::int64_t guess = days / 365 + 1969;
  const std::int64_t whole_years = (days - leap_years_since_1970_through(guess)) / 365;
  const auto year = static_cast<std::uint16_t>(1970 + whole_years);
  std::int64_t day_of_year = days - 365 * whole_years - leap_years_since_1970_through(year - 1) + 1;

  std::uint8_t month = 1;
  for (; month < 12; ++month) {
    const std::uint8_t length = days_in_month(year, month);
    if (day_of_year <= length) break;
    day_of_year -= length;
  }
  out.date.year = year;
  out.date.month = month;
  out.date.day = static_cast<std::uint8_t>(day_of_year);
  out.date.weekday = weekday_from_ymd(year, month, out.date.day);
  return out;
}

SdkDateTime epoch1980_seconds_to_date_time(std::uint32_t seconds) {
  return epoch_seconds_to_date_time(seconds + kEpoch1980Offset);  // modulo 2^32
}

std::uint32_t round_up_to_multiple(std::uint32_t value, std::uint32_t step) {
  if (step == 0) return value;
  return value + step - value % step;
}

std::uint32_t round_down_to_multiple(std::uint32_t value, std::uint32_t step) {
  if (step == 0) return value;
  return value - value % step;
}

SdkTime pack_u32_le(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, std::uint8_t hundredths) {
  return SdkTime{hour, minute, second, hundredths};
}

SdkDayMonth day_month_of_date(const SdkDate& date) { return SdkDayMonth{date.month, date.day}; }

SdkHourMinute hour_minute_of_time(const SdkTime& time) { return SdkHourMinute{time.hour, time.minute}; }

bool day_month_is_valid(const SdkDayMonth& day_month) {
  // 2000 is a leap year: 29 February counts as a valid day of the year.
  return month_in_range(day_month.month) && day_month.day >= 1 && day_month.day <= days_in_month(2000, day_month.month);
}

int day_month_compare(const SdkDayMonth& a, const SdkDayMonth& b) {
  return compare_pair(a.month, a.day, b.month, b.day);
}

bool hour_is_valid(std::uint8_t hour) { return hour < 24; }

bool hour_minute_is_valid(const SdkHourMinute& hour_minute) {
  return hour_minute.hour <= 23 && hour_minute.minute <= 59;
}

int hour_minute_compare(const SdkHourMinute& a, const SdkHourMinute& b) {
  return compare_pair(a.hour, a.minute, b.hour, b.minute);
}

bool hour_minute_in_range(const SdkHourMinute& t, const SdkHourMinute& from, const SdkHourMinute& to) {
  return hour_minute_compare(from, t) <= 0 && hour_minute_compare(t, to) < 0;
}

SdkShortDate make_short_date(std::uint8_t year_of_century, std::uint8_t month, std::uint8_t day) {
  return SdkShortDate{year_of_century, month, day};
}

bool short_date_is_valid(const SdkShortDate& date) {
  if (date.year > 99 || !month_in_range(date.month) || date.day < 1) return false;
  const unsigned last = date.month == 2 && date.year % 4 == 0 ? 29u : kDaysPerMonth[date.month - 1u];
  return date.day <= last;
}

std::uint8_t bcd8_to_uint(std::uint8_t bcd) { return static_cast<std::uint8_t>((bcd >> 4) * 10 + (bcd & 0x0F)); }

std::uint16_t bcd16_to_uint(std::uint16_t bcd) { return static_cast<std::uint16_t>(bcd32_to_uint(bcd)); }

std::uint32_t bcd32_to_uint(std::uint32_t bcd) {
  std::uint32_t value = 0;
  for (int shift = 28; shift >= 0; shift -= 4) value = value * 10 + (bcd >> shift & 0x0F);
  return value;
}

std::uint8_t uint8_to_bcd(std::uint8_t value) { return static_cast<std::uint8_t>(uint_to_bcd(value)); }

std::uint16_t uint16_to_bcd(std::uint16_t value) { return static_cast<std::uint16_t>(uint_to_bcd(value)); }

std::uint32_t uint_to_bcd(std::uint32_t value) {
  std::uint32_t bcd = 0;
  for (int shift = 0; shift < 32 && value != 0; shift += 4) {
    bcd |= (value % 10) << shift;
    value /= 10;
  }
  return bcd;
}

}  // namespace sdk::utils
