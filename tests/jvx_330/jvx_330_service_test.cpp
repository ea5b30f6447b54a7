// The device layer's pure decisions (model codes, variant identities) and the
// reply builders' text forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/jvx_330/jvx_330_service.h"
#include "services/jvx_330/jvx_330_code_maps.h"
#include "services/jvx_330/jvx_330_replies.h"

namespace {

using tvx::jvx_330::Jvx330MeterHeader;

TEST(Jvx330Identity, ModelCodes) {
  const std::vector<std::pair<std::string, int>> rows = {{"3300", 1},  {"JVX330   ", 1}, {"JVX330", 1}, {"3301", 1},
                                                         {"310", 2},   {"1100", 3},      {"1201", 4},   {"2200", 5},
                                                         {"2200 ", 1}, {"", 1},          {"9999", 1}};
  for (const auto& [model, type] : rows) EXPECT_EQ(tvx::jvx_330::meter_type_of(model), type) << '"' << model << '"';
}

TEST(Jvx330Identity, VariantByFirmwareText) {
  struct Row {
    const char* version;
    int meter_type;
    const char* variant;
  };
  const std::vector<Row> rows = {
      {"XR33123V07R059M001(25061208)", 1, "Jvx 130"},
      {"XR33123V07R059M001(25061208)", 5, "Jvx 130"},  // whatever the model
      {"XR33124V07R060M002(25071417)", 5, "Jvx 220"},
      {"XR33124V07R060M002(25071417)", 1, ""},  // model type not 5: the Jvx 330
      {"XR33124V07R060M002(25071417) ", 5, ""},
      {"", 5, ""},  // an unread version keeps the Jvx 330
  };
  for (const Row& row : rows) {
    Jvx330MeterHeader header;
    header.version = row.version;
    header.meter_type = row.meter_type;
    EXPECT_EQ(tvx::jvx_330::jvx330_variant_of(header), row.variant) << row.version << " " << row.meter_type;
  }
}

Jvx330MeterHeader header() {
  Jvx330MeterHeader h;
  h.date = "05/03/2024";
  h.time = "07:08:09";
  h.model = "3300";
  h.serial_number = "33000042";
  h.version = "V1";
  return h;
}

tvx::jvx_330::DateTime date_time(int year, int month, int day, int weekday, int hour) {
  tvx::jvx_330::DateTime value{};
  value.date = {static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day),
                static_cast<std::uint8_t>(weekday)};
  value.time = {static_cast<std::uint8_t>(hour), 59, 58, 0};
  return value;
}

TEST(Jvx330Replies, TimeZoneInWholeHoursTowardZero) {
  for (const auto& [minutes, hours] : std::vector<std::pair<int, int>>{{-90, -1}, {330, 5}, {-180, -3}, {59, 0}}) {
    tvx::jvx_330::DateTimeGmt reading;
    reading.date_time = date_time(2024, 5, 31, 6, 23);
    reading.gmt = static_cast<std::int16_t>(minutes);
    const auto reply = tvx::jvx_330::make_get_date_time_reply(header(), reading);
    EXPECT_EQ(reply.data().gmt(), hours) << minutes;
    EXPECT_EQ(reply.data().date_time().date().day(), "31");
    EXPECT_EQ(reply.data().date_time().date().year(), "2024");
    EXPECT_EQ(reply.data().header().serial_number(), "33000042");
  }
}

TEST(Jvx330Replies, BillingCloseHalvesStandOnTheirOwn) {
  // 31 May 2024 is a Friday (6 with Sunday 1).
  const auto valid = tvx::jvx_330::make_get_date_close_billing_reply(header(), date_time(2024, 5, 31, 6, 23));
  EXPECT_EQ(valid.data().date_time().date().month(), "05");
  EXPECT_EQ(valid.data().date_time().time().second(), "58");
  const auto no_date = tvx::jvx_330::make_get_date_close_billing_reply(header(), date_time(0xFFFF, 5, 31, 6, 23));
  EXPECT_EQ(no_date.data().date_time().date().year(), "YYYY");
  EXPECT_EQ(no_date.data().date_time().time().hour(), "23");  // the valid half is kept
  const auto no_time = tvx::jvx_330::make_get_date_close_billing_reply(header(), date_time(2024, 5, 31, 6, 0xFF));
  EXPECT_EQ(no_time.data().date_time().time().minute(), "mm");
  EXPECT_EQ(no_time.data().date_time().date().day(), "31");
}

