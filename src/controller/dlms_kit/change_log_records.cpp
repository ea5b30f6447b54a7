#include "controller/dlms_kit/change_log_records.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "controller/dlms_kit/data_helpers.h"
#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/value_texts.h"
#include "utils/calendar.h"
#include "utils/date_time_text.h"
#include "utils/hex_text.h"
#include "utils/number_text.h"
#include "utils/utils_exceptions.h"

namespace tvx::dlms_kit {
namespace {

enum class Kind : std::uint8_t {
  Unknown,
  ActivatePassiveCalendarTime,
  ActivatePassiveCalendarTimeV2,
  DateTime,
  DateTimeV2,
  DemandUnity,
  DaylightSavingTimeEnable,
  DaylightSavingTimeEntry,
  DaylightSavingTimeEntryV2,
  DaylightSavingTimeExit,
  DaylightSavingTimeExitV2,
  DrpDrcConfiguration,
  DrpDrcConfigurationV2,
  EnergyRegisterMode,
  EnergyUnity,
  ExhibitionType,
  DemandCycle,
  DemandCycleV2,
  PasswordExpiration,
  PasswordExpirationV2,
  FirmwareUpgrade,
  TcNumerator,
  TcDenominator,
  TpNumerator,
  TpDenominator,
  VoltageInterruption,
  VoltageInterruptionV2,
  NumberOfDemandCycle,
  FactoryMode,
  ModifyAkEk,
  ClearAll,
  ModifyLlsPassword,
  Holidays,
  HolidaysV2,
  WeeklyTable,
  SeasonTableModify,
  DailyTable,
  DailyTableV2,
  BillingConfigurationOfReactiveSurplus,
  ResetQualityEnergyRegisters,
  BillingResetLockoutTime,
  UserOutputType,
};

constexpr std::string_view kKindNames[] = {
    "UnknownLog",
    "ActivatePassiveCalendarTimeLog",
    "ActivatePassiveCalendarTimeLogV2",
    "DateTimePermanentLog",
    "DateTimePermanentLogV2",
    "DemandUnityPermanentLog",
    "DaylightSavingTimeEnableLog",
    "DaylightSavingTimeEntryTimeLog",
    "DaylightSavingTimeEntryTimeLogV2",
    "DaylightSavingTimeExitTimeLog",
    "DaylightSavingTimeExitTimeLogV2",
    "DrpDrcConfigurationLog",
    "DrpDrcConfigurationLogV2",
    "EnergyRegisterModePermanentLog",
    "EnergyUnity",
    "ExhibitionType",
    "DemandCycle",
    "DemandCycleV2",
    "PasswordExpirationLog",
    "PasswordExpirationLogV2",
    "FirmwareUpgradeLog",
    "TcNumerator",
    "TcDenominator",
    "TpNumerator",
    "TpDenominator",
    "VoltageInterruptionLog",
    "VoltageInterruptionLogV2",
    "NumberOfDemandCycle",
    "FactoryMode",
    "ModifyAkEk",
    "ClearAll",
    "ModifyLLSPassword",
    "HolidaysLog",
    "HolidaysLogV2",
    "WeeklyTableLog",
    "SeasonTableModifyLog",
    "DailyTableLog",
    "DailyTableLogV2",
    "BillingConfigurationOfReativeSurplusLog",
    "ResetQualityEnergyRegistersLog",
    "BillingResetLockoutTimeLog",
    "UserOutputTypeLog",
};
static_assert(std::size(kKindNames) == static_cast<std::size_t>(Kind::UserOutputType) + 1);

// The changed attribute (class id, logical name, attribute index as hex) and
// the kind each set decodes it with, in the order of comparison.
struct KeyRow {
  std::string_view key;
  Kind v1;
  Kind v2;
};
constexpr KeyRow kKeys[] = {
    {"001400000D0000FF0A", Kind::ActivatePassiveCalendarTime, Kind::ActivatePassiveCalendarTimeV2},
    {"00080000010000FF02", Kind::DateTime, Kind::DateTimeV2},
    {"00010100888011FF02", Kind::DemandUnity, Kind::DemandUnity},
    {"00080000010000FF08", Kind::DaylightSavingTimeEnable, Kind::DaylightSavingTimeEnable},
    {"00080000010000FF05", Kind::DaylightSavingTimeEntry, Kind::DaylightSavingTimeEntryV2},
    {"00080000010000FF06", Kind::DaylightSavingTimeExit, Kind::DaylightSavingTimeExitV2},
    {"00010000603701FF02", Kind::DrpDrcConfiguration, Kind::DrpDrcConfigurationV2},
    {"000101001F805DFF02", Kind::EnergyRegisterMode, Kind::EnergyRegisterMode},
    {"0001010088800DFF02", Kind::EnergyUnity, Kind::EnergyUnity},
    {"000100006002EEFF02", Kind::ExhibitionType, Kind::ExhibitionType},
    {"00050100010400FF08", Kind::DemandCycle, Kind::DemandCycleV2},
    {"000100006001B2FF02", Kind::PasswordExpiration, Kind::PasswordExpirationV2},
    {"001200002C0000FF02", Kind::FirmwareUpgrade, Kind::FirmwareUpgrade},
    {"00010100000402FF02", Kind::TcNumerator, Kind::TcNumerator},
    {"00010100000405FF02", Kind::TcDenominator, Kind::TcDenominator},
    {"00010100000403FF02", Kind::TpNumerator, Kind::TpNumerator},
    {"00010100000406FF02", Kind::TpDenominator, Kind::TpDenominator},
    {"000101000CC500FF02", Kind::VoltageInterruption, Kind::VoltageInterruptionV2},
    {"00050100010400FF09", Kind::NumberOfDemandCycle, Kind::NumberOfDemandCycle},
    {"00010000CA0800FF02", Kind::FactoryMode, Kind::FactoryMode},
    {"000100000FCC00FF02", Kind::FactoryMode, Kind::FactoryMode},
    {"004000002B0000FF02", Kind::ModifyAkEk, Kind::ModifyAkEk},
    {"000101008B8000FF02", Kind::ClearAll, Kind::ClearAll},
    {"000101000FEE00FF02", Kind::ClearAll, Kind::ClearAll},
    {"000F00002B0000FF07", Kind::ModifyLlsPassword, Kind::ModifyLlsPassword},
    {"000B00000B0001FF02", Kind::Holidays, Kind::HolidaysV2},
    {"001400000D0000FF08", Kind::WeeklyTable, Kind::WeeklyTable},
    {"001400000D0000FF07", Kind::SeasonTableModify, Kind::SeasonTableModify},
    {"001400000D0000FF09", Kind::DailyTable, Kind::DailyTableV2},
    {"000100006002B0FF02", Kind::BillingConfigurationOfReactiveSurplus, Kind::BillingConfigurationOfReactiveSurplus},
    {"00010100908000FF02", Kind::ResetQualityEnergyRegisters, Kind::ResetQualityEnergyRegisters},
    {"00030100858200FF02", Kind::BillingResetLockoutTime, Kind::BillingResetLockoutTime},
    {"000100006001EBFF02", Kind::Unknown, Kind::UserOutputType},
};

Kind kind_of(const std::string& key, ChangeLogVersion version) {
  for (const auto& row : kKeys) {
    if (row.key == key) return version == ChangeLogVersion::V1 ? row.v1 : row.v2;
  }
  return Kind::Unknown;
}

// Command codes.
enum Command : std::int32_t {
  kDaylightSavingTimeEnable = 1,
  kDaylightSavingTimeEntryTime = 2,
  kDaylightSavingTimeExitTime = 3,
  kEnergyUnity = 4,
  kDemandUnity = 5,
  kMeasurementCombinationMode = 6,
  kDemandCycle = 7,
  kNumberOfDemandCycles = 8,
  kBillingResetLockoutTime = 9,
  kDateTimeLog = 10,
  kFirmwareUpgrade = 11,
  kFactoryMode = 12,
  kResetQualityParametersRegisters = 13,
  kClearAll = 14,
  kTcNumerator = 15,
  kTcDenominator = 16,
  kTpNumerator = 17,
  kTpDenominator = 18,
  kConfigurationOfDrpDrc = 19,
  kConfigurationForVoltageInterruption = 20,
  kUserOutputType = 21,
  kModifyAkEk = 22,
  kModifyTheLlsPassword = 23,
  kTypeOfDisplay = 24,
  kPasswordExpirationDateTime = 25,
  kTariffActivationTime = 26,
  kHolidays = 27,
  kSeasonTableModify = 28,
  kWeeklyTable = 29,
  kDailyTable = 30,
  kReactiveSurplusBillingConfiguration = 31,
};

constexpr std::int32_t kOldValue = 1;
constexpr std::int32_t kNewValue = 2;
constexpr const char* kSecondUnit = "SECOND";
constexpr const char* kVoltUnit = "V";

// The payload, read by character position; nothing is read past its end.
class Payload {
 public:
  explicit Payload(const std::string& text) : text_(text) {}

