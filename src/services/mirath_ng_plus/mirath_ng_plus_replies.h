#pragma once
// Calendar readings to their replies: header first, then the record's texts
// as they are (no text is parsed or checked).
#include "controller/mirath_ng_plus/mirath_ng_plus_records.h"
#include "mirath_ng_plus/date.pb.h"
#include "mirath_ng_plus/extended_holidays.pb.h"
#include "mirath_ng_plus/holidays.pb.h"
#include "mirath_ng_plus/national_holidays.pb.h"
#include "mirath_ng_plus/reserved_time.pb.h"
#include "mirath_ng_plus/schedules_segments.pb.h"
#include "mirath_ng_plus/segments_schedules_sat_sun_holidays.pb.h"
#include "mirath_ng_plus/summer_time.pb.h"
#include "mirath_ng_plus/time.pb.h"

namespace tvx::mirath_ng_plus {

MirathNgPlusGetDateReply convert_get_date_reply(const MeterIdentificationStrings& texts, const DateFields& date);
MirathNgPlusGetTimeReply convert_get_time_reply(const MeterIdentificationStrings& texts, const TimeFields& time);
MirathNgPlusGetSummerTimeReply convert_get_summer_time_reply(const MeterIdentificationStrings& texts,
                                                             const SummerTimeFields& summer);
MirathNgPlusGetNationalHolidaysReply convert_get_national_holidays_reply(const MeterIdentificationStrings& texts,
                                                                         const std::array<DateFields, 15>& holidays);
MirathNgPlusGetExtendedHolidaysReply convert_get_extended_holidays_reply(const MeterIdentificationStrings& texts,
                                                                         const GetExtendedHolidays& holidays);
MirathNgPlusHolidaysReply convert_holidays_reply(const MeterIdentificationStrings& texts,
                                                 const HolidaysReading& holidays);
MirathNgPlusGetSchedulesSegmentsReply convert_get_schedules_segments_reply(const MeterIdentificationStrings& texts,
                                                                           const SchedulesSegments& segments);
MirathNgPlusGetReservedTimeReply convert_get_reserved_time_reply(const MeterIdentificationStrings& texts,
                                                                 const ReservedTime& reserved);
MirathNgPlusGetSegmentsSchedulesSatSunHolidaysReply convert_get_segments_schedules_reply(
    const MeterIdentificationStrings& texts, const SegmentsSchedulesSatSunHolidays& modes);

}  // namespace tvx::mirath_ng_plus
