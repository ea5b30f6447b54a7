// Fiscal page (0x14), measurement parameters (0x80) and mass-memory billing
// configuration (0x98 R 4C).
#include <fmt/format.h>

#include <cmath>

#include "abnt/answers/abnt14522.h"
#include "abnt/answers/conversions.h"
#include "abnt/answers/reader_fields.h"
#include "utils/date_time_text.h"

namespace sdk::abnt {

namespace {

using detail::get_bcd;
using detail::value_text;

int32_t reactive_characteristic(uint8_t byte) {
  if (byte == 'g') return 1;
  if (byte == 'v') return 0;
  return 2;
}

// Reads four floats (low byte first) into texts with a unit.
void read_values(ByteBuffer& r, std::initializer_list<std::string*> texts, const char* unit) {
  for (std::string* text : texts) *text = value_text(r.get_float_le(), unit);
}

void read_plain_values(ByteBuffer& r, std::initializer_list<std::string*> texts) {
  for (std::string* text : texts) *text = value_text(r.get_float_le());
}

Cmd14 read_fiscal_page(ByteBuffer r) {
  Cmd14 c;
  r.skip(10);                                                                                            // 1-10
  c.fvoltage_a = r.get_float_le();                                                                       // 11
  c.fvoltage_b = r.get_float_le();                                                                       // 15
  c.fvoltage_c = r.get_float_le();                                                                       // 19
  read_values(r, {&c.line_voltage_ab, &c.line_voltage_bc, &c.line_voltage_ca}, "V");                     // 23-34
  c.fcurrent_a = r.get_float_le();                                                                       // 35
  c.fcurrent_b = r.get_float_le();                                                                       // 39
  c.fcurrent_c = r.get_float_le();                                                                       // 43
  read_values(r, {&c.current_neutral}, "A");                                                             // 47
  read_values(r, {&c.active_power_a, &c.active_power_b, &c.active_power_c, &c.active_power_abc}, "kW");  // 51
  read_values(r, {&c.reactive_power_a, &c.reactive_power_b, &c.reactive_power_c, &c.reactive_power_abc},
              "kVAr");  // 67
  read_values(r,
              {&c.square_apparent_power_a, &c.square_apparent_power_b, &c.square_apparent_power_c,
               &c.square_apparent_power_abc},
              "kVA");                                                                                    // 83
  r.skip(32);                                                                                            // 99-130
  read_plain_values(r, {&c.power_factor_a, &c.power_factor_b, &c.power_factor_c, &c.power_factor_abc});  // 131
  c.reactive_characteristic_a = reactive_characteristic(r.get_u8());                                     // 147
  c.reactive_characteristic_b = reactive_characteristic(r.get_u8());                                     // 148
  c.reactive_characteristic_c = reactive_characteristic(r.get_u8());                                     // 149
  c.reactive_characteristic_abc = reactive_characteristic(r.get_u8());                                   // 150
  read_plain_values(
      r, {&c.power_factor_rms_a, &c.power_factor_rms_b, &c.power_factor_rms_c, &c.power_factor_rms_abc});  // 151
  c.fphase_angle_a = r.get_float_le();                                                                     // 167
  c.fphase_angle_b = r.get_float_le();                                                                     // 171
  c.fphase_angle_c = r.get_float_le();                                                                     // 175
  read_values(r, {&c.temperature}, "°C");                                                                  // 179
  read_values(r, {&c.frequency}, "Hz");                                                                    // 183
  r.skip(10);                                                                                              // 187-196
  read_plain_values(r, {&c.voltage_angle_phase_a, &c.voltage_angle_phase_b, &c.voltage_angle_phase_c});    // 197
  c.fvi_angle_ab = r.get_float_le();                                                                       // 209
  c.fvi_angle_bc = r.get_float_le();                                                                       // 213
  c.fvi_angle_ca = r.get_float_le();                                                                       // 217

  c.voltage_a = value_text(c.fvoltage_a, "V");
  c.voltage_b = value_text(c.fvoltage_b, "V");
  c.voltage_c = value_text(c.fvoltage_c, "V");
  c.current_a = value_text(c.fcurrent_a, "A");
  c.current_b = value_text(c.fcurrent_b, "A");
  c.current_c = value_text(c.fcurrent_c, "A");
  c.phase_angle_ab = value_text(c.fphase_angle_a, "°");
  c.phase_angle_bc = value_text(c.fphase_angle_b, "°");
  c.phase_angle_ca = value_text(c.fphase_angle_c, "°");
  c.vi_angle_a = value_text(c.fvi_angle_ab, "°");
  c.vi_angle_b = value_text(c.fvi_angle_bc, "°");
  c.vi_angle_c = value_text(c.fvi_angle_ca, "°");

  // Apparent power per phase; the total leaves out a phase whose voltage or
  // current is not a number.
  const float voltages[3] = {c.fvoltage_a, c.fvoltage_b, c.fvoltage_c};
  const float currents[3] = {c.fcurrent_a, c.fcurrent_b, c.fcurrent_c};
  std::string* apparent[3] = {&c.apparent_power_a, &c.apparent_power_b, &c.apparent_power_c};
  float total = 0;
  for (int i = 0; i < 3; ++i) {
    const float power = voltages[i] * currents[i] / 1000.0f;
    *apparent[i] = value_text(power, "kVA");
    if (!std::isnan(voltages[i]) && !std::isnan(currents[i])) total += power;
  }
  c.apparent_power_abc = value_text(total, "kVA");
  return c;
}

AbntDisplayFormat display_format(uint8_t byte) { return AbntDisplayFormat{abnt_code_0_to_3(byte & 0x0F), byte >> 4}; }

AbntRatio read_ratio(ByteBuffer& r) {
  AbntRatio ratio;
  ratio.numerator = r.get_bcd_u24();
  ratio.denominator = r.get_bcd_u24();
  return ratio;
}

Cmd80 read_measurement_parameters(ByteBuffer r) {
  Cmd80 c;
  detail::skip_serial(r);
  for (AbntDisplayFormat* format : {&c.totalisers_1st_ch, &c.demand_1st_ch, &c.totalisers_2nd_ch, &c.demand_2nd_ch,
                                    &c.totalisers_3rd_ch, &c.demand_3rd_ch}) {  // 5-10
    *format = display_format(r.get_u8());
  }
  r.skip(1);                                     // 11
  c.universal_time_post_condition = r.get_u8();  // 12
  for (auto& day : c.tariff_begin) {             // 13-140
    for (auto& tariff : day) {
      for (auto& begin : tariff) begin = r.get_hour_minute_text();
    }
  }
  c.ke = read_ratio(r);                                        // 141-146
  c.kh = read_ratio(r);                                        // 147-152
  c.tp = read_ratio(r);                                        // 153-158
  c.tc = read_ratio(r);                                        // 159-164
  c.active_energy_mode = abnt_energy_mode_code(r.get_u8());    // 165
  c.reactive_energy_mode = abnt_energy_mode_code(r.get_u8());  // 166
  c.reactive_ke = read_ratio(r);                               // 167-172
  c.display_magnitudes_exhibition_time = r.get_u8();           // 173
  r.skip(1);                                                   // 174
  for (std::size_t i = 0; i < c.tariff_d_begin.size(); ++i) {  // 175-182
    const auto pair = r.get_bcd_pair();
    c.tariff_d_begin[i] = utils::SdkHourMinute{pair[0], pair[1]};
    c.tariff_d_begin_time[i] = utils::hour_minute_text(c.tariff_d_begin[i], false);
  }
  for (auto& condition : c.universal_time_post_conditions) {  // 183-190
    condition = abnt_flag_to_enabled_disabled(r.get_u8());
  }
  c.dst_universal_post_behavior = abnt_binary_code_plus_one(r.get_u8());   // 191
  c.billing_qualifier = abnt_inverted_binary_code(r.get_u8());             // 192
  c.instantaneous_magnitudes = abnt_flag_to_enabled_disabled(r.get_u8());  // 193
  c.connection_type = abnt_digit_code(r.get_u8());                         // 194
  const uint8_t output = r.get_u8();                                       // 195
  c.user_output = abnt_code_0_to_4(output & 0x0F);
  c.user_output_extended = abnt_doubling_code(output >> 4);
  c.kp = read_ratio(r);                            // 196-201
  c.consumer_code = detail::get_char_text(r, 14);  // 202-215
  r.skip(1);                                       // 216
  return c;
}

}  // namespace

Cmd14 Abnt14522::execute_cmd14(ByteBuffer reader) { return read_fiscal_page(reader); }
Cmd80 Abnt14522::execute_cmd80(ByteBuffer reader) { return read_measurement_parameters(reader); }

Cmd984C Abnt14522::execute_cmd98_4c(ByteBuffer& r) {
  Cmd984C c;
  r.skip(1);  // 7
  c.byte_8 = r.get_u8();
  c.byte_9 = r.get_u8();
  c.byte_10 = r.get_u8();
  c.byte_11 = r.get_u8();
  c.word_12 = r.get_u32_be();
  c.word_16 = r.get_u32_be();
  c.word_20 = r.get_u32_be();
  c.word_24 = r.get_u32_be();
  c.half_28 = r.get_u16_be();
  c.byte_30 = r.get_u8();
  c.byte_31 = r.get_u8();
  c.word_32 = r.get_u32_be();
  c.byte_36 = r.get_u8();
  c.byte_37 = r.get_u8();
  c.byte_38 = r.get_u8();
  c.half_39 = r.get_u16_be();
  r.skip(1);                                                    // 41
  c.billing_state = abnt_flag_to_enabled_disabled(r.get_u8());  // 42
  c.billing_day = get_bcd(r);                                   // 43
  c.billing_hour = get_bcd(r);                                  // 44
  c.word_45 = r.get_u32_be();                                   // 45-48
  return c;
}

}  // namespace sdk::abnt
