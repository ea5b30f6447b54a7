#pragma once
// Maps between device codes, reply enum numbers and parameter-file texts that
// several families' reply builders and parameter files share. Every map is a
// pure, total function: a value outside its table gives the table's unknown
// value (0 for enum numbers) and none raises. Enum values are plain integers
// (the numbers of the families' schemas).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tvx::dlms_kit {

// --- device code to reply enum number -------------------------------------
std::int32_t baud_rate_code_to_proto(std::uint8_t code);          // 0..9 -> 1..10
std::int32_t billing_period_to_proto(std::uint32_t seconds);      // 86400 -> 1 ... 2400 -> 8
std::int32_t enabled_flag_to_proto(std::uint8_t flag);            // 0 -> 2 (DISABLED), other -> 1
std::int32_t dst_type_to_proto(std::uint8_t code);                // 0 -> 1, 1 -> 2
std::int32_t link_topology_to_proto(std::int32_t code);           // 0..2 -> 1..3
std::int32_t user_output_type_to_proto(std::uint8_t code);        // 0..4 -> 1..5
std::int32_t day_table_to_proto(std::uint8_t code);               // 1..8 kept
std::int32_t tariff_turn_to_proto(std::uint16_t code);            // 1..4 kept
std::int32_t reactive_condition_to_proto(std::uint8_t code);      // 0..6 -> 1..7
std::int32_t reactive_interval_to_proto(std::uint16_t minutes);   // 30, 60, 120 -> 1, 2, 3
std::int32_t reactive_register_type_to_proto(std::int32_t code);  // 1..8 kept
std::int32_t permanent_log_info_to_proto(std::int32_t code);      // 2..101 -> 1..100, 103..121 -> 101..119
std::int32_t permanent_log_command_to_proto(std::int32_t code);   // 1 -> 1, 2..31 -> 3..32
// The Jvx schema's unit enum of a Jvx-space unit code (3 DAY_UNITY 15, 19 unknown, 38 WITHOUT_UNITY 19).
std::int32_t jvx_unit_code_to_proto(std::int32_t code);

// --- request enum number to device code (the maps that raise nothing) ----
std::int32_t connection_type_from_proto(std::int32_t value);       // 1 -> 1, 2 -> 2, else 0
std::uint32_t reference_voltage_a_from_proto(std::int32_t value);  // 1..9 -> 3000 .. 230000 V, else 0
std::uint16_t reference_voltage_b_from_proto(std::int32_t value);  // 1..11 -> 110 .. 440 V, else 0
std::int32_t mass_memory_group_from_proto(std::int32_t value);     // 1, 2 kept, else 0
std::uint8_t day_table_from_proto(std::int32_t value);             // 1..8 kept, else 0
std::uint16_t tariff_turn_from_proto(std::int32_t value);          // 1..4 kept, else 0
std::uint8_t reactive_condition_from_proto(std::int32_t value);    // 1..7 -> 0..6, else 0
std::uint16_t reactive_interval_from_proto(std::int32_t value);    // 1, 2, 3 -> 30, 60, 120, else 0
std::int32_t link_topology_from_proto(std::int32_t value);         // 1..3 -> 0..2, else 3 (invalid)
std::uint8_t user_output_type_from_proto(std::int32_t value);      // 1..5 -> 0..4, else 5 (invalid)

// --- parameter-file texts to enum numbers (exact, case-sensitive) --------
std::int32_t day_table_from_text(const std::string& text);    // "DT1".."DT8"
std::int32_t tariff_turn_from_text(const std::string& text);  // "T1".."T4"
std::int32_t display_configure_mode_from_text(const std::string& text);
std::int32_t enabled_disabled_from_text(const std::string& text);  // "ENABLED" 1, "DISABLED" 2
std::int32_t link_topology_from_text(const std::string& text);
std::int32_t reactive_condition_from_text(const std::string& text);  // "CONDITIONS_DISABLED" 1 ...
std::int32_t reactive_interval_from_text(const std::string& text);
std::int32_t user_output_type_from_text(const std::string& text);  // "DISABLED" 1 ... "MIXED" 5
// 1 "ADEQUATE", 2 "PRECARIOUS", 3 "CRITICAL", else "UNKNOWN_VOLTAGE_CLASSIFICATION".
std::string voltage_classification_text(std::int32_t value);
// 0 "NO", 1 "YES", else "UNKNOWN_YES_NO_VALUE".
std::string yes_no_text(std::uint8_t flag);

// --- small total maps of device values to enum numbers -------------------
std::int32_t enum_0_to_1_1_to_2_else_0(std::int32_t value);
std::int32_t enum_0_1_2_to_1_2_3(std::int32_t value);
std::int32_t enum_1_2_else_0(std::int32_t value);
std::int32_t enum_1_2_3_else_0(std::int32_t value);
// 0..n to 1..n+1 (n = 3, 4, 5, 7, 14, 26, 41 in use).
std::int32_t enum_plus_one(std::int32_t value, std::int32_t n);
// 1..n kept (n = 4, 5, 6, 7 in use; the single-byte form reads one byte).
std::int32_t enum_same_1_to_n(std::int32_t value, std::int32_t n);
std::int32_t enum_same_1_to_n_byte(std::uint8_t value, std::int32_t n);
std::int32_t enum_same_0_to_9(std::int32_t value);
std::int32_t enum_1_7_to_2_8(std::int32_t value);
std::int32_t enum_alternate_2_1(std::int32_t value);           // 1 -> 2, 2 -> 1, 3 -> 2, 4 -> 1
std::int32_t enum_pairs_2_1(std::int32_t value);               // 1, 2 -> 2; 3, 4 -> 1
std::int32_t change_log_command_to_proto(std::int32_t value);  // 0..14 kept
// 1..n kept, anything else 0 (convert_enum_1_to_3, _1_to_4, _1_to_13 ...).
std::int32_t convert_enum_1_to_n(std::int32_t value, std::int32_t n);
inline std::int32_t convert_enum_1_to_3(std::int32_t value) { return convert_enum_1_to_n(value, 3); }
inline std::int32_t convert_enum_1_to_4(std::int32_t value) { return convert_enum_1_to_n(value, 4); }
inline std::int32_t convert_enum_1_to_13(std::int32_t value) { return convert_enum_1_to_n(value, 13); }

// A voltage-interruption log's status text: "0" 1 (registers valid), "1" 2
// (registers invalid), any other text (" 1", "01" included) 0.
std::int32_t voltage_interruption_status_code(const std::string& text);

// --- parameter-file date and time texts ----------------------------------
// "d/m/y" -> {d, m, y}; any other count of pieces {"INVALID_DAY", "INVALID_MONTH", "INVALID_YEAR"}.
std::array<std::string, 3> parse_par_full_date_params(const std::string& text);
// "d/m" -> {d, m}; else {"INVALID_DAY", "INVALID_MONTH"}.
std::array<std::string, 2> parse_par_date_params(const std::string& text);
// "h:m" -> {h, m}; else {"INVALID_HOUR", "INVALID_MINUTE"}.
std::array<std::string, 2> parse_par_time_params(const std::string& text);

}  // namespace tvx::dlms_kit
