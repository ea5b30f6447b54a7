#include "controller/selvanto_ng/selvanto_ng_classes.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

#include "controller/dlms_kit/failure_texts.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/profile_generic.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace tvx::selvanto_ng {
namespace {

constexpr std::uint32_t kSecondsPerMinute = 60;

// A list the unit refused or sent undecodable reads as empty; a transport
// failure or a cancelled call is no answer and still ends the call.
template <typename Read>
auto empty_on_refusal(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::exception& failure) {
    if (dlms_kit::is_transport_failure(failure)) throw;
    return {};
  }
}

// The stack reports an empty calendar table as a failure of its own; here an
// empty table is simply no entries.
template <typename Read>
auto empty_when_no_data(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const sdk::dlms::DlmsExceptionActivityCalendarWithNoData&) {
    return {};
  }
}

sdk::dlms::classes::ProfileGeneric profile_of(sdk::dlms::DlmsClient& client, LoadProfileGroup group) {
  return sdk::dlms::classes::ProfileGeneric(sdk::dlms::Obis(load_profile_logical_name(group)), &client, nullptr);
}

}  // namespace

std::string load_profile_logical_name(LoadProfileGroup group) {
  return fmt::format("0.{}.24.3.0.255", static_cast<int>(group));
}

std::uint32_t SelvantoNgClass7::get_capture_period_minutes(LoadProfileGroup group) {
  return profile_of(client_, group).read_capture_period() / kSecondsPerMinute;
}

void SelvantoNgClass7::set_capture_period_minutes(LoadProfileGroup group, std::uint32_t minutes) {
  if (minutes > std::numeric_limits<std::uint32_t>::max() / kSecondsPerMinute) {
    throw sdk::selvanto_ng::SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind,
                                                 sdk::selvanto_ng::SelvantoNgExceptionReason::INVALID_VALUE);
  }
  profile_of(client_, group).write_capture_period(minutes * kSecondsPerMinute);
}

void SelvantoNgClass11::set_passive_holiday_params(const std::vector<HolidayRecord>& holidays) {
  std::vector<dlms_kit::SpecialDay> days;
  for (const auto& holiday : holidays) {
    dlms_kit::SpecialDay day;
    day.index = static_cast<std::uint16_t>(holiday.position + 1);
    day.year = holiday.date.year;
    day.month = holiday.date.month;
    day.day = holiday.date.day;
    day.weekday = holiday.date.weekday;
    day.day_id = holiday.day_id;
    days.push_back(day);
  }
  table_.set_holidays(days);
}

dlms_kit::DayTables SelvantoNgClass20::get_day_profiles_active() {
  return empty_on_refusal([this] { return calendar_.get_active_day_tables(); });
}

dlms_kit::DayTables SelvantoNgClass20::get_day_profiles_passive() {
  return empty_on_refusal([this] { return calendar_.get_passive_day_tables(); });
}

std::vector<dlms_kit::SeasonTable> SelvantoNgClass20::get_seasons_active() {
  return empty_on_refusal([this] { return calendar_.get_active_season_tables(); });
}

std::vector<dlms_kit::SeasonTable> SelvantoNgClass20::get_seasons_passive() {
  return empty_on_refusal([this] { return calendar_.get_passive_season_tables(); });
}

std::vector<dlms_kit::WeekTable> SelvantoNgClass20::get_weeks_active() {
  return empty_on_refusal([this] { return calendar_.get_active_week_tables(); });
}

std::vector<dlms_kit::WeekTable> SelvantoNgClass20::get_weeks_passive() {
  return empty_on_refusal([this] { return calendar_.get_passive_week_tables(); });
}

TariffNames SelvantoNgClass20::get_tariff_names() {
  TariffNames names;
  names.calendar = calendar_.get_passive_calendar_name();
  const auto seasons = empty_when_no_data([this] { return calendar_.get_passive_season_tables(); });
  if (seasons.empty()) throw std::out_of_range("invalid vector subscript");
  const auto& first = seasons.front();
  names.season = first.name;
  names.week = first.week_table_name;
  return names;
}

dlms_kit::SimpleTariffRecord SelvantoNgClass20::read_simple_tariff() {
  const TariffNames names = get_tariff_names();
  dlms_kit::SimpleTariffRecord record;
  record.calendar_name = names.calendar;
  record.season_name = names.season;
  record.week_name = names.week;
  get_weeks_passive();  // read as the unit expects, not used
  const dlms_kit::DayTables days = empty_when_no_data([this] { return calendar_.get_passive_day_tables(); });
  std::vector<dlms_kit::SimpleTariffEntry>* lists[] = {&record.business_day, &record.saturday, &record.sunday,
                                                       &record.holiday};
  for (std::size_t k = 0; k < 4; ++k) {
    for (const auto& action : days[k]) lists[k]->push_back({action.hour, action.minute, 0, 0, action.tariff});
  }
  return record;
}

sdk::bytes::SdkDateTime SelvantoNgClass20::simple_tariff_activation() {
  return sdk::bytes::make_date_time(2015, 9, 1, 0, 0, 0, 0);
}

void SelvantoNgClass20::set_week_profile_passive(const std::string& week_name) {
  dlms_kit::SimpleTariffRecord record;
  record.week_name = week_name;
  calendar_.set_simple_tariff_week(record);
}

void SelvantoNgClass20::set_season_profile_passive(const std::string& season_name, const std::string& week_name) {
  dlms_kit::SimpleTariffRecord record;
  record.season_name = season_name;
  record.week_name = week_name;
  calendar_.set_simple_tariff_season(record);
}

}  // namespace tvx::selvanto_ng
