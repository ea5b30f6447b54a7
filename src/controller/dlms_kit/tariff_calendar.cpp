#include "controller/dlms_kit/tariff_calendar.h"

#include <stdexcept>
#include <utility>

namespace tvx::dlms_kit {
namespace {

using sdk::dlms::classes::CosemDateTime;
using sdk::dlms::classes::DayProfile;
using sdk::dlms::classes::DayProfileAction;
using sdk::dlms::classes::SeasonProfile;
using sdk::dlms::classes::WeekProfile;

constexpr std::uint16_t kYearNotSpecified = 0xFFFF;

std::uint32_t packed_time(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, std::uint8_t hundredths) {
  return static_cast<std::uint32_t>(hour) | static_cast<std::uint32_t>(minute) << 8 |
         static_cast<std::uint32_t>(second) << 16 | static_cast<std::uint32_t>(hundredths) << 24;
}

DayProfileAction tariff_action(std::uint32_t start, std::uint16_t selector) {
  return DayProfileAction(start, {kTariffScriptTable.begin(), kTariffScriptTable.end()}, selector);
}

DayTables day_tables_of(const std::vector<DayProfile>& profiles) {
  DayTables tables;
  for (const auto& profile : profiles) {
    const std::uint8_t id = profile.day_id();
    if (id < 1 || id > tables.size()) continue;
    for (const auto& action : profile.day_schedule()) {
      const std::uint32_t start = action.start_time();
      tables[id - 1u].push_back(
          {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(start >> 8), action.script_selector()});
    }
  }
  return tables;
}

std::vector<SeasonTable> season_tables_of(const std::vector<SeasonProfile>& profiles) {
  std::vector<SeasonTable> tables;
  for (const auto& profile : profiles) {
    const CosemDateTime start = profile.season_start();
    tables.push_back({profile.name(), start.month, start.day, start.hour, start.minute, profile.week_name()});
  }
  return tables;
}

std::vector<WeekTable> week_tables_of(const std::vector<WeekProfile>& profiles) {
  std::vector<WeekTable> tables;
  for (const auto& p : profiles) {
    tables.push_back(
        {p.name(), {p.monday(), p.tuesday(), p.wednesday(), p.thursday(), p.friday(), p.saturday(), p.sunday()}});
  }
  return tables;
}

CosemDateTime yearly(std::uint8_t month, std::uint8_t day) {
  CosemDateTime start;
  start.year = kYearNotSpecified;
  start.month = month;
  start.day = day;
  return start;
}

std::vector<SimpleTariffEntry> simple_entries(const DayProfile& profile) {
  std::vector<SimpleTariffEntry> entries;
  for (const auto& action : profile.day_schedule()) {
    const std::uint32_t t = action.start_time();
    entries.push_back({static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t >> 8),
                       static_cast<std::uint8_t>(t >> 16), static_cast<std::uint8_t>(t >> 24),
                       action.script_selector()});
  }
  return entries;
}

DayProfile simple_profile(std::uint8_t id, const std::vector<SimpleTariffEntry>& entries) {
  std::vector<DayProfileAction> actions;
  for (const auto& e : entries)
    actions.push_back(tariff_action(packed_time(e.hour, e.minute, e.second, e.hundredths), e.turn));
  return DayProfile(id, std::move(actions));
}

}  // namespace

void check_season_tables_unique(const std::vector<SeasonTable>& tables) {
  for (std::size_t i = 0; i < tables.size(); ++i) {
    for (std::size_t j = i + 1; j < tables.size(); ++j) {
      if (tables[i].name == tables[j].name) throw Jvx330ErrorThisSeasonTableNameIsAlreadyUsed();
    }
  }
}

void check_week_tables_unique(const std::vector<WeekTable>& tables) {
  for (std::size_t i = 0; i < tables.size(); ++i) {
    for (std::size_t j = i + 1; j < tables.size(); ++j) {
      if (tables[i].name == tables[j].name) throw Jvx330ErrorThisWeekTableNameIsAlreadyUsed();
      if (tables[i].days == tables[j].days) throw Jvx330ErrorThisWeekConfigurationIsAlreadyUsed();
    }
  }
}

TariffCalendar::TariffCalendar(sdk::dlms::DlmsClient* client, const std::string& logical_name)
    : DlmsClassMixin(client, 20), calendar_(client, sdk::dlms::Obis(logical_name)) {}

