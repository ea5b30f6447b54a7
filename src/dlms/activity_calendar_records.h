#pragma once
// Value records that the activity calendar writes for its day, week and season tables.
#include <cstdint>
#include <string>
#include <vector>

namespace sdk::dlms::classes {

struct CosemDateTime {
  uint16_t year = 0;
  uint8_t month = 0;
  uint8_t day = 0;
  uint8_t day_of_week = 0;
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t second = 0;
  uint8_t hundredths = 0;
  uint8_t clock_status = 0;
};

class DayProfileAction {
 public:
  DayProfileAction(uint32_t start_time, std::vector<uint8_t> script_logical_name, uint16_t script_selector)
      : start_time_(start_time),
        script_logical_name_(std::move(script_logical_name)),
        script_selector_(script_selector) {}
  uint32_t start_time() const { return start_time_; }
  std::vector<uint8_t> script_logical_name() const { return script_logical_name_; }
  uint16_t script_selector() const { return script_selector_; }

 private:
  uint32_t start_time_;  // the four time bytes
  std::vector<uint8_t> script_logical_name_;
  uint16_t script_selector_;
};

class DayProfile {
 public:
  DayProfile(uint8_t day_id, std::vector<DayProfileAction> schedule)
      : day_id_(day_id), schedule_(std::move(schedule)) {}
  uint8_t day_id() const { return day_id_; }
  std::vector<DayProfileAction> day_schedule() const { return schedule_; }

 private:
  uint8_t day_id_;
  std::vector<DayProfileAction> schedule_;
};

class SeasonProfile {
 public:
  // The season start's day of week is always stored as 0xFF (not specified).
  SeasonProfile(std::string name, CosemDateTime start, std::string week_name)
      : name_(std::move(name)), start_(start), week_name_(std::move(week_name)) {
    start_.day_of_week = 0xFF;
  }
  const std::string& name() const { return name_; }
  CosemDateTime season_start() const { return start_; }
  std::string week_name() const { return week_name_; }

 private:
  std::string name_;
  CosemDateTime start_;
  std::string week_name_;
};

class WeekProfile {
 public:
  // Day ids Monday to Sunday; each must fit one byte (DLMSErrorInvalidArgumentException).
  WeekProfile(std::string name, uint32_t monday, uint32_t tuesday, uint32_t wednesday, uint32_t thursday,
              uint32_t friday, uint32_t saturday, uint32_t sunday);
  const std::string& name() const { return name_; }
  uint8_t monday() const { return days_[0]; }
  uint8_t tuesday() const { return days_[1]; }
  uint8_t wednesday() const { return days_[2]; }
  uint8_t thursday() const { return days_[3]; }
  uint8_t friday() const { return days_[4]; }
  uint8_t saturday() const { return days_[5]; }
  uint8_t sunday() const { return days_[6]; }

 private:
  std::string name_;
  uint8_t days_[7];
};

}  // namespace sdk::dlms::classes
