// The family's catch list: every class the family and the layers below it
// raise has its row; the coded failures go through their tables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "abnt/abnt_exceptions.h"
#include "controller/abnt_kit/abnt_session.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_exceptions.h"
#include "controller/mirath_ng_plus/reason_tables.h"
#include "mirath_ng_plus/current_parameters.pb.h"
#include "phy/phy_exceptions.h"
#include "services/mirath_ng_plus/mirath_ng_plus_failures.h"
#include "utils/utils_exceptions.h"

namespace tvx::mirath_ng_plus {
namespace {

using abnt_kit::failure_class;
using abnt_kit::FailureClass;
constexpr int kMissingException = 61;

// The service's own classes, beside the kit's.
std::vector<FailureClass> family_classes() {
  return {
      failure_class<MirathNgPlusErrorNumberOfHoursOutOfRangeException>(
          "MirathNgPlusErrorNumberOfHoursOutOfRangeException"),
      failure_class<MirathNgPlusErrorNumberOfDaysOutOfRangeException>(
          "MirathNgPlusErrorNumberOfDaysOutOfRangeException"),
      failure_class<MirathNgPlusErrorFieldNumberOfHoursRequiredException>("FieldNumberOfHoursRequired"),
      failure_class<MirathNgPlusErrorFieldNumberOfDaysRequiredException>("FieldNumberOfDaysRequired"),
      failure_class<MirathNgPlusErrorInvalidFieldAreFilledException>("InvalidFieldAreFilled"),
      failure_class<MirathNgPlusErrorMinValueEntriesPerDataPageIsOneException>("MinValueEntriesPerDataPageIsOne"),
      failure_class<MirathNgPlusErrorMaxEntriesPerDataPage65535Exception>("MaxEntriesPerDataPage65535"),
      failure_class<MirathNgPlusErrorNoMassMemoryRegistersException>("NoMassMemoryRegisters"),
      failure_class<MirathNgPlusErrorMissingSetDateFieldException>("MissingSetDateField"),
      failure_class<MirathNgPlusErrorSelectOnlyOneSetDateFieldException>("SelectOnlyOneSetDateField"),
      failure_class<MirathNgPlusErrorMissingSetTimeFieldException>("MissingSetTimeField"),
      failure_class<MirathNgPlusErrorSelectOnlyOneSetTimeFieldException>("SelectOnlyOneSetTimeField"),
      failure_class<MirathNgPlusErrorMissingSetNationalHolidaysFieldException>("MissingSetNationalHolidaysField"),
      failure_class<MirathNgPlusErrorMissingSetSchedulesSegmentsFieldException>("MissingSetSchedulesSegmentsField"),
      failure_class<MirathNgPlusErrorMissingSetSummerTimeParamsFieldException>("MissingSetSummerTimeParamsField"),
      failure_class<MirathNgPlusErrorMissingInstallationCodeParamsFieldException>("MissingInstallationCodeParams"),
      failure_class<MirathNgPlusErrorMissingRegistersModeParamsFieldException>("MissingRegistersModeParams"),
      failure_class<MirathNgPlusErrorMissingSetReservedTimeParamsFieldException>("MissingSetReservedTimeParams"),
      failure_class<MirathNgPlusErrorMissingSegmentsSchedulesSartudaysSundaysHolidaysParamsFieldException>(
          "MissingSegmentsSchedulesParams"),
      failure_class<MirathNgPlusErrorMissingSetPasswordProgrammingFieldException>("MissingSetPasswordProgramming"),
      failure_class<MirathNgPlusErrorMissingLoadProfileParamsFieldException>("MissingLoadProfileParams"),
      failure_class<MirathNgPlusErrorMissingCurrentTotalizersParamsFieldException>("MissingCurrentTotalizersParams"),
      failure_class<MirathNgPlusErrorMissingUserOutputEncryptedInformationException>("MissingUserOutputEncrypted"),
      failure_class<MirathNgPlusErrorMissingExportationFileParParamsException>("MissingExportationFileParParams"),
      failure_class<ext::MirathNgPlusErrorInvalidReadingModeEnumException>("ext::InvalidReadingModeEnum"),
      failure_class<ext::MirathNgPlusExtErrorMissingExecClockTestParamsFieldException>("ext::MissingExecClockTest"),
      failure_class<ext::MirathNgPlusExtErrorMissingMassConfigurationDisplayParamsFieldException>(
          "ext::MissingMassConfigurationDisplay"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileReadingModeEnumException>(
          "sdk::abnt::InvalidLoadProfileReadingModeEnum"),
  };
}

// Classes with no row in any copy of the table and no namesake in the
// reason enum: they report the generic failure.
const std::set<std::string> kGenericFailures = {
    "MirathNgPlusErrorEnergyOperationModeInvalid",
    "MirathNgPlusErrorInvalidClockAdjustOptionsEnumException",
    "MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException",
    "MirathNgPlusErrorInvalidDemandIntervalEnumException",
    "MirathNgPlusErrorInvalidReactiveSegmentsEnumException",
    "MirathNgPlusErrorInvalidTariffExecutionEnumException",
    "MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException",
    "MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException",
    "TolmThsErrorInvalidExtendedUserOutputEnumException",
    "TolmThsErrorInvalidUserOutputTypeEnumException",
    "InvalidStringHexadecimalArgument",
    "InvalidStringSizeToConvertToArrayException",
};

bool sets_reply(const runner::Outcome& outcome) {
  MirathNgPlusCurrentParametersReply reply;
  runner::fill_failure(reply, outcome);  // a path the reply lacks throws
  return reply.has_std();
}

TEST(MirathNgPlusFailures, EveryRaisedClassHasARow) {
  std::vector<FailureClass> classes = abnt_kit::failure_classes();
  for (const FailureClass& c : abnt_kit::session_failure_classes()) classes.push_back(c);
  for (const FailureClass& c : family_classes()) classes.push_back(c);
  for (const FailureClass& c : classes) {
    const runner::Outcome outcome = classify_mirath_ng_plus(c.make());
    ASSERT_EQ(outcome.kind, runner::Outcome::Kind::reply) << c.qualified_name;
    EXPECT_TRUE(sets_reply(outcome)) << c.qualified_name;
    const bool generic =
        std::string(outcome.code_field) == "std.mirath_ng_plus_exception.result" && outcome.code == kMissingException;
    EXPECT_EQ(generic, kGenericFailures.count(c.name) == 1) << c.qualified_name << " gives " << outcome.code;
  }
}

TEST(MirathNgPlusFailures, RowsOfEachLayer) {
  struct Case {
    std::exception_ptr failure;
    std::string field;
    int code;
  };
  const Case cases[] = {
      {std::make_exception_ptr(sdk::phy::PhyExceptionTimeout()), "std.phy_exception.result", 1},
      {std::make_exception_ptr(sdk::phy::PhyExceptionCancelled()), "std.phy_exception.result", 9},
      {std::make_exception_ptr(tvx::phy::PhyExceptionUnknownPhy()), "std.phy_exception.result", 3},
      {std::make_exception_ptr(sdk::abnt::AbntErrorInvalidReaderNumberSize()), "std.abnt_exception.result", 1},
      {std::make_exception_ptr(sdk::abnt::AbntErrorInvalidCrc()), "std.abnt_exception.result", 2},
      {std::make_exception_ptr(sdk::abnt::AbntParserError()), "std.abnt_exception.result", 25},
      {std::make_exception_ptr(MirathNgPlusExceptionErrors(64)), "std.mirath_ng_plus_exception.result", 91},
      {std::make_exception_ptr(MirathNgPlusExceptionErrors(20)), "std.mirath_ng_plus_exception.result", 0},
      {std::make_exception_ptr(DisplayConfigurationsExceptions(12)), "std.mirath_ng_plus_exception.result", 94},
      {std::make_exception_ptr(MirathNgPlusErrorMissingSetReservedTimeParamsFieldException()),
       "std.mirath_ng_plus_exception.result", 39},
      {std::make_exception_ptr(sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException()),
       "std.mirath_ng_plus_exception.result", 27},
      {std::make_exception_ptr(sdk::utils::MirathNgPlusErrorInvalidSecondFieldSizeException()),
       "std.mirath_ng_plus_exception.result", 31},
      {std::make_exception_ptr(ext::MirathNgPlusErrorInvalidReadingModeEnumException()),
       "std.mirath_ng_plus_ext_exception.result", 0},
      // TCP failures have no row of their own: the generic failure.
      {std::make_exception_ptr(sdk::phy::PhyTcpExceptionHostNotFound()), "std.mirath_ng_plus_exception.result", 61},
      {std::make_exception_ptr(std::out_of_range("invalid vector subscript")), "std.mirath_ng_plus_exception.result",
       61},
      {std::make_exception_ptr(42), "std.mirath_ng_plus_exception.result", 61},
  };
  for (const Case& c : cases) {
    const runner::Outcome outcome = classify_mirath_ng_plus(c.failure);
    EXPECT_EQ(outcome.code_field, c.field);
    EXPECT_EQ(outcome.code, c.code) << c.field;
  }
}

TEST(MirathNgPlusFailures, CodedTables) {
  const std::pair<int, int> device[] = {{0, 6},   {7, 7},   {20, 0},  {28, 0}, {52, 67}, {60, 89},
                                        {61, 87}, {64, 91}, {66, 93}, {67, 0}, {-1, 0}};
  for (const auto& [code, reason] : device) EXPECT_EQ(mirath_ng_plus_error_to_reason(code), reason) << code;
  const std::pair<int, int> display[] = {{0, 79}, {6, 77}, {13, 95}, {14, 0}, {-1, 0}};
  for (const auto& [code, reason] : display) EXPECT_EQ(display_configuration_error_to_reason(code), reason) << code;
  // Every internal code the device layer raises has a reason.
  for (int code :
       {kInvalidScreen, kInvalidScreenByte, kNotImplemented, kNotAvailableOnThisModel, kNoDataInLoadProfile}) {
    EXPECT_NE(mirath_ng_plus_error_to_reason(code), 0) << code;
  }
}

}  // namespace
}  // namespace tvx::mirath_ng_plus
