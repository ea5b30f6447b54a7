// The gateway's rules below the wire: both catch lists class by class, the
// SSH, FIB and firmware code maps, the pass wait on an injected clock, and
// the reply builders' texts, units and flags.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "controller/gateway/gateway_errors.h"
#include "gateway/gateway_input_status.pb.h"
#include "modbus/modbus_exceptions.h"
#include "phy/phy_exceptions.h"
#include "services/gateway/gateway_handlers.h"
#include "services/gateway/gateway_replies.h"

namespace {

namespace gw = tvx::gateway;

struct Expected {
  std::string field;
  int code;
};

template <typename Failure>
Expected device(Failure failure) {
  const auto outcome = gw::classify_gateway_device(std::make_exception_ptr(failure));
  return {outcome.code_field, outcome.code};
}

template <typename Failure>
Expected task(Failure failure) {
  const auto outcome = gw::classify_gateway_task(std::make_exception_ptr(failure));
  return {outcome.code_field, outcome.code};
}

void expect(const Expected& got, const std::string& field, int code, const char* what) {
  EXPECT_EQ(got.field, field) << what;
  EXPECT_EQ(got.code, code) << what;
}

const std::string kGw = "gateway_exception";
const std::string kPhy = "std.phy_exception.result";

TEST(GatewayDeviceCatchList, EveryClassGetsItsReason) {
  expect(device(sdk::phy::PhyExceptionTimeout()), kPhy, 1, "timeout");
  expect(device(tvx::phy::PhyExceptionUnknownPhy()), kGw, 1, "no transport");
  expect(device(sdk::modbus::ModbusErrorInvalidModbusParameters()), kGw, 2, "address");
  expect(device(gw::GatewayErrorInvalidRecloserIndex()), kGw, 2, "recloser index");
  expect(device(sdk::phy::PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections()), kPhy, 10, "max");
  expect(device(sdk::phy::PhyTcpExceptionIsAlreadyConnected()), kPhy, 11, "already");
  expect(device(sdk::phy::PhyTcpExceptionConnectionWasAborted()), kPhy, 13, "aborted");
  expect(device(sdk::phy::PhyTcpExceptionHostNotFound()), kPhy, 14, "host");
  expect(device(sdk::phy::PhyTcpExceptionHostNotFoundTryAgain()), kPhy, 15, "host again");
  expect(device(sdk::phy::PhyTcpExceptionHostIsUnreachable()), kPhy, 16, "unreachable");
  expect(device(sdk::phy::PhyTcpExceptionNetworkDown()), kPhy, 17, "down");
  expect(device(sdk::phy::PhyTcpExceptionNetworkDroppedOnReset()), kPhy, 18, "reset");
  expect(device(sdk::phy::PhyTcpExceptionNetworkIsUnreachable()), kPhy, 19, "net unreachable");
  expect(device(sdk::phy::PhyTcpExceptionPermissionDeniedForNetworkOperation()), kPhy, 20, "denied");
  expect(device(sdk::phy::PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket()), kPhy, 21, "unconnected");
  expect(device(sdk::phy::PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket()), kPhy, 22, "no socket");
  expect(device(sdk::phy::PhyTcpExceptionAsynchronousOperationAborted()), kPhy, 23, "async");
  expect(device(sdk::phy::PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket()), kPhy, 24, "unsupported");
  expect(device(sdk::phy::PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed()), kPhy, 25, "closed");
  expect(device(sdk::phy::PhyTcpExceptionOperationNeedsToBeTriedAgain()), kPhy, 26, "again");
}

TEST(GatewayDeviceCatchList, UnlistedFailuresAreReasonZeroAndPrintedOnStandardOutput) {
  testing::internal::CaptureStdout();
  expect(device(sdk::modbus::ModbusErrorRecloserCannotClose()), kGw, 0, "recloser refused");
  expect(device(sdk::phy::PhyExceptionCancelled()), kGw, 0, "cancelled");
  expect(device(gw::GatewayErrorUnknownResponseToEnabledDisabled()), kGw, 0, "flag");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "ModbusErrorRecloserCannotClose\nPhy layer was canceled\nGatewayErrorUnknownResponseToEnabledDisabled\n");
}

TEST(GatewayTaskCatchList, CodesGoThroughTheirMapsAndTheRestIsPrintedOnStandardError) {
  testing::internal::CaptureStderr();
  expect(task(tvx::phy::PhyExceptionUnknownPhy()), kGw, 1, "no transport");
  expect(task(sdk::modbus::ModbusErrorInvalidModbusParameters()), kGw, 2, "address");
  expect(task(tvx::ssh::SdkSshError(1, "refused")), kGw, 6, "connecting");
  expect(task(tvx::ssh::SdkSshError(13, "x")), kGw, 0, "command");
  expect(task(gw::GatewayErrorFib(2)), kGw, 17, "filter time");
  expect(task(gw::GatewayErrorFib(15)), kGw, 4, "ip");
  expect(task(gw::FirmwareUpdateError(3)), kGw, 34, "reboot");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  expect(task(std::runtime_error("disk full")), kGw, 0, "other");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "disk full\n");
}

