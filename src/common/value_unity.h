#pragma once
// The device layers' unit codes as the unit of a value-with-unit message.
#include <cstdint>

#include "utils/commons.pb.h"

namespace sdk::common {

// Total over every code: a code outside the table gives UNKNOWN_UNITY.
sdk::UnityProto unit_to_value_unity_proto(std::int32_t unit_code);

// A reading's value with its device unit code as a ValueUnityProto: the
// value text by the {fmt} pattern, the unit by unit_to_value_unity_proto.
void fill_value_unity_float(float value, std::int32_t unit_code, sdk::ValueUnityProto& out, const char* format);
// "{:1.1f}".
void fill_value_unity_float1(float value, std::int32_t unit_code, sdk::ValueUnityProto& out);
// "{:1d}".
void fill_value_unity_u16(std::uint16_t value, std::int32_t unit_code, sdk::ValueUnityProto& out);
// "{:1d}" of a 32-bit count.
void fill_value_unity_string(std::uint32_t value, std::int32_t unit_code, sdk::ValueUnityProto& out);

}  // namespace sdk::common
