#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/numeric_tables.h"

namespace {

using namespace sdk::common;

std::vector<float> as_vector(const VoltageLimits& l) {
  return {l.reference,
          l.pr_sup,
          l.ad_sup,
          l.ad_inf,
          l.pr_inf,
          l.upper_purge_threshold,
          l.lower_purge_threshold,
          l.interruption_threshold,
          l.hysteresis};
}

TEST(VoltageLimits, WorkedExamples) {
  struct Case {
    float voltage;
    std::int32_t numerator, denominator;
    std::vector<float> expected;
  };
  const std::vector<Case> cases = {
      // Class 0: precarious and adequate limits in whole volts (134.62 -> 135, 116.84 -> 117).
      {127.0f, 1, 1, {127.0f, 135.0f, 133.0f, 117.0f, 110.0f, 139.7f, 114.3f, 88.9f, 2.54f}},
      // Class 1 through a 13800:115 ratio; the two upper limits are equal.
      {13800.0f, 115, 13800, {115.0f, 120.75f, 120.75f, 106.95f, 103.5f, 126.5f, 103.5f, 80.5f, 2.3f}},
      {0.0f, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.voltage);
    const auto limits = voltage_limits(c.voltage, c.numerator, c.denominator);
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(as_vector(*limits), c.expected);
  }
}

TEST(VoltageLimits, RefusesInputsThatWouldDivideByZeroOrOverflow) {
  struct Case {
    std::string name;
    float voltage;
    std::int32_t numerator, denominator;
  };
  const std::vector<Case> cases = {
      {"NaN", std::numeric_limits<float>::quiet_NaN(), 1, 1},
      {"infinity", std::numeric_limits<float>::infinity(), 1, 1},
      {"negative voltage", -127.0f, 1, 1},
      {"zero divisor", 127.0f, 1, 0},
      {"negative divisor", 127.0f, 1, -1},
      {"negative numerator", 127.0f, -1, 1},
      {"beyond the 64-bit rounding range", 1e30f, 1, 1},
      {"ratio beyond the 64-bit rounding range", 3e17f, 2147483647, 1},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(voltage_limits(c.voltage, c.numerator, c.denominator).has_value()) << c.name;
  }
}

TEST(VoltageLimits, ClassBoundaries) {
  const std::vector<std::pair<float, int>> cases = {
      {0.0f, 0}, {1000.0f, 0}, {1000.5f, 1}, {68999.0f, 1}, {69000.0f, 2}, {229999.0f, 2}, {230000.0f, 3}, {1e9f, 3},
  };
  for (const auto& [voltage, expected] : cases) {
    EXPECT_EQ(voltage_class(voltage), expected) << voltage;
  }
}

TEST(VoltageLimits, FactorTableShape) {
  const auto& t = voltage_limit_factors;
  for (int c = 0; c < kVoltageClassCount; ++c) {
    for (std::size_t i = 0; i < kVoltageLimitCount; ++i) {
      const bool whole = c == 0 && i < 4;
      EXPECT_EQ(t[c][i].rounding, whole ? &round_to_whole : &round_to_hundredths) << c << "," << i;
    }
  }
  EXPECT_EQ(t[1][0].factor, t[1][1].factor);
  for (std::size_t i = 0; i < kVoltageLimitCount; ++i) {
    if (i == 3) {
      EXPECT_EQ(t[2][i].factor, 0.90f);
      EXPECT_EQ(t[3][i].factor, 0.93f);
    } else {
      EXPECT_EQ(t[2][i].factor, t[3][i].factor) << i;
    }
  }
  EXPECT_EQ(round_to_hundredths(127.0f * 1.06f), 134.62f);
  EXPECT_EQ(round_to_whole(127.0f * 1.06f), 135.0f);
  EXPECT_EQ(round_to_hundredths(0.125f), 0.13f);  // halves away from zero
  EXPECT_EQ(round_to_hundredths(-0.125f), -0.13f);
}

TEST(ReasonTables, Dlt645ExceptionsAndFunctionCodes) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> exceptions = {
      {0, 1}, {3, 4}, {7, 8}, {8, 9}, {9, 9}, {10, 9}, {11, 0}, {-1, 0},
  };
  for (const auto& [code, expected] : exceptions) {
    EXPECT_EQ(dlt645_exception_result(code), expected) << code;
  }
  const std::vector<std::pair<std::int32_t, int>> controls = {
      {0, 0x1C}, {1, 0x00}, {2, 0x11}, {3, 0x12}, {7, 0x16}, {11, 0x1A}, {12, 0x1B}, {13, 0x1C}, {-5, 0x1C},
  };
  for (const auto& [type, expected] : controls) {
    EXPECT_EQ(dlt645_control_code(type), expected) << type;
  }
}

