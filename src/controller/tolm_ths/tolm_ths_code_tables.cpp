#include "controller/tolm_ths/tolm_ths_code_tables.h"

#include <limits>

#include "controller/tolm_ths/tolm_ths_exceptions.h"
#include "tolm_ths/set_display_codes.pb.h"
#include "tolm_ths/set_magnitudes_of_channels.pb.h"
#include "tolm_ths/set_reactive_taxes.pb.h"

namespace tvx::tolm_ths {
namespace {

constexpr std::int32_t kLastDisplayCode = 144;
constexpr std::int32_t kDisplayTest = 77;  // _888_888_DISPLAY_TEST

bool is_display_code(std::int32_t value) { return value >= 1 && value <= kLastDisplayCode; }

struct Magnitude {
  std::int32_t value;
  std::uint8_t code;
  const char* file_name;
};

// The schema's values, the meter's BCD codes and the parameter file's names
// (values 1 and 5 drop the schema's "_MAGNITUDE" ending).
constexpr Magnitude kMagnitudes[] = {
    {1, 0x00, "_00_UNDEFINED"},
    {2, 0x01, "_01_KWH"},
    {3, 0x02, "_02_KVARH"},
    {4, 0x06, "_06_DISABLE"},
    {5, 0x07, "_07_UNDEFINED"},
    {6, 0x08, "_08_AVRG_VOLTAGE_TOTAL"},
    {7, 0x09, "_09_AVRG_CURRENT_TOTAL"},
    {8, 0x10, "_10_Q1_KVARH_IND"},
    {9, 0x11, "_11_Q4_KVARH_CAP"},
    {10, 0x14, "_14_KWH_REV"},
    {11, 0x15, "_15_Q3_KVARH_IND"},
    {12, 0x16, "_16_Q2_KVARH_CAP"},
    {13, 0x17, "_17_AVRG_VOLTAGE_A"},
    {14, 0x18, "_18_AVRG_VOLTAGE_B"},
    {15, 0x19, "_19_AVRG_VOLTAGE_C"},
    {16, 0x20, "_20_AVRG_CURRENT_A"},
    {17, 0x21, "_21_AVRG_CURRENT_B"},
    {18, 0x22, "_22_AVRG_CURRENT_C"},
    {19, 0x23, "_23_AVRG_POWER_FACTOR_TOTAL_FORWARD"},
    {20, 0x26, "_26_AVRG_POWER_FACTOR_TOTAL_REVERSE"},
    {21, 0x27, "_27_AVRG_POWER_FACTOR_A"},
    {22, 0x28, "_28_AVRG_POWER_FACTOR_B"},
    {23, 0x29, "_29_AVRG_POWER_FACTOR_C"},
    {24, 0x36, "_36_MAX_VOLTAGE_A"},
    {25, 0x37, "_37_MAX_VOLTAGE_B"},
    {26, 0x38, "_38_MAX_VOLTAGE_C"},
    {27, 0x39, "_39_MIN_VOLTAGE_A"},
    {28, 0x40, "_40_MIN_VOLTAGE_B"},
    {29, 0x41, "_41_MIN_VOLTAGE_C"},
    {30, 0x99, "_99_NON_EXISTENT"},
};

constexpr const char* kUnknownMagnitude = "UNKNOWN_ENUM_VALUE";
constexpr const char* kMinSentinel = "TolmMagnitudesOfChannelProto_INT_MIN_SENTINEL_DO_NOT_USE_";
constexpr const char* kMaxSentinel = "TolmMagnitudesOfChannelProto_INT_MAX_SENTINEL_DO_NOT_USE_";

constexpr const char* kReactiveNames[] = {"UNKNOWN_REACTIVE_INTERNAL_VALUE", "_30_MINUTES", "_60_MINUTES",
                                          "_120_MINUTES"};

}  // namespace

std::uint8_t from_proto_display_code(std::int32_t value) {
  if (!is_display_code(value)) throw TolmThsErrorInvalidDisplayCodeException();
  return static_cast<std::uint8_t>(value);
}

std::int32_t display_code_to_proto(std::uint8_t code) { return is_display_code(code) ? code : 0; }

std::string display_code_text(std::int32_t value) {
  if (!is_display_code(value)) return "-";
  if (value == kDisplayTest) return "888.888.888";
  // The screen's text stands between the first two underscores of its name.
  const std::string name = display_code_name(value);
  const auto end = name.find('_', 1);
  return name.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

std::string display_code_name(std::int32_t value) {
  if (!is_display_code(value)) return "UNKNOWN_DISPLAY_CODE";
  return tvx::TolmThsDisplayCodesListProto_Name(static_cast<tvx::TolmThsDisplayCodesListProto>(value));
}

std::int32_t display_code_from_name(const std::string& name) {
  tvx::TolmThsDisplayCodesListProto value{};
  if (!tvx::TolmThsDisplayCodesListProto_Parse(name, &value)) return 0;
  return is_display_code(value) ? value : 0;
}

std::uint8_t from_proto_magnitude(std::int32_t value) {
  for (const Magnitude& m : kMagnitudes) {
    if (m.value == value) return m.code;
  }
  throw TolmThsErrorInvalidMagnitudesEnumValueFieldException();
}

std::int32_t magnitude_from_code(std::uint8_t code) {
  for (const Magnitude& m : kMagnitudes) {
    if (m.code == code) return m.value;
  }
  throw TolmThsErrorInvalidMagnitudesEnumValueFieldException();
}

std::string magnitude_name(std::int32_t value) {
  if (value == std::numeric_limits<std::int32_t>::min()) return kMinSentinel;
  if (value == std::numeric_limits<std::int32_t>::max()) return kMaxSentinel;
  for (const Magnitude& m : kMagnitudes) {
    if (m.value == value) return m.file_name;
  }
  return kUnknownMagnitude;
}

std::int32_t magnitude_from_name(const std::string& name) {
  if (name == kMinSentinel) return std::numeric_limits<std::int32_t>::min();
  if (name == kMaxSentinel) return std::numeric_limits<std::int32_t>::max();
  for (const Magnitude& m : kMagnitudes) {
    if (name == m.file_name) return m.value;
  }
  return 0;
}

std::uint8_t from_proto_mass_memory_interval(std::int32_t value) {
  if (value < 1 || value > 7) throw TolmThsErrorInvalidMassMemoryIntervalEnumException();
  return static_cast<std::uint8_t>(value - 1);
}

std::int32_t reactive_interval_to_proto(std::int32_t interval) {
  if (interval < 0 || interval > 3) throw TolmThsErrorInvalidEnumValueReactiveIntervalException();
  return interval;
}

std::string reactive_interval_name(std::int32_t value) { return kReactiveNames[value >= 1 && value <= 3 ? value : 0]; }

std::int32_t reactive_interval_from_name(const std::string& name) {
  for (std::int32_t value = 1; value <= 3; ++value) {
    if (name == kReactiveNames[value]) return value;
  }
  return 0;
}

std::int32_t standardized_stage_to_proto(std::int32_t stage) { return stage >= 0 && stage <= 13 ? stage + 1 : 0; }

std::int32_t firmware_update_state_to_proto(std::int32_t state) { return state >= 1 && state <= 9 ? state : 10; }

std::int32_t firmware_failure_reason_to_proto(std::int32_t reason) { return reason >= 0 && reason <= 7 ? reason : 8; }

void set_reference_power_factor_out(tvx::ReactiveReferencePowerFactorOut& out, const std::string& inductive,
                                    const std::string& capacitive) {
  out.set_inductive(inductive);
  out.set_capacitive(capacitive);
}

}  // namespace tvx::tolm_ths
