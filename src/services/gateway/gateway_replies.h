#pragma once
// Reply builders of the gateway's Modbus device RPCs, and the conversions of
// request values into what the device operations take.
#include <cstdint>

#include "gateway/exec_reset_battery_setting.pb.h"
#include "gateway/gateway_device_info.pb.h"
#include "gateway/gateway_input_status.pb.h"
#include "gateway/gateway_metering_status.pb.h"
#include "gateway/get_battery_setting.pb.h"
#include "gateway/recloser_input_status.pb.h"
#include "gateway/recloser_metering_status.pb.h"
#include "gateway/recloser_remote_control.pb.h"
#include "gateway/set_battery_setting.pb.h"
#include "modbus/gateway.h"
#include "utils/commons.pb.h"

namespace tvx::gateway {

// The device unit code as sdk.UnityProto; code 10 and codes not in the
// table give UNKNOWN_UNITY.
sdk::UnityProto unit_to_unity_proto(std::int32_t unit_code);

// RECLOSER_1..RECLOSER_9 -> 0..8; any other value raises
// GatewayErrorInvalidRecloserIndex (nothing is sent).
int recloser_index_from_proto(int recloser_index);

// ENABLED -> 1, DISABLED -> 0, UNKNOWN_ENABLED_DISABLED -> 2; any other value
// raises GatewayErrorUnknownResponseToEnabledDisabled.
std::uint8_t enabled_disabled_to_flag(int status);
// Eight values (unit code 39, scale 1) and the flag, validated before any frame.
sdk::gateway::BatterySettings battery_settings_from_params(const SetBatterySettingsParams& params);

GatewayDeviceInfoReply make_device_info_reply(const sdk::gateway::GatewayDeviceList& list);
GatewayInputStatusReply make_gateway_input_status_reply(const sdk::gateway::GatewayInputFlags& record);
GatewayMeteringStatusReply make_gateway_metering_status_reply(const sdk::gateway::GatewayMeteringValues& record);
GetBatterySettingsReply make_battery_settings_reply(const sdk::gateway::BatterySettings& record);
RecloserInputStatusReply make_recloser_input_status_reply(const sdk::gateway::RecloserInputFlags& record);
RecloserMeteringStatusReply make_recloser_metering_status_reply(const sdk::gateway::RecloserMeteringValues& record);
// "dd/mm/yyyy hh:mm:ss" of the local time when built.
RecloserRemoteControlReply make_recloser_remote_control_reply();
// As stamped, with general_input.battery_low_voltage_alarm = FAIL_REMOTE_CONTROL.
RecloserRemoteControlReply make_recloser_alarm_reset_reply();
RecloserRemoteControlReply make_empty_recloser_remote_control_reply();

}  // namespace tvx::gateway
