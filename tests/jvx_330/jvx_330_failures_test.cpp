// The family's catch list: every failure class the family declares streams
// its reason, and the transport, stack and catch-all rows stream theirs,
// each in the reply member the clients read.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controller/jvx_330/jvx_330_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "dlms/tables/jvx_exceptions.h"
#include "jvx_330/commands/get_date_time.pb.h"
#include "phy/phy_exceptions.h"
#include "services/jvx_330/jvx_330_failures.h"
#include "services/jvx_330/jvx_330_reasons.h"

namespace {

using tvx::jvx_330::Jvx330GetDateTimeReply;
using tvx::jvx_330::Jvx330ReasonRow;

// What the handler streams for a failure raised by a command body.
struct Streamed {
  Jvx330GetDateTimeReply reply;
  tvx::runner::Outcome outcome;
};

Streamed stream(const std::function<void()>& body) {
  Streamed out;
  try {
    body();
    ADD_FAILURE() << "the body did not fail";
  } catch (...) {
    out.outcome = tvx::jvx_330::classify_jvx330(std::current_exception());
  }
  EXPECT_EQ(out.outcome.kind, tvx::runner::Outcome::Kind::reply);
  tvx::runner::fill_failure(out.reply, out.outcome);
  EXPECT_EQ(out.reply.resp_case(), Jvx330GetDateTimeReply::kStd);
  return out;
}

TEST(Jvx330CatchList, EveryFamilyClassStreamsItsOwnRow) {
  const auto* begin = tvx::jvx_330::jvx330_reason_rows_begin();
  const auto* end = tvx::jvx_330::jvx330_reason_rows_end();
  ASSERT_EQ(end - begin, 408);  // every class of the catalogue
  for (const auto* row = begin; row != end; ++row) {
    const Streamed s = stream(row->raise);
    const auto& exception = s.reply.std().jvx_330_exception();
    ASSERT_TRUE(s.reply.std().has_jvx_330_exception()) << (row - begin);
    EXPECT_EQ(exception.result(), row->code) << (row - begin);
    EXPECT_FALSE(exception.has_technical_message());
    EXPECT_FALSE(exception.has_solution());
    // A row is the first that matches its class: no earlier row shadows it.
    try {
      row->raise();
    } catch (const std::exception& e) {
      EXPECT_EQ(tvx::jvx_330::find_jvx330_reason(e), row) << e.what();
      // Only the failures nothing names reach the log.
      EXPECT_EQ(s.outcome.log, row->source == Jvx330ReasonRow::Source::generic) << e.what();
    }
  }
}

// Codes as the reason tables write them, read from the reply member.
TEST(Jvx330CatchList, ReasonsAndMembers) {
  using tvx::jvx_330::StandardResponse;
  struct Row {
    const char* name;
    std::function<void()> body;
    StandardResponse::RespCase member;
    int code;
  };
  const std::vector<Row> rows = {
      {"mass-memory interval", [] { throw tvx::jvx_330::Jvx330ErrorMassMemoryIntervalValueIsOutOfRangeException(); },
       StandardResponse::kJvx330Exception, 1},
      {"channel group", [] { throw tvx::jvx_330::Jvx330ErrorChannelMagnitudesMustToHaveAGroupToSetException(); },
       StandardResponse::kJvx330Exception, 7},
      {"RTC numerator", [] { throw tvx::jvx_330::Jvx330ErrorInvalidRtcNumeratorException(); },
       StandardResponse::kJvx330Exception, 30},
      {"billing close", [] { throw tvx::jvx_330::Jvx330CouldNotCloseBillingYetException(); },
       StandardResponse::kJvx330Exception, 273},
      {"parameter-file list", [] { throw tvx::jvx_330::Jvx330ErrorInvalidPasswordArgumentException(); },
       StandardResponse::kJvx330Exception, 148},
      {"port", [] { throw sdk::phy::PhyExceptionOpenError(); }, StandardResponse::kPhyException, 2},
      {"time-out", [] { throw sdk::phy::PhyExceptionTimeout(); }, StandardResponse::kPhyException, 1},
      {"cancelled", [] { throw sdk::phy::PhyExceptionCancelled(); }, StandardResponse::kPhyException, 9},
      {"host", [] { throw sdk::phy::PhyTcpExceptionHostNotFound(); }, StandardResponse::kPhyException, 14},
      {"refused", [] { throw sdk::phy::PhyTcpExceptionServerRefusedConnection(); }, StandardResponse::kPhyException,
       12},
      {"FCS", [] { throw sdk::dlms::link_layer::HdlcException(8); }, StandardResponse::kHdlcException, 9},
      {"HDLC 1", [] { throw sdk::dlms::link_layer::HdlcException(1); }, StandardResponse::kHdlcException, 1},
      {"HDLC 0", [] { throw sdk::dlms::link_layer::HdlcException(0); }, StandardResponse::kHdlcException, 0},
      {"HDLC 11", [] { throw sdk::dlms::link_layer::HdlcException(11); }, StandardResponse::kHdlcException, 0},
      {"unmapped DLMS", [] { throw sdk::dlms::DlmsException(123456); }, StandardResponse::kDlmsException, 99},
      {"LLS password", [] { throw sdk::dlms::DlmsSettingsErrorInvalidLlsPassword(); }, StandardResponse::kDlmsException,
       0},
      {"authentication mode", [] { throw sdk::dlms::DlmsSettingsErrorInvalidAuthenticationMode(); },
       StandardResponse::kDlmsException, 8},
      {"OBIS", [] { throw sdk::dlms::DLMSErrorOBISMustHave6BytesException(); }, StandardResponse::kDlmsException, 73},
      {"mode E CR", [] { throw sdk::e_mode::EModeErrorInvalidCRByte(); }, StandardResponse::kEmodeException, 4},
      {"standard", [] { throw std::out_of_range("index"); }, StandardResponse::kJvx330Exception, 0},
      {"no name", [] { throw tvx::jvx_330::Jvx330DigitsToEnergySumBetweenDecimalAndIntegerMustBe8OrLessException(); },
       StandardResponse::kJvx330Exception, 0},
      {"not an exception", [] { throw 42; }, StandardResponse::kJvx330Exception, 17},
  };
  for (const Row& row : rows) {
    const Streamed s = stream(row.body);
    const auto& std_member = s.reply.std();
    ASSERT_EQ(std_member.resp_case(), row.member) << row.name;
    int code = -1;
    switch (row.member) {
      case StandardResponse::kPhyException:
        code = std_member.phy_exception().result();
        break;
      case StandardResponse::kHdlcException:
        code = std_member.hdlc_exception().result();
        break;
      case StandardResponse::kDlmsException:
        code = std_member.dlms_exception().result();
        break;
      case StandardResponse::kEmodeException:
        code = std_member.emode_exception().result();
        break;
      default:
        code = std_member.jvx_330_exception().result();
        EXPECT_TRUE(std_member.jvx_330_exception().message().empty()) << row.name;
    }
    EXPECT_EQ(code, row.code) << row.name;
  }
}

TEST(Jvx330CatchList, MeterCommandFailureCarriesItsText) {
  const Streamed s = stream([] { throw sdk::jvx::JvxExceptions(sdk::jvx::JvxExceptionReason{7}, "Alarm not found."); });
  const auto& exception = s.reply.std().jvx_330_exception();
  EXPECT_EQ(exception.result(), tvx::jvx_330::Jvx330ExceptionsProto::ERROR_METER_UNAVAILABLE_COMMAND);
  EXPECT_EQ(exception.message(), "Alarm not found.");
  EXPECT_FALSE(exception.has_technical_message());
  EXPECT_FALSE(s.outcome.log);
}

TEST(Jvx330CatchList, WhatNothingNamesIsLoggedWithItsText) {
  const Streamed s = stream([] { throw std::out_of_range("position 9"); });
  EXPECT_TRUE(s.outcome.log);
  EXPECT_EQ(s.outcome.message, "position 9");
  const Streamed named = stream([] { throw tvx::jvx_330::Jvx330ErrorInvalidRtcNumeratorException(); });
  EXPECT_FALSE(named.outcome.log);
}

}  // namespace
