#pragma once
// Reply builders (`_to_grpc`) and request converters (`_from_grpc`) of the
// Selvanto NG RPCs built so far.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "controller/selvanto_ng/selvanto_ng_service.h"
#include "selvanto_ng/commands/alarm_configuration.pb.h"
#include "selvanto_ng/commands/exec_reset_load_profile.pb.h"
#include "selvanto_ng/commands/exec_reset_registers.pb.h"
#include "selvanto_ng/commands/get_alarms_cs_registers.pb.h"
#include "selvanto_ng/commands/get_date_time.pb.h"
#include "selvanto_ng/commands/get_leds_configuration.pb.h"
#include "selvanto_ng/commands/get_register_mode.pb.h"
#include "selvanto_ng/commands/get_reversion_relay.pb.h"
#include "selvanto_ng/commands/set_cmds_default_response.pb.h"
#include "selvanto_ng/commands/set_leds_configuration.pb.h"
#include "selvanto_ng/commands/set_register_mode.pb.h"
#include "selvanto_ng/commands/set_reversion_relay.pb.h"
#include "selvanto_ng/commands/user_vip.pb.h"
#include "selvanto_ng/commands/wifi_parameters.pb.h"
#include "services/selvanto_ng/selvanto_ng_converters.h"

namespace tvx::selvanto_ng {

void fill_selvanto_ng_header(const SelvantoNgHeader& header, SelvantoNgHeaderProto* out);

// The reply of every Set and most Exec RPCs once the unit has carried the
// command out: the header and CMD_EXECUTION_SUCCESSFUL.
SelvantoNgSetCommandsDefaultReply make_set_commands_default_reply(const SelvantoNgHeader& header);

GetDateTimeReply get_date_time_to_grpc(const SelvantoNgHeader& header, const sdk::utils::SdkDateTime& clock);

// CLEAR_EVENT 0x01, CLEAR_DRPC 0x11, CLEAR_V_INT 0x12, CLEAR_V_INT_DRPC 0x13;
// anything else is refused with reason NOT_FOUND_PARAMS_EVENTS.
std::uint8_t exec_reset_registers_from_grpc(int event);
// GROUP_1..GROUP_8 give 0..7, ALL_GROUPS 8; anything else INVALID_VALUE.
std::int32_t exec_clear_load_profile_memory_from_grpc(int group);

// --- alarms -------------------------------------------------------------
inline constexpr std::size_t kCpuAlarms = 18;
inline constexpr std::size_t kRcAlarms = 35;

// The unit's alarm flags: the CPU's 18, then the RC's 35.
struct AlarmConfiguration {
  std::array<AlarmFlag, kCpuAlarms> cpu{};
  std::array<AlarmFlag, kRcAlarms> rc{};
};
AlarmConfigurationReply get_alarm_configuration_to_grpc(const SelvantoNgHeader& header,
                                                        const AlarmConfiguration& alarms);

// One logged CS alarm: when, what, and its sets of (key, value) texts.
struct CsAlarmRecord {
  std::string datetime;
  std::string event;
  std::vector<std::vector<std::pair<std::string, std::string>>> meter_infos;
};
GetAlarmsCsRegistersReply get_alarms_cs_registers_to_grpc(const SelvantoNgHeader& header,
                                                          const std::vector<CsAlarmRecord>& alarms);

// The write form of SetAlarmConfiguration: {state, present} per alarm.
struct AlarmState {
  std::uint8_t state = 0;
  std::uint8_t present = 0;
};
struct AlarmStates {
  std::array<AlarmState, kCpuAlarms> cpu{};
  std::array<AlarmState, kRcAlarms> rc{};
};
// Names looked up in the alarm table (UNKNOWN_ALARM_NAME for none); a name
// of the other unit is skipped; ENABLED 1, DISABLED 0, any other value
// NOT_FOUND_PARAMS_EVENTS.
AlarmStates set_alarm_configuration_from_grpc(const SetAlarmConfigurationRequest& request);

// --- small settings -------------------------------------------------------
struct LedsConfiguration {
  std::uint8_t reactive = 2;   // 0 relay, 1 reactive pulse, 2 unset
  std::uint8_t auxiliary = 4;  // 0 disabled, 1 voltage, 2 reverse current, 3 relay status, 4 unset
};
GetLedsConfigurationReply get_leds_configuration_to_grpc(const SelvantoNgHeader& header, const LedsConfiguration& leds);
LedsConfiguration set_leds_configuration_from_grpc(const SetLedsConfigurationParams& params);

// 3 bidirectional, 66 unidirectional.
GetRegisterModeReply get_register_mode_to_grpc(const SelvantoNgHeader& header, std::uint8_t mode);
std::uint8_t set_register_mode_from_grpc(const SetRegisterModeRequest& request);

// Door-open alarm, collective opening, collective closing, HHU writes.
using ReversionRelayOptions = std::array<std::uint8_t, 4>;
struct ReversionRelayWrite {
  std::array<std::uint8_t, 4> set{};   // 1 only for an option present and enabled
  std::array<std::uint8_t, 4> code{};  // 1 enabled, 0 disabled, 2 other
};
GetReversionRelayReply get_reversion_relay_to_grpc(const SelvantoNgHeader& header,
                                                   const ReversionRelayOptions& options);
ReversionRelayWrite set_reversion_relay_from_grpc(const SetReversionRelayRequest& request);
// The byte the unit takes: bit i set exactly when set byte i is 1.
std::uint8_t reversion_relay_mask(const ReversionRelayWrite& write);

// 0 VIP (ENABLED), 4 normal user.
GetVipUserReply get_user_vip_to_grpc(const SelvantoNgHeader& header, std::uint8_t vip);
std::uint8_t set_user_vip_from_grpc(const UserVipData& params);

struct WifiParameters {
  std::string ssid;
  std::string password;
};
GetWifiParametersReply get_wifi_parameters_to_grpc(const SelvantoNgHeader& header, const WifiParameters& wifi);

}  // namespace tvx::selvanto_ng
