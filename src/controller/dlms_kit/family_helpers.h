#pragma once
// Small computations several DLMS families share: the nine voltage limits,
// the energy-register mode, the zlib stream of a firmware image and the
// dispatch of one DLMS operation by kind.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/numeric_tables.h"
#include "dlms/client/dlms_client.h"

namespace tvx::dlms_kit {

// Reference then the eight limits, as the voltage-limit table orders them.
using VoltageLimitValues = sdk::common::VoltageLimits;

// Limits of reference voltage V in class `voltage_class` (chosen by the
// caller) with ratio n:d. A non-finite or negative V, n < 0, d <= 0, a class
// outside 0..3 or a value too large to round raises DlmsKitErrorValueOutOfRange.
VoltageLimitValues compute_voltage_limits(float reference_voltage, int voltage_class, std::int32_t numerator,
                                          std::int32_t denominator);

struct UnitValue {
  float value;
  std::int32_t unit;
  std::int32_t present;  // 1: present
};
// Nine entries {value, unit, 1}, reference first.
std::array<UnitValue, 9> pack_voltage_limits(const VoltageLimitValues& values, std::int32_t unit);

struct EnergyRegisterMode {
  int type = 0;  // 1 unidirectional, 2 bidirectional, 3 ratchet, 0 none
  int active_energy_direct = 0;
  int reactive_energy_direct = 0;
  int reactive_energy_cap_direct = 0;
  int reactive_energy_cap_reverse = 0;
  int reactive_energy_ind_direct = 0;
  int reactive_energy_ind_reverse = 0;
};
inline constexpr std::size_t kEnergyRegisterModeBytes = 11;
// The meter's 11-byte octet-string; any other length raises
// DlmsParserInternalError (the bytes are never read past their end).
EnergyRegisterMode decode_energy_register_mode(const std::vector<std::uint8_t>& bytes);

// A zlib stream (level 9, default window, memory level and strategy) of the
// input. std::runtime_error "Failed to initialize zlib compression" or
// "Zlib compression failed"; never a partial result.
std::string zlib_compress(const std::string& input);

// Kind 0 GET (with a listener that reports nothing), 1 SET, 2 ACTION; any
// other kind std::runtime_error "Operation DLMS invalid" before anything is sent.
sdk::dlms::DlmsParser& run_dlms_operation(sdk::dlms::DlmsClient& client, int kind,
                                          sdk::dlms::CosemAttributeDescriptor& descriptor,
                                          sdk::dlms::DlmsWriter writer);

}  // namespace tvx::dlms_kit
