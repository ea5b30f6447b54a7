// The Jvx 330 command runner and the clock settings of the device service
// against the DLMS meter simulator: table rows run by command id, values
// read with the row's unit, registers scaled by the divisor their scaler
// gives; time, time zone and summer time written only when valid; the
// parameter readings decoded from the meter's objects.
#include <gtest/gtest.h>

#include <cstdint>

#include "controller/dlms_kit/cosem_wrappers.h"
#include "controller/dlms_kit/tariff_calendar.h"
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

json data(const char* ln, json value) { return {{"class_id", 1}, {"ln", ln}, {"value", value}}; }
json visible(const char* text) { return {{"visible", text}}; }

json parameter_meter(bool with_crc) {
  json objects = json::array({
      {{"class_id", 8},
       {"ln", "0.0.1.0.0.255"},
       {"attributes",
        {{"5", {{"octets", "ffff031dff020000ff800000"}}},
         {"6", {{"octets", "ffff0a1bff030000ff800000"}}},
         {"8", {{"bool", true}}}}}},
      {{"class_id", 22},
       {"ln", "0.0.15.0.0.255"},
       {"attributes",
        {{"4",
          {{"array",
            json::array({{{"struct", json::array({{{"octets", "0a000000"}}, {{"octets", "ffffff05ff"}}})}}})}}}}}},
      {{"class_id", 7}, {"ln", "1.0.99.2.0.255"}, {"capture_period", 86400}},
      data("1.0.0.2.0.255", visible("FW-1.2")),
      data("0.0.96.1.129.255", visible("PUBKEY")),
      {{"class_id", 18}, {"ln", "0.0.44.0.0.255"}, {"enabled", false}},
      data("1.0.146.128.0.255", visible("SW")),
      data("1.0.31.128.76.255", visible("PCB-7")),
      data("0.0.96.1.0.255", visible("33000042")),
      data("0.0.96.1.8.255", visible("USER-1")),
      data("0.0.96.1.146.255", visible("XR33100")),
      {{"class_id", 19}, {"ln", "0.0.20.0.0.255"}, {"attributes", {{"4", {{"u8", 5}}}}}},
      {{"class_id", 23}, {"ln", "0.2.22.0.0.255"}, {"attributes", {{"2", {{"u8", 6}}}}}},
      {{"class_id", 23}, {"ln", "0.128.22.0.0.255"}, {"attributes", {{"2", {{"u8", 7}}}}}},
      data("0.0.96.7.208.255", {{"bool", true}}),
      data("0.0.96.1.2.255", visible("INST-1")),
      {{"class_id", 5}, {"ln", "1.0.1.4.0.255"}, {"attributes", {{"8", {{"u32", 900}}}, {"9", {{"u16", 3}}}}}},
      data("0.0.96.2.133.255", {{"u16", 12}}),
      data("1.0.0.1.2.255", {{"datetime", "2024-02-29T23:59:58"}}),
      data("0.1.96.1.146.255", visible("INM-9")),
      data("1.0.31.128.93.255", {{"octets", "0501040550010410400104"}}),  // bidirectional
      data("0.0.96.1.235.255", {{"enum", 2}}),
      data("1.0.0.4.2.255", {{"u16", 200}}),
      data("1.0.0.4.5.255", {{"u16", 5}}),
      data("1.0.0.4.3.255", {{"u16", 138}}),
      data("1.0.0.4.6.255", {{"u16", 1}}),
      data("0.0.96.1.178.255", {{"datetime", "2025-12-31T23:59:59"}}),
      data("0.129.25.0.137.255",
           {{"struct", json::array({{{"octets", "c0a80001"}}, {{"u16", 5000}}, visible("apn.one")})}}),
      data("0.129.25.0.139.255",
           {{"struct", json::array({{{"octets", "0a000002"}}, {{"u16", 5001}}, visible("apn.two")})}}),
      data("0.129.25.0.138.255", {{"struct", json::array({visible("user"), visible("secret")})}}),
      data("0.129.25.0.140.255", {{"struct", json::array({visible("user2"), visible("secret2")})}}),
      data("0.0.96.2.207.255", {{"struct", json::array({{{"u8", 1}}, {{"u16", 60}}, {{"u16", 10}}})}}),
  });
  if (with_crc) objects.push_back(data("0.0.96.2.147.255", visible("A1B2")));
  return {{"objects", objects}};
}

TEST(Jvx330ParameterReadings, ConfigurationWithAndWithoutTheFirmwareCrc) {
  for (const bool with_crc : {true, false}) {
    SimSession session(parameter_meter(with_crc));
    ASSERT_TRUE(session.ready());
    session.client().connect();
    tvx::jvx_330::Jvx330Service service(session.client());
    const tvx::jvx_330::ConfigurationParameters read = service.get_configuration_parameters();
    EXPECT_EQ(read.firmware_version, "FW-1.2");
    EXPECT_EQ(read.public_key, "PUBKEY");
    EXPECT_FALSE(read.enable_firmware_update);
    EXPECT_EQ(read.pcb_number, "PCB-7");
    EXPECT_EQ(read.meter_version, "XR33100");
    EXPECT_EQ(read.optical_baudrate, 5);
    EXPECT_EQ(read.rs485_baudrate, 6);
    EXPECT_EQ(read.nic_baudrate, 7);
    EXPECT_EQ(read.crc_present, with_crc);  // a missing CRC object keeps the rest
    EXPECT_EQ(read.meter_firmware_crc, with_crc ? "A1B2" : "");
  }
}

