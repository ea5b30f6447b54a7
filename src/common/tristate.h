#pragma once
// A device flag byte as an enabled/disabled enum of any schema that numbers
// UNKNOWN 0, ENABLED 1 and DISABLED 2.
#include <cstdint>

namespace sdk::common {

// 1 -> ENABLED, 0 -> DISABLED, any other byte -> UNKNOWN.
template <typename Enum>
Enum bool_to_tristate_enum(std::uint8_t flag) {
  if (flag == 1) return static_cast<Enum>(1);
  if (flag == 0) return static_cast<Enum>(2);
  return static_cast<Enum>(0);
}

}  // namespace sdk::common
