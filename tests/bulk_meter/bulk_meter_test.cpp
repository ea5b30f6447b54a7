// The bulk water meter's rules below the wire: the slave-address text and
// the one catch-all reason with its message, as they land in a reply.
#include <gtest/gtest.h>

#include <string>

#include "bulk_meter/commands/forward_flow.pb.h"
#include "modbus/modbus_exceptions.h"
#include "phy/phy_exceptions.h"
#include "services/bulk_meter/bulk_road.h"
#include "services/runner/modbus_session.h"

namespace {

tvx::modbus::ModbusParamsProto address(const std::string& text) {
  tvx::modbus::ModbusParamsProto params;
  params.set_address(text);
  return params;
}

TEST(ParseModbusAddress, AcceptsDecimalNumbersUpTo255WithAnyLeadingZeros) {
  const std::pair<std::string, int> accepted[] = {
      {"0", 0}, {"7", 7}, {"007", 7}, {"255", 255}, {"00000000000000000000000000255", 255}};
  for (const auto& [text, value] : accepted) {
    EXPECT_EQ(tvx::runner::parse_modbus_address(address(text)), value) << text;
  }
}

TEST(ParseModbusAddress, RefusesEverythingElseWithOneReason) {
  for (const std::string text :
       {"", "256", "-1", "+1", " 1", "1 ", "1a", "0x1", "1.0", "99999999999999999999999", "4294967297"}) {
    EXPECT_THROW(tvx::runner::parse_modbus_address(address(text)), sdk::modbus::ModbusErrorInvalidModbusParameters)
        << '"' << text << '"';
  }
}

tvx::bulk::GetForwardFlowReply failure_reply(std::exception_ptr failure) {
  tvx::bulk::GetForwardFlowReply reply;
  tvx::runner::fill_failure(reply, tvx::bulk::classify_bulk(failure));
  return reply;
}

TEST(ClassifyBulk, EveryFailureIsReasonZeroWithItsText) {
  const std::pair<std::exception_ptr, std::string> cases[] = {
      {std::make_exception_ptr(sdk::phy::PhyExceptionCancelled()), "Phy layer was canceled"},
      {std::make_exception_ptr(sdk::phy::PhyExceptionTimeout()), "Timeout while reading from phy layer"},
      {std::make_exception_ptr(sdk::modbus::ModbusErrorInvalidModbusParameters()),
       "ModbusErrorInvalidModbusParameters"},
      {std::make_exception_ptr(sdk::modbus::ModbusExceptionReply(2)), "ModbusInvalidFunctionCodeException"},
      {std::make_exception_ptr(std::runtime_error("any text")), "any text"},
  };
  for (const auto& [failure, text] : cases) {
    const auto outcome = tvx::bulk::classify_bulk(failure);
    EXPECT_EQ(outcome.kind, tvx::runner::Outcome::Kind::reply) << text;
    const auto reply = failure_reply(failure);
    ASSERT_TRUE(reply.std().has_bulk_meter_exception()) << text;
    EXPECT_EQ(reply.std().bulk_meter_exception().result(), 0);
    EXPECT_EQ(reply.std().bulk_meter_exception().message(), text);
  }
}

// A failure that is no standard exception still selects the member: on the
// wire an empty bulk_meter_exception inside std.
TEST(ClassifyBulk, ANonStandardFailureSendsTheMemberWithoutFields) {
  const auto reply = failure_reply(std::make_exception_ptr(42));
  std::string wire;
  ASSERT_TRUE(reply.SerializeToString(&wire));
  EXPECT_EQ(wire, std::string("\x0A\x02\x1A\x00", 4));
}

}  // namespace