TEST(Jvx330Replies, DefaultReplyAndFlags) {
  const auto done = tvx::jvx_330::make_set_commands_default_reply(header());
  EXPECT_EQ(done.data().status(), tvx::jvx_330::CMD_EXECUTION_SUCCESSFUL);
  EXPECT_EQ(done.data().header().version(), "V1");
  for (const auto& [flag, proto] : std::vector<std::pair<int, int>>{{1, 1}, {0, 2}}) {
    tvx::jvx_330::InstallationCode code{"X", static_cast<std::uint8_t>(flag)};
    EXPECT_EQ(
        tvx::jvx_330::make_get_installation_code_reply(header(), code).data().infos().installation_code_condition(),
        proto);
  }
  const auto interval = tvx::jvx_330::make_get_demand_interval_reply(header(), {"15", 8});
  EXPECT_EQ(interval.data().infos().interval().unity(), tvx::jvx_330::MINUTE_UNITY);
}

TEST(Jvx330Replies, RelayStatusFromBothAttributes) {
  struct Row {
    std::uint8_t control;
    bool output;
    tvx::jvx_330::RelayStatusConditionProto status;
  };
  const std::vector<Row> rows = {
      {0, false, tvx::jvx_330::OPENED_RELAY}, {0, true, tvx::jvx_330::POST_RELAY_VOLTAGE},
      {2, false, tvx::jvx_330::OPENED_RELAY}, {2, true, tvx::jvx_330::POST_RELAY_VOLTAGE},
      {1, false, tvx::jvx_330::CLOSED_RELAY}, {1, true, tvx::jvx_330::CLOSED_RELAY},
      {7, false, tvx::jvx_330::CLOSED_RELAY},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(tvx::jvx_330::relay_status_of({row.control, row.output}), row.status)
        << int(row.control) << " " << row.output;
  }
}

TEST(Jvx330Replies, RegisterUnitsOfTheDeviceTable) {
  namespace jv = tvx::jvx_330;
  struct Row {
    std::int32_t unit;
    jv::UnityProto unity;
  };
  // Where this table departs from the other unit maps: 2 is DAY_UNITY (not
  // DAY), 23 STATUS, 38 CUSTOMIZED_UNIT; outside 0 to 38 nothing.
  const std::vector<Row> rows = {
      {0, jv::A},      {2, jv::DAY_UNITY},        {19, jv::SECOND_UNITY},  {23, jv::STATUS},       {24, jv::WH},
      {28, jv::KVARH}, {38, jv::CUSTOMIZED_UNIT}, {39, jv::UNKNOWN_UNITY}, {-1, jv::UNKNOWN_UNITY}};
  for (const Row& row : rows) {
    jv::ValueUnityProto out;
    jv::fill_jvx330_value_unity_u32({7, row.unit, 1, false}, &out);
    EXPECT_EQ(out.unity(), row.unity) << row.unit;
    EXPECT_EQ(out.value(), "7");
  }
  jv::ValueUnityProto net;
  jv::fill_jvx330_value_unity_u32({static_cast<std::uint32_t>(-70), 24, 1, true}, &net);
  EXPECT_EQ(net.value(), "-70");
}

TEST(Jvx330Replies, RelayControlCodesAndTheirUnknowns) {
  namespace jv = tvx::jvx_330;
  EXPECT_EQ(jv::relay_state_from_device(1), jv::CONNECTED);
  EXPECT_EQ(jv::relay_state_from_device(0), jv::DISCONNECTED);
  EXPECT_EQ(jv::relay_state_from_device(2), jv::UNKNOWN_STATE);
  EXPECT_EQ(jv::relay_control_state_from_device(0), jv::STATE_DISCONNECTED);  // not STATE_CONNECTED
  EXPECT_EQ(jv::relay_control_state_from_device(2), jv::STATE_READY);
  EXPECT_EQ(jv::relay_control_state_from_device(3), jv::UNKNOWN_CONTROL_STATE);
  EXPECT_EQ(jv::relay_control_mode_from_device(6), jv::MODE_6);
  EXPECT_EQ(jv::relay_control_mode_from_device(7), jv::UNKNOWN_MODE);
  EXPECT_EQ(jv::measure_magnitude_from_device(3), jv::MAXIMUM_ACTIVE_POWER_IN_ONE_PHASE);
  EXPECT_EQ(jv::measure_magnitude_from_device(6), jv::UNKNOWN_MEASURE_MAGNITUDE);
  EXPECT_EQ(jv::final_state_from_device(1), jv::FINAL_STATE_READY_FOR_CONNECTION);
  EXPECT_EQ(jv::final_state_from_device(2), jv::UNKNOWN_FINAL_STATE);

  // A reading without its reconnection block is no reply.
  jv::Jvx330RelayControlParameters partial;
  partial.monitored_value = 0;
  partial.threshold_normal = jv::UnitValue{};
  partial.threshold_emergency = jv::UnitValue{};
  EXPECT_THROW(jv::make_get_relay_control_parameters_reply({}, partial), std::bad_optional_access);
}

}  // namespace
