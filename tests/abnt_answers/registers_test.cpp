// Totalizers and partial registers: every register lands at its byte range,
// and the demand-entry dates follow the strict rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "abnt/abnt_exceptions.h"
#include "abnt/answers/abnt14522.h"
#include "reply_frame.h"

namespace {

using abnt_test::ReplyFrame;
using sdk::abnt::Abnt14522;
using sdk::abnt::AbntParserError;

// Byte i of the data area holds i's low byte, so every register's text names
// the bytes it was read from.
ReplyFrame counting_frame(uint8_t code) {
  ReplyFrame f(code);
  for (std::size_t i = 5; i < 256; ++i) f[i] = static_cast<uint8_t>(i);
  return f;
}

TEST(Totalizers, ChannelBlocksAndTrailingRegisters) {
  Abnt14522 abnt;
  ReplyFrame frame = counting_frame(0x23);
  const auto c23 = abnt.execute_cmd23(frame.reader());
  const auto c24 = abnt.execute_cmd24(frame.reader());

  EXPECT_EQ(c23.channels[0].energy_general, "0506070809");
  EXPECT_EQ(c23.total_reactive_energy_surplus_peak(), "0F10111213");               // channel 1, bytes 15-19
  EXPECT_EQ(c23.channels[0].energy_reverse_reserved, "2324252627");                // bytes 35-39
  EXPECT_EQ(c23.channels[0].demand_last_interval, "28292A");                       // bytes 40-42
  EXPECT_EQ(c23.demand_active_corrected_with_fp_cumulative_reserved(), "4C4D4E");  // bytes 76-78
  EXPECT_EQ(c23.channels[1].energy_general, "4F50515253");                         // channel 2 at byte 79
  EXPECT_EQ(c23.channels[2].energy_general, "999A9B9C9D");                         // channel 3 at byte 153
  EXPECT_EQ(c23.channels[2].demand_reverse_cumulative_reserved, "E0E1E2");         // bytes 224-226
  EXPECT_EQ(c23.trailing_energy_1, "E3E4E5E6E7");
  EXPECT_EQ(c23.trailing_energy_2, "E8E9EAEBEC");
  EXPECT_EQ(c23.trailing_demand_1, "EDEEEF");
  EXPECT_EQ(c23.trailing_demand_4, "F6F7F8");

  for (std::size_t ch = 0; ch < 3; ++ch) {
    EXPECT_EQ(c24.channels[ch].energy_offpeak, c23.channels[ch].energy_offpeak);
    EXPECT_EQ(c24.channels[ch].demand_cumulative_peak, c23.channels[ch].demand_cumulative_peak);
  }
  EXPECT_EQ(c24.trailing_energy_1, "") << "0x24 stops after byte 226";
  EXPECT_EQ(c24.trailing_demand_4, "");
}

// A demand entry: hh mm, DD MM YY, six value digits.
void put_entry(ReplyFrame& f, std::size_t at, uint8_t hour, uint8_t day, uint8_t month, uint8_t year, uint8_t value) {
  f.set(at, {hour, 0x15, day, month, year, 0x00, 0x10, value});
}

TEST(PartialRegisters, FirstPartLayout) {
  Abnt14522 abnt;
  ReplyFrame f(0x44);
  for (std::size_t i = 0; i < 7; ++i) f.set_u32(5 + 4 * i, 0x11111111u * static_cast<uint32_t>(i + 1));
  for (std::size_t e = 0; e < 18; ++e) put_entry(f, 33 + 8 * e, 0x10, 0x01, 0x02, 0x24, static_cast<uint8_t>(e));
  f.set_u32(177, 0xAABBCCDD).set_u32(181, 0x01020304);
  put_entry(f, 185, 0x23, 0x29, 0x02, 0x24, 0x77);  // fourth post, first entry
  put_entry(f, 225, 0x22, 0x31, 0x04, 0x24, 0x78);  // fourth post, last entry: 31 April

  const auto c = abnt.execute_cmd44(f.reader());
  EXPECT_EQ(c.general_totalizer, "11111111");
  EXPECT_EQ(c.reserved_totalizer, "77777777");
  EXPECT_EQ(c.peak_demands[0].time, "10:15");
  EXPECT_EQ(c.peak_demands[0].date, "01/02/2024");
  EXPECT_EQ(c.peak_demands[0].value, "001000");
  EXPECT_EQ(c.offpeak_demands[0].value, "001006");
  EXPECT_EQ(c.reserved_demands[5].value, "001011");  // the 18th entry
  EXPECT_EQ(c.fourth_post_totalizer, "AABBCCDD");
  EXPECT_EQ(c.fourth_post_ufer, "01020304");
  EXPECT_EQ(c.fourth_post_demands[0].date, "29/02/2024");
  EXPECT_EQ(c.fourth_post_demands[5].date, "30/04/2024") << "a day past the month's end is cut, not refused";
  EXPECT_EQ(c.fourth_post_demands[5].time, "22:15");
  EXPECT_EQ(abnt.execute_cmd41(f.reader()).fourth_post_demands[5].value, c.fourth_post_demands[5].value);
}

TEST(PartialRegisters, SecondAndThirdPartsSkipTheirGaps) {
  Abnt14522 abnt;
  ReplyFrame f = counting_frame(0x45);
  // Entries must hold real dates; the gaps between groups keep counting bytes.
  for (std::size_t group : {33, 81, 129}) {
    for (std::size_t e = 0; e < 3; ++e)
      put_entry(f, group + 8 * e, 0x08, 0x15, 0x06, 0x23, static_cast<uint8_t>(group + e));
  }
  const auto c = abnt.execute_cmd45_46(f.reader());
  EXPECT_EQ(c.general_totalizer, "05060708");
  EXPECT_EQ(c.peak_totalizer, "090A0B0C");
  EXPECT_EQ(c.offpeak_totalizer, "11121314");
  EXPECT_EQ(c.reserved_totalizer, "191A1B1C");
  EXPECT_EQ(c.peak_demands[2].value, "001023");
  EXPECT_EQ(c.offpeak_demands[0].value, "001051");
  EXPECT_EQ(c.reserved_demands[2].value, "001083");
  EXPECT_EQ(c.reserved_demands[2].date, "15/06/2023");
  EXPECT_EQ(abnt.execute_cmd42_43(f.reader()).offpeak_demands[1].value, c.offpeak_demands[1].value);
}

TEST(PartialRegisters, EmptyEntriesDecode) {
  Abnt14522 abnt;
  ReplyFrame f(0x41);
  const auto c = abnt.execute_cmd41(f.reader());
  EXPECT_EQ(c.peak_demands[0].date, "__/__/__");
  EXPECT_EQ(c.peak_demands[0].time, "00:00");
  EXPECT_EQ(c.peak_demands[0].value, "000000");
  EXPECT_EQ(c.fourth_post_demands[5].date, "__/__/__");
  EXPECT_EQ(abnt.execute_cmd42_43(f.reader()).reserved_demands[2].date, "__/__/__");
}

struct EntryDate {
  uint8_t day, month, year;
  const char* expected;  // nullptr: refused
};

class PartialRegisterDates : public ::testing::TestWithParam<EntryDate> {};

TEST_P(PartialRegisterDates, StrictRules) {
  Abnt14522 abnt;
  const EntryDate& d = GetParam();
  ReplyFrame f(0x44);
  f.set(185 + 2, {d.day, d.month, d.year});  // the fourth post's first entry
  ReplyFrame g(0x45);
  g.set(129 + 2, {d.day, d.month, d.year});  // the reserved post's first entry
  if (d.expected == nullptr) {
    EXPECT_THROW(abnt.execute_cmd44(f.reader()), AbntParserError);
    EXPECT_THROW(abnt.execute_cmd45_46(g.reader()), AbntParserError);
  } else {
    EXPECT_EQ(abnt.execute_cmd44(f.reader()).fourth_post_demands[0].date, d.expected);
    EXPECT_EQ(abnt.execute_cmd45_46(g.reader()).reserved_demands[0].date, d.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PartialRegisterDates,
    ::testing::Values(EntryDate{0x00, 0x01, 0x24, nullptr},  // day 0
                      EntryDate{0x05, 0x00, 0x24, nullptr},  // month 0 with a year
                      EntryDate{0x05, 0x00, 0x00, "__/__/__"}, EntryDate{0x01, 0x13, 0x24, nullptr},  // month 13
                      EntryDate{0x29, 0x02, 0x23, "28/02/2023"}, EntryDate{0x29, 0x02, 0x24, "29/02/2024"},
                      EntryDate{0x31, 0x12, 0x99, "31/12/2099"}),
    [](const ::testing::TestParamInfo<EntryDate>& param) {
      char name[16];
      std::snprintf(name, sizeof name, "d%02X_m%02X_y%02X", param.param.day, param.param.month, param.param.year);
      return std::string(name);
    });

TEST(PartialRegisters, LeapDayDoesNotDependOnAnEarlierEntry) {
  Abnt14522 abnt;
  ReplyFrame f(0x44);
  put_entry(f, 33, 0x01, 0x29, 0x02, 0x23, 0x01);  // non-leap year first
  put_entry(f, 41, 0x01, 0x29, 0x02, 0x24, 0x02);
  const auto c = abnt.execute_cmd44(f.reader());
  EXPECT_EQ(c.peak_demands[0].date, "28/02/2023");
  EXPECT_EQ(c.peak_demands[1].date, "29/02/2024");
  EXPECT_EQ(abnt.execute_cmd44(f.reader()).peak_demands[1].date, "29/02/2024");
}

}  // namespace