  // Up to n characters from pos; a start beyond the end raises.
  std::string field(std::size_t pos, std::size_t n) const {
    if (pos > text_.size()) throw std::out_of_range("invalid string position");
    return text_.substr(pos, n);
  }
  std::uint8_t u8(std::size_t pos) const { return sdk::utils::hex_string_to_uint8(field(pos, 2)); }
  std::uint16_t u16(std::size_t pos) const { return sdk::utils::hex_string_to_uint16(field(pos, 4), true); }
  std::uint32_t u32(std::size_t pos) const { return sdk::utils::hex_string_to_uint32(field(pos, 8), true); }
  // A 16-bit value stored least significant byte first; a field cut short
  // is no number.
  std::uint16_t le16(std::size_t pos) const {
    const std::string word = field(pos, 4);
    if (word.empty()) return sdk::utils::hex_string_to_uint16(word, true);
    if (word.size() < 4) throw sdk::utils::InvalidStringHexadecimalArgument();
    return sdk::utils::hex_string_to_uint16(swap_hex_byte_pair(word), true);
  }

 private:
  const std::string& text_;
};

class Decoder {
 public:
  Decoder(const std::string& payload, const ChangeLogTexts& texts) : p_(payload), texts_(texts) {}

  PermanentLogContext decode(Kind kind);

