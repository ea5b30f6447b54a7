#pragma once
// The activity calendar (class 20) as the DLMS families' tariff records:
// day tables, week and season tables and the simple tariff, read from the
// active or passive calendar and written to the passive one.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "bytes/calendar.h"
#include "dlms/classes/activity_calendar.h"
#include "dlms/energy_meter/energy_meter.h"

namespace tvx::dlms_kit {

struct DayTableEntry {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint16_t tariff = 0;  // the script selector: T1..T4
};
// dt1..dt8: list k is the day profile whose day id is k.
using DayTables = std::array<std::vector<DayTableEntry>, 8>;

struct WeekTable {
  std::string name;
  std::array<std::uint8_t, 7> days{};  // day-table ids, Monday first
};

struct SeasonTable {
  std::string name;
  std::uint8_t begin_month = 0;
  std::uint8_t begin_day = 0;
  std::uint8_t begin_hour = 0;
  std::uint8_t begin_minute = 0;
  std::string week_table_name;
};

struct SimpleTariffEntry {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
  std::uint8_t hundredths = 0;
  std::uint16_t turn = 0;
};

struct SimpleTariffRecord {
  std::vector<SimpleTariffEntry> business_day;  // day id 1
  std::vector<SimpleTariffEntry> saturday;      // 2
  std::vector<SimpleTariffEntry> sunday;        // 3
  std::vector<SimpleTariffEntry> holiday;       // 4
  std::string calendar_name;
  std::string season_name;
  std::string week_name;
};

// The three names a simple tariff is written with (calendar, season, week).
inline constexpr const char* kSimpleTariffCalendarName = "CALEND";
inline constexpr const char* kSimpleTariffSeasonName = "EST   ";
inline constexpr const char* kSimpleTariffWeekName = "SEMANA";
inline SimpleTariffRecord simple_tariff_with_default_names() {
  SimpleTariffRecord record;
  record.calendar_name = kSimpleTariffCalendarName;
  record.season_name = kSimpleTariffSeasonName;
  record.week_name = kSimpleTariffWeekName;
  return record;
}

class Jvx330ErrorThisSeasonTableNameIsAlreadyUsed : public std::exception {
 public:
  const char* what() const noexcept override { return "Jvx330ErrorThisSeasonTableNameIsAlreadyUsed"; }
};
class Jvx330ErrorThisWeekTableNameIsAlreadyUsed : public std::exception {
 public:
  const char* what() const noexcept override { return "Jvx330ErrorThisWeekTableNameIsAlreadyUsed"; }
};
class Jvx330ErrorThisWeekConfigurationIsAlreadyUsed : public std::exception {
 public:
  const char* what() const noexcept override { return "Jvx330ErrorThisWeekConfigurationIsAlreadyUsed"; }
};

// Names compared whole; the first repeated pair raises.
void check_season_tables_unique(const std::vector<SeasonTable>& tables);
// A repeated name raises ...NameIsAlreadyUsed, else seven equal day ids ...ConfigurationIsAlreadyUsed.
void check_week_tables_unique(const std::vector<WeekTable>& tables);

// Day-profile actions run the tariffication script table 0.0.10.0.100.255.
inline constexpr std::array<std::uint8_t, 6> kTariffScriptTable = {0, 0, 10, 0, 100, 255};

class TariffCalendar : public sdk::dlms::DlmsClassMixin {
 public:
  static constexpr const char* kLogicalName = "0.0.13.0.0.255";
  explicit TariffCalendar(sdk::dlms::DlmsClient* client, const std::string& logical_name = kLogicalName);

  sdk::bytes::SdkDateTime get_activate_passive_calendar_time();
  std::string get_active_calendar_name();
  std::string get_passive_calendar_name();
  // Profiles with a day id outside 1..8 are skipped.
  DayTables get_active_day_tables();
  DayTables get_passive_day_tables();
  std::vector<SeasonTable> get_active_season_tables();
  std::vector<SeasonTable> get_passive_season_tables();
  std::vector<WeekTable> get_active_week_tables();
  std::vector<WeekTable> get_passive_week_tables();
  // The passive calendar as a simple tariff: names from the first season,
  // day ids 1..4 into their lists. No season: std::out_of_range.
  SimpleTariffRecord get_simple_tariff();

  void set_passive_calendar_name(const std::string& name);
  void set_activate_passive_calendar_time(const sdk::bytes::SdkDateTime& time);
  // One profile per non-empty list, day ids ascending; actions start at hh:mm:00.00.
  void set_passive_day_tables(const DayTables& tables);
  void set_passive_week_tables(const std::vector<WeekTable>& tables);
  // Seasons start on their month and day of every year at 00:00.
  void set_passive_season_tables(const std::vector<SeasonTable>& tables);
  // Four profiles (day ids 1..4), also when a list is empty.
  void set_simple_tariff_day_profiles(const SimpleTariffRecord& record);
  // Monday to Friday 1, Saturday 2, Sunday 3.
  void set_simple_tariff_week(const SimpleTariffRecord& record);
  // From 1 January of every year.
  void set_simple_tariff_season(const SimpleTariffRecord& record);

 private:
  sdk::dlms::classes::ActivityCalendar calendar_;
};

}  // namespace tvx::dlms_kit
