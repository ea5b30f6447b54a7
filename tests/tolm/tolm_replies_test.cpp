// Device results as Tolm replies, and the device layer's small value
// conversions: where each reading lands, how numbers print, which unit
// enum a code becomes, and the decoding of a DRP/DRC status word.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controller/tolm/tolm_values.h"
#include "services/tolm/tolm_replies.h"

namespace {

using namespace tvx::tolm;
using google::protobuf::FieldDescriptor;

TolmHeaderInfo header() {
  TolmHeaderInfo h;
  h.date = "05/03/2024";
  h.time = "07:08:09";
  h.model = "M";
  h.serial_number = "S";
  h.version = "V";
  return h;
}

// Entry k (1-based) carries the value "v<k>", the time "t<k>" and unit k % 20.
template <typename Reading, std::size_t N>
void number(std::array<Reading, N>& entries, int& k) {
  for (auto& entry : entries) {
    entry.value = "v" + std::to_string(k);
    entry.unity = k % 20;
    if constexpr (std::is_same_v<Reading, tvx::dlms_kit::ValueUnityDateTime>) entry.date_time = "t" + std::to_string(k);
    ++k;
  }
}

TEST(TolmReplies, DemandRegistersFillTheFieldsInNumberOrder) {
  TolmGetDemandRegistersResult result;
  int k = 1;
  number(result.maximum, k);
  number(result.maximum_with_time, k);
  number(result.dmcr_occurrence_time, k);
  number(result.reactive_maximum, k);
  number(result.accumulated_maximum, k);
  ASSERT_EQ(k, 82);

  const auto reply = tolm_get_demand_registers_to_grpc(result, header());
  ASSERT_EQ(reply.resp_case(), TolmGetDemandRegistersReply::kData);
  EXPECT_EQ(reply.data().header().serial_number(), "S");
  const auto& infos = reply.data().infos();
  const auto* type = infos.GetDescriptor();
  std::vector<const FieldDescriptor*> fields;
  for (int i = 0; i < type->field_count(); ++i) fields.push_back(type->field(i));
  std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
  ASSERT_EQ(fields.size(), 81u);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int entry = static_cast<int>(i) + 1;
    ASSERT_TRUE(infos.GetReflection()->HasField(infos, fields[i])) << fields[i]->name();
    const auto& sub = infos.GetReflection()->GetMessage(infos, fields[i]);
    const auto* value = sub.GetDescriptor()->FindFieldByName("value");
    EXPECT_EQ(sub.GetReflection()->GetString(sub, value), "v" + std::to_string(entry)) << fields[i]->name();
    const auto* unity = sub.GetDescriptor()->FindFieldByName("unity");
    EXPECT_EQ(sub.GetReflection()->GetEnumValue(sub, unity), tolm_unity_to_proto(entry % 20)) << fields[i]->name();
    const bool timed = (entry >= 7 && entry <= 36) || (entry >= 42 && entry <= 51);
    if (timed) {
      const auto* at = sub.GetDescriptor()->FindFieldByName("date_time");
      ASSERT_NE(at, nullptr) << fields[i]->name();
      EXPECT_EQ(sub.GetReflection()->GetString(sub, at), "t" + std::to_string(entry));
    }
  }
  // The gaps in the numbering: entry 43 lands in field 44, entry 52 in field 62.
  EXPECT_EQ(infos.maximum_reactive_demand_positive().value(), "v42");
  EXPECT_EQ(infos.mrdp_peak().value(), "v43");
  EXPECT_EQ(infos.accumulated_maximum_activated_demand_positive().value(), "v52");
  EXPECT_EQ(infos.maximum_active_demand_positive_3().date_time(), "t7");
}

TEST(TolmReplies, EmptyDemandReadingStillSetsEveryField) {
  const auto reply = tolm_get_demand_registers_to_grpc({}, header());
  const auto& infos = reply.data().infos();
  for (int i = 0; i < infos.GetDescriptor()->field_count(); ++i) {
    EXPECT_TRUE(infos.GetReflection()->HasField(infos, infos.GetDescriptor()->field(i)));
  }
}