 private:
  // Command, then user (characters 0..7), then the old/new flag (8, 9).
  void head(std::int32_t command, bool flag_reversed = false) {
    record_.command = command;
    record_.user = p_.field(0, 8);
    const bool flag = p_.u8(8) != 0;
    record_.type = flag != flag_reversed ? kNewValue : kOldValue;
  }
  void add(std::int32_t id, std::string text) { record_.items.push_back({id, std::move(text)}); }

  void activate_passive_calendar(bool v2);
  void date_time(bool v2);
  void daylight_saving(bool entry, bool v2);
  void drp_drc_configuration(bool v2);
  void energy_register_mode();
  void password_expiration(bool v2);
  void firmware_upgrade();
  void voltage_interruption(bool v2);
  void holidays(bool v2);
  void weekly_table();
  void season_table();
  void daily_table(bool v2);
  void reactive_surplus_billing();
  void simple(Kind kind);

  std::string turn_text(std::uint8_t turn) const {
    return turn >= 1 && turn <= 4 ? fmt::format("T{:d}", turn) : texts_.unknown_turn;
  }
  std::string week_day_table_text(const std::string& code) const {
    if (code.size() == 2 && code[0] == '0' && code[1] >= '1' && code[1] <= '8') return fmt::format("DT{}", code[1]);
    return texts_.unknown_week_day_table;
  }

