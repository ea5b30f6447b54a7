#pragma once
// Reply builders of the bulk water meter: one reading into the data member
// of its reply, the header left unset.
#include <string>

#include "bulk_meter/commands/coefficient.pb.h"
#include "bulk_meter/commands/forward_flow.pb.h"
#include "bulk_meter/commands/instantaneous_flow.pb.h"
#include "bulk_meter/commands/meter_number_acquisition.pb.h"
#include "bulk_meter/commands/reverse_flow.pb.h"
#include "bulk_meter/commands/water_meter_type.pb.h"
#include "bulk_meter/commands/water_meter_voltage.pb.h"
#include "bulk_meter/commands/water_pressure.pb.h"
#include "bulk_meter/commands/water_temperature.pb.h"
#include "modbus/modbus_value.h"

namespace tvx::bulk {

// "{:1.4f}".
GetCoefficientReply make_get_coefficient_reply(float coefficient);
// "{:1.5f}" in cubic metres.
GetForwardFlowReply make_get_forward_flow_reply(const sdk::modbus::ModbusValue& volume);
GetReverseFlowReply make_get_reverse_flow_reply(const sdk::modbus::ModbusValue& volume);
// "{:1d}", litres or decilitres per hour as the reading says.
GetInstantaneousFlowReply make_get_instantaneous_flow_reply(const sdk::modbus::ModbusValue& flow);
GetMeterNumberAcquisitionReply make_get_meter_number_acquisition_reply(const std::string& number);
// 0 bulk meter, 1 house meter, anything else unknown.
GetWaterMeterTypeReply make_get_water_meter_type_reply(int type_code);
// One decimal, volts.
GetWaterMeterVoltageReply make_get_water_meter_voltage_reply(const sdk::modbus::ModbusValue& voltage);
// "{:1d}" kilopascals.
GetWaterPressureReply make_get_water_pressure_reply(const sdk::modbus::ModbusValue& pressure);
// "{:1d}" degrees Celsius, no sign.
GetWaterTemperatureReply make_get_water_temperature_reply(const sdk::modbus::ModbusValue& temperature);

}  // namespace tvx::bulk
