// The family's catch list and reason table: every device-layer reason goes
// through the table, every class the family meets through the classifier,
// and the failure reply always serialises.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controller/dlms_kit/failure_texts.h"
#include "controller/selvanto_ng/selvanto_ng_reasons.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "phy/phy_exceptions.h"
#include "selvanto_ng/commands/get_date_time.pb.h"
#include "services/selvanto_ng/selvanto_ng_failures.h"
#include "services/selvanto_ng/selvanto_ng_replies.h"

namespace {

using tvx::selvanto_ng::classify_selvanto_ng;
using tvx::selvanto_ng::fill_selvanto_ng_failure;
using tvx::selvanto_ng::GetDateTimeReply;
using Result = tvx::selvanto_ng::SelvantoNgExceptionsProto;
using Reason = sdk::selvanto_ng::SelvantoNgExceptionReason;

GetDateTimeReply reply_for(const std::exception_ptr& failure) {
  const auto outcome = classify_selvanto_ng(failure);
  EXPECT_EQ(outcome.kind, tvx::runner::Outcome::Kind::reply);
  GetDateTimeReply reply;
  fill_selvanto_ng_failure(reply, outcome);
  return reply;
}

template <typename Failure>
std::exception_ptr failure_of(Failure failure) {
  return std::make_exception_ptr(std::move(failure));
}

// Each reason's result is the enumerator named after it, but for the HHU
// write (its own result) and the "BE6" spellings (no row, so 0).
TEST(SelvantoNgReasonTable, EveryReasonMapsByItsName) {
  const auto* results = Result::SelvantoNgExceptionsResult_descriptor();
  const auto& names = sdk::selvanto_ng::exception_reason_names();
  EXPECT_EQ(tvx::selvanto_ng::selvanto_ng_reason_row_count(), 123u);
  for (int reason = 0; reason <= 127; ++reason) {
    const int result = tvx::selvanto_ng::selvanto_ng_exception_result(reason);
    const auto name = names.find(reason);
    if (reason == 72 || reason == 73 || reason == 74 || name == names.end()) {
      EXPECT_EQ(result, 0) << reason;
      continue;
    }
    if (reason == 126) {
      EXPECT_EQ(result, Result::SELVANTO_NG_ERROR_WHILE_WRITING_HHU);
      continue;
    }
    const auto* value = results->FindValueByName("SELVANTO_NG_ERROR_" + name->second);
    ASSERT_NE(value, nullptr) << reason << " " << name->second;
    EXPECT_EQ(result, value->number()) << reason << " " << name->second;
  }
  EXPECT_EQ(tvx::selvanto_ng::selvanto_ng_exception_result(86), 0);
  EXPECT_EQ(tvx::selvanto_ng::selvanto_ng_exception_result(128), 0);
}

TEST(SelvantoNgClassifier, EveryClassGetsItsMemberAndCode) {
  struct Case {
    const char* name;
    std::exception_ptr failure;
    const char* member;
    int code;
  };
  const std::vector<Case> cases = {
      {"time-out", failure_of(sdk::phy::PhyExceptionTimeout()), "phy_exception", 1},
      {"open", failure_of(sdk::phy::PhyExceptionOpenError()), "phy_exception", 2},
      {"unknown phy", failure_of(tvx::phy::PhyExceptionUnknownPhy()), "phy_exception", 3},
      {"cancelled", failure_of(sdk::phy::PhyExceptionCancelled()), "phy_exception", 9},
      {"tcp retry", failure_of(sdk::phy::PhyTcpExceptionOperationNeedsToBeTriedAgain()), "phy_exception", 26},
      {"obis", failure_of(sdk::dlms::DLMSErrorOBISMustHave6BytesException()), "dlms_exception", 73},
      {"argument", failure_of(sdk::dlms::DLMSErrorInvalidArgumentException()), "dlms_exception", 72},
      {"lls", failure_of(sdk::dlms::DlmsSettingsErrorInvalidLlsPassword()), "dlms_exception", 0},
      {"mechanism", failure_of(sdk::dlms::DlmsSettingsErrorInvalidAuthenticationMode()), "dlms_exception", 8},
      {"key format", failure_of(sdk::dlms::DlmsSettingsErrorInvalidKeyFormat()), "dlms_exception", 11},
      {"returned to start", failure_of(sdk::dlms::DlmsErrorStatusReturnedToStart()), "dlms_exception", 84},
      {"public key", failure_of(sdk::dlms::DlmsErrorInvalidPublicKey()), "dlms_exception", 85},
      {"lost block", failure_of(sdk::dlms::DlmsExceptionLostDataBlockInCommunication()), "dlms_exception", 96},
      {"gateway", failure_of(sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter()), "dlms_exception", 95},
      {"unmapped dlms", failure_of(sdk::dlms::DlmsException(123456)), "dlms_exception", 99},
      {"hdlc 1", failure_of(sdk::dlms::link_layer::HdlcException(1)), "hdlc_exception", 1},
      {"hdlc 10", failure_of(sdk::dlms::link_layer::HdlcException(10)), "hdlc_exception", 11},
      {"hdlc other", failure_of(sdk::dlms::link_layer::HdlcException(42)), "hdlc_exception", 0},
      {"no buffer", failure_of(sdk::selvanto_ng::SelvantoNgErrorNoValuesInBuffer()), "selvanto_ng_exception", 27},
      {"no columns", failure_of(sdk::selvanto_ng::SelvantoNgErrorNoValuesInCaptureObject()), "selvanto_ng_exception",
       28},
      {"hhu", failure_of(sdk::selvanto_ng::SelvantoNgExceptions(11, Reason::ERROR_WHILE_WRITING_HHU)),
       "selvanto_ng_exception", 127},
      {"unknown command", failure_of(sdk::selvanto_ng::SelvantoNgErrorCommandNotFound()), "selvanto_ng_exception", 0},
      {"standard", failure_of(std::out_of_range("index")), "selvanto_ng_exception", 0},
  };
  for (const auto& c : cases) {
    const GetDateTimeReply reply = reply_for(c.failure);
    ASSERT_EQ(reply.resp_case(), GetDateTimeReply::kStd) << c.name;
    const auto* std_member = reply.std().GetDescriptor()->FindFieldByName(c.member);
    ASSERT_NE(std_member, nullptr) << c.name;
    EXPECT_EQ(reply.std().GetReflection()->HasField(reply.std(), std_member), true) << c.name;
    const auto& detail = reply.std().GetReflection()->GetMessage(reply.std(), std_member);
    const auto* result = detail.GetDescriptor()->FindFieldByName("result");
    EXPECT_EQ(detail.GetReflection()->GetEnumValue(detail, result), c.code) << c.name;
  }
}

TEST(SelvantoNgClassifier, FamilyReasonCarriesItsTextsAndOthersDoNot) {
  const auto family = reply_for(failure_of(sdk::selvanto_ng::SelvantoNgExceptions(1, Reason::NOT_FOUND_PARAMS_EVENTS)))
                          .std()
                          .selvanto_ng_exception();
  EXPECT_EQ(family.result(), Result::SELVANTO_NG_ERROR_NOT_FOUND_PARAMS_EVENTS);
  EXPECT_EQ(family.message(), "NOT_FOUND_PARAMS_EVENTS");
  EXPECT_EQ(family.technical_message(), "Problema no servico");
  EXPECT_EQ(family.solution(), "Corrija o erro");

  const auto unmapped =
      reply_for(failure_of(sdk::selvanto_ng::SelvantoNgExceptions(1, Reason::CALENDAR_NAME_SIZE_MUST_BE6_OR_LESS)))
          .std()
          .selvanto_ng_exception();
  EXPECT_EQ(unmapped.result(), 0);
  EXPECT_TRUE(unmapped.has_technical_message() && unmapped.has_solution());

  const auto empty_log = reply_for(failure_of(sdk::selvanto_ng::SelvantoNgErrorNoValuesInBuffer())).std();
  EXPECT_TRUE(empty_log.selvanto_ng_exception().message().empty());
  EXPECT_FALSE(empty_log.selvanto_ng_exception().has_technical_message());
  EXPECT_FALSE(empty_log.selvanto_ng_exception().has_solution());

  const auto standard = reply_for(failure_of(std::runtime_error("Evento não encontrado!"))).std();
  EXPECT_EQ(standard.selvanto_ng_exception().message(), "Evento não encontrado!");
  EXPECT_FALSE(standard.selvanto_ng_exception().has_technical_message());
}

// A text that is not UTF-8 would make the reply fail to serialise (and the
// client get nothing): its bad bytes are replaced.
TEST(SelvantoNgClassifier, ATextThatIsNotUtf8StillGivesAReply) {
  const GetDateTimeReply reply = reply_for(failure_of(std::runtime_error("bad \xFF\xC3 byte")));
  std::string wire;
  ASSERT_TRUE(reply.SerializeToString(&wire));
  GetDateTimeReply back;
  ASSERT_TRUE(back.ParseFromString(wire));
  EXPECT_EQ(back.std().selvanto_ng_exception().message(), "bad \xEF\xBF\xBD\xEF\xBF\xBD byte");
}

TEST(SelvantoNgClassifier, AFailureThatIsNoStandardExceptionEndsTheCall) {
  const auto outcome = classify_selvanto_ng(std::make_exception_ptr(42));
  EXPECT_EQ(outcome.kind, tvx::runner::Outcome::Kind::status);
  EXPECT_EQ(outcome.status_code, grpc::StatusCode::UNKNOWN);
}

TEST(ReplySafeText, KeepsUtf8AndReplacesEveryBadByte) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ERROR_WHILE_WRITING_HHU", "ERROR_WHILE_WRITING_HHU"},
      {"não \xE2\x82\xAC \xF0\x9F\x98\x80", "não \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\x80", "\xEF\xBF\xBD"},                                                  // stray continuation
      {"a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},                                // truncated at the end
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(tvx::dlms_kit::reply_safe_text(in), out) << in;
}

TEST(SelvantoNgResets, EventsToSelectorsAndTheRefusal) {
  EXPECT_EQ(tvx::selvanto_ng::exec_reset_registers_from_grpc(tvx::selvanto_ng::CLEAR_EVENT), 0x01);
  EXPECT_EQ(tvx::selvanto_ng::exec_reset_registers_from_grpc(tvx::selvanto_ng::CLEAR_DRPC), 0x11);
  EXPECT_EQ(tvx::selvanto_ng::exec_reset_registers_from_grpc(tvx::selvanto_ng::CLEAR_V_INT), 0x12);
  EXPECT_EQ(tvx::selvanto_ng::exec_reset_registers_from_grpc(tvx::selvanto_ng::CLEAR_V_INT_DRPC), 0x13);
  for (const int other : {0, 5, -1}) {
    try {
      tvx::selvanto_ng::exec_reset_registers_from_grpc(other);
      ADD_FAILURE() << other;
    } catch (const sdk::selvanto_ng::SelvantoNgExceptions& e) {
      EXPECT_EQ(e.reason(), Reason::NOT_FOUND_PARAMS_EVENTS);
    }
  }
}

}  // namespace
