#pragma once
// The Selvanto NG alarm table and its operations: look-ups by event code, id
// and name, alarm status bytes <-> per-alarm flags, and the decoders of a
// logged alarm's parameters.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dlms/parser.h"

namespace sdk::selvanto_ng {

using AlarmParameters = std::unordered_map<std::string, std::string>;
using AlarmParameterDecoder = std::function<AlarmParameters(dlms::DlmsParser&)>;

struct SelvantoNgAlarm {
  uint16_t id;  // high byte: group (0 or 1); low byte: index within the group
  std::string name;
  std::vector<int32_t> groups;
  uint8_t status_byte;  // 1-based byte of the alarm status bytes
  uint8_t bit;          // 0 = least significant
  uint8_t event_code;
  AlarmParameterDecoder decoder;

  uint8_t group() const { return static_cast<uint8_t>(id >> 8); }
  uint8_t index() const { return static_cast<uint8_t>(id & 0xFF); }
};

inline constexpr std::size_t kGroup0Alarms = 18;
inline constexpr std::size_t kGroup1Alarms = 35;
// Alarm status bytes the meter keeps.
inline constexpr std::size_t kAlarmStatusBytes = 32;

struct SelvantoNgAlarmFlags {
  std::array<std::optional<bool>, kGroup0Alarms> group0{};
  std::array<std::optional<bool>, kGroup1Alarms> group1{};
};

// The 53 alarm rows in table order; built on first use, read only afterwards.
const std::vector<SelvantoNgAlarm>& dlms_event_descriptions();

// SelvantoNgExceptions 90 (ALARM_NOT_FOUND) when no row has the code.
SelvantoNgAlarm find_alarm_by_event_code(uint8_t event_code);
// SelvantoNgExceptions 93 (UNKNOWN_ALARM_NAME) when no row matches.
std::string alarm_name_of_id(uint16_t id);
uint16_t alarm_id_of_name(const std::string& name);

// Flags of the alarms whose status byte lies within `status`; others unchanged.
void alarm_flags_from_status_bytes(SelvantoNgAlarmFlags& flags, const std::vector<uint8_t>& status);
// Resizes `status` to 32 bytes, then sets or clears the bit of every present flag.
void alarm_status_bytes_from_flags(const SelvantoNgAlarmFlags& flags, std::vector<uint8_t>& status);
// std::out_of_range for an index beyond the group.
void set_alarm_flag_group0(SelvantoNgAlarmFlags& flags, std::size_t index, bool value);
void set_alarm_flag_group1(SelvantoNgAlarmFlags& flags, std::size_t index, bool value);

// Parameter decoders, as the rows name them.
AlarmParameters decode_cpu_address(dlms::DlmsParser& parser);
AlarmParameters decode_mm_address(dlms::DlmsParser& parser);
AlarmParameters decode_rc_address(dlms::DlmsParser& parser);
AlarmParameters decode_door_state(dlms::DlmsParser& parser);
AlarmParameters decode_cpu_date_time(dlms::DlmsParser& parser);
AlarmParameters decode_rc_date_time(dlms::DlmsParser& parser);
AlarmParameters decode_flags(dlms::DlmsParser& parser);
AlarmParameters decode_firmware_after(dlms::DlmsParser& parser);
AlarmParameters decode_firmware_before(dlms::DlmsParser& parser);
AlarmParameters decode_temperature(dlms::DlmsParser& parser);

}  // namespace sdk::selvanto_ng