sdk::bytes::SdkDateTime TariffCalendar::get_activate_passive_calendar_time() {
  return calendar_.read_activate_passive_calendar_time();
}
std::string TariffCalendar::get_active_calendar_name() { return calendar_.read_calendar_name_active(); }
std::string TariffCalendar::get_passive_calendar_name() { return calendar_.read_calendar_name_passive(); }
DayTables TariffCalendar::get_active_day_tables() { return day_tables_of(calendar_.read_day_profile_active()); }
DayTables TariffCalendar::get_passive_day_tables() { return day_tables_of(calendar_.read_day_profile_passive()); }
std::vector<SeasonTable> TariffCalendar::get_active_season_tables() {
  return season_tables_of(calendar_.read_season_profile_active());
}
std::vector<SeasonTable> TariffCalendar::get_passive_season_tables() {
  return season_tables_of(calendar_.read_season_profile_passive());
}
std::vector<WeekTable> TariffCalendar::get_active_week_tables() {
  return week_tables_of(calendar_.read_week_profile_active());
}
std::vector<WeekTable> TariffCalendar::get_passive_week_tables() {
  return week_tables_of(calendar_.read_week_profile_passive());
}

SimpleTariffRecord TariffCalendar::get_simple_tariff() {
  SimpleTariffRecord record;
  record.calendar_name = calendar_.read_calendar_name_passive();
  const auto seasons = calendar_.read_season_profile_passive();
  if (seasons.empty()) throw std::out_of_range("invalid vector subscript");
  record.season_name = seasons.front().name();
  record.week_name = seasons.front().week_name();
  const auto days = calendar_.read_day_profile_passive();
  std::vector<SimpleTariffEntry>* lists[] = {&record.business_day, &record.saturday, &record.sunday, &record.holiday};
  for (const auto& profile : days) {
    const std::uint8_t id = profile.day_id();
    if (id < 1 || id > 4) continue;
    const auto& at_position = days.at(id - 1u);  // the table is expected in day-id order
    auto entries = simple_entries(at_position);
    lists[id - 1u]->insert(lists[id - 1u]->end(), entries.begin(), entries.end());
  }
  return record;
}

void TariffCalendar::set_passive_calendar_name(const std::string& name) {
  calendar_.write_calendar_name_passive(name, static_cast<std::uint32_t>(name.size()));
}

void TariffCalendar::set_activate_passive_calendar_time(const sdk::bytes::SdkDateTime& time) {
  calendar_.writeActivePassiveCalendarTime(time);
}

void TariffCalendar::set_passive_day_tables(const DayTables& tables) {
  std::vector<DayProfile> profiles;
  for (std::size_t k = 0; k < tables.size(); ++k) {
    if (tables[k].empty()) continue;
    std::vector<DayProfileAction> actions;
    for (const auto& e : tables[k]) actions.push_back(tariff_action(packed_time(e.hour, e.minute, 0, 0), e.tariff));
    profiles.emplace_back(static_cast<std::uint8_t>(k + 1), std::move(actions));
  }
  calendar_.writeDayProfilePassive(profiles);
}

void TariffCalendar::set_passive_week_tables(const std::vector<WeekTable>& tables) {
  std::vector<WeekProfile> profiles;
  for (const auto& t : tables) {
    profiles.emplace_back(t.name, t.days[0], t.days[1], t.days[2], t.days[3], t.days[4], t.days[5], t.days[6]);
  }
  calendar_.writeWeekProfilePassive(profiles);
}

void TariffCalendar::set_passive_season_tables(const std::vector<SeasonTable>& tables) {
  std::vector<SeasonProfile> profiles;
  for (const auto& t : tables) profiles.emplace_back(t.name, yearly(t.begin_month, t.begin_day), t.week_table_name);
  calendar_.writeSeasonProfilePassive(profiles);
}

void TariffCalendar::set_simple_tariff_day_profiles(const SimpleTariffRecord& record) {
  calendar_.writeDayProfilePassive({simple_profile(1, record.business_day), simple_profile(2, record.saturday),
                                    simple_profile(3, record.sunday), simple_profile(4, record.holiday)});
}

void TariffCalendar::set_simple_tariff_week(const SimpleTariffRecord& record) {
  calendar_.writeWeekProfilePassive({WeekProfile(record.week_name, 1, 1, 1, 1, 1, 2, 3)});
}

void TariffCalendar::set_simple_tariff_season(const SimpleTariffRecord& record) {
  calendar_.writeSeasonProfilePassive({SeasonProfile(record.season_name, yearly(1, 1), record.week_name)});
}

}  // namespace tvx::dlms_kit
