#include "modbus/modbus_meter.h"

#include <fmt/format.h>

#include "modbus/modbus_exceptions.h"
#include "modbus/modbus_meter_ids.h"
#include "utils/calendar.h"

namespace sdk::modbus {

namespace {

struct RegisterRow {
  std::int32_t id;
  std::uint16_t start;
  std::uint16_t count;
};

// id, start address, count (registers, inputs or coils; payload bytes for
// ids 38 and 39). Only the address of the coil ids 28 to 35 is used. Id 26
// asks for the nine registers the gateway metering reading decodes.
constexpr RegisterRow kRegisterTable[] = {
    {0, 19, 1},  {1, 17, 2},  {3, 22, 3},    {4, 0, 4},   {5, 5, 4},   {6, 8, 2},   {7, 13, 2},  {8, 20, 2},
    {9, 13, 2},  {10, 0, 2},  {12, 17, 2},   {13, 1, 4},  {14, 15, 2}, {15, 4, 4},  {16, 9, 4},  {17, 16, 2},
    {18, 11, 1}, {19, 18, 1}, {20, 19, 1},   {21, 0, 1},  {22, 10, 1}, {23, 15, 1}, {24, 0, 64}, {25, 64, 2},
    {26, 0, 9},  {27, 64, 4}, {28, 10, 5},   {29, 11, 5}, {30, 12, 5}, {31, 13, 5}, {32, 14, 5}, {33, 15, 5},
    {34, 8, 5},  {35, 9, 5},  {36, 688, 12}, {37, 0, 20}, {38, 0, 36}, {39, 18, 4},
};

constexpr float kCoefficientStep = 0.0001f;
constexpr float kFlowFractionStep = 0.00001f;
constexpr float kVoltageStep = 0.01f;
constexpr float kCoefficientMaximum = 2000.0f;
constexpr float kCoefficientScale = 10000.0f;
constexpr std::uint32_t kAutoZeroMaximum = 50;

}  // namespace

ModbusMeter::ModbusMeter(ModbusSerializer& serializer) : serializer_(serializer) {
  for (const auto& row : kRegisterTable) registers_.emplace(row.id, ModbusRegister{row.count, row.start});
}

const ModbusRegister& ModbusMeter::register_of(std::int32_t id) const { return registers_.at(id); }

ByteBuffer ModbusMeter::read_rtu(std::int32_t id, std::uint8_t function) {
  return serializer_.read_rtu(function, register_of(id));
}

ModbusValue ModbusMeter::read_flow(std::int32_t id, std::uint8_t function) {
  ByteBuffer data = read_rtu(id, function);
  const std::uint32_t whole = data.get_u32_be();
  const std::uint32_t fraction = data.get_u32_be();
  return {static_cast<float>(fraction) * kFlowFractionStep + static_cast<float>(whole), kUnitCubicMetre};
}

ModbusValue ModbusMeter::read_u32(std::int32_t id, std::uint8_t function, std::int32_t unit) {
  return {read_rtu(id, function).get_u32_be(), unit};
}

ModbusValue ModbusMeter::read_u16(std::int32_t id, std::uint8_t function, std::int32_t unit) {
  return {read_rtu(id, function).get_u16_be(), unit};
}

float ModbusMeter::get_coefficient() {
  return static_cast<float>(read_rtu(kIdCoefficient, kReadHoldingRegisters).get_u32_be()) * kCoefficientStep;
}

ModbusValue ModbusMeter::get_forward_flow_03h() { return read_flow(kIdForwardFlow03h, kReadHoldingRegisters); }
ModbusValue ModbusMeter::get_forward_flow() { return read_flow(kIdForwardFlow, kReadInputRegisters); }
ModbusValue ModbusMeter::get_reverse_flow_03h() { return read_flow(kIdReverseFlow03h, kReadHoldingRegisters); }
ModbusValue ModbusMeter::get_reverse_flow() { return read_flow(kIdReverseFlow, kReadInputRegisters); }

ModbusValue ModbusMeter::get_instantaneous_flow_03h() {
  return read_u32(kIdInstantaneousFlow03h, kReadHoldingRegisters, kUnitLitrePerHour);
}
ModbusValue ModbusMeter::get_instantaneous_flow_lh() {
  return read_u32(kIdInstantaneousFlowLh, kReadInputRegisters, kUnitLitrePerHour);
}
ModbusValue ModbusMeter::get_instantaneous_flow_dlh() {
  return read_u32(kIdInstantaneousFlowDlh, kReadInputRegisters, kUnitDecilitrePerHour);
}

std::string ModbusMeter::get_meter_number() {
  return fmt::format("{:X}", read_rtu(kIdMeterNumber, kReadInputRegisters).get_u64_be());
}

std::uint32_t ModbusMeter::get_input_u32_16() { return read_rtu(kIdInputU32, kReadInputRegisters).get_u32_be(); }

int ModbusMeter::get_water_meter_type() {
  const std::uint16_t code = read_rtu(kIdMeterType, kReadInputRegisters).get_u16_be();
  return code <= 1 ? code : 2;
}

ModbusValue ModbusMeter::get_water_meter_voltage_03h() {
  const std::uint16_t raw = read_rtu(kIdVoltage03h, kReadHoldingRegisters).get_u16_be();
  return {static_cast<float>(raw) * kVoltageStep, kUnitVolt};
}

// The register holds four BCD digits; a group above 9 is no digit, and the
// reading is refused rather than counted with its binary value.
ModbusValue ModbusMeter::get_water_meter_voltage() {
  const std::uint16_t raw = read_rtu(kIdVoltage, kReadInputRegisters).get_u16_be();
  for (int shift = 0; shift < 16; shift += 4) {
    if ((raw >> shift & 0x0F) > 9) throw ModbusInvalidBcdValueException();
  }
  return {static_cast<float>(utils::bcd16_to_uint(raw)) * kVoltageStep, kUnitVolt};
}

ModbusValue ModbusMeter::get_water_pressure_03h() {
  return read_u16(kIdPressure03h, kReadHoldingRegisters, kUnitKilopascal);
}
ModbusValue ModbusMeter::get_water_pressure_04h() {
  return read_u16(kIdPressure04h, kReadInputRegisters, kUnitKilopascal);
}

// Only the register's high byte is the temperature.
ModbusValue ModbusMeter::get_water_temperature() {
  return {read_rtu(kIdTemperature, kReadInputRegisters).get_u8(), kUnitCelsius};
}

std::uint16_t ModbusMeter::write_meter(std::int32_t id, const ModbusPayloadWriter& values) {
  const ModbusRegister& reg = register_of(id);
  ByteBuffer echo = serializer_.write_rtu(kWriteMeterRegisters, reg.start, [&](ModbusSerializer& frame) {
    frame.put_u16_be(reg.count);
    values(frame);
  });
  const std::uint16_t address_and_function = echo.get_u16_be();
  const std::uint16_t start = echo.get_u16_be();
  if (start != reg.start || echo.get_u16_be() != reg.count) throw ModbusErrorWriteNotConfirmedException();
  return address_and_function;
}

// NaN fails the range test too, so it never reaches the integer conversion.
std::uint16_t ModbusMeter::set_coefficient(float value) {
  if (!(value >= 0.0f && value <= kCoefficientMaximum)) throw ModbusErrorOutOfRangeCoefficientException();
  const auto scaled = static_cast<std::uint32_t>(value * kCoefficientScale);
  return write_meter(kIdCoefficient, [scaled](ModbusSerializer& frame) { frame.put_u32_be(scaled); });
}

std::uint16_t ModbusMeter::set_auto_zero(int value) {
  if (static_cast<std::uint32_t>(value) > kAutoZeroMaximum) throw ModbusErrorOutOfRangeAutoZeroException();
  const auto word = static_cast<std::uint16_t>(value);
  return write_meter(kIdAutoZero, [word](ModbusSerializer& frame) { frame.put_u16_be(word); });
}

std::uint16_t ModbusMeter::set_enter_factory_mode(std::uint32_t first, std::uint32_t second) {
  const std::uint16_t word = factory_mode_word_;
  return write_meter(kIdFactoryMode,
                     [=](ModbusSerializer& frame) { frame.put_u32_be(first).put_u16_be(word).put_u32_be(second); });
}

}  // namespace sdk::modbus
