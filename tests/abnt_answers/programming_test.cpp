// Echoes of the programming commands.
#include <gtest/gtest.h>

#include "abnt/abnt_exceptions.h"
#include "abnt/answers/abnt14522.h"
#include "reply_frame.h"

namespace {

using abnt_test::ReplyFrame;
using sdk::abnt::Abnt14522;
using sdk::abnt::AbntParserError;

ReplyFrame answer(uint8_t code, std::initializer_list<uint8_t> data) {
  ReplyFrame f(code);
  f.set(5, data);
  return f;
}

TEST(ProgrammingAnswers, SmallEchoes) {
  Abnt14522 abnt;
  auto f29 = answer(0x29, {0x31, 0x12, 0x23, 0x01});
  const auto c29 = abnt.execute_cmd29(f29.reader());
  EXPECT_EQ(c29.date, "31/12/2023");
  EXPECT_EQ(c29.week_day, 1);

  auto f30 = answer(0x30, {0x23, 0x59, 0x58});
  EXPECT_EQ(abnt.execute_cmd30(f30.reader()).time, "23:59:58");

  auto f33 = answer(0x33, {0x00, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x03, 0x00, 0x00, 0x04, 0x12, 0x34, 0x56,
                           0xAB, 0xCD, 0xEF});
  const auto c33 = abnt.execute_cmd33(f33.reader());
  EXPECT_EQ(c33.channel_1_numerator, "000001");
  EXPECT_EQ(c33.channel_2_denominator, "000004");
  EXPECT_EQ(c33.channel_3_denominator, "ABCDEF");

  ReplyFrame f35(0x35);
  for (std::size_t i = 0; i < 32; ++i) f35[5 + i] = static_cast<uint8_t>(i);
  const auto c35 = abnt.execute_cmd35(f35.reader());
  EXPECT_EQ(c35.peak[0].hour + c35.peak[0].minute, "0001");
  EXPECT_EQ(c35.offpeak[0].hour, "08");
  EXPECT_EQ(c35.tariff_d[3].minute, "1F");

  auto f63 = answer(0x63, {0x00, 0x15, 0x08});
  const auto c63 = abnt.execute_cmd63(f63.reader());
  EXPECT_EQ(c63.automatic_demand_condition, 1);
  EXPECT_EQ(c63.day + c63.hour, "1508");

  auto f64 = answer(0x64, {0x07, 0x01, 0x02, 0x03, 0x04});
  const auto c64 = abnt.execute_cmd64(f64.reader());
  EXPECT_EQ(c64.summer_time_condition, 2);
  EXPECT_EQ(c64.first.day + c64.first.month, "0304") << "bytes 8 and 9 fill the first pair";
  EXPECT_EQ(c64.second.day + c64.second.month, "0102");

  auto f65 = answer(0x65, {0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
  f65.set(14, {0x06, 0x00}).set(22, {0x18, 0x00}).set(30, {0x21, 0x30}).set(36, {0x23, 0x59});
  const auto c65 = abnt.execute_cmd65(f65.reader());
  EXPECT_EQ(c65.condition_set_2, 1);
  EXPECT_EQ(c65.start_set_1, (std::array<std::string, 2>{"01/02", "05/06"}));
  EXPECT_EQ(c65.start_set_2, (std::array<std::string, 2>{"03/04", "07/08"}));
  EXPECT_EQ(c65.peak[0], "06:00");
  EXPECT_EQ(c65.reserved[0], "18:00");
  EXPECT_EQ(c65.offpeak[0], "21:30");
  EXPECT_EQ(c65.offpeak[3], "23:59");

  auto f66 = answer(0x66, {0x17, 0x20, 0x07});
  EXPECT_EQ(abnt.execute_cmd66(f66.reader()).magnitudes, (std::array<int32_t, 3>{19, 16, 0})) << "order flag 0";

  auto f67 = answer(0x67, {0x52, 0x00, 0x15, 0x00, 0x05, 0x92, 0x95});
  for (std::size_t i = 0; i < 8; ++i) f67.set(12 + 2 * i, {0x10, static_cast<uint8_t>(i)});
  f67.set(28, {0x17, 0x00});
  const auto c67 = abnt.execute_cmd67(f67.reader());
  EXPECT_EQ(c67.pf_channel_composition, 0x52);
  EXPECT_EQ(c67.inductive_interval, "0015 min");
  EXPECT_EQ(c67.capacitive_interval, "0005 min");
  EXPECT_EQ(c67.reference_pf_inductive + c67.reference_pf_capacitive, "9295");
  EXPECT_EQ(c67.reactive_times[7], "10:07");
  EXPECT_EQ(c67.conditions, (std::array<int32_t, 4>{1, 7, 0, 0}));

  auto f75 = answer(0x75, {0x10, 0x05});
  EXPECT_EQ(abnt.execute_cmd75(f75.reader()).second, "05");
  auto f76 = answer(0x76, {0x02});
  EXPECT_EQ(abnt.execute_cmd76(f76.reader()).division_by_100_condition, 3);
  auto f77 = answer(0x77, {0x05, 0x02, 0x07});
  const auto c77 = abnt.execute_cmd77(f77.reader());
  EXPECT_EQ(c77.saturdays_operation_mode, 4);
  EXPECT_EQ(c77.sundays_operation_mode, 1);
  EXPECT_EQ(c77.holidays_operation_mode, 4);
  auto f78 = answer(0x78, {0x04});
  EXPECT_EQ(abnt.execute_cmd78(f78.reader()).selected_tariff, 5);
  auto f81 = answer(0x81, {0x04});
  EXPECT_EQ(abnt.execute_cmd81(f81.reader()).user_output_type, 4);
  auto f90 = answer(0x90, {0x23, 0x10, 0x00, 0x31, 0x02, 0xF3});
  const auto c90 = abnt.execute_cmd90(f90.reader());
  EXPECT_EQ(c90.formats[0].mode, 3);
  EXPECT_EQ(c90.formats[0].decimal_places, 2);
  EXPECT_EQ(c90.formats[5].decimal_places, 15);
  auto f95 = answer(0x95, {});
  f95.set(17, {0x00, 0x01, 0x00, 0x01, 0x86, 0xA0, 0x00, 0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0x03, 0x04});
  const auto c95 = abnt.execute_cmd95(f95.reader());
  EXPECT_EQ(c95.tc_numerator, "256") << "24-bit binary, not BCD";
  EXPECT_EQ(c95.tc_denominator, "100000");
  EXPECT_EQ(c95.tp_numerator, "10");
  EXPECT_EQ(c95.tp_denominator, "16777215");
  EXPECT_EQ(c95.active_energy_mode, 3);
  EXPECT_EQ(c95.reactive_energy_mode, 0);
}

TEST(ProgrammingAnswers, PlaceholdersReadNothing) {
  Abnt14522 abnt;
  ReplyFrame f(0x12);
  f.fill(5, 255, 0xFF);
  EXPECT_EQ(abnt.execute_cmd12(f.reader()).value, 0);
  EXPECT_EQ(abnt.execute_cmd12(f.reader()).text, "");
  EXPECT_EQ(abnt.execute_slot16(f.reader()).value, 0);
  EXPECT_EQ(abnt.execute_slot34(f.reader()).second, 0);
  abnt.execute_slot39(f.reader());
}

TEST(ProgrammingAnswers, DemandIntervalCode) {
  Abnt14522 abnt;
  const std::pair<uint8_t, int32_t> cases[] = {{0x01, 1}, {0x05, 2}, {0x10, 3}, {0x15, 4}, {0x30, 5},
                                               {0x60, 6}, {0x20, 0}, {0x00, 0}, {0xA1, 0}, {0x1A, 0}};
  for (auto [byte, code] : cases) {
    auto f = answer(0x31, {byte});
    const auto c = abnt.execute_cmd31(f.reader());
    EXPECT_EQ(c.interval_code, code) << std::hex << int{byte};
    EXPECT_EQ(c.interval_demand.size(), 2u);
  }
  auto f = answer(0x31, {0x15});
  EXPECT_EQ(abnt.execute_cmd31(f.reader()).interval_demand, "15");

  auto slot = answer(0x00, {0x10});
  EXPECT_EQ(abnt.execute_slot29(slot.reader()).interval_code, 3);
  auto bad = answer(0x00, {0x0A});
  EXPECT_THROW(abnt.execute_slot29(bad.reader()), AbntParserError);
}

TEST(ProgrammingAnswers, RefusedBytes) {
  Abnt14522 abnt;
  auto expect_refused = [](auto decode, uint8_t code, std::initializer_list<uint8_t> data) {
    auto f = answer(code, data);
    EXPECT_THROW(decode(f.reader()), AbntParserError) << std::hex << int{code};
  };
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd29(r); }, 0x29, {0x01, 0x01, 0x24, 0x08});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd65(r); }, 0x65, {0x02});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd67(r); }, 0x67,
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x08});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd76(r); }, 0x76, {0x03});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd77(r); }, 0x77, {0x00, 0x08});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd78(r); }, 0x78, {0x05});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd81(r); }, 0x81, {0x05});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd87(r); }, 0x87, {0x00, 0x03});
  expect_refused([&](sdk::ByteBuffer r) { return abnt.execute_cmd90(r); }, 0x90, {0x00, 0x00, 0x00, 0x00, 0x00, 0x04});
  ReplyFrame f(0x98);
  f.set(5, {0x30, 0x00, 0x00, 0x00, 0x03});
  EXPECT_THROW(abnt.execute_cmd98_30(f.reader(6)), AbntParserError);
}

