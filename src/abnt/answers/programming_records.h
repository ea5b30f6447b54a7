#pragma once
// The echoes of the programming commands: the values in force after a
// command (and, for 0x87 and 0x98/32, the matching readings).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "abnt/answers/measurement_records.h"
#include "abnt/answers/parameter_block_records.h"
#include "utils/calendar.h"

namespace sdk::abnt {

struct Cmd12 {
  std::string text;
  int32_t value = 0;
};

struct Cmd29 {
  std::string date;
  int32_t week_day = 0;
};

struct Cmd30 {
  std::string time;
};

struct Cmd31 {
  std::string interval_demand;  // two digits
  // 1, 5, 10, 15, 30, 60 minutes give 1 to 6; anything else 0.
  int32_t interval_code = 0;
};

struct HolidayDigits {
  std::string day, month, year;  // "{:02d}", "{:02d}", "{:04d}"
};

struct Cmd32 {
  std::vector<HolidayDigits> holidays;
};

struct Cmd33 {
  std::string channel_1_numerator, channel_1_denominator;
  std::string channel_2_numerator, channel_2_denominator;
  std::string channel_3_numerator, channel_3_denominator;
};

// Two-digit texts of a start time.
using ClockDigits = AbntClockDigits;

struct Cmd35 {
  std::array<ClockDigits, 4> peak{};
  std::array<ClockDigits, 4> offpeak{};
  std::array<ClockDigits, 4> reserved{};
  std::array<ClockDigits, 4> tariff_d{};
};

struct Cmd36 {
  int32_t reserved_time_condition = 0;
};

struct Slot16 {
  int32_t value = 0;
};

struct Cmd63 {
  int32_t automatic_demand_condition = 0;
  std::string day;
  std::string hour;
};

struct DayMonthDigits {
  std::string day, month;
};

struct Cmd64 {
  int32_t summer_time_condition = 0;
  DayMonthDigits first;   // bytes 8 and 9
  DayMonthDigits second;  // bytes 6 and 7
};

struct Cmd65 {
  int32_t condition_set_2 = 0;
  // Start of set 1 and of set 2 for segment 1, then for segment 2.
  std::array<std::string, 2> start_set_1{};
  std::array<std::string, 2> start_set_2{};
  std::array<std::string, 4> peak{};
  std::array<std::string, 4> reserved{};
  std::array<std::string, 4> offpeak{};
};

struct Cmd66 {
  std::array<int32_t, 3> magnitudes{};
};

struct Cmd67 {
  uint8_t pf_channel_composition = 0;
  std::string inductive_interval;   // "XXXX min"
  std::string capacitive_interval;  // "XXXX min"
  std::string reference_pf_inductive;
  std::string reference_pf_capacitive;
  // Inductive and capacitive start times of segment set 1, then of set 2.
  std::array<std::string, 8> reactive_times{};
  std::array<int32_t, 4> conditions{};
};

struct Slot29 {
  int32_t interval_code = 0;
};

struct Cmd75 {
  std::string first;
  std::string second;
};

struct Cmd76 {
  int32_t division_by_100_condition = 0;
};

struct Cmd77 {
  int32_t saturdays_operation_mode = 0;
  int32_t sundays_operation_mode = 0;
  int32_t holidays_operation_mode = 0;
};

struct Cmd78 {
  int32_t selected_tariff = 0;
};

struct Slot34 {
  int32_t first = 0;
  int32_t second = 0;
};

struct Cmd81 {
  int32_t user_output_type = 0;
};

struct Cmd87 {
  std::string installation_code;  // the 14 bytes as sent
  int32_t condition = 0;
};

struct Cmd90 {
  std::array<AbntDisplayFormat, 6> formats{};  // (mode, decimal places) per byte
};

struct Slot39 {};

struct Cmd95 {
  std::string tc_numerator, tc_denominator, tp_numerator, tp_denominator;
  int32_t active_energy_mode = 0;
  int32_t reactive_energy_mode = 0;
};

struct Cmd9830 {
  std::string first;
  int32_t clock_adjust_options = 0;
  std::string second;
};

struct Cmd9832 {
  // Yearly holidays (year byte 0): "DD/MM", the (month, day) value, digits.
  std::vector<std::string> yearly_texts;
  std::vector<utils::SdkDayMonth> yearly_values;
  std::vector<DayMonthDigits> yearly_digits;
  // Dated holidays: "DD/MM/YYYY", the date, digits (two-digit year).
  std::vector<std::string> dated_texts;
  std::vector<utils::SdkDate> dated_values;
  std::vector<AbntDateDigits> dated_digits;
};

}  // namespace sdk::abnt
