#include "services/gateway/gateway_replies.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <variant>

#include "common/tristate.h"
#include "controller/gateway/gateway_errors.h"

namespace tvx::gateway {
namespace {

using sdk::common::bool_to_tristate_enum;
using sdk::modbus::ModbusValue;

// Index: device unit code 0..22.
constexpr std::array<sdk::UnityProto, 23> kUnits = {
    sdk::A,         sdk::AH,      sdk::DAY,     sdk::M3,      sdk::L_PER_HOUR,    sdk::dL_PER_HOUR,
    sdk::MILI_VOLT, sdk::KWH,     sdk::KPA,     sdk::H,       sdk::UNKNOWN_UNITY, sdk::V,
    sdk::VA,        sdk::VAR,     sdk::VARH,    sdk::CELSIUS, sdk::WITHOUT_UNITY, sdk::DATE_TIME,
    sdk::W,         sdk::SECONDS, sdk::MINUTES, sdk::HOURS,   sdk::PERCENT,
};

float as_float(const ModbusValue& v) {
  return std::visit([](auto x) { return static_cast<float>(x); }, v.value);
}
unsigned as_integer(const ModbusValue& v) {
  return std::visit([](auto x) { return static_cast<unsigned>(x); }, v.value);
}

void put_float(const ModbusValue& v, sdk::ValueUnityProto& out) {
  out.set_value(fmt::format("{:01.2f}", as_float(v)));
  out.set_unity(unit_to_unity_proto(v.unit));
}

void put_padded(const ModbusValue& v, sdk::ValueUnityProto& out) {
  out.set_value(fmt::format("{:04d}", as_integer(v)));
  out.set_unity(unit_to_unity_proto(v.unit));
}

EnabledDisabledProto flag(std::uint8_t byte) { return bool_to_tristate_enum<EnabledDisabledProto>(byte); }

// Field of GatewayInputStatusParams (number i + 1) -> flag of the record.
constexpr std::array<int, 36> kGatewayInputFlag = {7,  6,  5,  4,  3,  2,  1,  0,  15, 14, 13, 12,
                                                   11, 10, 9,  8,  23, 22, 21, 20, 19, 18, 17, 16,
                                                   31, 29, 29, 28, 27, 30, 26, 25, 24, 34, 33, 32};

// Sets enum field number k + 1 of `message` from flag source(k) of `flags`.
template <typename Flags, typename Source>
void fill_flags(google::protobuf::Message& message, const Flags& flags, Source source) {
  const auto* descriptor = message.GetDescriptor();
  const auto* reflection = message.GetReflection();
  for (int k = 0; k < descriptor->field_count(); ++k) {
    const auto* field = descriptor->FindFieldByNumber(k + 1);
    reflection->SetEnumValue(&message, field, flag(flags.at(source(static_cast<std::size_t>(k)))));
  }
}

std::string local_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                     local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

sdk::UnityProto unit_to_unity_proto(std::int32_t unit_code) {
  if (unit_code < 0 || unit_code >= static_cast<std::int32_t>(kUnits.size())) return sdk::UNKNOWN_UNITY;
  return kUnits[static_cast<std::size_t>(unit_code)];
}

int recloser_index_from_proto(int recloser_index) {
  if (recloser_index < RECLOSER_1 || recloser_index > RECLOSER_9) throw GatewayErrorInvalidRecloserIndex();
  return recloser_index - RECLOSER_1;
}

std::uint8_t enabled_disabled_to_flag(int status) {
  switch (status) {
    case ENABLED:
      return 1;
    case DISABLED:
      return 0;
    case UNKNOWN_ENABLED_DISABLED:
      return 2;
    default:
      throw GatewayErrorUnknownResponseToEnabledDisabled();
  }
}

sdk::gateway::BatterySettings battery_settings_from_params(const SetBatterySettingsParams& p) {
  const auto entry = [](float value) { return ModbusValue{value, sdk::modbus::kUnitNotRead, 1}; };
  sdk::gateway::BatterySettings s;
  s.capacity = entry(p.capacity_ah());
  s.health_threshold = entry(p.health_threshold_porcent());
  s.cut_off_voltage = entry(p.cut_off_voltage_v());
  s.alarm_threshold = entry(p.alarm_threshold_porcent());
  s.battery_margin = entry(p.battery_margin_porcent());
  s.auto_activation = enabled_disabled_to_flag(p.auto_activation_status());
  s.activation_cycle = entry(p.activation_cycle_day());
  s.charging_interval = entry(p.charging_interval_day());
  s.tail_current_interval = entry(p.tail_current_interval_h());
  return s;
}

GatewayDeviceInfoReply make_device_info_reply(const sdk::gateway::GatewayDeviceList& list) {
  GatewayDeviceInfoReply reply;
  if (list.devices.empty()) return reply;
  // The frequency word (the word after the addresses), written divided by ten.
  const std::string frequency = fmt::format("{:03d}", list.last_word / 10);
  auto* entries = reply.mutable_results()->mutable_access_device_information();
  for (std::size_t i = 0; i < list.devices.size(); ++i) {
    HeaderRecloserProto* entry = entries->Add();
    entry->set_index(fmt::format("{:02d}", i + 1));
    entry->set_type(TYPE_DEVICE_RECLOSER);
    entry->set_lora_addr(fmt::format("{:03d}", list.devices[i]));
    entry->set_lora_freq(frequency);
    entry->set_status(STATUS_DEVICE_ONLINE);
    entry->set_is_coordinate(ENABLED);
  }
  return reply;
}

GatewayInputStatusReply make_gateway_input_status_reply(const sdk::gateway::GatewayInputFlags& record) {
  GatewayInputStatusReply reply;
  fill_flags(*reply.mutable_results(), record.flags,
             [](std::size_t k) { return static_cast<std::size_t>(kGatewayInputFlag[k]); });
  return reply;
}

GatewayMeteringStatusReply make_gateway_metering_status_reply(const sdk::gateway::GatewayMeteringValues& r) {
  GatewayMeteringStatusReply reply;
  GatewayMeteringStatusData& d = *reply.mutable_results();
  d.mutable_time_sync_mode()->set_hour(fmt::format("{:04d}", r.hour));
  d.mutable_time_sync_mode()->set_minute(fmt::format("{:04d}", r.minute));
  put_float(r.battery_voltage, *d.mutable_battery_voltage());
  put_float(r.capacitor_voltage, *d.mutable_capacitive_voltage());
  d.set_longitude(r.longitude);
  d.set_latitude(r.latitude);
  put_padded(r.maximum_discharge_duration, *d.mutable_maximum_dischard_duration());
  put_padded(r.current_discharge_duration, *d.mutable_current_dischard_duration());
  return reply;
}

GetBatterySettingsReply make_battery_settings_reply(const sdk::gateway::BatterySettings& s) {
  GetBatterySettingsReply reply;
  GetBatterySettingsParams& p = *reply.mutable_results();
  put_float(s.capacity, *p.mutable_capacity_ah());
  put_float(s.health_threshold, *p.mutable_health_threshold_porcent());
  put_float(s.cut_off_voltage, *p.mutable_cut_off_voltage_v());
  put_float(s.alarm_threshold, *p.mutable_alarm_threshold_porcent());
  put_float(s.battery_margin, *p.mutable_battery_margin_porcent());
  p.set_auto_activation_status(flag(s.auto_activation));
  put_float(s.activation_cycle, *p.mutable_activation_cycle_day());
  put_float(s.charging_interval, *p.mutable_charging_interval_day());
  put_float(s.tail_current_interval, *p.mutable_tail_current_interval_h());
  return reply;
}

RecloserInputStatusReply make_recloser_input_status_reply(const sdk::gateway::RecloserInputFlags& record) {
  RecloserInputStatusReply reply;
  fill_flags(*reply.mutable_data(), record.flags, [](std::size_t k) { return k; });
  return reply;
}

RecloserMeteringStatusReply make_recloser_metering_status_reply(const sdk::gateway::RecloserMeteringValues& r) {
  RecloserMeteringStatusReply reply;
  MeteringSignals& m = *reply.mutable_results()->mutable_metering_signals();
  put_float(r.metering_current, *m.mutable_metering_current());
  put_float(r.protection_current, *m.mutable_protection_current());
  put_float(r.remaining_contact_wear, *m.mutable_remaining_contact_wear());
  put_float(r.alarm_triggering_current, *m.mutable_alarm_triggering_current());
  put_float(r.fault_tripping_current, *m.mutable_fault_tripping_current());
  m.set_recloser_opening_times(r.recloser_opening_times);
  m.set_recloser_closing_times(r.recloser_closing_times);
  m.set_opening_quantity_lora(r.opening_quantity_lora);
  m.set_opening_quantity_protection(r.opening_quantity_protection);
  m.set_opening_quantity_protection_trip_blocking(r.opening_quantity_protection_trip_blocking);
  m.set_opening_quantity_protection_mechanical_joystick(r.opening_quantity_protection_mechanical_joystick);
  m.set_experimental_coincidence_times(r.experimental_coincidence_times);
  m.set_experiment_target_times(r.experiment_target_times);
  ProtectionSignals& p = *reply.mutable_results()->mutable_protection_signals();
  put_float(r.amplify_channel_current, *p.mutable_amplify_channel_current());
  put_float(r.normal_channel_current, *p.mutable_normal_channel_current());
  put_float(r.supply_voltage_cpu, *p.mutable_supply_voltage_of_cpu());
  put_float(r.supply_voltage_power_ct, *p.mutable_supply_voltage_of_power_ct());
  put_float(r.supply_voltage_activator, *p.mutable_supply_voltage_of_activator());
  put_float(r.battery_voltage, *p.mutable_battery_voltage());
  put_float(r.mcu_voltage, *p.mutable_mcu_voltage());
  return reply;
}

RecloserRemoteControlReply make_recloser_remote_control_reply() {
  RecloserRemoteControlReply reply;
  reply.mutable_results()->set_date_time(local_stamp());
  return reply;
}

RecloserRemoteControlReply make_recloser_alarm_reset_reply() {
  RecloserRemoteControlReply reply = make_recloser_remote_control_reply();
  reply.mutable_results()->mutable_general_input()->set_battery_low_voltage_alarm(FAIL_REMOTE_CONTROL);
  return reply;
}

RecloserRemoteControlReply make_empty_recloser_remote_control_reply() { return {}; }

}  // namespace tvx::gateway
