#pragma once
// The meter's parameter block: the one 258-byte answer of commands 0x21
// (current parameters), 0x22 (previous) and 0x51 (with mass memory), and the
// load-profile header the device service keeps from it.
//
// Byte numbers count from byte 0 of the answer frame, the echoed command
// code. Dates, times, counts and codes are packed BCD (tens in the high half);
// a read beyond the frame gives zero bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "abnt/abnt_exceptions.h"
#include "bytes/byte_buffer.h"
#include "utils/calendar.h"

namespace tvx::mirath_ng_plus {

using sdk::utils::SdkDateTime;
using sdk::utils::SdkDayMonth;
using sdk::utils::SdkHourMinute;

// Day, month and "20" followed by the year digits of one national holiday.
struct HolidayParts {
  std::string day, month, year;
};

// Constant, magnitude and power-factor composition of one channel.
struct ChannelParameters {
  std::string constant_text;        // "{:06d}/{:06d}", numerator and denominator
  std::int32_t magnitude = 0;       // 0 to 41, the magnitude whose proto value is one more
  std::int32_t pf_composition = 0;  // 0 to 5
};

// Off-peak, peak, reserved and fourth-post flags of a day type (0: the post
// is in use on that kind of day, 1: it is not).
using DayTypeFlags = std::array<std::int32_t, 4>;

// Codes kept as 0 enabled, 1 disabled, 2 unknown follow "byte 0 gives 1,
// byte 1 gives 0, anything else 2": a meter byte 1 means enabled.
struct ParameterAnswer {
  std::string meter_number;                                  // bytes 1-4 "{:08X}"
  std::string reading_time;                                  // 5-7 "hh:mm:ss"
  std::string reading_hour, reading_minute, reading_second;  // 5, 6, 7 "{:02X}"
  std::string reading_date;                                  // 8-10 "DD/MM/YYYY"
  std::string reading_day, reading_month, reading_year;      // 8, 9, 10 "{:02X}"
  std::int32_t week_day = 0;                                 // 11: 0-7
  SdkDateTime last_demand_interval_end{};                    // 12-17
  std::string last_demand_interval_time;
  std::string last_demand_interval_date;  // "__/__/__" when all zero
  SdkDateTime last_billing{};             // 18-23
  std::string last_billing_time, last_billing_date;
  SdkDateTime second_to_last_billing{};  // 24-29
  std::string second_to_last_billing_time, second_to_last_billing_date;
  std::array<std::string, 4> peak_times, off_peak_times, reserved_times;  // 50-73 "hh:mm"
  std::vector<SdkHourMinute> peak_time_values, off_peak_time_values, reserved_time_values;
  std::uint32_t current_number_of_words = 0;  // 74-76
  std::string current_number_of_words_text;   // "{:06d}"
  std::uint32_t second_number_of_words = 0;   // 77-79
  std::string second_number_of_words_text;
  std::string number_of_demand_replacement;            // 80 "{:02X}"
  std::string current_demand_interval;                 // 81 "{:02X} min"
  std::string second_interval;                         // 82 "{:02X} min"
  std::array<std::string, 15> holidays;                // 83-127 "DD/MM/YYYY"
  std::array<HolidayParts, 15> holiday_parts;          // the same bytes as texts
  std::array<std::uint32_t, 3> constant_numerators{};  // 128-145, channels 1-3
  std::array<std::uint32_t, 3> constant_denominators{};
  std::int32_t battery_state = 0;                    // 146: 0 or 1
  std::string word_147_text;                         // 147-148 "{:04X}", the version code
  std::int32_t reading_condition_reserved_time = 0;  // 149: 0 gives 1, 1 gives 2
  std::int32_t demand_calculation_method = 0;        // 150: 0 or 1
  std::string word_152_text;                         // 152-153 "{:04X}", the model code
  std::int32_t automatic_invoice = 0;                // 155
  std::string automatic_invoice_day;                 // 156 "{:02X}"
  std::int32_t daylight_saving_time = 0;             // 157
  std::string end_of_winter_time;                    // 158-159 "DD/MM"
  SdkDayMonth end_of_winter_time_value{};
  std::string end_of_summer_time;  // 160-161
  SdkDayMonth end_of_summer_time_value{};
  std::int32_t flag_162 = 0;
  std::array<std::string, 4> day_months;                               // 163-170 "DD/MM"
  std::array<std::string, 12> time_table_2;                            // 171-194 "hh:mm"
  std::uint32_t mass_memory_interval_seconds = 0;                      // 203-204
  std::string mass_memory_interval;                                    // "00:MM:SS"
  std::int32_t division_by_100_of_totalizers = 0;                      // 208: 0, 2 or 3
  std::uint8_t saturday_mode = 0, sunday_mode = 0, holidays_mode = 0;  // 209-211 as sent
  DayTypeFlags saturday_flags{}, sunday_flags{}, holidays_flags{};
  std::int32_t code_212 = 0;  // 1-5
  std::string word_213_text;
  std::int32_t word_213_low_is_zero = 0;
  std::string byte_217_text, byte_218_text;
  std::array<std::array<std::string, 2>, 4> time_groups;                      // 219-234 "hh:mm"
  std::array<std::array<std::array<std::string, 2>, 2>, 4> time_group_parts;  // (hour, minute) "{:02X}"
  std::array<std::uint8_t, 4> segment_nibbles{};                              // 235-236
  std::array<std::array<std::int32_t, 4>, 4> segment_flags{};
  std::string number_of_segments_text;      // 237
  std::string measurement_parameters_code;  // 239 "{:02d}"
  std::int32_t flag_240 = 0;
  std::int32_t magnitude_variant = 0;                         // 241: 1-9 kept, else 0
  std::int32_t tax_page = 0;                                  // 245
  std::int32_t number_of_channels = 0, number_of_groups = 0;  // 246: groups of three channels
  std::int32_t code_247 = 0;
  std::string automatic_invoice_hour;                 // 248 "{:02X}"
  std::int32_t fourth_post_activation_condition = 0;  // 255 bit 0: clear gives 1
  std::array<ChannelParameters, 3> channels;
  std::array<std::int32_t, 3> magnitudes{};
};

// The parameter block of an answer frame; a code outside its range raises
// sdk::abnt::AbntParserError. `reader` is any view over the frame: its data
// from byte 0 is read, its position is ignored.
ParameterAnswer decode_parameter_answer(const sdk::ByteBuffer& reader);

// The part of the block the load-profile readings use. Counts and constants
// keep their six digits (32 bits): a constant of 100000 stays 100000.
struct HeaderLoadProfile {
  std::int32_t parameters = 0;  // the selection read: 0 current, 1 previous, 2 with mass memory
  SdkDateTime last_demand_interval_end{};
  SdkDateTime last_billing{};
  std::vector<SdkHourMinute> peak_time_values, off_peak_time_values, reserved_time_values;
  std::uint32_t current_number_of_words = 1;
  std::uint32_t second_number_of_words = 1;
  std::uint32_t mass_memory_interval_seconds = 1;
  bool daylight_saving_time = false;
  SdkDayMonth end_of_winter_time{};
  SdkDayMonth end_of_summer_time{};
  std::array<std::uint32_t, 3> constant_numerators{};
  std::array<std::uint32_t, 3> constant_denominators{};
  std::array<std::int32_t, 3> magnitudes{};
  std::uint8_t channel_group = 0;
  std::int32_t reserved_time_reading = 0;
  std::int32_t fourth_post_activation_condition = 0;
  DayTypeFlags saturday_flags{}, sunday_flags{}, holidays_flags{};
};

// Reads only the header's bytes; it raises nothing.
HeaderLoadProfile decode_header_load_profile(const sdk::ByteBuffer& reader, std::int32_t parameters,
                                             std::uint8_t channel_group);

// The magnitude of a channel's raw code byte under the variant byte 241
// (its BCD value 1 swaps two runs of the table); an unlisted code gives 0.
std::int32_t magnitude_from_code(std::uint8_t code, std::uint8_t variant);

}  // namespace tvx::mirath_ng_plus
