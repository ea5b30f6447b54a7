// The Ext catch list: which member of `std` and which reason each failure
// gets, the catch-all 116 for what no row names, and the namesake classes of
// the shared parsers answered with the reasons that bear their names.
#include "services/tolm_ths_ext/tolm_ths_ext_failures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "abnt/abnt_exceptions.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/tolm_ths/tolm_ths_exceptions.h"
#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"
#include "phy/phy_exceptions.h"
#include "utils/utils_exceptions.h"

namespace {

using tvx::runner::Outcome;
using tvx::tolm_ths::classify_tolm_ths_ext;
namespace ext = tvx::tolm_ths::ext;

constexpr const char* kPhy = "std.phy_exception.result";
constexpr const char* kAbnt = "std.abnt_exception.result";
constexpr const char* kTolmThs = "std.tolm_ths_exception.result";
constexpr const char* kExt = "std.tolm_ths_ext_exception.result";
constexpr int kCatchAll = 116;

struct Expect {
  const char* member;
  int code;
};

void expect_reply(const Outcome& got, Expect want, const std::string& what) {
  EXPECT_EQ(got.kind, Outcome::Kind::reply) << what;
  ASSERT_NE(got.code_field, nullptr) << what;
  EXPECT_EQ(std::string(got.code_field), want.member) << what;
  EXPECT_EQ(got.code, want.code) << what;
  EXPECT_FALSE(got.log) << what;
  EXPECT_FALSE(got.print_after_reply) << what;
}

template <typename Failure>
Outcome classify(Failure failure) {
  return classify_tolm_ths_ext(std::make_exception_ptr(failure));
}

TEST(TolmThsExtFailures, ExtClassesTakeTheirOwnReasons) {
  const auto& classes = ext::ext_failure_classes();
  ASSERT_EQ(classes.size(), 150u);
  for (const auto& c : classes) {
    const Outcome got = classify_tolm_ths_ext(c.make());
    EXPECT_EQ(std::string(got.code_field), kExt) << c.qualified_name;
    EXPECT_NE(got.code, kCatchAll) << c.qualified_name;
  }
  // Spot checks, the ones the clause lists disagreed on included.
  expect_reply(classify(ext::TolmThsExtErrorInvalidStandardEnabledDisabledEnumException()), {kExt, 0}, "enabled");
  expect_reply(classify(ext::TolmThsExtErrorMissingInmetroLogParams()), {kExt, 85}, "inmetro params");
  expect_reply(classify(ext::TolmThsExtErrorInvalidInmetroLogPositionEnumException()), {kExt, 83}, "position");
  expect_reply(classify(ext::TolmThsExtErrorMissingMassConfigurationSwitchParamsException()), {kExt, 32}, "switch");
  expect_reply(classify(ext::TolmThsExtErrorMissingAdjustsRtcFrequencyParamsException()), {kExt, 95}, "rtc");
  expect_reply(classify(ext::TolmThsExtErrorAdjustsRtcFrequencyInvalidArgumentException()), {kExt, 97}, "rtc text");
  expect_reply(classify(ext::TolmThsErrorSecondsToPhaseFailureParamsException()), {kExt, 150}, "seconds");
  expect_reply(classify(ext::TolmThsExtErrorMissingDFlashIntegrityParams()), {kExt, 155}, "integrity");
}

TEST(TolmThsExtFailures, TwoClassesKeepAnOlderText) {
  EXPECT_STREQ(ext::TolmThsExtErrorMissingRtcTestParamsException().what(),
               "TolmThsExtRtcTestSerialNumberParamsException");
  EXPECT_STREQ(ext::TolmThsExtErrorInvalidStandardEnabledDisabledEnumException().what(),
               "TolmThsExtErrorInvalidStandardEnabledDisabledException");
  EXPECT_STREQ(ext::TolmThsExtErrorMissingAlarmsLogParams().what(), "TolmThsExtErrorMissingAlarmsLogParams");
}

// The shared date, time and number parsers raise sdk::utils namesakes of
// Tolm THS and Mirath NG Plus classes; no clause list names them, so they
// take the reasons of their names instead of the catch-all.
TEST(TolmThsExtFailures, NamesakesOfTheSharedParsersTakeTheirNamedReasons) {
  namespace u = sdk::utils;
  struct Case {
    Outcome got;
    int want;
    const char* name;
  };
  const Case cases[] = {
      {classify(u::TolmThsErrorInvalidDayFieldSizeException()), 43, "ths day"},
      {classify(u::TolmThsErrorInvalidMonthFieldSizeException()), 44, "ths month"},
      {classify(u::TolmThsErrorInvalidDateException()), 55, "ths date"},
      {classify(u::TolmThsErrorInvalidHourFieldSizeException()), 51, "ths hour"},
      {classify(u::TolmThsErrorInvalidMinuteFieldSizeException()), 52, "ths minute"},
      {classify(u::TolmThsErrorInvalidNumberFormatInStringFieldException()), 114, "ths number"},
      {classify(u::MirathNgPlusErrorInvalidDayFieldSizeException()), 43, "mirath day"},
      {classify(u::MirathNgPlusErrorInvalidMonthFieldSizeException()), 44, "mirath month"},
      {classify(u::MirathNgPlusErrorInvalidYearFieldSizeException()), 45, "mirath year"},
      {classify(u::MirathNgPlusErrorYearValueIsOutOfRangeException()), 119, "mirath year value"},
      {classify(u::MirathNgPlusErrorInvalidHourFieldSizeException()), 51, "mirath hour"},
      {classify(u::MirathNgPlusErrorInvalidMinuteFieldSizeException()), 52, "mirath minute"},
      {classify(u::MirathNgPlusErrorInvalidSecondFieldSizeException()), 53, "mirath second"},
      {classify(u::MirathNgPlusErrorHourValueIsOutOfRangeException()), 125, "mirath hour value"},
      {classify(u::MirathNgPlusErrorMinuteValueIsOutOfRangeException()), 126, "mirath minute value"},
      {classify(u::MirathNgPlusErrorSecondValueIsOutOfRangeException()), 127, "mirath second value"},
  };
  for (const auto& c : cases) expect_reply(c.got, {kTolmThs, c.want}, c.name);
}

TEST(TolmThsExtFailures, SharedConvertersReportTolmThsReasons) {
  expect_reply(classify(sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException()), {kTolmThs, 29}, "group");
  expect_reply(classify(sdk::abnt::MirathNgPlusErrorInvalidDemandIntervalEnumException()), {kTolmThs, 12}, "demand");
  expect_reply(classify(sdk::utils::InvalidUInt16ArgumentException()), {kTolmThs, 121}, "u16");
  expect_reply(classify(sdk::utils::InvalidUInt8ArgumentException()), {kTolmThs, 122}, "u8");
  expect_reply(classify(sdk::utils::TolmThsErrorInvalidFloatNumberOutOfRangeException()), {kTolmThs, 116}, "float");
  expect_reply(classify(tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException()), {kTolmThs, 43}, "day");
}

// The Tolm THS group: the driver's and converters' classes keep the Tolm THS
// reasons, whose numbers do not follow the rows.
TEST(TolmThsExtFailures, TolmThsClassesReportTolmThsReasons) {
  namespace t = tvx::tolm_ths;
  expect_reply(classify(t::TolmThsErrorNonExistentFileException()), {kTolmThs, 39}, "file");
  expect_reply(classify(t::TolmThsErrorValueInEnergyIntegersFieldOutOfRangeException()), {kTolmThs, 155}, "energy");
  expect_reply(classify(t::TolmThsErrorInvalidConditionOfReactivesEnumException()), {kTolmThs, 49}, "reactives");
  expect_reply(classify(t::TolmThsErrorInvalidMagnitudesEnumValueFieldException()), {kTolmThs, 35}, "magnitudes");
  expect_reply(classify(t::TolmThsErrorUnknownHeaderParamaterException()), {kTolmThs, 7}, "header");
  // A class of the family reaches the Ext catch list with its Tolm THS reason
  // or, when no Ext clause list names it, with the catch-all: never as a
  // transport or link failure.
  for (const auto& c : t::family_failure_classes()) {
    const Outcome got = classify_tolm_ths_ext(c.make());
    const std::string member = got.code_field;
    EXPECT_TRUE(member == kTolmThs || (member == kExt && got.code == kCatchAll)) << c.qualified_name;
  }
}

TEST(TolmThsExtFailures, TransportAndLinkRows) {
  expect_reply(classify(sdk::phy::PhyExceptionOpenError()), {kPhy, 2}, "open");
  expect_reply(classify(sdk::phy::PhyExceptionTimeout()), {kPhy, 1}, "timeout");
  expect_reply(classify(sdk::phy::PhyExceptionCancelled()), {kPhy, 9}, "cancelled");
  expect_reply(classify(tvx::phy::PhyExceptionUnknownPhy()), {kPhy, 3}, "unknown phy");
  expect_reply(classify(tvx::phy::PhyExceptionInvalidParity()), {kPhy, 6}, "parity");
  expect_reply(classify(sdk::abnt::AbntErrorInvalidReaderNumberSize()), {kAbnt, 1}, "reader");
  expect_reply(classify(sdk::abnt::AbntErrorDifferentCmdId()), {kAbnt, 5}, "sub-code");
  expect_reply(classify(sdk::abnt::AbntErrorCmdNotImplemented()), {kAbnt, 4}, "not implemented");
  expect_reply(classify(sdk::abnt::AbntErrorAck()), {kAbnt, 7}, "ack");
  expect_reply(classify(sdk::abnt::AbntErrorInternal()), {kAbnt, 0}, "internal");
  expect_reply(classify(sdk::abnt::AbntParserError()), {kAbnt, 25}, "parser");
}

// The TCP socket failures, the ENQ, a reader number that is no hex text, a
// standard exception and an object of no exception class all end alike.
TEST(TolmThsExtFailures, WhatNoRowNamesTakesTheCatchAll) {
  expect_reply(classify(sdk::phy::PhyTcpExceptionServerRefusedConnection()), {kExt, kCatchAll}, "tcp refused");
  expect_reply(classify(sdk::abnt::AbntErrorEnq()), {kExt, kCatchAll}, "enq");
  expect_reply(classify(sdk::utils::InvalidStringHexadecimalArgument()), {kExt, kCatchAll}, "hex text");
  expect_reply(classify(std::runtime_error("boom")), {kExt, kCatchAll}, "runtime_error");
  expect_reply(classify(std::bad_alloc()), {kExt, kCatchAll}, "bad_alloc");
  expect_reply(classify(42), {kExt, kCatchAll}, "int");
}

}  // namespace
