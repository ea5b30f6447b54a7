#pragma once
// The relay-control codes the meter reports as the reply's enums; a code
// without a row gives the enum's unknown value.
#include <cstdint>

#include "jvx_330/commands/relay_control_parameters.pb.h"

namespace tvx::jvx_330 {

RelayStateProto relay_state_from_device(std::uint8_t code);                 // 1 CONNECTED, 0 DISCONNECTED
ControlRelayStateProto relay_control_state_from_device(std::uint8_t code);  // 0 disconnected, 1 connected, 2 ready
ControlRelayModeProto relay_control_mode_from_device(std::uint8_t code);    // 0 to 6: MODE_0 to MODE_6
MeasureMagnitudeProto measure_magnitude_from_device(std::int32_t code);     // 0 to 4
FinalStateProto final_state_from_device(std::uint8_t code);                 // 0 connected, 1 ready

}  // namespace tvx::jvx_330
