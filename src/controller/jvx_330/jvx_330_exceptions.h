#pragma once
// Every failure the Jvx 330 family detects by itself has a class of its
// own. The handler catches them by type and streams the reason code; the
// text (the class name, a few with the spelling clients already know) only
// reaches the log when a failure has no reason of its own.
#include <exception>

namespace tvx::jvx_330 {

struct Jvx330DigitsToCurrentDecimalMustBeAValueBetweenZeroAndFourException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToCurrentDecimalMustBeAValueBetweenZeroAndFourException";
  }
};
struct Jvx330DigitsToCurrentIntegerMustBeAValueBetweenThreeAndEightException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToCurrentIntegerMustBeAValueBetweenThreeAndEightException";
  }
};
struct Jvx330DigitsToCurrentSumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToCurrentSumBetweenDecimalAndIntegerMustBe8OrLessException";
  }
};
struct Jvx330DigitsToDemandDecimalMustBeAValueBetweenZeroAndThreeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToDemandDecimalMustBeAValueBetweenZeroAndThreeException";
  }
};
struct Jvx330DigitsToDemandIntegerMustBeAValueBetweenFourAndEightException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToDemandIntegerMustBeAValueBetweenFourAndEightException";
  }
};
struct Jvx330DigitsToDemandSumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToDemandSumBetweenDecimalAndIntegerMustBe8OrLessException";
  }
};
struct Jvx330DigitsToEnergyDecimalMustBeAValueBetweenZeroAndThreeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToEnergyDecimalMustBeAValueBetweenZeroAndThreeException";
  }
};
struct Jvx330DigitsToEnergyIntegerMustBeAValueBetweenFiveAndEightException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToEnergyIntegerMustBeAValueBetweenFiveAndEightException";
  }
};
struct Jvx330DigitsToEnergySumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToEnergySumBetweenDecimalAndIntegerMustBe8OrLessException";
  }
};
struct Jvx330DigitsToPowerDecimalMustBeAValueBetweenZeroAndFourException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToPowerDecimalMustBeAValueBetweenZeroAndFourException";
  }
};
struct Jvx330DigitsToPowerIntegerMustBeAValueBetweenThreeAndEightException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToPowerIntegerMustBeAValueBetweenThreeAndEightException";
  }
};
struct Jvx330DigitsToPowerSumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToPowerSumBetweenDecimalAndIntegerMustBe8OrLessException";
  }
};
struct Jvx330DigitsToVoltageDecimalMustBeAValueBetweenZeroAndFourException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToVoltageDecimalMustBeAValueBetweenZeroAndFourException";
  }
};
struct Jvx330DigitsToVoltageIntegerMustBeAValueBetweenThreeAndEightException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToVoltageIntegerMustBeAValueBetweenThreeAndEightException";
  }
};
struct Jvx330DigitsToVoltageSumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToVoltageSumBetweenDecimalAndIntegerMustBe8OrLessException";
  }
};
struct Jvx330InvalidShutdownTimeModeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidShutdownTimeModeException"; }
};
struct Jvx330InvalidDisplayConfigureModeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidDisplayConfigureModeException"; }
};
struct Jvx330ErrorDisplayCodeItemEnumInvalidException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDisplayCodeItemEnumInvalidException"; }
};
struct Jvx330ErrorDisplayFormatDateEnumInvalidException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDisplayFormatDateEnumInvalidException"; }
};
struct Jvx330BackLightsTimeMustBeAValueBetween1and1800 : std::exception {
  const char* what() const noexcept override { return "Jvx330BackLightsTimeMustBeAValueBetween1and1800"; }
};
struct Jvx330DisplayCodeErrorMaxNumberOfElementsInAlternativeModeIs60Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DisplayCodeErrorMaxNumberOfElementsInAlternativeModeIs60Exceptionption";
  }
};
struct Jvx330DisplayCodeErrorMaxNumberOfElementsInNormalModeIs60Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DisplayCodeErrorMaxNumberOfElementsInNormalModeIs60Exception";
  }
};
struct Jvx330IsNotPossibleConfigurationDisplayScreenInAlternativeMode : std::exception {
  const char* what() const noexcept override {
    return "Jvx330IsNotPossibleConfigurationDisplayScreenInAlternativeModen";
  }
};
struct Jvx330IsNotPossibleConfigurationDisplayScreenInNormalMode : std::exception {
  const char* what() const noexcept override { return "Jvx330IsNotPossibleConfigurationDisplayScreenInNormalModen"; }
};
struct Jvx330ScrollValueMustBeBetween3and254 : std::exception {
  const char* what() const noexcept override { return "Jvx330ScrollValueMustBeBetween3and254"; }
};
struct Jvx330ShutdownLightTimeMustBeaValueBetween1and3888000 : std::exception {
  const char* what() const noexcept override { return "Jvx330ShutdownLightTimeMustBeaValueBetween1and3888000"; }
};
struct Jvx330ErrorInvalidPublicKey : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidPublicKey"; }
};
struct Jvx330ErrorInvalidMasterKeySizeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidMasterKeySizeException"; }
};
struct Jvx330ErrorInvalidNewValueSizeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidNewValueSizeException"; }
};
struct Jvx330ErrorAuthenticationKeyMustBeTheSameException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorAuthenticationKeyMustBeTheSameException"; }
};
struct Jvx330ErrorAuthenticationKeySizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorAuthenticationKeySizeMustBe16Exception"; }
};
struct Jvx330ErrorAuthenticationKeySizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorAuthenticationKeySizeMustBe32Exception"; }
};
struct Jvx330ErrorEncryptKeyMustBeTheSameException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorEncryptKeyMustBeTheSameException"; }
};
struct Jvx330ErrorEncryptKeySizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorEncryptKeySizeMustBe16Exception"; }
};
struct Jvx330ErrorEncryptKeySizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorEncryptKeySizeMustBe32Exception"; }
};
struct Jvx330ErrorLowLevelSecurityKeyMustBeTheSameException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorLowLevelSecurityKeyMustBeTheSameException"; }
};
struct Jvx330ErrorLowLevelSecurityKeySizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorLowLevelSecurityKeySizeMustBe16Exception"; }
};
struct Jvx330ErrorLowLevelSecutiryKeySizeMustBe8Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorLowLevelSecutiryKeySizeMustBe8Exception"; }
};
struct Jvx330ErrorMasterKeySizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMasterKeySizeMustBe16Exception"; }
};
struct Jvx330ErrorMasterKeySizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMasterKeySizeMustBe32Exception"; }
};
struct Jvx330ErrorGroupOneAndGroupTwoSeasonStartMustBeDifferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneAndGroupTwoSeasonStartMustBeDifferentException";
  }
};
struct Jvx330ErrorGroupOneCapacitiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupOneCapacitiveStartOneInvalidHourException"; }
};
struct Jvx330ErrorGroupOneCapacitiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupOneCapacitiveStartTwoInvalidHourException"; }
};
struct Jvx330ErrorGroupOneCapacitiveTwoStartAndCapacitiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneCapacitiveTwoStartAndCapacitiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupOneCapacitiveTwoStartAndInductiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneCapacitiveTwoStartAndInductiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupOneCapacitiveTwoStartCannotBeLessThanCapacitiveOneStartException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneCapacitiveTwoStartCannotBeLessThanCapacitiveOneStartException";
  }
};
struct Jvx330ErrorGroupOneCapacitiveTwoStartCannotBeLessThanInductiveOneStartException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneCapacitiveTwoStartCannotBeLessThanInductiveOneStartException";
  }
};
struct Jvx330ErrorGroupOneInductiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupOneInductiveStartOneInvalidHourException"; }
};
struct Jvx330ErrorGroupOneInductiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupOneInductiveStartTwoInvalidHourException"; }
};
struct Jvx330ErrorGroupOneInductiveTwoStartAndCapacitiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneInductiveTwoStartAndCapacitiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupOneInductiveTwoStartAndInductiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneInductiveTwoStartAndInductiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupOneInductiveTwoStartCannotBeLessThanCapacitiveOneStartException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneInductiveTwoStartCannotBeLessThanCapacitiveOneStartException";
  }
};
struct Jvx330ErrorGroupOneInductiveTwoStartCannotBeLessThanInductiveOneStartException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupOneInductiveTwoStartCannotBeLessThanInductiveOneStartException";
  }
};
struct Jvx330ErrorGroupTwoCapacitiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupTwoCapacitiveStartOneInvalidHourException"; }
};
struct Jvx330ErrorGroupTwoCapacitiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupTwoCapacitiveStartTwoInvalidHourException"; }
};
struct Jvx330ErrorGroupTwoCapacitiveTwoStartAndCapacitiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoCapacitiveTwoStartAndCapacitiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupTwoCapacitiveTwoStartAndInductiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoCapacitiveTwoStartAndInductiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupTwoCapacitiveTwoStartCannotBeLessThanCapacitiveOneStartException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoCapacitiveTwoStartCannotBeLessThanCapacitiveOneStartException";
  }
};
struct Jvx330ErrorGroupTwoCapacitiveTwoStartCannotBeLessThanInductiveOneStartException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoCapacitiveTwoStartCannotBeLessThanInductiveOneStartException";
  }
};
struct Jvx330ErrorGroupTwoInductiveStartOneInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupTwoInductiveStartOneInvalidHourException"; }
};
struct Jvx330ErrorGroupTwoInductiveStartTwoInvalidHourException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorGroupTwoInductiveStartTwoInvalidHourException"; }
};
struct Jvx330ErrorGroupTwoInductiveTwoStartAndCapacitiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoInductiveTwoStartAndCapacitiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupTwoInductiveTwoStartAndInductiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoInductiveTwoStartAndInductiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorGroupTwoInductiveTwoStartCannotBeLessThanCapacitiveOneStartException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoInductiveTwoStartCannotBeLessThanCapacitiveOneStartException";
  }
};
struct Jvx330ErrorGroupTwoInductiveTwoStartCannotBeLessThanInductiveOneStartMustBeDiferentException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorGroupTwoInductiveTwoStartCannotBeLessThanInductiveOneStartMustBeDiferentException";
  }
};
struct Jvx330ErrorInvalidReactiveConditionException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidReactiveConditionException"; }
};
struct Jvx330ErrorReferenceCapacitivePowerFactorMustBeLessThan1Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorReferenceCapacitivePowerFactorMustBeLessThan1Exception";
  }
};
struct Jvx330ErrorReferenceInductivePowerFactorMustBeLessThan1Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorReferenceInductivePowerFactorMustBeLessThan1Exception";
  }
};
struct Jvx330EventIntervalsErrorBatteryUndervoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorBatteryUndervoltageIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorBatteryUndervoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorBatteryUndervoltageIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorBypassIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330EventIntervalsErrorBypassIntervalIsOutOfRangeException"; }
};
struct Jvx330EventIntervalsErrorBypassIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override { return "Jvx330EventIntervalsErrorBypassIntervalMustBeANumberException"; }
};
struct Jvx330EventIntervalsErrorCurrentReverseIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentReverseIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorCurrentReverseIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentReverseIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorCurrentUnbalanceIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentUnbalanceIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorCurrentUnbalanceIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentUnbalanceIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorCurrentWithoutVoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentWithoutVoltageIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorCurrentWithoutVoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentWithoutVoltageIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorLineUndervoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorLineUndervoltageIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorLineUndervoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorLineUndervoltageIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorLineVoltageOvervoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorLineVoltageOvervoltageIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorLineVoltageOvervoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorLineVoltageOvervoltageIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorLongPowerOffIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorLongPowerOffIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorLongPowerOffIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorLongPowerOffIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorMissingCurrentIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorMissingCurrentIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorMissingCurrentIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorMissingCurrentIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOpenMeterCoverIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenMeterCoverIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOpenMeterCoverIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenMeterCoverIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOpenNicCoverIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenNicCoverIntervalIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOpenNicCoverIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenNicCoverIntervalIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOpenRelayButLoadSideWithVoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenRelayButLoadSideWithVoltageIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOpenRelayButLoadSideWithVoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenRelayButLoadSideWithVoltageIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOpenTerminalCoverIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenTerminalCoverIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOpenTerminalCoverIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOpenTerminalCoverIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOvercurrentEndIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvercurrentEndIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOvercurrentEndIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvercurrentEndIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOvercurrentStartIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvercurrentStartIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOvercurrentStartIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvercurrentStartIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOverloadEntryIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOverloadEntryIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOverloadEntryIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOverloadEntryIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOverloadExitIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOverloadExitIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOverloadExitIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOverloadExitIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorOvervoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvervoltageIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOvervoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvervoltageIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorPhaseFailureIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorPhaseFailureIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorPhaseFailureIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorPhaseFailureIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorPhaseSequenceReverseIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorPhaseSequenceReverseIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorPhaseSequenceReverseIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorPhaseSequenceReverseIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorStrongMagneticIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorStrongMagneticIntervalIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorStrongMagneticIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorStrongMagneticIntervalIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorTemperatureOverlimitIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorTemperatureOverlimitIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorTemperatureOverlimitIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorTemperatureOverlimitIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorThresholdLimitShiftForClockAdjustmentIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorThresholdLimitShiftForClockAdjustmentIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorThresholdLimitShiftForClockAdjustmentMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorThresholdLimitShiftForClockAdjustmentMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorUndervoltageIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorUndervoltageIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorUndervoltageIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorUndervoltageIntervalMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorVoltageUnbalanceRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorVoltageUnbalanceRangeIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorVoltageUnbalanceRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorVoltageUnbalanceRangeMustBeANumberException";
  }
};
struct Jvx330EventThresholdErrorBatteryUndervoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorBatteryUndervoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorBatteryUndervoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorBatteryUndervoltageThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorBypassCurrentThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorBypassCurrentThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorBypassCurrentThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorBypassCurrentThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorBypassThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorBypassThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentEventIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentEventIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentEventIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentEventIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentRecoveryIsGreaterThanMaxValueException
    : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentRecoveryIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentRecoveryIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentThresholdForMissingCurrentRecoveryIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentUnbalanceThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentUnbalanceThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentUnbalanceThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentUnbalanceThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentWithouVoltageEndThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentWithouVoltageEndThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentWithouVoltageEndThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentWithouVoltageEndThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentWithouVoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentWithouVoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentWithouVoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentWithouVoltageThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorFaultCurrentAndVoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorFaultCurrentAndVoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorFaultCurrentAndVoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorFaultCurrentAndVoltageThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorFaultVoltageAndCurrentThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorFaultVoltageAndCurrentThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorFaultVoltageAndCurrentThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorFaultVoltageAndCurrentThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorOvercurrentThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOvercurrentThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorOvercurrentThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOvercurrentThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorOverloadThresholdInEmergencyStateStateIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOverloadThresholdInEmergencyStateStateIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorOverloadThresholdInNormalStateIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOverloadThresholdInNormalStateIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorOverloadThresholdInNormalStateIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOverloadThresholdInNormalStateIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorOvervoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOvervoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorOvervoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOvervoltageThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorReverseCurrentThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorReverseCurrentThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorReverseCurrentThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorReverseCurrentThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorTemperatureThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorTemperatureThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorTemperatureThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorTemperatureThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorUndervoltageLineThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorUndervoltageLineThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorUndervoltageLineThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorUndervoltageLineThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorUndervoltageThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorUndervoltageThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorUndervoltageThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorUndervoltageThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorVoltageUnbalanceThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorVoltageUnbalanceThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorVoltageUnbalanceThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorVoltageUnbalanceThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdLimitsErrorMaxCurrentIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdLimitsErrorMaxCurrentIsOutOfRangeException";
  }
};
struct Jvx330EventThresholdLimitsErrorMaxCurrentMustBeAPositiveNumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdLimitsErrorMaxCurrentMustBeAPositiveNumberException";
  }
};
struct Jvx330EventThresholdLimitsErrorNominalVoltageIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdLimitsErrorNominalVoltageIsOutOfRangeException";
  }
};
struct Jvx330EventThresholdLimitsErrorNominalVoltageMustBeAPositiveNumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdLimitsErrorNominalVoltageMustBeAPositiveNumberException";
  }
};
struct Jvx330ErrorInvalidTimeHMField : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidTimeHMField"; }
};
struct Jvx330ErrorBusinessDayTurnCannotBeTheSameAsThePreviousOne : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorBusinessDayTurnCannotBeTheSameAsThePreviousOne"; }
};
struct Jvx330ErrorBusinessDaysHoursMustBeFollowChronologicalOrder : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorBusinessDaysHoursMustBeFollowChronologicalOrder"; }
};
struct Jvx330ErrorCalendarNameSizeMustBe6OrLess : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorCalendarNameSizeMustBe6OrLess"; }
};
struct Jvx330ErrorDateHolidaysCannotBeRepeated : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDateHolidaysCannotBeRepeated"; }
};
struct Jvx330ErrorHolidayTurnCannotBeTheSameAsThePreviousOne : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorHolidayTurnCannotBeTheSameAsThePreviousOne"; }
};
struct Jvx330ErrorHolidaysHoursMustBeFollowChronologicalOrder : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorHolidaysHoursMustBeFollowChronologicalOrder"; }
};
struct Jvx330ErrorMaximumValeuOfSeasonTablesIs8 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMaximumValeuOfSeasonTablesIs8"; }
};
struct Jvx330ErrorMaximumValeuOfWeekTablesIs8 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMaximumValeuOfWeekTablesIs8"; }
};
struct Jvx330ErrorNameOfSesonTableCannotBeMoreThanSix : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNameOfSesonTableCannotBeMoreThanSix"; }
};
struct Jvx330ErrorNameOfWeekTableCannotBeMoreThanSix : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNameOfWeekTableCannotBeMoreThanSix"; }
};
struct Jvx330ErrorNumberMaximumOfHolidaysIs50 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberMaximumOfHolidaysIs50"; }
};
struct Jvx330ErrorNumberOfHoursOnBusinessDaysIsAMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnBusinessDaysIsAMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT1AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT1AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT2AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT2AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT3AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT3AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT4AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT4AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT5AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT5AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT6AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT6AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT7AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT7AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnDT8AMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnDT8AMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnHolidaysIsAMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnHolidaysIsAMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnSaturdaysIsAMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnSaturdaysIsAMaximumOf12"; }
};
struct Jvx330ErrorNumberOfHoursOnSundaysIsAMaximumOf12 : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfHoursOnSundaysIsAMaximumOf12"; }
};
struct Jvx330ErrorNumberOfSequenceHolidaysCannotBeRepeated : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfSequenceHolidaysCannotBeRepeated"; }
};
struct Jvx330ErrorSaturdayTurnCannotBeTheSameAsThePreviousOne : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSaturdayTurnCannotBeTheSameAsThePreviousOne"; }
};
struct Jvx330ErrorSaturdaysHoursMustBeFollowChronologicalOrder : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSaturdaysHoursMustBeFollowChronologicalOrder"; }
};
struct Jvx330ErrorSeasonTableNameSizeMustBe6OrLess : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSeasonTableNameSizeMustBe6OrLess"; }
};
struct Jvx330ErrorSundayTurnCannotBeTheSameAsThePreviousOne : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSundayTurnCannotBeTheSameAsThePreviousOne"; }
};
struct Jvx330ErrorSundaysHoursMustBeFollowChronologicalOrder : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSundaysHoursMustBeFollowChronologicalOrder"; }
};
struct Jvx330ErrorTariffConfigurationMustHaveAtLeastOneSeasonTable : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTariffConfigurationMustHaveAtLeastOneSeasonTable"; }
};
struct Jvx330ErrorTariffConfigurationMustHaveAtLeastOneWeekTable : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTariffConfigurationMustHaveAtLeastOneWeekTable"; }
};
struct Jvx330ErrorThisSeasonTableNameIsAlreadyUsed : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorThisSeasonTableNameIsAlreadyUsed"; }
};
struct Jvx330ErrorThisWeekConfigurationIsAlreadyUsed : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorThisWeekConfigurationIsAlreadyUsed"; }
};
struct Jvx330ErrorThisWeekTableNameIsAlreadyUsed : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorThisWeekTableNameIsAlreadyUsed"; }
};
struct Jvx330ErrorWeekTableNameSizeMustBe6OrLess : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorWeekTableNameSizeMustBe6OrLess"; }
};
struct Jvx330ErrorChannelMagnitudesInvalidMagnitudeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorChannelMagnitudesInvalidMagnitudeException"; }
};
struct Jvx330ErrorIntervalValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorIntervalValueOutOfRangeException"; }
};
struct Jvx330ErrorCaptureObjectListHaveObjectsInvalidsForThisMeter : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorCaptureObjectListHaveObjectsInvalidsForThisMeter"; }
};
struct Jvx330ErrorCaptureObjectListMustHaveDateTimeAsFirstElementException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorCaptureObjectListMustHaveDateTimeAsFirstElementException";
  }
};
struct Jvx330ErrorCaptureObjectListSizeMustBeLessThanOrEqualTo20Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorCaptureObjectListSizeMustBeLessThanOrEqualTo20Exception";
  }
};
struct Jvx330ErrorChannelMagnitudesFirstPositionMustToBeDateTimeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorChannelMagnitudesFirstPositionMustToBeDateTimeException";
  }
};
struct Jvx330ErrorChannelMagnitudesMustToHaveAGroupToSetException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorChannelMagnitudesMustToHaveAGroupToSetException"; }
};
struct Jvx330ErrorChannelMagnitudesNumberOfChannelsMustBeLessThan14Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorChannelMagnitudesNumberOfChannelsMustBeLessThan14Exception";
  }
};
struct Jvx330ErrorChannelMagnitudesSecondPositionMustToBeGroupOneStatusException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorChannelMagnitudesSecondPositionMustToBeGroupOneStatusException";
  }
};
struct Jvx330ErrorChannelMagnitudesSecondPositionMustToBeGroupTwoStatusException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorChannelMagnitudesSecondPositionMustToBeGroupTwoStatusException";
  }
};
struct Jvx330ErrorFinalStateEnumInvalidException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorFinalStateEnumInvalidException"; }
};
struct Jvx330ErrorIntegrationPeriodValueMustBeAValueBetween1And60Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorIntegrationPeriodValueMustBeAValueBetween1And60Exception";
  }
};
struct Jvx330ErrorLoadProfileInstantaneousValuesEnumInvalidException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorLoadProfileInstantaneousValuesEnumInvalidException"; }
};
struct Jvx330ErrorMassMemoryIntervalMustHaveAGroupToSetException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMassMemoryIntervalMustHaveAGroupToSetException"; }
};
struct Jvx330ErrorMassMemoryIntervalValueIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMassMemoryIntervalValueIsOutOfRangeException"; }
};
struct Jvx330ErrorMassMemoryIntervalValueMustToBeANumberException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMassMemoryIntervalValueMustToBeANumberException"; }
};
struct Jvx330ErrorMeasureMagnitudeEnumInvalidException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMeasureMagnitudeEnumInvalidException"; }
};
struct Jvx330MassMemoryInvalidDateTimeTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330MassMemoryInvalidDateTimeTypeException"; }
};
struct Jvx330MassMemoryInvalidGroupException : std::exception {
  const char* what() const noexcept override { return "Jvx330MassMemoryInvalidGroupException"; }
};
struct Jvx330ErrorADINFCouldNotBeLessThenPRINFException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorADINFCouldNotBeLessThenPRINFException"; }
};
struct Jvx330ErrorADSUPCouldNotBeLessThenADINFException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorADSUPCouldNotBeLessThenADINFException"; }
};
struct Jvx330ErrorDrpDrcMeasurementTableInvalidHigherDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDrpDrcMeasurementTableInvalidHigherDateException"; }
};
struct Jvx330ErrorDrpDrcMeasurementTableInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDrpDrcMeasurementTableInvalidHigherTimeException"; }
};
struct Jvx330ErrorDrpDrcMeasurementTableInvalidLowerDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDrpDrcMeasurementTableInvalidLowerDateException"; }
};
struct Jvx330ErrorDrpDrcMeasurementTableInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDrpDrcMeasurementTableInvalidLowerTimeException"; }
};
struct Jvx330ErrorDrpDrcMeasurementTableIsNotConfiguratedCorrectly : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDrpDrcMeasurementTableIsNotConfiguratedCorrectly"; }
};
struct Jvx330ErrorDrpDrcMeasurementTableNoDataException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDrpDrcMeasurementTableNoDataException"; }
};
struct Jvx330ErrorInvalidGroupMode : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidGroupMode"; }
};
struct Jvx330ErrorInvalidRtcDenominatorException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidRtcDenominatorException"; }
};
struct Jvx330ErrorInvalidRtcNumeratorException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidRtcNumeratorException"; }
};
struct Jvx330ErrorInvalidRtpDenominatorException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidRtpDenominatorException"; }
};
struct Jvx330ErrorInvalidRtpNumeratorException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidRtpNumeratorException"; }
};
struct Jvx330ErrorNumberOfIntervalsMustBeGreaterThenZeroException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNumberOfIntervalsMustBeGreaterThenZeroException"; }
};
struct Jvx330ErrorPRSUPCouldNotBeLessThenADSUPException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorPRSUPCouldNotBeLessThenADSUPException"; }
};
struct Jvx330ErrorPeriodMustBeGreaterThenZeroException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorPeriodMustBeGreaterThenZeroException"; }
};
struct Jvx330ErrorPurgeIntervalMaximumCouldNotBeLessThenIntervalMinimumException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorPurgeIntervalMaximumCouldNotBeLessThenIntervalMinimumException";
  }
};
struct Jvx330ErrorUpperVoltagePurgeMustBeGreaterThenLowerVoltagePurgeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorUpperVoltagePurgeMustBeGreaterThenLowerVoltagePurgeException";
  }
};
struct Jvx330ErrorVoltageInterruptionLogMeterWithoutRegistersException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorVoltageInterruptionLogMeterWithoutRegistersException";
  }
};
struct Jvx330ErrorYouMustSelectNumeratorAndDenominator : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorYouMustSelectNumeratorAndDenominator"; }
};
struct Jvx330ErrorYouMustSelectVoltageReference : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorYouMustSelectVoltageReference"; }
};
struct Jvx330VoltageInterruptionLogInvalidGroupException : std::exception {
  const char* what() const noexcept override { return "Jvx330VoltageInterruptionLogInvalidGroupException"; }
};
struct Jvx330ErrorRelayControlRegistersInvalidHigherDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorRelayControlRegistersInvalidHigherDateException"; }
};
struct Jvx330ErrorRelayControlRegistersInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorRelayControlRegistersInvalidHigherTimeException"; }
};
struct Jvx330ErrorRelayControlRegistersInvalidLowerDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorRelayControlRegistersInvalidLowerDateException"; }
};
struct Jvx330ErrorRelayControlRegistersInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorRelayControlRegistersInvalidLowerTimeException"; }
};
struct Jvx330ErrorInvalidDate : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDate"; }
};
struct Jvx330ErrorInvalidTime : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidTime"; }
};
struct Jvx330ErrorInvalidDateTime : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDateTime"; }
};
struct Jvx330SelectAtLeastOneConfigurationOptionException : std::exception {
  const char* what() const noexcept override { return "Jvx330SelectAtLeastOneConfigurationOptionException"; }
};
struct Jvx330BillingMonthDataInvalidDateTimeTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330BillingMonthDataInvalidDateTimeTypeException"; }
};
struct Jvx330ErrorSelectOnlyOneDateConfigurationException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSelectOnlyOneDateConfigurationException"; }
};
struct Jvx330ErrorSelectOnlyOneTimeConfigurationException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSelectOnlyOneTimeConfigurationException"; }
};
struct Jvx330ErrorYouMustSelectOneDateConfigurationOptionException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorYouMustSelectOneDateConfigurationOptionException"; }
};
struct Jvx330ErrorYouMustSelectOneTimeConfigurationOptionException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorYouMustSelectOneTimeConfigurationOptionException"; }
};
struct Jvx330InvalidHourValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidHourValueOutOfRangeException"; }
};
struct Jvx330InvalidMonthDayValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidMonthDayValueOutOfRangeException"; }
};
struct Jvx330SummerTimeInvalidConditionTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330SummerTimeInvalidConditionTypeException"; }
};
struct Jvx330SummerTimeInvalidDateTimeBeginTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330SummerTimeInvalidDateTimeBeginTypeException"; }
};
struct Jvx330SummerTimeInvalidDateTimeEndTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330SummerTimeInvalidDateTimeEndTypeException"; }
};
struct Jvx330ErrorImageActivationFailedException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorImageActivationFailedException"; }
};
struct Jvx330ErrorImageTransferVerificationFailedException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorImageTransferVerificationFailedException"; }
};
struct Jvx330ErrorTimeLimitForVerificationImageExceded : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTimeLimitForVerificationImageExceded"; }
};
struct Jvx330ErrorMeterInfosInvalidMeterSerialOptions : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMeterInfosInvalidMeterSerialOptions"; }
};
struct Jvx330ErrorMeterInfosCannotSaveFileInThisPath : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMeterInfosCannotSaveFileInThisPath"; }
};
struct Jvx330ErrorMeterInfosListDoNotContainsThisId : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMeterInfosListDoNotContainsThisId"; }
};
struct Jvx330ErrorMeterInfosListIsEmpty : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMeterInfosListIsEmpty"; }
};
struct Jvx330ErrorNonExistentFileException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNonExistentFileException"; }
};
struct Jvx330ErrorFailedToCreateFileParException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorFailedToCreateFileParException"; }
};
struct Jvx330ErrorInvalidFileParFormatException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidFileParFormatException"; }
};
struct Jvx330ErrorInvalidHashJsonException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidHashJsonException"; }
};
struct Jvx330ErrorHeartbeatOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorHeartbeatOutOfRangeException"; }
};
struct Jvx330MasterStationBackupIpItsInAnInvalidFormatException : std::exception {
  const char* what() const noexcept override { return "Jvx330MasterStationBackupIpItsInAnInvalidFormatException"; }
};
struct Jvx330MasterStationIpItsInAnInvalidFormatException : std::exception {
  const char* what() const noexcept override { return "Jvx330MasterStationIpItsInAnInvalidFormatException"; }
};
struct Jvx330PeriodicityOfDispachCannotBeAValueGreatherThen4Hours : std::exception {
  const char* what() const noexcept override { return "Jvx330PeriodicityOfDispachCannotBeAValueGreatherThen4Hours"; }
};
struct Jvx330PeriodicityOfDispachCannotBeAValueLowerThen5Seconds : std::exception {
  const char* what() const noexcept override { return "Jvx330PeriodicityOfDispachCannotBeAValueLowerThen5Seconds"; }
};
struct Jvx330RetransmissionIntervalCannotBeAValueGreatherThen120Seconds : std::exception {
  const char* what() const noexcept override {
    return "Jvx330RetransmissionIntervalCannotBeAValueGreatherThen120Seconds";
  }
};
struct Jvx330RetransmissionIntervalCannotBeAValueLowerThen5Seconds : std::exception {
  const char* what() const noexcept override { return "Jvx330RetransmissionIntervalCannotBeAValueLowerThen5Seconds"; }
};
struct Jvx330CouldNotCloseBillingYetException : std::exception {
  const char* what() const noexcept override { return "Jvx330CouldNotCloseBillingYetException"; }
};
struct Jvx330ErrorInvalidFiscalPageData : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidFiscalPageData"; }
};
struct Jvx330ErrorInvalidInstallationCodeSize : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidInstallationCodeSize"; }
};
struct Jvx330ErrorInvalidPermanentChangeLogReadingModeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidPermanentChangeLogReadingModeException"; }
};
struct Jvx330ErrorUnknownEnabledDisabledValue : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorUnknownEnabledDisabledValue"; }
};
struct Jvx330ErrorUnknownOpenedOrClosedRelayOption : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorUnknownOpenedOrClosedRelayOption"; }
};
struct Jvx330ErrorInvalidUserOutputTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidUserOutputTypeException"; }
};
struct Jvx330ErrorInvalidLinkTopologyException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidLinkTopologyException"; }
};
struct Jvx330ErrorLinkTopologyMustBeStarOrDeltaException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorLinkTopologyMustBeStarOrDeltaException"; }
};
struct Jvx330ErrorInvalidCommandName : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidCommandName"; }
};
struct Jvx330BillingDailyInvalidDateTimeTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330BillingDailyInvalidDateTimeTypeException"; }
};
struct Jvx330DigitsToAccumulatedDemandDecimalMustBeAValueBetweenZeroAndFourException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToAccumulatedDemandDecimalMustBeAValueBetweenZeroAndFourException";
  }
};
struct Jvx330DigitsToAccumulatedDemandIntegerMustBeAValueBetweenThreeAndEightException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToAccumulatedDemandIntegerMustBeAValueBetweenThreeAndEightException";
  }
};
struct Jvx330DigitsToAccumulatedDemandSumBetweenDecimalAndIntegerMustBe8OrLessException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToAccumulatedDemandSumBetweenDecimalAndIntegerMustBe8OrLessException";
  }
};
struct Jvx330DigitsToDemandIntegerMustBeAValueBetweenFiveAndEightException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToDemandIntegerMustBeAValueBetweenFiveAndEightException";
  }
};
struct Jvx330DigitsToDemandMustBeAVAlueBetweenZeroAndFourException : std::exception {
  const char* what() const noexcept override { return "Jvx330DigitsToDemandMustBeAVAlueBetweenZeroAndFourException"; }
};
struct Jvx330DigitsToDemandSumBetweenDecimalAndIntegerMustBe8Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330DigitsToDemandSumBetweenDecimalAndIntegerMustBe8Exception";
  }
};
struct Jvx330DisplayCodeEnumException : std::exception {
  const char* what() const noexcept override { return "Jvx330DisplayCodeEnumException"; }
};
struct Jvx330ErrorActualValueSizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorActualValueSizeMustBe16Exception"; }
};
struct Jvx330ErrorActualValueSizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorActualValueSizeMustBe32Exception"; }
};
struct Jvx330ErrorChannelMagnitudesMustToHaveDataToSetException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorChannelMagnitudesMustToHaveDataToSetException"; }
};
struct Jvx330ErrorChannelMagnitudesMustToHaveStatusException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorChannelMagnitudesMustToHaveStatusException"; }
};
struct Jvx330ErrorConfirmationValueSizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorConfirmationValueSizeMustBe16Exception"; }
};
struct Jvx330ErrorConfirmationValueSizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorConfirmationValueSizeMustBe32Exception"; }
};
struct Jvx330ErrorDrpDrcMeasurementTableException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorDrpDrcMeasurementTableException"; }
};
struct Jvx330ErrorElectricityGridEventsRegisterInvalidHigherDateException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorElectricityGridEventsRegisterInvalidHigherDateException";
  }
};
struct Jvx330ErrorElectricityGridEventsRegisterInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorElectricityGridEventsRegisterInvalidHigherTimeException";
  }
};
struct Jvx330ErrorElectricityGridEventsRegisterInvalidLowerDateException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorElectricityGridEventsRegisterInvalidLowerDateException";
  }
};
struct Jvx330ErrorElectricityGridEventsRegisterInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorElectricityGridEventsRegisterInvalidLowerTimeException";
  }
};
struct Jvx330ErrorElectricityGridEventsRegisterNoDataException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorElectricityGridEventsRegisterNoDataException"; }
};
struct Jvx330ErrorFinalWaitingTimeForReclosureMustBeAValueBetween1And65535Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorFinalWaitingTimeForReclosureMustBeAValueBetween1And65535Exception";
  }
};
struct Jvx330ErrorFraudDetectionRegistersInvalidHigherDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorFraudDetectionRegistersInvalidHigherDateException"; }
};
struct Jvx330ErrorFraudDetectionRegistersInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorFraudDetectionRegistersInvalidHigherTimeException"; }
};
struct Jvx330ErrorFraudDetectionRegistersInvalidLowerDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorFraudDetectionRegistersInvalidLowerDateException"; }
};
struct Jvx330ErrorFraudDetectionRegistersInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorFraudDetectionRegistersInvalidLowerTimeException"; }
};
struct Jvx330ErrorFraudDetectionRegistersNoDataException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorFraudDetectionRegistersNoDataException"; }
};
struct Jvx330ErrorImageTransferActivationFailedException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorImageTransferActivationFailedException"; }
};
struct Jvx330ErrorIntermediateWaitingTimeForReclosureEmergencyMustBeAValueBetween1And65535Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorIntermediateWaitingTimeForReclosureEmergencyMustBeAValueBetween1And65535Exception";
  }
};
struct Jvx330ErrorIntermediateWaitingTimeForReclosureNormalMustBeAValueBetween1And65535Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorIntermediateWaitingTimeForReclosureNormalMustBeAValueBetween1And65535Exception";
  }
};
struct Jvx330ErrorInvalidDigitsToAccumulatedDemandException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDigitsToAccumulatedDemandException"; }
};
struct Jvx330ErrorInvalidDigitsToCurrentException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDigitsToCurrentException"; }
};
struct Jvx330ErrorInvalidDigitsToDemandException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDigitsToDemandException"; }
};
struct Jvx330ErrorInvalidDigitsToEnergyException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDigitsToEnergyException"; }
};
struct Jvx330ErrorInvalidDigitsToPowerException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDigitsToPowerException"; }
};
struct Jvx330ErrorInvalidDigitsToVoltageException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidDigitsToVoltageException"; }
};
struct Jvx330ErrorInvalidMasterKeySizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidMasterKeySizeMustBe32Exception"; }
};
struct Jvx330ErrorInvalidMonthBillingCondition : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidMonthBillingCondition"; }
};
struct Jvx330ErrorInvalidMonthBillingField : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidMonthBillingField"; }
};
struct Jvx330ErrorInvalidPasswordArgumentException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidPasswordArgumentException"; }
};
struct Jvx330ErrorInvalidTimeOfDailyDataCondition : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidTimeOfDailyDataCondition"; }
};
struct Jvx330ErrorInvalidTimeOfDailyDataField : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorInvalidTimeOfDailyDataField"; }
};
struct Jvx330ErrorMeterInfosInvalidBillingCycleOptions : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMeterInfosInvalidBillingCycleOptions"; }
};
struct Jvx330ErrorMissingExportationFileParParamsException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorMissingExportationFileParParamsException"; }
};
struct Jvx330ErrorNewValueSizeMustBe16Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNewValueSizeMustBe16Exception"; }
};
struct Jvx330ErrorNewValueSizeMustBe32Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorNewValueSizeMustBe32Exception"; }
};
struct Jvx330ErrorNumberOfConsecutiveReclosuresEmergencyMustBeAValueBetween1And255Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorNumberOfConsecutiveReclosuresEmergencyMustBeAValueBetween1And255Exception";
  }
};
struct Jvx330ErrorNumberOfConsecutiveReclosuresNormalMustBeAValueBetween1And255Exception : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorNumberOfConsecutiveReclosuresNormalMustBeAValueBetween1And255Exception";
  }
};
struct Jvx330ErrorPasswordMustBeTheSameException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorPasswordMustBeTheSameException"; }
};
struct Jvx330ErrorPowerLimitForEmergencyCreditIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorPowerLimitForEmergencyCreditIsOutOfRangeException"; }
};
struct Jvx330ErrorRelayControlRegistersNoDataException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorRelayControlRegistersNoDataException"; }
};
struct Jvx330ErrorSelectAtLeastOneBillingConfigurationMode : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorSelectAtLeastOneBillingConfigurationMode"; }
};
struct Jvx330ErrorStandardEventsRegistersInvalidHigherDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorStandardEventsRegistersInvalidHigherDateException"; }
};
struct Jvx330ErrorStandardEventsRegistersInvalidHigherTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorStandardEventsRegistersInvalidHigherTimeException"; }
};
struct Jvx330ErrorStandardEventsRegistersInvalidLowerDateException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorStandardEventsRegistersInvalidLowerDateException"; }
};
struct Jvx330ErrorStandardEventsRegistersInvalidLowerTimeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorStandardEventsRegistersInvalidLowerTimeException"; }
};
struct Jvx330ErrorStandardEventsRegistersNoDataException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorStandardEventsRegistersNoDataException"; }
};
struct Jvx330ErrorStatusReturnedToStart : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorStatusReturnedToStart"; }
};
struct Jvx330ErrorTVXFileFirmwareVersionSizeMustBe30OrLess : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTVXFileFirmwareVersionSizeMustBe30OrLess"; }
};
struct Jvx330ErrorTVXFilePublicKeyMustBe96OrLess : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTVXFilePublicKeyMustBe96OrLess"; }
};
struct Jvx330ErrorTVXFileSignatureMustBe96OrLess : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTVXFileSignatureMustBe96OrLess"; }
};
struct Jvx330ErrorTimeLimitForActivationImageExceded : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTimeLimitForActivationImageExceded"; }
};
struct Jvx330ErrorTimeToExceedPowerLimitIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTimeToExceedPowerLimitIsOutOfRangeException"; }
};
struct Jvx330ErrorTimeToRestorePowerLimitIsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorTimeToRestorePowerLimitIsOutOfRangeException"; }
};
struct Jvx330ErrorUnityInvalid : std::exception {
  const char* what() const noexcept override { return "Jvx330ErrorUnityInvalid"; }
};
struct Jvx330ErrorUserOutputConfiguratinoNotCompatibleWithMonophaseMeterException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330ErrorUserOutputConfiguratinoNotCompatibleWithMonophaseMeterException";
  }
};
struct Jvx330EventIntervalsErrorCurrentLossRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentLossRangeIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorCurrentLossRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorCurrentLossRangeMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorIntervalForOverloadOutputIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorIntervalForOverloadOutputIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorIntervalForOverloadOutputMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorIntervalForOverloadOutputMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorIntervalForOverloadRecoveryIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorIntervalForOverloadRecoveryIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorIntervalForOverloadRecoveryMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorIntervalForOverloadRecoveryMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorIntervalForOverloadRejectionIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorIntervalForOverloadRejectionIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorIntervalForOverloadRejectionMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorIntervalForOverloadRejectionMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorIntervalIsLessThan0Exception : std::exception {
  const char* what() const noexcept override { return "Jvx330EventIntervalsErrorIntervalIsLessThan0Exception"; }
};
struct Jvx330EventIntervalsErrorOvervoltageRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvervoltageRangeIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorOvervoltageRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorOvervoltageRangeMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorReverseCurrentRangeIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorReverseCurrentRangeIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorReverseCurrentRangeMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorReverseCurrentRangeMustBeANumberException";
  }
};
struct Jvx330EventIntervalsErrorVoltageFaultIntervalIsOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorVoltageFaultIntervalIsOutOfRangeException";
  }
};
struct Jvx330EventIntervalsErrorVoltageFaultIntervalMustBeANumberException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventIntervalsErrorVoltageFaultIntervalMustBeANumberException";
  }
};
struct Jvx330EventThresholdErrorBypassThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorBypassThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentWithouVoltageStartThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentWithouVoltageStartThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorCurrentWithouVoltageStartThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorCurrentWithouVoltageStartThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorOverloadThresholdInEmergencyStateStateIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorOverloadThresholdInEmergencyStateStateIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdErrorStartBypassThresholdIsGreaterThanMaxValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorStartBypassThresholdIsGreaterThanMaxValueException";
  }
};
struct Jvx330EventThresholdErrorStartBypassThresholdIsLessThanMinValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdErrorStartBypassThresholdIsLessThanMinValueException";
  }
};
struct Jvx330EventThresholdsErrorBatteryUndervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorBatteryUndervoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorBypassCurrentThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorBypassCurrentThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorBypassThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorBypassThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentReverseThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentReverseThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentThresholdForMissingCurrentEventInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentThresholdForMissingCurrentEventInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentThresholdForMissingCurrentInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentThresholdForMissingCurrentInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentThresholdForMissingCurrentRecoveryInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentThresholdForMissingCurrentRecoveryInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentUnbalanceThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentUnbalanceThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentWithoutVoltageEndThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentWithoutVoltageEndThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentWithoutVoltageStartThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentWithoutVoltageStartThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorCurrentWithoutVoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorCurrentWithoutVoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorFaultCurrentAndVoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorFaultCurrentAndVoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorFaultVoltageAndCurrentThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorFaultVoltageAndCurrentThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorLineOvervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorLineOvervoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorLineUndervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorLineUndervoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorOvercurrentThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorOvercurrentThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorOverloadThresholdInEmergencyStateThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorOverloadThresholdInEmergencyStateThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorOverloadThresholdInNormalStateThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorOverloadThresholdInNormalStateThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorOvervoltageLineThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorOvervoltageLineThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorOvervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorOvervoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorPhaseLossThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorPhaseLossThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorPostRelayVoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorPostRelayVoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorTemperatureOverlimitThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorTemperatureOverlimitThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorThresholdOfOverloadInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorThresholdOfOverloadInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorUndervoltageLineThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorUndervoltageLineThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorUndervoltageThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorUndervoltageThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorVoltageFaultThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorVoltageFaultThresholdInvalidValueException";
  }
};
struct Jvx330EventThresholdsErrorVoltageUnbalanceThresholdInvalidValueException : std::exception {
  const char* what() const noexcept override {
    return "Jvx330EventThresholdsErrorVoltageUnbalanceThresholdInvalidValueException";
  }
};
struct Jvx330InvalidDisplayDemandUnitsException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidDisplayDemandUnitsException"; }
};
struct Jvx330InvalidDisplayEnergyUnitsException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidDisplayEnergyUnitsException"; }
};
struct Jvx330InvalidExhibitionTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidExhibitionTypeException"; }
};
struct Jvx330InvalidIdentifierTypeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidIdentifierTypeException"; }
};
struct Jvx330InvalidMinuteValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidMinuteValueOutOfRangeException"; }
};
struct Jvx330InvalidMonthValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidMonthValueOutOfRangeException"; }
};
struct Jvx330InvalidSecondValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidSecondValueOutOfRangeException"; }
};
struct Jvx330InvalidYearValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330InvalidYearValueOutOfRangeException"; }
};
struct Jvx330RollTimeMustBeaValueBetween1and3600 : std::exception {
  const char* what() const noexcept override { return "Jvx330RollTimeMustBeaValueBetween1and3600"; }
};
struct Jvx330ScrollTimeValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ScrollTimeValueOutOfRangeException"; }
};
struct Jvx330ShutdownTimeValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "Jvx330ShutdownTimeValueOutOfRangeException"; }
};

}  // namespace tvx::jvx_330
