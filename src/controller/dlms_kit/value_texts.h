#pragma once
// Texts of device codes and the small text conversions that the DLMS
// families' change-log records, meter-information reports and reply builders
// share. Every code-to-text map is total: a code outside its table gives the
// table's "UNKNOWN_..." text.
#include <array>
#include <cstdint>
#include <string>

#include "controller/dlms_kit/code_maps.h"
#include "utils/calendar.h"

namespace tvx::dlms_kit {

// --- device codes to texts -------------------------------------------------
// 0 "DISABLED", 1 "ENABLED", else "UNKNOWN_ENABLED_DISABLED".
std::string enable_flag_text(std::uint8_t flag);
// "00" "DISABLED", "01" "ENABLED", any other text "UNKNOWN" (exact).
std::string hex_enable_flag_text(const std::string& hex_byte);
// 1 "CLEAR_EVENTS_LOG" ... 19 "RESET_ALL".
std::string reset_option_text(std::uint8_t option);
// 1 "ADD_DIRECT" ... 4 "SUBTRACT_REVERSE".
std::string active_energy_register_type_text(std::int32_t code);
// 1 "ADD_Q1" ... 8 "SUBTRACT_Q4".
std::string reactive_energy_register_type_text(std::int32_t code);
// 0 "REACTIVE_CONDITION_DISABLED" ... 6 "CAPACITIVE_AND_INDUCTIVE_ALL_DAY".
std::string reactive_condition_text(std::uint8_t condition);
// 1 "DT1" ... 4 "DT4" (the four day tables a record names), else "UNKNOWN_DAY_TABLE".
std::string day_table_text(std::uint8_t day_table);

// A DRP/DRC column code as the reply's enum number: 1..5 and 9..17 kept, else 0.
std::int32_t to_drp_drc_measurement_table_co_proto(std::int32_t code);

// The texts of a DRP/DRC status word: "PURGE" when any of bits 0..6 (the
// purge reasons) is set, else "NOT_PURGE"; "YES"/"NO" for each of bits 0..6;
// per phase A, B, C "CRITICAL" (bit 7, 8, 9), else "PRECARIOUS" (bit 10, 11,
// 12), else "ADEQUATE". Bits 13..15 are not read.
struct DrpDrcStatusTexts {
  std::string purge;
  std::array<std::string, 7> reasons;
  std::array<std::string, 3> classifications;
};
DrpDrcStatusTexts drp_drc_status_texts(std::uint16_t status);

// --- hex and number texts --------------------------------------------------
// "3C00" -> "003C": characters 0, 1 exchanged with 2, 3 so that a 16-bit
// value stored least significant byte first reads most significant first.
// Characters after the fourth are kept; a text shorter than four characters
// raises std::out_of_range (a field cut short by the end of a record).
std::string swap_hex_byte_pair(const std::string& hex_word);
// The text read like std::stof (leading blanks skipped, longest prefix read);
// no number, or one outside the float range, gives -0.0 rather than an error.
float parse_float_text(const std::string& text);
// Value kinds 13 to 18 (VA, VAH, VAR, VARH, W, WH) are divided by 1000; every
// other kind is returned unchanged.
float scale_value_by_kind(std::int32_t kind, float value);

// --- the meter's "DD/MM/YYYY hh:mm:ss" date-time texts ----------------------
inline constexpr const char* kDateTimePlaceholder = "DD/MM/YYYY hh:mm:ss";
// "05/03/2024 07:08:09" -> "2024-03-05T07:08:09". The separators are not
// checked and a field that does not read counts as 0; the placeholder gives
// the empty text.
std::string format_date_time_text(const std::string& text);
// The same reading into a record (make_date_time, hundredths 0); the
// placeholder gives the all-zero record.
sdk::utils::SdkDateTime parse_date_time_text(const std::string& text);
// Seconds since 1970-01-01 of parse_date_time_text.
std::uint32_t date_time_text_to_seconds(const std::string& text);

// One "YES"/"NO" cell of a DRP/DRC row (any cell message with `value` and
// `channel_number`): the flag's yes_no_text, then the running channel number
// raised by one and stored in the cell.
template <typename Cell>
void add_yes_no_cell(std::uint8_t flag, std::int32_t& channel_number, Cell* cell) {
  cell->set_value(yes_no_text(flag));
  ++channel_number;
  cell->set_channel_number(channel_number);
}

}  // namespace tvx::dlms_kit
