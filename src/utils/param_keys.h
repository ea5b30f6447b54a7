#pragma once

// Texts that the families, the protocol layers and the gateway code must spell
// identically: parameter-file keys, switch texts, value formats and the
// gateway's point-table file names. Built before main, read-only afterwards.

#include <cstddef>
#include <string>

#include <fmt/format.h>

namespace sdk::utils {

// Parameter-file document and its command entries.
inline const std::string kKeyMeterType = "meter_type";
inline const std::string kKeyCommandListOrdenated = "command_list_ordenated";
inline const std::string kKeyWriteCmdList = "write_cmd_list";
inline const std::string kKeyHashCode = "hash_code";
inline const std::string kKeyService = "service";
inline const std::string kKeyFields = "fields";
inline const std::string kKeyKey = "key";
inline const std::string kKeyValue = "value";

// Firmware-package and description documents carry their parameters here.
inline const std::string kKeyParameters = "parameters";
// Defined beside the parameter keys; no document is read by it.
inline const std::string kKeyMeterLine = "meter_line";

// Switch texts.
inline const std::string kSwitchEnabled = "ENABLED";
inline const std::string kSwitchDisabled = "DISABLED";

// Channel magnitudes.
inline const std::string kKeyGroupOne = "group_one";
inline const std::string kKeyGroupTwo = "group_two";

// Date and time.
inline const std::string kKeySystemDate = "system_date";
inline const std::string kKeySystemTime = "system_time";
inline const std::string kKeyDay = "day";
inline const std::string kKeyMonth = "month";
inline const std::string kKeyYear = "year";
inline const std::string kKeyHour = "hour";
inline const std::string kKeyMinute = "minute";
inline const std::string kKeySecond = "second";

// Display codes.
inline const std::string kKeySelectedDisplay = "selected_display";

// Load-profile intervals (written only for the groups a request sets).
inline const std::string kKeyGroupOneInterval = "group_one_interval";
inline const std::string kKeyGroupTwoInterval = "group_two_interval";
inline const std::string kKeyGroupSixInterval = "group_six_interval";
inline const std::string kKeyGroupSevenInterval = "group_seven_interval";
inline const std::string kKeyGroupEightInterval = "group_eight_interval";

// Simple tariff.
inline const std::string kKeyHolidays = "holidays";
inline const std::string kKeyMobileHoliday = "mobile_holiday";
inline const std::string kKeyFixedHoliday = "fixed_holiday";
inline const std::string kKeyNames = "names";
inline const std::string kKeyCalendarName = "calendar_name";
inline const std::string kKeySeasonName = "season_name";
inline const std::string kKeyWeekName = "week_name";
inline const std::string kKeyBusinessDay = "business_day";
// Tolm NG and Jvx 330 files write business-day switching times under this
// spelling; their turn key stays kKeyTurnBusinessDay.
inline const std::string kKeyBussinessDay = "bussiness_day";
inline const std::string kKeySaturday = "saturday";
inline const std::string kKeySunday = "sunday";
inline const std::string kKeyHoliday = "holiday";
inline const std::string kKeyTurnBusinessDay = "turn_business_day";
inline const std::string kKeyTurnSaturday = "turn_saturday";
inline const std::string kKeyTurnSunday = "turn_sunday";
inline const std::string kKeyTurnHoliday = "turn_holiday";

// Value formats of scaled readings.
inline const std::string kFormatDefault = "DEFAULT";
inline const std::string kFormatScale1 = "{:01.0f}";
inline const std::string kFormatScale10 = "{:01.01f}";
inline const std::string kFormatScaleOther = "{:01.02f}";  // also scale 100
inline const std::string kFormatScale100 = kFormatScaleOther;
inline const std::string kFormatScale1000 = "{:01.03f}";
inline const std::string kFormatScale10000 = "{:01.04f}";  // also scale 3600
inline const std::string kFormatTwoDecimals = "{:1.2f}";
inline const std::string kFormatFloat1 = "{:1.1f}";  // one decimal, no zero flag

// Patterns of indexed keys and composed values.
inline const std::string kIndexedMagnitudeKeyFormat = "{}_{:1d}";
inline const std::string kIndexedKeyFormat = "{:s}_{:1d}";
inline const std::string kFullDateValueFormat = "{:s}/{:s}/{:s}";
inline const std::string kDayMonthValueFormat = "{:s}/{:s}";
inline const std::string kHourMinuteValueFormat = "{:s}:{:s}";

// Gateway point tables: input status, metering status, remote control.
inline const std::string kGatewayYxTableFile = "HostYxTab.json";
inline const std::string kGatewayYcTableFile = "HostYcTab.json";
inline const std::string kGatewayYkTableFile = "HostYkTab.json";

// "<key>_<index>", the index counting from 1 without leading zeros.
inline std::string indexed_key(const std::string& key, std::size_t index) {
  return fmt::format("{:s}_{:1d}", key, index);
}

inline const std::string& switch_text(bool enabled) { return enabled ? kSwitchEnabled : kSwitchDisabled; }

}  // namespace sdk::utils
