#pragma once
// The Tolm family's failure classes: one class per cause, no data, what()
// the class's own name. Each derives directly from std::exception, so the
// handler's catch list can never match one class through another.
#include <exception>

namespace tvx::tolm {

struct TolmBillingDailyInvalidDateTimeTypeException : std::exception {
  const char* what() const noexcept override { return "TolmBillingDailyInvalidDateTimeTypeException"; }
};
struct TolmBillingMonthInvalidDateTimeIntervalException : std::exception {
  const char* what() const noexcept override { return "TolmBillingMonthInvalidDateTimeIntervalException"; }
};
struct TolmBillingMonthInvalidDateTimeTypeException : std::exception {
  const char* what() const noexcept override { return "TolmBillingMonthInvalidDateTimeTypeException"; }
};
struct TolmDigitsToDemandMustBeAVAlueBetweenZeroAndFourException : std::exception {
  const char* what() const noexcept override { return "TolmDigitsToDemandMustBeAVAlueBetweenZeroAndFourException"; }
};
struct TolmDigitsToDemandOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmDigitsToDemandOutOfRangeException"; }
};
struct TolmDigitsToEnergyDecimalMustBeAValueBetweenZeroAndThreeException : std::exception {
  const char* what() const noexcept override {
    return "TolmDigitsToEnergyDecimalMustBeAValueBetweenZeroAndThreeException";
  }
};
struct TolmDigitsToEnergyIntegerMustBeAValueBetweenFiveAndEightException : std::exception {
  const char* what() const noexcept override {
    return "TolmDigitsToEnergyIntegerMustBeAValueBetweenFiveAndEightException";
  }
};
struct TolmDigitsToEnergyOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmDigitsToEnergyOutOfRangeException"; }
};
struct TolmDisplayCodeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmDisplayCodeEnumException"; }
};
struct TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode1Is64Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode1Is64Exception";
  }
};
struct TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode2Is64Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode2Is64Exception";
  }
};
struct TolmDisplayCodeErrorMaxNumberOfElementsInNormalModeIs32Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmDisplayCodeErrorMaxNumberOfElementsInNormalModeIs32Exception";
  }
};
struct TolmErrorChannelMagnitudesInvalidMagnitudeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorChannelMagnitudesInvalidMagnitudeException"; }
};
struct TolmErrorChannelMagnitudesMustToHaveAGroupToSetException : std::exception {
  const char* what() const noexcept override { return "TolmErrorChannelMagnitudesMustToHaveAGroupToSetException"; }
};
struct TolmErrorChannelMagnitudesMustToHaveDataToSetException : std::exception {
  const char* what() const noexcept override { return "TolmErrorChannelMagnitudesMustToHaveDataToSetException"; }
};
struct TolmErrorChannelMagnitudesMustToHaveStatusException : std::exception {
  const char* what() const noexcept override { return "TolmErrorChannelMagnitudesMustToHaveStatusException"; }
};
struct TolmErrorChannelMagnitudesNumberOfChannelsMustBeLessThan12Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorChannelMagnitudesNumberOfChannelsMustBeLessThan12Exception";
  }
};
struct TolmErrorElectricityGridEventsRegisterInvalidHigherDateException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorElectricityGridEventsRegisterInvalidHigherDateException";
  }
};
struct TolmErrorElectricityGridEventsRegisterInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorElectricityGridEventsRegisterInvalidHigherTimeException";
  }
};
struct TolmErrorElectricityGridEventsRegisterInvalidLowerDateException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorElectricityGridEventsRegisterInvalidLowerDateException";
  }
};
struct TolmErrorElectricityGridEventsRegisterInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorElectricityGridEventsRegisterInvalidLowerTimeException";
  }
};
struct TolmErrorFraudDetectionRegistersInvalidHigherDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorFraudDetectionRegistersInvalidHigherDateException"; }
};
struct TolmErrorFraudDetectionRegistersInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorFraudDetectionRegistersInvalidHigherTimeException"; }
};
struct TolmErrorFraudDetectionRegistersInvalidLowerDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorFraudDetectionRegistersInvalidLowerDateException"; }
};
struct TolmErrorFraudDetectionRegistersInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorFraudDetectionRegistersInvalidLowerTimeException"; }
};
struct TolmErrorFraudDetectionRegistersNoDataException : std::exception {
  const char* what() const noexcept override { return "TolmErrorFraudDetectionRegistersNoDataException"; }
};
struct TolmErrorGroupOneAndGroupTwoSeasonStartMustBeDifferentException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupOneAndGroupTwoSeasonStartMustBeDifferentException";
  }
};
struct TolmErrorGroupOneCapacitiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneCapacitiveStartOneInvalidHourException"; }
};
struct TolmErrorGroupOneCapacitiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneCapacitiveStartTwoInvalidHourException"; }
};
struct TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException";
  }
};
struct TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException";
  }
};
struct TolmErrorGroupOneCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupOneCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException";
  }
};
struct TolmErrorGroupOneInductiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneInductiveStartOneInvalidHourException"; }
};
struct TolmErrorGroupOneInductiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneInductiveStartTwoInvalidHourException"; }
};
struct TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException";
  }
};
struct TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanInductiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanInductiveStartOneException";
  }
};
struct TolmErrorGroupOneInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupOneInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException";
  }
};
struct TolmErrorGroupOneInvalidCapacitiveStartOneTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneInvalidCapacitiveStartOneTimeException"; }
};
struct TolmErrorGroupOneInvalidCapacitiveStartTwoTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneInvalidCapacitiveStartTwoTimeException"; }
};
struct TolmErrorGroupOneInvalidInductiveStartOneTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneInvalidInductiveStartOneTimeException"; }
};
struct TolmErrorGroupOneInvalidInductiveStartTwoTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneInvalidInductiveStartTwoTimeException"; }
};
struct TolmErrorGroupOneInvalidSeasonStartDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupOneInvalidSeasonStartDateException"; }
};
struct TolmErrorGroupTwoCapacitiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoCapacitiveStartOneInvalidHourException"; }
};
struct TolmErrorGroupTwoCapacitiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoCapacitiveStartTwoInvalidHourException"; }
};
struct TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException";
  }
};
struct TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException";
  }
};
struct TolmErrorGroupTwoCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupTwoCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException";
  }
};
struct TolmErrorGroupTwoInductiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoInductiveStartOneInvalidHourException"; }
};
struct TolmErrorGroupTwoInductiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoInductiveStartTwoInvalidHourException"; }
};
struct TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException";
  }
};
struct TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanInductiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanInductiveStartOneException";
  }
};
struct TolmErrorGroupTwoInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorGroupTwoInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException";
  }
};
struct TolmErrorGroupTwoInvalidCapacitiveStartOneTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoInvalidCapacitiveStartOneTimeException"; }
};
struct TolmErrorGroupTwoInvalidCapacitiveStartTwoTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoInvalidCapacitiveStartTwoTimeException"; }
};
struct TolmErrorGroupTwoInvalidInductiveStartOneTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoInvalidInductiveStartOneTimeException"; }
};
struct TolmErrorGroupTwoInvalidInductiveStartTwoTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoInvalidInductiveStartTwoTimeException"; }
};
struct TolmErrorGroupTwoInvalidSeasonStartDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorGroupTwoInvalidSeasonStartDateException"; }
};
struct TolmErrorHeartbeatOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorHeartbeatOutOfRangeException"; }
};
struct TolmErrorIntervalValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorIntervalValueOutOfRangeException"; }
};
struct TolmErrorInvalidDate : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidDate"; }
};
struct TolmErrorInvalidDateTime : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidDateTime"; }
};
struct TolmErrorInvalidGroupMode : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidGroupMode"; }
};
struct TolmErrorInvalidInstallationCodeSize : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidInstallationCodeSize"; }
};
struct TolmErrorInvalidLinkTopologyException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidLinkTopologyException"; }
};
struct TolmErrorInvalidMasterKeySizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidMasterKeySizeMustBe32Exception"; }
};
struct TolmErrorInvalidMonthBillingCondition : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidMonthBillingCondition"; }
};
struct TolmErrorInvalidMonthBillingField : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidMonthBillingField"; }
};
struct TolmErrorInvalidReactiveConditionException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidReactiveConditionException"; }
};
struct TolmErrorInvalidRelayStatusEnumException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidRelayStatusEnumException"; }
};
struct TolmErrorInvalidRtcDenominatorException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidRtcDenominatorException"; }
};
struct TolmErrorInvalidRtcNumeratorException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidRtcNumeratorException"; }
};
struct TolmErrorInvalidRtpDenominatorException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidRtpDenominatorException"; }
};
struct TolmErrorInvalidRtpNumeratorException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidRtpNumeratorException"; }
};
struct TolmErrorInvalidTime : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidTime"; }
};
struct TolmErrorInvalidTimeHMField : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidTimeHMField"; }
};
struct TolmErrorInvalidTimeOfDailyDataCondition : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidTimeOfDailyDataCondition"; }
};
struct TolmErrorInvalidTimeOfDailyDataField : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidTimeOfDailyDataField"; }
};
struct TolmErrorInvalidUserOutputTypeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorInvalidUserOutputTypeException"; }
};
struct TolmErrorKeyMustBeTheSameException : std::exception {
  const char* what() const noexcept override { return "TolmErrorKeyMustBeTheSameException"; }
};
struct TolmErrorKeySizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "TolmErrorKeySizeMustBe16Exception"; }
};
struct TolmErrorKeySizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "TolmErrorKeySizeMustBe32Exception"; }
};
struct TolmErrorLinkTopologyMustBeStarOrDeltaException : std::exception {
  const char* what() const noexcept override { return "TolmErrorLinkTopologyMustBeStarOrDeltaException"; }
};
struct TolmErrorMassMemoryIntervalMustHaveAGroupToSetException : std::exception {
  const char* what() const noexcept override { return "TolmErrorMassMemoryIntervalMustHaveAGroupToSetException"; }
};
struct TolmErrorMassMemoryIntervalValueIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorMassMemoryIntervalValueIsOutOfRangeException"; }
};
struct TolmErrorMassMemoryIntervalValueMustToBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmErrorMassMemoryIntervalValueMustToBeANumberException"; }
};
struct TolmErrorReactiveIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmErrorReactiveIntervalMustBeANumberException"; }
};
struct TolmErrorReactiveIntervalMustBeLessThan1000Exception : std::exception {
  const char* what() const noexcept override { return "TolmErrorReactiveIntervalMustBeLessThan1000Exception"; }
};
struct TolmErrorReferenceCapacitivePowerFactorMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmErrorReferenceCapacitivePowerFactorMustBeANumberException"; }
};
struct TolmErrorReferenceCapacitivePowerFactorMustBeLessThan100Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorReferenceCapacitivePowerFactorMustBeLessThan100Exception";
  }
};
struct TolmErrorReferenceInductivePowerFactorMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmErrorReferenceInductivePowerFactorMustBeANumberException"; }
};
struct TolmErrorReferenceInductivePowerFactorMustBeLessThan100Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmErrorReferenceInductivePowerFactorMustBeLessThan100Exception";
  }
};
struct TolmErrorRelayControlRegistersInvalidHigherDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorRelayControlRegistersInvalidHigherDateException"; }
};
struct TolmErrorRelayControlRegistersInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorRelayControlRegistersInvalidHigherTimeException"; }
};
struct TolmErrorRelayControlRegistersInvalidLowerDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorRelayControlRegistersInvalidLowerDateException"; }
};
struct TolmErrorRelayControlRegistersInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorRelayControlRegistersInvalidLowerTimeException"; }
};
struct TolmErrorRelayControlRegistersNoDataException : std::exception {
  const char* what() const noexcept override { return "TolmErrorRelayControlRegistersNoDataException"; }
};
struct TolmErrorSelectAtLeastOneBillingConfigurationMode : std::exception {
  const char* what() const noexcept override { return "TolmErrorSelectAtLeastOneBillingConfigurationMode"; }
};
struct TolmErrorSelectOnlyOneDateConfigurationException : std::exception {
  const char* what() const noexcept override { return "TolmErrorSelectOnlyOneDateConfigurationException"; }
};
struct TolmErrorSelectOnlyOneTimeConfigurationException : std::exception {
  const char* what() const noexcept override { return "TolmErrorSelectOnlyOneTimeConfigurationException"; }
};
struct TolmErrorStandardEventsRegistersInvalidHigherDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorStandardEventsRegistersInvalidHigherDateException"; }
};
struct TolmErrorStandardEventsRegistersInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorStandardEventsRegistersInvalidHigherTimeException"; }
};
struct TolmErrorStandardEventsRegistersInvalidLowerDateException : std::exception {
  const char* what() const noexcept override { return "TolmErrorStandardEventsRegistersInvalidLowerDateException"; }
};
struct TolmErrorStandardEventsRegistersInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override { return "TolmErrorStandardEventsRegistersInvalidLowerTimeException"; }
};
struct TolmErrorStandardEventsRegistersNoDataException : std::exception {
  const char* what() const noexcept override { return "TolmErrorStandardEventsRegistersNoDataException"; }
};
struct TolmErrorUnknownEnabledDisabledValue : std::exception {
  const char* what() const noexcept override { return "TolmErrorUnknownEnabledDisabledValue"; }
};
struct TolmErrorUnknownOpenedOrClosedRelayOption : std::exception {
  const char* what() const noexcept override { return "TolmErrorUnknownOpenedOrClosedRelayOption"; }
};
struct TolmErrorVoltageInterruptionInvalidObisException : std::exception {
  const char* what() const noexcept override { return "TolmErrorVoltageInterruptionInvalidObisException"; }
};
struct TolmErrorYouMustSelectNumeratorAndDenominator : std::exception {
  const char* what() const noexcept override { return "TolmErrorYouMustSelectNumeratorAndDenominator"; }
};
struct TolmErrorYouMustSelectOneDateConfigurationOptionException : std::exception {
  const char* what() const noexcept override { return "TolmErrorYouMustSelectOneDateConfigurationOptionException"; }
};
struct TolmErrorYouMustSelectOneTimeConfigurationOptionException : std::exception {
  const char* what() const noexcept override { return "TolmErrorYouMustSelectOneTimeConfigurationOptionException"; }
};
struct TolmErrorYouMustSelectVoltageReference : std::exception {
  const char* what() const noexcept override { return "TolmErrorYouMustSelectVoltageReference"; }
};
struct TolmEventIntervalsErrorCurrentLossRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorCurrentLossRangeIsOutOfRangeException"; }
};
struct TolmEventIntervalsErrorCurrentLossRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorCurrentLossRangeMustBeANumberException"; }
};
struct TolmEventIntervalsErrorCurrentUnbalanceIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorCurrentUnbalanceIntervalIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorCurrentUnbalanceIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorCurrentUnbalanceIntervalMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorDisplayOffIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorDisplayOffIntervalIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorDisplayOffIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorDisplayOffIntervalMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorIntervalForOverloadOutputIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorIntervalForOverloadOutputIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorIntervalForOverloadOutputMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorIntervalForOverloadOutputMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorIntervalForOverloadRecoveryIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorIntervalForOverloadRecoveryIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorIntervalForOverloadRecoveryMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorIntervalForOverloadRecoveryMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorIntervalForOverloadRejectionIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorIntervalForOverloadRejectionIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorIntervalForOverloadRejectionMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorIntervalForOverloadRejectionMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorIntervalIsLessThan0Exception : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorIntervalIsLessThan0Exception"; }
};
struct TolmEventIntervalsErrorLongTermPowerFailureIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorLongTermPowerFailureIntervalIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorLongTermPowerFailureIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorLongTermPowerFailureIntervalMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorOvercurrentIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorOvercurrentIntervalIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorOvercurrentIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorOvercurrentIntervalMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorOverloadRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorOverloadRangeIsOutOfRangeException"; }
};
struct TolmEventIntervalsErrorOverloadRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorOverloadRangeMustBeANumberException"; }
};
struct TolmEventIntervalsErrorOvervoltageRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorOvervoltageRangeIsOutOfRangeException"; }
};
struct TolmEventIntervalsErrorOvervoltageRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorOvervoltageRangeMustBeANumberException"; }
};
struct TolmEventIntervalsErrorPhaseOutIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorPhaseOutIntervalIsOutOfRangeException"; }
};
struct TolmEventIntervalsErrorPhaseOutIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "TolmEventIntervalsErrorPhaseOutIntervalMustBeANumberException"; }
};
struct TolmEventIntervalsErrorPhaseSequenceReverseIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorPhaseSequenceReverseIntervalIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorPhaseSequenceReverseIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorPhaseSequenceReverseIntervalMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorReverseCurrentRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorReverseCurrentRangeIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorReverseCurrentRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorReverseCurrentRangeMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorUndervoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorUndervoltageIntervalIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorUndervoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorUndervoltageIntervalMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorVoltageFaultIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorVoltageFaultIntervalIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorVoltageFaultIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorVoltageFaultIntervalMustBeANumberException";
  }
};
struct TolmEventIntervalsErrorVoltageUnbalanceRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorVoltageUnbalanceRangeIsOutOfRangeException";
  }
};
struct TolmEventIntervalsErrorVoltageUnbalanceRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventIntervalsErrorVoltageUnbalanceRangeMustBeANumberException";
  }
};
struct TolmEventThresholdErrorCurrentUnbalanceThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorCurrentUnbalanceThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorCurrentUnbalanceThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorCurrentUnbalanceThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorLineOvervoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorLineOvervoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorLineOvervoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorLineOvervoltageThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorLineUndervoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorLineUndervoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorLineUndervoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorLineUndervoltageThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorOvercurrentThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorOvercurrentThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorOvercurrentThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorOvercurrentThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorOvervoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorOvervoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorOvervoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorOvervoltageThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorPhaseLossThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorPhaseLossThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorPhaseLossThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorPhaseLossThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorPostRelayVoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorPostRelayVoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorPostRelayVoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorPostRelayVoltageThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorThresholdOfOverloadIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorThresholdOfOverloadIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorThresholdOfOverloadIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorThresholdOfOverloadIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorUndervoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorUndervoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorUndervoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorUndervoltageThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorVoltageFaultThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorVoltageFaultThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorVoltageFaultThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorVoltageFaultThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdErrorVoltageUnbalanceThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorVoltageUnbalanceThresholdIsGreaterThanMaxValueException";
  }
};
struct TolmEventThresholdErrorVoltageUnbalanceThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdErrorVoltageUnbalanceThresholdIsLessThanMinValueException";
  }
};
struct TolmEventThresholdLimitsErrorMaxCurrentIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmEventThresholdLimitsErrorMaxCurrentIsOutOfRangeException"; }
};
struct TolmEventThresholdLimitsErrorMaxCurrentMustBeAPositiveNumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdLimitsErrorMaxCurrentMustBeAPositiveNumberException";
  }
};
struct TolmEventThresholdLimitsErrorNominalVoltageIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdLimitsErrorNominalVoltageIsOutOfRangeException";
  }
};
struct TolmEventThresholdLimitsErrorNominalVoltageMustBeAPositiveNumberException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdLimitsErrorNominalVoltageMustBeAPositiveNumberException";
  }
};
struct TolmEventThresholdsErrorCurrentUnbalanceThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorCurrentUnbalanceThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorLineOvervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorLineOvervoltageThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorLineUndervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorLineUndervoltageThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorOvercurrentThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorOvercurrentThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorOvervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorOvervoltageThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorPhaseLossThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorPhaseLossThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorPostRelayVoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorPostRelayVoltageThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorThresholdOfOverloadInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorThresholdOfOverloadInvalidValueException";
  }
};
struct TolmEventThresholdsErrorUndervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorUndervoltageThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorVoltageFaultThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorVoltageFaultThresholdInvalidValueException";
  }
};
struct TolmEventThresholdsErrorVoltageUnbalanceThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "TolmEventThresholdsErrorVoltageUnbalanceThresholdInvalidValueException";
  }
};
struct TolmIdentifierTypeValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmIdentifierTypeValueOutOfRangeException"; }
};
struct TolmInvalidDisplayConfigureModeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidDisplayConfigureModeException"; }
};
struct TolmInvalidDisplayDemandUnitsException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidDisplayDemandUnitsException"; }
};
struct TolmInvalidDisplayEnergyUnitsException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidDisplayEnergyUnitsException"; }
};
struct TolmInvalidHourValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidHourValueOutOfRangeException"; }
};
struct TolmInvalidIdentifierTypeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidIdentifierTypeException"; }
};
struct TolmInvalidIndexLimitException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidIndexLimitException"; }
};
struct TolmInvalidMinuteValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidMinuteValueOutOfRangeException"; }
};
struct TolmInvalidMonthDayValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidMonthDayValueOutOfRangeException"; }
};
struct TolmInvalidMonthValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidMonthValueOutOfRangeException"; }
};
struct TolmInvalidSecondValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidSecondValueOutOfRangeException"; }
};
struct TolmInvalidShutdownTimeModeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidShutdownTimeModeException"; }
};
struct TolmInvalidYearValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmInvalidYearValueOutOfRangeException"; }
};
struct TolmMassMemoryInvalidDateTimeTypeException : std::exception {
  const char* what() const noexcept override { return "TolmMassMemoryInvalidDateTimeTypeException"; }
};
struct TolmMassMemoryInvalidGroupException : std::exception {
  const char* what() const noexcept override { return "TolmMassMemoryInvalidGroupException"; }
};
struct TolmScrollTimeValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmScrollTimeValueOutOfRangeException"; }
};
struct TolmSelectAtLeastOneConfigurationOptionException : std::exception {
  const char* what() const noexcept override { return "TolmSelectAtLeastOneConfigurationOptionException"; }
};
struct TolmShutdownTimeValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmShutdownTimeValueOutOfRangeException"; }
};
struct TolmSumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override { return "TolmSumBetweenDecimalAndIntegerMustBe8OrLessException"; }
};
struct TolmSummerTimeEndDateMustBeGreaterThanStartDateException : std::exception {
  const char* what() const noexcept override { return "TolmSummerTimeEndDateMustBeGreaterThanStartDateException"; }
};
struct TolmSummerTimeHasConflitsBetweenDatesException : std::exception {
  const char* what() const noexcept override { return "TolmSummerTimeHasConflitsBetweenDatesException"; }
};
struct TolmSummerTimeInvalidDateTimeTypeException : std::exception {
  const char* what() const noexcept override { return "TolmSummerTimeInvalidDateTimeTypeException"; }
};
struct TolmSummerTimeMustHaveATypeToSetException : std::exception {
  const char* what() const noexcept override { return "TolmSummerTimeMustHaveATypeToSetException"; }
};
struct TolmSummerTimeStatusMustBeEnabledOrDisabledException : std::exception {
  const char* what() const noexcept override { return "TolmSummerTimeStatusMustBeEnabledOrDisabledException"; }
};
struct TolmVoltageInterruptionLogInvalidReadingTypeException : std::exception {
  const char* what() const noexcept override { return "TolmVoltageInterruptionLogInvalidReadingTypeException"; }
};

// Added to the family's set: a request value the meter's field cannot hold.
// It has no reason of its own and is reported as the generic reason with its
// text.
struct TolmErrorIntervalBetweenSyncPulsesOutOfRange : std::exception {
  const char* what() const noexcept override { return "TolmErrorIntervalBetweenSyncPulsesOutOfRange"; }
};

}  // namespace tvx::tolm