TEST(GatewayCodeMaps, WholeTablesAndTheirEdges) {
  for (int code = 0; code <= 10; ++code) EXPECT_EQ(gw::ssh_error_to_gateway_exception(code), code + 5);
  for (int code : {-1, 11, 12, 13, 14, 15, 16}) EXPECT_EQ(gw::ssh_error_to_gateway_exception(code), 0);
  for (int code = 1; code <= 14; ++code) EXPECT_EQ(gw::fib_error_to_gateway_exception(code), code + 15);
  EXPECT_EQ(gw::fib_error_to_gateway_exception(15), 4);
  for (int code : {0, 16}) EXPECT_EQ(gw::fib_error_to_gateway_exception(code), 0);
  for (int code = 0; code <= 4; ++code) EXPECT_EQ(gw::firmware_update_error_to_gateway_exception(code), code + 31);
  EXPECT_EQ(gw::firmware_update_error_to_gateway_exception(5), 0);
  EXPECT_STREQ(tvx::ssh::SdkSshError(1, "h").what(), "Error connection to host h");
  EXPECT_STREQ(tvx::ssh::SdkSshError(4, "-2").what(), "Error initializing SFTP session: code -2.");
  EXPECT_STREQ(tvx::ssh::SdkSshError(16, "h").what(), "Ssh error not defined");
}

// A clock that moves only when the sleeper sleeps, by less than asked the
// first time (an early wake).
struct FakeTime : sdk::utils::Clock, sdk::utils::Sleeper {
  std::chrono::steady_clock::time_point t{};
  std::vector<long> sleeps;
  std::chrono::steady_clock::time_point now() override { return t; }
  void sleep_for(std::chrono::milliseconds d) override {
    sleeps.push_back(static_cast<long>(d.count()));
    t += sleeps.size() == 1 ? d / 4 : d;
  }
};

TEST(GatewayPassWait, SleepsAgainForTheRemainderWhenWokenEarly) {
  FakeTime time;
  gw::wait_one_pass({&time, &time, std::chrono::milliseconds(1000)});
  EXPECT_EQ(time.sleeps, (std::vector<long>{1000, 750}));
  EXPECT_EQ(time.t, std::chrono::steady_clock::time_point{} + std::chrono::milliseconds(1000));
}

TEST(GatewayReplies, UnitsFlagsAndTexts) {
  EXPECT_EQ(gw::unit_to_unity_proto(10), sdk::UNKNOWN_UNITY);
  EXPECT_EQ(gw::unit_to_unity_proto(39), sdk::UNKNOWN_UNITY);
  EXPECT_EQ(gw::unit_to_unity_proto(22), sdk::PERCENT);
  EXPECT_EQ(gw::unit_to_unity_proto(1), sdk::AH);
  EXPECT_EQ(gw::unit_to_unity_proto(2), sdk::DAY);
  EXPECT_EQ(gw::unit_to_unity_proto(0), sdk::A);

  sdk::gateway::GatewayMeteringValues m;
  m.hour = 7;
  m.minute = 5;
  m.battery_voltage = {2.675f, 11, 1};
  m.capacitor_voltage = {-1.5f, 11, 1};
  m.maximum_discharge_duration = {std::uint16_t{7}, 19, 1};
  const auto metering = gw::make_gateway_metering_status_reply(m).results();
  EXPECT_EQ(metering.time_sync_mode().hour(), "0007");
  EXPECT_EQ(metering.time_sync_mode().minute(), "0005");
  EXPECT_EQ(metering.battery_voltage().value(), "2.67");
  EXPECT_EQ(metering.capacitive_voltage().value(), "-1.50");
  EXPECT_EQ(metering.maximum_dischard_duration().value(), "0007");
  EXPECT_EQ(metering.maximum_dischard_duration().unity(), sdk::SECONDS);

  sdk::gateway::GatewayInputFlags flags;
  flags.flags[29] = 1;
  flags.flags[35] = 1;
  flags.flags[0] = 7;  // neither 0 nor 1
  const auto inputs = gw::make_gateway_input_status_reply(flags).results();
  EXPECT_EQ(inputs.ac_alarm(), gw::ENABLED);
  EXPECT_EQ(inputs.ac_anomaly(), gw::ENABLED);
  EXPECT_EQ(inputs.modification_of_protection_setting(), gw::UNKNOWN_ENABLED_DISABLED);
  EXPECT_EQ(inputs.rs485_3_state(), gw::DISABLED);

  EXPECT_EQ(gw::make_device_info_reply({}).resp_case(), gw::GatewayDeviceInfoReply::RESP_NOT_SET);
}

TEST(GatewayRequests, RecloserIndexAndFlagConversions) {
  for (int proto = 1; proto <= 9; ++proto) EXPECT_EQ(gw::recloser_index_from_proto(proto), proto - 1);
  for (int proto : {0, 10, -1})
    EXPECT_THROW(gw::recloser_index_from_proto(proto), gw::GatewayErrorInvalidRecloserIndex);
  EXPECT_EQ(gw::enabled_disabled_to_flag(gw::ENABLED), 1);
  EXPECT_EQ(gw::enabled_disabled_to_flag(gw::DISABLED), 0);
  EXPECT_EQ(gw::enabled_disabled_to_flag(gw::UNKNOWN_ENABLED_DISABLED), 2);
  EXPECT_THROW(gw::enabled_disabled_to_flag(7), gw::GatewayErrorUnknownResponseToEnabledDisabled);
}

}  // namespace