  Payload p_;
  const ChangeLogTexts& texts_;
  PermanentLogContext record_;
};

std::string joined(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string text;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    text += fmt::format("{:s} - {:s}", pairs[i].first, pairs[i].second);
    if (i + 1 < pairs.size()) text += " * ";
  }
  return text;
}

std::string hundredths_text(std::uint16_t value) { return value_text_2(static_cast<float>(value) / 100.0f); }

void Decoder::activate_passive_calendar(bool v2) {
  head(kTariffActivationTime);
  const std::uint16_t year = p_.u16(10);
  const std::uint8_t month = p_.u8(14);
  const std::uint8_t day = p_.u8(16);
  const std::uint8_t hour = p_.u8(20);
  const std::uint8_t minute = p_.u8(22);
  const std::uint8_t second = p_.u8(24);
  if (!v2) {
    add(64, fmt::format("{:02d}/{:02d}/{:d} {:02d}:{:02d}:{:02d}", day, month, year, hour, minute, second));
    return;
  }
  const auto value = sdk::utils::make_date_time(year, month, day, hour, minute, second, 0);
  add(63, sdk::utils::date_text(value.date, true));
  add(64, sdk::utils::time_text(value.time, true));
}

void Decoder::date_time(bool v2) {
  head(kDateTimeLog);
  const std::uint8_t second = p_.u8(10);
  const std::uint8_t minute = p_.u8(12);
  const std::uint8_t hour = p_.u8(14);
  const std::uint8_t day = p_.u8(16);
  const std::uint8_t month = p_.u8(18);
  const int year = 2000 + p_.u8(20);
  const std::string date = fmt::format("{:02d}/{:02d}/{:04d}", day, month, year);
  const std::string time = fmt::format("{:02d}:{:02d}:{:02d}", hour, minute, second);
  if (v2) {
    add(3, date);
    add(4, time);
  } else {
    add(2, date + " " + time);
  }
}

void Decoder::daylight_saving(bool entry, bool v2) {
  head(entry ? kDaylightSavingTimeEntryTime : kDaylightSavingTimeExitTime);
  const std::int32_t date_item = entry ? 7 : 9;
  const std::int32_t time_item = entry ? 8 : 10;
  if (!v2) {
    const std::uint8_t a = p_.u8(10);
    const std::uint8_t b = p_.u8(12);
    const std::uint8_t c = p_.u8(14);
    add(time_item, fmt::format("{:02d}/{:02d} - {:02d}", a, b, c));
    return;
  }
  const std::uint8_t hour = p_.u8(14);
  const std::uint8_t day = p_.u8(16);
  const std::uint8_t month = p_.u8(18);
  if (sdk::utils::day_month_is_valid(sdk::utils::SdkDayMonth{month, day})) {
    add(date_item, fmt::format("{:02d}/{:02d}", day, month));
    add(time_item, fmt::format("{:02d}", hour));
  } else {
    add(date_item, "DD/MM");
    add(time_item, "hh");
  }
}

void Decoder::drp_drc_configuration(bool v2) {
  head(kConfigurationOfDrpDrc);
  const std::string enabler = p_.field(10, 2);
  // The period is read as a signed base-16 integer (std::stoi rules) and
  // printed as a float: 15 prints "15".
  const float period = static_cast<float>(std::stoi(p_.field(12, 2), nullptr, 16));
  std::array<std::uint16_t, 13> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = p_.le16(14 + 4 * i);

  add(11, hex_enable_flag_text(enabler));
  add(12, fmt::format("{}", period));
  add(13, fmt::format("{:d}", words[0]));
  // Three intervals in seconds (items 14..16, units 26..28), then nine
  // voltages in hundredths of a volt (items 17..25, units 29..37).
  for (std::size_t i = 1; i < words.size(); ++i) {
    const bool interval = i <= 3;
    const auto id = static_cast<std::int32_t>(13 + i);
    add(id, interval ? fmt::format("{:d}", words[i]) : hundredths_text(words[i]));
    if (v2) add(id + 12, interval ? kSecondUnit : kVoltUnit);
  }
}

void Decoder::energy_register_mode() {
  head(kMeasurementCombinationMode, true);
  const EnergyRegisterMode mode = decode_energy_register_mode(sdk::utils::hex_text_to_bytes(p_.field(10, 22)));
  add(46, active_energy_register_type_text(mode.active_energy_direct));
  add(47, active_energy_register_type_text(mode.reactive_energy_direct));
  add(49, reactive_energy_register_type_text(mode.reactive_energy_cap_direct));
  add(51, reactive_energy_register_type_text(mode.reactive_energy_cap_reverse));
  add(48, reactive_energy_register_type_text(mode.reactive_energy_ind_direct));
  add(50, reactive_energy_register_type_text(mode.reactive_energy_ind_reverse));
}

void Decoder::password_expiration(bool v2) {
  head(kPasswordExpirationDateTime);
  const std::uint8_t second = p_.u8(10);
  const std::uint8_t minute = p_.u8(12);
  const std::uint8_t hour = p_.u8(14);
  const std::uint8_t day = p_.u8(16);
  const std::uint8_t month = p_.u8(18);
  const auto year = static_cast<std::uint16_t>(2000 + p_.u8(20));
  if (!v2) {
    add(38, fmt::format("{:d}/{:d}/{:4d} {:d}:{:d}:{:d}", day, month, year, hour, minute, second));
    return;
  }
  const auto value = sdk::utils::make_date_time(year, month, day, hour, minute, second, 0);
  add(39, sdk::utils::date_text(value.date, true));
  add(40, sdk::utils::time_text(value.time, true));
}

void Decoder::firmware_upgrade() {
  head(kFirmwareUpgrade);
  if (texts_.firmware_upgrade == FirmwareUpgradeItem::ImageBlockSize) {
    add(65, fmt::format("{:d}", p_.u32(10)));
  } else {
    add(123, hex_pairs_to_text(p_.field(10, 12)));
  }
}

void Decoder::voltage_interruption(bool v2) {
  head(kConfigurationForVoltageInterruption);
  const std::string status = p_.field(10, 2);
  const std::uint16_t start = p_.le16(12);
  const std::uint16_t end = p_.le16(16);
  const std::uint16_t long_term = p_.le16(20);
  add(56, hex_enable_flag_text(status));
  add(57, hundredths_text(start));
  if (v2) add(60, kVoltUnit);
  add(58, hundredths_text(end));
  if (v2) add(61, kVoltUnit);
  add(59, fmt::format("{:d}", long_term));
  if (v2) add(62, kSecondUnit);
}

void Decoder::holidays(bool v2) {
  head(kHolidays);
  // Entries of seven bytes from character 14: index, year (0xFF: every year),
  // two date bytes, one unread byte, the day table.
  const std::uint8_t count = p_.u8(10);
  std::vector<std::pair<std::string, std::string>> undated;
  std::vector<std::pair<std::string, std::string>> dated;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t o = 14 * i;
    p_.u8(o + 14);  // the entry's index: read (and checked), never shown
    const std::uint8_t year = p_.u8(o + 16);
    const std::uint8_t p = p_.u8(o + 18);
    const std::uint8_t q = p_.u8(o + 20);
    const std::uint8_t table = p_.u8(o + 24);
    if (year == 0xFF) {
      undated.emplace_back(fmt::format("{:02d}/{:02d}", q, p), day_table_text(table));
    } else {
      dated.emplace_back(fmt::format("{:02d}/{:02d}/{:04d}", p, q, 2000 + year), day_table_text(table));
    }
  }
  if (v2) {
    add(99, joined(undated));
    add(98, joined(dated));
    return;
  }
  for (const auto& [date, table] : undated) {
    add(99, date);
    add(100, table);
  }
  for (const auto& [date, table] : dated) {
    add(98, date);
    add(100, table);
  }
}

