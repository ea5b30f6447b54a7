// Parameter block of commands 0x20, 0x21, 0x22 and 0x51.
#include <fmt/format.h>

#include "abnt/answers/abnt14522.h"
#include "abnt/answers/conversions.h"
#include "abnt/answers/reader_fields.h"
#include "utils/date_time_text.h"

namespace sdk::abnt {

namespace {

using detail::get_bcd;
using detail::peek_hex_digits;

// The four answers read the same bytes and raise the same errors; they differ
// only in the additional forms they keep.
struct BlockForms {
  bool clock_digits;       // two-digit texts of bytes 5-10
  bool instant_values;     // SdkDateTime of bytes 12-23
  bool hour_minute_lists;  // (hour, minute) of bytes 50-73
  bool words_as_bcd;       // bytes 74-79 as numbers, else hex texts
  bool holiday_digits;     // two-digit holiday texts
  bool holiday_century;    // "20" in front of the holiday year digits
  bool code_147_halves;    // bytes 147 and 148 as two texts
  bool invoice_digits;     // two-digit text of byte 155
  bool code_248;           // two-digit text of byte 248
  bool raw_codes;          // raw bytes 198, 209, 210 and the reactive-time codes
  bool dst_set_flag;       // byte 157 not being 0
  bool reactive_digits;    // two-digit pairs of bytes 219-234
};

constexpr BlockForms kForms20{false, false, false, false, false, false, false, false, false, false, false, false};
constexpr BlockForms kForms21{true, true, true, true, true, true, true, true, true, true, true, true};
constexpr BlockForms kForms22{false, true, false, false, true, false, false, false, true, false, true, false};
constexpr BlockForms kForms51{false, true, false, false, false, false, false, false, true, false, true, false};

void read_instant(ByteBuffer& r, AbntInstant& out, bool keep_value) {
  if (keep_value) {
    ByteBuffer copy = r;
    out.value = copy.get_date_time();
  }
  out.time = r.get_time_text();
  out.date = r.get_date_text();
}

void read_times(ByteBuffer& r, std::array<std::string, 4>& texts, std::array<utils::SdkHourMinute, 4>* records) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (records != nullptr) {
      ByteBuffer copy = r;
      const auto pair = copy.get_bcd_pair();
      (*records)[i] = utils::SdkHourMinute{pair[0], pair[1]};
    }
    texts[i] = r.get_hour_minute_text();
  }
}

void read_words(ByteBuffer& r, AbntNumberText& out, bool as_bcd) {
  if (as_bcd) {
    out.value = r.get_bcd_u24();
    out.text = fmt::format("{:06d}", out.value);
  } else {
    out.text = r.get_u24_hex();
  }
}

void read_constant(ByteBuffer& r, AbntConstant& out) {
  out.numerator = r.get_bcd_u24();
  out.denominator = r.get_bcd_u24();
  out.text = fmt::format("{:06d}/{:06d}", out.numerator, out.denominator);
}

void read_day_month(ByteBuffer& r, AbntDayMonthValue& out) {
  const auto month_day = r.get_bcd_pair_swapped();
  out.value = utils::SdkDayMonth{month_day[0], month_day[1]};
  out.text = utils::day_month_text(out.value, false);
}

// Saturday, Sunday and holiday schedule code: off-peak, peak, reserved.
AbntDaySchedule day_schedule(uint8_t code, bool is_saturday) {
  static constexpr int32_t kFlags[9][3] = {
      {0, 1, 1}, {0, 0, 1}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0},
  };
  const auto& row = kFlags[code <= 8 ? code : 0];
  AbntDaySchedule s{row[0], row[1], row[2], 0};
  s.extra = is_saturday ? s.reserved : (code != 8 ? 1 : 0);
  return s;
}

AbntReactiveTime reactive_time(uint8_t code) {
  switch (code) {
    case 1:
      return {0, 1, 1, 1};
    case 2:
      return {1, 0, 1, 1};
    case 3:
      return {0, 0, 1, 1};
    case 5:
      return {1, 1, 0, 1};
    case 6:
      return {1, 1, 1, 0};
    case 7:
      return {1, 1, 0, 0};
    default:
      return {1, 1, 1, 1};
  }
}

std::string hundredths_text(uint8_t bcd_value) { return fmt::format("{:1.2f}", bcd_value / 100.0); }

