#pragma once
// The parameter block answered by commands 0x20, 0x21, 0x22 and 0x51.
//
// One record type serves all four answers; Cmd21, Cmd22 and Cmd51 carry the
// same fields so that a caller can hold the alternatives side by side. Fields
// that only some decoders fill stay empty (texts) or 0 in the others.
#include <array>
#include <cstdint>
#include <string>

#include "utils/calendar.h"

namespace sdk::abnt {

// The end of a demand period or a demand reset: value and its two texts.
struct AbntInstant {
  utils::SdkDateTime value{};
  std::string time;  // hh:mm:ss
  std::string date;  // DD/MM/YYYY
};

struct AbntNumberText {
  uint32_t value = 0;
  std::string text;
};

struct AbntConstant {
  uint32_t numerator = 0;
  uint32_t denominator = 0;
  std::string text;  // "{:06d}/{:06d}"
};

struct AbntDayMonthValue {
  utils::SdkDayMonth value{};
  std::string text;  // DD/MM
};

// Two-digit texts of a date or a clock time, as sent (BCD digits).
struct AbntDateDigits {
  std::string day, month, year;
};
struct AbntClockDigits {
  std::string hour, minute;
};

// Off-peak, peak and reserved flags of a Saturday, Sunday or holiday schedule
// code, with the extra flag of that day type (0 = yes, 1 = no).
struct AbntDaySchedule {
  int32_t offpeak = 0;
  int32_t peak = 0;
  int32_t reserved = 0;
  int32_t extra = 0;
};

// Reactive-time flags of one day type (0 = yes, 1 = no).
struct AbntReactiveTime {
  int32_t inductive_time = 0;
  int32_t capacitive_time = 0;
  int32_t inductive_everyday = 0;
  int32_t capacitive_everyday = 0;
};

struct Cmd20 {
  virtual ~Cmd20() = default;
  Cmd20() = default;
  Cmd20(const Cmd20&) = default;
  Cmd20& operator=(const Cmd20&) = default;

  std::string meter_serial_number;
  std::string time;
  std::string hour, minute, second;  // 0x21 only
  std::string date;
  std::string day, month, year;  // 0x21 only
  int32_t week_day = 0;
  AbntInstant last_integrated_period;  // value: not 0x20
  AbntInstant last_invoice;            // value: not 0x20
  AbntInstant penultimate_invoice;     // texts only

  std::array<std::string, 4> set_1_peak_time{};
  std::array<std::string, 4> set_1_offpeak_time{};
  std::array<std::string, 4> set_1_reserved_time{};
  // 0x21 only: the same times as (hour, minute) records.
  std::array<utils::SdkHourMinute, 4> set_1_peak_hour_minute{};
  std::array<utils::SdkHourMinute, 4> set_1_offpeak_hour_minute{};
  std::array<utils::SdkHourMinute, 4> set_1_reserved_hour_minute{};

  // 0x21: BCD number and "{:06d}"; the others: hex text, value 0.
  AbntNumberText number_of_words_current;
  AbntNumberText number_of_words_previous;
  std::string number_of_demand_replacement;
  std::string demand_interval_current;   // "NN min"
  std::string demand_interval_previous;  // "NN min"

  std::array<std::string, 15> national_holidays{};
  // 0x21 (year with "20" in front) and 0x22 (two-digit year) only.
  std::array<AbntDateDigits, 15> national_holiday_digits{};

  AbntConstant multiplication_constants_channel_1;
  AbntConstant multiplication_constants_channel_2;
  AbntConstant multiplication_constants_channel_3;

  int32_t battery_state = 0;
  std::string code_147;
  std::string code_147_high, code_147_low;  // 0x21 only
  int32_t reading_condition_reserved_time = 0;
  int32_t demand_calculation_method = 0;
  std::string code_152;
  int32_t automatic_invoice = 0;
  std::string automatic_invoice_digits;  // 0x21 only
  int32_t daylight_saving_time = 0;
  int32_t daylight_saving_time_set = 0;  // byte not 0; not 0x20
  AbntDayMonthValue end_of_winter_time;
  AbntDayMonthValue end_of_summer_time;
  int32_t condition_set_2_hourly_seg = 0;
  std::string start_day_month_set_1_hourly_seg_1;
  std::string start_day_month_set_2_hourly_seg_1;
  std::string start_day_month_set_1_hourly_seg_2;
  std::string start_day_month_set_2_hourly_seg_2;
  std::array<std::string, 4> set_2_peak_time{};
  std::array<std::string, 4> set_2_offpeak_time{};
  std::array<std::string, 4> set_2_reserved_time{};

  int32_t magnitudes_channel_1 = 0;
  int32_t magnitudes_channel_2 = 0;
  int32_t magnitudes_channel_3 = 0;
  int32_t composition_calc_pf_channel_1 = 0;
  int32_t composition_calc_pf_channel_2 = 0;
  int32_t composition_calc_pf_channel_3 = 0;
  AbntNumberText mass_memory_interval;  // seconds, "00:MM:SS"
  int32_t division_by_100_of_totalizers = 0;
  AbntDaySchedule hours_segments_saturday;
  AbntDaySchedule hours_segments_sunday;
  AbntDaySchedule hours_segments_holiday;
  int32_t tariff_execution = 0;
  AbntNumberText interval;  // number and "{:04X}"
  int32_t reactive_tariff = 0;
  std::string reference_power_factor_inductive;
  std::string reference_power_factor_capacitive;
  std::array<std::string, 2> set_1_inductive_reactive_time{};
  std::array<std::string, 2> set_1_capacitive_reactive_time{};
  std::array<std::string, 2> set_2_inductive_reactive_time{};
  std::array<std::string, 2> set_2_capacitive_reactive_time{};
  // 0x21 only: the eight reactive times above as two-digit pairs, same order.
  std::array<AbntClockDigits, 8> reactive_time_digits{};
  AbntReactiveTime working_days;
  AbntReactiveTime saturdays;
  AbntReactiveTime sundays;
  AbntReactiveTime holidays;
  std::string time_segments_number;
  int32_t user_output_condition = 0;
  int32_t rd_manufacter = 0;
  int32_t tax_page = 0;
  int32_t available_channel_groups = 0;
  int32_t available_channels = 0;
  int32_t synchronism_state = 0;
  std::string code_248;  // not 0x20
  int32_t fourth_post_activation_condition = 0;

  // 0x21 only: raw bytes 198, 209, 210 and the four codes of bytes 235-236.
  uint8_t raw_pf_composition = 0;
  uint8_t raw_saturday_schedule = 0;
  uint8_t raw_sunday_schedule = 0;
  std::array<uint8_t, 4> raw_reactive_time_codes{};
};

struct Cmd21 : Cmd20 {};
struct Cmd22 : Cmd20 {};
struct Cmd51 : Cmd20 {};

}  // namespace sdk::abnt
