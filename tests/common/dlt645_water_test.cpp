#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/dlt645_request.h"
#include "common/water_meter_codes.h"

namespace {

using namespace sdk::common;
using Bytes = std::vector<std::uint8_t>;

TEST(Dlt645Request, ReadDataWithIdentifier) {
  const auto record = dlt645_request_to_command({2 /* READ_DATA */, "00010000", std::nullopt});
  EXPECT_EQ(record.function_code, 0x11);
  EXPECT_FALSE(record.follow_up);
  EXPECT_FALSE(record.abnormal_response);
  EXPECT_FALSE(record.direction);
  ASSERT_TRUE(record.data_identifier.has_value());
  EXPECT_EQ(*record.data_identifier, (Bytes{0x00, 0x01, 0x00, 0x00}));
  EXPECT_FALSE(record.data.has_value());
}

TEST(Dlt645Request, FunctionCodesAndPayloadTexts) {
  EXPECT_EQ(dlt645_request_to_command({0 /* UNKNOWN_TYPE */, {}, {}}).function_code, 0x1C);
  EXPECT_EQ(dlt645_request_to_command({12 /* CLEAR_EVENT */, {}, {}}).function_code, 0x1B);
  EXPECT_EQ(dlt645_request_to_command({1 /* RESERVED */, {}, {}}).function_code, 0x00);

  struct Case {
    const char* payload;
    Bytes expected;
  };
  const Case cases[] = {
      {"", {}},                // present but empty stays present
      {"0A1", {0x0A}},         // odd last character dropped
      {"0G", {0x00}},          // reading stops at G
      {"ff10", {0xFF, 0x10}},  // either case
  };
  for (const auto& c : cases) {
    const auto record = dlt645_request_to_command({5, std::nullopt, std::string(c.payload)});
    ASSERT_TRUE(record.data.has_value()) << c.payload;
    EXPECT_EQ(*record.data, c.expected) << c.payload;
    EXPECT_FALSE(record.data_identifier.has_value());
  }
  EXPECT_THROW(dlt645_request_to_command({5, std::nullopt, std::string("G0")}), std::invalid_argument);
  EXPECT_THROW(dlt645_request_to_command({5, std::string("0001G0"), std::nullopt}), std::invalid_argument);
}

TEST(WaterMeterCodes, ChannelCodesBothWays) {
  const std::vector<std::pair<std::uint16_t, std::int32_t>> table = {
      {0x8112, 1}, {0x8204, 2}, {0x8205, 3},  {0xE001, 4},  {0xE007, 5},  {0xE006, 6}, {0xE002, 7},
      {0xE005, 8}, {0x8203, 9}, {0xE004, 10}, {0xE009, 11}, {0xE008, 12}, {0x0000, 0},
  };
  for (const auto& [code, magnitude] : table) {
    EXPECT_EQ(water_channel_code_to_magnitude(code), magnitude) << code;
    EXPECT_EQ(water_magnitude_to_channel_code(magnitude), code) << magnitude;
  }
  EXPECT_EQ(water_channel_code_to_magnitude(0xE00A), 0);
  EXPECT_EQ(water_magnitude_to_channel_code(13), 0xE00A);
  EXPECT_EQ(water_magnitude_to_channel_code(-1), 0xE00A);
}

TEST(WaterMeterCodes, IntervalsAndGroups) {
  const std::vector<std::pair<std::uint8_t, std::int32_t>> table = {
      {0x81, 1}, {0x82, 2}, {0x83, 3}, {0x01, 4},  {0x02, 5},  {0x03, 6},
      {0x04, 7}, {0x06, 8}, {0x08, 9}, {0x0C, 10}, {0x18, 11},
  };
  for (const auto& [code, period] : table) {
    EXPECT_EQ(water_interval_code_to_period(code), period) << int{code};
    EXPECT_EQ(water_period_to_interval_code(period), code) << period;
  }
  EXPECT_EQ(water_interval_code_to_period(0x05), 0);
  EXPECT_EQ(water_period_to_interval_code(0), 0x1A);
  EXPECT_EQ(water_period_to_interval_code(12), 0x1A);

  const std::vector<std::pair<std::int32_t, std::int32_t>> groups = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {-7, 2}};
  for (const auto& [group, index] : groups) {
    EXPECT_EQ(water_load_profile_group_index(group), index) << group;
  }
}

}  // namespace
