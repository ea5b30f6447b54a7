#pragma once
// Argument and result records of the Selvanto meter operations.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace sdk::selvanto {

struct IAlamrsClearCtx {
  uint8_t clear_mode = 0;   // 0 clear all alarms, 1 clear one alarm
  uint8_t alarm_index = 0;  // used with mode 1
};

enum class ActionRelayDataType : uint32_t { BY_POSITION = 0, BY_METER_NUMBER = 1 };
enum class ActionRelayOperation : uint32_t { OPEN = 0, CLOSE = 1 };

struct ActionRelayCtx {
  ActionRelayDataType data_type = ActionRelayDataType::BY_POSITION;
  std::list<std::string> meters;
  ActionRelayOperation operation = ActionRelayOperation::OPEN;
};

// Device-layer unit codes.
enum UnitCode : int32_t {
  kUnitAmpere = 0,
  kUnitKilowattHour = 7,
  kUnitVolt = 11,
  kUnitVoltAmpere = 12,
  kUnitVar = 13,
  kUnitVarHour = 14,
  kUnitWatt = 18,
};

template <typename T>
struct UnitValue {
  T value{};
  int32_t unit = 0;
};

struct ErrorFlags {
  bool firmware_failure = false;
  bool module_rf_failure = false;
  bool databus_failure = false;
  bool dflash_failure = false;
  bool meter_invalid = false;
};

struct RelayState {
  bool reading_ok = false;
  bool with_voltage = false;
  bool relay_failure = false;
};

struct MeterFlags {
  bool program_failed = false;
  bool energy_failed = false;
  bool parameters_failed = false;
  bool reverse_current = false;
  bool timeout = false;
};

struct ElectricUnits {
  UnitValue<uint16_t> voltage;
  UnitValue<float> current;
  UnitValue<float> power;
  RelayState relay_state;
  MeterFlags meter_flags;
  UnitValue<uint32_t> reactive_power;
  UnitValue<uint32_t> apparent_power;
  float power_factor = 0;
  uint16_t voltage_current_angle = 0;
};

struct ConsumerUnitInfo {
  std::string meter_number;
  std::string firmware_version;
  uint8_t position = 0;
  uint8_t meter_type = 0;
  UnitValue<float> direct_active_energy;
  UnitValue<float> reverse_active_energy;
  UnitValue<float> reactive_energy_q1;
  UnitValue<float> reactive_energy_q2;
  UnitValue<float> reactive_energy_q3;
  UnitValue<float> reactive_energy_q4;
  std::list<ElectricUnits> electric_units;
};

struct ExternalSensorState {
  int32_t sensor_state = 0;
  int32_t sensor_state_changes = 0;
};

struct MassCpuInfo {
  std::string program_version;
  std::string serial_number;
  std::string datetime;
  uint8_t port_status = 0;
  uint8_t collective_opening = 0;
  uint8_t collective_closuring = 0;
  uint8_t installation_type = 0;
  ErrorFlags error_flags;
};

struct MassRcInfo {
  std::string serial_number;
  std::string firmware_version;
  std::string sha_256;
  uint32_t number_of_shutdowns = 0;
  uint32_t number_of_initializations = 0;
  uint32_t number_of_commands = 0;
  ErrorFlags error_flags;
};

struct RcReadingInfo {
  std::string date_time;
  std::string cpu_serial_number;
  uint8_t search_meter_state = 0;
  ExternalSensorState external_sensor_state;
  ErrorFlags cpu_flags;
  uint8_t voltage_detection = 0;
  std::list<ConsumerUnitInfo> meters;
};

struct AlarmFlags {
  static constexpr int kCount = 49;
  bool alarm[kCount] = {};
};

}  // namespace sdk::selvanto