void read_block(ByteBuffer r, const BlockForms& f, Cmd20& c) {
  c.meter_serial_number = r.get_u32_hex();  // 1-4
  if (f.clock_digits) {
    const auto digits = peek_hex_digits<6>(r);
    c.hour = digits[0], c.minute = digits[1], c.second = digits[2];
    c.day = digits[3], c.month = digits[4], c.year = digits[5];
  }
  c.time = r.get_time_text();                                                                           // 5-7
  c.date = r.get_date_text();                                                                           // 8-10
  c.week_day = abnt_digit_code(get_bcd(r));                                                             // 11
  read_instant(r, c.last_integrated_period, f.instant_values);                                          // 12-17
  read_instant(r, c.last_invoice, f.instant_values);                                                    // 18-23
  read_instant(r, c.penultimate_invoice, false);                                                        // 24-29
  r.skip(20);                                                                                           // 30-49
  read_times(r, c.set_1_peak_time, f.hour_minute_lists ? &c.set_1_peak_hour_minute : nullptr);          // 50-57
  read_times(r, c.set_1_offpeak_time, f.hour_minute_lists ? &c.set_1_offpeak_hour_minute : nullptr);    // 58-65
  read_times(r, c.set_1_reserved_time, f.hour_minute_lists ? &c.set_1_reserved_hour_minute : nullptr);  // 66-73
  read_words(r, c.number_of_words_current, f.words_as_bcd);                                             // 74-76
  read_words(r, c.number_of_words_previous, f.words_as_bcd);                                            // 77-79
  c.number_of_demand_replacement = r.get_u8_hex();                                                      // 80
  c.demand_interval_current = r.get_u8_hex() + " min";                                                  // 81
  c.demand_interval_previous = r.get_u8_hex() + " min";                                                 // 82

  for (std::size_t i = 0; i < c.national_holidays.size(); ++i) {  // 83-127
    if (f.holiday_digits) {
      const auto digits = peek_hex_digits<3>(r);
      c.national_holiday_digits[i] = {digits[0], digits[1], (f.holiday_century ? "20" : "") + digits[2]};
    }
    c.national_holidays[i] = r.get_date_text();
  }
  read_constant(r, c.multiplication_constants_channel_1);  // 128-133
  read_constant(r, c.multiplication_constants_channel_2);  // 134-139
  read_constant(r, c.multiplication_constants_channel_3);  // 140-145
  c.battery_state = abnt_binary_code(get_bcd(r));          // 146
  if (f.code_147_halves) {
    const auto halves = peek_hex_digits<2>(r);
    c.code_147_high = halves[0];
    c.code_147_low = halves[1];
  }
  c.code_147 = r.get_u16_hex();                                               // 147-148
  c.reading_condition_reserved_time = abnt_binary_code_plus_one(get_bcd(r));  // 149
  c.demand_calculation_method = abnt_binary_code(get_bcd(r));                 // 150
  r.skip(1);                                                                  // 151
  c.code_152 = r.get_u16_hex();                                               // 152-153
  r.skip(1);                                                                  // 154
  if (f.invoice_digits) c.automatic_invoice_digits = peek_hex_digits<1>(r)[0];
  c.automatic_invoice = abnt_flag_to_enabled_disabled(get_bcd(r));  // 155
  r.skip(1);                                                        // 156
  const uint8_t dst = r.get_u8();                                   // 157
  c.daylight_saving_time = abnt_flag_to_enabled_disabled(utils::bcd8_to_uint(dst));
  if (f.dst_set_flag) c.daylight_saving_time_set = dst != 0 ? 1 : 0;
  read_day_month(r, c.end_of_winter_time);                                   // 158-159
  read_day_month(r, c.end_of_summer_time);                                   // 160-161
  c.condition_set_2_hourly_seg = abnt_flag_to_enabled_disabled(get_bcd(r));  // 162
  c.start_day_month_set_1_hourly_seg_1 = r.get_day_month_text();             // 163-164
  c.start_day_month_set_2_hourly_seg_1 = r.get_day_month_text();             // 165-166
  c.start_day_month_set_1_hourly_seg_2 = r.get_day_month_text();             // 167-168
  c.start_day_month_set_2_hourly_seg_2 = r.get_day_month_text();             // 169-170
  read_times(r, c.set_2_peak_time, nullptr);                                 // 171-178
  read_times(r, c.set_2_offpeak_time, nullptr);                              // 179-186
  read_times(r, c.set_2_reserved_time, nullptr);                             // 187-194

  const uint8_t magnitude_1 = r.get_u8();  // 195-197, converted once byte 241 is known
  const uint8_t magnitude_2 = r.get_u8();
  const uint8_t magnitude_3 = r.get_u8();
  const uint8_t composition = r.get_u8();  // 198
  c.composition_calc_pf_channel_1 = 0;
  c.composition_calc_pf_channel_2 = abnt_reactive_code_a(composition);
  c.composition_calc_pf_channel_3 = abnt_reactive_code_b(composition);
  r.skip(4);                              // 199-202
  const uint8_t mm_minutes = get_bcd(r);  // 203
  const uint8_t mm_seconds = get_bcd(r);  // 204
  c.mass_memory_interval.value = mm_minutes * 60u + mm_seconds;
  c.mass_memory_interval.text = fmt::format("00:{:02d}:{:02d}", mm_minutes, mm_seconds);
  r.skip(3);                                                                // 205-207
  c.division_by_100_of_totalizers = abnt_division_by_100_code(get_bcd(r));  // 208
  const uint8_t saturday = r.get_u8();                                      // 209
  const uint8_t sunday = r.get_u8();                                        // 210
  const uint8_t holiday = r.get_u8();                                       // 211
  c.hours_segments_saturday = day_schedule(saturday, true);
  c.hours_segments_sunday = day_schedule(sunday, false);
  c.hours_segments_holiday = day_schedule(holiday, false);
  c.tariff_execution = abnt_tariff_execution_code(get_bcd(r));  // 212
  c.interval.value = r.get_u16_be();                            // 213-214
  c.interval.text = fmt::format("{:04X}", c.interval.value);
  c.reactive_tariff = (c.interval.value & 0xFF) == 0 ? 1 : 0;
  r.skip(2);                                                          // 215-216
  c.reference_power_factor_inductive = hundredths_text(get_bcd(r));   // 217
  c.reference_power_factor_capacitive = hundredths_text(get_bcd(r));  // 218
  std::array<std::string, 2>* reactive_times[4] = {&c.set_1_inductive_reactive_time, &c.set_1_capacitive_reactive_time,
                                                   &c.set_2_inductive_reactive_time, &c.set_2_capacitive_reactive_time};
  std::size_t pair_index = 0;
  for (auto* times : reactive_times) {  // 219-234
    for (auto& text : *times) {
      if (f.reactive_digits) {
        const auto digits = peek_hex_digits<2>(r);
        c.reactive_time_digits[pair_index] = {digits[0], digits[1]};
      }
      ++pair_index;
      text = r.get_hour_minute_text();
    }
  }
  const uint8_t reactive_a = r.get_u8();  // 235: working days, Saturdays
  const uint8_t reactive_b = r.get_u8();  // 236: Sundays, holidays
  const std::array<uint8_t, 4> reactive_codes{
      static_cast<uint8_t>(reactive_a >> 4), static_cast<uint8_t>(reactive_a & 0x0F),
      static_cast<uint8_t>(reactive_b >> 4), static_cast<uint8_t>(reactive_b & 0x0F)};
  c.working_days = reactive_time(reactive_codes[0]);
  c.saturdays = reactive_time(reactive_codes[1]);
  c.sundays = reactive_time(reactive_codes[2]);
  c.holidays = reactive_time(reactive_codes[3]);
  c.time_segments_number = time_segments_count_text(get_bcd(r));        // 237
  r.skip(2);                                                            // 238-239
  c.user_output_condition = abnt_flag_to_enabled_disabled(get_bcd(r));  // 240
  const uint8_t manufacturer = get_bcd(r);                              // 241
  c.rd_manufacter = abnt_manufacturer_code(manufacturer);
  c.magnitudes_channel_1 = abnt_magnitude_code(magnitude_1, manufacturer);
  c.magnitudes_channel_2 = abnt_magnitude_code(magnitude_2, manufacturer);
  c.magnitudes_channel_3 = abnt_magnitude_code(magnitude_3, manufacturer);
  r.skip(3);                                                 // 242-244
  c.tax_page = abnt_flag_to_enabled_disabled(get_bcd(r));    // 245
  c.available_channel_groups = abnt_digit_code(r.get_u8());  // 246
  c.available_channels = c.available_channel_groups;
  c.synchronism_state = abnt_synchronism_code(get_bcd(r));                // 247
  if (f.code_248) c.code_248 = peek_hex_digits<1>(r)[0];                  // 248
  r.skip(7);                                                              // 248-254
  c.fourth_post_activation_condition = (r.get_u8() & 0x01) == 0 ? 1 : 0;  // 255

  if (f.raw_codes) {
    c.raw_pf_composition = composition;
    c.raw_saturday_schedule = saturday;
    c.raw_sunday_schedule = sunday;
    c.raw_reactive_time_codes = reactive_codes;
  }
}

template <typename Record>
Record decode_block(const ByteBuffer& reader, const BlockForms& forms) {
  Record record;
  read_block(reader, forms, record);
  return record;
}

}  // namespace

Cmd20 Abnt14522::execute_cmd20(ByteBuffer reader) { return decode_block<Cmd20>(reader, kForms20); }
Cmd21 Abnt14522::execute_cmd21(ByteBuffer reader) { return decode_block<Cmd21>(reader, kForms21); }
Cmd22 Abnt14522::execute_cmd22(ByteBuffer reader) { return decode_block<Cmd22>(reader, kForms22); }
Cmd51 Abnt14522::execute_cmd51(ByteBuffer reader) { return decode_block<Cmd51>(reader, kForms51); }

}  // namespace sdk::abnt
