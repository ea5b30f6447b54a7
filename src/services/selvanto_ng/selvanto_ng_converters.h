#pragma once
// The Selvanto NG converters the reply builders and request converters
// share: meter codes to the schema's enumerations and back, the text-based
// date and time messages, the default calendar names, and the alarm, event
// and voltage-interruption fillers. Stateless; the tables they read are
// built once.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/selvanto_ng/selvanto_ng_tables.h"
#include "dlms/special_cmd/special_cmd_listener.h"
#include "selvanto_ng/commands/alarm_configuration.pb.h"
#include "selvanto_ng/commands/event_enabled.pb.h"
#include "selvanto_ng/commands/get_voltage_interruption_registers.pb.h"
#include "utils/calendar.h"
#include "utils/commons.pb.h"

namespace tvx::selvanto_ng {

// --- enumerations (meter code <-> schema number); "otherwise" 0 unless noted
std::int32_t auxiliary_led_operation_to_grpc(std::int32_t code);           // 0..3 -> 1..4
std::int32_t auxiliary_led_operation_from_grpc(std::int32_t value);        // 1..4 -> 0..3, else 4
std::int32_t leds_reactive_relay_from_grpc(std::int32_t value);            // 1 -> 0, 2 -> 1, else 2
std::int32_t register_mode_to_grpc(std::int32_t code);                     // 3 -> 1, 66 -> 2
std::int32_t register_mode_from_grpc(std::int32_t value);                  // 1 -> 3, 2 -> 66, else reason 89
std::int32_t meter_type_phases_to_grpc(std::int32_t code);                 // 0..2 -> 1..3
std::int32_t info_meter_to_grpc(std::int32_t code);                        // 0, 1, 2, 4, 8, 16 -> 1..6
std::int32_t exit_status_to_grpc(std::int32_t code);                       // 0 -> 1, 1 -> 2
std::int32_t vip_user_to_grpc(std::int32_t code);                          // 0 -> 1, 4 -> 2
std::int32_t reason_to_disconnection_to_grpc(std::int32_t code);           // the meter-status reply's codes
std::int32_t disconnect_reason_to_grpc(std::int32_t code);                 // the disconnected-reason reply's codes
std::int32_t day_turn_to_grpc(std::int32_t code);                          // 1..8 kept
std::int32_t energy_registers_reading_type_from_grpc(std::int32_t value);  // 1..3 kept, else reason 35
std::int32_t load_profile_group_from_grpc(std::int32_t value);             // 1..5 -> 0..4, else reason 88
std::int32_t relay_status_communication_to_grpc(std::int32_t code);        // 1..8 -> 3..10

// --- dates and times ----------------------------------------------------------
// Day, month, hour, minute, second "{:02d}", year "{:04d}", always numeric.
void fill_date_time_proto(const sdk::utils::SdkDateTime& value, sdk::DateTimeProto* out);
// Day clamped to the month, weekday computed (Sunday 1). A date part that
// does not parse is reason INVALID_DATE_SELECTED, a time part
// INVALID_TIME_SELECTED.
sdk::utils::SdkDateTime date_time_from_grpc(const sdk::DateTimeProto& value);
// The same date, weekday Monday 1 to Sunday 7.
sdk::utils::SdkDate date_from_grpc(const sdk::DateProto& value);
// Year 0xFFFF (any), weekday 0; parse failures pass unchanged.
sdk::utils::SdkDate date_md_from_grpc(const sdk::DateMDProto& value);
std::pair<std::uint8_t, std::uint8_t> time_hm_from_grpc(const sdk::TimeHMProto& value);

struct CalendarNames {
  std::string calendar = "CALEND";
  std::string season = "SEASON";
  std::string week = "SEMANA";
};
inline CalendarNames default_calendar_names() { return CalendarNames{}; }

// --- reply maps -----------------------------------------------------------
// An alarm's flag, when the unit reported it.
using AlarmFlag = std::optional<bool>;
// Kind 0 the CPU's alarms into `cpu`, kind 1 the RC's into `rc`: each present
// flag under its alarm's name (reason UNKNOWN_ALARM_NAME for one without),
// ENABLED or DISABLED; the first value of a name stays.
void alarm_settings_to_grpc(const std::vector<AlarmFlag>& flags, int kind, ConfigurateAlarm* out);
// Every event of the table as DISABLED in its group's map, then the enabled
// numbers of each group as ENABLED (an enabled number without a row fails
// with "Evento não encontrado!").
void events_enabled_to_grpc(const EventLists& enabled, Events* out);
// One record of a voltage-interruption reply: value t with channel t + 1,
// and for the columns coded 234 and 235 its duration split into days,
// hours, minutes, seconds and milliseconds. The milliseconds form takes the
// value as milliseconds, the seconds form as seconds; a value that is no
// number or too large for a duration is the unit's bad value
// (DlmsParserInternalError), never a wrapped count.
void voltage_interruptions_ms_to_grpc(VoltageInterruptionData* reply,
                                      const std::vector<sdk::dlms::special_cmd::CaptureObjCtx>& columns,
                                      const std::vector<std::string>& values);
void voltage_interruptions_s_to_grpc(VoltageInterruptionData* reply,
                                     const std::vector<sdk::dlms::special_cmd::CaptureObjCtx>& columns,
                                     const std::vector<std::string>& values);

}  // namespace tvx::selvanto_ng
