// The Tolm catch list, row by row: each failure class gives its member and
// code; the HDLC kind and the DLMS code are translated; any other standard
// failure gives the generic reason with its text (valid UTF-8), anything
// else the second generic reason. Also: every family class reaches a reason.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "controller/dlms_kit/unraised_layer_errors.h"
#include "controller/tolm/tolm_exceptions.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "phy/phy_exceptions.h"
#include "services/tolm/tolm_failures.h"
#include "tolm/get_date_time.pb.h"

namespace {

using tvx::runner::Outcome;
using tvx::tolm::classify_tolm;

constexpr const char* kTolm = "std.tolm_exception.result";
constexpr const char* kText = "std.tolm_exception.error_message";

struct Case {
  std::function<void()> raise;
  std::string field;
  int code;
};

Outcome classify(const std::function<void()>& raise) {
  try {
    raise();
  } catch (...) {
    return classify_tolm(std::current_exception());
  }
  ADD_FAILURE() << "nothing was raised";
  return {};
}

TEST(TolmFailures, EverySpecificRowGivesItsMemberAndCode) {
  // clang-format off
  const std::vector<Case> rows = {
      {[] { throw sdk::phy::PhyExceptionOpenError(); }, "std.phy_exception.result", 2},
      {[] { throw sdk::phy::PhyExceptionTimeout(); }, "std.phy_exception.result", 1},
      {[] { throw sdk::phy::PhyExceptionCancelled(); }, "std.phy_exception.result", 9},
      {[] { throw tvx::phy::PhyExceptionUnknownPhy(); }, "std.phy_exception.result", 3},
      {[] { throw tvx::phy::PhyExceptionInvalidBaudrate(); }, "std.phy_exception.result", 4},
      {[] { throw tvx::phy::PhyExceptionInvalidBytesize(); }, "std.phy_exception.result", 5},
      {[] { throw tvx::phy::PhyExceptionInvalidParity(); }, "std.phy_exception.result", 6},
      {[] { throw tvx::phy::PhyExceptionInvalidStopbits(); }, "std.phy_exception.result", 7},
      {[] { throw tvx::phy::PhyExceptionInvalidFlowcontrol(); }, "std.phy_exception.result", 8},
      {[] { throw sdk::dlms::DLMSErrorOBISMustHave6BytesException(); }, "std.dlms_exception.result", 73},
      {[] { throw sdk::dlms::DLMSErrorInvalidArgumentException(); }, "std.dlms_exception.result", 72},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidLlsPassword(); }, "std.dlms_exception.result", 0},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidAkKey(); }, "std.dlms_exception.result", 1},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidEkKey(); }, "std.dlms_exception.result", 2},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidSystemTitle(); }, "std.dlms_exception.result", 3},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidLogicalAddress(); }, "std.dlms_exception.result", 4},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidPhysicalAddress(); }, "std.dlms_exception.result", 5},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidClientAddress(); }, "std.dlms_exception.result", 6},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidEModeServerAddress(); }, "std.dlms_exception.result", 7},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidAuthenticationMode(); }, "std.dlms_exception.result", 8},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidCommunicationMode(); }, "std.dlms_exception.result", 9},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidSecurityLevel(); }, "std.dlms_exception.result", 10},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidKeyFormat(); }, "std.dlms_exception.result", 11},
      {[] { throw sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter(); }, "std.dlms_exception.result", 95},
      {[] { throw sdk::dlms::DlmsSettingsErrorInvalidSerieNumber(); }, "std.dlms_exception.result", 12},
      {[] { throw sdk::dlms::DlmsExceptionConvertMethodEnumInvalid(); }, "std.dlms_exception.result", 76},
      {[] { throw sdk::dlms::DlmsExceptionProfileGenericBufferWithNoData(); }, "std.dlms_exception.result", 77},
      {[] { throw sdk::e_mode::EModeErrorInvalidIdentificationMessageSizeException(); }, "std.emode_exception.result", 1},
      {[] { throw sdk::e_mode::EModeErrorInvalidStartCharacterByte(); }, "std.emode_exception.result", 2},
      {[] { throw sdk::e_mode::EModeErrorInvalidSequenceDelimiterByte(); }, "std.emode_exception.result", 3},
      {[] { throw sdk::e_mode::EModeErrorInvalidCRByte(); }, "std.emode_exception.result", 4},
      {[] { throw sdk::e_mode::EModeErrorInvalidLFByte(); }, "std.emode_exception.result", 5},
      {[] { throw tvx::tolm::TolmErrorMassMemoryIntervalValueIsOutOfRangeException(); }, kTolm, 1},
      {[] { throw tvx::tolm::TolmErrorMassMemoryIntervalValueMustToBeANumberException(); }, kTolm, 2},
      {[] { throw tvx::tolm::TolmErrorMassMemoryIntervalMustHaveAGroupToSetException(); }, kTolm, 3},
      {[] { throw tvx::tolm::TolmErrorChannelMagnitudesInvalidMagnitudeException(); }, kTolm, 4},
      {[] { throw tvx::tolm::TolmErrorChannelMagnitudesNumberOfChannelsMustBeLessThan12Exception(); }, kTolm, 5},
      {[] { throw tvx::tolm::TolmErrorChannelMagnitudesMustToHaveStatusException(); }, kTolm, 6},
      {[] { throw tvx::tolm::TolmErrorChannelMagnitudesMustToHaveAGroupToSetException(); }, kTolm, 7},
      {[] { throw tvx::tolm::TolmErrorChannelMagnitudesMustToHaveDataToSetException(); }, kTolm, 8},
      {[] { throw tvx::tolm::TolmErrorInvalidRtcNumeratorException(); }, kTolm, 30},
      {[] { throw tvx::tolm::TolmErrorInvalidRtcDenominatorException(); }, kTolm, 31},
      {[] { throw tvx::tolm::TolmErrorInvalidRtpNumeratorException(); }, kTolm, 32},
      {[] { throw tvx::tolm::TolmErrorInvalidRtpDenominatorException(); }, kTolm, 33},
      {[] { throw tvx::tolm::TolmErrorElectricityGridEventsRegisterInvalidLowerDateException(); }, kTolm, 9},
      {[] { throw tvx::tolm::TolmErrorElectricityGridEventsRegisterInvalidHigherDateException(); }, kTolm, 10},
      {[] { throw tvx::tolm::TolmErrorElectricityGridEventsRegisterInvalidHigherTimeException(); }, kTolm, 11},
      {[] { throw tvx::tolm::TolmErrorElectricityGridEventsRegisterInvalidLowerTimeException(); }, kTolm, 12},
      {[] { throw tvx::tolm::TolmErrorRelayControlRegistersInvalidLowerDateException(); }, kTolm, 62},
      {[] { throw tvx::tolm::TolmErrorRelayControlRegistersInvalidHigherDateException(); }, kTolm, 63},
      {[] { throw tvx::tolm::TolmErrorRelayControlRegistersInvalidHigherTimeException(); }, kTolm, 64},
      {[] { throw tvx::tolm::TolmErrorRelayControlRegistersInvalidLowerTimeException(); }, kTolm, 65},
      {[] { throw tvx::tolm::TolmErrorRelayControlRegistersNoDataException(); }, kTolm, 61},
      {[] { throw tvx::tolm::TolmErrorStandardEventsRegistersInvalidLowerDateException(); }, kTolm, 67},
      {[] { throw tvx::tolm::TolmErrorStandardEventsRegistersInvalidHigherDateException(); }, kTolm, 68},
      {[] { throw tvx::tolm::TolmErrorStandardEventsRegistersInvalidHigherTimeException(); }, kTolm, 69},
      {[] { throw tvx::tolm::TolmErrorStandardEventsRegistersInvalidLowerTimeException(); }, kTolm, 70},
      {[] { throw tvx::tolm::TolmErrorStandardEventsRegistersNoDataException(); }, kTolm, 66},
      {[] { throw tvx::tolm::TolmErrorFraudDetectionRegistersInvalidLowerDateException(); }, kTolm, 72},
      {[] { throw tvx::tolm::TolmErrorFraudDetectionRegistersInvalidHigherDateException(); }, kTolm, 73},
      {[] { throw tvx::tolm::TolmErrorFraudDetectionRegistersInvalidHigherTimeException(); }, kTolm, 74},
      {[] { throw tvx::tolm::TolmErrorFraudDetectionRegistersInvalidLowerTimeException(); }, kTolm, 75},
      {[] { throw tvx::tolm::TolmErrorFraudDetectionRegistersNoDataException(); }, kTolm, 71},
      {[] { throw tvx::tolm::TolmBillingDailyInvalidDateTimeTypeException(); }, kTolm, 13},
      {[] { throw tvx::tolm::TolmInvalidIndexLimitException(); }, kTolm, 199},
      {[] { throw tvx::tolm::TolmSummerTimeInvalidDateTimeTypeException(); }, kTolm, 84},
      {[] { throw tvx::tolm::TolmMassMemoryInvalidDateTimeTypeException(); }, kTolm, 14},
      {[] { throw tvx::tolm::TolmMassMemoryInvalidGroupException(); }, kTolm, 15},
      {[] { throw tvx::tolm::TolmVoltageInterruptionLogInvalidReadingTypeException(); }, kTolm, 34},
      {[] { throw tvx::tolm::TolmErrorSelectOnlyOneDateConfigurationException(); }, kTolm, 26},
      {[] { throw tvx::tolm::TolmErrorSelectOnlyOneTimeConfigurationException(); }, kTolm, 27},
      {[] { throw tvx::tolm::TolmErrorYouMustSelectOneDateConfigurationOptionException(); }, kTolm, 28},
      {[] { throw tvx::tolm::TolmErrorYouMustSelectOneTimeConfigurationOptionException(); }, kTolm, 29},
      {[] { throw tvx::tolm::TolmDisplayCodeEnumException(); }, kTolm, 16},
      {[] { throw tvx::tolm::TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode1Is64Exception(); }, kTolm, 19},
      {[] { throw tvx::tolm::TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode2Is64Exception(); }, kTolm, 20},
      {[] { throw tvx::tolm::TolmDisplayCodeErrorMaxNumberOfElementsInNormalModeIs32Exception(); }, kTolm, 18},
      {[] { throw tvx::tolm::TolmErrorInvalidMonthBillingField(); }, kTolm, 21},
      {[] { throw tvx::tolm::TolmErrorInvalidTimeOfDailyDataField(); }, kTolm, 22},
      {[] { throw tvx::tolm::TolmErrorInvalidMonthBillingCondition(); }, kTolm, 23},
      {[] { throw tvx::tolm::TolmErrorInvalidTimeOfDailyDataCondition(); }, kTolm, 24},
      {[] { throw tvx::tolm::TolmErrorSelectAtLeastOneBillingConfigurationMode(); }, kTolm, 25},
      {[] { throw tvx::tolm::TolmErrorUnknownOpenedOrClosedRelayOption(); }, kTolm, 60},
      {[] { throw tvx::tolm::TolmInvalidMonthDayValueOutOfRangeException(); }, kTolm, 54},
      {[] { throw tvx::tolm::TolmInvalidMonthValueOutOfRangeException(); }, kTolm, 55},
      {[] { throw tvx::tolm::TolmInvalidYearValueOutOfRangeException(); }, kTolm, 56},
      {[] { throw tvx::tolm::TolmInvalidHourValueOutOfRangeException(); }, kTolm, 57},
      {[] { throw tvx::tolm::TolmInvalidMinuteValueOutOfRangeException(); }, kTolm, 58},
      {[] { throw tvx::tolm::TolmInvalidSecondValueOutOfRangeException(); }, kTolm, 59},
      {[] { throw tvx::tolm::TolmErrorInvalidMasterKeySizeMustBe32Exception(); }, kTolm, 50},
      {[] { throw tvx::tolm::TolmInvalidDisplayEnergyUnitsException(); }, kTolm, 35},
      {[] { throw tvx::tolm::TolmInvalidDisplayDemandUnitsException(); }, kTolm, 36},
      {[] { throw tvx::tolm::TolmInvalidIdentifierTypeException(); }, kTolm, 44},
      {[] { throw tvx::tolm::TolmDigitsToDemandMustBeAVAlueBetweenZeroAndFourException(); }, kTolm, 40},
      {[] { throw tvx::tolm::TolmSumBetweenDecimalAndIntegerMustBe8OrLessException(); }, kTolm, 37},
      {[] { throw tvx::tolm::TolmDigitsToEnergyDecimalMustBeAValueBetweenZeroAndThreeException(); }, kTolm, 38},
      {[] { throw tvx::tolm::TolmDigitsToEnergyIntegerMustBeAValueBetweenFiveAndEightException(); }, kTolm, 39},
      {[] { throw tvx::tolm::TolmInvalidShutdownTimeModeException(); }, kTolm, 41},
      {[] { throw tvx::tolm::TolmScrollTimeValueOutOfRangeException(); }, kTolm, 42},
      {[] { throw tvx::tolm::TolmShutdownTimeValueOutOfRangeException(); }, kTolm, 43},
      {[] { throw tvx::tolm::TolmDigitsToEnergyOutOfRangeException(); }, kTolm, 45},
      {[] { throw tvx::tolm::TolmIdentifierTypeValueOutOfRangeException(); }, kTolm, 46},
      {[] { throw tvx::tolm::TolmDigitsToDemandOutOfRangeException(); }, kTolm, 46},
      {[] { throw tvx::tolm::TolmErrorGroupOneInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException(); }, kTolm, 159},
      {[] { throw tvx::tolm::TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanInductiveStartOneException(); }, kTolm, 160},
      {[] { throw tvx::tolm::TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException(); }, kTolm, 161},
      {[] { throw tvx::tolm::TolmErrorGroupOneCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException(); }, kTolm, 162},
      {[] { throw tvx::tolm::TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException(); }, kTolm, 163},
      {[] { throw tvx::tolm::TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException(); }, kTolm, 164},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException(); }, kTolm, 165},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanInductiveStartOneException(); }, kTolm, 166},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException(); }, kTolm, 167},
      {[] { throw tvx::tolm::TolmErrorGroupTwoCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException(); }, kTolm, 168},
      {[] { throw tvx::tolm::TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException(); }, kTolm, 169},
      {[] { throw tvx::tolm::TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException(); }, kTolm, 170},
      {[] { throw tvx::tolm::TolmErrorGroupOneAndGroupTwoSeasonStartMustBeDifferentException(); }, kTolm, 171},
      {[] { throw tvx::tolm::TolmErrorGroupOneInductiveStartOneInvalidHourException(); }, kTolm, 172},
      {[] { throw tvx::tolm::TolmErrorGroupOneCapacitiveStartOneInvalidHourException(); }, kTolm, 173},
      {[] { throw tvx::tolm::TolmErrorGroupOneInductiveStartTwoInvalidHourException(); }, kTolm, 174},
      {[] { throw tvx::tolm::TolmErrorGroupOneCapacitiveStartTwoInvalidHourException(); }, kTolm, 175},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInductiveStartOneInvalidHourException(); }, kTolm, 176},
      {[] { throw tvx::tolm::TolmErrorGroupTwoCapacitiveStartOneInvalidHourException(); }, kTolm, 177},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInductiveStartTwoInvalidHourException(); }, kTolm, 178},
      {[] { throw tvx::tolm::TolmErrorGroupTwoCapacitiveStartTwoInvalidHourException(); }, kTolm, 179},
      {[] { throw tvx::tolm::TolmErrorInvalidReactiveConditionException(); }, kTolm, 180},
      {[] { throw tvx::tolm::TolmErrorGroupOneInvalidSeasonStartDateException(); }, kTolm, 181},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInvalidSeasonStartDateException(); }, kTolm, 182},
      {[] { throw tvx::tolm::TolmErrorGroupOneInvalidInductiveStartOneTimeException(); }, kTolm, 183},
      {[] { throw tvx::tolm::TolmErrorGroupOneInvalidInductiveStartTwoTimeException(); }, kTolm, 184},
      {[] { throw tvx::tolm::TolmErrorGroupOneInvalidCapacitiveStartOneTimeException(); }, kTolm, 185},
      {[] { throw tvx::tolm::TolmErrorGroupOneInvalidCapacitiveStartTwoTimeException(); }, kTolm, 186},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInvalidInductiveStartOneTimeException(); }, kTolm, 187},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInvalidInductiveStartTwoTimeException(); }, kTolm, 188},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInvalidCapacitiveStartOneTimeException(); }, kTolm, 189},
      {[] { throw tvx::tolm::TolmErrorGroupTwoInvalidCapacitiveStartTwoTimeException(); }, kTolm, 190},
      {[] { throw tvx::tolm::TolmErrorReactiveIntervalMustBeLessThan1000Exception(); }, kTolm, 191},
      {[] { throw tvx::tolm::TolmErrorReactiveIntervalMustBeANumberException(); }, kTolm, 192},
      {[] { throw tvx::tolm::TolmErrorReferenceInductivePowerFactorMustBeANumberException(); }, kTolm, 193},
      {[] { throw tvx::tolm::TolmErrorReferenceCapacitivePowerFactorMustBeANumberException(); }, kTolm, 194},
      {[] { throw tvx::tolm::TolmInvalidDisplayConfigureModeException(); }, kTolm, 157},
      {[] { throw tvx::tolm::TolmSelectAtLeastOneConfigurationOptionException(); }, kTolm, 158},
      {[] { throw tvx::tolm::TolmErrorInvalidUserOutputTypeException(); }, kTolm, 76},
      {[] { throw tvx::tolm::TolmErrorInvalidLinkTopologyException(); }, kTolm, 77},
      {[] { throw tvx::tolm::TolmErrorLinkTopologyMustBeStarOrDeltaException(); }, kTolm, 78},
      {[] { throw tvx::tolm::TolmErrorInvalidDate(); }, kTolm, 79},
      {[] { throw tvx::tolm::TolmErrorInvalidTime(); }, kTolm, 80},
      {[] { throw tvx::tolm::TolmErrorInvalidDateTime(); }, kTolm, 81},
      {[] { throw tvx::tolm::TolmErrorInvalidInstallationCodeSize(); }, kTolm, 82},
      {[] { throw tvx::tolm::TolmEventThresholdErrorUndervoltageThresholdIsLessThanMinValueException(); }, kTolm, 85},
      {[] { throw tvx::tolm::TolmEventThresholdErrorUndervoltageThresholdIsGreaterThanMaxValueException(); }, kTolm, 86},
      {[] { throw tvx::tolm::TolmEventThresholdErrorVoltageFaultThresholdIsLessThanMinValueException(); }, kTolm, 87},
      {[] { throw tvx::tolm::TolmEventThresholdErrorVoltageFaultThresholdIsGreaterThanMaxValueException(); }, kTolm, 88},
      {[] { throw tvx::tolm::TolmEventThresholdErrorPhaseLossThresholdIsLessThanMinValueException(); }, kTolm, 89},
      {[] { throw tvx::tolm::TolmEventThresholdErrorPhaseLossThresholdIsGreaterThanMaxValueException(); }, kTolm, 90},
      {[] { throw tvx::tolm::TolmEventThresholdErrorVoltageUnbalanceThresholdIsLessThanMinValueException(); }, kTolm, 91},
      {[] { throw tvx::tolm::TolmEventThresholdErrorVoltageUnbalanceThresholdIsGreaterThanMaxValueException(); }, kTolm, 92},
      {[] { throw tvx::tolm::TolmEventThresholdErrorOvercurrentThresholdIsLessThanMinValueException(); }, kTolm, 93},
      {[] { throw tvx::tolm::TolmEventThresholdErrorOvercurrentThresholdIsGreaterThanMaxValueException(); }, kTolm, 94},
      {[] { throw tvx::tolm::TolmEventThresholdErrorCurrentUnbalanceThresholdIsLessThanMinValueException(); }, kTolm, 95},
      {[] { throw tvx::tolm::TolmEventThresholdErrorCurrentUnbalanceThresholdIsGreaterThanMaxValueException(); }, kTolm, 96},
      {[] { throw tvx::tolm::TolmEventThresholdErrorThresholdOfOverloadIsLessThanMinValueException(); }, kTolm, 97},
      {[] { throw tvx::tolm::TolmEventThresholdErrorThresholdOfOverloadIsGreaterThanMaxValueException(); }, kTolm, 98},
      {[] { throw tvx::tolm::TolmEventThresholdErrorLineOvervoltageThresholdIsLessThanMinValueException(); }, kTolm, 99},
      {[] { throw tvx::tolm::TolmEventThresholdErrorLineOvervoltageThresholdIsGreaterThanMaxValueException(); }, kTolm, 100},
      {[] { throw tvx::tolm::TolmEventThresholdErrorLineUndervoltageThresholdIsLessThanMinValueException(); }, kTolm, 101},
      {[] { throw tvx::tolm::TolmEventThresholdErrorLineUndervoltageThresholdIsGreaterThanMaxValueException(); }, kTolm, 102},
      {[] { throw tvx::tolm::TolmEventThresholdErrorPostRelayVoltageThresholdIsLessThanMinValueException(); }, kTolm, 103},
      {[] { throw tvx::tolm::TolmEventThresholdErrorPostRelayVoltageThresholdIsGreaterThanMaxValueException(); }, kTolm, 104},
      {[] { throw tvx::tolm::TolmEventThresholdErrorOvervoltageThresholdIsLessThanMinValueException(); }, kTolm, 105},
      {[] { throw tvx::tolm::TolmEventThresholdErrorOvervoltageThresholdIsGreaterThanMaxValueException(); }, kTolm, 106},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorUndervoltageThresholdInvalidValueException(); }, kTolm, 107},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorVoltageFaultThresholdInvalidValueException(); }, kTolm, 108},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorPhaseLossThresholdInvalidValueException(); }, kTolm, 109},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorVoltageUnbalanceThresholdInvalidValueException(); }, kTolm, 110},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorOvercurrentThresholdInvalidValueException(); }, kTolm, 111},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorCurrentUnbalanceThresholdInvalidValueException(); }, kTolm, 112},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorThresholdOfOverloadInvalidValueException(); }, kTolm, 113},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorLineOvervoltageThresholdInvalidValueException(); }, kTolm, 114},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorLineUndervoltageThresholdInvalidValueException(); }, kTolm, 115},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorPostRelayVoltageThresholdInvalidValueException(); }, kTolm, 116},
      {[] { throw tvx::tolm::TolmEventThresholdsErrorOvervoltageThresholdInvalidValueException(); }, kTolm, 117},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorIntervalIsLessThan0Exception(); }, kTolm, 118},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorDisplayOffIntervalMustBeANumberException(); }, kTolm, 119},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorDisplayOffIntervalIsOutOfRangeException(); }, kTolm, 120},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorLongTermPowerFailureIntervalMustBeANumberException(); }, kTolm, 121},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorLongTermPowerFailureIntervalIsOutOfRangeException(); }, kTolm, 122},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorOvervoltageRangeMustBeANumberException(); }, kTolm, 123},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorOvervoltageRangeIsOutOfRangeException(); }, kTolm, 124},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorUndervoltageIntervalMustBeANumberException(); }, kTolm, 125},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorUndervoltageIntervalIsOutOfRangeException(); }, kTolm, 126},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorVoltageFaultIntervalMustBeANumberException(); }, kTolm, 127},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorVoltageFaultIntervalIsOutOfRangeException(); }, kTolm, 128},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorPhaseOutIntervalMustBeANumberException(); }, kTolm, 129},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorPhaseOutIntervalIsOutOfRangeException(); }, kTolm, 130},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorVoltageUnbalanceRangeMustBeANumberException(); }, kTolm, 131},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorVoltageUnbalanceRangeIsOutOfRangeException(); }, kTolm, 132},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorOvercurrentIntervalMustBeANumberException(); }, kTolm, 133},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorOvercurrentIntervalIsOutOfRangeException(); }, kTolm, 134},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorCurrentLossRangeMustBeANumberException(); }, kTolm, 135},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorCurrentLossRangeIsOutOfRangeException(); }, kTolm, 136},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorReverseCurrentRangeMustBeANumberException(); }, kTolm, 137},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorReverseCurrentRangeIsOutOfRangeException(); }, kTolm, 138},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorCurrentUnbalanceIntervalMustBeANumberException(); }, kTolm, 139},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorCurrentUnbalanceIntervalIsOutOfRangeException(); }, kTolm, 140},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorOverloadRangeMustBeANumberException(); }, kTolm, 141},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorOverloadRangeIsOutOfRangeException(); }, kTolm, 142},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorPhaseSequenceReverseIntervalMustBeANumberException(); }, kTolm, 143},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorPhaseSequenceReverseIntervalIsOutOfRangeException(); }, kTolm, 144},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorIntervalForOverloadOutputMustBeANumberException(); }, kTolm, 145},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorIntervalForOverloadOutputIsOutOfRangeException(); }, kTolm, 146},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorIntervalForOverloadRecoveryMustBeANumberException(); }, kTolm, 147},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorIntervalForOverloadRecoveryIsOutOfRangeException(); }, kTolm, 148},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorIntervalForOverloadRejectionMustBeANumberException(); }, kTolm, 149},
      {[] { throw tvx::tolm::TolmEventIntervalsErrorIntervalForOverloadRejectionIsOutOfRangeException(); }, kTolm, 150},
      {[] { throw tvx::tolm::TolmEventThresholdLimitsErrorNominalVoltageMustBeAPositiveNumberException(); }, kTolm, 151},
      {[] { throw tvx::tolm::TolmEventThresholdLimitsErrorNominalVoltageIsOutOfRangeException(); }, kTolm, 152},
      {[] { throw tvx::tolm::TolmEventThresholdLimitsErrorMaxCurrentMustBeAPositiveNumberException(); }, kTolm, 153},
      {[] { throw tvx::tolm::TolmEventThresholdLimitsErrorMaxCurrentIsOutOfRangeException(); }, kTolm, 154},
      {[] { throw tvx::tolm::TolmBillingMonthInvalidDateTimeIntervalException(); }, kTolm, 155},
      {[] { throw tvx::tolm::TolmBillingMonthInvalidDateTimeTypeException(); }, kTolm, 156},
      {[] { throw tvx::tolm::TolmSummerTimeEndDateMustBeGreaterThanStartDateException(); }, kTolm, 200},
      {[] { throw tvx::tolm::TolmSummerTimeHasConflitsBetweenDatesException(); }, kTolm, 201},
      {[] { throw tvx::tolm::TolmSummerTimeMustHaveATypeToSetException(); }, kTolm, 202},
      {[] { throw tvx::tolm::TolmSummerTimeStatusMustBeEnabledOrDisabledException(); }, kTolm, 203},
      {[] { throw tvx::tolm::TolmErrorInvalidGroupMode(); }, kTolm, 195},
      {[] { throw tvx::tolm::TolmErrorYouMustSelectNumeratorAndDenominator(); }, kTolm, 196},
      {[] { throw tvx::tolm::TolmErrorYouMustSelectVoltageReference(); }, kTolm, 197},
      {[] { throw tvx::tolm::TolmErrorIntervalValueOutOfRangeException(); }, kTolm, 83},
      {[] { throw tvx::tolm::TolmErrorUnknownEnabledDisabledValue(); }, kTolm, 198},
      {[] { throw tvx::tolm::TolmErrorHeartbeatOutOfRangeException(); }, kTolm, 204},
      {[] { throw tvx::tolm::TolmErrorInvalidRelayStatusEnumException(); }, kTolm, 205},
      {[] { throw tvx::tolm::TolmErrorVoltageInterruptionInvalidObisException(); }, kTolm, 206},
  };
  // clang-format on
  ASSERT_EQ(rows.size(), 232u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Outcome outcome = classify(rows[i].raise);
    EXPECT_EQ(outcome.kind, Outcome::Kind::reply) << i;
    ASSERT_NE(outcome.code_field, nullptr) << i;
    EXPECT_EQ(outcome.code_field, rows[i].field) << i;
    EXPECT_EQ(outcome.code, rows[i].code) << i;
    EXPECT_EQ(outcome.message_field, nullptr) << i;
  }
}

