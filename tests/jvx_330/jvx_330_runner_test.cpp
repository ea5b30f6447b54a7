// The Jvx 330 command runner and the clock settings of the device service
// against the DLMS meter simulator: table rows run by command id, values
// read with the row's unit, registers scaled by the divisor their scaler
// gives; time, time zone and summer time written only when valid.
#include <gtest/gtest.h>

#include <cstdint>

#include "controller/jvx_330/jvx_330_command_runner.h"
#include "controller/jvx_330/jvx_330_exceptions.h"
#include "controller/jvx_330/jvx_330_service.h"
#include "dlms/tables/jvx_exceptions.h"
#include "sim_support.h"

namespace {

using dlms_classes_test::SimSession;
using json = nlohmann::json;
using tvx::jvx_330::Jvx330CommandRunner;
using tvx::jvx_330::ScaledValue;

json reg(const char* ln, json value, int scaler) {
  return {{"class_id", 3}, {"ln", ln}, {"value", value}, {"scaler", scaler}, {"unit", 30}};
}

json meter() {
  return {{"objects", json::array({
                          {{"class_id", 8}, {"ln", "0.0.1.0.0.255"}, {"attributes", {{"3", {{"i16", -180}}}}}},
                          reg("1.0.1.8.0.255", {{"u32", 12345}}, -2),
                          reg("1.0.2.8.0.255", {{"u32", 3000000000U}}, 0),
                          reg("1.0.3.8.0.255", {{"u32", 777}}, 3),
                          reg("1.0.4.8.0.255", {{"u32", 777}}, -5),
                          reg("1.0.5.8.0.255", {{"i16", -5}}, -1),
                          reg("1.0.16.8.0.255", {{"i32", -7}}, 0),
                          {{"class_id", 1}, {"ln", "1.0.6.8.0.255"}, {"value", {{"u32", 250}}}},
                      })}};
}

// A register row of the table moved to another object and data type.
sdk::dlms::DlmsPropertyCtx row_at(const char* ln, sdk::dlms::DlmsCommonDataTypes type, std::uint16_t class_id = 3) {
  sdk::dlms::DlmsPropertyCtx row = sdk::jvx::JvxDlmsProperties::find_property(126);
  row.ln.logical_name = ln;
  row.ln.class_id = class_id;
  row.type = type;
  row.divisor = 10;  // the table's default, taken only without a scaler
  return row;
}

TEST(Jvx330CommandRunner, RowsRunByCommandIdWithTheirUnit) {
  SimSession session(meter());
  ASSERT_TRUE(session.ready());
  session.client().connect();
  Jvx330CommandRunner runner(session.client());

  EXPECT_EQ(runner.read_command<std::int16_t>(213), -180);  // the clock's time zone

  const tvx::jvx_330::UnitValue total = runner.read_with_unit(126);  // 1.0.1.8.0.255
  EXPECT_EQ(total.value, 12345u);
  EXPECT_EQ(total.unit, 24);  // the row's unit, not the meter's
  EXPECT_FALSE(total.is_signed);

  const tvx::jvx_330::UnitValue net = runner.read_with_unit(191);  // 1.0.16.8.0.255, double-long
  EXPECT_EQ(static_cast<std::int32_t>(net.value), -7);
  EXPECT_TRUE(net.is_signed);

  const std::uint64_t sent = session.phy_listener->sent;
  EXPECT_THROW(runner.read_with_unit(100000), sdk::jvx::Jvx330ErrorCommandNotFound);
  EXPECT_EQ(session.phy_listener->sent, sent);  // nothing went out
}

TEST(Jvx330CommandRunner, ScaledReadsTakeTheScalersDivisor) {
  SimSession session(meter());
  ASSERT_TRUE(session.ready());
  session.client().connect();
  Jvx330CommandRunner runner(session.client());
  using sdk::dlms::DLMS_TYPE_DOUBLE_LONG_UNSIGNED;

  struct Case {
    const char* ln;
    std::uint16_t class_id;
    std::uint32_t divisor;
    float value;
  };
  const Case cases[] = {
      {"1.0.1.8.0.255", 3, 100, 123.45F},      // scaler -2
      {"1.0.2.8.0.255", 3, 1, 3000000000.0F},  // above 2^31: no negative value
      {"1.0.3.8.0.255", 3, 1, 777.0F},         // a positive scaler
      {"1.0.4.8.0.255", 3, 1, 777.0F},         // -5 is outside the divisor table
      {"1.0.6.8.0.255", 1, 10, 25.0F},         // a Data object has no scaler: the row's divisor
  };
  for (const Case& c : cases) {
    const auto row = row_at(c.ln, DLMS_TYPE_DOUBLE_LONG_UNSIGNED, c.class_id);
    const ScaledValue scaled = runner.read_scaled<std::uint32_t>(row);
    EXPECT_EQ(scaled.divisor, c.divisor) << c.ln;
    EXPECT_FLOAT_EQ(scaled.value, c.value) << c.ln;
    EXPECT_EQ(scaled.unit, 24) << c.ln;
  }
  const ScaledValue negative = runner.read_scaled<std::int16_t>(row_at("1.0.5.8.0.255", sdk::dlms::DLMS_TYPE_LONG));
  EXPECT_FLOAT_EQ(negative.value, -0.5F);
}

json clock_meter() {
  const json begin = {{"octets", "ffff031dff020000ff800000"}};  // 29 February 02:00, every year
  return {{"objects", json::array({{{"class_id", 8},
                                    {"ln", "0.0.1.0.0.255"},
                                    {"start", "2024-03-05T07:08:09"},
                                    {"attributes",
                                     {{"3", {{"i16", -180}}},
                                      {"5", begin},
                                      {"6", {{"octets", "ffff0a1bff030000ff800000"}}},
                                      {"8", {{"bool", false}}}}}}})}};
}

sdk::bytes::SdkDateTime yearly(std::uint8_t month, std::uint8_t day, std::uint8_t hour) {
  sdk::bytes::SdkDateTime value{};
  value.date = {0xFFFF, month, day, 0xFF};
  value.time = {hour, 0, 0, 0};
  value.deviation = 0x8000;
  return value;
}

TEST(Jvx330ClockSettings, TimeZoneCheckedBeforeAnythingIsWritten) {
  SimSession session(clock_meter());
  ASSERT_TRUE(session.ready());
  session.client().connect();
  tvx::jvx_330::Jvx330Service service(session.client());

  tvx::jvx_330::Jvx330DateTimeSetting setting;
  setting.date_time = sdk::utils::make_date_time(2025, 1, 2, 3, 4, 5, 0);
  for (const std::int16_t refused : {std::int16_t{780}, std::int16_t{-780}}) {
    setting.gmt_offset = refused;
    const std::uint64_t sent = session.phy_listener->sent;
    EXPECT_THROW(service.set_date_time(setting), sdk::jvx::JvxExceptions) << refused;
    EXPECT_EQ(session.phy_listener->sent, sent) << refused;  // not even the time went out
  }
  setting.gmt_offset = -779;
  service.set_date_time(setting);
  const tvx::jvx_330::DateTimeGmt read = service.get_date_time();
  EXPECT_EQ(read.date_time.date.year, 2025);
  EXPECT_EQ(read.date_time.time.minute, 4);
  EXPECT_EQ(read.gmt, -779);

  setting.gmt_offset.reset();  // the time alone
  setting.date_time = sdk::utils::make_date_time(2026, 6, 7, 8, 9, 10, 0);
  service.set_date_time(setting);
  EXPECT_EQ(service.get_date_time().gmt, -779);
}

TEST(Jvx330ClockSettings, SummerTimeWrittenOnlyWhenItsDatesAreReal) {
  SimSession session(clock_meter());
  ASSERT_TRUE(session.ready());
  session.client().connect();
  tvx::jvx_330::Jvx330Service service(session.client());

  const tvx::jvx_330::SummerTimeSettings before = service.get_summer_time();
  EXPECT_EQ(before.enabled, 0);
  EXPECT_EQ(before.begin.date.month, 3);
  EXPECT_EQ(before.begin.date.day, 29);

  tvx::jvx_330::SummerTimeSettings settings(1);
  settings.begin = yearly(2, 29, 2);  // 29 February counts whatever the year
  settings.end = yearly(10, 27, 3);
  service.set_summer_time(settings);
  const tvx::jvx_330::SummerTimeSettings after = service.get_summer_time();
  EXPECT_EQ(after.enabled, 1);
  EXPECT_EQ(after.begin.date.month, 2);
  EXPECT_EQ(after.end.date.day, 27);

  const std::uint64_t sent = session.phy_listener->sent;
  settings.begin = yearly(3, 0xFE, 2);  // "last day of the month" is no day
  EXPECT_THROW(service.set_summer_time(settings), tvx::jvx_330::Jvx330SummerTimeInvalidDateTimeBeginTypeException);
  settings.begin = yearly(3, 31, 2);
  settings.end = yearly(10, 27, 24);
  EXPECT_THROW(service.set_summer_time(settings), tvx::jvx_330::Jvx330SummerTimeInvalidDateTimeEndTypeException);
  settings.end = yearly(10, 27, 3);
  for (const std::uint8_t enabled : {std::uint8_t{2}, std::uint8_t{3}}) {
    settings.enabled = enabled;
    EXPECT_THROW(service.set_summer_time(settings), tvx::jvx_330::Jvx330ErrorUnknownEnabledDisabledValue);
  }
  EXPECT_EQ(session.phy_listener->sent, sent);  // nothing went out

  settings.enabled = 0;  // disabled: the dates are written unchecked
  settings.begin = yearly(3, 0xFE, 2);
  service.set_summer_time(settings);
  EXPECT_GT(session.phy_listener->sent, sent);
  EXPECT_EQ(service.get_summer_time().enabled, 0);
}

}  // namespace
