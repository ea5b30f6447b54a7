// The family's catch list: every class a Tolm THS call can raise has a row
// with a reason of the member its kind belongs to; namesakes in another
// namespace answer like the class they are named after; what no row names
// takes the generic reason.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "abnt/abnt_exceptions.h"
#include "controller/abnt_kit/abnt_session.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/tolm_ths/tolm_ths_exceptions.h"
#include "phy/phy_exceptions.h"
#include "services/tolm_ths/tolm_ths_failures.h"
#include "utils/utils_exceptions.h"

namespace {

using tvx::abnt_kit::FailureClass;
using tvx::runner::Outcome;

constexpr int kGeneric = 139;  // TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK

Outcome classify(const FailureClass& c) { return tvx::tolm_ths::classify_tolm_ths(c.make()); }

bool is_ext(const FailureClass& c) { return std::string(c.qualified_name).rfind("tvx::tolm_ths::ext::", 0) == 0; }

// Every class of the family (the Ext service has its own list), of the
// session set-up and of the shared namesakes.
std::vector<FailureClass> thrown_classes() {
  std::vector<FailureClass> all;
  for (const FailureClass& c : tvx::tolm_ths::family_failure_classes()) {
    if (!is_ext(c)) all.push_back(c);
  }
  for (const FailureClass& c : tvx::abnt_kit::session_failure_classes()) all.push_back(c);
  for (const auto& group : tvx::abnt_kit::namesake_groups()) {
    for (const FailureClass& c : group.members) all.push_back(c);
  }
  return all;
}

TEST(TolmThsFailures, EveryClassThrownHasARow) {
  for (const FailureClass& c : thrown_classes()) {
    SCOPED_TRACE(c.qualified_name);
    const Outcome outcome = classify(c);
    EXPECT_EQ(outcome.kind, Outcome::Kind::reply);
    // A row never prints; only the fall-through does.
    EXPECT_FALSE(outcome.print_after_reply) << "no row";
  }
}

struct Case {
  const char* name;
  std::exception_ptr failure;
  const char* member;
  int code;
};

TEST(TolmThsFailures, RowsGiveTheirMemberAndCode) {
  const std::vector<Case> cases = {
      {"open error", std::make_exception_ptr(sdk::phy::PhyExceptionOpenError()), "std.phy_exception.result", 2},
      {"time-out", std::make_exception_ptr(sdk::phy::PhyExceptionTimeout()), "std.phy_exception.result", 1},
      {"cancelled", std::make_exception_ptr(sdk::phy::PhyExceptionCancelled()), "std.phy_exception.result", 9},
      {"unknown PHY", std::make_exception_ptr(tvx::phy::PhyExceptionUnknownPhy()), "std.phy_exception.result", 3},
      {"reader size", std::make_exception_ptr(sdk::abnt::AbntErrorInvalidReaderNumberSize()),
       "std.abnt_exception.result", 1},
      {"CRC", std::make_exception_ptr(sdk::abnt::AbntErrorInvalidCrc()), "std.abnt_exception.result", 2},
      {"not implemented", std::make_exception_ptr(sdk::abnt::AbntErrorCmdNotImplemented()), "std.abnt_exception.result",
       4},
      {"ACK", std::make_exception_ptr(sdk::abnt::AbntErrorAck()), "std.abnt_exception.result", 7},
      {"parser", std::make_exception_ptr(sdk::abnt::AbntParserError()), "std.abnt_exception.result", 25},
      {"internal, code 0", std::make_exception_ptr(sdk::abnt::AbntErrorInternal()), "std.abnt_exception.result", 0},
      {"unknown header", std::make_exception_ptr(tvx::tolm_ths::TolmThsErrorUnknownHeaderParamaterException()),
       "std.tolm_ths_exception.result", 7},
      {"firmware file", std::make_exception_ptr(tvx::tolm_ths::TolmThsErrorNonExistentFileException()),
       "std.tolm_ths_exception.result", 39},
      {"channel group", std::make_exception_ptr(tvx::tolm_ths::TolmThsErrorInvalidGroupChannelException()),
       "std.tolm_ths_exception.result", 29},
      {"channel group, shared converter",
       std::make_exception_ptr(sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException()),
       "std.tolm_ths_exception.result", 29},
      {"hash", std::make_exception_ptr(tvx::tolm_ths::TolmThsErrorInvalidHashJson()), "std.tolm_ths_exception.result",
       145},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = tvx::tolm_ths::classify_tolm_ths(c.failure);
    EXPECT_STREQ(outcome.code_field, c.member);
    EXPECT_EQ(outcome.code, c.code);
  }
}

// The date, time and number classes of the text utilities and the shared
// enumeration converters answer with the reason of their namesake.
TEST(TolmThsFailures, NamesakesAnswerLikeTheClassTheyAreNamedAfter) {
  const std::vector<Case> cases = {
      {"date", std::make_exception_ptr(sdk::utils::TolmThsErrorInvalidDateException()), "", 55},
      {"day size", std::make_exception_ptr(sdk::utils::TolmThsErrorInvalidDayFieldSizeException()), "", 43},
      {"month size", std::make_exception_ptr(sdk::utils::TolmThsErrorInvalidMonthFieldSizeException()), "", 44},
      {"year size", std::make_exception_ptr(sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException()), "", 45},
      {"hour size", std::make_exception_ptr(sdk::utils::TolmThsErrorInvalidHourFieldSizeException()), "", 51},
      {"minute size", std::make_exception_ptr(sdk::utils::TolmThsErrorInvalidMinuteFieldSizeException()), "", 52},
      {"second size", std::make_exception_ptr(sdk::utils::MirathNgPlusErrorInvalidSecondFieldSizeException()), "", 53},
      {"tariff", std::make_exception_ptr(sdk::abnt::MirathNgPlusErrorInvalidTariffExecutionEnumException()), "", 72},
      {"division",
       std::make_exception_ptr(sdk::abnt::MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException()), "",
       99},
      {"number format", std::make_exception_ptr(sdk::utils::TolmThsErrorInvalidNumberFormatInStringFieldException()),
       "", 114},
      {"year value", std::make_exception_ptr(sdk::utils::MirathNgPlusErrorYearValueIsOutOfRangeException()), "", 119},
      {"hour value", std::make_exception_ptr(sdk::utils::MirathNgPlusErrorHourValueIsOutOfRangeException()), "", 125},
      {"minute value", std::make_exception_ptr(sdk::utils::MirathNgPlusErrorMinuteValueIsOutOfRangeException()), "",
       126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = tvx::tolm_ths::classify_tolm_ths(c.failure);
    EXPECT_STREQ(outcome.code_field, "std.tolm_ths_exception.result");
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_FALSE(outcome.print_after_reply);
  }
}

TEST(TolmThsFailures, WhatNoRowNamesTakesTheGenericReason) {
  // A standard failure: its text goes to standard output after the reply.
  const Outcome standard = tvx::tolm_ths::classify_tolm_ths(std::make_exception_ptr(std::out_of_range("index 9")));
  EXPECT_EQ(standard.code, kGeneric);
  EXPECT_TRUE(standard.print_after_reply);
  EXPECT_EQ(standard.message, "index 9");
  // Anything else: the same reason, nothing printed.
  const Outcome other = tvx::tolm_ths::classify_tolm_ths(std::make_exception_ptr(42));
  EXPECT_STREQ(other.code_field, "std.tolm_ths_exception.result");
  EXPECT_EQ(other.code, kGeneric);
  EXPECT_FALSE(other.print_after_reply);
}

TEST(TolmThsFailures, FamilyClassesSayTheirNames) {
  for (const FailureClass& c : tvx::tolm_ths::family_failure_classes()) {
    const std::string q = c.qualified_name;
    const std::string last = q.substr(q.rfind("::") + 2);
    if (last == "TolmThsErrorCouldNotWriteOutFactoryMode") {
      EXPECT_STREQ(c.name, "TolmThsErrorCouldNotWriteOutFacModeConstants");
    } else if (last != "TolmThsExtErrorInvalidStandardEnabledDisabledEnumException" &&
               last != "TolmThsExtErrorMissingRtcTestParamsException") {
      EXPECT_EQ(last, c.name);
    }
  }
}

}  // namespace
