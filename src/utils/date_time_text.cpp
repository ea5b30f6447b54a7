#include "utils/date_time_text.h"

#include <ctime>

#include <fmt/format.h>

#include "utils/number_text.h"

namespace sdk::utils {
namespace {

constexpr char kDatePlaceholder[] = "DD/MM/YYYY";
constexpr char kTimePlaceholder[] = "hh:mm:ss";
constexpr char kDayMonthPlaceholder[] = "DD/MM";
constexpr char kHourMinutePlaceholder[] = "hh:mm";

// Writes `value` as `width` digits, leading zeros, at out[0..width).
void put_digits(char* out, long value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

std::string dmy_text(unsigned day, unsigned month, unsigned year) {
  return fmt::format("{:02d}/{:02d}/{:04d}", day, month, year);
}

std::string hms_text(unsigned hour, unsigned minute, unsigned second) {
  return fmt::format("{:02d}:{:02d}:{:02d}", hour, minute, second);
}

// Exactly two decimal digits (the size test has already allowed 1-2).
bool is_two_digit_field(const std::string& text) {
  return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

// Two decimal digits read as hex give their BCD byte.
std::uint8_t bcd_of_digits(const std::string& two_digits) {
  return static_cast<std::uint8_t>((two_digits[0] - '0') << 4 | (two_digits[1] - '0'));
}

template <typename SizeError>
void check_field_size(const std::string& text, std::size_t max) {
  if (text.empty() || text.size() > max) throw SizeError();
}

// Pads to `width` with zeros and checks the digits.
std::string padded_decimal(std::string text, std::uint8_t width) {
  pad_left_zeros(text, width);
  check_decimal_number_text(text);
  return text;
}

unsigned two_digit_value(const std::string& two_digits) {
  return static_cast<unsigned>((two_digits[0] - '0') * 10 + (two_digits[1] - '0'));
}

}  // namespace

std::string local_time_text(std::chrono::system_clock::time_point instant) {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(instant.time_since_epoch()).count();
  // Floor division, so instants before 1970 keep a positive millisecond part.
  long long seconds = since_epoch / 1000;
  long long millis = since_epoch % 1000;
  if (millis < 0) {
    millis += 1000;
    --seconds;
  }
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) throw fmt::format_error("time_t value out of range");
  const long year = long{local.tm_year} + 1900;
  if (year < 0 || year > 9999) throw fmt::format_error("time_t value out of range");

  char text[23];
  put_digits(text, year, 4);
  text[4] = '/';
  put_digits(text + 5, local.tm_mon + 1, 2);
  text[7] = '/';
  put_digits(text + 8, local.tm_mday, 2);
  text[10] = ' ';
  put_digits(text + 11, local.tm_hour, 2);
  text[13] = ':';
  put_digits(text + 14, local.tm_min, 2);
  text[16] = ':';
  put_digits(text + 17, local.tm_sec, 2);
  text[19] = '.';
  put_digits(text + 20, static_cast<long>(millis), 3);
  return std::string(text, sizeof text);
}

std::string current_time_text() { return local_time_text(std::chrono::system_clock::now()); }

std::string format_dlms_date_time_text(const std::vector<std::uint8_t>& octets, bool with_status) {
  if (octets.size() != 12) return fmt::format("{} {}", kDatePlaceholder, kTimePlaceholder);
  const auto year = static_cast<std::uint16_t>(octets[0] << 8 | octets[1]);
  const std::uint8_t month = octets[2];
  const std::uint8_t day = octets[3];
  const std::uint8_t hour = octets[5];
  const std::uint8_t minute = octets[6];
  const std::uint8_t second = octets[7];

  // make_date lowers a day past the month's end (and DLMS's 0xFD-0xFF
  // specials) to the last day; the text shows the byte received, so such a
  // day is taken as not valid.
  const SdkDate date = make_date(year, month, day);
  const bool date_valid = date_is_valid(date) && date.day == day;
  const std::string date_part = date_valid ? dmy_text(day, month, year) : kDatePlaceholder;
  const bool time_valid = time_is_valid(SdkTime{hour, minute, second, 0});
  const std::string time_part = time_valid ? hms_text(hour, minute, second) : kTimePlaceholder;

  if (!with_status) return fmt::format("{} {}", date_part, time_part);
  return fmt::format("{} {} {}", date_part, time_part, clock_status_text(clock_status_flags(octets[11])));
}

ClockStatusFlags clock_status_flags(std::uint8_t status) {
  return ClockStatusFlags{(status & 0x01) != 0, (status & 0x02) != 0, (status & 0x04) != 0, (status & 0x08) != 0,
                          (status & 0x80) != 0};
}

std::string clock_status_text(bool invalid_value, bool doubtful_value, bool different_clock_base,
                              bool invalid_clock_status, bool daylight_saving_active) {
  const std::pair<bool, const char*> names[] = {
      {invalid_value, "INVALID_VALUE"},
      {doubtful_value, "DOUBTFUL_VALUE"},
      {different_clock_base, "DIFFERENT_CLOCK_BASE"},
      {invalid_clock_status, "INVALID_CLOCK_STATUS"},
      {daylight_saving_active, "DAYLIGHT_SAVING_ACTIVE"},
  };
  std::string out;
  for (const auto& [set, name] : names) {
    if (!set) continue;
    out += out.empty() ? "- " : " / ";
    out += name;
  }
  return out;
}

std::string clock_status_text(const ClockStatusFlags& flags) {
  return clock_status_text(flags.invalid_value, flags.doubtful_value, flags.different_clock_base,
                           flags.invalid_clock_status, flags.daylight_saving_active);
}

std::string clock_status_to_text(int status) {
  static constexpr std::pair<int, const char*> kBits[] = {
      {0x01, "CRITICAL_ERROR"},  {0x02, "CLOCK_INVALID"},  {0x04, "DATA_NOT_VALID"},
      {0x08, "DAYLIGHT_SAVING"}, {0x20, "CLOCK_ADJUSTED"}, {0x80, "POWER_DOWN"},
  };
  std::string out;
  for (const auto& [bit, name] : kBits) {
    if ((status & bit) == 0) continue;
    if (!out.empty()) out += '\n';
    out += name;
  }
  return out;
}

std::string date_text(const SdkDate& date, bool placeholder) {
  if (placeholder && !date_is_valid(date)) return kDatePlaceholder;
  return dmy_text(date.day, date.month, date.year);
}

std::string time_text(const SdkTime& time, bool placeholder) {
  if (placeholder && !time_is_valid(time)) return kTimePlaceholder;
  return hms_text(time.hour, time.minute, time.second);
}

std::string date_time_text(const SdkDateTime& date_time, bool placeholder) {
  return fmt::format("{} {}", date_text(date_time.date, placeholder), time_text(date_time.time, placeholder));
}

std::string day_month_text(const SdkDayMonth& day_month, bool placeholder) {
  if (placeholder && !day_month_is_valid(day_month)) return kDayMonthPlaceholder;
  return fmt::format("{:02d}/{:02d}", day_month.day, day_month.month);
}

std::string hour_minute_text(const SdkHourMinute& hour_minute, bool placeholder) {
  if (placeholder && !hour_minute_is_valid(hour_minute)) return kHourMinutePlaceholder;
  return fmt::format("{:02d}:{:02d}", hour_minute.hour, hour_minute.minute);
}

std::string date_day_month_text(const SdkDate& date) { return fmt::format("{:02d}/{:02d}", date.day, date.month); }

std::string seconds_millis_text(std::uint64_t milliseconds) {
  return fmt::format("{}.{:03d}", milliseconds / 1000, milliseconds % 1000);
}

std::array<std::uint8_t, 2> parse_tolm_ths_date(const std::string& day, const std::string& month) {
  check_field_size<TolmThsErrorInvalidDayFieldSizeException>(day, 2);
  check_field_size<TolmThsErrorInvalidMonthFieldSizeException>(month, 2);
  if (!is_two_digit_field(day) || !is_two_digit_field(month)) {
    throw TolmThsErrorInvalidNumberFormatInStringFieldException();
  }
  const std::uint8_t day_bcd = bcd_of_digits(day);
  const std::uint8_t month_bcd = bcd_of_digits(month);
  if (!day_month_is_valid(SdkDayMonth{bcd8_to_uint(month_bcd), bcd8_to_uint(day_bcd)})) {
    throw TolmThsErrorInvalidDateException();
  }
  return {day_bcd, month_bcd};
}

std::array<std::uint8_t, 2> parse_tolm_ths_time(const std::string& hour, const std::string& minute) {
  check_field_size<TolmThsErrorInvalidHourFieldSizeException>(hour, 2);
  check_field_size<TolmThsErrorInvalidMinuteFieldSizeException>(minute, 2);
  if (!is_two_digit_field(hour) || !is_two_digit_field(minute)) {
    throw TolmThsErrorInvalidNumberFormatInStringFieldException();
  }
  return {bcd_of_digits(hour), bcd_of_digits(minute)};
}

std::array<std::uint8_t, 3> parse_mirath_date(const std::string& day, const std::string& month,
                                              const std::string& year) {
  check_field_size<MirathNgPlusErrorInvalidDayFieldSizeException>(day, 2);
  check_field_size<MirathNgPlusErrorInvalidMonthFieldSizeException>(month, 2);
  check_field_size<MirathNgPlusErrorInvalidYearFieldSizeException>(year, 4);
  const std::string day2 = padded_decimal(day, 2);
  const std::string month2 = padded_decimal(month, 2);
  const std::string year4 = padded_decimal(year, 4);
  const unsigned year_value = two_digit_value(year4.substr(0, 2)) * 100 + two_digit_value(year4.substr(2));
  if (year_value < 2000 || year_value > 2099) throw MirathNgPlusErrorYearValueIsOutOfRangeException();
  return {bcd_of_digits(day2), bcd_of_digits(month2), bcd_of_digits(year4.substr(2))};
}

std::array<std::uint8_t, 3> parse_mirath_time(const std::string& hour, const std::string& minute,
                                              const std::string& second) {
  check_field_size<MirathNgPlusErrorInvalidHourFieldSizeException>(hour, 2);
  check_field_size<MirathNgPlusErrorInvalidMinuteFieldSizeException>(minute, 2);
  check_field_size<MirathNgPlusErrorInvalidSecondFieldSizeException>(second, 2);
  const std::string hour2 = padded_decimal(hour, 2);
  const std::string minute2 = padded_decimal(minute, 2);
  const std::string second2 = padded_decimal(second, 2);
  if (two_digit_value(hour2) > 23) throw MirathNgPlusErrorHourValueIsOutOfRangeException();
  if (two_digit_value(minute2) > 59) throw MirathNgPlusErrorMinuteValueIsOutOfRangeException();
  if (two_digit_value(second2) > 59) throw MirathNgPlusErrorSecondValueIsOutOfRangeException();
  return {bcd_of_digits(hour2), bcd_of_digits(minute2), bcd_of_digits(second2)};
}

std::uint8_t previous_weekday(SdkDate& date) {
  date.weekday = date.weekday == 1 ? std::uint8_t{7} : static_cast<std::uint8_t>(date.weekday - 1);
  return date.weekday;
}

std::uint8_t weekday_of_date(const SdkDate& date) {
  return static_cast<std::uint8_t>((date_to_epoch_seconds(date) / 86400 + 4) % 7 + 1);
}

std::uint32_t seconds_between(const SdkDateTime& first, const SdkDateTime& second) {
  const std::uint32_t from = date_time_to_epoch_seconds(first);
  const std::uint32_t to = date_time_to_epoch_seconds(second);
  return to >= from ? to - from : 0;
}

DurationParts split_duration_ms(std::uint64_t milliseconds) {
  return DurationParts{
      static_cast<std::uint16_t>(milliseconds / 86400000), static_cast<std::uint8_t>(milliseconds / 3600000 % 24),
      static_cast<std::uint8_t>(milliseconds / 60000 % 60), static_cast<std::uint8_t>(milliseconds / 1000 % 60),
      static_cast<std::uint16_t>(milliseconds % 1000)};
}

std::uint64_t pack_date_time_56(std::uint8_t year_of_century, std::uint8_t month, std::uint8_t day, std::uint8_t hour,
                                std::uint8_t minute, std::uint8_t second, std::uint16_t milliseconds) {
  const SdkDate date = make_date(static_cast<std::uint16_t>(2000 + year_of_century), month, day);
  const std::uint64_t weekday = (date_to_epoch_seconds(date) / 86400 + 4) % 7;
  const std::uint64_t millis_in_minute = std::uint64_t{second} * 1000 + milliseconds;
  return std::uint64_t{year_of_century} | std::uint64_t{month} << 8 | (std::uint64_t{day} & 0x1F) << 16 |
         weekday << 21 | std::uint64_t{hour} << 24 | std::uint64_t{minute} << 32 |
         (millis_in_minute >> 8 & 0xFF) << 40 | (millis_in_minute & 0xFF) << 48;
}

}  // namespace sdk::utils
