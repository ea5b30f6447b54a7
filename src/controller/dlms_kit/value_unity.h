#pragma once
// A reading as the device layers hand it to the reply builders: a value text
// and a unit code. Four unit spaces give that integer different meanings, so
// the record names its space and each space has its own converter: code 3 is
// DAY in the Jvx space and M3 in the common space.
#include <cstdint>
#include <string>

#include "utils/commons.pb.h"

namespace tvx::dlms_kit {

enum class UnitSpace : std::uint8_t {
  Common,    // the common unit codes (0 A, 3 M3, 7 KWH, 38 WITHOUT_UNITY ...)
  Jvx,       // the Jvx 330 codes (0 A, 3 DAY, 20 KWH, 38 WITHOUT_UNITY, 39 the "NaN" code)
  Tolm,      // the Tolm register codes (0 KVARH ... 16 no unit, 17 the "NaN" code)
  Property,  // the property layer's codes (17 date-time, 23 clock status, 38 converted, 39 scaler)
};

struct ValueUnity {
  std::string value;
  std::int32_t unity = 0;
  UnitSpace space = UnitSpace::Common;
};

// A register value with its capture time ("DD/MM/YYYY hh:mm:ss").
struct ValueUnityDateTime {
  std::string value;
  std::string date_time;
  std::int32_t unity = 0;
  UnitSpace space = UnitSpace::Jvx;
};

// The failure values of the tolerant readers of each space.
inline constexpr std::int32_t kJvxNanUnit = 39;
inline constexpr std::int32_t kTolmNanUnit = 17;
ValueUnity nan_value(UnitSpace space);

// The unit's name in its own space ("DAY", "KWH", "HOUR_UNITY"); codes
// without a name give "UNKNOWN_UNITY".
std::string unit_name(std::int32_t unit_code, UnitSpace space);
// Jvx space (the profile and register texts): the names of unit_name.
std::string unit_code_to_text(const std::int32_t& unit_code);

// The common reply enum of a reading: the common space by its table; the
// other spaces by the common unit of the same quantity, UNKNOWN_UNITY where
// the common enum has none.
sdk::UnityProto to_common_unity(const ValueUnity& reading);

}  // namespace tvx::dlms_kit
