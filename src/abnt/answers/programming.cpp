// Echoes of the programming commands (and the 0x87 and 0x98/32 readings).
#include <fmt/format.h>

#include "abnt/answers/abnt14522.h"
#include "abnt/answers/conversions.h"
#include "abnt/answers/reader_fields.h"
#include "utils/date_time_text.h"

namespace sdk::abnt {

namespace {

using detail::get_bcd;
using detail::skip_serial;

// A reader at byte 1 moved to the first data byte, byte 5.
ByteBuffer at_data(ByteBuffer r) {
  skip_serial(r);
  return r;
}

// Minutes of the demand interval as its code: 1, 5, 10, 15, 30, 60 give 1 to 6.
int32_t demand_interval_code(uint8_t bcd_byte) {
  // The byte's two hexadecimal digits read as a decimal number; a digit above
  // 9 cannot be a number of minutes.
  if ((bcd_byte >> 4) > 9 || (bcd_byte & 0x0F) > 9) return 0;
  switch (utils::bcd8_to_uint(bcd_byte)) {
    case 1:
      return 1;
    case 5:
      return 2;
    case 10:
      return 3;
    case 15:
      return 4;
    case 30:
      return 5;
    case 60:
      return 6;
    default:
      return 0;
  }
}

int32_t slot29_interval_code(uint8_t byte) {
  switch (byte) {
    case 0x01:
      return 1;
    case 0x05:
      return 2;
    case 0x10:
      return 3;
    case 0x15:
      return 4;
    case 0x30:
      return 5;
    case 0x60:
      return 6;
    default:
      throw AbntParserError();
  }
}

}  // namespace

Cmd12 Abnt14522::execute_cmd12(ByteBuffer) { return Cmd12{}; }

Cmd29 Abnt14522::execute_cmd29(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd29 c;
  c.date = r.get_date_text();                // 5-7
  c.week_day = abnt_digit_code(get_bcd(r));  // 8
  return c;
}

Cmd30 Abnt14522::execute_cmd30(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  return Cmd30{r.get_time_text()};
}

Cmd31 Abnt14522::execute_cmd31(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  const uint8_t byte = r.get_u8();
  return Cmd31{fmt::format("{:02X}", byte), demand_interval_code(byte)};
}

Cmd32 Abnt14522::execute_cmd32(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd32 c;
  // Dates follow one another to the end of the frame; the first one that is
  // not a real date ends the list.
  while (r.remaining() > 2) {
    const utils::SdkDate date = r.get_bcd_date();
    if (!utils::date_is_valid(date)) break;
    c.holidays.push_back(HolidayDigits{fmt::format("{:02d}", date.day), fmt::format("{:02d}", date.month),
                                       fmt::format("{:04d}", date.year)});
  }
  return c;
}

Cmd33 Abnt14522::execute_cmd33(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd33 c;
  for (std::string* text : {&c.channel_1_numerator, &c.channel_1_denominator, &c.channel_2_numerator,
                            &c.channel_2_denominator, &c.channel_3_numerator, &c.channel_3_denominator}) {
    *text = r.get_u24_hex();
  }
  return c;
}

Cmd35 Abnt14522::execute_cmd35(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd35 c;
  for (auto* group : {&c.peak, &c.offpeak, &c.reserved, &c.tariff_d}) {
    for (auto& time : *group) {
      time.hour = r.get_u8_hex();
      time.minute = r.get_u8_hex();
    }
  }
  return c;
}

Cmd36 Abnt14522::execute_cmd36(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  return Cmd36{abnt_enabled_disabled_code(r.get_u8())};
}

Slot16 Abnt14522::execute_slot16(ByteBuffer) { return Slot16{}; }

Cmd63 Abnt14522::execute_cmd63(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd63 c;
  c.automatic_demand_condition = abnt_flag_to_enabled_disabled(r.get_u8());
  c.day = r.get_u8_hex();
  c.hour = r.get_u8_hex();
  return c;
}

Cmd64 Abnt14522::execute_cmd64(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd64 c;
  c.summer_time_condition = abnt_flag_to_enabled_disabled(r.get_u8());  // 5
  c.second.day = r.get_u8_hex();                                        // 6
  c.second.month = r.get_u8_hex();                                      // 7
  c.first.day = r.get_u8_hex();                                         // 8
  c.first.month = r.get_u8_hex();                                       // 9
  return c;
}

Cmd65 Abnt14522::execute_cmd65(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd65 c;
  c.condition_set_2 = abnt_binary_code(r.get_u8());  // 5
  for (std::size_t i = 0; i < 2; ++i) {              // 6-13
    c.start_set_1[i] = r.get_day_month_text();
    c.start_set_2[i] = r.get_day_month_text();
  }
  for (auto* group : {&c.peak, &c.reserved, &c.offpeak}) {  // 14-37
    for (auto& time : *group) time = r.get_hour_minute_text();
  }
  return c;
}

Cmd66 Abnt14522::execute_cmd66(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd66 c;
  for (auto& magnitude : c.magnitudes) magnitude = abnt_magnitude_code(r.get_u8(), 0);
  return c;
}

Cmd67 Abnt14522::execute_cmd67(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd67 c;
  c.pf_channel_composition = r.get_u8();                                // 5
  c.inductive_interval = r.get_u16_hex() + " min";                      // 6-7
  c.capacitive_interval = r.get_u16_hex() + " min";                     // 8-9
  c.reference_pf_inductive = r.get_u8_hex();                            // 10
  c.reference_pf_capacitive = r.get_u8_hex();                           // 11
  for (auto& time : c.reactive_times) time = r.get_hour_minute_text();  // 12-27
  const uint8_t first = r.get_u8();                                     // 28
  const uint8_t second = r.get_u8();                                    // 29
  c.conditions = {abnt_digit_code(first >> 4), abnt_digit_code(first & 0x0F), abnt_digit_code(second >> 4),
                  abnt_digit_code(second & 0x0F)};
  return c;
}

Slot29 Abnt14522::execute_slot29(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  return Slot29{slot29_interval_code(r.get_u8())};
}

Cmd75 Abnt14522::execute_cmd75(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd75 c;
  c.first = r.get_u8_hex();
  c.second = r.get_u8_hex();
  return c;
}

Cmd76 Abnt14522::execute_cmd76(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  return Cmd76{abnt_division_by_100_code(get_bcd(r))};
}

Cmd77 Abnt14522::execute_cmd77(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd77 c;
  c.saturdays_operation_mode = abnt_segments_operation_code(r.get_u8());
  c.sundays_operation_mode = abnt_segments_operation_code(r.get_u8());
  c.holidays_operation_mode = abnt_segments_operation_code(r.get_u8());
  return c;
}

Cmd78 Abnt14522::execute_cmd78(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  return Cmd78{abnt_tariff_execution_code(get_bcd(r))};
}

Slot34 Abnt14522::execute_slot34(ByteBuffer) { return Slot34{}; }

Cmd81 Abnt14522::execute_cmd81(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  return Cmd81{abnt_code_0_to_4(r.get_u8())};
}

Cmd87 Abnt14522::execute_cmd87(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  r.skip(1);  // 5
  Cmd87 c;
  c.condition = abnt_code_0_to_2(r.get_u8());          // 6
  c.installation_code = detail::get_char_text(r, 14);  // 7-20
  return c;
}

Cmd90 Abnt14522::execute_cmd90(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  Cmd90 c;
  for (auto& format : c.formats) {
    const uint8_t byte = r.get_u8();
    format = AbntDisplayFormat{abnt_code_0_to_3(byte & 0x0F), byte >> 4};
  }
  return c;
}

Slot39 Abnt14522::execute_slot39(ByteBuffer) { return Slot39{}; }

Cmd95 Abnt14522::execute_cmd95(ByteBuffer reader) {
  ByteBuffer r = at_data(reader);
  r.skip(12);  // 5-16
  Cmd95 c;
  for (std::string* text : {&c.tc_numerator, &c.tc_denominator, &c.tp_numerator, &c.tp_denominator}) {  // 17-28
    *text = fmt::format("{:d}", r.get_u24_be());
  }
  c.active_energy_mode = abnt_energy_mode_code(r.get_u8());    // 29
  c.reactive_energy_mode = abnt_energy_mode_code(r.get_u8());  // 30
  return c;
}

Cmd9830 Abnt14522::execute_cmd98_30(ByteBuffer r) {
  r.skip(2);  // 6-7
  Cmd9830 c;
  c.first = r.get_u8_hex();                               // 8
  c.clock_adjust_options = abnt_code_0_to_2(r.get_u8());  // 9
  c.second = r.get_u8_hex();                              // 10
  return c;
}

Cmd9832 Abnt14522::execute_cmd98_32(ByteBuffer r) {
  r.skip(2);  // 6-7
  Cmd9832 c;
  static constexpr int kMaxEntries = 82;  // bytes 8 to 253
  for (int i = 0; i < kMaxEntries; ++i) {
    const auto digits = detail::peek_hex_digits<3>(r);
    const utils::SdkDate date = r.get_bcd_date();
    if (date.day == 0 && date.month == 0 && date.year == 2000) break;
    if (date.year == 2000) {
      // Year byte 0: a holiday on the same day every year.
      const utils::SdkDayMonth day_month{date.month, date.day};
      c.yearly_texts.push_back(utils::date_day_month_text(date));
      c.yearly_values.push_back(day_month);
      c.yearly_digits.push_back(DayMonthDigits{digits[0], digits[1]});
    } else {
      c.dated_texts.push_back(utils::date_text(date, false));
      c.dated_values.push_back(date);
      c.dated_digits.push_back(AbntDateDigits{digits[0], digits[1], digits[2]});
    }
  }
  return c;
}

}  // namespace sdk::abnt