void Decoder::weekly_table() {
  head(kWeeklyTable);
  const std::string name = hex_pairs_to_text(p_.field(14, 12));
  std::array<std::string, 7> days;
  for (std::size_t i = 0; i < days.size(); ++i) days[i] = week_day_table_text(p_.field(26 + 2 * i, 2));
  add(69, name);
  for (std::size_t i = 0; i < days.size(); ++i) add(static_cast<std::int32_t>(70 + i), days[i]);
}

void Decoder::season_table() {
  head(kSeasonTableModify);
  const std::uint8_t day = p_.u8(28);
  const std::uint8_t month = p_.u8(30);
  const std::uint8_t hour = p_.u8(46);
  const std::uint8_t minute = p_.u8(48);
  add(78, sdk::utils::day_month_text(sdk::utils::SdkDayMonth{month, day}, true));
  add(79, sdk::utils::hour_minute_text(sdk::utils::SdkHourMinute{hour, minute}, true));
}

void Decoder::daily_table(bool v2) {
  head(kDailyTable);
  // Day profiles from character 12: {day id, action count}, then count
  // actions {hour, minute, tariff}; a day id of 0 ends the list. The text is
  // finite and every step moves on, so a list without its end raises.
  std::array<std::vector<std::pair<std::string, std::string>>, 8> days;
  std::size_t o = 0;
  std::uint8_t day = p_.u8(o + 12);
  std::uint8_t actions = p_.u8(o + 14);
  while (day != 0) {
    if (day <= 8) {
      for (std::uint8_t a = 0; a < actions; ++a) {
        const std::uint8_t hour = p_.u8(o + 16);
        const std::uint8_t minute = p_.u8(o + 18);
        const std::uint8_t turn = p_.u8(o + 20);
        days[day - 1u].emplace_back(fmt::format("{:02d}:{:02d}", hour, minute), turn_text(turn));
        o += 6;
      }
    }
    o += 4;
    day = p_.u8(o + 12);
    actions = p_.u8(o + 14);
  }
  for (std::size_t n = 1; n <= days.size(); ++n) {
    const auto time_item = static_cast<std::int32_t>(80 + 2 * n);
    const auto& list = days[n - 1];
    if (v2) {
      if (!list.empty()) add(time_item, joined(list));
      continue;
    }
    for (const auto& [time, turn] : list) {
      add(time_item, time);
      add(time_item + 1, turn);
    }
  }
}

