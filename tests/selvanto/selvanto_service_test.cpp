// The Selvanto pieces below the wire: the catch list, the reply builders'
// mappings and formats, the request converters and the HDLC choices.
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "controller/selvanto/selvanto_exceptions.h"
#include "controller/selvanto/selvanto_requests.h"
#include "dlms/client_settings.h"
#include "selvanto/commands/consumer_units.pb.h"
#include "services/selvanto/selvanto_failures.h"
#include "services/selvanto/selvanto_replies.h"
#include "services/selvanto/selvanto_road.h"

namespace {

using namespace tvx::selvanto;
using tvx::runner::Outcome;

template <typename Failure>
Outcome classify_a() {
  return classify_selvanto(std::make_exception_ptr(Failure()));
}

TEST(SelvantoCatchList, EveryFamilyFailureHasItsRowAndTheRestEndTheCall) {
  const struct {
    const char* name;
    std::function<Outcome()> classify;
    int code;  // -1: the call ends with UNKNOWN
  } rows[] = {
      {"date", classify_a<SelvantoErrorDateException>, 1},
      {"time", classify_a<SelvantoErrorTimeException>, 5},
      {"ssid", classify_a<SelvantoErrornWifiSSidException>, 7},
      {"password", classify_a<SelvantoErrorWifiPasswordException>, 6},
      {"relay count", classify_a<SelvantoErrorExecOperationActionException>, 2},
      {"data type", classify_a<SelvantoErrorDataTypeIsInvalid>, 8},
      {"operation", classify_a<SelvantoErrorSelectedOperationIsInvalid>, 9},
      {"unity", classify_a<SelvantoErrorUnityInvalid>, 10},
      {"one date", classify_a<SelvantoErrorSelectOnlyOneDateConfigurationException>, 3},
      {"one time", classify_a<SelvantoErrorSelectOnlyOneTimeConfigurationException>, 4},
      {"meter type", classify_a<SelvantoUtilsMeterTypeInvalid>, -1},
      {"open closed", classify_a<SelvantoUtilsOpenClosedInvalid>, -1},
      {"with change", classify_a<SelvantoUtilsWithChangeNoChangeInvalid>, -1},
      {"anything else", classify_a<std::bad_alloc>, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome outcome = row.classify();
    if (row.code < 0) {
      EXPECT_EQ(outcome.kind, Outcome::Kind::status);
      EXPECT_EQ(outcome.status_code, grpc::StatusCode::UNKNOWN);
      EXPECT_EQ(outcome.status_message, "Unexpected error in RPC handling");
      continue;
    }
    ASSERT_EQ(outcome.kind, Outcome::Kind::reply);
    SelvantoSetCommandReply reply;
    tvx::runner::fill_failure(reply, outcome);
    ASSERT_TRUE(reply.std().has_selvanto_exception());
    EXPECT_EQ(reply.std().selvanto_exception().result(), row.code);
    EXPECT_FALSE(reply.has_data());
  }
}

TEST(SelvantoReplies, MappingsAndTheirFailures) {
  EXPECT_EQ(yes_no(0), YES);
  EXPECT_EQ(yes_no(1), NO);
  EXPECT_EQ(yes_no(2), UNKNOWN_YES_NO_VALUE);
  EXPECT_EQ(port_status_to_proto(0), PORT_CLOSED);
  EXPECT_EQ(port_status_to_proto(1), PORT_OPENED);
  EXPECT_EQ(port_status_to_proto(7), UNKNOWN_PORT_STATUS);
  EXPECT_EQ(meter_type_to_proto(2), TRIPHASIC);
  EXPECT_EQ(meter_type_to_proto(3), UNKNOWN_METER_TYPE);
  EXPECT_THROW(meter_type_to_proto(4), SelvantoUtilsMeterTypeInvalid);
  EXPECT_EQ(open_closed_to_proto(2), UNKNOWN_OPEN_CLOSED);
  EXPECT_THROW(open_closed_to_proto(3), SelvantoUtilsOpenClosedInvalid);
  EXPECT_EQ(with_change_to_proto(1), NO_CHANGE);
  EXPECT_THROW(with_change_to_proto(-1), SelvantoUtilsWithChangeNoChangeInvalid);
}

sdk::selvanto::ConsumerUnitInfo unit_with_currents(std::initializer_list<float> currents) {
  sdk::selvanto::ConsumerUnitInfo unit;
  unit.meter_number = "M1";
  unit.position = 4;
  unit.direct_active_energy = {1.5f, 7};
  for (const float current : currents) {
    sdk::selvanto::ElectricUnits e;
    e.current = {current, 0};
    unit.electric_units.push_back(e);
  }
  return unit;
}

TEST(SelvantoReplies, TheTwoUnitRepliesKeepEveryRecordWithTheirOwnDecimals) {
  const auto unit = unit_with_currents({1.5f, 2.25f, 3.0f});
  const auto units = selvanto_consumer_units_to_grpc({unit});
  ASSERT_EQ(units.data().infos_size(), 1);
  const auto& info = units.data().infos(0);
  EXPECT_EQ(info.position(), 4);
  EXPECT_EQ(info.direct_active_energy().value(), "1.50");
  EXPECT_EQ(info.direct_active_energy().unity(), sdk::KWH);
  ASSERT_EQ(info.eletric_units_size(), 3);
  EXPECT_EQ(info.eletric_units(0).current().value(), "1.50");
  EXPECT_EQ(info.eletric_units(2).current().value(), "3.00");
  EXPECT_FALSE(units.data().has_header());

  sdk::selvanto::RcReadingInfo rc;
  rc.meters.push_back(unit);
  const auto reading = selvanto_rc_reading_to_grpc(rc, {"d", "t", "s", "p"});
  const auto& meter = reading.data().infos().meters(0);
  EXPECT_EQ(meter.position(), "4");
  EXPECT_EQ(meter.direct_active_energy().value(), "1.5");
  ASSERT_EQ(meter.meter_infos_size(), 3);
  EXPECT_EQ(meter.meter_infos(0).current().value(), "1.5");
  EXPECT_EQ(reading.data().header().program_version(), "p");
}

TEST(SelvantoReplies, NoUnitGivesAReplyWithNothingSet) {
  const auto reply = selvanto_consumer_units_to_grpc({});
  EXPECT_EQ(reply.resp_case(), SelvantoGetConsumerUnitsReply::RESP_NOT_SET);
}

TEST(SelvantoReplies, ClockTextsAreZeroPadded) {
  const auto clock = sdk::utils::make_date_time(2024, 3, 5, 7, 8, 9, 0);
  const auto reply = selvanto_date_time_to_grpc(clock, {"05/03/2024", "07:08:09", "S", "V"});
  const auto& dt = reply.data().date_time();
  EXPECT_EQ(dt.date().day() + dt.date().month() + dt.date().year(), "05032024");
  EXPECT_EQ(dt.time().hour() + dt.time().minute() + dt.time().second(), "070809");
  EXPECT_EQ(reply.data().header().serial_number(), "S");
}

SelvantoSetDateTimeParams clock_params(const char* day, const char* month, const char* year, const char* hour) {
  SelvantoSetDateTimeParams params;
  params.mutable_date()->set_day(day);
  params.mutable_date()->set_month(month);
  params.mutable_date()->set_year(year);
  params.mutable_time()->set_hour(hour);
  params.mutable_time()->set_minute("0");
  params.mutable_time()->set_second("0");
  return params;
}

TEST(SelvantoRequests, DateTimeTextsBecomeTheRecord) {
  const auto leap = to_selvanto_date_time(clock_params("30", "02", "2024", "10"));
  EXPECT_EQ(leap.date.day, 29);  // clamped to the month
  EXPECT_EQ(leap.date.month, 2);
  EXPECT_EQ(leap.time.hour, 10);
  EXPECT_TRUE(sdk::utils::date_is_valid(leap.date));
  EXPECT_ANY_THROW(to_selvanto_date_time(clock_params("1", "1", "2025", "256")));
  EXPECT_ANY_THROW(to_selvanto_date_time(clock_params("1", "1", "2025", "ab")));

  SelvantoSetDateTimeParams only_time;
  only_time.mutable_time()->set_hour("1");
  only_time.mutable_time()->set_minute("2");
  only_time.mutable_time()->set_second("3");
  const auto zero_date = to_selvanto_date_time(only_time);
  EXPECT_EQ(zero_date.date.year, 0);
  EXPECT_FALSE(sdk::utils::date_is_valid(zero_date.date));

  SelvantoSetDateTimeParams both = clock_params("1", "1", "2025", "1");
  both.mutable_date_to_system_time();
  EXPECT_THROW(to_selvanto_date_time(both), SelvantoErrorSelectOnlyOneTimeConfigurationException);
  both.mutable_date_to_system_date();
  EXPECT_THROW(to_selvanto_date_time(both), SelvantoErrorSelectOnlyOneDateConfigurationException);
}

TEST(SelvantoRequests, RelayCodesAndMeterOrder) {
  SelvantoExecRelayOperationProto request;
  request.set_data_type(NUMBER_METER);
  request.set_operation(CLOSED_RELAY_OPERATION_PROTO);
  request.add_meters()->set_meter("B");
  request.add_meters()->set_meter("A");
  const auto ctx = to_action_relay_ctx(request);
  EXPECT_EQ(static_cast<int>(ctx.data_type), 1);
  EXPECT_EQ(static_cast<int>(ctx.operation), 1);
  EXPECT_EQ(ctx.meters, (std::list<std::string>{"B", "A"}));

  request.set_data_type(UNKNOWN_DATA_TYPE);
  request.set_operation(UNKNOWN_OPERATION);
  const auto unknown = to_action_relay_ctx(request);
  EXPECT_EQ(static_cast<int>(unknown.data_type), 2);
  EXPECT_EQ(static_cast<int>(unknown.operation), 2);

  request.set_data_type(static_cast<DataTypeProto>(5));
  EXPECT_THROW(to_action_relay_ctx(request), SelvantoErrorDataTypeIsInvalid);
  request.set_data_type(POSITION);
  request.set_operation(static_cast<OperationProto>(3));
  EXPECT_THROW(to_action_relay_ctx(request), SelvantoErrorSelectedOperationIsInvalid);
}

TEST(SelvantoRoad, HdlcChoicesOfTheFamily) {
  sdk::dlms::DlmsClientSettings settings;
  settings.set_authentication_mechanism(5);
  settings.set_communication_mode(1);
  settings.set_response_timeout(7);
  const auto hdlc = make_selvanto_hdlc_parameters(settings);
  EXPECT_EQ(hdlc.client_address(), 3);  // client 1, whatever the mechanism
  EXPECT_EQ(hdlc.max_info_length_transmit(), 255);
  EXPECT_EQ(hdlc.max_info_length_receive(), 255);
  EXPECT_EQ(hdlc.timeout(), 7);
}

}  // namespace
