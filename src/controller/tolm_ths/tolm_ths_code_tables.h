#pragma once
// The three forms of the Tolm THS coded values: the schema's enumeration
// number, the byte the meter takes, and the parameter file's text; and the
// driver's state numbers as reply enumerations. Pure functions, no state.
#include <cstdint>
#include <string>

namespace tvx {
class ReactiveReferencePowerFactorOut;
}

namespace tvx::tolm_ths {

// Display codes: values 1 to 144 of TolmThsDisplayCodesListProto.
std::uint8_t from_proto_display_code(std::int32_t value);      // TolmThsErrorInvalidDisplayCodeException
std::int32_t display_code_to_proto(std::uint8_t code);         // unknown: 0
std::string display_code_text(std::int32_t value);             // the meter's short text; unknown: "-"
std::string display_code_name(std::int32_t value);             // unknown: "UNKNOWN_DISPLAY_CODE"
std::int32_t display_code_from_name(const std::string& name);  // exact name, else 0

// Channel magnitudes: values 1 to 30 of TolmMagnitudesOfChannelProto, their
// codes one packed BCD byte.
std::uint8_t from_proto_magnitude(std::int32_t value);  // TolmThsErrorInvalidMagnitudesEnumValueFieldException
std::int32_t magnitude_from_code(std::uint8_t code);    // the same exception for a code not in the table
std::string magnitude_name(std::int32_t value);
std::int32_t magnitude_from_name(const std::string& name);

// Mass-memory interval 1..7 -> the driver's 0..6
// (TolmThsErrorInvalidMassMemoryIntervalEnumException).
std::uint8_t from_proto_mass_memory_interval(std::int32_t value);

// Reactive interval: the driver keeps the schema's numbers 0..3.
std::int32_t reactive_interval_to_proto(
    std::int32_t interval);  // TolmThsErrorInvalidEnumValueReactiveIntervalException
std::string reactive_interval_name(std::int32_t value);
std::int32_t reactive_interval_from_name(const std::string& name);

// The driver's state numbers as reply values.
std::int32_t standardized_stage_to_proto(std::int32_t stage);        // 0..13 -> 1..14, else 0
std::int32_t firmware_update_state_to_proto(std::int32_t state);     // 1..9 kept, else 10
std::int32_t firmware_failure_reason_to_proto(std::int32_t reason);  // 0..7 kept, else 8

void set_reference_power_factor_out(tvx::ReactiveReferencePowerFactorOut& out, const std::string& inductive,
                                    const std::string& capacitive);

}  // namespace tvx::tolm_ths