TEST(GatewayTables, SourcePointMaps) {
  struct Case {
    std::uint16_t (*map)(std::int32_t);
    std::int32_t index;
    std::uint16_t expected;
  };
  const std::vector<Case> cases = {
      {gateway_yx_src_index, 0, 2},     {gateway_yx_src_index, 33, 35},   {gateway_yx_src_index, 34, 255},
      {gateway_yx_src_index, -1, 255},  {recloser_yx_src_index, 3, 3},    {recloser_yx_src_index, 4, 8},
      {recloser_yx_src_index, 6, 11},   {recloser_yx_src_index, 7, 12},   {recloser_yx_src_index, 8, 14},
      {recloser_yx_src_index, 42, 48},  {recloser_yx_src_index, 43, 58},  {recloser_yx_src_index, 47, 62},
      {recloser_yx_src_index, 48, 255}, {gateway_yc_src_index, 10, 10},   {gateway_yc_src_index, 11, 255},
      {recloser_yc_src_index, 0, 1},    {recloser_yc_src_index, 4, 5},    {recloser_yc_src_index, 5, 7},
      {recloser_yc_src_index, 11, 13},  {recloser_yc_src_index, 12, 255}, {gateway_yk_src_index, 7, 7},
      {gateway_yk_src_index, 8, 255},   {recloser_yk_src_index, 0, 1},    {recloser_yk_src_index, 3, 5},
      {recloser_yk_src_index, 5, 10},   {recloser_yk_src_index, 8, 13},   {recloser_yk_src_index, 9, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.map(c.index), c.expected) << "index " << c.index;
  }
  for (std::int32_t k = 8; k <= 42; ++k) {
    EXPECT_EQ(recloser_yx_src_index(k), k + 6);
  }
}

TEST(GatewayTables, ModelRows) {
  EXPECT_EQ(gateway_yx_model.size(), 34U);
  EXPECT_EQ(recloser_yx_model.size(), 48U);
  EXPECT_EQ(gateway_yc_model.size(), 11U);
  EXPECT_EQ(recloser_yc_model.size(), 12U);
  EXPECT_EQ(gateway_yk_model.size(), 8U);
  EXPECT_EQ(recloser_yk_model.size(), 9U);
  for (std::size_t k = 0; k < gateway_yx_model.size(); ++k) {
    const auto& row = gateway_yx_model[k];
    EXPECT_EQ(row.name, static_cast<std::int32_t>(k));
    EXPECT_EQ(row.src_index, k);
    EXPECT_EQ(row.dst_index, 0);
    EXPECT_EQ(row.yx_class, 0);
    EXPECT_FALSE(row.yx_polar);
    EXPECT_EQ(row.yx_filtertime, 0.001f);
    EXPECT_FALSE(row.IsUsed);
  }
  for (std::size_t k = 0; k < gateway_yc_model.size(); ++k) {
    const auto& row = gateway_yc_model[k];
    EXPECT_EQ(row.name, static_cast<std::int32_t>(k));
    EXPECT_EQ(row.dst_index, k);
    EXPECT_EQ(row.src_index, 0);
    EXPECT_EQ(row.coefYC, 1.0f);
    EXPECT_EQ(row.deadband, 0.001f);
    EXPECT_FALSE(row.IsUsed);
  }
  EXPECT_EQ(recloser_yk_model[8].name, 8);
  EXPECT_EQ(recloser_yk_model[8].src_index, 8);
  EXPECT_EQ(recloser_yk_model[8].dst_index, 0);
}

TEST(FirmwareUpdateTables, StagesAndResults) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> stages = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {-1, 0}};
  for (const auto& [stage, expected] : stages) {
    EXPECT_EQ(firmware_update_stage(stage), expected) << stage;
  }
  EXPECT_EQ(firmware_update_result(true), 1);
  EXPECT_EQ(firmware_update_result(false), 2);
}

}  // namespace
