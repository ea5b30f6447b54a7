// Date, time and calendar readings: the parameter block (command 0x21
// without data), the fourth tariff segment (0x80) and the holiday table
// (0x98 sub-code 0x32).
#include "controller/mirath_ng_plus/mirath_ng_plus_dev_service.h"

namespace tvx::mirath_ng_plus {
namespace {

void no_data(sdk::abnt::AbntSerializer&) {}

// Meter byte 2 gives 1, 3 gives 2, 6 gives 3, 7 gives 4, anything else 0.
std::int32_t segment_operation_mode_from_code(std::uint8_t code) {
  switch (code) {
    case 2:
      return 1;
    case 3:
      return 2;
    case 6:
      return 3;
    case 7:
      return 4;
    default:
      return 0;
  }
}

// The byte after the 82 entries of the holiday table: how many more the
// meter can take.
constexpr std::size_t kAvailableHolidaysByte = 254;

}  // namespace

ParameterAnswer MirathNgPlusDevService::read_plain_parameters() {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  return decode_cmd21_answer(client.execute(0x21, no_data));
}

DateFields MirathNgPlusDevService::get_date() {
  const ParameterAnswer a = read_plain_parameters();
  return {a.reading_day, a.reading_month, a.reading_year};
}

TimeFields MirathNgPlusDevService::get_time() {
  const ParameterAnswer a = read_plain_parameters();
  return {a.reading_hour, a.reading_minute, a.reading_second};
}

std::array<DateFields, 15> MirathNgPlusDevService::national_holidays() {
  const ParameterAnswer a = read_plain_parameters();
  std::array<DateFields, 15> result;
  for (std::size_t i = 0; i < result.size(); ++i) {
    result[i] = {a.holiday_parts[i].day, a.holiday_parts[i].month, a.holiday_parts[i].year};
  }
  return result;
}

ReservedTime MirathNgPlusDevService::reserved_time() {
  const ParameterAnswer a = read_plain_parameters();
  return {a.reading_condition_reserved_time, a.fourth_post_activation_condition};
}

SummerTimeFields MirathNgPlusDevService::summer_time() {
  const ParameterAnswer a = read_plain_parameters();
  return {a.daylight_saving_time, a.end_of_winter_time, a.end_of_summer_time};
}

SegmentsSchedulesSatSunHolidays MirathNgPlusDevService::segments_schedules_sat_sun_holidays() {
  const ParameterAnswer a = read_plain_parameters();
  return {segment_operation_mode_from_code(a.saturday_mode), segment_operation_mode_from_code(a.sunday_mode),
          segment_operation_mode_from_code(a.holidays_mode)};
}

SchedulesSegments MirathNgPlusDevService::schedules_segments() {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  const ParameterAnswer a = decode_cmd21_answer(client.execute(0x21, no_data));
  const sdk::abnt::Cmd80 measurement = Abnt14522::execute_cmd80(client.execute(0x80, no_data));
  SchedulesSegments result{a.peak_time_values, a.off_peak_time_values, a.reserved_time_values, {}};
  result.tariff_d.assign(measurement.tariff_d_begin.begin(), measurement.tariff_d_begin.end());
  return result;
}

HolidaysReading MirathNgPlusDevService::holidays() {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  const sdk::abnt::AbntSerializer& answer = client.execute_extended(0x32, no_data);
  HolidaysReading result;
  result.record = execute_cmd98_32(answer);
  result.number_of_fixed_holidays = static_cast<std::uint8_t>(result.record.yearly_texts.size());
  result.number_of_mobile_holidays = static_cast<std::uint8_t>(result.record.dated_texts.size());
  result.number_of_available_holidays =
      answer.capacity() > kAvailableHolidaysByte ? answer.data()[kAvailableHolidaysByte] : 0;
  return result;
}

GetExtendedHolidays MirathNgPlusDevService::extended_holidays() {
  sdk::abnt::AbntClient client(*settings_, *phy_);
  const sdk::abnt::Cmd9832 record =
      execute_cmd98_32(client.execute_extended(0x32, [](sdk::abnt::AbntSerializer& out) { out.put_u8(0x00); }));
  GetExtendedHolidays result;
  for (const auto& d : record.yearly_digits) result.fixed_holidays.push_back({d.day, d.month});
  for (const auto& d : record.dated_digits) result.mobile_holidays.push_back({d.day, d.month, d.year});
  return result;
}

}  // namespace tvx::mirath_ng_plus
