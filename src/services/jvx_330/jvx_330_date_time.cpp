#include "services/jvx_330/jvx_330_date_time.h"

#include "controller/dlms_kit/reply_fillers.h"
#include "utils/commons.pb.h"
#include "utils/date_time_text.h"

namespace tvx::jvx_330 {

namespace {
constexpr std::uint8_t kWeekdayNotSpecified = 255;
constexpr std::uint16_t kYearNotSpecified = 65535;
}  // namespace

SdkDateTime date_time_from_proto_shifted(const DateTimeProto& value) {
  SdkDateTime result = date_time_from_proto(value);
  sdk::utils::previous_weekday(result.date);
  return result;
}

SdkDate date_from_proto_any_weekday(const DateProto& date) {
  SdkDate result = date_from_proto(date);
  result.weekday = kWeekdayNotSpecified;
  return result;
}

SdkDateTime expiration_date_time_from_proto(const DateTimeProto& value) {
  return detail::wrapped<Jvx330ErrorInvalidDateTime>([&] {
    const std::uint16_t year = detail::parse_word(value.date().year());
    const std::uint8_t month = detail::parse_byte(value.date().month());
    const std::uint8_t day = detail::parse_byte(value.date().day());
    const std::uint8_t hour = detail::parse_byte(value.time().hour());
    const std::uint8_t minute = detail::parse_byte(value.time().minute());
    const std::uint8_t second = detail::parse_byte(value.time().second());
    return sdk::utils::make_date_time(year, month, day, hour, minute, second, 0);
  });
}

SdkDate yearly_date_from_proto(const DateMDProto& date) {
  SdkDate result{};
  result.day = detail::parse_byte(date.day());
  result.month = detail::parse_byte(date.month());
  result.weekday = kWeekdayNotSpecified;
  result.year = kYearNotSpecified;
  return result;
}

SdkDayMonth month_day_from_proto(const DateMDProto& date) {
  const std::uint8_t month = detail::parse_byte(date.month());
  return SdkDayMonth{month, detail::parse_byte(date.day())};
}

SdkHourMinute hour_minute_from_proto(const TimeHMProto& time) {
  const std::uint8_t hour = detail::parse_byte(time.hour());
  return SdkHourMinute{hour, detail::parse_byte(time.minute())};
}

SdkHourMinute time_hm_from_proto(const TimeHMProto& time) {
  return detail::wrapped<Jvx330ErrorInvalidTimeHMField>([&] {
    const std::uint8_t minute = detail::parse_byte(time.minute());
    return SdkHourMinute{detail::parse_byte(time.hour()), minute};
  });
}

SdkTime time_from_proto_optional_seconds(const TimeProto& time, bool without_seconds) {
  const std::uint8_t hour = detail::parse_byte(time.hour());
  const std::uint8_t minute = detail::parse_byte(time.minute());
  const std::uint8_t second = without_seconds ? 0 : detail::parse_byte(time.second());
  return SdkTime{hour, minute, second, 0};
}

void date_time_to_proto(const SdkDateTime& value, DateTimeProto* out) {
  // The family's message has the common one's fields and numbers.
  sdk::DateTimeProto common;
  dlms_kit::fill_date_time_proto(value, &common);
  out->MergeFromString(common.SerializeAsString());
}

}  // namespace tvx::jvx_330
