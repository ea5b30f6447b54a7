// The gateway's operations of the Modbus meter.
#include <cstring>

#include "modbus/modbus_exceptions.h"
#include "modbus/modbus_meter.h"
#include "modbus/modbus_meter_ids.h"
#include "utils/duration.h"

namespace sdk::modbus {

using gateway::BatterySettings;
using gateway::GatewayDeviceList;
using gateway::GatewayInputFlags;
using gateway::GatewayMeteringValues;
using gateway::RecloserInputFlags;
using gateway::RecloserMeteringValues;

namespace {

// Bytes of a TCP reply before the data: MBAP header, function, byte count.
constexpr std::size_t kTcpDataOffset = kMbapHeaderBytes + 2;
// Each recloser has a block of 64 inputs and 64 registers at (index + 1) x 64.
constexpr std::uint16_t kRecloserBlock = 64;

// The input bytes' bits that carry a flag, taken from bit 7 down to bit 0 of
// each byte in turn (input 8k + 7 first).
constexpr std::uint8_t kGatewayFlagBits[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x00, 0x00};
constexpr std::uint8_t kRecloserFlagBits[8] = {0x0F, 0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x7C};

template <std::size_t N>
std::array<std::uint8_t, N> unpack_flags(ByteBuffer& data, const std::uint8_t (&flag_bits)[8]) {
  std::array<std::uint8_t, N> flags{};
  std::size_t next = 0;
  for (std::uint8_t mask : flag_bits) {
    const std::uint8_t byte = data.get_u8();
    for (int bit = 7; bit >= 0; --bit) {
      if (mask >> bit & 1) flags.at(next++) = byte >> bit & 1;
    }
  }
  return flags;
}

std::uint16_t recloser_block(std::uint16_t index) { return static_cast<std::uint16_t>((index + 1) * kRecloserBlock); }

ModbusValue duration_value(std::uint16_t seconds) {
  const utils::Duration d = utils::seconds_to_duration(seconds);
  return {d.value, static_cast<std::int32_t>(d.unit)};
}

// Recloser block floats (float i in registers 2i, 2i + 1) and the members
// they fill; floats 1, 6, 14, 15 and 24 to 31 are not used.
constexpr std::size_t kRecloserFloatsRead = 24;
struct RecloserFloat {
  std::size_t index;
  ModbusValue RecloserMeteringValues::*member;
  std::int32_t unit;
};
constexpr RecloserFloat kRecloserFloats[] = {
    {0, &RecloserMeteringValues::metering_current, kUnitAmpere},
    {2, &RecloserMeteringValues::protection_current, kUnitAmpere},
    {3, &RecloserMeteringValues::remaining_contact_wear, kUnitPercent},
    {4, &RecloserMeteringValues::amplify_channel_current, kUnitAmpere},
    {5, &RecloserMeteringValues::normal_channel_current, kUnitAmpere},
    {7, &RecloserMeteringValues::supply_voltage_cpu, kUnitVolt},
    {8, &RecloserMeteringValues::supply_voltage_power_ct, kUnitVolt},
    {9, &RecloserMeteringValues::supply_voltage_activator, kUnitVolt},
    {10, &RecloserMeteringValues::battery_voltage, kUnitVolt},
    {11, &RecloserMeteringValues::mcu_voltage, kUnitVolt},
    {20, &RecloserMeteringValues::alarm_triggering_current, kUnitAmpere},
    {21, &RecloserMeteringValues::fault_tripping_current, kUnitAmpere},
};
struct RecloserCounter {
  std::size_t index;
  std::uint16_t RecloserMeteringValues::*member;
};
constexpr RecloserCounter kRecloserCounters[] = {
    {12, &RecloserMeteringValues::recloser_opening_times},
    {13, &RecloserMeteringValues::recloser_closing_times},
    {16, &RecloserMeteringValues::opening_quantity_lora},
    {17, &RecloserMeteringValues::opening_quantity_protection},
    {18, &RecloserMeteringValues::opening_quantity_protection_trip_blocking},
    {19, &RecloserMeteringValues::opening_quantity_protection_mechanical_joystick},
    {22, &RecloserMeteringValues::experimental_coincidence_times},
    {23, &RecloserMeteringValues::experiment_target_times},
};

// A counter sent as a float, truncated toward zero; one that no 16-bit count
// can hold (negative, too large, not a number) is a bad reply.
std::uint16_t to_counter(float value) {
  if (!(value > -1.0f && value < 65536.0f)) throw ModbusInvalidReplyException();
  return static_cast<std::uint16_t>(static_cast<std::int32_t>(value));
}

std::uint32_t float_bits(const ModbusValue& value) {
  const float f = std::visit([](auto v) { return static_cast<float>(v); }, value.value);
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

ModbusValue float_value(ByteBuffer& data, std::int32_t unit) { return {data.get_float_be(), unit}; }

constexpr float kResetBatterySettingsValue = 1.0f;

std::uint8_t auto_activation_flag(float held) {
  if (held == 1.0f) return 1;
  if (held == 0.0f) return 0;
  return 2;
}

}  // namespace

ByteBuffer ModbusMeter::read_tcp_data(std::uint8_t function, const ModbusRegister& reg) {
  ByteBuffer reply = serializer_.read_tcp(function, reg);
  reply.skip(kTcpDataOffset);
  return reply;
}

GatewayInputFlags ModbusMeter::get_gateway_input_status() {
  ByteBuffer data = read_tcp_data(kReadDiscreteInputs, register_of(kIdGatewayInputs));
  return {unpack_flags<36>(data, kGatewayFlagBits)};
}

RecloserInputFlags ModbusMeter::get_recloser_input_status(std::uint16_t index) {
  ByteBuffer data = read_tcp_data(kReadDiscreteInputs, {kRecloserBlock, recloser_block(index)});
  return {unpack_flags<48>(data, kRecloserFlagBits)};
}

GatewayMeteringValues ModbusMeter::get_gateway_metering_status() {
  ByteBuffer data = read_rtu(kIdGatewayMetering, kReadInputRegisters);
  GatewayMeteringValues values;
  values.minute = data.get_u8();
  values.hour = data.get_u8();
  values.battery_voltage = float_value(data, kUnitVolt);
  values.capacitor_voltage = float_value(data, kUnitVolt);
  values.longitude = data.get_u16_be();
  values.latitude = data.get_u16_be();
  values.maximum_discharge_duration = duration_value(data.get_u16_be());
  values.current_discharge_duration = duration_value(data.get_u16_be());
  return values;
}

RecloserMeteringValues ModbusMeter::get_recloser_metering_status(std::uint16_t index) {
  ByteBuffer data = read_tcp_data(kReadInputRegisters, {kRecloserBlock, recloser_block(index)});
  float floats[kRecloserFloatsRead];
  for (float& f : floats) f = data.get_float_be();
  RecloserMeteringValues values;
  for (const auto& f : kRecloserFloats) values.*f.member = {floats[f.index], f.unit};
  for (const auto& c : kRecloserCounters) values.*c.member = to_counter(floats[c.index]);
  return values;
}

template <typename Refused>
RecloserInputFlags ModbusMeter::remote_control(std::uint16_t index, std::uint16_t coil) {
  ByteBuffer echo =
      serializer_.write_rtu(kWriteSingleCoil, coil, [](ModbusSerializer& frame) { frame.put_u16_be(kCoilOn); });
  echo.skip(2);  // address, function code
  const std::uint16_t echoed_coil = echo.get_u16_be();
  if (echoed_coil != coil || echo.get_u16_be() != kCoilOn) throw Refused();
  return get_recloser_input_status(index);
}

RecloserInputFlags ModbusMeter::exec_recloser_reclosing_opening(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserCannotOpen>(index, 67);
}
RecloserInputFlags ModbusMeter::exec_recloser_reclosing_close(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserCannotClose>(index, 66);
}
RecloserInputFlags ModbusMeter::exec_recloser_control_on(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserCannotExecuteOnCommand>(index, 69);
}
RecloserInputFlags ModbusMeter::exec_recloser_control_off(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserCannotClose>(index, 68);
}
RecloserInputFlags ModbusMeter::exec_recloser_signal_reset_alarms_on(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserSignalResetFail>(index, 71);
}
RecloserInputFlags ModbusMeter::exec_recloser_signal_reset_alarms_off(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserSignalResetFail>(index, 70);
}
RecloserInputFlags ModbusMeter::exec_recloser_battery_charging_activate(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserCommandBatteryChargeFail>(index, 79);
}
RecloserInputFlags ModbusMeter::exec_recloser_battery_charging_deactivate(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserCommandBatteryNotChargeFail>(index, 78);
}
RecloserInputFlags ModbusMeter::exec_recloser_control_module_reboot_on(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserControlModuleRebootFail>(index, 75);
}
RecloserInputFlags ModbusMeter::exec_recloser_control_module_reboot_off(std::uint16_t index) {
  return remote_control<ModbusErrorRecloserControlModuleRebootFail>(index, 74);
}

// From the low byte of register 688: the count, that many device words, the
// words up to nine skipped, then one last word. The eleven registers after
// the count hold at most ten device words and the last word.
GatewayDeviceList ModbusMeter::get_device_info() {
  constexpr std::uint8_t kListedDevices = 9;
  constexpr std::uint8_t kMostDevices = 10;
  ByteBuffer data = read_tcp_data(kReadInputRegisters, register_of(kIdDeviceInfo));
  data.skip(1);
  GatewayDeviceList list;
  list.count = data.get_u8();
  if (list.count > kMostDevices) throw ModbusInvalidReplyException();
  for (std::uint8_t i = 0; i < list.count; ++i) list.devices.push_back(data.get_u16_be());
  if (list.count <= kListedDevices) data.skip(2u * (kListedDevices - list.count));
  list.last_word = data.get_u16_be();
  return list;
}

// Nine floats in register order; registers 18 and 19 are not used. The
// automatic activation is held as the write below puts it: 1.0 set, 0.0
// not set; any other value reads as neither (flag 2), so a flag written and
// read back comes out as written.
BatterySettings ModbusMeter::get_battery_setting() {
  ByteBuffer data = read_tcp_data(kReadHoldingRegisters, register_of(kIdBatterySettings));
  BatterySettings s;
  s.capacity = float_value(data, kUnitAmpereHour);
  s.cut_off_voltage = float_value(data, kUnitVolt);
  s.alarm_threshold = float_value(data, kUnitPercent);
  s.battery_margin = float_value(data, kUnitPercent);
  s.health_threshold = float_value(data, kUnitPercent);
  s.activation_cycle = float_value(data, kUnitDays);
  s.auto_activation = auto_activation_flag(data.get_float_be());
  s.charging_interval = float_value(data, kUnitDays);
  s.tail_current_interval = float_value(data, kUnitHour);
  return s;
}

// Writes the nine floats in the register order of the reading, the
// automatic activation as 1.0 when set and 0.0 otherwise.
std::uint16_t ModbusMeter::set_battery_setting(BatterySettings settings) {
  const ModbusValue auto_activation{settings.auto_activation != 0 ? 1.0f : 0.0f};
  const ModbusValue* in_order[] = {
      &settings.capacity,       &settings.cut_off_voltage,   &settings.alarm_threshold,
      &settings.battery_margin, &settings.health_threshold,  &settings.activation_cycle,
      &auto_activation,         &settings.charging_interval, &settings.tail_current_interval};
  return write_battery_registers(kIdWriteBatterySettings, [&](ModbusSerializer& frame) {
    for (const ModbusValue* value : in_order) frame.put_u32_be(float_bits(*value));
  });
}

std::uint16_t ModbusMeter::exec_reset_battery_setting() {
  const std::uint32_t one = float_bits({kResetBatterySettingsValue});
  return write_battery_registers(kIdResetBatterySettings, [one](ModbusSerializer& frame) { frame.put_u32_be(one); });
}

// Returns the reply's transaction identifier once the device has echoed the
// start address and register count written.
std::uint16_t ModbusMeter::write_battery_registers(std::int32_t id, const ModbusPayloadWriter& floats) {
  const ModbusRegister& reg = register_of(id);
  ByteBuffer echo = serializer_.write_multiple_tcp(kWriteMultipleRegisters, reg, floats);
  const std::uint16_t transaction = echo.get_u16_be();
  echo.skip(kMbapHeaderBytes - 2 + 1);  // rest of the header, function code
  const std::uint16_t start = echo.get_u16_be();
  if (start != reg.start || echo.get_u16_be() != reg.count / 2) throw ModbusErrorWriteNotConfirmedException();
  return transaction;
}

// Switches the id's coil on; returns the echoed value once the device has
// echoed the coil and the value written.
std::uint16_t ModbusMeter::battery_coil(std::int32_t id) {
  const ModbusRegister& reg = register_of(id);
  ByteBuffer echo =
      serializer_.write_tcp(kWriteSingleCoil, reg, [](ModbusSerializer& frame) { frame.put_u16_be(kCoilOn); });
  echo.skip(kMbapHeaderBytes + 1);
  const std::uint16_t coil = echo.get_u16_be();
  const std::uint16_t value = echo.get_u16_be();
  if (coil != reg.start || value != kCoilOn) throw ModbusErrorWriteNotConfirmedException();
  return value;
}

std::uint16_t ModbusMeter::set_stop_battery_activation() { return battery_coil(kIdSetStopBatteryActivation); }
std::uint16_t ModbusMeter::reset_stop_battery_activation() { return battery_coil(kIdResetStopBatteryActivation); }
std::uint16_t ModbusMeter::set_stop_battery_discharge() { return battery_coil(kIdSetStopBatteryDischarge); }
std::uint16_t ModbusMeter::reset_stop_battery_discharge() { return battery_coil(kIdResetStopBatteryDischarge); }
std::uint16_t ModbusMeter::set_battery_activation() { return battery_coil(kIdSetBatteryActivation); }
std::uint16_t ModbusMeter::reset_battery_activation() { return battery_coil(kIdResetBatteryActivation); }
std::uint16_t ModbusMeter::reset_battery_life() { return battery_coil(kIdResetBatteryLife); }
std::uint16_t ModbusMeter::set_battery_life() { return battery_coil(kIdSetBatteryLife); }

}  // namespace sdk::modbus
