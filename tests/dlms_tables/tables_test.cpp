// Static tables: exact row counts, spot rows, look-up edge cases.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dlms/tables/event_names.h"
#include "dlms/tables/jvx_exceptions.h"
#include "dlms/tables/property_rows.h"
#include "dlms/tables/selvanto_ng_alarms.h"
#include "dlms/tables/selvanto_ng_enum_maps.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace {

using sdk::dlms::cosem::LnDescriptorCtx;
using sdk::dlms::tables::CaptureList;
using sdk::dlms::tables::EventLog;

TEST(TableSizes, EveryTableHasItsRowCount) {
  const std::vector<std::tuple<EventLog, std::size_t>> logs = {
      {EventLog::kJvxStandard, 133},       {EventLog::kJvxFraud, 36},
      {EventLog::kJvxRelayControl, 32},    {EventLog::kJvxGrid, 119},
      {EventLog::kSelvantoNgStandard, 12}, {EventLog::kSelvantoNgFraud, 4},
      {EventLog::kSelvantoNgRelay, 6},     {EventLog::kSelvantoNgElectricityGrid, 34}};
  for (const auto& [log, rows] : logs) EXPECT_EQ(sdk::dlms::tables::event_names(log).size(), rows);
  for (auto list : {CaptureList::kJvxStandard, CaptureList::kJvxFraud, CaptureList::kJvxRelayControl,
                    CaptureList::kJvxGrid, CaptureList::kSelvantoNgStandard, CaptureList::kSelvantoNgFraud,
                    CaptureList::kSelvantoNgRelay, CaptureList::kSelvantoNgElectricityGrid}) {
    EXPECT_EQ(sdk::dlms::tables::capture_list_size(list), 2u);
  }
  EXPECT_EQ(sdk::dlms::tables::capture_list_size(CaptureList::kSelvantoNgVoltageInterruption213), 5u);
  EXPECT_EQ(sdk::dlms::tables::capture_list_size(CaptureList::kSelvantoNgVoltageInterruption212), 5u);

  EXPECT_EQ(sdk::selvanto_ng::billing_pair_count(), 47u);
  EXPECT_EQ(sdk::selvanto_ng::channel_pair_count(), 253u);
  EXPECT_EQ(sdk::selvanto_ng::billing_to_cmd_map().size(), 47u);
  EXPECT_EQ(sdk::selvanto_ng::channel_to_cmd_map().size(), 253u);
  EXPECT_EQ(sdk::selvanto_ng::cmd_to_channel_map().size(), 251u);  // 145 and 146 twice

  EXPECT_EQ(sdk::selvanto_ng::exception_reason_names().size(), 126u);
  EXPECT_EQ(sdk::selvanto_ng::dlms_event_descriptions().size(), 53u);

  ASSERT_EQ(sdk::jvx::jvx_property_row_count(), 226u);
  for (int id = 0; id < 226; ++id) EXPECT_EQ(sdk::jvx::jvx_property_rows()[id].id, id);
  ASSERT_EQ(sdk::selvanto_ng::selvanto_ng_property_row_count(), 394u);
  for (int id = 0; id < 394; ++id) EXPECT_EQ(sdk::selvanto_ng::selvanto_ng_property_rows()[id].id, id);
}

