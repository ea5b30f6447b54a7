#pragma once
// The device of one bulk water-meter call: the meter over the call's Modbus
// serializer, owned here and used through its water-meter operations only.
// Each operation is one register read.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "modbus/modbus_serializer.h"
#include "modbus/modbus_value.h"
#include "modbus/water_meter.h"

namespace tvx::bulk {

// The meter's type register as the meter class reports it.
enum BulkMeterTypeCode : int {
  kBulkMeterCode = 0,
  kHouseMeterCode = 1,
  kOtherMeterCode = 2,
};

class BulkService {
 public:
  explicit BulkService(std::unique_ptr<sdk::WaterMeter> meter) : meter_(std::move(meter)) {}

  float get_coefficient() { return meter_->get_coefficient(); }
  sdk::modbus::ModbusValue get_forward_flow() { return meter_->get_forward_flow(); }
  sdk::modbus::ModbusValue get_reverse_flow() { return meter_->get_reverse_flow(); }
  sdk::modbus::ModbusValue get_instantaneous_flow_lh() { return meter_->get_instantaneous_flow_lh(); }
  sdk::modbus::ModbusValue get_instantaneous_flow_dlh() { return meter_->get_instantaneous_flow_dlh(); }
  std::string get_meter_number() { return meter_->get_meter_number(); }
  int get_meter_type() { return meter_->get_water_meter_type(); }
  sdk::modbus::ModbusValue get_voltage() { return meter_->get_water_meter_voltage(); }
  sdk::modbus::ModbusValue get_water_pressure_03h() { return meter_->get_water_pressure_03h(); }
  sdk::modbus::ModbusValue get_water_pressure_04h() { return meter_->get_water_pressure_04h(); }
  sdk::modbus::ModbusValue get_water_temperature() { return meter_->get_water_temperature(); }

 private:
  std::unique_ptr<sdk::WaterMeter> meter_;
};

// A bulk meter over `serializer`, which must outlive the holder.
BulkService make_bulk_meter(sdk::modbus::ModbusSerializer& serializer);

}  // namespace tvx::bulk
