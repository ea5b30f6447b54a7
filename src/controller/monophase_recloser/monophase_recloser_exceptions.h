#pragma once
// Failures of the recloser's device layer and request checks: one class per
// cause, no data (FaultAlarmAndInrushCurrentBlockingError carries its kind),
// what() is the class's own name unless noted.  None derives from another, so
// the handler's catch table decides by exact class.
#include <cstdint>
#include <exception>

namespace tvx::monophase_recloser {

struct BatteryVoltageBaseValue0to10Exception : std::exception {
  const char* what() const noexcept override { return "BatteryVoltageBaseValue0to10Exception"; }
};
struct CpuBoardCapacitorVoltageBaseValue0to40Exception : std::exception {
  const char* what() const noexcept override { return "CpuBoardCapacitorVoltageBaseValue0to40Exception"; }
};
struct CurrentDeviceRfCommunicationAddress1to65534Exception : std::exception {
  const char* what() const noexcept override { return "CurrentDeviceRfCommunicationAddress1to65534Exception"; }
};
struct CurrentZeroThresholdOutOfRange0to1Exception : std::exception {
  const char* what() const noexcept override { return "CurrentZeroThresholdOutOfRange0to1Exception"; }
};
struct FirmwareUpdateLostDataOnTransfer : std::exception {
  const char* what() const noexcept override { return "FirmwareUpdateLostDataOnTransfer"; }
};
struct GatewayRfCommunicatingAddress1to65534Exception : std::exception {
  const char* what() const noexcept override { return "GatewayRfCommunicatingAddress1to65534Exception"; }
};
struct HighCurrentLockoutPickupA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "HighCurrentLockoutPickupA0to2000Exception"; }
};
struct HighVoltageCapacitorVoltageBaseValue0to400Exception : std::exception {
  const char* what() const noexcept override { return "HighVoltageCapacitorVoltageBaseValue0to400Exception"; }
};
struct IBaseValue0to10Exception : std::exception {
  const char* what() const noexcept override { return "IBaseValue0to10Exception"; }
};
struct IfAmplifiedChannelReferenceValue0to10Exception : std::exception {
  const char* what() const noexcept override { return "IfAmplifiedChannelReferenceValue0to10Exception"; }
};
struct ManualClosingDelaySOutOfRange0to300Exception : std::exception {
  const char* what() const noexcept override { return "ManualClosingDelaySOutOfRange0to300Exception"; }
};
struct ManualOpeningDelaySOutOfRange0to300Exception : std::exception {
  const char* what() const noexcept override { return "ManualOpeningDelaySOutOfRange0to300Exception"; }
};
struct MinimumVoltageForClosingVOutOfRange0to380Exception : std::exception {
  const char* what() const noexcept override { return "MinimumVoltageForClosingVOutOfRange0to380Exception"; }
};
struct MinimumVoltageForOperingVOutOfRange0to380Exception : std::exception {
  const char* what() const noexcept override { return "MinimumVoltageForOperingVOutOfRange0to380Exception"; }
};
struct MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser"; }
};
struct MonophaseRecloserCannotUseSystemTimeAndTimeProvideByTheUser : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserCannotUseSystemTimeAndTimeProvideByTheUser"; }
};
struct MonophaseRecloserConstantAOutOfRangeMustToBeBetween0and200 : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserConstantAOutOfRangeMustToBeBetween0and200"; }
};
struct MonophaseRecloserConstantBOutOfRangeMustToBeBetween0and60 : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserConstantBOutOfRangeMustToBeBetween0and60"; }
};
struct MonophaseRecloserCurrentMultiplierOutOfRangeMustToBeBetween0and2 : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserCurrentMultiplierOutOfRangeMustToBeBetween0and2";
  }
};
struct MonophaseRecloserCurrentPickupOutOfRangeMustToBeBetween1and5000 : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserCurrentPickupOutOfRangeMustToBeBetween1and5000";
  }
};
struct MonophaseRecloserErrorCannotExecuteActionBecauseRecloserIsInLocalModeOn : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorCannotExecuteActionBecauseRecloserIsInLocalModeOn";
  }
};
struct MonophaseRecloserErrorCannotMakeFirmwareUpdateInvalidPathToBinFile : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorCannotMakeFirmwareUpdateInvalidPathToBinFile";
  }
};
struct MonophaseRecloserErrorCouldNotFindExecSearchInThisPort : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorCouldNotFindExecSearchInThisPort"; }
};
struct MonophaseRecloserErrorDateIsInvalid : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorDateIsInvalid"; }
};
struct MonophaseRecloserErrorDuplicatedReadingInOptionsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorDuplicatedReadingInOptionsException"; }
};
struct MonophaseRecloserErrorHighCurrentLockoutSettingAFormatException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorHighCurrentLockoutSettingAFormatException";
  }
};
struct MonophaseRecloserErrorInvalidDayFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidDayFormatException"; }
};
struct MonophaseRecloserErrorInvalidFileParFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidFileParFormatException"; }
};
struct MonophaseRecloserErrorInvalidHourFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidHourFormatException"; }
};
struct MonophaseRecloserErrorInvalidInformationObjectException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidInformationObjectException"; }
};
struct MonophaseRecloserErrorInvalidJvdInfoGroupsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidJvdInfoGroupsException"; }
};
struct MonophaseRecloserErrorInvalidJvdRelationshipCommunicationException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorInvalidJvdRelationshipCommunicationException";
  }
};
struct MonophaseRecloserErrorInvalidMinuteFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidMinuteFormatException"; }
};
struct MonophaseRecloserErrorInvalidMonthFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidMonthFormatException"; }
};
struct MonophaseRecloserErrorInvalidRecordMethodException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidRecordMethodException"; }
};
struct MonophaseRecloserErrorInvalidSecondFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidSecondFormatException"; }
};
struct MonophaseRecloserErrorInvalidYearFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorInvalidYearFormatException"; }
};
struct MonophaseRecloserErrorMaximumAutomaticReclosingOptionsIs18Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumAutomaticReclosingOptionsIs18Exception";
  }
};
struct MonophaseRecloserErrorMaximumGetControlParametersOptionsIs10Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumGetControlParametersOptionsIs10Exception";
  }
};
struct MonophaseRecloserErrorMaximumGetFaultAlarmAndInrushCurrentBlocking1OptionsIs6Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumGetFaultAlarmAndInrushCurrentBlocking1OptionsIs6Exception";
  }
};
struct MonophaseRecloserErrorMaximumGetGeneralInputOptionsIs39Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumGetGeneralInputOptionsIs39Exception";
  }
};
struct MonophaseRecloserErrorMaximumGetPhaseInstant51_1OptionsIs24Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumGetPhaseInstant51_1OptionsIs24Exception";
  }
};
struct MonophaseRecloserErrorMaximumGetProtectionInputOptionsIs5Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumGetProtectionInputOptionsIs5Exception";
  }
};
struct MonophaseRecloserErrorMaximumGetProtectionParametersOptionsIs15Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumGetProtectionParametersOptionsIs15Exception";
  }
};
struct MonophaseRecloserErrorMaximumGetSerialPortParametersOptionsIs6Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumGetSerialPortParametersOptionsIs6Exception";
  }
};
struct MonophaseRecloserErrorMaximumMeteringSignalsOptionsIs5Exception : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumMeteringSignalsOptionsIs5Exception";
  }
};
struct MonophaseRecloserErrorMaximumPhaseInstant_50_OptionsIsExceededException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMaximumPhaseInstant_50_OptionsIsExceededException";
  }
};
struct MonophaseRecloserErrorMissingExecSearchLightParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingExecSearchLightParamsException"; }
};
struct MonophaseRecloserErrorMissingExportFileParParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingExportFileParParamsException"; }
};
struct MonophaseRecloserErrorMissingGeneralInfoParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingGeneralInfoParamsException"; }
};
struct MonophaseRecloserErrorMissingGetAutomaticReclosingParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetAutomaticReclosingParamsException";
  }
};
struct MonophaseRecloserErrorMissingGetControlParametersParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetControlParametersParamsException";
  }
};
struct MonophaseRecloserErrorMissingGetFaultAlarmAndInrushCurrentBlockingParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetFaultAlarmAndInrushCurrentBlockingParamsException";
  }
};
struct MonophaseRecloserErrorMissingGetGeneralInputParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingGetGeneralInputParamsException"; }
};
struct MonophaseRecloserErrorMissingGetInrushAdjustsParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingGetInrushAdjustsParamsException"; }
};
struct MonophaseRecloserErrorMissingGetMeteringOfProtectionParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetMeteringOfProtectionParamsException";
  }
};
struct MonophaseRecloserErrorMissingGetPhaseInstant50ParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingGetPhaseInstant50ParamsException"; }
};
struct MonophaseRecloserErrorMissingGetPhaseInstant51_1Exception : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingGetPhaseInstant51_1Exception"; }
};
struct MonophaseRecloserErrorMissingGetPhaseInstant51_2Exception : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingGetPhaseInstant51_2Exception"; }
};
struct MonophaseRecloserErrorMissingGetProtectionInputParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetProtectionInputParamsException";
  }
};
struct MonophaseRecloserErrorMissingGetProtectionParametersParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetProtectionParametersParamsException";
  }
};
struct MonophaseRecloserErrorMissingGetRecordFilesSOEException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingGetRecordFilesSOEException"; }
};
struct MonophaseRecloserErrorMissingGetSerialPortParametersParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetSerialPortParametersParamsException";
  }
};
struct MonophaseRecloserErrorMissingGetWirelessParametersParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingGetWirelessParametersParamsException";
  }
};
struct MonophaseRecloserErrorMissingLoadCurrentRecordParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingLoadCurrentRecordParamsException"; }
};
struct MonophaseRecloserErrorMissingMeteringSignalsParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingMeteringSignalsParamsException"; }
};
struct MonophaseRecloserErrorMissingPhaseInstant50ParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingPhaseInstant50ParamsException"; }
};
struct MonophaseRecloserErrorMissingReadFaultLogFilesParamsException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingReadFaultLogFilesParamsException"; }
};
struct MonophaseRecloserErrorMissingRecordOperationLogFilesParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingRecordOperationLogFilesParamsException";
  }
};
struct MonophaseRecloserErrorMissingRemoteControlClockParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingRemoteControlClockParamsException";
  }
};
struct MonophaseRecloserErrorMissingSetAutomaticReclosingParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingSetAutomaticReclosingParamsException";
  }
};
struct MonophaseRecloserErrorMissingSetControlParametersException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingSetControlParametersException"; }
};
struct MonophaseRecloserErrorMissingSetDCDataCalibrationParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingSetDCDataCalibrationParamsException";
  }
};
struct MonophaseRecloserErrorMissingSetDeviceTimeException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingSetDeviceTimeException"; }
};
struct MonophaseRecloserErrorMissingSetPhaseInstant51_1Exception : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingSetPhaseInstant51_1Exception"; }
};
struct MonophaseRecloserErrorMissingSetPhaseInstant51_2Exception : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingSetPhaseInstant51_2Exception"; }
};
struct MonophaseRecloserErrorMissingSetProtectionChannelDataCalibrationParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingSetProtectionChannelDataCalibrationParamsException";
  }
};
struct MonophaseRecloserErrorMissingSetProtectionParametersException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorMissingSetProtectionParametersException"; }
};
struct MonophaseRecloserErrorMissingSetSerialPortParametersParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingSetSerialPortParametersParamsException";
  }
};
struct MonophaseRecloserErrorMissingSetWirelessDebuggingBoxParametersParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingSetWirelessDebuggingBoxParametersParamsException";
  }
};
struct MonophaseRecloserErrorMissingSetWirelessParametersParamsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorMissingSetWirelessParametersParamsException";
  }
};
struct MonophaseRecloserErrorNoOptionsWereSelectedOrInvalidOptionsSelection : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorNoOptionsWereSelectedOrInvalidOptionsSelection";
  }
};
struct MonophaseRecloserErrorReclosingFullChargingVoltageVFormatException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorReclosingFullChargingVoltageVFormatException";
  }
};
struct MonophaseRecloserErrorReclosingMaximumResetTimeSFormatException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorReclosingMaximumResetTimeSFormatException";
  }
};
struct MonophaseRecloserErrorReclosingTrip1DeadtimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorReclosingTrip1DeadtimeFormatException"; }
};
struct MonophaseRecloserErrorReclosingTrip2DeadtimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorReclosingTrip2DeadtimeFormatException"; }
};
struct MonophaseRecloserErrorReclosingTrip3DeadtimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorReclosingTrip3DeadtimeFormatException"; }
};
struct MonophaseRecloserErrorReclosingTrip4DeadtimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorReclosingTrip4DeadtimeFormatException"; }
};
struct MonophaseRecloserErrorRequestedReadingIsGreaterThanTheMaximumNumberOfInformations : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorRequestedReadingIsGreaterThanTheMaximumNumberOfInformations";
  }
};
struct MonophaseRecloserErrorSurgeSuppressionFactorMustBeGreaterThen1 : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorSurgeSuppressionFactorMustBeGreaterThen1";
  }
};
struct MonophaseRecloserErrorSurgeSuppressionFactorMustBeLessThen20 : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorSurgeSuppressionFactorMustBeLessThen20"; }
};
struct MonophaseRecloserErrorSurgeSuppressionTimeIsOutOfRange : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorSurgeSuppressionTimeIsOutOfRange"; }
};
struct MonophaseRecloserErrorTimeIsInvalid : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorTimeIsInvalid"; }
};
struct MonophaseRecloserErrorUnknownActiveSettingGroupNoOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownActiveSettingGroupNoOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownBandWidthOptionsEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownBandWidthOptionsEnumException"; }
};
struct MonophaseRecloserErrorUnknownBandwidthOptionEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownBandwidthOptionEnumException"; }
};
struct MonophaseRecloserErrorUnknownBandwidthOptionProtoToEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownBandwidthOptionProtoToEnumException";
  }
};
struct MonophaseRecloserErrorUnknownCTPrimaryRatingAOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownCTPrimaryRatingAOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownCTSecondRatingAOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownCTSecondRatingAOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownCodingRateOptionEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownCodingRateOptionEnumException"; }
};
struct MonophaseRecloserErrorUnknownCodingRateOptionProtoToEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownCodingRateOptionProtoToEnumException";
  }
};
struct MonophaseRecloserErrorUnknownContentOperationLogFilesEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownContentOperationLogFilesEnumException";
  }
};
struct MonophaseRecloserErrorUnknownCurveOptionEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownCurveOptionEnumException"; }
};
struct MonophaseRecloserErrorUnknownDeviceTypeEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownDeviceTypeEnumException"; }
};
struct MonophaseRecloserErrorUnknownDeviceTypeProtoException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownDeviceTypeProtoException"; }
};
struct MonophaseRecloserErrorUnknownEnabledDisabledEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownEnabledDisabledEnumException"; }
};
struct MonophaseRecloserErrorUnknownGeneralInfoOptionEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownGeneralInfoOptionEnumException"; }
};
struct MonophaseRecloserErrorUnknownGetControlParametersOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownControlParametersOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownGetFaultAlarmAndInrushCurrentBlockingOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownGetFaultAlarmAndInrushCurrentBlockingOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownGetGeneralInputOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownGetGeneralInputOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownGetPhaseInstant51_1OptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownGetPhaseInstant51_1OptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownGetProtectionInputOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownGetProtectionInputOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownGetProtectionParametersOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownProtectionParametersOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownGetSerialPortParametersGetParamAddressValueOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownGetSerialPortParametersGetParamAddressValueOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownGetSerialPortParametersOptionProtoException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownGetSerialPortParametersOptionProtoException";
  }
};
struct MonophaseRecloserErrorUnknownLinePhaseOfRecloserOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownLinePhaseOfRecloserOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownMeteringSignalsOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownMeteringSignalsOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownPhaseInstant_50_OptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownPhaseInstant_50_OptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownProtectionInputOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownProtectionInputOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownReasonFromUint8ToProtoException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownReasonFromUint8ToProtoException"; }
};
struct MonophaseRecloserErrorUnknownRecloserModeOptionEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownRecloserModeOptionEnumException"; }
};
struct MonophaseRecloserErrorUnknownRecordReadingMethodEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownRecordReadingMethodEnumException"; }
};
struct MonophaseRecloserErrorUnknownRemoteControlClockOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownRemoteControlClockOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownRemoteControlCommandOptionsByteOptionException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownRemoteControlCommandOptionsByteOptionException";
  }
};
struct MonophaseRecloserErrorUnknownRemoteControlRemoteControlAddressOptionException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownRemoteControlRemoteControlAddressOptionException";
  }
};
struct MonophaseRecloserErrorUnknownRemoteControlRemoteControlTransmissionRequestOptionsException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownRemoteControlRemoteControlTransmissionRequestOptionsException";
  }
};
struct MonophaseRecloserErrorUnknownSearchLightResultProtoException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownSearchLightResultProtoException"; }
};
struct MonophaseRecloserErrorUnknownSetGeneralInputOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetGeneralInputOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownSetMeteringOfProtectionOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetMeteringOfProtectionOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownSetSerialPortBaudRateOptionProtoException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetSerialPortBaudRateOptionProtoException";
  }
};
struct MonophaseRecloserErrorUnknownSetSerialPortParametersGetParamAddressValueOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetSerialPortParametersGetParamAddressValueOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownSetSerialPortParityCheckOutOptionProtoException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetSerialPortParityCheckOutOptionProtoException";
  }
};
struct MonophaseRecloserErrorUnknownSetSerialPortStopBitOutOptionProtoException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetSerialPortStopBitOutOptionProtoException";
  }
};
struct MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetBandwidthByteOptionException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetBandwidthByteOptionException";
  }
};
struct MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetCodingRateByteOptionException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetCodingRateByteOptionException";
  }
};
struct MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetSpreadingFactorByteOptionException
    : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetSpreadingFactorByteOptionException";
  }
};
struct MonophaseRecloserErrorUnknownSpreadingFactorOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSpreadingFactorOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownSpreadingFactorOptionProtoToEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSpreadingFactorOptionProtoToEnumException";
  }
};
struct MonophaseRecloserErrorUnknownSpreadingFactorOptionsEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSpreadingFactorOptionsEnumException";
  }
};
struct MonophaseRecloserErrorUnknownSystemFrequencyOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownSystemFrequencyOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownTransmissionPowerOptionsEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownTransmissionPowerOptionsEnumException";
  }
};
struct MonophaseRecloserErrorUnknownTransmissionReplyOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownTransmissionReplyOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownUdcOrderOptionProtoException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownUdcOrderOptionProtoException"; }
};
struct MonophaseRecloserErrorUnknownWakeUpStatusEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownWakeUpStatusEnumException"; }
};
struct MonophaseRecloserErrorUnknownWirelessParametersOptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknownWirelessParametersOptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknownWritingCmdResponseEnumException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserErrorUnknownWritingCmdResponseEnumException"; }
};
struct MonophaseRecloserErrorUnknown_50_1_InrushCurrentBlocking_OptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknown_50_1_InrushCurrentBlocking_OptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknown_50_2_InrushCurrentBlocking_OptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknown_50_2_InrushCurrentBlocking_OptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknown_50_3_InrushCurrentBlocking_OptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknown_50_3_InrushCurrentBlocking_OptionEnumException";
  }
};
struct MonophaseRecloserErrorUnknown_50_4_InrushCurrentBlocking_OptionEnumException : std::exception {
  const char* what() const noexcept override {
    return "MonophaseRecloserErrorUnknown_50_4_InrushCurrentBlocking_OptionEnumException";
  }
};
struct MonophaseRecloserError_50_1DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_1DelaySFormatException"; }
};
struct MonophaseRecloserError_50_1SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_1SettingAFormatException"; }
};
struct MonophaseRecloserError_50_2DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_2DelaySFormatException"; }
};
struct MonophaseRecloserError_50_2SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_2SettingAFormatException"; }
};
struct MonophaseRecloserError_50_3DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_3DelaySFormatException"; }
};
struct MonophaseRecloserError_50_3SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_3SettingAFormatException"; }
};
struct MonophaseRecloserError_50_4DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_4DelaySFormatException"; }
};
struct MonophaseRecloserError_50_4SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_50_4SettingAFormatException"; }
};
struct MonophaseRecloserError_51_1DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_1DelaySFormatException"; }
};
struct MonophaseRecloserError_51_1MaximumTrippingTimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_1MaximumTrippingTimeFormatException"; }
};
struct MonophaseRecloserError_51_1SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_1SettingAFormatException"; }
};
struct MonophaseRecloserError_51_1TimeMultiplierFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_1TimeMultiplierFormatException"; }
};
struct MonophaseRecloserError_51_2DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_2DelaySFormatException"; }
};
struct MonophaseRecloserError_51_2MaximumTrippingTimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_2MaximumTrippingTimeFormatException"; }
};
struct MonophaseRecloserError_51_2SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_2SettingAFormatException"; }
};
struct MonophaseRecloserError_51_2TimeMultiplierFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_2TimeMultiplierFormatException"; }
};
struct MonophaseRecloserError_51_3DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_3DelaySFormatException"; }
};
struct MonophaseRecloserError_51_3MaximumTrippingTimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_3MaximumTrippingTimeFormatException"; }
};
struct MonophaseRecloserError_51_3SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_3SettingAFormatException"; }
};
struct MonophaseRecloserError_51_3TimeMultiplierFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_3TimeMultiplierFormatException"; }
};
struct MonophaseRecloserError_51_4DelaySFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_4DelaySFormatException"; }
};
struct MonophaseRecloserError_51_4MaximumTrippingTimeFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_4MaximumTrippingTimeFormatException"; }
};
struct MonophaseRecloserError_51_4SettingAFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_4SettingAFormatException"; }
};
struct MonophaseRecloserError_51_4TimeMultiplierFormatException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserError_51_4TimeMultiplierFormatException"; }
};
struct MonophaseRecloserInvalidHashJsonParException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserInvalidHashJsonParException"; }
};
struct MonophaseRecloserPathInvalidExportFileParException : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserPathInvalidExportFileParException"; }
};
struct MonophaseRecloserTimeMultipleOutOfRangeMustToBeBetween0and100 : std::exception {
  const char* what() const noexcept override { return "MonophaseRecloserTimeMultipleOutOfRangeMustToBeBetween0and100"; }
};
struct NoCurrentSettingAOutOfRange0to2000Exception : std::exception {
  const char* what() const noexcept override { return "NoCurrentSettingAOutOfRange0to2000Exception"; }
};
struct NonZeroCurrentSettingOutOfRange0to2000Exception : std::exception {
  const char* what() const noexcept override { return "NonZeroCurrentSettingOutOfRange0to2000Exception"; }
};
struct OpeningClosingCommandTimeoutSettingSOutOfRange0to600Exception : std::exception {
  const char* what() const noexcept override { return "OpeningClosingCommandTimeoutSettingSOutOfRange0to600Exception"; }
};
struct Recloser1RfCommunicationAddress1to65534Exception : std::exception {
  const char* what() const noexcept override { return "Recloser1RfCommunicationAddress1to65534Exception"; }
};
struct Recloser2RfCommunicationAddress1to65534Exception : std::exception {
  const char* what() const noexcept override { return "Recloser2RfCommunicationAddress1to65534Exception"; }
};
struct ReclosingFullChargingVoltageV0to380Exception : std::exception {
  const char* what() const noexcept override { return "ReclosingFullChargingVoltageV0to380Exception"; }
};
struct ReclosingMaximumResetTimeS10to180Exception : std::exception {
  const char* what() const noexcept override { return "ReclosingMaximumResetTimeS10to180Exception"; }
};
struct ReclosingTrip1Deadtime0to600Exception : std::exception {
  const char* what() const noexcept override { return "ReclosingTrip1Deadtime0to600Exception"; }
};
struct ReclosingTrip2Deadtime0to600Exception : std::exception {
  const char* what() const noexcept override { return "ReclosingTrip2Deadtime0to600Exception"; }
};
struct ReclosingTrip3Deadtime0to600Exception : std::exception {
  const char* what() const noexcept override { return "ReclosingTrip3Deadtime0to600Exception"; }
};
struct ReclosingTrip4Deadtime0to600Exception : std::exception {
  const char* what() const noexcept override { return "ReclosingTrip4Deadtime0to600Exception"; }
};
struct RelayClosePulseTimeSOutOfRange0to0_1Exception : std::exception {
  const char* what() const noexcept override { return "RelayClosePulseTimeSOutOfRange0to0_1Exception"; }
};
struct RelayOpenPulseTimeSOutOfRange0to0_1Exception : std::exception {
  const char* what() const noexcept override { return "RelayOpenPulseTimeSOutOfRange0to0_1Exception"; }
};
struct RemoteSignalFilteringTimeSOutOfRange0to1Exception : std::exception {
  const char* what() const noexcept override { return "RemoteSignalFilteringTimeSOutOfRange0to1Exception"; }
};
struct RfFrequencyMhzOutOfRange300to1000Exception : std::exception {
  const char* what() const noexcept override { return "RfFrequencyMhzOutOfRange300to1000Exception"; }
};
struct SuperCapacitorBaseValue0to40Exception : std::exception {
  const char* what() const noexcept override { return "SuperCapacitorBaseValue0to40Exception"; }
};
struct _50_1DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_50_1DelayS0to600Exception"; }
};
struct _50_1SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_50_1SettingA0to2000Exception"; }
};
struct _50_2DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_50_2DelayS0to600Exception"; }
};
struct _50_2SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_50_2SettingA0to2000Exception"; }
};
struct _50_3DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_50_3DelayS0to600Exception"; }
};
struct _50_3SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_50_3SettingA0to2000Exception"; }
};
struct _50_4DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_50_4DelayS0to600Exception"; }
};
struct _50_4SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_50_4SettingA0to2000Exception"; }
};
struct _51_1DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_51_1DelayS0to600Exception"; }
};
struct _51_1MaximumTrippingTime0to1000Exception : std::exception {
  const char* what() const noexcept override { return "_51_1MaximumTrippingTime0to1000Exception"; }
};
struct _51_1SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_51_1SettingA0to2000Exception"; }
};
struct _51_1TimeMultiplier0to100Exception : std::exception {
  const char* what() const noexcept override { return "_51_1TimeMultiplier0to100Exception"; }
};
struct _51_2DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_51_2DelayS0to600Exception"; }
};
struct _51_2MaximumTrippingTime0to1000Exception : std::exception {
  const char* what() const noexcept override { return "_51_2MaximumTrippingTime0to1000Exception"; }
};
struct _51_2SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_51_2SettingA0to2000Exception"; }
};
struct _51_2TimeMultiplier0to100Exception : std::exception {
  const char* what() const noexcept override { return "_51_2TimeMultiplier0to100Exception"; }
};
struct _51_3DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_51_3DelayS0to600Exception"; }
};
struct _51_3MaximumTrippingTime0to1000Exception : std::exception {
  const char* what() const noexcept override { return "_51_3MaximumTrippingTime0to1000Exception"; }
};
struct _51_3SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_51_3SettingA0to2000Exception"; }
};
struct _51_3TimeMultiplier0to100Exception : std::exception {
  const char* what() const noexcept override { return "_51_3TimeMultiplier0to100Exception"; }
};
struct _51_4DelayS0to600Exception : std::exception {
  const char* what() const noexcept override { return "_51_4DelayS0to600Exception"; }
};
struct _51_4MaximumTrippingTime0to1000Exception : std::exception {
  const char* what() const noexcept override { return "_51_4MaximumTrippingTime0to1000Exception"; }
};
struct _51_4SettingA0to2000Exception : std::exception {
  const char* what() const noexcept override { return "_51_4SettingA0to2000Exception"; }
};
struct _51_4TimeMultiplier0to100Exception : std::exception {
  const char* what() const noexcept override { return "_51_4TimeMultiplier0to100Exception"; }
};

// A fault-alarm or load-current setting outside its limits; the kind says
// which limit (the handler maps it to a reason).
struct FaultAlarmAndInrushCurrentBlockingError : std::exception {
  explicit FaultAlarmAndInrushCurrentBlockingError(std::int32_t kind) : error_kind(kind) {}
  const char* what() const noexcept override { return "FaultAlarmAndInrushCurrentBlockingError"; }
  std::int32_t error_kind;
};

}  // namespace tvx::monophase_recloser
