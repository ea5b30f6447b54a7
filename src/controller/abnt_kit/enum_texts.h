#pragma once
// Text forms of the ABNT settings enumerations, as the parameter files store
// them. A value to text: the text of protobuf value 1, 2, ... or the family's
// fall-back text for anything else (0 included). A text to value: an exact,
// case-sensitive match in table order, 0 when nothing matches; the
// request-side converters then refuse that 0. Nothing here throws.
//
// The texts are those the files carry, which differ from the protobuf value
// names in places (division by 100 value 1 is "UNDEFINED", installation-code
// values 2 and 3 are "ACTIVATE" and "DESACTIVATE").
#include <cstdint>
#include <string>

namespace tvx::abnt_kit {

std::string active_inactive_text(const std::int32_t& value);
std::int32_t active_inactive_from_text(std::string text);

std::string enabled_disabled_text(const std::int32_t& value);
std::int32_t enabled_disabled_from_text(std::string text);

std::string clock_adjust_option_text(const std::int32_t& value);
std::int32_t clock_adjust_option_from_text(std::string text);

std::string channel_composition_text(const std::int32_t& value);
std::int32_t channel_composition_from_text(std::string text);

std::string demand_interval_text(const std::int32_t& value);
std::int32_t demand_interval_from_text(std::string text);

std::string energy_operation_mode_text(const std::int32_t& value);
std::int32_t energy_operation_mode_from_text(std::string text);

std::string extended_user_output_text(const std::int32_t& value);
std::int32_t extended_user_output_from_text(std::string text);

std::string installation_code_condition_text(const std::int32_t& value);
std::int32_t installation_code_condition_from_text(std::string text);

std::string key_type_text(const std::int32_t& value);
std::int32_t key_type_from_text(std::string text);

// The password format is only read from files, never written.
std::int32_t password_format_from_text(std::string text);

std::string reactive_segments_text(const std::int32_t& value);
std::int32_t reactive_segments_from_text(std::string text);

std::string segments_schedules_operation_mode_text(const std::int32_t& value);
std::int32_t segments_schedules_operation_mode_from_text(std::string text);

std::string tariff_execution_text(const std::int32_t& value);
std::int32_t tariff_execution_from_text(std::string text);

std::string division_by_100_text(const std::int32_t& value);
std::int32_t division_by_100_from_text(std::string text);

std::string totalizers_presentation_mode_text(const std::int32_t& value);
std::int32_t totalizers_presentation_mode_from_text(std::string text);

std::string holiday_update_text(const std::int32_t& value);
std::int32_t holiday_update_from_text(std::string text);

std::string user_output_type_text(const std::int32_t& value);
std::int32_t user_output_type_from_text(std::string text);

// Integer digits of the extended display commands: "_05_INTEGER_DIGITS" 1,
// "_06_INTEGER_DIGITS" 2, anything else 0.
std::int32_t integer_digits_from_text(std::string text);

}  // namespace tvx::abnt_kit
