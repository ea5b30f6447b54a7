#pragma once

// Date and time texts ("DD/MM/YYYY hh:mm:ss", with those letters as the
// placeholder of a value that is not valid), frame timestamps, DLMS
// clock-status names and the BCD date/time fields of request parsers.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "utils/calendar.h"
#include "utils/utils_exceptions.h"

namespace sdk::utils {

// Local time now as "YYYY/MM/DD hh:mm:ss.mmm" (23 characters).
std::string current_time_text();
// The same text for a given instant (local time zone, localtime_r).
std::string local_time_text(std::chrono::system_clock::time_point instant);

// 12-byte DLMS date-time octet string as "DD/MM/YYYY hh:mm:ss"; with
// `with_status` a blank and clock_status_text follow. Any other size gives the
// placeholder text.
std::string format_dlms_date_time_text(const std::vector<std::uint8_t>& octets, bool with_status);

struct ClockStatusFlags {
  bool invalid_value;
  bool doubtful_value;
  bool different_clock_base;
  bool invalid_clock_status;
  bool daylight_saving_active;
};
// Bits 0, 1, 2, 3 and 7 of a DLMS clock-status byte.
ClockStatusFlags clock_status_flags(std::uint8_t status);
// "" when no flag is set, else "- NAME / NAME ...".
std::string clock_status_text(bool invalid_value, bool doubtful_value, bool different_clock_base,
                              bool invalid_clock_status, bool daylight_saving_active);
std::string clock_status_text(const ClockStatusFlags& flags);
// The set bits of a profile status byte, one name a line in bit order:
// CRITICAL_ERROR (bit 0), CLOCK_INVALID, DATA_NOT_VALID, DAYLIGHT_SAVING,
// CLOCK_ADJUSTED (bit 5), POWER_DOWN (bit 7); bits 4, 6 and above 7 ignored.
std::string clock_status_to_text(int status);

// With `placeholder` set, a record that is not valid gives its placeholder.
std::string date_text(const SdkDate& date, bool placeholder);
std::string time_text(const SdkTime& time, bool placeholder);
std::string date_time_text(const SdkDateTime& date_time, bool placeholder);
std::string day_month_text(const SdkDayMonth& day_month, bool placeholder);
std::string hour_minute_text(const SdkHourMinute& hour_minute, bool placeholder);
std::string date_day_month_text(const SdkDate& date);
// 61001 -> "61.001"
std::string seconds_millis_text(std::uint64_t milliseconds);

// Two-digit decimal fields to BCD bytes: {day, month} and {hour, minute}.
std::array<std::uint8_t, 2> parse_tolm_ths_date(const std::string& day, const std::string& month);
std::array<std::uint8_t, 2> parse_tolm_ths_time(const std::string& hour, const std::string& minute);
// {day, month, year of the century} and {hour, minute, second}.
std::array<std::uint8_t, 3> parse_mirath_date(const std::string& day, const std::string& month,
                                              const std::string& year);
std::array<std::uint8_t, 3> parse_mirath_time(const std::string& hour, const std::string& minute,
                                              const std::string& second);

std::uint8_t previous_weekday(SdkDate& date);
std::uint8_t weekday_of_date(const SdkDate& date);
// Seconds from the first to the second, 0 when the second is earlier.
std::uint32_t seconds_between(const SdkDateTime& first, const SdkDateTime& second);

struct DurationParts {
  std::uint16_t days;
  std::uint8_t hours;
  std::uint8_t minutes;
  std::uint8_t seconds;
  std::uint16_t milliseconds;
};
DurationParts split_duration_ms(std::uint64_t milliseconds);

// Bits 0-7 year of century, 8-15 month, 16-20 day, 21-23 weekday (0 = Sunday),
// 24-31 hour, 32-39 minute, 40-47 high and 48-55 low byte of the
// milliseconds within the minute.
std::uint64_t pack_date_time_56(std::uint8_t year_of_century, std::uint8_t month, std::uint8_t day, std::uint8_t hour,
                                std::uint8_t minute, std::uint8_t second, std::uint16_t milliseconds);

}  // namespace sdk::utils
