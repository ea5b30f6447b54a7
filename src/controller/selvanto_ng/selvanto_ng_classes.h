#pragma once
// The COSEM objects the Selvanto NG device service handles whole rather
// than through the command table: the load profiles' capture periods (class
// 7), the holidays (class 11) and the tariff calendar (class 20). Each holds
// the session's client; nothing is kept between calls.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controller/dlms_kit/cosem_wrappers.h"
#include "controller/dlms_kit/tariff_calendar.h"
#include "dlms/client/dlms_client.h"

namespace tvx::selvanto_ng {

// The configurable load-profile groups, always in this order.
enum class LoadProfileGroup : std::uint8_t { one = 1, two = 2, six = 6, seven = 7, eight = 8 };
inline constexpr std::array<LoadProfileGroup, 5> kLoadProfileGroups = {LoadProfileGroup::one, LoadProfileGroup::two,
                                                                       LoadProfileGroup::six, LoadProfileGroup::seven,
                                                                       LoadProfileGroup::eight};
// "0.g.24.3.0.255".
std::string load_profile_logical_name(LoadProfileGroup group);

class SelvantoNgClass7 {
 public:
  explicit SelvantoNgClass7(sdk::dlms::DlmsClient& client) : client_(client) {}
  // Attribute 4 in seconds, as whole minutes (899 s is 14 minutes).
  std::uint32_t get_capture_period_minutes(LoadProfileGroup group);
  // Minutes x 60; a count whose seconds do not fit 32 bits is refused with
  // INVALID_VALUE before anything is sent.
  void set_capture_period_minutes(LoadProfileGroup group, std::uint32_t minutes);

 private:
  sdk::dlms::DlmsClient& client_;
};

// A holiday to write: the entry index on the wire is position + 1.
struct HolidayRecord {
  sdk::bytes::SdkDate date;
  std::uint8_t day_id = 0;
  std::uint8_t position = 0;
};

class SelvantoNgClass11 {
 public:
  static constexpr const char* kLogicalName = "0.0.11.0.1.255";
  explicit SelvantoNgClass11(sdk::dlms::DlmsClient& client) : table_(&client, kLogicalName) {}
  std::vector<dlms_kit::SpecialDay> read_special_days() { return table_.get_holidays(); }
  // Replaces the table; an empty list writes an empty array.
  void set_passive_holiday_params(const std::vector<HolidayRecord>& holidays);

 private:
  dlms_kit::SpecialDaysTable table_;
};

struct TariffNames {
  std::string calendar;
  std::string season;
  std::string week;
};

class SelvantoNgClass20 {
 public:
  explicit SelvantoNgClass20(sdk::dlms::DlmsClient& client) : calendar_(&client) {}

  std::string get_calendar_name_active() { return calendar_.get_active_calendar_name(); }
  std::string get_calendar_name_passive() { return calendar_.get_passive_calendar_name(); }
  sdk::bytes::SdkDateTime get_activation_time() { return calendar_.get_activate_passive_calendar_time(); }
  // The list readers give empty lists when the unit refuses the object or its
  // value cannot be decoded; a transport failure still ends the call.
  dlms_kit::DayTables get_day_profiles_active();
  dlms_kit::DayTables get_day_profiles_passive();
  std::vector<dlms_kit::SeasonTable> get_seasons_active();
  std::vector<dlms_kit::SeasonTable> get_seasons_passive();
  std::vector<dlms_kit::WeekTable> get_weeks_active();
  std::vector<dlms_kit::WeekTable> get_weeks_passive();
  // The passive calendar's name and its first season's name and week;
  // std::out_of_range when it has no season.
  TariffNames get_tariff_names();
  // The passive calendar's names, then its week profile (read, not used)
  // and its day profiles: day ids 1 to 4 go to the business-day, Saturday,
  // Sunday and holiday lists by id, whatever their order in the table. The
  // activation is not read.
  dlms_kit::SimpleTariffRecord read_simple_tariff();
  // Not read from the unit: every simple tariff reports 2015-09-01 00:00:00.00.
  static sdk::bytes::SdkDateTime simple_tariff_activation();

  void set_calendar_name_passive(const std::string& name) { calendar_.set_passive_calendar_name(name); }
  void set_day_profiles_passive(const dlms_kit::DayTables& tables) { calendar_.set_passive_day_tables(tables); }
  // One week: Monday to Friday day id 1, Saturday 2, Sunday 3.
  void set_week_profile_passive(const std::string& week_name);
  // One season from 1 January of every year at 00:00 running that week.
  void set_season_profile_passive(const std::string& season_name, const std::string& week_name);
  void set_activation_time(const sdk::bytes::SdkDateTime& time) { calendar_.set_activate_passive_calendar_time(time); }

 private:
  dlms_kit::TariffCalendar calendar_;
};

}  // namespace tvx::selvanto_ng
