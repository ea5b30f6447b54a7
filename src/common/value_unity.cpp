#include "common/value_unity.h"

#include <fmt/format.h>

#include <array>

namespace sdk::common {
namespace {

// Index: device unit code 0..38.  Codes 1, 2, 23 and 29 have no unit.
constexpr std::array<sdk::UnityProto, 39> kUnitTable = {
    sdk::A,
    sdk::UNKNOWN_UNITY,
    sdk::UNKNOWN_UNITY,
    sdk::M3,
    sdk::L_PER_HOUR,
    sdk::dL_PER_HOUR,
    sdk::MILI_VOLT,
    sdk::KWH,
    sdk::KPA,
    sdk::H,
    sdk::HZ,
    sdk::V,
    sdk::VA,
    sdk::VAR,
    sdk::VARH,
    sdk::CELSIUS,
    sdk::WITHOUT_UNITY,
    sdk::DATE_TIME,
    sdk::W,
    sdk::SECONDS,
    sdk::MINUTES,
    sdk::HOURS,
    sdk::PERCENT,
    sdk::UNKNOWN_UNITY,
    sdk::WH,
    sdk::DEGREE,
    sdk::ML,
    sdk::MILLISECONDS,
    sdk::UNITY_KVARH,
    sdk::UNKNOWN_UNITY,
    sdk::L,
    sdk::M3_PER_HOUR,
    sdk::UNITY_KQH,
    sdk::UNITY_V2H,
    sdk::UNITY_I2H,
    sdk::UNITY_VH,
    sdk::UNITY_IH,
    sdk::UNITY_KVAH,
    sdk::WITHOUT_UNITY,
};

}  // namespace

sdk::UnityProto unit_to_value_unity_proto(std::int32_t unit_code) {
  if (unit_code < 0 || unit_code >= static_cast<std::int32_t>(kUnitTable.size())) {
    return sdk::UNKNOWN_UNITY;
  }
  return kUnitTable[static_cast<std::size_t>(unit_code)];
}

void fill_value_unity_float(float value, std::int32_t unit_code, sdk::ValueUnityProto& out, const char* format) {
  out.set_value(fmt::format(fmt::runtime(format), value));
  out.set_unity(unit_to_value_unity_proto(unit_code));
}

void fill_value_unity_float1(float value, std::int32_t unit_code, sdk::ValueUnityProto& out) {
  fill_value_unity_float(value, unit_code, out, "{:1.1f}");
}

void fill_value_unity_u16(std::uint16_t value, std::int32_t unit_code, sdk::ValueUnityProto& out) {
  out.set_value(fmt::format("{:1d}", value));
  out.set_unity(unit_to_value_unity_proto(unit_code));
}

void fill_value_unity_string(std::uint32_t value, std::int32_t unit_code, sdk::ValueUnityProto& out) {
  out.set_value(fmt::format("{:1d}", value));
  out.set_unity(unit_to_value_unity_proto(unit_code));
}

}  // namespace sdk::common
