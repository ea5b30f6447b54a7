#pragma once
// The names under which the families' code calls the kit's shared maps and
// texts. Each name forwards to the one implementation in code_maps,
// data_helpers, family_helpers or value_texts, so a family never keeps a copy
// of its own under its own name.
#include <cstdint>
#include <string>

#include "controller/dlms_kit/code_maps.h"
#include "controller/dlms_kit/data_helpers.h"
#include "controller/dlms_kit/display_codes.h"
#include "controller/dlms_kit/event_thresholds.h"
#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/reply_fillers.h"
#include "controller/dlms_kit/value_texts.h"

namespace tvx::dlms_kit {

// --- change-log codes to reply enum numbers --------------------------------
inline std::int32_t command_name_of_code(std::int32_t code) { return permanent_log_command_to_proto(code); }
inline std::int32_t to_permanent_log_command_name(std::int32_t code) { return permanent_log_command_to_proto(code); }
inline std::int32_t to_permanent_log_command_info(std::int32_t code) { return permanent_log_info_to_proto(code); }

// --- device codes to reply enum numbers --------------------------------------
inline std::int32_t day_table_id_to_proto(std::uint8_t id) { return day_table_to_proto(id); }
inline std::int32_t to_day_turn_proto(std::uint8_t id) { return day_table_to_proto(id); }
inline std::int32_t tariff_to_turn_proto(std::uint16_t tariff) { return tariff_turn_to_proto(tariff); }
inline std::int32_t to_turn_proto(std::uint16_t script_selector) { return tariff_turn_to_proto(script_selector); }
inline std::int32_t bool_to_enabled_disabled(std::uint8_t code) { return enabled_flag_to_proto(code); }
inline std::int32_t enum_byte_0_4_to_1_5_else_0(std::uint8_t code) { return user_output_type_to_proto(code); }
inline std::int32_t enum_byte_0_to_1_1_to_2_else_0(std::uint8_t code) { return dst_type_to_proto(code); }
inline std::int32_t convert_enum_1_to_8(std::int32_t code) { return convert_enum_1_to_n(code, 8); }
inline std::int32_t billing_periodicity_from_seconds(std::uint32_t seconds) { return billing_period_to_proto(seconds); }
inline std::int32_t baud_code_to_proto(std::uint8_t code) { return baud_rate_code_to_proto(code); }
inline std::int32_t to_reactive_interval_proto(std::uint16_t minutes) { return reactive_interval_to_proto(minutes); }
inline std::int32_t to_reactive_condition_proto(std::uint8_t code) { return reactive_condition_to_proto(code); }
inline std::int32_t reactive_energy_register_type_to_proto(std::int32_t code) {
  return reactive_register_type_to_proto(code);
}
inline std::int32_t map_drp_drc_column_code(std::int32_t code) { return to_drp_drc_measurement_table_co_proto(code); }
// The Jvx schema's unit enum of a Jvx-space unit code.
inline std::int32_t to_unity_proto(std::int32_t unit_code) { return jvx_unit_code_to_proto(unit_code); }
inline std::int32_t capture_unit_to_unity_proto(std::int32_t unit_code) { return jvx_unit_code_to_proto(unit_code); }
inline std::int32_t jvx330_unit_to_unity_proto(std::int32_t unit_code) { return jvx_unit_code_to_proto(unit_code); }
inline std::int32_t unit_code_to_unity_proto(std::int32_t unit_code) { return jvx_unit_code_to_proto(unit_code); }
inline std::int32_t billing_periodicity_to_proto(std::uint32_t seconds) { return billing_period_to_proto(seconds); }
template <typename ValueUnityMessage>
void fill_jvx330_value_unity_proto(ValueUnityMessage* out, const ValueUnity& reading) {
  fill_jvx_value_unity_message(reading, out);
}
template <typename ValueUnityMessage>
void to_value_unity_proto(ValueUnityMessage* out, const ValueUnity& reading) {
  fill_jvx_value_unity_message(reading, out);
}

inline std::int32_t display_item_to_proto(std::uint32_t code) { return display_code_from_device(code); }
inline std::int32_t display_code_item_to_proto(std::uint32_t code) { return display_code_from_device(code); }
inline std::uint32_t display_code_item_from_proto(std::int32_t value) { return display_code_to_device(value); }
inline std::string display_item_prefix(std::uint32_t code) { return display_code_identifier(code); }
inline std::int32_t to_measure_magnitude_proto(std::int32_t code) { return measure_magnitude_from_device(code); }

// --- event thresholds ------------------------------------------------------
inline void compute_event_limits(ParamsEventsLimits& limits, float rated_voltage, float maximum_current) {
  fill_params_events_limits(limits, rated_voltage, maximum_current);
}
inline void check_threshold_entry(const ParamsEventsLimits& limits, const EventThresholdEntry& entry) {
  check_threshold_value(limits, entry);
}
inline void check_timeout_entry(const ParamsEventsLimits& limits, const EventTimeoutEntry& entry) {
  check_timeout_value(limits, entry);
}
inline void set_force_values(ParamsEventsLimits& limits, bool force) { force_values(limits, force); }

// --- request enum numbers to device codes ----------------------------------
inline std::uint8_t to_day_table_code(std::int32_t value) { return day_table_from_proto(value); }
inline std::uint16_t to_turn_code(std::int32_t value) { return tariff_turn_from_proto(value); }
inline std::int32_t to_device_link_topology(std::int32_t value) { return link_topology_from_proto(value); }
inline std::uint8_t to_device_user_output_type(std::int32_t value) { return user_output_type_from_proto(value); }
inline std::uint32_t group_a_reference_voltage_from_proto(std::int32_t value) {
  return reference_voltage_a_from_proto(value);
}
inline std::uint16_t group_b_reference_voltage_from_proto(std::int32_t value) {
  return reference_voltage_b_from_proto(value);
}

// --- parameter-file texts to enum numbers (exact, 0 for any other text) -----
inline std::int32_t enabled_disabled_proto_of_text(const std::string& text) { return enabled_disabled_from_text(text); }
inline std::int32_t text_to_enabled_disabled(const std::string& text) { return enabled_disabled_from_text(text); }
inline std::int32_t text_to_display_configure_mode(const std::string& text) {
  return display_configure_mode_from_text(text);
}
inline std::int32_t text_to_user_output_type(const std::string& text) { return user_output_type_from_text(text); }
inline std::int32_t text_to_link_topology(const std::string& text) { return link_topology_from_text(text); }
inline std::int32_t text_to_reactive_condition(const std::string& text) { return reactive_condition_from_text(text); }
inline std::int32_t text_to_reactive_interval(const std::string& text) { return reactive_interval_from_text(text); }
inline std::int32_t text_to_turn(const std::string& text) { return tariff_turn_from_text(text); }
inline std::int32_t text_to_day_turn(const std::string& text) { return day_table_from_text(text); }

// --- texts and text conversions -------------------------------------------
inline std::string float_text_3_2(float value) { return value_text_2(value); }
inline std::string deflate_text(const std::string& text) { return zlib_compress(text); }
inline float text_to_float_or_negative_zero(const std::string& text) { return parse_float_text(text); }
inline sdk::utils::SdkDateTime date_time_text_to_sdk_date_time(const std::string& text) {
  return parse_date_time_text(text);
}
inline std::uint32_t date_text_to_seconds(const std::string& text) { return date_time_text_to_seconds(text); }
inline float to_kilo_units(std::int32_t unit_code, float value) { return scale_value_by_kind(unit_code, value); }

}  // namespace tvx::dlms_kit