TEST(EventNames, CodesAreExactTextKeys) {
  const std::vector<std::tuple<EventLog, std::string, std::string>> cases = {
      {EventLog::kJvxStandard, "13", "RAM_ERROR"},
      {EventLog::kJvxStandard, "1", "1"},
      {EventLog::kJvxStandard, "053", "053"},
      {EventLog::kJvxStandard, "250", "AUTOMATIC_DEMAND_RESET"},
      {EventLog::kJvxStandard, "75", "TRANSPARENT_TRANSFER_MODE_OFF"},
      {EventLog::kJvxRelayControl, "62", "REMOTE_DESCONNECTION"},
      {EventLog::kJvxRelayControl, "64", "LOCAL_DESCONNECTION"},
      {EventLog::kJvxRelayControl, "75", "DISCONNECTION_DUE_TO_CREDIT_BELOW_OVERDRAFT_LIMIT"},
      {EventLog::kJvxGrid, "75", "POWER_DOWN_LONG_OUTAGE"},
      {EventLog::kJvxGrid, " 53", " 53"},
      {EventLog::kJvxFraud, "252", "GROUND_FAULT"},
      {EventLog::kSelvantoNgElectricityGrid, "75", "POWER_OFF"},
      {EventLog::kSelvantoNgRelay, "62", "REMOTE_DISCONNECTION"},
      {EventLog::kSelvantoNgFraud, "253", "POST_RELAY_VOLTAGE_START"},
      {EventLog::kSelvantoNgStandard, "81", "HIGH_TEMPERATURE_END"},
  };
  for (const auto& [log, code, name] : cases) {
    EXPECT_EQ(sdk::dlms::tables::event_name(log, code), name) << code;
  }
  EXPECT_EQ(sdk::jvx::standard_event_name("13"), "RAM_ERROR");
  EXPECT_EQ(sdk::selvanto_ng::electricity_grid_event_name("156"), "OVERLOAD");
}

TEST(CapturePositions, ClockCodeAndOutsideColumns) {
  EXPECT_EQ(sdk::jvx::standard_events_co_position(212), 0);
  EXPECT_EQ(sdk::jvx::standard_events_co_position(3), 1);
  EXPECT_EQ(sdk::jvx::standard_events_co_position(4), 3);
  EXPECT_EQ(sdk::selvanto_ng::standard_events_co_position(381), 0);
  EXPECT_EQ(sdk::selvanto_ng::standard_events_co_position(18), 1);
  EXPECT_EQ(sdk::selvanto_ng::fraud_events_co_position(381), 0);
  EXPECT_EQ(sdk::selvanto_ng::fraud_events_co_position(17), 1);
  EXPECT_EQ(sdk::selvanto_ng::relay_events_co_position(19), 1);
  EXPECT_EQ(sdk::selvanto_ng::electricity_grid_events_co_position(28), 1);
  EXPECT_EQ(sdk::selvanto_ng::electricity_grid_events_co_position(1), 3);
  EXPECT_EQ(sdk::selvanto_ng::voltage_interruption_213_position(234), 6);
  EXPECT_EQ(sdk::selvanto_ng::voltage_interruption_212_position(234), 6);
  EXPECT_EQ(sdk::selvanto_ng::voltage_interruption_213_position(35), 0);
  EXPECT_EQ(sdk::selvanto_ng::voltage_interruption_212_position(35), 1);
  EXPECT_EQ(sdk::selvanto_ng::voltage_interruption_212_position(36), 4);
  EXPECT_EQ(sdk::selvanto_ng::voltage_interruption_213_position(381), 9);
}

TEST(EnumMaps, ForwardReverseAndDefaults) {
  using namespace sdk::selvanto_ng;
  build_billing_maps();
  build_channel_maps();
  const std::vector<std::tuple<int (*)(const int&), int, int>> cases = {
      {billing_to_cmd_id, 0, 45},    {billing_to_cmd_id, 1, 53},    {billing_to_cmd_id, 45, 97},
      {billing_to_cmd_id, 46, 381},  {billing_to_cmd_id, 47, 395},  {billing_to_cmd_id, -1, 395},
      {cmd_id_to_billing, 381, 46},  {cmd_id_to_billing, 50, 48},   {cmd_id_to_billing, 97, 45},
      {channel_to_cmd_id, 89, 49},   {channel_to_cmd_id, 100, 156}, {channel_to_cmd_id, 101, 155},
      {channel_to_cmd_id, 0, 38},    {channel_to_cmd_id, 88, 136},  {channel_to_cmd_id, 98, 145},
      {channel_to_cmd_id, 113, 145}, {channel_to_cmd_id, 251, 331}, {channel_to_cmd_id, 252, 381},
      {channel_to_cmd_id, 253, 395}, {cmd_id_to_channel, 145, 113}, {cmd_id_to_channel, 146, 114},
      {cmd_id_to_channel, 1, 254},   {cmd_id_to_channel, 381, 252}, {cmd_id_to_channel, 240, 160},
  };
  for (const auto& [fn, in, out] : cases) EXPECT_EQ(fn(in), out) << in;
}

