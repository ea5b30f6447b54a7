// The generic DL/T 645 command apart from gRPC: the command record, the
// settings from a request and the catch list.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dlt645/dlt645_exceptions.h"
#include "phy/phy_exceptions.h"
#include "services/dlt645/dlt645_command.h"

namespace {

using namespace tvx::dlt645;

TEST(Dlt645Command, ControlCodeOfEachFunction) {
  struct Case {
    FunctionCodeProto type;
    std::uint8_t control;
  };
  for (const Case& c : {Case{UNKNOWN_TYPE, 0x1C}, Case{RESERVED, 0x00}, Case{READ_DATA, 0x11}, Case{WRITE_DATA, 0x14},
                        Case{CLEAR_EVENT, 0x1B}, Case{static_cast<FunctionCodeProto>(99), 0x1C}}) {
    Dlt645CommandParams params;
    params.set_type(c.type);
    EXPECT_EQ(make_request(params).control, c.control) << c.type;
  }
  Dlt645CommandParams params;
  params.set_cmd_id("00010000");
  params.set_payload("");
  const auto request = make_request(params);
  EXPECT_EQ(*request.data_identifier, (std::vector<std::uint8_t>{0x00, 0x01, 0x00, 0x00}));
  ASSERT_TRUE(request.payload.has_value()) << "an empty payload is present";
  EXPECT_TRUE(request.payload->empty());
}

TEST(Dlt645Command, SettingsOutsideAByteAreRefused) {
  Dlt645SettingsProto settings;
  settings.set_meter_address("112233445566");
  settings.set_number_of_retries(255);
  settings.set_timeout_in_seconds(255);
  EXPECT_EQ(make_settings(settings).number_of_retries(), 255);
  for (int bad : {-1, 256}) {
    Dlt645SettingsProto s = settings;
    s.set_number_of_retries(bad);
    EXPECT_THROW(make_settings(s), sdk::dlt645::Dlt645Exceptions) << bad;
    s = settings;
    s.set_timeout_in_seconds(bad);
    EXPECT_THROW(make_settings(s), sdk::dlt645::Dlt645Exceptions) << bad;
  }
}

TEST(Dlt645Command, CatchListReasons) {
  struct Row {
    const char* name;
    std::exception_ptr failure;
    const char* field;
    int code;
  };
  using sdk::dlt645::Dlt645Exceptions;
  const Row rows[] = {
      {"open", std::make_exception_ptr(sdk::phy::PhyExceptionOpenError()), "std.phy_exception.result", 2},
      {"refused TCP", std::make_exception_ptr(sdk::phy::PhyTcpExceptionServerRefusedConnection()),
       "std.phy_exception.result", tvx::PhyLayerException::PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION},
      {"address", std::make_exception_ptr(Dlt645Exceptions(3)), "std.dlt645_exception.result", 4},
      {"payload", std::make_exception_ptr(Dlt645Exceptions(4)), "std.dlt645_exception.result", 5},
      {"abnormal", std::make_exception_ptr(Dlt645Exceptions(7)), "std.dlt645_exception.result", 8},
      {"identifier", std::make_exception_ptr(Dlt645Exceptions(8)), "std.dlt645_exception.result", 9},
      {"short password", std::make_exception_ptr(Dlt645Exceptions(9)), "std.dlt645_exception.result", 11},
      {"short operator code", std::make_exception_ptr(Dlt645Exceptions(10)), "std.dlt645_exception.result", 10},
      {"conversion", std::make_exception_ptr(std::invalid_argument("invalid stoul argument")),
       "std.dlt645_exception.result", 0},
  };
  for (const Row& row : rows) {
    const tvx::runner::Outcome outcome = classify_dlt645_command(row.failure);
    EXPECT_EQ(outcome.kind, tvx::runner::Outcome::Kind::reply) << row.name;
    EXPECT_STREQ(outcome.code_field, row.field) << row.name;
    EXPECT_EQ(outcome.code, row.code) << row.name;
  }
  EXPECT_EQ(classify_dlt645_command(std::make_exception_ptr(42)).kind, tvx::runner::Outcome::Kind::status);
}

}  // namespace
