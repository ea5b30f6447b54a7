#pragma once
// Request dates and times (one decimal text per field) into the device
// layer's records, with the family's date and time failures, and a device
// date-time back into its texts. The request messages of the family and of
// the DLMS package have the same fields, so the readers take either.
#include <cstdint>
#include <exception>
#include <string>

#include "controller/dlms_kit/request_dates.h"
#include "controller/jvx_330/jvx_330_exceptions.h"
#include "jvx_330/utils_jvx_330.pb.h"
#include "utils/calendar.h"

namespace tvx::jvx_330 {

using sdk::utils::SdkDate;
using sdk::utils::SdkDateTime;
using sdk::utils::SdkDayMonth;
using sdk::utils::SdkHourMinute;
using sdk::utils::SdkTime;

namespace detail {

// Runs `convert`; any standard failure on the way becomes `Failure`.
template <typename Failure, typename Convert>
auto wrapped(Convert&& convert) {
  try {
    return convert();
  } catch (const std::exception&) {
    throw Failure();
  }
}

}  // namespace detail

// Day and month as bytes, the year as 16 bits, then make_date (which lowers
// a day past the month's end and computes the weekday).
template <typename DateMessage>
SdkDate date_from_proto(const DateMessage& date) {
  return dlms_kit::checked_date<Jvx330ErrorInvalidDate>(date);
}

// Hour, minute, second as bytes; hundredths 0.
template <typename TimeMessage>
SdkTime time_from_proto(const TimeMessage& time) {
  return dlms_kit::checked_time<Jvx330ErrorInvalidTime>(time);
}

// The date first (Jvx330ErrorInvalidDate), then the time
// (Jvx330ErrorInvalidTime); an absent part reads as empty texts.
template <typename DateTimeMessage>
SdkDateTime date_time_from_proto(const DateTimeMessage& value) {
  return dlms_kit::checked_date_time<Jvx330ErrorInvalidDate, Jvx330ErrorInvalidTime>(value);
}

// As date_time_from_proto, with the weekday stepped back by one (1 gives 7).
SdkDateTime date_time_from_proto_shifted(const DateTimeProto& value);
// The weekday set to 255, "not specified".
SdkDate date_from_proto_any_weekday(const DateProto& date);
// Year, month, day, hour, minute, second; any failure is
// Jvx330ErrorInvalidDateTime.
SdkDateTime expiration_date_time_from_proto(const DateTimeProto& value);
// Year 65535 and weekday 255 (both "not specified"); parse failures pass.
SdkDate yearly_date_from_proto(const DateMDProto& date);
// Parse failures pass.
SdkDayMonth month_day_from_proto(const DateMDProto& date);
SdkHourMinute hour_minute_from_proto(const TimeHMProto& time);
// Jvx330ErrorInvalidTimeHMField for any failure.
SdkHourMinute time_hm_from_proto(const TimeHMProto& time);
// With `without_seconds` the second is 0 and its text is not read; parse
// failures pass.
SdkTime time_from_proto_optional_seconds(const TimeProto& time, bool without_seconds);

// Each half from the record when valid, else its placeholders ("DD", "MM",
// "YYYY"; "hh", "mm", "ss"); a valid half is filled also when the other is
// not.
void date_time_to_proto(const SdkDateTime& value, DateTimeProto* out);

// The window of an event-register reading: the higher end converted first,
// so that with both invalid its failure is the one reported.
struct Jvx330DateTimeLimits {
  SdkDateTime lower{};
  SdkDateTime higher{};
};
template <typename LimitsMessage>
Jvx330DateTimeLimits convert_date_time_limits(const LimitsMessage& limits) {
  Jvx330DateTimeLimits result;
  result.higher = date_time_from_proto(limits.higher_date_time());
  result.lower = date_time_from_proto(limits.lower_date_time());
  return result;
}

}  // namespace tvx::jvx_330
