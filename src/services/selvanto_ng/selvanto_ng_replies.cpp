#include "services/selvanto_ng/selvanto_ng_replies.h"

#include <stdexcept>

#include "controller/dlms_kit/reply_fillers.h"
#include "dlms/tables/selvanto_ng_alarms.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace tvx::selvanto_ng {

void fill_selvanto_ng_header(const SelvantoNgHeader& header, SelvantoNgHeaderProto* out) {
  out->set_date(header.date);
  out->set_time(header.time);
  out->set_model(header.model);
  out->set_serial_number(header.serial_number);
  out->set_software_version(header.software_version);
}

SelvantoNgSetCommandsDefaultReply make_set_commands_default_reply(const SelvantoNgHeader& header) {
  SelvantoNgSetCommandsDefaultReply reply;
  fill_selvanto_ng_header(header, reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_status(sdk::CMD_EXECUTION_SUCCESSFUL);
  return reply;
}

GetDateTimeReply get_date_time_to_grpc(const SelvantoNgHeader& header, const sdk::utils::SdkDateTime& clock) {
  GetDateTimeReply reply;
  fill_selvanto_ng_header(header, reply.mutable_data()->mutable_header());
  fill_date_time_proto(clock, reply.mutable_data()->mutable_date_time());
  return reply;
}

std::uint8_t exec_reset_registers_from_grpc(int event) {
  switch (event) {
    case CLEAR_EVENT:
      return 0x01;
    case CLEAR_DRPC:
      return 0x11;
    case CLEAR_V_INT:
      return 0x12;
    case CLEAR_V_INT_DRPC:
      return 0x13;
    default:
      throw sdk::selvanto_ng::SelvantoNgExceptions(
          sdk::selvanto_ng::kSelvantoNgKind, sdk::selvanto_ng::SelvantoNgExceptionReason::NOT_FOUND_PARAMS_EVENTS);
  }
}

std::int32_t exec_clear_load_profile_memory_from_grpc(int group) {
  if (group >= GROUP_1 && group <= GROUP_8) return group - 1;
  if (group == ALL_GROUPS) return 8;
  throw sdk::selvanto_ng::SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind,
                                               sdk::selvanto_ng::SelvantoNgExceptionReason::INVALID_VALUE);
}

AlarmConfigurationReply get_alarm_configuration_to_grpc(const SelvantoNgHeader& header,
                                                        const AlarmConfiguration& alarms) {
  AlarmConfigurationReply reply;
  auto* data = reply.mutable_data();
  fill_selvanto_ng_header(header, data->mutable_header());
  auto* settings = data->mutable_alarm_settings();
  alarm_settings_to_grpc(std::vector<AlarmFlag>(alarms.cpu.begin(), alarms.cpu.end()), 0, settings);
  alarm_settings_to_grpc(std::vector<AlarmFlag>(alarms.rc.begin(), alarms.rc.end()), 1, settings);
  return reply;
}

GetAlarmsCsRegistersReply get_alarms_cs_registers_to_grpc(const SelvantoNgHeader& header,
                                                          const std::vector<CsAlarmRecord>& alarms) {
  GetAlarmsCsRegistersReply reply;
  auto* data = reply.mutable_data();
  fill_selvanto_ng_header(header, data->mutable_header());
  for (const auto& record : alarms) {
    auto* alarm = data->add_alarms();
    alarm->set_datetime(record.datetime);
    alarm->set_event(record.event);
    for (const auto& set : record.meter_infos) {
      auto* information = alarm->add_meter_infos()->mutable_information();
      for (const auto& [key, value] : set) (*information)[key] = value;  // a later pair replaces
    }
  }
  return reply;
}

namespace {

std::uint8_t alarm_state_from_grpc(int value) {
  if (value == sdk::ENABLED) return 1;
  if (value == sdk::DISABLED) return 0;
  throw sdk::selvanto_ng::SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind,
                                               sdk::selvanto_ng::SelvantoNgExceptionReason::NOT_FOUND_PARAMS_EVENTS);
}

template <typename Map, std::size_t N>
void alarm_states_of_unit(const Map& names, std::uint8_t unit, std::array<AlarmState, N>& states) {
  for (const auto& [name, value] : names) {
    const std::uint16_t id = sdk::selvanto_ng::alarm_id_of_name(name);
    if ((id >> 8) != unit) continue;
    states.at(id & 0xFF) = {alarm_state_from_grpc(value), 1};
  }
}

}  // namespace

AlarmStates set_alarm_configuration_from_grpc(const SetAlarmConfigurationRequest& request) {
  AlarmStates states;
  const auto& settings = request.params().alarm_settings();
  alarm_states_of_unit(settings.cpu(), 0, states.cpu);
  alarm_states_of_unit(settings.rc(), 1, states.rc);
  return states;
}

