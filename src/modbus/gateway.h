#pragma once
// The gateway's operations and records: its own inputs and metering, the
// blocks of the up to nine reclosers behind it, their remote controls, and
// the battery settings and coils.
#include <array>
#include <cstdint>
#include <vector>

#include "modbus/modbus_value.h"

namespace sdk::gateway {

using modbus::ModbusValue;

// Flags are one byte each, 0 or 1.
struct GatewayInputFlags {
  std::array<std::uint8_t, 36> flags{};
};

struct RecloserInputFlags {
  std::array<std::uint8_t, 48> flags{};
};

struct GatewayMeteringValues {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  ModbusValue battery_voltage;
  ModbusValue capacitor_voltage;
  std::uint16_t longitude = 0;
  std::uint16_t latitude = 0;
  ModbusValue maximum_discharge_duration;  // 16-bit value in seconds, minutes or hours
  ModbusValue current_discharge_duration;
};

struct RecloserMeteringValues {
  ModbusValue metering_current;
  ModbusValue protection_current;
  ModbusValue remaining_contact_wear;
  ModbusValue alarm_triggering_current;
  ModbusValue fault_tripping_current;
  std::uint16_t recloser_opening_times = 0;
  std::uint16_t recloser_closing_times = 0;
  std::uint16_t opening_quantity_lora = 0;
  std::uint16_t opening_quantity_protection = 0;
  std::uint16_t opening_quantity_protection_trip_blocking = 0;
  std::uint16_t opening_quantity_protection_mechanical_joystick = 0;
  std::uint16_t experimental_coincidence_times = 0;
  std::uint16_t experiment_target_times = 0;
  ModbusValue amplify_channel_current;
  ModbusValue normal_channel_current;
  ModbusValue supply_voltage_cpu;
  ModbusValue supply_voltage_power_ct;
  ModbusValue supply_voltage_activator;
  ModbusValue battery_voltage;
  ModbusValue mcu_voltage;
};

struct GatewayDeviceList {
  std::uint8_t count = 0;
  std::vector<std::uint16_t> devices;
  std::uint16_t last_word = 0;
};

struct BatterySettings {
  ModbusValue capacity;
  ModbusValue health_threshold;
  ModbusValue cut_off_voltage;
  ModbusValue alarm_threshold;
  ModbusValue battery_margin;
  std::uint8_t auto_activation = 0;
  ModbusValue activation_cycle;
  ModbusValue charging_interval;
  ModbusValue tail_current_interval;
};

// Reclosers are numbered 0 to 8 for reclosers 1 to 9.
class Gateway {
 public:
  virtual ~Gateway() = default;

  virtual GatewayInputFlags get_gateway_input_status() = 0;
  virtual RecloserInputFlags get_recloser_input_status(std::uint16_t index) = 0;
  virtual GatewayMeteringValues get_gateway_metering_status() = 0;
  virtual RecloserMeteringValues get_recloser_metering_status(std::uint16_t index) = 0;
  // Remote controls: the recloser's input status once the command is confirmed.
  virtual RecloserInputFlags exec_recloser_reclosing_opening(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_reclosing_close(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_control_on(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_control_off(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_signal_reset_alarms_on(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_signal_reset_alarms_off(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_battery_charging_activate(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_battery_charging_deactivate(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_control_module_reboot_on(std::uint16_t index) = 0;
  virtual RecloserInputFlags exec_recloser_control_module_reboot_off(std::uint16_t index) = 0;
  virtual GatewayDeviceList get_device_info() = 0;
  virtual BatterySettings get_battery_setting() = 0;
  virtual std::uint16_t set_battery_setting(BatterySettings settings) = 0;
  virtual std::uint16_t exec_reset_battery_setting() = 0;
  virtual std::uint16_t set_stop_battery_activation() = 0;
  virtual std::uint16_t reset_stop_battery_activation() = 0;
  virtual std::uint16_t set_stop_battery_discharge() = 0;
  virtual std::uint16_t reset_stop_battery_discharge() = 0;
  virtual std::uint16_t set_battery_activation() = 0;
  virtual std::uint16_t reset_battery_activation() = 0;
  virtual std::uint16_t reset_battery_life() = 0;
  virtual std::uint16_t set_battery_life() = 0;
};

}  // namespace sdk::gateway
