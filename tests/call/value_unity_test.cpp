#include "common/value_unity.h"

#include <gtest/gtest.h>

TEST(UnitToValueUnityProto, TableAndEdges) {
  const std::pair<int, sdk::UnityProto> cases[] = {
      {0, sdk::A},
      {1, sdk::UNKNOWN_UNITY},
      {3, sdk::M3},
      {5, sdk::dL_PER_HOUR},
      {9, sdk::H},
      {10, sdk::HZ},
      {11, sdk::V},
      {15, sdk::CELSIUS},
      {16, sdk::WITHOUT_UNITY},
      {17, sdk::DATE_TIME},
      {19, sdk::SECONDS},
      {20, sdk::MINUTES},
      {22, sdk::PERCENT},
      {23, sdk::UNKNOWN_UNITY},
      {24, sdk::WH},
      {25, sdk::DEGREE},
      {26, sdk::ML},
      {27, sdk::MILLISECONDS},
      {28, sdk::UNITY_KVARH},
      {29, sdk::UNKNOWN_UNITY},
      {30, sdk::L},
      {31, sdk::M3_PER_HOUR},
      {32, sdk::UNITY_KQH},
      {37, sdk::UNITY_KVAH},
      {38, sdk::WITHOUT_UNITY},
      {39, sdk::UNKNOWN_UNITY},
      {-1, sdk::UNKNOWN_UNITY},
  };
  for (const auto& [code, unity] : cases) {
    EXPECT_EQ(sdk::common::unit_to_value_unity_proto(code), unity) << code;
  }
}

// AH, DAY and STATUS are units no device code stands for.
TEST(UnitToValueUnityProto, NeverGivesUnitsWithoutACode) {
  for (int code = -5; code < 300; ++code) {
    const auto unity = sdk::common::unit_to_value_unity_proto(code);
    EXPECT_NE(unity, sdk::AH);
    EXPECT_NE(unity, sdk::DAY);
    EXPECT_NE(unity, sdk::STATUS);
  }
}
