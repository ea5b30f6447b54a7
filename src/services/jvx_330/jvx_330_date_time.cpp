#include "services/jvx_330/jvx_330_date_time.h"

#include "controller/dlms_kit/reply_fillers.h"
#include "utils/commons.pb.h"
#include "utils/date_time_text.h"
#include "utils/number_text.h"

namespace tvx::jvx_330 {

namespace {
constexpr std::uint8_t kWeekdayNotSpecified = 255;

using dlms_kit::text_to_byte;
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
    const std::uint16_t year = sdk::utils::string_to_uint16(value.date().year());
    const std::uint8_t month = text_to_byte(value.date().month());
    const std::uint8_t day = text_to_byte(value.date().day());
    const std::uint8_t hour = text_to_byte(value.time().hour());
    const std::uint8_t minute = text_to_byte(value.time().minute());
    const std::uint8_t second = text_to_byte(value.time().second());
    return sdk::utils::make_date_time(year, month, day, hour, minute, second, 0);
  });
}

SdkDate yearly_date_from_proto(const DateMDProto& date) { return dlms_kit::to_month_day_date(date); }

// The month is read first, so with both texts bad the month's failure shows.
SdkDayMonth month_day_from_proto(const DateMDProto& date) {
  const std::uint8_t month = text_to_byte(date.month());
  return SdkDayMonth{month, text_to_byte(date.day())};
}

SdkHourMinute hour_minute_from_proto(const TimeHMProto& time) { return dlms_kit::to_hour_minute(time); }

SdkHourMinute time_hm_from_proto(const TimeHMProto& time) {
  // Either field's failure is the same failure, so the reading order is free.
  return detail::wrapped<Jvx330ErrorInvalidTimeHMField>([&] { return dlms_kit::to_hour_minute(time); });
}

SdkTime time_from_proto_optional_seconds(const TimeProto& time, bool without_seconds) {
  return dlms_kit::to_hm_time_optional_seconds(time, without_seconds);
}

void date_time_to_proto(const SdkDateTime& value, DateTimeProto* out) {
  // The family's message has the common one's fields and numbers.
  sdk::DateTimeProto common;
  dlms_kit::fill_date_time_proto(value, &common);
  out->MergeFromString(common.SerializeAsString());
}

}  // namespace tvx::jvx_330