TEST(Jvx330ParameterReadings, BillingGeneralAndMobileParameters) {
  SimSession session(parameter_meter(true));
  ASSERT_TRUE(session.ready());
  session.client().connect();
  tvx::jvx_330::Jvx330Service service(session.client());

  const tvx::jvx_330::BillingParameters billing = service.get_billing_parameters();
  EXPECT_EQ(billing.day, 5);
  EXPECT_EQ(billing.hour, 10);
  EXPECT_EQ(billing.daily_data_periodicity, 86400u);

  const tvx::jvx_330::GeneralParameters general = service.get_general_parameters();
  EXPECT_TRUE(general.installation_code_condition);
  EXPECT_EQ(general.installation_code, "INST-1");
  EXPECT_EQ(general.demand_interval.value, "15");
  EXPECT_EQ(general.number_of_intervals, "3");
  EXPECT_EQ(general.number_of_resets, "12");
  EXPECT_EQ(general.time_of_last_demand_close, "29/02/2024 23:59:58");
  EXPECT_TRUE(general.summer_time_enabled);
  EXPECT_EQ(general.summer_time_type, 1);
  EXPECT_EQ(general.inmetro_version, "INM-9");
  EXPECT_EQ(general.energy_register_mode.type, 2);
  EXPECT_EQ(general.user_output_type, 2);
  EXPECT_EQ(general.tc_numerator + "/" + general.tc_denominator, "200/5");
  EXPECT_EQ(general.tp_numerator + "/" + general.tp_denominator, "138/1");
  EXPECT_EQ(general.password_expiration, "31/12/2025 23:59:59");

  const tvx::jvx_330::MobileCommunicationParameters mobile = service.get_mobile_communication_parameters();
  EXPECT_EQ(mobile.master_station.ip_address, "192.168.0.1");
  EXPECT_EQ(mobile.master_station.port, "5000");
  EXPECT_EQ(mobile.master_station.apn, "apn.one");
  EXPECT_EQ(mobile.master_station_backup.ip_address, "10.0.0.2");
  EXPECT_EQ(mobile.user_and_password.user, "user");
  EXPECT_EQ(mobile.user_and_password_backup.password, "secret2");
  EXPECT_EQ(mobile.heartbeat_cycle.enabler, 1);
  EXPECT_EQ(mobile.heartbeat_cycle.cycle, 60);
  EXPECT_EQ(mobile.heartbeat_cycle.retransmission_interval, 10);
}

TEST(Jvx330ParameterReadings, ConfigurationTariffMarksEachTable) {
  SimSession session(json{{"objects", json::array({{{"class_id", 20}, {"ln", "0.0.13.0.0.255"}},
                                                   {{"class_id", 11}, {"ln", "0.0.11.0.1.255"}}})}});
  ASSERT_TRUE(session.ready());
  session.client().connect();
  tvx::jvx_330::Jvx330Service service(session.client());

  const tvx::jvx_330::TariffConfiguration empty = service.get_configuration_tariff();
  for (const auto& status : empty.passive.status) EXPECT_EQ(status, "NOT_CONFIGURED");
  EXPECT_TRUE(empty.active.activation.empty());
  EXPECT_TRUE(empty.holidays.empty());

  // A passive calendar with one season, one week and day table 3 only.
  tvx::dlms_kit::TariffCalendar calendar(&session.client());
  calendar.set_passive_calendar_name("PASSIV");
  calendar.set_passive_season_tables({{"SUMMER", 1, 1, 0, 0, "WEEK1"}});
  calendar.set_passive_week_tables({{"WEEK1", {3, 3, 3, 3, 3, 3, 3}}});
  tvx::dlms_kit::DayTables days;
  days[2] = {{0, 0, 1}, {18, 0, 2}};
  calendar.set_passive_day_tables(days);
  tvx::dlms_kit::SpecialDaysTable(&session.client(), "0.0.11.0.1.255").set_holidays({{1, 0xFFFF, 12, 25, 0xFF, 3}});

  const tvx::jvx_330::TariffConfiguration read = service.get_configuration_tariff();
  EXPECT_EQ(read.passive.name, "PASSIV");
  const std::array<std::string, 10> expected = {"CONFIGURED",     "CONFIGURED",     "NOT_CONFIGURED", "NOT_CONFIGURED",
                                                "CONFIGURED",     "NOT_CONFIGURED", "NOT_CONFIGURED", "NOT_CONFIGURED",
                                                "NOT_CONFIGURED", "NOT_CONFIGURED"};
  EXPECT_EQ(read.passive.status, expected);
  EXPECT_EQ(read.passive.days[2].size(), 2u);
  EXPECT_EQ(read.active.status[0], "NOT_CONFIGURED");  // the active calendar is untouched
  ASSERT_EQ(read.holidays.size(), 1u);
  EXPECT_EQ(read.holidays[0].day, 25);
}

}  // namespace
