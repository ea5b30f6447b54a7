#include "controller/abnt_kit/kit_exceptions.h"

#include <map>
#include <string>

#include "utils/utils_exceptions.h"

namespace tvx::abnt_kit {

namespace {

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
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorCouldNotFindUserOutputInThisPort>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorCouldNotFindUserOutputInThisPort"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorEnergyOperationModeInvalid>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorEnergyOperationModeInvalid"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorUnknownHeaderParamaterException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorUnknownHeaderParamaterException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMonthFieldSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMonthFieldSizeException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidYearFieldSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidYearFieldSizeException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorYearValueIsOutOfRangeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorYearValueIsOutOfRangeException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidPasswordSizeException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidPasswordSizeException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorTheNUmberOfSavedDiagnosesMustNotExceed200>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorTheNUmberOfSavedDiagnosesMustNotExceed200"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListIsEmpty>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListIsEmpty"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListDoesNotContainThisID>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorDiagnosticsListDoesNotContainThisID"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidNumberOfNationalHolidaysException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInvalidNumberOfNationalHolidaysException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumNumberOfHolidaysIs50Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumNumberOfHolidaysIs50Exception"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorSelectAtLeastOneHolidayException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorSelectAtLeastOneHolidayException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumPeakSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumPeakSize4Exception"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumOffPeakSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumOffPeakSize4Exception"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumReservedSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumReservedSize4Exception"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumTariffDSize4Exception>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorMaximumTariffDSize4Exception"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorInstallCodeSizeMustToBe14ParamsFieldException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorInstallCodeSizeMustToBe14ParamsFieldException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorBothPasswordsMustToBeTheSameException>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorBothPasswordsMustToBeTheSameException"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorLoadProfileIntervalSelectionInvalid>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorLoadProfileIntervalSelectionInvalid"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorIntervalOnTotalLoadProfileCannotBe0>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorIntervalOnTotalLoadProfileCannotBe0"),
      failure_class<tvx::mirath_ng_plus::MirathNgPlusErrorIntervalLoadProfileCannotBeConverted>(
          "tvx::mirath_ng_plus::MirathNgPlusErrorIntervalLoadProfileCannotBeConverted"),
      failure_class<tvx::mirath_ng_plus::ext::MirathNgPlusExtErrorNumberOfSecondsOutOfRangeException>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusExtErrorNumberOfSecondsOutOfRangeException"),
      failure_class<tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidIntegerDigitsEnumException>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidIntegerDigitsEnumException"),
      failure_class<tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidDisplayCodesEnumException>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorInvalidDisplayCodesEnumException"),
      failure_class<tvx::mirath_ng_plus::ext::MirathNgPlusErrorMaximumNumberOfDisplaysIs25Exception>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorMaximumNumberOfDisplaysIs25Exception"),
      failure_class<tvx::mirath_ng_plus::ext::MirathNgPlusErrorMeterWithNoDataOnChangeLog>(
          "tvx::mirath_ng_plus::ext::MirathNgPlusErrorMeterWithNoDataOnChangeLog"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidEnabledDisabledEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidEnabledDisabledEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidActiveInactiveEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidActiveInactiveEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidClockAdjustOptionsEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidClockAdjustOptionsEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidDemandIntervalEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidDemandIntervalEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidEnergyOperationModeEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidEnergyOperationModeEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidInstallationCodeConditionEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidInstallationCodeConditionEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileIntervalEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidLoadProfileIntervalEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidPasswordFormatEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidPasswordFormatEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidReactiveSegmentsEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidReactiveSegmentsEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException>(
          "sdk::abnt::MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidTariffExecutionEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTariffExecutionEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException"),
      failure_class<sdk::abnt::MirathNgPlusErrorInvalidTypeOfHolidayUpdateException>(
          "sdk::abnt::MirathNgPlusErrorInvalidTypeOfHolidayUpdateException"),
      failure_class<sdk::abnt::TolmThsErrorInvalidExtendedUserOutputEnumException>(
          "sdk::abnt::TolmThsErrorInvalidExtendedUserOutputEnumException"),
      failure_class<sdk::abnt::TolmThsErrorInvalidUserOutputTypeEnumException>(
          "sdk::abnt::TolmThsErrorInvalidUserOutputTypeEnumException"),
      failure_class<sdk::utils::TolmThsErrorInvalidStringSizeToConvertToArrayException>(
          "sdk::utils::TolmThsErrorInvalidStringSizeToConvertToArrayException"),
      failure_class<sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException>(
          "sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException"),
      failure_class<sdk::utils::MirathNgPlusErrorInvalidMonthFieldSizeException>(
          "sdk::utils::MirathNgPlusErrorInvalidMonthFieldSizeException"),
      failure_class<sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException>(
          "sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException"),
      failure_class<sdk::utils::MirathNgPlusErrorYearValueIsOutOfRangeException>(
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
