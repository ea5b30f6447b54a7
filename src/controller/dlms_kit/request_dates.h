#pragma once
// Request date and time texts into the device records, for every family's
// messages of the same shape (`day`, `month`, `year`; `hour`, `minute`,
// `second` as decimal texts). Templates, so the kit needs no family schema.
//
// Unwrapped forms let the number reader's exceptions through; the checked
// forms turn any std::exception of the parse into the family's own class,
// given as the template argument. No form checks the calendar (month 13 is
// the record builder's business).
#include <cstdint>
#include <exception>
#include <string>

#include "utils/calendar.h"
#include "utils/number_text.h"

namespace tvx::dlms_kit {

// A decimal text 0..255 (string_to_uint8 takes the maximum first).
inline std::uint8_t text_to_byte(const std::string& text) { return sdk::utils::string_to_uint8(text, 255, 0); }

// hour, minute, second in that order; hundredths 0.
template <typename TimeMessage>
sdk::utils::SdkTime to_hms_time(const TimeMessage& time) {
  const std::uint8_t hour = text_to_byte(time.hour());
  const std::uint8_t minute = text_to_byte(time.minute());
  const std::uint8_t second = text_to_byte(time.second());
  return sdk::utils::SdkTime{hour, minute, second, 0};
}

// As to_hms_time; with `without_seconds` the second is 0 and its text unread.
template <typename TimeMessage>
sdk::utils::SdkTime to_hm_time_optional_seconds(const TimeMessage& time, bool without_seconds) {
  const std::uint8_t hour = text_to_byte(time.hour());
  const std::uint8_t minute = text_to_byte(time.minute());
  const std::uint8_t second = without_seconds ? 0 : text_to_byte(time.second());
  return sdk::utils::SdkTime{hour, minute, second, 0};
}

// Day read first, then month; the pair is month first.
template <typename DateMdMessage>
sdk::utils::SdkDayMonth to_month_day(const DateMdMessage& date) {
  const std::uint8_t day = text_to_byte(date.day());
  const std::uint8_t month = text_to_byte(date.month());
  return sdk::utils::SdkDayMonth{month, day};
}

// A yearly date: year 0xFFFF and weekday 0xFF (not specified).
template <typename DateMdMessage>
sdk::utils::SdkDate to_month_day_date(const DateMdMessage& date) {
  const std::uint8_t day = text_to_byte(date.day());
  const std::uint8_t month = text_to_byte(date.month());
  return sdk::utils::SdkDate{0xFFFF, month, day, 0xFF};
}

// Hour read first, then minute.
template <typename TimeHmMessage>
sdk::utils::SdkHourMinute to_hour_minute(const TimeHmMessage& time) {
  const std::uint8_t hour = text_to_byte(time.hour());
  const std::uint8_t minute = text_to_byte(time.minute());
  return sdk::utils::SdkHourMinute{hour, minute};
}

// day, month (bytes), year (16-bit), then make_date; any failure `Failure`.
template <typename Failure, typename DateMessage>
sdk::utils::SdkDate checked_date(const DateMessage& date) {
  try {
    const std::uint8_t day = text_to_byte(date.day());
    const std::uint8_t month = text_to_byte(date.month());
    const std::uint16_t year = sdk::utils::string_to_uint16(date.year());
    return sdk::utils::make_date(year, month, day);
  } catch (const std::exception&) {
    throw Failure();
  }
}

template <typename Failure, typename TimeMessage>
sdk::utils::SdkTime checked_time(const TimeMessage& time) {
  try {
    return to_hms_time(time);
  } catch (const std::exception&) {
    throw Failure();
  }
}

// The date is read (and refused) before the time is looked at.
template <typename DateFailure, typename TimeFailure, typename DateTimeMessage>
sdk::utils::SdkDateTime checked_date_time(const DateTimeMessage& value) {
  const sdk::utils::SdkDate date = checked_date<DateFailure>(value.date());
  const sdk::utils::SdkTime time = checked_time<TimeFailure>(value.time());
  return sdk::utils::make_date_time(date.year, date.month, date.day, time.hour, time.minute, time.second, 0);
}

}  // namespace tvx::dlms_kit
