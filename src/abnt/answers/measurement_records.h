#pragma once
// Fiscal page (0x14), measurement parameters (0x80) and the mass-memory
// billing configuration (0x98 R 4C).
#include <array>
#include <cstdint>
#include <string>

#include "utils/calendar.h"

namespace sdk::abnt {

// Value texts are "{:03.02f} {unit}"; a NaN prints as "nan" or "-nan".
struct Cmd14 {
  std::string voltage_a, voltage_b, voltage_c;
  std::string line_voltage_ab, line_voltage_bc, line_voltage_ca;
  std::string current_a, current_b, current_c, current_neutral;
  std::string active_power_a, active_power_b, active_power_c, active_power_abc;
  std::string reactive_power_a, reactive_power_b, reactive_power_c, reactive_power_abc;
  // Computed from voltage and current; the total leaves out a phase whose
  // voltage or current is not a number.
  std::string apparent_power_a, apparent_power_b, apparent_power_c, apparent_power_abc;
  std::string square_apparent_power_a, square_apparent_power_b, square_apparent_power_c, square_apparent_power_abc;
  std::string phase_angle_ab, phase_angle_bc, phase_angle_ca;
  std::string temperature;
  std::string frequency;
  std::string vi_angle_a, vi_angle_b, vi_angle_c;
  std::string power_factor_a, power_factor_b, power_factor_c, power_factor_abc;
  std::string power_factor_rms_a, power_factor_rms_b, power_factor_rms_c, power_factor_rms_abc;
  // 1 for 'g', 0 for 'v', 2 otherwise.
  int32_t reactive_characteristic_a = 0, reactive_characteristic_b = 0, reactive_characteristic_c = 0,
          reactive_characteristic_abc = 0;
  std::string voltage_angle_phase_a, voltage_angle_phase_b, voltage_angle_phase_c;
  float fvoltage_a = 0, fvoltage_b = 0, fvoltage_c = 0;
  float fcurrent_a = 0, fcurrent_b = 0, fcurrent_c = 0;
  float fphase_angle_a = 0, fphase_angle_b = 0, fphase_angle_c = 0;  // angles AB, BC, CA
  float fvi_angle_ab = 0, fvi_angle_bc = 0, fvi_angle_ca = 0;        // V-I angles of phases A, B, C
};

// Presentation mode (0 to 3) and number of decimal places of one display group.
struct AbntDisplayFormat {
  int32_t mode = 0;
  int32_t decimal_places = 0;
};

struct AbntRatio {
  uint32_t numerator = 0;
  uint32_t denominator = 0;
};

// Day types of the tariff table, in answer order.
enum class AbntDayType { sunday, monday, tuesday, wednesday, thursday, friday, saturday, holidays };

struct Cmd80 {
  AbntDisplayFormat totalisers_1st_ch, demand_1st_ch;
  AbntDisplayFormat totalisers_2nd_ch, demand_2nd_ch;
  AbntDisplayFormat totalisers_3rd_ch, demand_3rd_ch;
  uint8_t universal_time_post_condition = 0;
  // tariff_begin[day type][tariff A..D][begin 1, 2], "hh:mm".
  std::array<std::array<std::array<std::string, 2>, 4>, 8> tariff_begin{};
  AbntRatio ke, kh, tp, tc, reactive_ke, kp;
  int32_t active_energy_mode = 0;
  int32_t reactive_energy_mode = 0;
  uint8_t display_magnitudes_exhibition_time = 0;
  std::array<std::string, 4> tariff_d_begin_time{};
  std::array<utils::SdkHourMinute, 4> tariff_d_begin{};
  // One per day type, in AbntDayType order.
  std::array<int32_t, 8> universal_time_post_conditions{};
  int32_t dst_universal_post_behavior = 0;
  int32_t billing_qualifier = 0;
  int32_t instantaneous_magnitudes = 0;
  int32_t connection_type = 0;
  int32_t user_output = 0;
  int32_t user_output_extended = 0;
  std::string consumer_code;

  const std::string& tariff_begin_text(AbntDayType day, int tariff, int begin) const {
    return tariff_begin[static_cast<std::size_t>(day)][static_cast<std::size_t>(tariff)]
                       [static_cast<std::size_t>(begin)];
  }
};

// Named by the reply byte where each field starts.
struct Cmd984C {
  uint8_t byte_8 = 0, byte_9 = 0, byte_10 = 0, byte_11 = 0;
  uint32_t word_12 = 0, word_16 = 0, word_20 = 0, word_24 = 0;
  uint16_t half_28 = 0;
  uint8_t byte_30 = 0, byte_31 = 0;
  uint32_t word_32 = 0;
  uint8_t byte_36 = 0, byte_37 = 0, byte_38 = 0;
  uint16_t half_39 = 0;
  int32_t billing_state = 0;  // 0 gives 1, 1 gives 0, else 2
  uint8_t billing_day = 0;    // BCD decoded
  uint8_t billing_hour = 0;   // BCD decoded
  uint32_t word_45 = 0;
};

}  // namespace sdk::abnt
