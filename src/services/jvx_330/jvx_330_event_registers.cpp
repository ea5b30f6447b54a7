#include "services/jvx_330/jvx_330_event_registers.h"

namespace tvx::jvx_330 {
namespace {

// The clock's time column (0.0.1.0.0.255, attribute 2).
constexpr std::int32_t kClockColumn = 212;

// The event-code column of each register (0.0.96.11.N.255, attribute 2).
constexpr std::int32_t kStandardEventCode = 3;
constexpr std::int32_t kFraudEventCode = 4;
constexpr std::int32_t kRelayControlEventCode = 5;
constexpr std::int32_t kGridEventCode = 6;

EventMagnitudes magnitudes_with_code(std::int32_t code_column) {
  return {{kClockColumn, EVENT_DATE}, {code_column, EVENT}};
}

}  // namespace

const EventMagnitudes& event_magnitudes(EventRegister kind) {
  static const EventMagnitudes standard = magnitudes_with_code(kStandardEventCode);
  static const EventMagnitudes control_relay = magnitudes_with_code(kRelayControlEventCode);
  static const EventMagnitudes fraud = magnitudes_with_code(kFraudEventCode);
  static const EventMagnitudes grid = magnitudes_with_code(kGridEventCode);
  switch (kind) {
    case EventRegister::standard:
      return standard;
    case EventRegister::control_relay:
      return control_relay;
    case EventRegister::fraud:
      return fraud;
    case EventRegister::grid:
      break;
  }
  return grid;
}

}  // namespace tvx::jvx_330