void Decoder::reactive_surplus_billing() {
  head(kReactiveSurplusBillingConfiguration);
  const std::uint16_t interval = p_.le16(10);
  const std::uint8_t inductive = p_.u8(14);
  const std::uint8_t capacitive = p_.u8(16);
  const std::uint8_t working_days = p_.u8(18);
  const std::uint8_t holidays = p_.u8(20);
  const std::uint8_t saturdays = p_.u8(22);
  const std::uint8_t sundays = p_.u8(24);
  const std::uint8_t set_1_day = p_.u8(28);
  const std::uint8_t set_1_month = p_.u8(30);
  const std::uint8_t set_2_day = p_.u8(34);
  const std::uint8_t set_2_month = p_.u8(36);
  // Set 1 inductive first and second, capacitive first and second hours,
  // then the same of set 2.
  constexpr std::size_t kHourAt[] = {40, 46, 52, 58, 64, 70, 76, 82};
  constexpr std::int32_t kHourItem[] = {112, 113, 114, 115, 117, 118, 119, 120};
  std::array<sdk::utils::SdkHourMinute, 8> hours{};
  for (std::size_t i = 0; i < hours.size(); ++i) {
    const std::uint8_t hour = p_.u8(kHourAt[i]);
    hours[i] = {hour, p_.u8(kHourAt[i] + 2)};
  }

  add(104, reactive_interval_text(interval / 60u));
  add(105, fmt::format("{:1.2f}", static_cast<float>(inductive) / 100.0f));
  add(106, fmt::format("{:1.2f}", static_cast<float>(capacitive) / 100.0f));
  add(107, reactive_condition_text(working_days));
  add(108, reactive_condition_text(saturdays));
  add(109, reactive_condition_text(sundays));
  add(110, reactive_condition_text(holidays));
  add(111, sdk::utils::day_month_text(sdk::utils::SdkDayMonth{set_1_month, set_1_day}, true));
  add(116, sdk::utils::day_month_text(sdk::utils::SdkDayMonth{set_2_month, set_2_day}, true));
  for (std::size_t i = 0; i < hours.size(); ++i) add(kHourItem[i], sdk::utils::hour_minute_text(hours[i], true));
}

