#pragma once
// The COSEM activity calendar (class 20): reads both calendars, writes the
// passive one and its activation time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes/calendar.h"
#include "dlms/activity_calendar_records.h"
#include "dlms/client/dlms_client.h"

namespace sdk::dlms::classes {

class ActivityCalendar {
 public:
  static constexpr uint8_t kClassId = 20;
  // Season and week names shorter than this are zero-padded on the wire.
  static constexpr std::size_t kPaddedNameBytes = 6;

  ActivityCalendar(DlmsClient* client, const Obis& logical_name);

  std::string read_calendar_name_active();
  std::string read_calendar_name_passive();
  // The tables raise DlmsExceptionActivityCalendarWithNoData when empty.
  std::vector<SeasonProfile> read_season_profile_active();
  std::vector<SeasonProfile> read_season_profile_passive();
  std::vector<WeekProfile> read_week_profile_active();
  std::vector<WeekProfile> read_week_profile_passive();
  std::vector<DayProfile> read_day_profile_active();
  std::vector<DayProfile> read_day_profile_passive();
  bytes::SdkDateTime read_activate_passive_calendar_time();

  // An octet-string of exactly `size` bytes: the name cut or zero-filled.
  void write_calendar_name_passive(const std::string& name, uint32_t size);
  void writeSeasonProfilePassive(const std::vector<SeasonProfile>& seasons);
  void writeWeekProfilePassive(const std::vector<WeekProfile>& weeks);
  void writeDayProfilePassive(const std::vector<DayProfile>& days);
  void writeActivePassiveCalendarTime(const bytes::SdkDateTime& when);

  static DlmsWriter season_writer(std::vector<SeasonProfile> seasons);
  static DlmsWriter week_writer(std::vector<WeekProfile> weeks);
  static DlmsWriter day_writer(std::vector<DayProfile> days);

 private:
  enum Attribute : std::size_t {
    kNameActive,
    kSeasonActive,
    kWeekActive,
    kDayActive,
    kNamePassive,
    kSeasonPassive,
    kWeekPassive,
    kDayPassive,
    kActivationTime,
    kLogicalName,
  };
  DlmsParser& get(Attribute attribute);
  std::string read_name(Attribute attribute);
  template <typename Record, typename ReadElement>
  std::vector<Record> read_table(Attribute attribute, ReadElement read_element);

  DlmsClient* client_;
  std::array<CosemAttributeDescriptor, 10> descriptors_;
};

}  // namespace sdk::dlms::classes
