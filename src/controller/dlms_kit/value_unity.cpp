#include "controller/dlms_kit/value_unity.h"

#include <array>
#include <cstddef>

#include "common/value_unity.h"

namespace tvx::dlms_kit {
namespace {

struct NamedUnit {
  const char* name;
  sdk::UnityProto common;
};

constexpr NamedUnit kUnknown{"UNKNOWN_UNITY", sdk::UNKNOWN_UNITY};

// Jvx codes 0..20; 38 is WITHOUT_UNITY; everything else, 39 included, unknown.
constexpr std::array<NamedUnit, 21> kJvxUnits = {{
    {"A", sdk::A},
    {"CELSIUS", sdk::CELSIUS},
    {"DATE_TIME", sdk::DATE_TIME},
    {"DAY", sdk::DAY},
    {"DEGREE", sdk::DEGREE},
    {"HOUR", sdk::HOURS},
    {"HZ", sdk::HZ},
    {"KVARH", sdk::UNITY_KVARH},
    {"MINUTE", sdk::MINUTES},
    {"PERCENT", sdk::PERCENT},
    {"SECOND", sdk::SECONDS},
    {"MILLISECOND", sdk::MILLISECONDS},
    {"V", sdk::V},
    {"VA", sdk::VA},
    {"VAH", sdk::UNKNOWN_UNITY},  // the common enum has no volt-ampere-hour
    {"VAR", sdk::VAR},
    {"VARH", sdk::VARH},
    {"W", sdk::W},
    {"WH", sdk::WH},
    {"STATUS", sdk::STATUS},
    {"KWH", sdk::KWH},
}};
constexpr std::int32_t kJvxWithoutUnit = 38;

// Tolm codes 0..16; 17 (the "NaN" code) and every other code unknown.
constexpr std::array<NamedUnit, 17> kTolmUnits = {{
    {"KVARH", sdk::UNITY_KVARH},
    {"VARH", sdk::VARH},
    {"WH", sdk::WH},
    {"W", sdk::W},
    {"V", sdk::V},
    {"DEGREE", sdk::DEGREE},
    {"VA", sdk::VA},
    {"VAR", sdk::VAR},
    {"HZ", sdk::HZ},
    {"A", sdk::A},
    {"HOUR_UNITY", sdk::HOURS},
    {"MINUTE_UNITY", sdk::MINUTES},
    {"SECOND_UNITY", sdk::SECONDS},
    {"DAY_UNITY", sdk::DAY},
    {"PERCENT", sdk::PERCENT},
    {"CELSIUS", sdk::CELSIUS},
    {"WITHOUT_UNITY", sdk::WITHOUT_UNITY},
}};

// The property layer shares the common codes, and names 23 the clock status.
constexpr std::int32_t kPropertyClockStatus = 23;

template <std::size_t N>
NamedUnit from(const std::array<NamedUnit, N>& table, std::int32_t code) {
  if (code < 0 || code >= static_cast<std::int32_t>(N)) return kUnknown;
  return table[static_cast<std::size_t>(code)];
}

NamedUnit named(std::int32_t code, UnitSpace space) {
  switch (space) {
    case UnitSpace::Jvx:
      if (code == kJvxWithoutUnit) return {"WITHOUT_UNITY", sdk::WITHOUT_UNITY};
      return from(kJvxUnits, code);
    case UnitSpace::Tolm:
      return from(kTolmUnits, code);
    case UnitSpace::Property:
      if (code == kPropertyClockStatus) return {"STATUS", sdk::STATUS};
      break;
    case UnitSpace::Common:
      break;
  }
  const sdk::UnityProto common = sdk::common::unit_to_value_unity_proto(code);
  return {nullptr, common};
}

}  // namespace

ValueUnity nan_value(UnitSpace space) {
  switch (space) {
    case UnitSpace::Tolm:
      return {"NaN", kTolmNanUnit, space};
    case UnitSpace::Jvx:
      return {"NaN", kJvxNanUnit, space};
    case UnitSpace::Common:
    case UnitSpace::Property:
      break;
  }
  return {"NaN", kJvxNanUnit, space};  // 39 has no unit in these spaces either
}

std::string unit_name(std::int32_t unit_code, UnitSpace space) {
  const NamedUnit unit = named(unit_code, space);
  return unit.name != nullptr ? unit.name : sdk::UnityProto_Name(unit.common);
}

std::string unit_code_to_text(const std::int32_t& unit_code) { return unit_name(unit_code, UnitSpace::Jvx); }

sdk::UnityProto to_common_unity(const ValueUnity& reading) { return named(reading.unity, reading.space).common; }

}  // namespace tvx::dlms_kit
