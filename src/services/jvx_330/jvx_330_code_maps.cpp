#include "services/jvx_330/jvx_330_code_maps.h"

namespace tvx::jvx_330 {
namespace {

template <typename Code, typename Enum>
struct CodeRow {
  Code device;
  Enum value;
};

// First row whose device code matches, else `unknown`.
template <typename Code, typename Enum, std::size_t N>
Enum from_device(const CodeRow<Code, Enum> (&rows)[N], Code code, Enum unknown) {
  for (const auto& row : rows) {
    if (row.device == code) return row.value;
  }
  return unknown;
}

const CodeRow<std::uint8_t, RelayStateProto> kRelayStates[] = {{0, DISCONNECTED}, {1, CONNECTED}};
const CodeRow<std::uint8_t, ControlRelayStateProto> kControlStates[] = {
    {0, STATE_DISCONNECTED}, {1, STATE_CONNECTED}, {2, STATE_READY}};
const CodeRow<std::uint8_t, ControlRelayModeProto> kControlModes[] = {
    {0, MODE_0}, {1, MODE_1}, {2, MODE_2}, {3, MODE_3}, {4, MODE_4}, {5, MODE_5}, {6, MODE_6}};
const CodeRow<std::int32_t, MeasureMagnitudeProto> kMagnitudes[] = {{0, FORWARD_ACTIVE_POWER},
                                                                    {1, REVERSE_ACTIVE_POWER},
                                                                    {2, TOTAL_ACTIVE_POWER},
                                                                    {3, MAXIMUM_ACTIVE_POWER_IN_ONE_PHASE},
                                                                    {4, LAST_MAXIMUM_CURRENT_VALUE_IN_ONE_PHASE}};
const CodeRow<std::uint8_t, FinalStateProto> kFinalStates[] = {{0, FINAL_STATE_CONNECTED},
                                                               {1, FINAL_STATE_READY_FOR_CONNECTION}};

}  // namespace

RelayStateProto relay_state_from_device(std::uint8_t code) { return from_device(kRelayStates, code, UNKNOWN_STATE); }

ControlRelayStateProto relay_control_state_from_device(std::uint8_t code) {
  return from_device(kControlStates, code, UNKNOWN_CONTROL_STATE);
}

ControlRelayModeProto relay_control_mode_from_device(std::uint8_t code) {
  return from_device(kControlModes, code, UNKNOWN_MODE);
}

MeasureMagnitudeProto measure_magnitude_from_device(std::int32_t code) {
  return from_device(kMagnitudes, code, UNKNOWN_MEASURE_MAGNITUDE);
}

FinalStateProto final_state_from_device(std::uint8_t code) {
  return from_device(kFinalStates, code, UNKNOWN_FINAL_STATE);
}

}  // namespace tvx::jvx_330
