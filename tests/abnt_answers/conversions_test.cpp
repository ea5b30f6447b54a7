// Code conversions, texts and the local-clock helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "abnt/answers/conversions.h"
#include "abnt/answers/log_records.h"

namespace {

using namespace sdk::abnt;

struct CodeCase {
  const char* name;
  std::function<int32_t(uint8_t)> convert;
  std::vector<std::pair<uint8_t, int32_t>> results;  // input, result
  std::vector<uint8_t> refused;                      // inputs that raise AbntParserError
};

class CodeConversions : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeConversions, MapOrRefuse) {
  const auto& c = GetParam();
  for (auto [in, out] : c.results) EXPECT_EQ(c.convert(in), out) << c.name << " of " << int{in};
  for (uint8_t in : c.refused) EXPECT_THROW(c.convert(in), AbntParserError) << c.name << " of " << int{in};
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CodeConversions,
    ::testing::Values(CodeCase{"enabled_disabled", abnt_enabled_disabled_code, {{0, 0}, {1, 1}, {2, 2}, {0xFF, 2}}, {}},
                      CodeCase{"flag", abnt_flag_to_enabled_disabled, {{1, 0}, {0, 1}, {2, 2}}, {}},
                      CodeCase{"binary", abnt_binary_code, {{0, 0}, {1, 1}}, {2, 0x10}},
                      CodeCase{"inverted", abnt_inverted_binary_code, {{0, 1}, {1, 0}}, {2}},
                      CodeCase{"plus_one", abnt_binary_code_plus_one, {{0, 1}, {1, 2}}, {2}},
                      CodeCase{
                          "reactive_tax", abnt_reactive_tax_code, {{0, 0}, {0x12, 1}, {0x52, 2}, {0x16, 3}}, {1, 0x13}},
                      CodeCase{"reactive_a", abnt_reactive_code_a, {{0x12, 4}, {0x52, 2}, {0, 5}}, {}},
                      CodeCase{"reactive_b", abnt_reactive_code_b, {{0x52, 3}, {0x12, 5}}, {}},
                      CodeCase{"digit", abnt_digit_code, {{0, 0}, {7, 7}}, {8, 0xFF}},
                      CodeCase{"small", abnt_small_code, {{1, 1}, {3, 3}, {0, 0}, {4, 0}}, {}},
                      CodeCase{"manufacturer", abnt_manufacturer_code, {{1, 1}, {9, 9}, {0, 0}, {10, 0}}, {}},
                      CodeCase{"doubling", abnt_doubling_code, {{1, 2}, {2, 4}, {3, 0}}, {}},
                      CodeCase{"zero_flag", abnt_zero_flag, {{0, 1}, {5, 0}}, {}},
                      CodeCase{"segments",
                               abnt_segments_operation_code,
                               {{0, 0}, {1, 2}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 3}, {7, 4}},
                               {8}},
                      CodeCase{"synchronism", abnt_synchronism_code, {{0, 0}, {4, 4}}, {5}},
                      CodeCase{"tariff_execution", abnt_tariff_execution_code, {{0, 1}, {4, 5}}, {5}},
                      CodeCase{"division_by_100", abnt_division_by_100_code, {{0, 0}, {1, 2}, {2, 3}}, {3}},
                      CodeCase{"code_0_to_3", abnt_code_0_to_3, {{0, 0}, {3, 3}}, {4}},
                      CodeCase{"not_6_or_7", abnt_code_not_6_or_7, {{6, 0}, {7, 0}, {5, 1}, {8, 1}}, {}},
                      CodeCase{"not_2_or_3", abnt_code_not_2_or_3, {{2, 0}, {3, 0}, {1, 1}}, {}},
                      CodeCase{"not_5_or_7", abnt_code_not_5_or_7, {{5, 0}, {7, 0}, {6, 1}}, {}},
                      CodeCase{"not_1_or_3", abnt_code_not_1_or_3, {{1, 0}, {3, 0}, {2, 1}}, {}},
                      CodeCase{"not_8", abnt_code_not_8, {{8, 0}, {0, 1}}, {}},
                      CodeCase{"not_odd_or_8", abnt_code_not_odd_or_8, {{1, 0}, {7, 0}, {8, 0}, {2, 1}, {9, 1}}, {}},
                      CodeCase{"not_4_to_8", abnt_code_not_4_to_8, {{4, 0}, {8, 0}, {3, 1}, {9, 1}}, {}}),
    [](const ::testing::TestParamInfo<CodeCase>& param) { return std::string(param.param.name); });

TEST(MagnitudeCode, TableAndOrderFlag) {
  const std::pair<uint8_t, int32_t> fixed[] = {{0x01, 1},  {0x06, 6},  {0x07, 0},  {0x08, 7},  {0x09, 8},
                                               {0x10, 9},  {0x16, 15}, {0x23, 22}, {0x29, 28}, {0x30, 29},
                                               {0x39, 38}, {0x40, 39}, {0x41, 40}, {0x42, 0},  {0x99, 41}};
  for (auto [code, value] : fixed) {
    EXPECT_EQ(abnt_magnitude_code(code, 1), value) << std::hex << int{code};
    EXPECT_EQ(abnt_magnitude_code(code, 0), value) << std::hex << int{code};
  }
  EXPECT_EQ(abnt_magnitude_code(0x17, 1), 16);
  EXPECT_EQ(abnt_magnitude_code(0x19, 1), 18);
  EXPECT_EQ(abnt_magnitude_code(0x20, 1), 19);
  EXPECT_EQ(abnt_magnitude_code(0x22, 1), 21);
  EXPECT_EQ(abnt_magnitude_code(0x17, 0), 19);
  EXPECT_EQ(abnt_magnitude_code(0x22, 2), 18);
}

