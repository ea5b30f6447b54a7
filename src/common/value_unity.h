#pragma once
// The device layers' unit codes as the unit of a value-with-unit message.
#include <cstdint>

#include "utils/commons.pb.h"

namespace sdk::common {

// Total over every code: a code outside the table gives UNKNOWN_UNITY.
sdk::UnityProto unit_to_value_unity_proto(std::int32_t unit_code);

}  // namespace sdk::common
