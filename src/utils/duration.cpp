#include "utils/duration.h"

namespace sdk::utils {

Duration seconds_to_duration(std::uint16_t seconds) {
  if (seconds < 60) return {seconds, kUnitSeconds};
  if (seconds < 3600) return {static_cast<std::uint16_t>(seconds / 60), kUnitMinutes};
  return {static_cast<std::uint16_t>(seconds / 3600), kUnitHours};
}

}  // namespace sdk::utils
