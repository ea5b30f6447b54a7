#pragma once
// Failures of the Tolm THS driver, its request checks and its parameter file
// (the extended command set keeps its own classes with the Ext service):
// one class per cause, derived from std::exception alone, thrown by value
// with no data; what() is the class's own name (three keep an older text).
// The namespaces matter: a class here and its namesake elsewhere are distinct
// types with distinct rows in the family's catch list.
#include <exception>
#include <vector>

#include "controller/abnt_kit/kit_exceptions.h"

namespace tvx::tolm_ths {

struct TolmThsErrorMissingAutomaticReplacementDemandParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingAutomaticReplacementDemandParamsFieldException";
  }
};
struct TolmThsErrorMissingDisplayGreatnessPresentationTimeParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingDisplayGreatnessPresentationTimeParamsFieldException";
  }
};
struct TolmThsErrorMissingDisplayMagnitudesParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingDisplayMagnitudesParamsFieldException"; }
};
struct TolmThsErrorMissingDivisonBy100ConditionParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingDivisonBy100ConditionParamsFieldException"; }
};
struct TolmThsErrorMissingInstallationCodeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingInstallationCodeParamsFieldException"; }
};
struct TolmThsErrorMissingMultiplicationConstantTCParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingMultiplicationConstantTCParamsFieldException";
  }
};
struct TolmThsErrorMissingMultiplicationConstantTPParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingMultiplicationConstantTPParamsFieldException";
  }
};
struct TolmThsErrorMissingOperationModeEnergyParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingOperationModeEnergyParamsFieldException"; }
};
struct TolmThsErrorMissingParameterDemandInterval : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingParameterDemandInterval"; }
};
struct TolmThsErrorMissingParameterHourlySegments : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingParameterHourlySegments"; }
};
struct TolmThsErrorMissingParameterMultiplicationConstants : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingParameterMultiplicationConstants"; }
};
struct TolmThsErrorMissingParameterNationalHolidays : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingParameterNationalHolidays"; }
};
struct TolmThsErrorMissingProgrammingPasswordParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingProgrammingPasswordParamsFieldException"; }
};
struct TolmThsErrorMissingReactiveTaxesParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingReactiveTaxesParamsFieldException"; }
};
struct TolmThsErrorMissingSegmentsSchedulesSartudaysSundaysHolidaysParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingSegmentsSchedulesSartudaysSundaysHolidaysParamsFieldException";
  }
};
struct TolmThsErrorMissingSetClockWithoutReplacementDemandParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingSetClockWithoutReplacementDemandParamsFieldException";
  }
};
struct TolmThsErrorMissingSetDateFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetDateFieldException"; }
};
struct TolmThsErrorMissingSetDemandIntervalFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetDemandIntervalFieldException"; }
};
struct TolmThsErrorMissingSetDisplayCodesFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetDisplayCodesFieldException"; }
};
struct TolmThsErrorMissingSetHourlySegmentsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetHourlySegmentsFieldException"; }
};
struct TolmThsErrorMissingSetMagnitudesOfChannelsParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingSetMagnitudesOfChannelsParamsFieldException";
  }
};
struct TolmThsErrorMissingSetMultiplicationConstantsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetMultiplicationConstantsFieldException"; }
};
struct TolmThsErrorMissingSetNationalHolidaysFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetNationalHolidaysFieldException"; }
};
struct TolmThsErrorMissingSetOf2SegmentsSchedulesParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingSetOf2SegmentsSchedulesParamsFieldException";
  }
};
struct TolmThsErrorMissingSetReservedHoursParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetReservedHoursParamsFieldException"; }
};
struct TolmThsErrorMissingSetSummerTimeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetSummerTimeParamsFieldException"; }
};
struct TolmThsErrorMissingSetTimeFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetTimeFieldException"; }
};
struct TolmThsErrorMissingTariffTypeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingTariffTypeParamsFieldException"; }
};
struct TolmThsErrorMissingUniversalSchedulePostParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingUniversalSchedulePostParamsFieldException"; }
};
struct TolmThsErrorFieldNumberOfDaysRequiredException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorFieldNumberOfDaysRequiredException"; }
};
struct TolmThsErrorFieldNumberOfHoursRequiredException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorFieldNumberOfHoursRequiredException"; }
};
struct TolmThsErrorFillAllStartDateFieldsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorFillAllStartDateFieldsException"; }
};
struct TolmThsErrorInvalidDateException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidDateException"; }
};
struct TolmThsErrorInvalidDayFieldSizeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidDayFieldSizeException"; }
};
struct TolmThsErrorInvalidDayToReplacementDemandException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidDayToReplacementDemandException"; }
};
struct TolmThsErrorInvalidHourToReplacementDemandException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidHourToReplacementDemandException"; }
};
struct TolmThsErrorInvalidMonthFieldSizeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidMonthFieldSizeException"; }
};
struct TolmThsErrorInvalidNumberOfNationalHolidaysException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidNumberOfNationalHolidaysException"; }
};
struct TolmThsErrorInvalidTypeOfHolidayUpdateException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidTypeOfHolidayUpdateException"; }
};
struct TolmThsErrorInvalidYearFieldSizeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidYearFieldSizeException"; }
};
struct TolmThsErrorMaximumNumberOfHolidaysIs82Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaximumNumberOfHolidaysIs82Exception"; }
};
struct TolmThsErrorNumberOfDaysOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorNumberOfDaysOutOfRangeException"; }
};
struct TolmThsErrorNumberOfHoursOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorNumberOfHoursOutOfRangeException"; }
};
struct TolmThsErrorSelectAtLeastOneHolidayException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSelectAtLeastOneHolidayException"; }
};
struct TolmThsErrorSelectOnlyOneSetDateFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSelectOnlyOneSetDateFieldException"; }
};
struct TolmThsErrorSelectOnlyOneSetTimeFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSelectOnlyOneSetTimeFieldException"; }
};
struct TolmThsErrorSetSummerTimeInvalidParametersException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSetSummerTimeInvalidParametersException"; }
};
struct TolmThsErrorTimeInSecondsIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorTimeInSecondsIsOutOfRangeException"; }
};
struct TolmThsErrorAtLeastOneTariffMustBeConfiguredException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorAtLeastOneTariffMustBeConfiguredException"; }
};
struct TolmThsErrorInvalidSetOf2SegmentsSchedulesConditionEnumException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorInvalidSetOf2SegmentsSchedulesConditionEnumException";
  }
};
struct TolmThsErrorInvalidTariffTypeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidTariffTypeEnumException"; }
};
struct TolmThsErrorInvalidUniversalSchedulePostBehaviorOnSummerTimeEnumException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorInvalidUniversalSchedulePostBehaviorOnSummerTimeEnumException";
  }
};
struct TolmThsErrorMaximumOffPeakSize4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaximumOffPeakSize4Exception"; }
};
struct TolmThsErrorMaximumPeakSize4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaximumPeakSize4Exception"; }
};
struct TolmThsErrorMaximumReservedSize4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaximumReservedSize4Exception"; }
};
struct TolmThsErrorMaximumTariffDSize4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaximumTariffDSize4Exception"; }
};
struct TolmThsErrorMissingFridayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingFridayFieldException"; }
};
struct TolmThsErrorMissingHolidayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingHolidayFieldException"; }
};
struct TolmThsErrorMissingMondayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingMondayFieldException"; }
};
struct TolmThsErrorMissingSaturdayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSaturdayFieldException"; }
};
struct TolmThsErrorMissingSundayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSundayFieldException"; }
};
struct TolmThsErrorMissingThursdayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingThursdayFieldException"; }
};
struct TolmThsErrorMissingTuesdayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingTuesdayFieldException"; }
};
struct TolmThsErrorMissingWednesdayFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingWednesdayFieldException"; }
};
struct TolmThsErrorYouMustSelect2OffpeakTimeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorYouMustSelect2OffpeakTimeException"; }
};
struct TolmThsErrorYouMustSelect2PeakTimeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorYouMustSelect2PeakTimeException"; }
};
struct TolmThsErrorYouMustSelect2ReservedTimeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorYouMustSelect2ReservedTimeException"; }
};
struct TolmThsErrorYouMustSelect2ScheduleDTimeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorYouMustSelect2ScheduleDTimeException"; }
};
struct TolmThsErrorYouSelect2CapacitiveStartTimeInTheSetException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorYouSelect2CapacitiveStartTimeInTheSetException"; }
};
struct TolmThsErrorYouSelect2InductiveStartTimeInTheSetException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorYouSelect2InductiveStartTimeInTheSetException"; }
};
struct TolmThsErrorExhibitionTimeSelectedIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorExhibitionTimeSelectedIsOutOfRangeException"; }
};
struct TolmThsErrorInvalidDisplayCodeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidDisplayCodeException"; }
};
struct TolmThsErrorInvalidDivisionBy100ConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidDivisionBy100ConditionEnumException"; }
};
struct TolmThsErrorInvalidMagnitudesEnumValueFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidMagnitudesEnumValueFieldException"; }
};
struct TolmThsErrorInvalidTotalizersPresentationModeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidTotalizersPresentationModeEnumException"; }
};
struct TolmThsErrorSelectAtLeastOneDisplayCodeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSelectAtLeastOneDisplayCodeException"; }
};
struct TolmThsErrorSumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSumBetweenDecimalAndIntegerMustBe8OrLessException"; }
};
struct TolmThsErrorValueInDecimalPlacesMustBeANumberBetween0And3Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorValueInDecimalPlacesMustBeANumberBetween0And3Exception";
  }
};
struct TolmThsErrorValueInDemandIntegersFieldOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorValueInDemandIntegersFieldOutOfRangeException"; }
};
struct TolmThsErrorValueInEnergyIntegersFieldOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorValueInEnergyIntegersFieldOutOfRangeException"; }
};
struct TolmThsErrorInvalidActiveInactiveEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidActiveInactiveEnumException"; }
};
struct TolmThsErrorInvalidClockAdjustOptionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidClockAdjustOptionEnumException"; }
};
struct TolmThsErrorInvalidConditionOfReactivesEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidConditionOfReactivesEnumException"; }
};
struct TolmThsErrorInvalidEnabledDisabledEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidEnabledDisabledEnumException"; }
};
struct TolmThsErrorInvalidEnergyOperationModeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidEnergyOperationModeEnumException"; }
};
struct TolmThsErrorInvalidEnumValueCompOfChnlCalcPowerFactorException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorInvalidEnumValueCompOfChnlCalcPowerFactorException";
  }
};
struct TolmThsErrorInvalidEnumValueReactiveIntervalException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidEnumValueReactiveIntervalException"; }
};
struct TolmThsErrorInvalidFieldAreFilledException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidFieldAreFilledException"; }
};
struct TolmThsErrorInvalidFirmwareUpdateStateEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidFirmwareUpdateStateEnumException"; }
};
struct TolmThsErrorInvalidGroupChannelException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidGroupChannelException"; }
};
struct TolmThsErrorInvalidInstallationCodeConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidInstallationCodeConditionEnumException"; }
};
struct TolmThsErrorInvalidIntervalDemandException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidIntervalDemandException"; }
};
struct TolmThsErrorInvalidLoadProfileIntervalException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidLoadProfileIntervalException"; }
};
struct TolmThsErrorInvalidMassMemoryIntervalEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidMassMemoryIntervalEnumException"; }
};
struct TolmThsErrorInvalidOperationModeEnumValueException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidOperationModeEnumValueException"; }
};
struct TolmThsErrorInvalidStandardizedStageException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidStandardizedStageException"; }
};
struct TolmThsErrorInstallCodeSizeMustToBe14ParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInstallCodeSizeMustToBe14ParamsFieldException"; }
};
struct TolmThsErrorMaxEntriesPerDataPage65535Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaxEntriesPerDataPage65535Exception"; }
};
struct TolmThsErrorMinValueEntriesPerDataPageIsOneException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMinValueEntriesPerDataPageIsOneException"; }
};
struct TolmThsErrorMultiplicationConstantsValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMultiplicationConstantsValueOutOfRangeException"; }
};
struct TolmThsErrorNoMassMemoryRegistersException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorNoMassMemoryRegistersException"; }
};
struct TolmThsErrorPowerFactorValueIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorPowerFactorValueIsOutOfRangeException"; }
};
struct TolmThsErrorInvalidFileParFormatException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidFileParFormatException"; }
};
struct TolmThsErrorInvalidHashJson : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidHashJson"; }
};
struct TolmThsErrorNonExistentFileException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorNonExistentFileException"; }
};
struct TolmThsErrorCouldNotWriteOutFactoryMode : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCouldNotWriteOutFacModeConstants"; }
};
struct TolmThsErrorMeterNotSupportBidirectionalEnergyMode : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMeterNotSupportBidirectionalEnergyMode"; }
};
struct TolmThsErrorUnknownHeaderParamaterException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorUnknownHeaderParamaterException"; }
};
struct TolmThsFunctionNotSupportedInThisFirmwareVersionException : std::exception {
  const char* what() const noexcept override { return "TolmThsFunctionNotSupportedInThisFirmwareVersionException"; }
};
struct TolmThsErrorCouldNotFindContinuousReadingInThisPort : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCouldNotFindContinuousReadingInThisPort"; }
};
struct TolmThsErrorCouldNotFindUserOutputInThisPort : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCouldNotFindUserOutputInThisPort"; }
};
struct TolmThsErrorInvalidAutomaticReplacementDemandConditionEnumException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorInvalidAutomaticReplacementDemandConditionEnumException";
  }
};
struct TolmThsErrorInvalidEnabledDisableConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidEnabledDisableConditionEnumException"; }
};
struct TolmThsErrorInvalidFloatNumberInStringFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidFloatNumberInStringFieldException"; }
};
struct TolmThsErrorInvalidFourthPostConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidFourthPostConditionEnumException"; }
};
struct TolmThsErrorInvalidMagnitudesDisplayModeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidMagnitudesDisplayModeEnumException"; }
};
struct TolmThsErrorInvalidMinuteFieldSizeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidMinuteFieldSizeException"; }
};
struct TolmThsErrorInvalidNumberBcdInStringFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidNumberBcdInStringFieldException"; }
};
struct TolmThsErrorInvalidNumberFormatInStringFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidNumberFormatInStringFieldException"; }
};
struct TolmThsErrorInvalidOpModeActiveEnergyEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidOpModeActiveEnergyEnumException"; }
};
struct TolmThsErrorInvalidOpModeReactiveEnergyEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidOpModeReactiveEnergyEnumException"; }
};
struct TolmThsErrorInvalidReservedScheduleConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidReservedScheduleConditionEnumException"; }
};
struct TolmThsErrorInvalidSummerTimeConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidSummerTimeConditionEnumException"; }
};
struct TolmThsErrorInvalidUserOutputConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorInvalidUserOutputConditionEnumException"; }
};
struct TolmThsErrorMaxNumberOfDisplayCodesSizeExceededException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaxNumberOfDisplayCodesSizeExceededException"; }
};
struct TolmThsErrorMaximumNumberOfHolidaysIs18Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMaximumNumberOfHolidaysIs18Exception"; }
};
struct TolmThsErrorMissingMassMemoryIntervalParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingMassMemoryIntervalParamsFieldException"; }
};
struct TolmThsErrorMissingOperationModeReactiveEnergyParamsFieldException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorMissingOperationModeReactiveEnergyParamsFieldException";
  }
};
struct TolmThsErrorMissingSetSummerTimeAppointmentFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingSetSummerTimeAppointmentFieldException"; }
};
struct TolmThsErrorMissingUserOutputTypeParamsFieldException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorMissingUserOutputTypeParamsFieldException"; }
};
struct TolmThsErrorSelectAtLeastOneChannelGroupException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSelectAtLeastOneChannelGroupException"; }
};

}  // namespace tvx::tolm_ths

namespace sdk::utils {

struct UtilsErrorUint16ValueLostDataException : std::exception {
  const char* what() const noexcept override { return "UtilsErrorUint16ValueLostDataException"; }
};
struct UtilsErrorUint8ValueLostDataException : std::exception {
  const char* what() const noexcept override { return "UtilsErrorUint8ValueLostDataException"; }
};

}  // namespace sdk::utils

namespace tvx::tolm_ths {

// Every class above, for the catch-list test.
const std::vector<abnt_kit::FailureClass>& family_failure_classes();

}  // namespace tvx::tolm_ths
