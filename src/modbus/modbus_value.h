#pragma once
// The reading record of the Modbus devices: a value, the device-layer unit
// code the services turn into a unit message, and a scale that is always 1.
#include <cstdint>
#include <variant>

namespace sdk::modbus {

enum ModbusUnit : std::int32_t {
  kUnitAmpere = 0,
  kUnitAmpereHour = 1,  // battery capacity
  kUnitDays = 2,
  kUnitCubicMetre = 3,
  kUnitLitrePerHour = 4,
  kUnitDecilitrePerHour = 5,
  kUnitKilopascal = 8,
  kUnitVolt = 11,
  kUnitCelsius = 15,
  kUnitSecond = 19,
  kUnitMinute = 20,
  kUnitHour = 21,
  kUnitPercent = 22,
  kUnitNotRead = 39,  // a member no reading has filled
};

// Which alternative holds the value depends on the operation: a float, or an
// unsigned integer of 32, 16 or 8 bits.
using ModbusNumber = std::variant<float, std::uint32_t, std::uint16_t, std::uint8_t>;

struct ModbusValue {
  ModbusNumber value = 0.0f;
  std::int32_t unit = kUnitNotRead;
  std::int32_t scale = 1;
};

}  // namespace sdk::modbus