TEST(ProgrammingAnswers, InstallationCodeIgnoresByte5) {
  Abnt14522 abnt;
  auto f = answer(0x87, {0x00, 0x02, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'A', 'B', 'C', 'D'});
  auto g = f;
  g[5] = 0x77;
  const auto a = abnt.execute_cmd87(f.reader());
  const auto b = abnt.execute_cmd87(g.reader());
  EXPECT_EQ(a.condition, 2);
  EXPECT_EQ(a.installation_code, "1234567890ABCD");
  EXPECT_EQ(b.installation_code, a.installation_code);
  EXPECT_EQ(b.condition, a.condition);
}

TEST(ProgrammingAnswers, ClockAdjustmentFromTheExtendedReader) {
  Abnt14522 abnt;
  ReplyFrame f(0x98);
  f.set(5, {0x30, 0xEE, 0xEE, 0x12, 0x02, 0x34});
  const auto c = abnt.execute_cmd98_30(f.reader(6));
  EXPECT_EQ(c.first, "12");
  EXPECT_EQ(c.clock_adjust_options, 2);
  EXPECT_EQ(c.second, "34");
}

TEST(ProgrammingAnswers, NationalHolidaysStopAtTheFirstImpossibleDate) {
  Abnt14522 abnt;
  auto one = answer(0x32, {0x25, 0x12, 0x24, 0x00, 0x00, 0x00, 0x01, 0x01, 0x25});
  const auto c = abnt.execute_cmd32(one.reader());
  ASSERT_EQ(c.holidays.size(), 1u);
  EXPECT_EQ(c.holidays[0].day + "/" + c.holidays[0].month + "/" + c.holidays[0].year, "25/12/2024");

  auto none = answer(0x32, {});
  EXPECT_TRUE(abnt.execute_cmd32(none.reader()).holidays.empty());

  // A frame full of real dates runs to its end: 84 dates from byte 5 to 256.
  ReplyFrame full(0x32);
  for (std::size_t at = 5; at + 2 < 256; at += 3) full.set(at, {0x01, 0x01, 0x30});
  const auto all = abnt.execute_cmd32(full.reader());
  EXPECT_GE(all.holidays.size(), 83u);
  EXPECT_LE(all.holidays.size(), 84u);
}

