#include "controller/dlms_kit/event_thresholds.h"

#include "dlms/tables/jvx_exceptions.h"

namespace tvx::dlms_kit {
namespace {

[[noreturn]] void refuse(std::int32_t code, const char* text) {
  throw sdk::jvx::JvxExceptions(static_cast<sdk::jvx::JvxExceptionReason>(code), text);
}

struct Limits {
  float minimum;
  float default_value;
  float maximum;
};

// The rule of each kind; U the rated voltage, I the maximum current.
Limits limits_of_kind(std::int32_t kind, float u, float i) {
  switch (kind) {
    case 0:
      return {80.0f, 100.0f, 100.0f};
    case 1:
      return {0.1f * i, 1.1f * i, 1.2f * i};
    case 2:
    case 11:
      return {0.0f, 30.0f, 100.0f};
    case 3:
    case 4:
      return {0.03f, 0.1f, 1.0f};
    case 5:
      return {0.1f, 1.0f, 5.0f};
    case 6:
      return {30.0f, 90.0f, 65535.0f};
    case 7:
    case 16:
      return {0.75f * u, 0.75f * u, u};
    case 8:
    case 15:
      return {u, 1.25f * u, 1.25f * u};
    case 9:
    case 14:
      return {0.6f * u, 0.6f * u, u};
    case 10:
      return {0.0f, 1.0f, 65535.0f};
    case 12:
    case 13:
      return {3.2f, 3.4f, 3.5f};
    default:
      refuse(kThresholdKindUnknownCode, "Not found params events");
  }
}

void assign(EventThresholdEntry& entry, const Limits& limits) {
  entry.minimum = limits.minimum;
  entry.default_value = limits.default_value;
  entry.maximum = limits.maximum;
}

template <typename Number>
void check_limits(Number value, Number minimum, Number maximum) {
  if (minimum == 0 && maximum == 0) refuse(kThresholdInvalidCode, "The value must to be valid.");
  // Written as "inside" so that a value that is not a number is refused too.
  if (!(value >= minimum && value <= maximum)) {
    refuse(kThresholdOutOfLimitsCode, "The value exceeded the permitted limits");
  }
}

}  // namespace

void fill_threshold_limits(EventThresholdEntry& entry, float rated_voltage, float maximum_current) {
  assign(entry, limits_of_kind(entry.kind, rated_voltage, maximum_current));
}

void fill_params_events_limits(ParamsEventsLimits& limits, float rated_voltage, float maximum_current) {
  auto& list = limits.second_list ? limits.thresholds_2 : limits.thresholds_1;
  // Every kind is checked before the first entry changes.
  std::vector<Limits> computed;
  computed.reserve(list.size());
  for (const auto& entry : list) computed.push_back(limits_of_kind(entry.kind, rated_voltage, maximum_current));
  for (std::size_t i = 0; i < list.size(); ++i) {
    assign(list[i], computed[i]);
  }
}

bool force_values(ParamsEventsLimits& limits, bool force) {
  if (force) limits.force = true;
  return limits.force;
}

void check_threshold_value(const ParamsEventsLimits& limits, const EventThresholdEntry& entry) {
  if (limits.force || !entry.enabled) return;
  check_limits(entry.value, entry.minimum, entry.maximum);
}

void check_timeout_value(const ParamsEventsLimits&, const EventTimeoutEntry& entry) {
  if (!entry.enabled) return;
  check_limits(entry.value, entry.minimum, entry.maximum);
}

}  // namespace tvx::dlms_kit
