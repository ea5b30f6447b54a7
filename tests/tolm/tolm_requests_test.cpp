// Request values of the Tolm RPCs as device arguments, and the HDLC
// addressing of a Tolm call: what passes, what is refused with which class,
// and that a refused value never reaches the meter as a wrapped number.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "call/dlms_request_settings.h"
#include "controller/tolm/tolm_exceptions.h"
#include "controller/tolm/tolm_requests.h"
#include "controller/tolm/tolm_service.h"
#include "services/tolm/tolm_road.h"

namespace {

using namespace tvx::tolm;

TolmSetDateTimeParams clock_params(std::vector<std::string> date, std::vector<std::string> time) {
  TolmSetDateTimeParams p;
  if (!date.empty()) {
    p.mutable_date()->set_day(date[0]);
    p.mutable_date()->set_month(date[1]);
    p.mutable_date()->set_year(date[2]);
  }
  if (!time.empty()) {
    p.mutable_time()->set_hour(time[0]);
    p.mutable_time()->set_minute(time[1]);
    p.mutable_time()->set_second(time[2]);
  }
  return p;
}

template <typename Refusal>
void expect_refused(const std::function<void()>& convert, const std::string& what) {
  EXPECT_THROW(convert(), Refusal) << what;
}

TEST(TolmRequests, SetDateTimeRefusesBadPartsWithTheirClass) {
  struct Row {
    const char* what;
    TolmSetDateTimeParams params;
    std::function<void(const std::function<void()>&, const std::string&)> expect;
  };
  auto with_system_date = clock_params({"01", "01", "2025"}, {});
  with_system_date.mutable_date_to_system_date();
  auto both_times = clock_params({"01", "01", "2025"}, {"10", "00", "00"});
  both_times.mutable_time_to_system_time();
  const std::vector<Row> rows = {
      {"hour 24", clock_params({"01", "01", "2025"}, {"24", "00", "00"}), expect_refused<TolmErrorInvalidTime>},
      {"minute 75", clock_params({"01", "01", "2025"}, {"10", "75", "00"}), expect_refused<TolmErrorInvalidTime>},
      {"second 60", clock_params({"01", "01", "2025"}, {"10", "00", "60"}), expect_refused<TolmErrorInvalidTime>},
      {"empty hour", clock_params({"01", "01", "2025"}, {"", "00", "00"}), expect_refused<TolmErrorInvalidTime>},
      {"month 13", clock_params({"01", "13", "2025"}, {"10", "00", "00"}), expect_refused<TolmErrorInvalidDate>},
      {"month 0", clock_params({"01", "0", "2025"}, {"10", "00", "00"}), expect_refused<TolmErrorInvalidDate>},
      {"day 256", clock_params({"256", "01", "2025"}, {"10", "00", "00"}), expect_refused<TolmErrorInvalidDate>},
      {"year 65536", clock_params({"01", "01", "65536"}, {"10", "00", "00"}), expect_refused<TolmErrorInvalidDate>},
      {"bad date and bad time: the date first", clock_params({"x", "01", "2025"}, {"99", "00", "00"}),
       expect_refused<TolmErrorInvalidDate>},
      {"date and system date", with_system_date, expect_refused<TolmErrorSelectOnlyOneDateConfigurationException>},
      {"no date", clock_params({}, {"10", "00", "00"}),
       expect_refused<TolmErrorYouMustSelectOneDateConfigurationOptionException>},
      {"time and system time", both_times, expect_refused<TolmErrorSelectOnlyOneTimeConfigurationException>},
      {"no time", clock_params({"01", "01", "2025"}, {}),
       expect_refused<TolmErrorYouMustSelectOneTimeConfigurationOptionException>},
  };
  for (const auto& row : rows) row.expect([&] { tolm_set_date_time_from_grpc(row.params); }, row.what);
}

TEST(TolmRequests, SetDateTimeClampsTheDayAndComputesTheWeekday) {
  const auto dt = tolm_set_date_time_from_grpc(clock_params({"31", "2", "2023"}, {"7", "04", "09"}));
  EXPECT_EQ(dt.date.year, 2023);
  EXPECT_EQ(dt.date.month, 2);
  EXPECT_EQ(dt.date.day, 28);
  EXPECT_EQ(dt.date.weekday, 3);  // Tuesday, counting from Sunday
  EXPECT_EQ(dt.time.hour, 7);
  EXPECT_EQ(dt.time.minute, 4);
  EXPECT_EQ(dt.time.second, 9);
  EXPECT_EQ(dt.time.hundredths, 0);
}

TEST(TolmRequests, SystemDateTakesTheLocalDateWithTheGivenTime) {
  auto params = clock_params({}, {"10", "20", "30"});
  params.mutable_date_to_system_date();
  const auto dt = tolm_set_date_time_from_grpc(params);
  EXPECT_GE(dt.date.year, 2024);
  EXPECT_EQ(dt.time.hour, 10);
  EXPECT_EQ(dt.time.minute, 20);
}

TEST(TolmRequests, NumbersThatTheMeterFieldCannotHoldAreRefused) {
  TolmSetDemandIntervalParams demand;
  for (const char* text : {"0", "255"}) {
    demand.set_interval(text);
    EXPECT_EQ(tolm_set_demand_interval_from_grpc(demand), std::stoi(text));
  }
  for (const char* text : {"256", "", "-1", "15m"}) {
    demand.set_interval(text);
    EXPECT_THROW(tolm_set_demand_interval_from_grpc(demand), TolmErrorIntervalValueOutOfRangeException) << text;
  }
  TolmClockTestParams clock_test;
  clock_test.set_interval_between_sync_pulses(65535);
  EXPECT_EQ(tolm_clock_test_interval_from_grpc(clock_test), 65535);
  for (int interval : {65536, 70000, -1}) {
    clock_test.set_interval_between_sync_pulses(interval);
    EXPECT_THROW(tolm_clock_test_interval_from_grpc(clock_test), TolmErrorIntervalBetweenSyncPulsesOutOfRange)
        << interval;
  }
}

TEST(TolmRequests, RelayStates) {
  EXPECT_EQ(tolm_checked_relay_operation(OPENED_RELAY), kRelayOpen);
  EXPECT_EQ(tolm_checked_relay_operation(CLOSED_RELAY), kRelayClose);
  EXPECT_EQ(tolm_relay_operation_from_grpc(POST_RELAY_VOLTAGE), kRelayPostVoltage);
  EXPECT_THROW(tolm_checked_relay_operation(POST_RELAY_VOLTAGE), TolmErrorInvalidRelayStatusEnumException);
  for (int state : {static_cast<int>(UNKNOWN_RELAY_STATUS), 5, -1}) {
    EXPECT_THROW(tolm_checked_relay_operation(state), TolmErrorUnknownOpenedOrClosedRelayOption) << state;
  }
}

TEST(TolmHdlcParameters, AddressesByAuthenticationAndMode) {
  struct Row {
    const char* what;
    tvx::dlms::AuthenticationModeProto mechanism;
    tvx::dlms::CommunicationModeProto mode;
    tvx::dlms::EnabledDisabledProto broadcast;
    std::uint8_t timeout;
    std::vector<std::uint8_t> server;
    std::uint16_t client;
    std::uint16_t reception_timeout;
  };
  const std::vector<Row> rows = {
      {"HDLC, LLS, serial 1234",
       tvx::dlms::LLS,
       tvx::dlms::HDLC_ONLY,
       tvx::dlms::DISABLED,
       0,
       {0x00, 0x02, 0x48, 0x69},
       7,
       3},
      {"broadcast", tvx::dlms::LLS, tvx::dlms::HDLC_ONLY, tvx::dlms::ENABLED, 0, {0x00, 0x02, 0xFE, 0xFF}, 7, 3},
      {"mode E, public", tvx::dlms::PUBLIC, tvx::dlms::HDLC_E_MODE, tvx::dlms::ENABLED, 0, {0x03}, 33, 3},
      {"mode E, HLS-GMAC, 10 s", tvx::dlms::HLS_GMAC, tvx::dlms::HDLC_E_MODE, tvx::dlms::DISABLED, 10, {0x03}, 3, 10},
  };
  for (const auto& row : rows) {
    tvx::dlms::DlmsRequestInfo info;
    info.set_authentication_mode(row.mechanism);
    info.set_security_level(row.mechanism == tvx::dlms::HLS_GMAC ? tvx::dlms::AUTHENTICATION_ENCRYPTION
                                                                 : tvx::dlms::NONE);
    info.set_communication_mode(row.mode);
    info.set_broadcast(row.broadcast);
    info.set_serie_number("1234");
    info.set_key_format(tvx::dlms::HEXADECIMAL);
    info.set_lls_password("3030303030303030");
    info.set_ak("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
    info.set_ek("000102030405060708090A0B0C0D0E0F");
    const auto settings = sdk::dlms::make_dlms_client_settings_all_keys(info, row.timeout);
    const auto p = make_tolm_hdlc_parameters(settings);
    EXPECT_EQ(p.server_address(), row.server) << row.what;
    EXPECT_EQ(p.client_address(), row.client) << row.what;
    EXPECT_EQ(p.max_info_length_transmit(), 522) << row.what;
    EXPECT_EQ(p.max_info_length_receive(), 522) << row.what;
    EXPECT_EQ(p.window_size_transmit(), 1) << row.what;
    EXPECT_EQ(p.timeout(), row.reception_timeout) << row.what;
  }
}

}  // namespace

namespace {

using tvx::tolm::TolmBillingParams;

TolmBillingParams billing(int month, const char* day, const char* hour, int daily, const char* d_hour,
                          const char* d_minute) {
  TolmBillingParams p;
  p.mutable_month_billing()->set_condition(static_cast<tvx::tolm::EnabledDisabledProto>(month));
  p.mutable_month_billing()->set_day(day);
  p.mutable_month_billing()->set_hour(hour);
  p.mutable_time_of_daily_data()->set_condition(static_cast<tvx::tolm::EnabledDisabledProto>(daily));
  p.mutable_time_of_daily_data()->mutable_time()->set_hour(d_hour);
  p.mutable_time_of_daily_data()->mutable_time()->set_minute(d_minute);
  return p;
}

// The checks in their order, the device's range checks included; all run
// before anything is written.
TEST(TolmRequests, BillingParametersChecksInOrder) {
  const auto check = [](const TolmBillingParams& p) {
    check_billing_parameters(tolm_set_billing_parameters_from_grpc(p));
  };
  expect_refused<TolmErrorInvalidMonthBillingCondition>([&] { check(billing(0, "x", "x", 0, "x", "x")); }, "23 first");
  expect_refused<TolmErrorInvalidTimeOfDailyDataCondition>([&] { check(billing(1, "x", "x", 0, "", "")); }, "24");
  expect_refused<TolmErrorInvalidTimeOfDailyDataField>([&] { check(billing(1, "x", "x", 1, "1", "x")); },
                                                       "daily texts before month texts");
  expect_refused<TolmErrorInvalidMonthBillingField>([&] { check(billing(1, "1", "256", 2, "x", "x")); }, "21");
  expect_refused<TolmErrorSelectAtLeastOneBillingConfigurationMode>([&] { check(billing(2, "x", "x", 2, "x", "x")); },
                                                                    "disabled parts' texts are not read");
  expect_refused<TolmInvalidMonthDayValueOutOfRangeException>([&] { check(billing(1, "32", "24", 2, "", "")); },
                                                              "day before hour");
  expect_refused<TolmInvalidHourValueOutOfRangeException>([&] { check(billing(2, "", "", 1, "24", "0")); }, "57");
  expect_refused<TolmInvalidMinuteValueOutOfRangeException>([&] { check(billing(1, "5", "0", 1, "10", "60")); },
                                                            "58 even after a valid month part");

  const auto setting = tolm_set_billing_parameters_from_grpc(billing(1, "0", "0", 2, "x", "x"));
  EXPECT_NO_THROW(check_billing_parameters(setting));  // day 0 passes
  EXPECT_EQ(setting.month_billing, 1);
  EXPECT_EQ(setting.daily_data, 0);
  EXPECT_EQ(setting.month_billing_date.date.year, 0xFFFF);
  EXPECT_EQ(setting.month_billing_date.date.month, 0xFF);
  EXPECT_EQ(setting.month_billing_date.date.weekday, 0xFF);
}

}  // namespace
