#pragma once
// The bulk water meter's operations, as its service calls them.
#include <cstdint>
#include <string>

#include "modbus/modbus_value.h"

namespace sdk {

class WaterMeter {
 public:
  virtual ~WaterMeter() = default;

  virtual float get_coefficient() = 0;
  virtual modbus::ModbusValue get_forward_flow_03h() = 0;
  virtual modbus::ModbusValue get_forward_flow() = 0;
  virtual modbus::ModbusValue get_instantaneous_flow_03h() = 0;
  virtual modbus::ModbusValue get_instantaneous_flow_lh() = 0;
  virtual modbus::ModbusValue get_instantaneous_flow_dlh() = 0;
  virtual std::string get_meter_number() = 0;
  virtual modbus::ModbusValue get_reverse_flow_03h() = 0;
  virtual modbus::ModbusValue get_reverse_flow() = 0;
  virtual std::uint32_t get_input_u32_16() = 0;
  // 0 or 1 as the meter reports it, 2 for any other code.
  virtual int get_water_meter_type() = 0;
  virtual modbus::ModbusValue get_water_meter_voltage_03h() = 0;
  virtual modbus::ModbusValue get_water_meter_voltage() = 0;
  virtual modbus::ModbusValue get_water_pressure_03h() = 0;
  virtual modbus::ModbusValue get_water_pressure_04h() = 0;
  virtual modbus::ModbusValue get_water_temperature() = 0;
  // Settings written with the meter's own write function; each returns the
  // address and function code of the meter's confirmation as one word.
  virtual std::uint16_t set_coefficient(float value) = 0;
  virtual std::uint16_t set_auto_zero(int value) = 0;
  virtual std::uint16_t set_enter_factory_mode(std::uint32_t first, std::uint32_t second) = 0;
};

}  // namespace sdk