GetLedsConfigurationReply get_leds_configuration_to_grpc(const SelvantoNgHeader& header,
                                                         const LedsConfiguration& leds) {
  GetLedsConfigurationReply reply;
  auto* data = reply.mutable_data();
  fill_selvanto_ng_header(header, data->mutable_header());
  data->set_auxiliary(
      static_cast<SelvantoNgAuxiliaryLedOperationProto>(auxiliary_led_operation_to_grpc(leds.auxiliary)));
  data->set_reactive_relay(leds.reactive == 0   ? RELAY
                           : leds.reactive == 1 ? REACTIVE_PULSE
                                                : UNKNOWN_LED_CONFIGURATION_REACTIVE_RELAY_VARIABLE);
  return reply;
}

LedsConfiguration set_leds_configuration_from_grpc(const SetLedsConfigurationParams& params) {
  LedsConfiguration leds;
  leds.reactive = static_cast<std::uint8_t>(leds_reactive_relay_from_grpc(params.reactive_relay()));
  leds.auxiliary = static_cast<std::uint8_t>(auxiliary_led_operation_from_grpc(params.auxiliary()));
  return leds;
}

GetRegisterModeReply get_register_mode_to_grpc(const SelvantoNgHeader& header, std::uint8_t mode) {
  GetRegisterModeReply reply;
  auto* data = reply.mutable_data();
  fill_selvanto_ng_header(header, data->mutable_header());
  data->set_register_mode(static_cast<RegisterModeTypeProto>(register_mode_to_grpc(mode)));
  return reply;
}

std::uint8_t set_register_mode_from_grpc(const SetRegisterModeRequest& request) {
  return static_cast<std::uint8_t>(register_mode_from_grpc(request.params().register_mode()));
}

GetReversionRelayReply get_reversion_relay_to_grpc(const SelvantoNgHeader& header,
                                                   const ReversionRelayOptions& options) {
  GetReversionRelayReply reply;
  auto* data = reply.mutable_data();
  fill_selvanto_ng_header(header, data->mutable_header());
  auto* configured = data->mutable_reversion_relay()->mutable_option_to_configure();
  auto state = [](std::uint8_t flag) {
    return static_cast<sdk::EnabledDisabledProto>(dlms_kit::flag_to_enabled_disabled_proto(flag));
  };
  configured->set_door_open_alarm_enabled(state(options[0]));
  configured->set_relay_collective_open_enabled(state(options[1]));
  configured->set_execute_relay_collective_close(state(options[2]));
  configured->set_hhu_write_commands_enabled(state(options[3]));
  return reply;
}

ReversionRelayWrite set_reversion_relay_from_grpc(const SetReversionRelayRequest& request) {
  const auto& params = request.params();
  const std::array<std::pair<bool, int>, 4> options = {{
      {params.has_door_open_alarm_enabled(), params.door_open_alarm_enabled()},
      {params.has_relay_collective_open_enabled(), params.relay_collective_open_enabled()},
      {params.has_execute_relay_collective_close(), params.execute_relay_collective_close()},
      {params.has_hhu_write_commands_enabled(), params.hhu_write_commands_enabled()},
  }};
  ReversionRelayWrite write;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (!options[i].first) continue;
    write.code[i] = dlms_kit::enabled_disabled_proto_to_flag(options[i].second);
    write.set[i] = write.code[i] == 1 ? 1 : 0;
  }
  return write;
}

std::uint8_t reversion_relay_mask(const ReversionRelayWrite& write) {
  std::uint8_t mask = 0;
  for (std::size_t i = 0; i < write.set.size(); ++i) {
    if (write.set[i] == 1) mask = static_cast<std::uint8_t>(mask | (1u << i));
  }
  return mask;
}

GetVipUserReply get_user_vip_to_grpc(const SelvantoNgHeader& header, std::uint8_t vip) {
  GetVipUserReply reply;
  auto* data = reply.mutable_data();
  fill_selvanto_ng_header(header, data->mutable_header());
  data->set_user_status(vip == 0 ? sdk::ENABLED : sdk::DISABLED);
  return reply;
}

std::uint8_t set_user_vip_from_grpc(const UserVipData& params) { return params.user_status() == sdk::ENABLED ? 0 : 4; }

GetWifiParametersReply get_wifi_parameters_to_grpc(const SelvantoNgHeader& header, const WifiParameters& wifi) {
  GetWifiParametersReply reply;
  auto* data = reply.mutable_data();
  fill_selvanto_ng_header(header, data->mutable_header());
  data->set_wifi_ssid(wifi.ssid);
  data->set_wifi_password(wifi.password);
  return reply;
}

}  // namespace tvx::selvanto_ng