TEST(TolmReplies, CalendarFieldsPrintPaddedAndNeverCut) {
  DateTime clock{};
  clock.date = {800, 3, 5, 1};
  clock.time = {255, 8, 9, 0};
  const auto time_reply = tolm_get_date_time_to_grpc(clock, header());
  EXPECT_EQ(time_reply.data().date_time().date().year(), "0800");
  EXPECT_EQ(time_reply.data().date_time().date().month(), "03");
  EXPECT_EQ(time_reply.data().date_time().time().hour(), "255");
  clock.date.year = 65535;
  EXPECT_EQ(tolm_get_date_close_billing_to_grpc(clock, header()).data().date_time().date().year(), "65535");

  TolmGetBillingParametersResult billing;
  billing.month_billing.date.day = 1;
  billing.month_billing.time.hour = 0;
  billing.daily_data.time = {23, 59, 0, 0};
  const auto reply = tolm_get_billing_parameters_to_grpc(billing, header());
  EXPECT_EQ(reply.data().header().date(), "05/03/2024");
  EXPECT_EQ(reply.data().billing_params().month_billing().day(), "01");
  EXPECT_EQ(reply.data().billing_params().month_billing().hour(), "00");
  EXPECT_EQ(reply.data().billing_params().time_of_daily_data().hour(), "23");
  EXPECT_EQ(reply.data().billing_params().time_of_daily_data().minute(), "59");
}

TEST(TolmValues, UnitCodesAndValidity) {
  const std::vector<std::pair<int, UnityProto>> units = {{0, KVARH},
                                                         {2, WH},
                                                         {9, A},
                                                         {10, HOUR_UNITY},
                                                         {11, MINUTE_UNITY},
                                                         {13, DAY_UNITY},
                                                         {15, CELSIUS},
                                                         {16, WITHOUT_UNITY},
                                                         {17, UNKNOWN_UNITY},
                                                         {-1, UNKNOWN_UNITY},
                                                         {99, UNKNOWN_UNITY}};
  for (const auto& [code, unity] : units) EXPECT_EQ(tolm_unity_to_proto(code), unity) << code;
  tvx::dlms_kit::ValueUnityDateTime demand{"1.5", "31/12/2024 23:59:58", 3};
  ValueUnityDTProto proto;
  tolm_fill_value_unity_dt(demand, &proto);
  EXPECT_EQ(proto.value(), "1.5");
  EXPECT_EQ(proto.unity(), W);
  EXPECT_EQ(proto.date_time(), "31/12/2024 23:59:58");
  EXPECT_EQ(validity_text(0), "VALID");
  EXPECT_EQ(validity_text(1), "INVALID");
  EXPECT_EQ(validity_text(255), "INVALID");
}

TEST(TolmValues, DrpDrcStatusWord) {
  using Row = DrpDrcMeasurementRow;
  struct Case {
    std::uint16_t status;
    std::array<std::int32_t, 3> phases;
    std::int32_t shutdown;
    std::int32_t clean_indicators;
    std::int32_t purge;
  };
  const std::vector<Case> cases = {
      {0x0000, {Row::kAdequate, Row::kAdequate, Row::kAdequate}, Row::kNo, Row::kNo, Row::kNotPurge},
      {0x0480, {Row::kCritical, Row::kAdequate, Row::kAdequate}, Row::kNo, Row::kNo, Row::kNotPurge},  // 7 beats 10
      {0x0400, {Row::kPrecarious, Row::kAdequate, Row::kAdequate}, Row::kNo, Row::kNo, Row::kNotPurge},
      {0x0001, {Row::kAdequate, Row::kAdequate, Row::kAdequate}, Row::kYes, Row::kNo, Row::kPurge},
      {0x0040, {Row::kAdequate, Row::kAdequate, Row::kAdequate}, Row::kNo, Row::kYes, Row::kPurge},
      {0x1A00, {Row::kAdequate, Row::kPrecarious, Row::kCritical}, Row::kNo, Row::kNo, Row::kNotPurge},  // 9 beats 12
      {0xE000, {Row::kAdequate, Row::kAdequate, Row::kAdequate}, Row::kNo, Row::kNo, Row::kNotPurge},    // unused bits
  };
  for (const auto& c : cases) {
    Row row;
    decode_drp_drc_status(row, c.status);
    set_drp_drc_purge(row);
    EXPECT_EQ((std::array<std::int32_t, 3>{row.voltage_a_classification, row.voltage_b_classification,
                                           row.voltage_c_classification}),
              c.phases)
        << c.status;
    EXPECT_EQ(row.shutdown, c.shutdown) << c.status;
    EXPECT_EQ(row.clean_indicators_qee, c.clean_indicators) << c.status;
    EXPECT_EQ(row.interruption_long_duration, Row::kNo) << c.status;
    EXPECT_EQ(row.purge, c.purge) << c.status;
  }
}

}  // namespace
