#include "controller/mirath_ng_plus/parameter_answer.h"

#include <fmt/format.h>

namespace tvx::mirath_ng_plus {
namespace {

// The answer frame by byte number; bytes beyond the view read as 0.
class Frame {
 public:
  explicit Frame(const sdk::ByteBuffer& reader) : data_(reader.data()), size_(reader.capacity()) {}
  std::uint8_t raw(std::size_t at) const { return at < size_ && data_ != nullptr ? data_[at] : 0; }
  std::uint8_t bcd(std::size_t at) const { return sdk::utils::bcd8_to_uint(raw(at)); }
  std::uint32_t bcd6(std::size_t at) const {
    return static_cast<std::uint32_t>(bcd(at)) * 10000u + static_cast<std::uint32_t>(bcd(at + 1)) * 100u + bcd(at + 2);
  }
  std::string hex2(std::size_t at) const { return fmt::format("{:02X}", raw(at)); }
  std::string hex4(std::size_t at) const { return fmt::format("{:02X}{:02X}", raw(at), raw(at + 1)); }
  std::string time(std::size_t at) const {
    return fmt::format("{:02d}:{:02d}:{:02d}", bcd(at), bcd(at + 1), bcd(at + 2), 0);
  }
  std::string hour_minute(std::size_t at) const { return fmt::format("{:02d}:{:02d}", bcd(at), bcd(at + 1)); }
  sdk::utils::SdkDate date_value(std::size_t at) const {
    return sdk::utils::make_date(static_cast<std::uint16_t>(2000 + bcd(at + 2)), bcd(at + 1), bcd(at));
  }
  std::string date(std::size_t at) const {
    const sdk::utils::SdkDate d = date_value(at);
    return fmt::format("{:02d}/{:02d}/{:04d}", d.day, d.month, d.year);
  }
  // All zero: the blank text; a day or month that no calendar has: a parse error.
  std::string checked_date(std::size_t at) const {
    const std::uint8_t day = bcd(at), month = bcd(at + 1), year = bcd(at + 2);
    if (day == 0 && month == 0 && year == 0) return "__/__/__";
    const auto full_year = static_cast<std::uint16_t>(2000 + year);
    if (month < 1 || month > 12 || day < 1 || day > sdk::utils::days_in_month(full_year, month)) {
      throw sdk::abnt::AbntParserError();
    }
    return fmt::format("{:02d}/{:02d}/{:04d}", day, month, full_year);
  }
  // Hour, minute, second, day, month, year.
  SdkDateTime date_time(std::size_t at) const {
    return sdk::utils::make_date_time(static_cast<std::uint16_t>(2000 + bcd(at + 5)), bcd(at + 4), bcd(at + 3), bcd(at),
                                      bcd(at + 1), bcd(at + 2), 0);
  }
  SdkHourMinute hour_minute_value(std::size_t at) const { return SdkHourMinute{bcd(at), bcd(at + 1)}; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

std::int32_t enabled_code(std::uint8_t value) { return value == 0 ? 1 : value == 1 ? 0 : 2; }

// A code that must be one of `count` values starting at 0.
std::int32_t bounded(std::uint8_t value, std::uint8_t count) {
  if (value >= count) throw sdk::abnt::AbntParserError();
  return value;
}

DayTypeFlags day_type_flags(std::uint8_t mode, bool saturday) {
  const auto in_use = [](bool yes) { return yes ? 0 : 1; };
  const bool peak = mode == 1 || mode == 3 || mode == 5 || mode == 7 || mode == 8;
  const bool reserved = mode >= 4 && mode <= 8;
  return {0, in_use(peak), in_use(reserved), saturday ? in_use(reserved) : in_use(mode == 8)};
}

std::array<std::int32_t, 4> segment_flags(std::uint8_t nibble) {
  const auto in_use = [nibble](std::uint8_t a, std::uint8_t b) { return nibble == a || nibble == b ? 0 : 1; };
  return {in_use(1, 3), in_use(2, 3), in_use(5, 7), in_use(6, 7)};
}

std::int32_t pf_composition(std::size_t channel, std::uint8_t code) {
  if (channel == 0) return 0;
  if (channel == 1) return code == 0x12 ? 4 : code == 0x16 ? 5 : code == 0x52 ? 2 : 5;
  return code == 0x52 ? 3 : 5;
}

void read_identification(const Frame& f, ParameterAnswer& a) {
  a.meter_number = fmt::format("{:02X}{:02X}{:02X}{:02X}", f.raw(1), f.raw(2), f.raw(3), f.raw(4));
  a.reading_time = f.time(5);
  a.reading_hour = f.hex2(5);
  a.reading_minute = f.hex2(6);
  a.reading_second = f.hex2(7);
  a.reading_date = f.date(8);
  a.reading_day = f.hex2(8);
  a.reading_month = f.hex2(9);
  a.reading_year = f.hex2(10);
  a.week_day = bounded(f.bcd(11), 8);
}

void read_demand_and_billing(const Frame& f, ParameterAnswer& a) {
  a.last_demand_interval_end = f.date_time(12);
  a.last_demand_interval_time = f.time(12);
  a.last_demand_interval_date = f.checked_date(15);
  a.last_billing = f.date_time(18);
  a.last_billing_time = f.time(18);
  a.last_billing_date = f.date(21);
  a.second_to_last_billing = f.date_time(24);
  a.second_to_last_billing_time = f.time(24);
  a.second_to_last_billing_date = f.date(27);
}

void read_tariff_times(const Frame& f, std::size_t at, std::array<std::string, 4>& texts,
                       std::vector<SdkHourMinute>& values) {
  values.clear();
  for (std::size_t i = 0; i < 4; ++i) {
    texts[i] = f.hour_minute(at + 2 * i);
    values.push_back(f.hour_minute_value(at + 2 * i));
  }
}

void read_counts_and_holidays(const Frame& f, ParameterAnswer& a) {
  a.current_number_of_words = f.bcd6(74);
  a.current_number_of_words_text = fmt::format("{:06d}", a.current_number_of_words);
  a.second_number_of_words = f.bcd6(77);
  a.second_number_of_words_text = fmt::format("{:06d}", a.second_number_of_words);
  a.number_of_demand_replacement = f.hex2(80);
  a.current_demand_interval = f.hex2(81) + " min";
  a.second_interval = f.hex2(82) + " min";
  for (std::size_t i = 0; i < 15; ++i) {
    const std::size_t at = 83 + 3 * i;
    a.holidays[i] = f.date(at);
    a.holiday_parts[i] = HolidayParts{f.hex2(at), f.hex2(at + 1), "20" + f.hex2(at + 2)};
  }
  for (std::size_t c = 0; c < 3; ++c) {
    a.constant_numerators[c] = f.bcd6(128 + 6 * c);
    a.constant_denominators[c] = f.bcd6(131 + 6 * c);
    a.channels[c].constant_text = fmt::format("{:06d}/{:06d}", a.constant_numerators[c], a.constant_denominators[c]);
  }
}

void read_conditions(const Frame& f, ParameterAnswer& a) {
  a.battery_state = bounded(f.bcd(146), 2);
  a.word_147_text = f.hex4(147);
  a.reading_condition_reserved_time = bounded(f.bcd(149), 2) + 1;
  a.demand_calculation_method = bounded(f.bcd(150), 2);
  a.word_152_text = f.hex4(152);
  a.automatic_invoice = enabled_code(f.bcd(155));
  a.automatic_invoice_day = f.hex2(156);
  a.daylight_saving_time = enabled_code(f.bcd(157));
  a.end_of_winter_time = fmt::format("{:02d}/{:02d}", f.bcd(158), f.bcd(159));
  a.end_of_winter_time_value = SdkDayMonth{f.bcd(159), f.bcd(158)};
  a.end_of_summer_time = fmt::format("{:02d}/{:02d}", f.bcd(160), f.bcd(161));
  a.end_of_summer_time_value = SdkDayMonth{f.bcd(161), f.bcd(160)};
  a.flag_162 = enabled_code(f.bcd(162));
  for (std::size_t i = 0; i < 4; ++i)
    a.day_months[i] = fmt::format("{:02d}/{:02d}", f.bcd(163 + 2 * i), f.bcd(164 + 2 * i));
  for (std::size_t i = 0; i < 12; ++i) a.time_table_2[i] = f.hour_minute(171 + 2 * i);
}

void read_modes(const Frame& f, ParameterAnswer& a) {
  a.mass_memory_interval_seconds = 60u * f.bcd(203) + f.bcd(204);
  a.mass_memory_interval = fmt::format("00:{:02d}:{:02d}", f.bcd(203), f.bcd(204));
  static constexpr std::int32_t kDivision[] = {0, 2, 3};
  a.division_by_100_of_totalizers = kDivision[bounded(f.bcd(208), 3)];
  a.saturday_mode = f.raw(209);
  a.sunday_mode = f.raw(210);
  a.holidays_mode = f.raw(211);
  a.saturday_flags = day_type_flags(a.saturday_mode, true);
  a.sunday_flags = day_type_flags(a.sunday_mode, false);
  a.holidays_flags = day_type_flags(a.holidays_mode, false);
  a.code_212 = bounded(f.bcd(212), 5) + 1;
  a.word_213_text = f.hex4(213);
  a.word_213_low_is_zero = f.raw(214) == 0 ? 1 : 0;
  a.byte_217_text = f.hex2(217);
  a.byte_218_text = f.hex2(218);
  for (std::size_t g = 0; g < 4; ++g) {
    for (std::size_t t = 0; t < 2; ++t) {
      const std::size_t at = 219 + 4 * g + 2 * t;
      a.time_groups[g][t] = f.hour_minute(at);
      a.time_group_parts[g][t] = {f.hex2(at), f.hex2(at + 1)};
    }
  }
  a.segment_nibbles = {static_cast<std::uint8_t>(f.raw(235) >> 4), static_cast<std::uint8_t>(f.raw(235) & 0x0F),
                       static_cast<std::uint8_t>(f.raw(236) >> 4), static_cast<std::uint8_t>(f.raw(236) & 0x0F)};
  for (std::size_t n = 0; n < 4; ++n) a.segment_flags[n] = segment_flags(a.segment_nibbles[n]);
  static constexpr const char* kSegments[] = {"3", "1", "2", "3", "4"};
  a.number_of_segments_text = kSegments[bounded(f.bcd(237), 5)];
  a.measurement_parameters_code = fmt::format("{:02d}", f.bcd(239));
  a.flag_240 = enabled_code(f.bcd(240));
  const std::uint8_t variant = f.bcd(241);
  a.magnitude_variant = variant >= 1 && variant <= 9 ? variant : 0;
  a.tax_page = enabled_code(f.bcd(245));
  a.number_of_channels = a.number_of_groups = bounded(f.raw(246), 8);
  a.code_247 = bounded(f.bcd(247), 5);
  a.automatic_invoice_hour = f.hex2(248);
}

void read_channels(const Frame& f, ParameterAnswer& a) {
  const std::uint8_t variant = f.raw(241);
  for (std::size_t c = 0; c < 3; ++c) {
    a.magnitudes[c] = magnitude_from_code(f.raw(195 + c), variant);
    a.channels[c].magnitude = a.magnitudes[c];
    a.channels[c].pf_composition = pf_composition(c, f.raw(198));
  }
  a.fourth_post_activation_condition = (f.raw(255) & 0x01) == 0 ? 1 : 0;
}

}  // namespace

std::int32_t magnitude_from_code(std::uint8_t code, std::uint8_t variant) {
  const bool swapped = sdk::utils::bcd8_to_uint(variant) == 1;
  const int hi = code >> 4, lo = code & 0x0F;
  if (lo > 9) return 0;
  const int digits = 10 * hi + lo;  // the code read as the two digits it shows
  if (digits <= 6) return digits;
  if (digits == 7) return 0;
  if (digits <= 9) return digits - 1;
  if (digits <= 16) return digits - 1;
  if (digits <= 19) return swapped ? digits - 1 : digits + 2;
  if (digits <= 22) return swapped ? digits - 1 : digits - 4;
  if (digits <= 39) return digits - 1;
  if (digits <= 41) return digits - 1;
  if (digits == 99) return 41;
  return 0;
}

ParameterAnswer decode_parameter_answer(const sdk::ByteBuffer& reader) {
  const Frame f(reader);
  ParameterAnswer a;
  read_identification(f, a);
  read_demand_and_billing(f, a);
  read_tariff_times(f, 50, a.peak_times, a.peak_time_values);
  read_tariff_times(f, 58, a.off_peak_times, a.off_peak_time_values);
  read_tariff_times(f, 66, a.reserved_times, a.reserved_time_values);
  read_counts_and_holidays(f, a);
  read_conditions(f, a);
  read_modes(f, a);
  read_channels(f, a);
  return a;
}

HeaderLoadProfile decode_header_load_profile(const sdk::ByteBuffer& reader, std::int32_t parameters,
                                             std::uint8_t channel_group) {
  const Frame f(reader);
  HeaderLoadProfile h;
  h.last_demand_interval_end = f.date_time(12);
  h.last_billing = f.date_time(18);
  for (std::size_t i = 0; i < 4; ++i) {
    h.peak_time_values.push_back(f.hour_minute_value(50 + 2 * i));
    h.off_peak_time_values.push_back(f.hour_minute_value(58 + 2 * i));
    h.reserved_time_values.push_back(f.hour_minute_value(66 + 2 * i));
  }
  h.current_number_of_words = f.bcd6(74);
  h.second_number_of_words = f.bcd6(77);
  for (std::size_t c = 0; c < 3; ++c) {
    h.constant_numerators[c] = f.bcd6(128 + 6 * c);
    h.constant_denominators[c] = f.bcd6(131 + 6 * c);
  }
  h.reserved_time_reading = enabled_code(f.raw(149));
  h.daylight_saving_time = f.raw(157) != 0;
  h.end_of_winter_time = SdkDayMonth{f.bcd(159), f.bcd(158)};
  h.end_of_summer_time = SdkDayMonth{f.bcd(161), f.bcd(160)};
  h.mass_memory_interval_seconds = 60u * f.bcd(203) + f.bcd(204);
  h.saturday_flags = day_type_flags(f.raw(209), true);
  h.sunday_flags = day_type_flags(f.raw(210), false);
  h.holidays_flags = day_type_flags(f.raw(211), false);
  h.fourth_post_activation_condition = (f.raw(255) & 0x01) == 0 ? 1 : 0;
  h.parameters = parameters;
  h.channel_group = channel_group;
  for (std::size_t c = 0; c < 3; ++c) h.magnitudes[c] = magnitude_from_code(f.raw(195 + c), f.raw(241));
  return h;
}

}  // namespace tvx::mirath_ng_plus
