// Parameter block answers (0x20, 0x21, 0x22, 0x51) from frames laid out byte
// by byte.
#include <gtest/gtest.h>

#include "abnt/abnt_exceptions.h"
#include "abnt/answers/abnt14522.h"
#include "reply_frame.h"

namespace {

using abnt_test::ReplyFrame;
using sdk::abnt::Abnt14522;
using sdk::abnt::AbntParserError;

// Every field set to a value that tells it apart; bytes that no decoder reads
// hold 0xEE.
ReplyFrame full_block(uint8_t code) {
  ReplyFrame f(code, 0x00123456);
  f.set(5, {0x13, 0x45, 0x10, 0x05, 0x03, 0x24, 0x03});
  f.set(12, {0x23, 0x59, 0x00, 0x04, 0x03, 0x24});  // last integrated period
  f.set(18, {0x00, 0x15, 0x00, 0x01, 0x03, 0x24});  // last invoice
  f.set(24, {0x00, 0x00, 0x30, 0x01, 0x02, 0x24});  // penultimate invoice
  f.fill(30, 49, 0xEE);
  f.set(50, {0x06, 0x00, 0x18, 0x00, 0x21, 0x00, 0x00, 0x00});
  f.set(58, {0x07, 0x30, 0x08, 0x30, 0x09, 0x30, 0x10, 0x30});
  f.set(66, {0x17, 0x45, 0x18, 0x45, 0x19, 0x45, 0x20, 0x45});
  f.set(74, {0x00, 0x01, 0x2A, 0x00, 0x00, 0x99});
  f.set(80, {0x07, 0x15, 0x05});
  f.set(83, {0x25, 0x12, 0x23, 0x31, 0x04, 0x24});  // two holidays, 13 empty
  f.set(128,
        {0x00, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x03, 0x00, 0x00, 0x04, 0x12, 0x34, 0x56, 0x65, 0x43, 0x21});
  f.set(146, {0x01, 0xAB, 0xCD, 0x01, 0x00, 0xEE, 0x0F, 0xF0, 0xEE, 0x00, 0xEE, 0x01});
  f.set(158, {0x15, 0x02, 0x31, 0x10, 0x02});
  f.set(163, {0x01, 0x01, 0x02, 0x02, 0x03, 0x03, 0x04, 0x04});
  for (std::size_t i = 0; i < 12; ++i) f.set(171 + 2 * i, {static_cast<uint8_t>(i), 0x59});
  f.set(195, {0x17, 0x20, 0x41, 0x12});
  f.fill(199, 202, 0xEE);
  f.set(203, {0x15, 0x00});
  f.fill(205, 207, 0xEE);
  f.set(208, {0x02, 0x04, 0x08, 0x09, 0x04, 0x12, 0x00, 0xEE, 0xEE, 0x92, 0x08});
  for (std::size_t i = 0; i < 8; ++i) f.set(219 + 2 * i, {0x20, static_cast<uint8_t>(i)});
  f.set(235, {0x12, 0x57, 0x00, 0xEE, 0xEE, 0x01, 0x01, 0xEE, 0xEE, 0xEE, 0x00, 0x05, 0x04, 0xA5});
  f.fill(249, 254, 0xEE);
  f[255] = 0x03;
  return f;
}

TEST(ParameterBlock, Cmd21DecodesEveryField) {
  Abnt14522 abnt;
  ReplyFrame frame = full_block(0x21);
  const auto c = abnt.execute_cmd21(frame.reader());

  EXPECT_EQ(c.meter_serial_number, "00123456");
  EXPECT_EQ(c.time, "13:45:10");
  EXPECT_EQ(c.hour + c.minute + c.second, "134510");
  EXPECT_EQ(c.date, "05/03/2024");
  EXPECT_EQ(c.day + c.month + c.year, "050324");
  EXPECT_EQ(c.week_day, 3);
  EXPECT_EQ(c.last_integrated_period.time, "23:59:00");
  EXPECT_EQ(c.last_integrated_period.date, "04/03/2024");
  EXPECT_EQ(c.last_integrated_period.value.date.day, 4);
  EXPECT_EQ(c.last_integrated_period.value.time.hour, 23);
  EXPECT_EQ(c.last_invoice.time, "00:15:00");
  EXPECT_EQ(c.last_invoice.value.date.month, 3);
  EXPECT_EQ(c.penultimate_invoice.time, "00:00:30");
  EXPECT_EQ(c.penultimate_invoice.date, "01/02/2024");
  EXPECT_EQ(c.penultimate_invoice.value.date.year, 0) << "penultimate reset keeps texts only";

  EXPECT_EQ(c.set_1_peak_time, (std::array<std::string, 4>{"06:00", "18:00", "21:00", "00:00"}));
  EXPECT_EQ(c.set_1_offpeak_time[3], "10:30");
  EXPECT_EQ(c.set_1_reserved_time[0], "17:45");
  EXPECT_EQ(c.set_1_peak_hour_minute[1].hour, 18);
  EXPECT_EQ(c.set_1_reserved_hour_minute[3].minute, 45);

  EXPECT_EQ(c.number_of_words_current.value, 130u) << "BCD digits, a nibble above 9 weighed as is";
  EXPECT_EQ(c.number_of_words_current.text, "000130");
  EXPECT_EQ(c.number_of_words_previous.text, "000099");
  EXPECT_EQ(c.number_of_demand_replacement, "07");
  EXPECT_EQ(c.demand_interval_current, "15 min");
  EXPECT_EQ(c.demand_interval_previous, "05 min");

  EXPECT_EQ(c.national_holidays[0], "25/12/2023");
  EXPECT_EQ(c.national_holidays[1], "30/04/2024") << "day cut to the month's length";
  EXPECT_EQ(c.national_holidays[14], "00/00/2000");
  EXPECT_EQ(c.national_holiday_digits[0].year, "2023");
  EXPECT_EQ(c.national_holiday_digits[1].day, "31") << "digits are the bytes as sent";

  EXPECT_EQ(c.multiplication_constants_channel_1.text, "000001/000002");
  EXPECT_EQ(c.multiplication_constants_channel_2.denominator, 4u);
  EXPECT_EQ(c.multiplication_constants_channel_3.text, "123456/654321");

  EXPECT_EQ(c.battery_state, 1);
  EXPECT_EQ(c.code_147, "ABCD");
  EXPECT_EQ(c.code_147_high + "|" + c.code_147_low, "AB|CD");
  EXPECT_EQ(c.reading_condition_reserved_time, 2);
  EXPECT_EQ(c.demand_calculation_method, 0);
  EXPECT_EQ(c.code_152, "0FF0");
  EXPECT_EQ(c.automatic_invoice, 1);
  EXPECT_EQ(c.automatic_invoice_digits, "00");
  EXPECT_EQ(c.daylight_saving_time, 0);
  EXPECT_EQ(c.daylight_saving_time_set, 1);
  EXPECT_EQ(c.end_of_winter_time.text, "15/02");
  EXPECT_EQ(c.end_of_winter_time.value.month, 2);
  EXPECT_EQ(c.end_of_winter_time.value.day, 15);
  EXPECT_EQ(c.end_of_summer_time.text, "31/10");
  EXPECT_EQ(c.condition_set_2_hourly_seg, 2);
  EXPECT_EQ(c.start_day_month_set_1_hourly_seg_1, "01/01");
  EXPECT_EQ(c.start_day_month_set_2_hourly_seg_1, "02/02");
  EXPECT_EQ(c.start_day_month_set_1_hourly_seg_2, "03/03");
  EXPECT_EQ(c.start_day_month_set_2_hourly_seg_2, "04/04");
  EXPECT_EQ(c.set_2_peak_time[0], "00:59");
  EXPECT_EQ(c.set_2_offpeak_time[0], "04:59");
  EXPECT_EQ(c.set_2_reserved_time[3], "11:59");

  EXPECT_EQ(c.magnitudes_channel_1, 16) << "order flag 1 from byte 241";
  EXPECT_EQ(c.magnitudes_channel_2, 19);
  EXPECT_EQ(c.magnitudes_channel_3, 40);
  EXPECT_EQ(c.composition_calc_pf_channel_1, 0);
  EXPECT_EQ(c.composition_calc_pf_channel_2, 4);
  EXPECT_EQ(c.composition_calc_pf_channel_3, 5);
  EXPECT_EQ(c.mass_memory_interval.value, 900u);
  EXPECT_EQ(c.mass_memory_interval.text, "00:15:00");
  EXPECT_EQ(c.division_by_100_of_totalizers, 3);
  EXPECT_EQ(c.hours_segments_saturday.peak, 1);  // code 4: 0, 1, 0
  EXPECT_EQ(c.hours_segments_saturday.reserved, 0);
  EXPECT_EQ(c.hours_segments_saturday.extra, 0);
  EXPECT_EQ(c.hours_segments_sunday.peak, 0);  // code 8: 0, 0, 0, extra 0
  EXPECT_EQ(c.hours_segments_sunday.extra, 0);
  EXPECT_EQ(c.hours_segments_holiday.peak, 1);  // code 9: as 0
  EXPECT_EQ(c.hours_segments_holiday.reserved, 1);
  EXPECT_EQ(c.hours_segments_holiday.extra, 1);
  EXPECT_EQ(c.tariff_execution, 5);
  EXPECT_EQ(c.interval.value, 0x1200);
  EXPECT_EQ(c.interval.text, "1200");
  EXPECT_EQ(c.reactive_tariff, 1) << "byte 214 is 0";
  EXPECT_EQ(c.reference_power_factor_inductive, "0.92");
  EXPECT_EQ(c.reference_power_factor_capacitive, "0.08");
  EXPECT_EQ(c.set_1_inductive_reactive_time[0], "20:00");
  EXPECT_EQ(c.set_1_capacitive_reactive_time[1], "20:03");
  EXPECT_EQ(c.set_2_inductive_reactive_time[0], "20:04");
  EXPECT_EQ(c.set_2_capacitive_reactive_time[1], "20:07");
  EXPECT_EQ(c.reactive_time_digits[7].hour + c.reactive_time_digits[7].minute, "2007");

  EXPECT_EQ(c.working_days.inductive_time, 0);  // code 1
  EXPECT_EQ(c.working_days.capacitive_time, 1);
  EXPECT_EQ(c.saturdays.inductive_time, 1);  // code 2
  EXPECT_EQ(c.saturdays.capacitive_time, 0);
  EXPECT_EQ(c.sundays.inductive_everyday, 0);  // code 5
  EXPECT_EQ(c.sundays.capacitive_everyday, 1);
  EXPECT_EQ(c.holidays.inductive_everyday, 0);  // code 7
  EXPECT_EQ(c.holidays.capacitive_everyday, 0);
  EXPECT_EQ(c.raw_reactive_time_codes, (std::array<uint8_t, 4>{1, 2, 5, 7}));
  EXPECT_EQ(c.raw_pf_composition, 0x12);
  EXPECT_EQ(c.raw_saturday_schedule, 4);
  EXPECT_EQ(c.raw_sunday_schedule, 8);

  EXPECT_EQ(c.time_segments_number, "3") << "0 means three segments";
  EXPECT_EQ(c.user_output_condition, 0);
  EXPECT_EQ(c.rd_manufacter, 1);
  EXPECT_EQ(c.tax_page, 1);
  EXPECT_EQ(c.available_channel_groups, 5);
  EXPECT_EQ(c.available_channels, 5);
  EXPECT_EQ(c.synchronism_state, 4);
  EXPECT_EQ(c.code_248, "A5");
  EXPECT_EQ(c.fourth_post_activation_condition, 0) << "bit 0 of byte 255 set";
}

TEST(ParameterBlock, OtherCommandsKeepOnlyTheirForms) {
  Abnt14522 abnt;
  ReplyFrame frame = full_block(0x20);
  const auto c20 = abnt.execute_cmd20(frame.reader());
  const auto c22 = abnt.execute_cmd22(frame.reader());
  const auto c51 = abnt.execute_cmd51(frame.reader());

  EXPECT_EQ(c20.number_of_words_current.text, "00012A") << "hex text outside 0x21";
  EXPECT_EQ(c20.number_of_words_current.value, 0u);
  EXPECT_EQ(c20.hour, "");
  EXPECT_EQ(c20.last_invoice.value.date.year, 0) << "0x20 keeps no date-time values";
  EXPECT_EQ(c20.code_248, "");
  EXPECT_EQ(c20.daylight_saving_time_set, 0);
  EXPECT_EQ(c20.code_147_high, "");

  EXPECT_EQ(c22.last_invoice.value.date.year, 2024);
  EXPECT_EQ(c22.national_holiday_digits[0].year, "23") << "0x22 keeps the two-digit year";
  EXPECT_EQ(c22.code_248, "A5");
  EXPECT_EQ(c22.daylight_saving_time_set, 1);
  EXPECT_EQ(c22.set_1_peak_hour_minute[1].hour, 0);
  EXPECT_EQ(c22.raw_pf_composition, 0);

  EXPECT_EQ(c51.national_holiday_digits[0].year, "");
  EXPECT_EQ(c51.code_248, "A5");
  EXPECT_EQ(c51.last_integrated_period.value.time.minute, 59);

  // Fields that all four fill agree.
  const auto c21 = abnt.execute_cmd21(frame.reader());
  for (const sdk::abnt::Cmd20* c :
       {static_cast<const sdk::abnt::Cmd20*>(&c20), static_cast<const sdk::abnt::Cmd20*>(&c22),
        static_cast<const sdk::abnt::Cmd20*>(&c51)}) {
    EXPECT_EQ(c->time, c21.time);
    EXPECT_EQ(c->national_holidays, c21.national_holidays);
    EXPECT_EQ(c->code_147, c21.code_147);
    EXPECT_EQ(c->magnitudes_channel_2, c21.magnitudes_channel_2);
    EXPECT_EQ(c->hours_segments_holiday.extra, c21.hours_segments_holiday.extra);
    EXPECT_EQ(c->fourth_post_activation_condition, c21.fourth_post_activation_condition);
  }
}

TEST(ParameterBlock, UnreadBytesAndTheReaderCopyDoNotChangeTheResult) {
  Abnt14522 abnt;
  ReplyFrame noisy = full_block(0x21);
  ReplyFrame clean = full_block(0x21);
  for (std::size_t at : {30, 49, 151, 154, 156, 199, 205, 215, 238, 242, 249, 254}) clean[at] = 0x00;
  sdk::ByteBuffer reader = noisy.reader();
  const auto first = abnt.execute_cmd21(reader);
  const auto again = abnt.execute_cmd21(reader);
  const auto other = abnt.execute_cmd21(clean.reader());
  EXPECT_EQ(reader.position(), 1u) << "the decoder works on its own copy";
  EXPECT_EQ(first.set_2_reserved_time, again.set_2_reserved_time);
  EXPECT_EQ(first.code_152, other.code_152);
  EXPECT_EQ(first.mass_memory_interval.text, other.mass_memory_interval.text);
  EXPECT_EQ(first.synchronism_state, other.synchronism_state);
}

TEST(ParameterBlock, AllZeroDataDecodesWithoutError) {
  Abnt14522 abnt;
  ReplyFrame frame(0x21, 0);
  const auto c = abnt.execute_cmd21(frame.reader());
  EXPECT_EQ(c.week_day, 0);
  EXPECT_EQ(c.time, "00:00:00");
  EXPECT_EQ(c.date, "00/00/2000");
  EXPECT_EQ(c.national_holidays[7], "00/00/2000");
  EXPECT_EQ(c.national_holiday_digits[7].year, "2000");
  EXPECT_EQ(c.interval.value, 0);
  EXPECT_EQ(c.reactive_tariff, 1);
  EXPECT_EQ(c.composition_calc_pf_channel_1, 0);
  EXPECT_EQ(c.composition_calc_pf_channel_2, 5);
  EXPECT_EQ(c.composition_calc_pf_channel_3, 5);
  EXPECT_EQ(c.time_segments_number, "3");
  EXPECT_EQ(c.automatic_invoice, 1);
  EXPECT_EQ(c.fourth_post_activation_condition, 1);
  EXPECT_EQ(c.magnitudes_channel_1, 0);
}

struct BadByte {
  std::size_t at;
  uint8_t value;
};

class ParameterBlockRefuses : public ::testing::TestWithParam<BadByte> {};

TEST_P(ParameterBlockRefuses, AByteOutsideItsFieldInEveryDecoder) {
  Abnt14522 abnt;
  ReplyFrame frame = full_block(0x21);
  frame[GetParam().at] = GetParam().value;
  EXPECT_THROW(abnt.execute_cmd20(frame.reader()), AbntParserError);
  EXPECT_THROW(abnt.execute_cmd21(frame.reader()), AbntParserError);
  EXPECT_THROW(abnt.execute_cmd22(frame.reader()), AbntParserError);
  EXPECT_THROW(abnt.execute_cmd51(frame.reader()), AbntParserError);
}

INSTANTIATE_TEST_SUITE_P(Fields, ParameterBlockRefuses,
                         ::testing::Values(BadByte{11, 0x08}, BadByte{146, 0x02}, BadByte{149, 0x02},
                                           BadByte{150, 0x10}, BadByte{208, 0x03}, BadByte{212, 0x05},
                                           BadByte{237, 0x05}, BadByte{246, 0x08}, BadByte{247, 0x05}),
                         [](const ::testing::TestParamInfo<BadByte>& param) {
                           return "byte_" + std::to_string(param.param.at);
                         });

TEST(ParameterBlock, ATruncatedReaderIsAnErrorNotZeros) {
  Abnt14522 abnt;
  ReplyFrame frame = full_block(0x21);
  sdk::ByteBuffer short_reader(frame.bytes().data(), 200);
  short_reader.skip(1);
  EXPECT_THROW(abnt.execute_cmd21(short_reader), sdk::ByteBufferUnderflow);
}

}  // namespace
