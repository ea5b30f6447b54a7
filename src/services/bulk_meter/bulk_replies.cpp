#include "services/bulk_meter/bulk_replies.h"

#include <fmt/format.h>

#include <variant>

#include "common/value_unity.h"
#include "controller/bulk_meter/bulk_service.h"

namespace tvx::bulk {

namespace {

// The meter class fills each reading with the alternative its operation
// names; another one is a fault of the device layer and raises
// std::bad_variant_access, which the call reports like any failure.
template <typename T>
T number_of(const sdk::modbus::ModbusValue& reading) {
  return std::get<T>(reading.value);
}

void fill_volume(const sdk::modbus::ModbusValue& volume, sdk::ValueUnityProto& out) {
  sdk::common::fill_value_unity_float(number_of<float>(volume), volume.unit, out, "{:1.5f}");
}

}  // namespace

GetCoefficientReply make_get_coefficient_reply(float coefficient) {
  GetCoefficientReply reply;
  reply.mutable_data()->set_coefficient(fmt::format("{:1.4f}", coefficient));
  return reply;
}

GetForwardFlowReply make_get_forward_flow_reply(const sdk::modbus::ModbusValue& volume) {
  GetForwardFlowReply reply;
  fill_volume(volume, *reply.mutable_data()->mutable_forward_flow());
  return reply;
}

GetReverseFlowReply make_get_reverse_flow_reply(const sdk::modbus::ModbusValue& volume) {
  GetReverseFlowReply reply;
  fill_volume(volume, *reply.mutable_data()->mutable_reverse_flow());
  return reply;
}

GetInstantaneousFlowReply make_get_instantaneous_flow_reply(const sdk::modbus::ModbusValue& flow) {
  GetInstantaneousFlowReply reply;
  sdk::common::fill_value_unity_string(number_of<std::uint32_t>(flow), flow.unit,
                                       *reply.mutable_data()->mutable_instantaneous_flow());
  return reply;
}

GetMeterNumberAcquisitionReply make_get_meter_number_acquisition_reply(const std::string& number) {
  GetMeterNumberAcquisitionReply reply;
  reply.mutable_data()->set_meter_number(number);
  return reply;
}

GetWaterMeterTypeReply make_get_water_meter_type_reply(int type_code) {
  GetWaterMeterTypeReply reply;
  MeterTypeProto type = UNKNOWN_METER_TYPE;
  if (type_code == kBulkMeterCode) type = BULK_METER;
  if (type_code == kHouseMeterCode) type = HOUSE_METER;
  reply.mutable_data()->set_meter_type(type);
  return reply;
}

GetWaterMeterVoltageReply make_get_water_meter_voltage_reply(const sdk::modbus::ModbusValue& voltage) {
  GetWaterMeterVoltageReply reply;
  sdk::common::fill_value_unity_float1(number_of<float>(voltage), voltage.unit,
                                       *reply.mutable_data()->mutable_water_meter_voltage());
  return reply;
}

GetWaterPressureReply make_get_water_pressure_reply(const sdk::modbus::ModbusValue& pressure) {
  GetWaterPressureReply reply;
  sdk::common::fill_value_unity_u16(number_of<std::uint16_t>(pressure), pressure.unit,
                                    *reply.mutable_data()->mutable_water_pressure());
  return reply;
}

GetWaterTemperatureReply make_get_water_temperature_reply(const sdk::modbus::ModbusValue& temperature) {
  GetWaterTemperatureReply reply;
  sdk::common::fill_value_unity_u16(number_of<std::uint8_t>(temperature), temperature.unit,
                                    *reply.mutable_data()->mutable_water_temperature());
  return reply;
}

}  // namespace tvx::bulk
