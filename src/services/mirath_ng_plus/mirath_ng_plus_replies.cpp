#include "services/mirath_ng_plus/mirath_ng_plus_replies.h"

#include <fmt/format.h>

#include "controller/abnt_kit/enum_conversions.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_abstraction.h"

namespace tvx::mirath_ng_plus {
namespace {

void fill_date(DateProto& proto, const DateFields& date) {
  proto.set_day(date.day);
  proto.set_month(date.month);
  proto.set_year(date.year);
}

void fill_hour_minutes(google::protobuf::RepeatedPtrField<HourMinuteProto>& out,
                       const std::vector<SdkHourMinute>& pairs) {
  for (const SdkHourMinute& pair : pairs) {
    HourMinuteProto& entry = *out.Add();
    entry.set_hour(fmt::format("{:02d}", pair.hour));
    entry.set_minute(fmt::format("{:02d}", pair.minute));
  }
}

}  // namespace

MirathNgPlusGetDateReply convert_get_date_reply(const MeterIdentificationStrings& texts, const DateFields& date) {
  MirathNgPlusGetDateReply reply;
  fill_reply_header(reply, texts);
  auto& data = *reply.mutable_data();
  data.set_day(date.day);
  data.set_month(date.month);
  data.set_year(date.year);
  return reply;
}

MirathNgPlusGetTimeReply convert_get_time_reply(const MeterIdentificationStrings& texts, const TimeFields& time) {
  MirathNgPlusGetTimeReply reply;
  fill_reply_header(reply, texts);
  auto& data = *reply.mutable_data();
  data.set_hour(time.hour);
  data.set_minute(time.minute);
  data.set_second(time.second);
  return reply;
}

MirathNgPlusGetSummerTimeReply convert_get_summer_time_reply(const MeterIdentificationStrings& texts,
                                                             const SummerTimeFields& summer) {
  MirathNgPlusGetSummerTimeReply reply;
  fill_reply_header(reply, texts);
  auto& params = *reply.mutable_data()->mutable_summer_time();
  params.set_summer_time_condition(static_cast<tvx::proto::abnt::AbntEnabledDisabledProto>(
      abnt_kit::enum_0_to_1_1_to_2_else_0(summer.summer_time_condition)));
  params.set_end_of_winter_time(summer.end_of_winter_time);
  params.set_end_of_summer_time(summer.end_of_summer_time);
  return reply;
}

MirathNgPlusGetNationalHolidaysReply convert_get_national_holidays_reply(const MeterIdentificationStrings& texts,
                                                                         const std::array<DateFields, 15>& holidays) {
  MirathNgPlusGetNationalHolidaysReply reply;
  fill_reply_header(reply, texts);
  for (const DateFields& holiday : holidays) fill_date(*reply.mutable_data()->add_holidays(), holiday);
  return reply;
}

MirathNgPlusGetExtendedHolidaysReply convert_get_extended_holidays_reply(const MeterIdentificationStrings& texts,
                                                                         const GetExtendedHolidays& holidays) {
  MirathNgPlusGetExtendedHolidaysReply reply;
  fill_reply_header(reply, texts);
  auto& params = *reply.mutable_data()->mutable_extended_holidays();
  for (const DateFields& mobile : holidays.mobile_holidays) fill_date(*params.add_mobile_holiday(), mobile);
  for (const DayMonthFields& fixed : holidays.fixed_holidays) {
    DayMonthProto& entry = *params.add_fixed_holiday();
    entry.set_day(fixed.day);
    entry.set_month(fixed.month);
  }
  return reply;
}

MirathNgPlusHolidaysReply convert_holidays_reply(const MeterIdentificationStrings& texts,
                                                 const HolidaysReading& holidays) {
  MirathNgPlusHolidaysReply reply;
  fill_reply_header(reply, texts);
  auto& data = *reply.mutable_data();
  for (const std::string& fixed : holidays.record.yearly_texts) data.add_fixed_holidays(fixed);
  for (const std::string& mobile : holidays.record.dated_texts) data.add_mobile_holidays(mobile);
  data.set_number_of_fixed_holidays(holidays.number_of_fixed_holidays);
  data.set_number_of_mobile_holidays(holidays.number_of_mobile_holidays);
  data.set_number_of_available_holidays(holidays.number_of_available_holidays);
  return reply;
}

MirathNgPlusGetSchedulesSegmentsReply convert_get_schedules_segments_reply(const MeterIdentificationStrings& texts,
                                                                           const SchedulesSegments& segments) {
  MirathNgPlusGetSchedulesSegmentsReply reply;
  fill_reply_header(reply, texts);
  auto& data = *reply.mutable_data();
  fill_hour_minutes(*data.mutable_peak(), segments.peak);
  fill_hour_minutes(*data.mutable_offpeak(), segments.offpeak);
  fill_hour_minutes(*data.mutable_reserved(), segments.reserved);
  fill_hour_minutes(*data.mutable_tariff_d(), segments.tariff_d);
  return reply;
}

MirathNgPlusGetReservedTimeReply convert_get_reserved_time_reply(const MeterIdentificationStrings& texts,
                                                                 const ReservedTime& reserved) {
  MirathNgPlusGetReservedTimeReply reply;
  fill_reply_header(reply, texts);
  auto& params = *reply.mutable_data()->mutable_reserved_time();
  params.set_reserved_schedule_condition(static_cast<tvx::proto::abnt::AbntReadingConditionOfReservedTimeProto>(
      abnt_kit::enum_1_2_else_0(reserved.reserved_schedule_condition)));
  params.set_schedule_d_fourth_post_condition(static_cast<tvx::proto::abnt::AbntEnabledDisabledProto>(
      abnt_kit::enum_0_to_1_1_to_2_else_0(reserved.schedule_d_fourth_post_condition)));
  return reply;
}

MirathNgPlusGetSegmentsSchedulesSatSunHolidaysReply convert_get_segments_schedules_reply(
    const MeterIdentificationStrings& texts, const SegmentsSchedulesSatSunHolidays& modes) {
  using Mode = tvx::proto::abnt::AbntSegmentsSchedulesOperationModeProto;
  MirathNgPlusGetSegmentsSchedulesSatSunHolidaysReply reply;
  fill_reply_header(reply, texts);
  auto& data = *reply.mutable_data();
  data.set_saturdays_operation_mode(static_cast<Mode>(abnt_kit::enum_plus_one<4>(modes.saturdays_operation_mode)));
  data.set_sundays_operation_mode(static_cast<Mode>(abnt_kit::enum_plus_one<4>(modes.sundays_operation_mode)));
  data.set_holidays_operation_mode(static_cast<Mode>(abnt_kit::enum_plus_one<4>(modes.holidays_operation_mode)));
  return reply;
}

}  // namespace tvx::mirath_ng_plus