TEST(AbntTexts, FixedTexts) {
  EXPECT_EQ(enabled_disabled_text(abnt_flag_to_enabled_disabled(0x02)), "INVALID_VALUE");
  EXPECT_EQ(enabled_disabled_text(0), "ENABLED");
  EXPECT_EQ(active_inactive_text(1), "INACTIVE");
  EXPECT_EQ(active_inactive_text(-1), "INVALID_VALUE");
  EXPECT_EQ(direction_text(1), "UNIDIRECTIONAL");
  EXPECT_EQ(direction_text(3), "BIDIRECTIONAL");
  EXPECT_EQ(direction_text(0), "INVALID_VALUE");
  EXPECT_EQ(segments_operation_mode_text(abnt_segments_operation_code(5)), "PEAK_OFF_PEAK_AND_RESERVED");
  EXPECT_EQ(segments_operation_mode_text(0), "UNDEFINED_OPERATION");
  EXPECT_EQ(segments_operation_mode_text(5), "INVALID_VALUE");
  EXPECT_EQ(time_segments_count_text(0), "3");
  EXPECT_EQ(time_segments_count_text(4), "4");
  EXPECT_THROW(time_segments_count_text(5), AbntParserError);
  EXPECT_THROW(abnt_key_selector_code(5), TolmThsErrorInvalidKeySelectorEnumException);
  EXPECT_EQ(abnt_key_selector_code(4), 4);
}

TEST(AbntTexts, ChangeOrigin) {
  const std::pair<uint32_t, const char*> cases[] = {{0x000123, "000123"},
                                                    {0x000001, "000001"},
                                                    {0x999990, "999990"},
                                                    {0x999997, "AUTOMATIC_CHANGE"},
                                                    {0x999998, "CHANGE_BY_SYNC_LINE"},
                                                    {0x999999, "CHANGE_BY_BUTTON"},
                                                    {0x000000, "INVALID_READER_NUMBER"},
                                                    {0x999993, "INVALID_READER_NUMBER"},
                                                    {0xA00000, "INVALID_READER_NUMBER"}};
  for (auto [reader, text] : cases) EXPECT_EQ(change_origin_text(reader), text) << std::hex << reader;
}

TEST(AbntTexts, ChangeLogAppendersFillTheirOwnList) {
  Cmd28 log;
  add_change_log_entry(log, 0x05, 26, "A", "T", "D");
  add_change_log_entry_16(log, 0x1ABC, 14, "B", "T2", "D2");
  ASSERT_EQ(log.abnt_changes.size(), 1u);
  ASSERT_EQ(log.extended_changes.size(), 1u);
  EXPECT_EQ(log.abnt_changes[0].code, "05");
  EXPECT_EQ(log.extended_changes[0].code, "1ABC");
  EXPECT_EQ(log.extended_changes[0].changer, "B");
}

// The suite runs with TZ=UTC.
TEST(LocalClock, HelpersOfOneInstant) {
  const std::time_t new_years_eve = 1704067199;  // 2023-12-31 23:59:59 UTC, a Sunday
  EXPECT_EQ(current_date_bcd(new_years_eve), (std::array<uint8_t, 4>{0x31, 0x12, 0x23, 1}));
  EXPECT_EQ(current_time_bcd(new_years_eve), (std::array<uint8_t, 3>{0x23, 0x59, 0x59}));
  EXPECT_EQ(current_date_text(new_years_eve), "31/12/2023");
  EXPECT_EQ(current_clock_text(new_years_eve), "23:59:59");
  EXPECT_EQ(current_date_time_text(new_years_eve), "23:59:59 31/12/2023");
  const auto dt = current_date_time(new_years_eve);
  EXPECT_EQ(dt.date.year, 2023);
  EXPECT_EQ(dt.date.weekday, 1);
  EXPECT_EQ(dt.time.hundredths, 0);
  EXPECT_EQ(current_date_bcd(0)[3], 5) << "1970-01-01 was a Thursday";
  EXPECT_EQ(current_date_bcd(86400 * 3)[3], 1);
}

TEST(AbntDates, BlankOrValidBcdDateElseParserError) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* text;  // nullptr: AbntParserError
  };
  const Case cases[] = {
      {{0x00, 0x00, 0x00}, "__/__/__"}, {{0x29, 0x02, 0x24}, "29/02/2024"}, {{0x00, 0x05, 0x24}, nullptr},
      {{0x01, 0x13, 0x24}, nullptr},    {{0x00, 0x00, 0x01}, nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes = c.bytes;
    sdk::ByteBuffer buffer(bytes.data(), bytes.size());
    if (c.text == nullptr) {
      EXPECT_THROW(bcd_date_text_or_blank(buffer), AbntParserError);
    } else {
      EXPECT_EQ(bcd_date_text_or_blank(buffer), c.text);
      EXPECT_EQ(buffer.position(), 3u);
    }
  }
}

}  // namespace
