#include "controller/abnt_kit/kit_exceptions.h"

#include <map>
#include <string>

#include "utils/utils_exceptions.h"

namespace tvx::abnt_kit {

namespace {

template <typename Failure>
std::exception_ptr raise_one() {
  return std::make_exception_ptr(Failure());
}

template <typename Failure>
FailureClass row(const char* qualified_name) {
  return {qualified_name, Failure().what(), &raise_one<Failure>};
}

// Coded classes are listed with code 0.
template <typename Failure>
std::exception_ptr raise_coded() {
  return std::make_exception_ptr(Failure(0));
}

}  // namespace

const std::vector<FailureClass>& failure_classes() {
  static const std::vector<FailureClass> classes = {
      {"tvx::mirath_ng_plus::MirathNgPlusExceptionErrors", "MirathNgPlusExceptions",
       &raise_coded<mirath_ng_plus::MirathNgPlusExceptionErrors>},
      {"tvx::mirath_ng_plus::DisplayConfigurationsExceptions", "DisplayConfigurationsExceptions",
       &raise_coded<mirath_ng_plus::DisplayConfigurationsExceptions>},
      row<tvx::mirath_ng_plus::MirathNgPlusErrorCouldNotFindUserOutputInThisPort>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorCouldNotFindUserOutputInThisPort"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorEnergyOperationModeInvalid>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorEnergyOperationModeInvalid"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorUnknownHeaderParamaterException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorUnknownHeaderParamaterException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMonthFieldSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMonthFieldSizeException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidYearFieldSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidYearFieldSizeException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorYearValueIsOutOfRangeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorYearValueIsOutOfRangeException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidPasswordSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidPasswordSizeException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorTheNUmberOfSavedDiagnosesMustNotExceed200>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorTheNUmberOfSavedDiagnosesMustNotExceed200"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListIsEmpty>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListIsEmpty"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListDoesNotContainThisID>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListDoesNotContainThisID"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidNumberOfNationalHolidaysException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidNumberOfNationalHolidaysException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumNumberOfHolidaysIs50Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumNumberOfHolidaysIs50Exception"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorSelectAtLeastOneHolidayException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorSelectAtLeastOneHolidayException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumPeakSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumPeakSize4Exception"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumOffPeakSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumOffPeakSize4Exception"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumReservedSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumReservedSize4Exception"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumTariffDSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumTariffDSize4Exception"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorInstallCodeSizeMustToBe14ParamsFieldException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInstallCodeSizeMustToBe14ParamsFieldException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorBothPasswordsMustToBeTheSameException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorBothPasswordsMustToBeTheSameException"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorLoadProfileIntervalSelectionInvalid>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorLoadProfileIntervalSelectionInvalid"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorIntervalOnTotalLoadProfileCannotBe0>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorIntervalOnTotalLoadProfileCannotBe0"),
      row<tvx::mirath_ng_plus::MirathNgPlusErrorIntervalLoadProfileCannotBeConverted>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorIntervalLoadProfileCannotBeConverted"),
      row<tvx::mirath_ng_plus::ext::MirathNgPlusExtErrorNumberOfSecondsOutOfRangeException>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusExtErrorNumberOfSecondsOutOfRangeException"),
      row<tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidIntegerDigitsEnumException>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidIntegerDigitsEnumException"),
      row<tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidDisplayCodesEnumException>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidDisplayCodesEnumException"),
      row<tvx::mirath_ng_plus::ext::MirathNgPlusErrorMaximumNumberOfDisplaysIs25Exception>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorMaximumNumberOfDisplaysIs25Exception"),
      row<tvx::mirath_ng_plus::ext::MirathNgPlusErrorMeterWithNoDataOnChangeLog>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorMeterWithNoDataOnChangeLog"),
      row<sdk::abnt::MirathNgPlusErrorInvalidEnabledDisabledEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidEnabledDisabledEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidActiveInactiveEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidActiveInactiveEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidClockAdjustOptionsEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidClockAdjustOptionsEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidDemandIntervalEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidDemandIntervalEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidEnergyOperationModeEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidEnergyOperationModeEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidInstallationCodeConditionEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidInstallationCodeConditionEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileIntervalEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidLoadProfileIntervalEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidPasswordFormatEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidPasswordFormatEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidReactiveSegmentsEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidReactiveSegmentsEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException>(
          "sdk::abnt::MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidTariffExecutionEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTariffExecutionEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException"),
      row<sdk::abnt::MirathNgPlusErrorInvalidTypeOfHolidayUpdateException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTypeOfHolidayUpdateException"),
      row<sdk::abnt::TolmThsErrorInvalidExtendedUserOutputEnumException>(
          "sdk::abnt::TolmThsErrorInvalidExtendedUserOutputEnumException"),
      row<sdk::abnt::TolmThsErrorInvalidUserOutputTypeEnumException>(
          "sdk::abnt::TolmThsErrorInvalidUserOutputTypeEnumException"),
      row<sdk::utils::TolmThsErrorInvalidStringSizeToConvertToArrayException>(
          "sdk::utils::TolmThsErrorInvalidStringSizeToConvertToArrayException"),
      row<sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException>(
          "sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException"),
      row<sdk::utils::MirathNgPlusErrorInvalidMonthFieldSizeException>(
          "sdk::utils::MirathNgPlusErrorInvalidMonthFieldSizeException"),
      row<sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException>(
          "sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException"),
      row<sdk::utils::MirathNgPlusErrorYearValueIsOutOfRangeException>(
          "sdk::utils::MirathNgPlusErrorYearValueIsOutOfRangeException"),
  };
  return classes;
}

const std::vector<NamesakeGroup>& namesake_groups() {
  static const std::vector<NamesakeGroup> groups = [] {
    std::map<std::string, std::vector<FailureClass>> by_name;
    for (const FailureClass& c : failure_classes()) by_name[c.name].push_back(c);
    std::vector<NamesakeGroup> found;
    for (const FailureClass& c : failure_classes()) {
      auto& members = by_name[c.name];
      if (members.size() < 2) continue;
      found.push_back({c.name, members});
      members.clear();  // one group per name, in the order of the first member
    }
    return found;
  }();
  return groups;
}

}  // namespace tvx::abnt_kit