TEST(ProgrammingAnswers, ExtendedHolidaysSplitIntoYearlyAndDated) {
  Abnt14522 abnt;
  ReplyFrame yearly(0x98);
  yearly.set(8, {0x25, 0x12, 0x00, 0x01, 0x01, 0x00});
  const auto y = abnt.execute_cmd98_32(yearly.reader(6));
  ASSERT_EQ(y.yearly_texts.size(), 2u);
  EXPECT_EQ(y.yearly_texts[0], "25/12");
  EXPECT_EQ(y.yearly_values[0].month, 12);
  EXPECT_EQ(y.yearly_values[0].day, 25);
  EXPECT_EQ(y.yearly_digits[1].day + y.yearly_digits[1].month, "0101");
  EXPECT_TRUE(y.dated_texts.empty());

  ReplyFrame dated(0x98);
  dated.set(8, {0x25, 0x12, 0x24, 0x31, 0x02, 0x25, 0x00, 0x00, 0x00, 0x01, 0x05, 0x26});
  const auto d = abnt.execute_cmd98_32(dated.reader(6));
  ASSERT_EQ(d.dated_texts.size(), 2u) << "the zero entry ends the list";
  EXPECT_EQ(d.dated_texts[0], "25/12/2024");
  EXPECT_EQ(d.dated_texts[1], "28/02/2025");
  EXPECT_EQ(d.dated_values[0].year, 2024);
  EXPECT_EQ(d.dated_digits[1].day + d.dated_digits[1].month + d.dated_digits[1].year, "310225");
  EXPECT_TRUE(d.yearly_texts.empty());

  // Without an end marker the list holds at most 82 entries.
  ReplyFrame full(0x98);
  for (std::size_t at = 8; at + 2 < 256; at += 3) full.set(at, {0x10, 0x10, 0x10});
  EXPECT_EQ(abnt.execute_cmd98_32(full.reader(6)).dated_texts.size(), 82u);
}

}  // namespace
