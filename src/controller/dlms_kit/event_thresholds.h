#pragma once
// The limits of the meter's event thresholds for a rated voltage and a
// maximum current, and the checks a request's thresholds and timeouts pass
// before anything is written to the meter. The rows themselves (names,
// formats, kinds) are the family's tables; this file fills and checks them.
#include <cstdint>
#include <string>
#include <vector>

namespace tvx::dlms_kit {

// The refusals, as sdk::jvx::JvxExceptions with these codes and texts.
inline constexpr std::int32_t kThresholdInvalidCode = 1;      // "The value must to be valid."
inline constexpr std::int32_t kThresholdKindUnknownCode = 3;  // "Not found params events"
inline constexpr std::int32_t kThresholdOutOfLimitsCode = 9;  // "The value exceeded the permitted limits"
inline constexpr std::int32_t kHighestThresholdKind = 16;

struct EventThresholdEntry {
  std::int32_t kind = 0;  // 0..16: selects the limit rule
  std::string name;
  bool enabled = false;
  std::string format;
  float value = 0.0f;
  float minimum = 0.0f;
  float default_value = 0.0f;
  float maximum = 0.0f;
};

struct EventTimeoutEntry {
  std::int32_t kind = 0;
  std::string name;
  bool enabled = false;
  std::int32_t value = 0;
  std::int32_t minimum = 0;
  std::int32_t default_value = 0;
  std::int32_t maximum = 0;
};

// One request's limit set: two threshold lists, two timeout lists, the
// selector of the threshold list in use and the force flag.
struct ParamsEventsLimits {
  bool second_list = false;
  std::vector<EventThresholdEntry> thresholds_1;
  std::vector<EventThresholdEntry> thresholds_2;
  std::vector<EventTimeoutEntry> timeouts_1;
  std::vector<EventTimeoutEntry> timeouts_2;
  bool force = false;
};

// Minimum, default and maximum of the entry's kind for rated voltage U and
// maximum current I (single-precision products). A kind outside 0..16 raises
// code 3 before anything is changed.
void fill_threshold_limits(EventThresholdEntry& entry, float rated_voltage, float maximum_current);
// fill_threshold_limits on every entry of the list the selector names.
void fill_params_events_limits(ParamsEventsLimits& limits, float rated_voltage, float maximum_current);
// Once set, the force flag stays set; returns the flag.
bool force_values(ParamsEventsLimits& limits, bool force);
// Nothing for a forced set or a disabled entry; minimum and maximum both 0
// raise code 1; a value outside [minimum, maximum] (or not a number) code 9.
void check_threshold_value(const ParamsEventsLimits& limits, const EventThresholdEntry& entry);
// As the threshold check, but the force flag does not apply to timeouts.
void check_timeout_value(const ParamsEventsLimits& limits, const EventTimeoutEntry& entry);

}  // namespace tvx::dlms_kit
