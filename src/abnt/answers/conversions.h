#pragma once
// Small pure conversions from ABNT answer codes to the values of the result
// records, the fixed texts the families show, the change-log appenders and the
// local-clock helpers used by the set-date and set-time commands.
//
// Every conversion takes the byte already read from the answer (BCD already
// decoded where the field is BCD). A code outside its table either gives a
// fixed fallback or raises AbntParserError, as each function states.
#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "abnt/abnt_exceptions.h"
#include "bytes/byte_buffer.h"
#include "utils/calendar.h"

namespace sdk::abnt {

struct Cmd28;

// The key selector of the key commands is not 1 to 4.
class TolmThsErrorInvalidKeySelectorEnumException : public std::exception {
 public:
  const char* what() const noexcept override { return "TolmThsErrorInvalidKeySelectorEnumException"; }
};

// A BCD date (day, month, year of the century) as "dd/mm/yyyy". Three zero
// bytes (or any day of month 0 in year 2000) give "__/__/__"; a month above 12
// or a day of 0 raises AbntParserError.
std::string bcd_date_text_or_blank(ByteBuffer& buffer);

// ---- codes with a fallback (never raise) ----
int32_t abnt_enabled_disabled_code(uint8_t x);     // 0->0, 1->1, else 2
int32_t abnt_flag_to_enabled_disabled(uint8_t x);  // 1->0 (enabled), 0->1 (disabled), else 2
int32_t abnt_magnitude_code(uint8_t x, uint8_t order_flag);
int32_t abnt_reactive_code_a(uint8_t x);    // 0x12->4, 0x52->2, else 5
int32_t abnt_reactive_code_b(uint8_t x);    // 0x52->3, else 5
int32_t abnt_small_code(uint8_t x);         // 1..3 kept, else 0
int32_t abnt_manufacturer_code(uint8_t x);  // 1..9 kept, else 0
int32_t abnt_doubling_code(uint8_t x);      // 1->2, 2->4, else 0
int32_t abnt_zero_flag(uint8_t x);          // 0->1, else 0
int32_t abnt_energy_mode_code(uint8_t x);   // 1..3 kept, else 0

// ---- codes that raise AbntParserError outside their table ----
int32_t abnt_key_selector_code(uint8_t x);        // 1..4; else TolmThsErrorInvalidKeySelectorEnumException
int32_t abnt_binary_code(uint8_t x);              // 0->0, 1->1
int32_t abnt_inverted_binary_code(uint8_t x);     // 0->1, 1->0
int32_t abnt_binary_code_plus_one(uint8_t x);     // 0->1, 1->2
int32_t abnt_reactive_tax_code(uint8_t x);        // 0->0, 0x12->1, 0x52->2, 0x16->3
int32_t abnt_digit_code(uint8_t x);               // 0..7 kept
int32_t abnt_segments_operation_code(uint8_t x);  // 0..7 -> 0,2,1,2,3,4,3,4
int32_t abnt_synchronism_code(uint8_t x);         // 0..4 kept
int32_t abnt_tariff_execution_code(uint8_t x);    // 0..4 -> 1..5
int32_t abnt_division_by_100_code(uint8_t x);     // 0->0, 1->2, 2->3
int32_t abnt_code_0_to_3(uint8_t x);              // 0..3 kept
int32_t abnt_code_0_to_4(uint8_t x);              // 0..4 kept
int32_t abnt_code_0_to_2(uint8_t x);              // 0..2 kept

// ---- code tests: 0 when x is in the set, 1 otherwise ----
int32_t abnt_code_not_6_or_7(uint8_t x);
int32_t abnt_code_not_2_or_3(uint8_t x);
int32_t abnt_code_not_5_or_7(uint8_t x);
int32_t abnt_code_not_1_or_3(uint8_t x);
int32_t abnt_code_not_8(uint8_t x);
int32_t abnt_code_not_odd_or_8(uint8_t x);
int32_t abnt_code_not_4_to_8(uint8_t x);

// ---- texts ----
std::string enabled_disabled_text(int32_t code);
std::string active_inactive_text(int32_t code);
std::string direction_text(int32_t code);
std::string segments_operation_mode_text(int32_t code);
// 0 and 3 both give "3"; a code above 4 raises AbntParserError.
std::string time_segments_count_text(int32_t code);
// Who made a configuration change, from the entry's three BCD reader bytes
// taken as one 24-bit value.
std::string change_origin_text(uint32_t reader_number);

// ---- change-log appenders ----
void add_change_log_entry(Cmd28& log, uint8_t code, int32_t kind, std::string changer, std::string time,
                          std::string date);
void add_change_log_entry_16(Cmd28& log, uint16_t code, int32_t kind, std::string changer, std::string time,
                             std::string date);

// ---- local clock (localtime_r of `now`, the current time by default) ----
utils::SdkDateTime current_date_time(std::time_t now = std::time(nullptr));
// Day, month, year of the century as BCD bytes, then the weekday 1 (Sunday) to 7.
std::array<uint8_t, 4> current_date_bcd(std::time_t now = std::time(nullptr));
// Hour, minute, second as BCD bytes.
std::array<uint8_t, 3> current_time_bcd(std::time_t now = std::time(nullptr));
std::string current_date_text(std::time_t now = std::time(nullptr));       // DD/MM/YYYY
std::string current_clock_text(std::time_t now = std::time(nullptr));      // hh:mm:ss
std::string current_date_time_text(std::time_t now = std::time(nullptr));  // hh:mm:ss DD/MM/YYYY

}  // namespace sdk::abnt