TEST(JvxPropertyTable, LookUps) {
  using namespace sdk::jvx;
  build_lookup_tables();
  const JvxPropertyRow& zero = find_property_row(0);
  EXPECT_EQ(std::string(zero.logical_name), "1.0.134.129.1.255");
  EXPECT_EQ(zero.class_id, 1);
  EXPECT_EQ(zero.index, 2);

  const JvxPropertyRow& one = find_property_row(1);
  EXPECT_EQ(std::string(one.logical_name), "1.0.134.129.2.255");
  EXPECT_EQ(one.type, 6);
  EXPECT_EQ(one.divisor, 100);
  EXPECT_EQ(one.unit, 7);

  const JvxPropertyRow& r220 = find_property_row(220);
  const JvxPropertyRow& r221 = find_property_row(221);
  EXPECT_EQ(
      std::make_tuple(r220.class_id, std::string(r220.logical_name), r220.index, r220.type, r220.divisor, r220.unit),
      std::make_tuple(uint16_t{71}, std::string("0.0.17.0.0.255"), uint16_t{4}, uint8_t{6}, 1, 18));
  EXPECT_EQ(std::make_tuple(r221.index, r221.type, r221.divisor, r221.unit),
            std::make_tuple(uint16_t{4}, uint8_t{18}, 10, 0));
  for (int id : {214, 215}) {
    EXPECT_EQ(find_property_row(id).access, 4);
    EXPECT_EQ(find_property_row(id).type, 15);
    EXPECT_EQ(find_property_row(id).format, 2);
  }
  EXPECT_EQ(find_property_row(214).index, 1);
  EXPECT_EQ(find_property_row(216).type, 3);

  for (int id : {226, -1, 228}) EXPECT_THROW(find_property_row(id), Jvx330ErrorCommandNotFound) << id;

  const std::vector<std::tuple<LnDescriptorCtx, int>> reverse = {
      {{1, "0.0.96.11.0.255", 2}, 3},   {{70, "0.0.96.3.10.255", 2}, 216}, {{71, "0.0.17.0.0.255", 4}, 221},
      {{71, "0.0.17.0.0.255", 5}, 223}, {{8, "0.0.1.0.0.255", 2}, 212},    {{1, "0.0.96.11.0.255", 3}, 228},
      {{9, "0.0.96.11.0.255", 2}, 228}, {LnDescriptorCtx{}, 228},
  };
  for (const auto& [address, id] : reverse) EXPECT_EQ(command_id_of(address), id) << address.logical_name;

  EXPECT_EQ(descriptor_of(204), (LnDescriptorCtx{7, "0.0.99.98.0.255", 3}));
  EXPECT_EQ(descriptor_of(228), LnDescriptorCtx{});
  EXPECT_EQ(descriptor_of(-5), LnDescriptorCtx{});

  EXPECT_EQ(convert_text(find_property_row(3), "13"), "RAM_ERROR");
  EXPECT_EQ(convert_text(find_property_row(3), "1"), "1");
  EXPECT_EQ(convert_text(find_property_row(0), "13"), "13");
}

