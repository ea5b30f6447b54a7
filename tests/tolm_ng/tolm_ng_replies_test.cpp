// The reply builders' value mappings: unit codes to the reply enum, the
// user-output status and type, the register-mode codes, the Tolm TM's
// missing groups.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "services/tolm_ng/tolm_ng_replies.h"

namespace {

using namespace tvx::tolm_ng;

TEST(TolmNgReplies, UnitCodesToTheReplyEnum) {
  const std::vector<std::pair<std::int32_t, UnityProto>> rows = {
      {0, A},
      {1, CELSIUS},
      {2, DATE_TIME_UNITY},
      {3, DAY_UNITY},
      {4, DEGREE},
      {5, HOUR_UNITY},
      {6, HZ},
      {7, KVARH},
      {8, MINUTE_UNITY},
      {9, PERCENT},
      {10, SECOND_UNITY},  // never SECOND
      {11, MILLISECOND_UNITY},
      {12, V},
      {13, VA},
      {14, VAH},
      {15, VAR},
      {16, VARH},
      {17, W},
      {18, WH},
      {19, UNKNOWN_UNITY},
      {20, WITHOUT_UNITY},
      {21, UNKNOWN_UNITY},
      {-1, UNKNOWN_UNITY},
      {22, UNKNOWN_UNITY},
  };
  for (const auto& [code, proto] : rows) EXPECT_EQ(to_tolm_ng_unity_proto(code), proto) << code;
  ValueUnityProto out;
  fill_tolm_ng_value_unity(out, {"15", kUnitMinute});
  EXPECT_EQ(out.value(), "15");
  EXPECT_EQ(out.unity(), MINUTE_UNITY);
}

TEST(TolmNgReplies, GeneralParametersUserOutputAndRegisterMode) {
  struct Row {
    std::int32_t user_output;  // -1: the meter refused it
    EnabledDisabledProto status;
    bool type_set;
    TolmNGUserOutputTypesProto type;
  };
  const std::vector<Row> rows = {
      {0, DISABLED, false, UNKNOWN_OUTPUT_TYPE}, {3, ENABLED, true, UO_TYPE_MAGNITUDES},
      {6, ENABLED, true, UO_TYPE_MIXED},         {7, ENABLED, true, UNKNOWN_OUTPUT_TYPE},
      {-1, ENABLED, true, UNKNOWN_OUTPUT_TYPE},
  };
  for (const Row& row : rows) {
    TolmNgGeneralParameters parameters;
    parameters.user_output = row.user_output;
    // Mode bytes b1 = 0x10 (kind 5, no active kind), b5 = 0x80 (kind 8).
    parameters.energy_register_mode = {0x05, 0x10, 0x01, 0x05, 0x50, 0x80, 0x04, 0x10, 0x40, 0x01, 0x04};
    const auto reply = make_general_parameters_reply({}, parameters, kTolmNgMeter);
    const auto& infos = reply.data().infos();
    EXPECT_EQ(infos.user_output_status(), row.status) << row.user_output;
    EXPECT_EQ(infos.has_user_output_type(), row.type_set) << row.user_output;
    if (row.type_set) {
      EXPECT_EQ(infos.user_output_type(), row.type) << row.user_output;
    }
    EXPECT_EQ(infos.energy_registers_mode().type(), 0);  // matches no preset
    EXPECT_EQ(infos.energy_registers_mode().active_energy_direct(), 0);
    EXPECT_EQ(infos.energy_registers_mode().reactive_energy_direct(), 1);
    EXPECT_EQ(infos.energy_registers_mode().rective_energy_ind_direct(), 8);
  }
  TolmNgGeneralParameters tm;
  tm.user_output = 3;  // never reported for a Tolm TM
  const auto reply = make_general_parameters_reply({}, tm, kTolmTmMeter);
  EXPECT_EQ(reply.data().infos().user_output_status(), DISABLED);
  EXPECT_FALSE(reply.data().infos().has_multiplication_constants());
}

}  // namespace