// The kinds of one value each.
void Decoder::simple(Kind kind) {
  switch (kind) {
    case Kind::DemandUnity:
      head(kDemandUnity);
      add(5, p_.u8(10) == 1 ? "MWh" : "kWh");
      return;
    case Kind::DaylightSavingTimeEnable:
      head(kDaylightSavingTimeEnable);
      add(6, enable_flag_text(p_.u8(10)));
      return;
    case Kind::EnergyUnity:
      head(kEnergyUnity);
      add(66, p_.field(10, 2) == "01" ? "MWh" : "KWh");
      return;
    case Kind::ExhibitionType: {
      head(kTypeOfDisplay);
      const std::string code = p_.field(10, 2);
      add(45, code == "00" ? "SECUNDARY" : code == "01" ? "PRIMARY" : "UNKNOWN");
      return;
    }
    case Kind::DemandCycle:
    case Kind::DemandCycleV2:
      head(kDemandCycle);
      add(52, fmt::format("{:2d}", p_.u32(10) / 60u));
      if (kind == Kind::DemandCycleV2) add(53, "MINUTE");
      return;
    case Kind::TcNumerator:
      head(kTcNumerator);
      add(41, fmt::format("{:d}", p_.u32(10)));
      return;
    case Kind::TcDenominator:
      head(kTcDenominator);
      add(42, fmt::format("{:d}", p_.u32(10)));
      return;
    case Kind::TpNumerator:
      head(kTpNumerator);
      add(43, fmt::format("{:d}", p_.u32(10)));
      return;
    case Kind::TpDenominator:
      head(kTpDenominator);
      add(44, fmt::format("{:d}", p_.u32(10)));
      return;
    case Kind::NumberOfDemandCycle:
      head(kNumberOfDemandCycles);
      // Decimal digits, not hexadecimal ones.
      add(54, fmt::format("{:d}", sdk::utils::string_to_uint32(p_.field(10, 4), true)));
      return;
    case Kind::FactoryMode: {
      head(kFactoryMode);
      const std::string code = p_.field(10, 4);
      add(81, code == "F001" ? "ENABLED" : code == "0000" ? "DISABLED" : "UNKNOWN_STATUS");
      return;
    }
    case Kind::ModifyAkEk:
      head(kModifyAkEk);
      add(55, "AK/EK MODIFY");
      return;
    case Kind::ClearAll:
      head(kClearAll);
      p_.field(10, 2);  // the payload must reach its value; the value itself is not read
      add(67, "CLEAR ALL REGISTERS");
      return;
    case Kind::ModifyLlsPassword:
      head(kModifyTheLlsPassword);
      add(68, p_.field(10, 2));
      return;
    case Kind::ResetQualityEnergyRegisters:
      head(kResetQualityParametersRegisters);
      add(103, reset_option_text(p_.u8(10)));
      return;
    case Kind::BillingResetLockoutTime:
      head(kBillingResetLockoutTime);
      // The meter counts seconds; the text is the whole minutes with the
      // second's unit name, as the meter's tools show it.
      add(4, fmt::format("{:d} {:s}", p_.u16(10) / 60u, kSecondUnit));
      return;
    case Kind::UserOutputType:
      head(kUserOutputType);
      add(121, user_output_type_text(fmt::format("{:d}", p_.u8(10))));
      return;
    default:
      return;
  }
}

PermanentLogContext Decoder::decode(Kind kind) {
  switch (kind) {
    case Kind::Unknown:
      break;
    case Kind::ActivatePassiveCalendarTime:
    case Kind::ActivatePassiveCalendarTimeV2:
      activate_passive_calendar(kind == Kind::ActivatePassiveCalendarTimeV2);
      break;
    case Kind::DateTime:
    case Kind::DateTimeV2:
      date_time(kind == Kind::DateTimeV2);
      break;
    case Kind::DaylightSavingTimeEntry:
    case Kind::DaylightSavingTimeEntryV2:
      daylight_saving(true, kind == Kind::DaylightSavingTimeEntryV2);
      break;
    case Kind::DaylightSavingTimeExit:
    case Kind::DaylightSavingTimeExitV2:
      daylight_saving(false, kind == Kind::DaylightSavingTimeExitV2);
      break;
    case Kind::DrpDrcConfiguration:
    case Kind::DrpDrcConfigurationV2:
      drp_drc_configuration(kind == Kind::DrpDrcConfigurationV2);
      break;
    case Kind::EnergyRegisterMode:
      energy_register_mode();
      break;
    case Kind::PasswordExpiration:
    case Kind::PasswordExpirationV2:
      password_expiration(kind == Kind::PasswordExpirationV2);
      break;
    case Kind::FirmwareUpgrade:
      firmware_upgrade();
      break;
    case Kind::VoltageInterruption:
    case Kind::VoltageInterruptionV2:
      voltage_interruption(kind == Kind::VoltageInterruptionV2);
      break;
    case Kind::Holidays:
    case Kind::HolidaysV2:
      holidays(kind == Kind::HolidaysV2);
      break;
    case Kind::WeeklyTable:
      weekly_table();
      break;
    case Kind::SeasonTableModify:
      season_table();
      break;
    case Kind::DailyTable:
    case Kind::DailyTableV2:
      daily_table(kind == Kind::DailyTableV2);
      break;
    case Kind::BillingConfigurationOfReactiveSurplus:
      reactive_surplus_billing();
      break;
    default:
      simple(kind);
      break;
  }
  return std::move(record_);
}

}  // namespace