TEST(TolmFailures, TransportFailuresWithoutARowKeepTheirOwnPhyReason) {
  const Outcome outcome = classify([] { throw sdk::phy::PhyTcpExceptionServerRefusedConnection(); });
  EXPECT_STREQ(outcome.code_field, "std.phy_exception.result");
  EXPECT_EQ(outcome.code, tvx::PhyLayerException::PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION);
}

TEST(TolmFailures, HdlcKindIsTranslated) {
  const std::vector<std::pair<int, int>> kinds = {{1, 1}, {2, 3}, {8, 9}, {10, 11}, {0, 0}, {-1, 0}, {11, 0}};
  for (const auto& [kind, result] : kinds) {
    const Outcome outcome = classify([kind = kind] { throw sdk::dlms::link_layer::HdlcException(kind); });
    EXPECT_STREQ(outcome.code_field, "std.hdlc_exception.result") << kind;
    EXPECT_EQ(outcome.code, result) << kind;
  }
}

TEST(TolmFailures, DlmsCodeIsLookedUpAndAnUnknownOneIsNotMapped) {
  const Outcome unknown = classify([] { throw sdk::dlms::DlmsException(123456); });
  EXPECT_STREQ(unknown.code_field, "std.dlms_exception.result");
  EXPECT_EQ(unknown.code, tvx::dlms::DlmsExceptionProto::DLMS_EXCEPTION_NOT_MAP);
}

