#pragma once
// The device model behind the bulk water meter (Modbus RTU) and the gateway
// with its reclosers (Modbus TCP, a few RTU commands): one object with both
// interfaces, over the serializer of one request.
//
// Every reply is checked by the serializer before it is decoded here, and
// every write is judged by the device's echo of it.
#include <cstdint>
#include <unordered_map>

#include "modbus/gateway.h"
#include "modbus/modbus_serializer.h"
#include "modbus/water_meter.h"

namespace sdk::modbus {

// The water meter's factory-mode command carries a fixed word between its two
// values; it is the device's own constant and a setting here.
constexpr std::uint16_t kDefaultFactoryModeWord = 0x0000;

class ModbusMeter : public WaterMeter, public gateway::Gateway {
 public:
  explicit ModbusMeter(ModbusSerializer& serializer);

  // The register table: id -> (count, start address).
  const ModbusRegister& register_of(std::int32_t id) const;
  void set_factory_mode_word(std::uint16_t word) { factory_mode_word_ = word; }

  // ---- water meter (RTU) ----
  float get_coefficient() override;
  ModbusValue get_forward_flow_03h() override;
  ModbusValue get_forward_flow() override;
  ModbusValue get_instantaneous_flow_03h() override;
  ModbusValue get_instantaneous_flow_lh() override;
  ModbusValue get_instantaneous_flow_dlh() override;
  std::string get_meter_number() override;
  ModbusValue get_reverse_flow_03h() override;
  ModbusValue get_reverse_flow() override;
  std::uint32_t get_input_u32_16() override;
  int get_water_meter_type() override;
  ModbusValue get_water_meter_voltage_03h() override;
  ModbusValue get_water_meter_voltage() override;
  ModbusValue get_water_pressure_03h() override;
  ModbusValue get_water_pressure_04h() override;
  ModbusValue get_water_temperature() override;
  std::uint16_t set_coefficient(float value) override;
  std::uint16_t set_auto_zero(int value) override;
  std::uint16_t set_enter_factory_mode(std::uint32_t first, std::uint32_t second) override;

  // ---- gateway (TCP, RTU for the metering status and remote controls) ----
  gateway::GatewayInputFlags get_gateway_input_status() override;
  gateway::RecloserInputFlags get_recloser_input_status(std::uint16_t index) override;
  gateway::GatewayMeteringValues get_gateway_metering_status() override;
  gateway::RecloserMeteringValues get_recloser_metering_status(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_reclosing_opening(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_reclosing_close(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_control_on(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_control_off(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_signal_reset_alarms_on(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_signal_reset_alarms_off(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_battery_charging_activate(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_battery_charging_deactivate(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_control_module_reboot_on(std::uint16_t index) override;
  gateway::RecloserInputFlags exec_recloser_control_module_reboot_off(std::uint16_t index) override;
  gateway::GatewayDeviceList get_device_info() override;
  gateway::BatterySettings get_battery_setting() override;
  std::uint16_t set_battery_setting(gateway::BatterySettings settings) override;
  std::uint16_t exec_reset_battery_setting() override;
  std::uint16_t set_stop_battery_activation() override;
  std::uint16_t reset_stop_battery_activation() override;
  std::uint16_t set_stop_battery_discharge() override;
  std::uint16_t reset_stop_battery_discharge() override;
  std::uint16_t set_battery_activation() override;
  std::uint16_t reset_battery_activation() override;
  std::uint16_t reset_battery_life() override;
  std::uint16_t set_battery_life() override;

 private:
  ByteBuffer read_rtu(std::int32_t id, std::uint8_t function);
  // A TCP read's data, after the MBAP header, function code and byte count.
  ByteBuffer read_tcp_data(std::uint8_t function, const ModbusRegister& reg);
  ModbusValue read_flow(std::int32_t id, std::uint8_t function);
  ModbusValue read_u32(std::int32_t id, std::uint8_t function, std::int32_t unit);
  ModbusValue read_u16(std::int32_t id, std::uint8_t function, std::int32_t unit);
  // A write with the meter's own function to the id's start address; the
  // payload opens with the id's count.
  std::uint16_t write_meter(std::int32_t id, const ModbusPayloadWriter& values);
  // Switches the command's coil on over RTU; raises Refused unless the device
  // echoes it, else reads the recloser's input status.
  template <typename Refused>
  gateway::RecloserInputFlags remote_control(std::uint16_t index, std::uint16_t coil);
  std::uint16_t battery_coil(std::int32_t id);
  std::uint16_t write_battery_registers(std::int32_t id, const ModbusPayloadWriter& floats);

  ModbusSerializer& serializer_;
  std::unordered_map<std::int32_t, ModbusRegister> registers_;
  std::uint16_t factory_mode_word_ = kDefaultFactoryModeWord;
};

}  // namespace sdk::modbus

namespace sdk::bulk {
// The bulk water meter's device: the Modbus meter unchanged.
class BulkMeter : public modbus::ModbusMeter {
 public:
  using ModbusMeter::ModbusMeter;
};
}  // namespace sdk::bulk

namespace sdk::gateway {
// The gateway's device: the Modbus meter unchanged.
class GatewayMeter : public modbus::ModbusMeter {
 public:
  using ModbusMeter::ModbusMeter;
};
}  // namespace sdk::gateway
