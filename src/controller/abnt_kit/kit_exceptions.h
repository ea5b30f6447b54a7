#pragma once
// Failures of the ABNT families' device layers and of the converters they
// share: one class per cause, derived from std::exception alone, thrown by
// value with no message; what() is the class's own name. Two classes carry an
// internal code that the family turns into a reply reason through its tables.
//
// Several names exist in more than one namespace (a date-field failure of the
// text utilities and the family's own one). They stay distinct types: each
// family's catch list names every member, and failure_classes() /
// namesake_groups() let its test check that it does.
#include <cstdint>
#include <exception>
#include <vector>

namespace tvx::mirath_ng_plus {

// An internal error number of the device layer; what() never shows it.
class MirathNgPlusExceptionErrors : public std::exception {
 public:
  explicit MirathNgPlusExceptionErrors(const std::int32_t& code) : code_(code) {}
  const char* what() const noexcept override { return "MirathNgPlusExceptions"; }
  std::int32_t code() const { return code_; }

 private:
  std::int32_t code_;
};

// A refused display configuration; the codes are those of DisplayCheck.
class DisplayConfigurationsExceptions : public std::exception {
 public:
  explicit DisplayConfigurationsExceptions(const std::int32_t& code) : code_(code) {}
  const char* what() const noexcept override { return "DisplayConfigurationsExceptions"; }
  std::int32_t code() const { return code_; }

 private:
  std::int32_t code_;
};

// Codes of DisplayConfigurationsExceptions.
enum DisplayCheck : std::int32_t {
  kMoreThan96Screens = 0,
  kMoreThan25ScreensOn7021 = 1,
  kEnergyDigitsNotFiveOrSix = 2,
  kIntegerDemandDigitsNot3To6 = 3,
  kDecimalDemandDigitsNot0To3 = 4,
  kDemandDigitsNotTotallingSix = 5,
  kUnusedDisplayCheck = 6,  // never raised; it has a reply reason all the same
  kCenterDisplayWithSixEnergyDigits = 7,
  kScreenNotOn7021 = 8,
  k7023ParametersFor7021 = 9,
  k7021ParametersFor7023 = 10,
  kRepeatedScreenOn7021 = 11,
  kInvalidCenterDisplayState = 12,
  kInvalidDisplayCodesObisState = 13,
};

struct MirathNgPlusErrorCouldNotFindUserOutputInThisPort : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorCouldNotFindUserOutputInThisPort"; }
};
struct MirathNgPlusErrorEnergyOperationModeInvalid : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorEnergyOperationModeInvalid"; }
};
struct MirathNgPlusErrorUnknownHeaderParamaterException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorUnknownHeaderParamaterException"; }
};
struct MirathNgPlusErrorInvalidDayFieldSizeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidDayFieldSizeException"; }
};
struct MirathNgPlusErrorInvalidMonthFieldSizeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidMonthFieldSizeException"; }
};
struct MirathNgPlusErrorInvalidYearFieldSizeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidYearFieldSizeException"; }
};
struct MirathNgPlusErrorYearValueIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorYearValueIsOutOfRangeException"; }
};
struct MirathNgPlusErrorInvalidPasswordSizeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidPasswordSizeException"; }
};
struct MirathNgPlusErrorTheNUmberOfSavedDiagnosesMustNotExceed200 : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorTheNUmberOfSavedDiagnosesMustNotExceed200"; }
};
struct MirathNgPlusErrorDiagnosticsListIsEmpty : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorDiagnosticsListIsEmpty"; }
};
struct MirathNgPlusErrorDiagnosticsListDoesNotContainThisID : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorDiagnosticsListDoesNotContainThisID"; }
};
struct MirathNgPlusErrorInvalidNumberOfNationalHolidaysException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidNumberOfNationalHolidaysException"; }
};
struct MirathNgPlusErrorMaximumNumberOfHolidaysIs50Exception : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMaximumNumberOfHolidaysIs50Exception"; }
};
struct MirathNgPlusErrorSelectAtLeastOneHolidayException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorSelectAtLeastOneHolidayException"; }
};
struct MirathNgPlusErrorMaximumPeakSize4Exception : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMaximumPeakSize4Exception"; }
};
struct MirathNgPlusErrorMaximumOffPeakSize4Exception : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMaximumOffPeakSize4Exception"; }
};
struct MirathNgPlusErrorMaximumReservedSize4Exception : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMaximumReservedSize4Exception"; }
};
struct MirathNgPlusErrorMaximumTariffDSize4Exception : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMaximumTariffDSize4Exception"; }
};
struct MirathNgPlusErrorInstallCodeSizeMustToBe14ParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusErrorInstallCodeSizeMustToBe14ParamsFieldException";
  }
};
struct MirathNgPlusErrorBothPasswordsMustToBeTheSameException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorBothPasswordsMustToBeTheSameException"; }
};
struct MirathNgPlusErrorLoadProfileIntervalSelectionInvalid : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorLoadProfileIntervalSelectionInvalid"; }
};
struct MirathNgPlusErrorIntervalOnTotalLoadProfileCannotBe0 : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorIntervalOnTotalLoadProfileCannotBe0"; }
};
struct MirathNgPlusErrorIntervalLoadProfileCannotBeConverted : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorIntervalLoadProfileCannotBeConverted"; }
};

}  // namespace tvx::mirath_ng_plus