TEST(TolmFailures, OtherStandardFailuresGiveTheGenericReasonWithTheirTextLogged) {
  const Outcome outcome = classify([] { throw std::out_of_range("index 7 past the end"); });
  EXPECT_STREQ(outcome.code_field, kTolm);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_STREQ(outcome.message_field, kText);
  EXPECT_EQ(outcome.message, "index 7 past the end");
  EXPECT_TRUE(outcome.log);

  // The text must serialise: invalid UTF-8 is replaced, valid text kept.
  const Outcome bad = classify([] { throw std::runtime_error("caf\xC3\xA9 \xFF\xC3 end \xE2\x82"); });
  EXPECT_EQ(bad.message, "caf\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD end \xEF\xBF\xBD\xEF\xBF\xBD");
  tvx::tolm::TolmGetDateTimeReply reply;
  tvx::runner::fill_failure(reply, bad);
  std::string wire;
  EXPECT_TRUE(reply.SerializeToString(&wire));
  ASSERT_TRUE(reply.std().tolm_exception().has_error_message());
}

TEST(TolmFailures, AnythingElseGivesTheSecondGenericReasonWithoutText) {
  const Outcome outcome = classify([] { throw 42; });
  EXPECT_STREQ(outcome.code_field, kTolm);
  EXPECT_EQ(outcome.code, 17);
  EXPECT_EQ(outcome.message_field, nullptr);
  tvx::tolm::TolmGetDateTimeReply reply;
  tvx::runner::fill_failure(reply, outcome);
  EXPECT_FALSE(reply.std().tolm_exception().has_error_message());
}

