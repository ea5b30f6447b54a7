#pragma once
// A count of seconds as the devices report a duration: a value with the
// unit code of seconds, minutes or hours.
#include <cstdint>

namespace sdk::utils {

enum DurationUnit : std::uint32_t { kUnitSeconds = 19, kUnitMinutes = 20, kUnitHours = 21 };

struct Duration {
  std::uint16_t value = 0;
  std::uint32_t unit = kUnitSeconds;
};

// Below 60 s in seconds, below an hour in whole minutes, else whole hours
// (so exactly 60 s is 1 minute and exactly 3600 s is 1 hour).
Duration seconds_to_duration(std::uint16_t seconds);

}  // namespace sdk::utils