namespace tvx::mirath_ng_plus::ext {

struct MirathNgPlusExtErrorNumberOfSecondsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusExtErrorNumberOfSecondsOutOfRangeException"; }
};
struct MirathNgPlusErrorInvalidIntegerDigitsEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidIntegerDigitsEnumException"; }
};
struct MirathNgPlusErrorInvalidDisplayCodesEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidDisplayCodesEnumException"; }
};
struct MirathNgPlusErrorMaximumNumberOfDisplaysIs25Exception : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMaximumNumberOfDisplaysIs25Exception"; }
};
struct MirathNgPlusErrorMeterWithNoDataOnChangeLog : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorMeterWithNoDataOnChangeLog"; }
};

}  // namespace tvx::mirath_ng_plus::ext

// Request-side enumeration converters shared by the ABNT families.
namespace sdk::abnt {

struct MirathNgPlusErrorInvalidEnabledDisabledEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidEnabledDisabledEnumException"; }
};
struct MirathNgPlusErrorInvalidActiveInactiveEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidActiveInactiveEnumException"; }
};
struct MirathNgPlusErrorInvalidChannelGroupEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidChannelGroupEnumException"; }
};
struct MirathNgPlusErrorInvalidClockAdjustOptionsEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidClockAdjustOptionsEnumException"; }
};
struct MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException"; }
};
struct MirathNgPlusErrorInvalidDemandIntervalEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidDemandIntervalEnumException"; }
};
struct MirathNgPlusErrorInvalidEnergyOperationModeEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidEnergyOperationModeEnumException"; }
};
struct MirathNgPlusErrorInvalidInstallationCodeConditionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusErrorInvalidInstallationCodeConditionEnumException";
  }
};
struct MirathNgPlusErrorInvalidLoadProfileIntervalEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidLoadProfileIntervalEnumException"; }
};
struct MirathNgPlusErrorInvalidPasswordFormatEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidPasswordFormatEnumException"; }
};
struct MirathNgPlusErrorInvalidReactiveSegmentsEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidReactiveSegmentsEnumException"; }
};
struct MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException";
  }
};
struct MirathNgPlusErrorInvalidTariffExecutionEnumException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidTariffExecutionEnumException"; }
};
struct MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException";
  }
};
struct MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException : std::exception {
  const char* what() const noexcept override {
    return "MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException";
  }
};
struct MirathNgPlusErrorInvalidTypeOfHolidayUpdateException : std::exception {
  const char* what() const noexcept override { return "MirathNgPlusErrorInvalidTypeOfHolidayUpdateException"; }
};
struct TolmThsErrorInvalidExtendedUserOutputEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidExtendedUserOutputEnumException"; }
};
struct TolmThsErrorInvalidUserOutputTypeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidUserOutputTypeEnumException"; }
};

}  // namespace sdk::abnt

namespace sdk::utils {

// ASCII text of the wrong length for a fixed byte array.
struct TolmThsErrorInvalidStringSizeToConvertToArrayException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidStringSizeToConvertToArrayException"; }
};

}  // namespace sdk::utils

namespace tvx::abnt_kit {

// One failure class: its qualified name and a way to raise it, so a family's
// test can hand every class to its classifier.
struct FailureClass {
  const char* qualified_name;
  const char* name;  // what() of a default-constructed object
  std::exception_ptr (*make)();
};

template <typename Failure>
std::exception_ptr raise_failure() {
  return std::make_exception_ptr(Failure());
}

template <typename Failure>
FailureClass failure_class(const char* qualified_name) {
  return {qualified_name, Failure().what(), &raise_failure<Failure>};
}

// Every class above, plus the date-field classes of the text utilities that
// share a name with one of them.
const std::vector<FailureClass>& failure_classes();

// Classes of one unqualified name found in more than one namespace.
struct NamesakeGroup {
  const char* name;
  std::vector<FailureClass> members;
};
const std::vector<NamesakeGroup>& namesake_groups();

}  // namespace tvx::abnt_kit
