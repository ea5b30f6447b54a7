#pragma once
// Refusals of Tolm THS Ext requests: one class per cause, derived from
// std::exception alone, raised by value with no data. what() is the class's
// own name, but for two classes that keep an older text. Sixteen classes are
// never raised (their enumerations or fields never come in a request); they
// keep their reasons all the same.
#include <exception>
#include <optional>
#include <vector>

#include "controller/abnt_kit/kit_exceptions.h"

namespace tvx::tolm_ths::ext {

struct TolmThsExtErrorMissingDflashMemoryEraseParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingDflashMemoryEraseParams"; }
};
struct TolmThsExtErrorMissingGlobalResetParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingGlobalResetParamsException"; }
};
struct TolmThsExtErrorMissingDFlashIntegrityParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingDFlashIntegrityParams"; }
};
struct TolmThsExtErrorMissingDFlashMemoryDumpParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingDFlashMemoryDumpParams"; }
};
struct TolmThsExtErrorMissingEepromMemoryDumpParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingEepromMemoryDumpParams"; }
};
struct TolmThsExtErrorMissingInmetroLogParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingInmetroLogParams"; }
};
struct TolmThsExtErrorMissingAdjustsRtcFrequencyParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingAdjustsRtcFrequencyParamsException"; }
};
struct TolmThsExtErrorMissingAlarmsLogParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingAlarmsLogParams"; }
};
struct TolmThsExtErrorMissingBlockTransferParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingBlockTransferParamsException"; }
};
struct TolmThsExtErrorMissingCalibrationParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingCalibrationParamsException"; }
};
struct TolmThsExtErrorMissingConfigureAccumulatedDemandParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorMissingConfigureAccumulatedDemandParamsException";
  }
};
struct TolmThsExtErrorMissingConfigureAccumulatedDmcrParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingConfigureAccumulatedDmcrParamsException"; }
};
struct TolmThsExtErrorMissingConfigureEnergyParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingConfigureEnergyParamsException"; }
};
struct TolmThsExtErrorMissingConfigureMaximumDmcrParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingConfigureMaximumDmcrParamsException"; }
};
struct TolmThsExtErrorMissingConfigurePartialUferParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingConfigurePartialUferParamsException"; }
};
struct TolmThsExtErrorMissingConfigureUferParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingConfigureUferParamsException"; }
};
struct TolmThsExtErrorMissingDateTimeWhenMeterWakeupParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingDateTimeWhenMeterWakeupParamsException"; }
};
struct TolmThsExtErrorMissingDateTimeWithDstAndBillingExecutingParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorMissingDateTimeWithDstAndBillingExecutingParamsException";
  }
};
struct TolmThsExtErrorMissingDemandIntegerDigitsParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingDemandIntegerDigitsParamsException"; }
};
struct TolmThsExtErrorMissingDFlashMemoryWriteParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingDFlashMemoryWriteParams"; }
};
struct TolmThsExtErrorMissingEepromMemoryWriteParams : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingEepromMemoryWriteParams"; }
};
struct TolmThsExtErrorMissingEnergyIntegerDigitsParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingEnergyIntegerDigitsParamsException"; }
};
struct TolmThsExtErrorMissingFactoryModeParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingFactoryModeParamsException"; }
};
struct TolmThsExtErrorMissingLockingSessionConfigurationParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorMissingLockingSessionConfigurationParamsException";
  }
};
struct TolmThsExtErrorMissingMassConfigurationAlarmsParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingMassConfigurationAlarmsParamsException"; }
};
struct TolmThsExtErrorMissingMassConfigurationDisplayParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingMassConfigurationDisplayParamsException"; }
};
struct TolmThsExtErrorMissingMassConfigurationKeysParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingMassConfigurationKeysParamsException"; }
};
struct TolmThsExtErrorMissingMassConfigurationSimulatedPowerLoadParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorMissingMassConfigurationSimulatedPowerLoadParamsException";
  }
};
struct TolmThsExtErrorMissingMassConfigurationSwitchParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingMassConfigurationSwitchParamsException"; }
};
struct TolmThsExtErrorMissingMassConfigurationSwitch2ParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingMassConfigurationSwitch2ParamsException"; }
};
struct TolmThsExtErrorMissingMassConfigurationTariffParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingMassConfigurationTariffParamsException"; }
};
struct TolmThsExtErrorMissingMassConfigurationTariffGroup2ParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorMissingMassConfigurationTariffGroup2ParamsException";
  }
};
struct TolmThsExtErrorMissingMeterSerialNumberParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingMeterSerialNumberParamsException"; }
};
struct TolmThsExtErrorMissingPublicKeyConfigurationParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingPublicKeyConfigurationParamsException"; }
};
struct TolmThsExtErrorMissingRtcTestParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtRtcTestSerialNumberParamsException"; }
};
struct TolmThsExtErrorMissingFactoryClearParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingFactoryClearParamsException"; }
};
struct TolmThsExtErrorMissingFabricationVersionParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMissingFabricationVersionParamsException"; }
};
struct TolmThsExtErrorInvalidStandardEnabledDisabledEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidStandardEnabledDisabledException"; }
};
struct TolmThsExtErrorInvalidDisplayModeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidDisplayModeEnumException"; }
};
struct TolmThsExtErrorInvalidDispDecimalDigitsEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidDispDecimalDigitsEnumException"; }
};
struct TolmThsExtErrorInvalidDispIntegerDigitsEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidDispIntegerDigitsEnumException"; }
};
struct TolmThsExtErrorInvalidTariffConditionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidTariffConditionEnumException"; }
};
struct TolmThsExtErrorInvalidAbntUserOutputEnablerEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidAbntUserOutputEnablerEnumException"; }
};
struct TolmThsExtErrorInvalidAbntUserOutputTypeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidAbntUserOutputTypeEnumException"; }
};
struct TolmThsExtErrorInvalidAuxiliarLedModeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidAuxiliarLedModeEnumException"; }
};
struct TolmThsExtErrorInvalidConnectionTypeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidConnectionTypeEnumException"; }
};
struct TolmThsExtErrorInvalidFrameTypeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidFrameTypeEnumException"; }
};
struct TolmThsExtErrorInvalidMeteringTopologyEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidMeteringTopologyEnumException"; }
};
struct TolmThsExtErrorInvalidReactiveLedModeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidReactiveLedModeEnumException"; }
};
struct TolmThsExtErrorInvalidRegisterModeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidRegisterModeEnumException"; }
};
struct TolmThsExtErrorInvalidChannelCompositionToPowerFactorEnumException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorInvalidChannelCompositionToPowerFactorEnumException";
  }
};
struct TolmThsExtErrorInvalidChannelMagnitudeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidChannelMagnitudeEnumException"; }
};
struct TolmThsExtErrorInvalidReactiveTimeToDayEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidReactiveTimeToDayEnumException"; }
};
struct TolmThsExtErrorInvalidConffTariffEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidConffTariffEnumException"; }
};
struct TolmThsExtErrorInvalidEnergyTypesEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidEnergyTypesEnumException"; }
};
struct TolmThsExtErrorInvalidMaxIndexEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidMaxIndexEnumException"; }
};
struct TolmThsExtErrorInvalidVisibilityGroupEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidVisibilityGroupEnumException"; }
};
struct TolmThsExtErrorInvalidInmetroLogPositionEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidInmetroLogPositionEnumException"; }
};
struct TolmThsExtErrorInvalidInmetroLogTypeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidInmetroLogTypeEnumException"; }
};
struct TolmThsExtErrorInvalidCmdExecStatusException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidCmdExecStatusException"; }
};
struct TolmThsExtErrorInvalidBillingEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidBillingEnumException"; }
};
struct TolmThsExtErrorInvalidButtonStateEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidButtonStateEnumException"; }
};
struct TolmThsExtErrorInvalidJumperStateEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidJumperStateEnumException"; }
};
struct TolmThsExtErrorInvalidLogControlReadEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidLogControlReadEnumException"; }
};
struct TolmThsExtErrorInvalidImageTransferApplicationCommandEnumException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorInvalidImageTransferApplicationCommandEnumException";
  }
};
struct TolmThsExtErrorInvalidImageTransferBootloaderResponseEnumException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorInvalidImageTransferBootloaderResponseEnumException";
  }
};
struct TolmThsExtErrorInvalidImageTransferStatusEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidImageTransferStatusEnumException"; }
};
struct TolmThsExtErrorInvalidImageTransferTypeEnumException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidImageTransferTypeEnumException"; }
};
struct TolmThsExtErrorStartDateGroupFieldSizeMustToBe2Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorStartDateGroupFieldSizeMustToBe2Exception"; }
};
struct TolmThsExtErrorGroup2TariffPeakFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorGroup2TariffPeakFieldMustToBe4Exception"; }
};
struct TolmThsExtErrorGroup2TariffOffpeakFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorGroup2TariffOffpeakFieldMustToBe4Exception"; }
};
struct TolmThsExtErrorGroup2TariffReservedFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorGroup2TariffReservedFieldMustToBe4Exception"; }
};
struct TolmThsExtErrorTariffPeakFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorTariffPeakFieldMustToBe4Exception"; }
};
struct TolmThsExtErrorTariffOffpeakFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorTariffOffpeakFieldMustToBe4Exception"; }
};
struct TolmThsExtErrorTariffReservedFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorTariffReservedFieldMustToBe4Exception"; }
};
struct TolmThsExtErrorTariffDTimeFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorTariffDTimeFieldMustToBe4Exception"; }
};
struct TolmThsExtErrorTimeToClearAlarmsFieldMustToBe8Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorTimeToClearAlarmsFieldMustToBe8Exception"; }
};
struct TolmThsExtErrorTimePoweredOnToEnableTheAlarmFieldMustToBe8Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorTimePoweredOnToEnableTheAlarmFieldMustToBe8Exception";
  }
};
struct TolmThsExtErrorTimePhaseLossAlarmsFieldMustToBe8Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorTimePhaseLossAlarmsFieldMustToBe8Exception"; }
};
struct TolmThsExtErrorTimeCurrentWithoutVoltageAlarmFieldMustToBe8Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorTimeCurrentWithoutVoltageAlarmFieldMustToBe8Exception";
  }
};
struct TolmThsExtErrorThresholdReverseCurrentAlarmFieldMustToBe4Exception : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorThresholdReverseCurrentAlarmFieldMustToBe4Exception";
  }
};
struct TolmThsExtErrorChannelFieldSizeMustToBe18Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorChannelFieldSizeMustToBe18Exception"; }
};
struct TolmThsExtErrorBlockFieldSizeMustToBe56Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorBlockFieldSizeMustToBe56Exception"; }
};
struct TolmThsExtErrorMeterSerialNumberFieldMustToBe10Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMeterSerialNumberFieldMustToBe10Exception"; }
};
struct TolmThsExtErrorInvalidAKKeySizeParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidAKKeySizeParamsException"; }
};
struct TolmThsExtErrorInvalidEKKeySizeParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidEKKeySizeParamsException"; }
};
struct TolmThsExtErrorInvalidMKKeySizeParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidMKKeySizeParamsException"; }
};
struct TolmThsExtErrorValuedFieldMustToBe14Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorValuedFieldMustToBe14Exception"; }
};
struct TolmThsExtErrorValueFieldMustToBe6Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorValueFieldMustToBe6Exception"; }
};
struct TolmThsExtErrorValueFieldMustToBe8Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorValueFieldMustToBe8Exception"; }
};
struct TolmThsExtErrorValueFieldMustToBe10Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorValueFieldMustToBe10Exception"; }
};
struct TolmThsExtErrorMasterWrappedFieldMustToBe48Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorMasterWrappedFieldMustToBe48Exception"; }
};
struct TolmThsExtErrorPublicKeyFieldSizeMustToBe96Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorPublicKeyFieldSizeMustToBe96Exception"; }
};
struct TolmThsExtErrorBlockNumberFieldSizeMustToBe2Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorBlockNumberFieldSizeMustToBe2Exception"; }
};
struct TolmThsExtErrorProductVersionFieldMustToBe32Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorProductVersionFieldMustToBe32Exception"; }
};
struct TolmThsErrorCurrentWithoutVoltageAlarmOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCurrentWithoutVoltageAlarmOutOfRangeException"; }
};
struct TolmThsErrorCurrentWithoutVoltageAlarmParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCurrentWithoutVoltageAlarmParamsException"; }
};
struct TolmThsErrorPhaseFailAlarmOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorPhaseFailAlarmOutOfRangeException"; }
};
struct TolmThsErrorPhaseFailAlarmParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorPhaseFailAlarmParamsException"; }
};
struct TolmThsErrorReverseCurrentAlarmOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorReverseCurrentAlarmOutOfRangeException"; }
};
struct TolmThsErrorReverseCurrentAlarmParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorReverseCurrentAlarmParamsException"; }
};
struct TolmThsErrorCounterToEnableOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterToEnableOutOfRangeException"; }
};
struct TolmThsErrorCounterToEnableParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterToEnableParamsException"; }
};
struct TolmThsErrorCounterToClearCurrenteWithoutVoltageOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorCounterToClearCurrenteWithoutVoltageOutOfRangeException";
  }
};
struct TolmThsErrorCounterToClearCurrenteWithoutVoltageParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorCounterToClearCurrenteWithoutVoltageParamsException";
  }
};
struct TolmThsErrorCounterCurrenteWithoutVoltageOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterCurrenteWithoutVoltageOutOfRangeException"; }
};
struct TolmThsErrorCounterCurrenteWithoutVoltageParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterCurrenteWithoutVoltageParamsException"; }
};
struct TolmThsErrorCounterToClearPhaseFailOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterToClearPhaseFailOutOfRangeException"; }
};
struct TolmThsErrorCounterToClearPhaseFailParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterToClearPhaseFailParamsException"; }
};
struct TolmThsErrorCounterPhaseFailOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterPhaseFailOutOfRangeException"; }
};
struct TolmThsErrorCounterPhaseFailParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterPhaseFailParamsException"; }
};
struct TolmThsErrorCounterToClearReverseCurrentOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterToClearReverseCurrentOutOfRangeException"; }
};
struct TolmThsErrorCounterToClearReverseCurrentParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterToClearReverseCurrentParamsException"; }
};
struct TolmThsErrorCounterReverseCurrentOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterReverseCurrentOutOfRangeException"; }
};
struct TolmThsErrorCounterReverseCurrentParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorCounterReverseCurrentParamsException"; }
};
struct TolmThsErrorReverseCurrentThresholdOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorReverseCurrentThresholdOutOfRangeException"; }
};
struct TolmThsErrorReverseCurrentThresholdParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorReverseCurrentThresholdParamsException"; }
};
struct TolmThsErrorSecondsToClearAlarmsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToClearAlarmsOutOfRangeException"; }
};
struct TolmThsErrorSecondsToClearAlarmsParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToClearAlarmsParamsException"; }
};
struct TolmThsErrorSecondsToEnableAlarmsOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToEnableAlarmsOutOfRangeException"; }
};
struct TolmThsErrorSecondsToEnableAlarmsParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToEnableAlarmsParamsException"; }
};
struct TolmThsErrorSecondsToCurrentWithoutVoltageOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToCurrentWithoutVoltageOutOfRangeException"; }
};
struct TolmThsErrorSecondsToCurrentWithoutVoltageParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToCurrentWithoutVoltageParamsException"; }
};
struct TolmThsErrorSecondsToPhaseFailureOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToPhaseFailureOutOfRangeException"; }
};
struct TolmThsErrorSecondsToPhaseFailureParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsErrorSecondsToPhaseFailureParamsException"; }
};
struct TolmThsExtErrorInvalidDFlashIntegrityInnitialAddressParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorInvalidDFlashIntegrityInnitialAddressParamsException";
  }
};
struct TolmThsExtErrorInvalidDFlashIntegrityEndAddressParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorInvalidDFlashIntegrityEndAddressParamsException";
  }
};
struct TolmThsExtErrorDFlashIntegrityInnitialAddressOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorDFlashIntegrityInnitialAddressOutOfRangeException";
  }
};
struct TolmThsExtErrorDFlashIntegrityEndAddressOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorDFlashIntegrityEndAddressOutOfRangeException"; }
};
struct TolmThsExtErrorInvalidDFlashMemoryOffsetParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidDFlashMemoryOffsetParamsException"; }
};
struct TolmThsExtErrorDFlashMemoryOffsetOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorDFlashMemoryOffsetOutOfRangeException"; }
};
struct TolmThsExtErrorInvalidDFlashMemorySizeParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidDFlashMemorySizeParamsException"; }
};
struct TolmThsExtErrorDFlashMemorySizeOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorDFlashMemorySizeOutOfRangeException"; }
};
struct TolmThsExtErrorDFlashMemoryDataMustToBe90Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorDFlashMemoryDataMustToBe90Exception"; }
};
struct TolmThsExtErrorDFlashMemoryDataParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorDFlashMemoryDataParamsException"; }
};
struct TolmThsExtErrorInvalidEepromMemoryOffsetParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidEepromMemoryOffsetParamsException"; }
};
struct TolmThsExtErrorEepromMemoryOffsetOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorEepromMemoryOffsetOutOfRangeException"; }
};
struct TolmThsExtErrorInvalidEepromMemorySizeParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidEepromMemorySizeParamsException"; }
};
struct TolmThsExtErrorEepromMemorySizeOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorEepromMemorySizeOutOfRangeException"; }
};
struct TolmThsExtErrorEepromMemoryDataMustToBe90Exception : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorEepromMemoryDataMustToBe90Exception"; }
};
struct TolmThsExtErrorEepromMemoryDataParamsException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorEepromMemoryDataParamsException"; }
};
struct TolmThsExtErrorInvalidDflashMemoryEraseOffsetValueException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorInvalidDflashMemoryEraseOffsetValueException"; }
};
struct TolmThsExtErrorDflashMemoryEraseOffsetOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorDflashMemoryEraseOffsetOutOfRangeException"; }
};
struct TolmThsExtErrorAdjustsRtcFrequencyFieldMustToBe32bitsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorAdjustsRtcFrequencyFieldMustToBe32bitsException";
  }
};
struct TolmThsExtErrorAdjustsRtcFrequencyInvalidArgumentException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorAdjustsRtcFrequencyInvalidArgumentException"; }
};
struct TolmThsExtErrorTimeValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorTimeValueOutOfRangeException"; }
};
struct TolmThsExtErrorCounterValueOutOfRangeException : std::exception {
  const char* what() const noexcept override { return "TolmThsExtErrorCounterValueOutOfRangeException"; }
};
struct TolmThsExtErrorInvalidSecondsConfiguredForLockingSessionSizeParamsException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsExtErrorInvalidSecondsConfiguredForLockingSessionSizeParamsException";
  }
};
struct TolmThsErrorNumberOfFailuresOpenningSessionOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorNumberOfFailuresOpenningSessionOutOfRangeException";
  }
};
struct TolmThsErrorSecondsConfiguredForLockingSessionOutOfRangeException : std::exception {
  const char* what() const noexcept override {
    return "TolmThsErrorSecondsConfiguredForLockingSessionOutOfRangeException";
  }
};

// Every class above, for the catch-list tests.
const std::vector<abnt_kit::FailureClass>& ext_failure_classes();

// The TolmThsExtExceptionsResult of an Ext refusal; nothing for any other
// failure.
std::optional<int> tolm_ths_ext_reason(const std::exception& failure);

}  // namespace tvx::tolm_ths::ext
