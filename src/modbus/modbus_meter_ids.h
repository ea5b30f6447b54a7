#pragma once
// Register-table ids of the Modbus meter's operations.
#include <cstdint>

namespace sdk::modbus {

enum RegisterId : std::int32_t {
  kIdAutoZero = 0,
  kIdCoefficient = 1,
  kIdFactoryMode = 3,
  kIdForwardFlow03h = 4,
  kIdForwardFlow = 5,
  kIdInstantaneousFlow03h = 6,
  kIdInstantaneousFlowLh = 7,
  kIdInstantaneousFlowDlh = 8,
  kIdMeterNumber = 13,
  kIdReverseFlow03h = 15,
  kIdReverseFlow = 16,
  kIdInputU32 = 17,
  kIdPressure03h = 18,
  kIdPressure04h = 19,
  kIdTemperature = 20,
  kIdMeterType = 21,
  kIdVoltage03h = 22,
  kIdVoltage = 23,
  kIdGatewayInputs = 24,
  kIdGatewayMetering = 26,
  kIdSetStopBatteryActivation = 28,
  kIdResetStopBatteryActivation = 29,
  kIdSetStopBatteryDischarge = 30,
  kIdResetStopBatteryDischarge = 31,
  kIdSetBatteryActivation = 32,
  kIdResetBatteryActivation = 33,
  kIdSetBatteryLife = 34,
  kIdResetBatteryLife = 35,
  kIdDeviceInfo = 36,
  kIdBatterySettings = 37,
  kIdWriteBatterySettings = 38,
  kIdResetBatterySettings = 39,
};

}  // namespace sdk::modbus