TEST(SelvantoNgPropertyTable, LookUps) {
  using namespace sdk::selvanto_ng;
  build_lookup_tables();
  const SelvantoNgPropertyRow& zero = find_property_row(0);
  EXPECT_EQ(std::make_tuple(zero.class_id, std::string(zero.logical_name), zero.index, zero.type, zero.format),
            std::make_tuple(uint16_t{1}, std::string("0.0.97.129.6.255"), uint16_t{2}, uint8_t{28}, 2));
  const SelvantoNgPropertyRow& clock = find_property_row(381);
  EXPECT_EQ(std::make_tuple(clock.class_id, std::string(clock.logical_name), clock.index, clock.type, clock.unit),
            std::make_tuple(uint16_t{8}, std::string("0.0.1.0.0.255"), uint16_t{2}, uint8_t{25}, 17));
  EXPECT_EQ(find_property_row(382).index, 5);
  EXPECT_EQ(find_property_row(383).index, 6);
  EXPECT_EQ(find_property_row(384).index, 8);
  EXPECT_EQ(find_property_row(110).divisor, 1000);
  EXPECT_EQ(find_property_row(110).unit, 0);
  EXPECT_EQ(std::string(find_property_row(107).logical_name), "1.0.32.7.0.255");
  EXPECT_EQ(find_property_row(107).divisor, 10);
  EXPECT_EQ(find_property_row(107).unit, 11);
  EXPECT_EQ(find_property_row(240).index, 2);
  EXPECT_EQ(find_property_row(241).index, 5);
  EXPECT_EQ(find_property_row(241).unit, 17);
  EXPECT_EQ(std::string(find_property_row(241).logical_name), "1.0.1.6.0.255");
  EXPECT_EQ(std::string(find_property_row(157).logical_name), "1.0.12.198.0.101");

  for (int id : {394, -1, 395}) EXPECT_THROW(find_property_row(id), SelvantoNgErrorCommandNotFound) << id;

  const std::vector<std::tuple<LnDescriptorCtx, int>> reverse = {
      {{1, "0.1.96.1.250.255", 2}, 27},  {{1, "0.0.96.1.129.255", 2}, 52}, {{3, "1.0.12.202.0.255", 2}, 235},
      {{70, "0.0.96.3.10.255", 2}, 391}, {{8, "0.0.1.0.0.255", 2}, 381},   {{7, "1.0.99.2.0.255", 3}, 333},
      {{1, "9.9.9.9.9.9", 2}, 395},
  };
  for (const auto& [address, id] : reverse) EXPECT_EQ(command_id_of(address), id) << address.logical_name;
  EXPECT_EQ(descriptor_of(395), LnDescriptorCtx{});
  EXPECT_EQ(convert_text(find_property_row(28), "75"), "POWER_OFF");
}

TEST(SelvantoNgReasons, NamesAndMissingCodes) {
  using namespace sdk::selvanto_ng;
  const auto& names = exception_reason_names();
  EXPECT_EQ(names.count(86), 0u);
  EXPECT_EQ(names.count(87), 0u);
  EXPECT_EQ(names.at(127), "COUNT_EXCEPTION_TYPE");
  EXPECT_EQ(names.at(61), "LOAD_CONTROL_MONTLHY_THRESHOLD_VALUE_OUT_OF_RANGE");
  EXPECT_EQ(names.at(37), "UPPER_VOLTAGE_PURGE_MUST_BE_GREATHER_THEN_ZERO");
  EXPECT_EQ(names.at(72), "CALENDAR_NAME_SIZE_MUST_BE6_OR_LESS");

  const SelvantoNgExceptions missing(kSelvantoNgKind, static_cast<SelvantoNgExceptionReason>(86));
  EXPECT_STREQ(missing.what(), "MISSING_EXCEPTION_ON_TARVEX_SDK");
  const SelvantoNgExceptions named(kSelvantoNgKind, SelvantoNgExceptionReason::NO_VALUES_IN_BUFFER);
  EXPECT_STREQ(named.what(), "NO_VALUES_IN_BUFFER");
  EXPECT_EQ(static_cast<int>(named.reason()), 28);
  EXPECT_EQ(named.group(), 5);
  EXPECT_EQ(named.kind(), 1);
  EXPECT_TRUE(named.message().empty());
  const SelvantoNgExceptions copy = named;
  EXPECT_STREQ(copy.what(), "NO_VALUES_IN_BUFFER");
  EXPECT_EQ(copy.names(), &exception_reason_names());

  const sdk::jvx::JvxExceptions jvx(static_cast<sdk::jvx::JvxExceptionReason>(12), "a message");
  EXPECT_STREQ(jvx.what(), "");
  EXPECT_EQ(jvx.message(), "a message");
  EXPECT_EQ(jvx.group(), 16);
}

}  // namespace