TEST(TolmFailures, FamilyClassesWithoutARowGiveTheGenericReasonWithTheirName) {
  const std::vector<std::pair<std::function<void()>, std::string>> classes = {
      {[] { throw tvx::tolm::TolmErrorInvalidTimeHMField(); }, "TolmErrorInvalidTimeHMField"},
      {[] { throw tvx::tolm::TolmErrorKeyMustBeTheSameException(); }, "TolmErrorKeyMustBeTheSameException"},
      {[] { throw tvx::tolm::TolmErrorKeySizeMustBe16Exception(); }, "TolmErrorKeySizeMustBe16Exception"},
      {[] { throw tvx::tolm::TolmErrorKeySizeMustBe32Exception(); }, "TolmErrorKeySizeMustBe32Exception"},
      {[] { throw tvx::tolm::TolmErrorReferenceCapacitivePowerFactorMustBeLessThan100Exception(); },
       "TolmErrorReferenceCapacitivePowerFactorMustBeLessThan100Exception"},
      {[] { throw tvx::tolm::TolmErrorReferenceInductivePowerFactorMustBeLessThan100Exception(); },
       "TolmErrorReferenceInductivePowerFactorMustBeLessThan100Exception"},
      {[] { throw tvx::tolm::TolmErrorIntervalBetweenSyncPulsesOutOfRange(); },
       "TolmErrorIntervalBetweenSyncPulsesOutOfRange"},
  };
  for (const auto& [raise, name] : classes) {
    const Outcome outcome = classify(raise);
    EXPECT_STREQ(outcome.code_field, kTolm) << name;
    EXPECT_EQ(outcome.code, 0) << name;
    EXPECT_EQ(outcome.message, name);
  }
}

}  // namespace
