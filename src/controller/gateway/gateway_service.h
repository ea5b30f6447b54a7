#pragma once
// The device of one gateway call: the gateway meter over the call's Modbus
// serializer, owned here. Every operation is forwarded unchanged; nothing is
// caught or converted, and building the object sends nothing.
#include <cstdint>
#include <memory>
#include <utility>

#include "modbus/gateway.h"
#include "modbus/modbus_serializer.h"

namespace tvx::gateway {

class GatewayService {
 public:
  using Gateway = sdk::gateway::Gateway;
  explicit GatewayService(std::unique_ptr<Gateway> meter) : meter_(std::move(meter)) {}

  sdk::gateway::GatewayInputFlags get_gateway_input_status() { return meter_->get_gateway_input_status(); }
  sdk::gateway::RecloserInputFlags get_recloser_input_status(int index) {
    return meter_->get_recloser_input_status(wire(index));
  }
  sdk::gateway::GatewayMeteringValues get_gateway_metering_status() { return meter_->get_gateway_metering_status(); }
  sdk::gateway::RecloserMeteringValues get_recloser_metering_status(int index) {
    return meter_->get_recloser_metering_status(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_reclosing_opening(int index) {
    return meter_->exec_recloser_reclosing_opening(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_reclosing_close(int index) {
    return meter_->exec_recloser_reclosing_close(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_control_on(int index) {
    return meter_->exec_recloser_control_on(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_reclosing_control_off(int index) {
    return meter_->exec_recloser_control_off(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_signal_reset_alarms_on(int index) {
    return meter_->exec_recloser_signal_reset_alarms_on(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_signal_reset_alarms_off(int index) {
    return meter_->exec_recloser_signal_reset_alarms_off(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_battery_charging_for_capacitor_activate(int index) {
    return meter_->exec_recloser_battery_charging_activate(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_battery_charging_for_capacitor_deactivate(int index) {
    return meter_->exec_recloser_battery_charging_deactivate(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_control_module_reboot_on(int index) {
    return meter_->exec_recloser_control_module_reboot_on(wire(index));
  }
  sdk::gateway::RecloserInputFlags recloser_control_module_reboot_off(int index) {
    return meter_->exec_recloser_control_module_reboot_off(wire(index));
  }
  sdk::gateway::GatewayDeviceList get_device_info() { return meter_->get_device_info(); }
  sdk::gateway::BatterySettings get_battery_setting() { return meter_->get_battery_setting(); }
  std::uint16_t set_battery_setting(sdk::gateway::BatterySettings settings) {
    return meter_->set_battery_setting(std::move(settings));
  }
  std::uint16_t exec_reset_battery_setting() { return meter_->exec_reset_battery_setting(); }
  std::uint16_t set_stop_battery_activation() { return meter_->set_stop_battery_activation(); }
  std::uint16_t reset_stop_battery_activation() { return meter_->reset_stop_battery_activation(); }
  std::uint16_t set_stop_battery_discharge() { return meter_->set_stop_battery_discharge(); }
  std::uint16_t reset_stop_battery_discharge() { return meter_->reset_stop_battery_discharge(); }
  std::uint16_t set_battery_activation() { return meter_->set_battery_activation(); }
  std::uint16_t reset_battery_activation() { return meter_->reset_battery_activation(); }
  std::uint16_t reset_battery_life() { return meter_->reset_battery_life(); }
  std::uint16_t set_battery_life() { return meter_->set_battery_life(); }

 private:
  // Recloser indexes are 0 to 9 (the callers check them).
  static std::uint16_t wire(int index) { return static_cast<std::uint16_t>(index); }

  std::unique_ptr<Gateway> meter_;
};

// A gateway meter over `serializer`, which must outlive the holder.
GatewayService make_gateway_meter(sdk::modbus::ModbusSerializer& serializer);

}  // namespace tvx::gateway