std::string_view permanent_log_kind_name(const std::string& key, ChangeLogVersion version) {
  return kKindNames[static_cast<std::size_t>(kind_of(key, version))];
}

std::shared_ptr<const PermanentLogContext> make_permanent_log_record(const std::string& key, const std::string& payload,
                                                                     ChangeLogVersion version,
                                                                     const ChangeLogTexts& texts) {
  return std::make_shared<const PermanentLogContext>(Decoder(payload, texts).decode(kind_of(key, version)));
}

PermanentChangeLogEntry decode_change_log_row(const std::vector<std::string>& row, ChangeLogVersion version,
                                              const ChangeLogTexts& texts) {
  if (row.size() < 2) throw std::out_of_range("invalid vector subscript");
  const std::string& value = row[1];
  const std::string key = value.substr(0, kChangeLogKeyCharacters);
  const std::string payload = value.size() > kChangeLogKeyCharacters ? value.substr(kChangeLogKeyCharacters) : "";
  PermanentChangeLogEntry entry;
  entry.date_time = sdk::utils::format_dlms_date_time_text(sdk::utils::hex_text_to_bytes(row[0]), false);
  entry.record = make_permanent_log_record(key, payload, version, texts);
  return entry;
}

void append_permanent_change_log_records(const std::vector<std::vector<std::string>>& rows, ChangeLogVersion version,
                                         const ChangeLogTexts& texts, std::vector<PermanentChangeLogEntry>& out) {
  std::vector<PermanentChangeLogEntry> decoded;
  decoded.reserve(rows.size());
  for (const auto& row : rows) {
    if (row.size() < 2 && version == ChangeLogVersion::V1) continue;
    decoded.push_back(decode_change_log_row(row, version, texts));
  }
  for (auto& entry : decoded) out.push_back(std::move(entry));
}

std::int32_t permanent_log_type_to_proto(std::int32_t type) { return type >= 0 && type <= 2 ? type + 1 : 0; }

std::int32_t permanent_log_item_to_proto(std::int32_t code, const ChangeLogTexts& texts) {
  // Codes past 121 are named by families whose enum goes further.
  constexpr std::int32_t kCommonHighest = 121;
  if (code > kCommonHighest && code <= texts.highest_item_code) return code - 2;
  return permanent_log_info_to_proto(code);
}

std::string user_output_type_text(const std::string& decimal_code) {
  constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {"0", "DISABLED"}, {"1", "NORMAL"},           {"2", "EXTENDED"},    {"3", "MAGNITUDES"},
      {"4", "MIXED"},    {"5", "MAGNITUDES DELTA"}, {"6", "MIXED DELTA"},
  };
  for (const auto& [code, text] : kTypes) {
    if (code == decimal_code) return std::string(text);
  }
  return "UNKNOWN_USER_OUTPUT_TYPE";
}

std::string reactive_interval_text(std::uint32_t minutes) {
  switch (minutes) {
    case 30:
      return "REACTIVE_INTERVAL_30_MINUTES";
    case 60:
      return "REACTIVE_INTERVAL_60_MINUTES";
    case 120:
      return "REACTIVE_INTERVAL_120_MINUTES";
    default:
      return "UNKNOWN_REACTIVE_INTERVAL";
  }
}

std::string hex_pairs_to_text(const std::string& hex) {
  std::string digits;
  for (char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c)) == 0) digits.push_back(c);
  }
  if (digits.empty() || digits.size() % 2 != 0) return std::string();
  std::string text;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const char high = digits[i];
    const char low = digits[i + 1];
    if (std::isxdigit(static_cast<unsigned char>(high)) == 0 || std::isxdigit(static_cast<unsigned char>(low)) == 0) {
      return std::string();
    }
    text.push_back(static_cast<char>(std::stoi(std::string{high, low}, nullptr, 16)));
  }
  return text;
}

}  // namespace tvx::dlms_kit
