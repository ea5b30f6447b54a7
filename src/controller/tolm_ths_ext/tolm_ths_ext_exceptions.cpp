#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"

#include <typeindex>
#include <unordered_map>

namespace tvx::tolm_ths::ext {
namespace {

struct ExtClass {
  abnt_kit::FailureClass failure;
  int reason;  // TolmThsExtExceptionsResult
};

template <typename Failure>
ExtClass row(const char* qualified_name, int reason) {
  return {abnt_kit::failure_class<Failure>(qualified_name), reason};
}

// Every class with the reason the Ext reason enumeration gives it.
const std::vector<ExtClass>& ext_classes() {
  static const std::vector<ExtClass> classes = {
      row<TolmThsExtErrorMissingDflashMemoryEraseParams>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingDflashMemoryEraseParams", 119),
      row<TolmThsExtErrorMissingGlobalResetParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingGlobalResetParamsException", 75),
      row<TolmThsExtErrorMissingDFlashIntegrityParams>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingDFlashIntegrityParams", 155),
      row<TolmThsExtErrorMissingDFlashMemoryDumpParams>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingDFlashMemoryDumpParams", 92),
      row<TolmThsExtErrorMissingEepromMemoryDumpParams>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingEepromMemoryDumpParams", 99),
      row<TolmThsExtErrorMissingInmetroLogParams>("tvx::tolm_ths::ext::TolmThsExtErrorMissingInmetroLogParams", 85),
      row<TolmThsExtErrorMissingAdjustsRtcFrequencyParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingAdjustsRtcFrequencyParamsException", 95),
      row<TolmThsExtErrorMissingAlarmsLogParams>("tvx::tolm_ths::ext::TolmThsExtErrorMissingAlarmsLogParams", 120),
      row<TolmThsExtErrorMissingBlockTransferParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingBlockTransferParamsException", 39),
      row<TolmThsExtErrorMissingCalibrationParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingCalibrationParamsException", 69),
      row<TolmThsExtErrorMissingConfigureAccumulatedDemandParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingConfigureAccumulatedDemandParamsException", 58),
      row<TolmThsExtErrorMissingConfigureAccumulatedDmcrParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingConfigureAccumulatedDmcrParamsException", 57),
      row<TolmThsExtErrorMissingConfigureEnergyParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingConfigureEnergyParamsException", 53),
      row<TolmThsExtErrorMissingConfigureMaximumDmcrParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingConfigureMaximumDmcrParamsException", 61),
      row<TolmThsExtErrorMissingConfigurePartialUferParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingConfigurePartialUferParamsException", 55),
      row<TolmThsExtErrorMissingConfigureUferParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingConfigureUferParamsException", 50),
      row<TolmThsExtErrorMissingDateTimeWhenMeterWakeupParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingDateTimeWhenMeterWakeupParamsException", 77),
      row<TolmThsExtErrorMissingDateTimeWithDstAndBillingExecutingParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingDateTimeWithDstAndBillingExecutingParamsException", 68),
      row<TolmThsExtErrorMissingDemandIntegerDigitsParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingDemandIntegerDigitsParamsException", 38),
      row<TolmThsExtErrorMissingDFlashMemoryWriteParams>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingDFlashMemoryWriteParams", 93),
      row<TolmThsExtErrorMissingEepromMemoryWriteParams>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingEepromMemoryWriteParams", 98),
      row<TolmThsExtErrorMissingEnergyIntegerDigitsParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingEnergyIntegerDigitsParamsException", 42),
      row<TolmThsExtErrorMissingFactoryModeParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingFactoryModeParamsException", 74),
      row<TolmThsExtErrorMissingLockingSessionConfigurationParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingLockingSessionConfigurationParamsException", 62),
      row<TolmThsExtErrorMissingMassConfigurationAlarmsParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationAlarmsParamsException", 5),
      row<TolmThsExtErrorMissingMassConfigurationDisplayParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationDisplayParamsException", 6),
      row<TolmThsExtErrorMissingMassConfigurationKeysParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationKeysParamsException", 45),
      row<TolmThsExtErrorMissingMassConfigurationSimulatedPowerLoadParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationSimulatedPowerLoadParamsException", 7),
      row<TolmThsExtErrorMissingMassConfigurationSwitchParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationSwitchParamsException", 32),
      row<TolmThsExtErrorMissingMassConfigurationSwitch2ParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationSwitch2ParamsException", 36),
      row<TolmThsExtErrorMissingMassConfigurationTariffParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationTariffParamsException", 10),
      row<TolmThsExtErrorMissingMassConfigurationTariffGroup2ParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMassConfigurationTariffGroup2ParamsException", 9),
      row<TolmThsExtErrorMissingMeterSerialNumberParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingMeterSerialNumberParamsException", 43),
      row<TolmThsExtErrorMissingPublicKeyConfigurationParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingPublicKeyConfigurationParamsException", 78),
      row<TolmThsExtErrorMissingRtcTestParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingRtcTestParamsException", 80),
      row<TolmThsExtErrorMissingFactoryClearParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingFactoryClearParamsException", 72),
      row<TolmThsExtErrorMissingFabricationVersionParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMissingFabricationVersionParamsException", 87),
      row<TolmThsExtErrorInvalidStandardEnabledDisabledEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidStandardEnabledDisabledEnumException", 0),
      row<TolmThsExtErrorInvalidDisplayModeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDisplayModeEnumException", 1),
      row<TolmThsExtErrorInvalidDispDecimalDigitsEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDispDecimalDigitsEnumException", 2),
      row<TolmThsExtErrorInvalidDispIntegerDigitsEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDispIntegerDigitsEnumException", 3),
      row<TolmThsExtErrorInvalidTariffConditionEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidTariffConditionEnumException", 4),
      row<TolmThsExtErrorInvalidAbntUserOutputEnablerEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidAbntUserOutputEnablerEnumException", 24),
      row<TolmThsExtErrorInvalidAbntUserOutputTypeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidAbntUserOutputTypeEnumException", 25),
      row<TolmThsExtErrorInvalidAuxiliarLedModeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidAuxiliarLedModeEnumException", 26),
      row<TolmThsExtErrorInvalidConnectionTypeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidConnectionTypeEnumException", 27),
      row<TolmThsExtErrorInvalidFrameTypeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidFrameTypeEnumException", 28),
      row<TolmThsExtErrorInvalidMeteringTopologyEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidMeteringTopologyEnumException", 29),
      row<TolmThsExtErrorInvalidReactiveLedModeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidReactiveLedModeEnumException", 30),
      row<TolmThsExtErrorInvalidRegisterModeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidRegisterModeEnumException", 31),
      row<TolmThsExtErrorInvalidChannelCompositionToPowerFactorEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidChannelCompositionToPowerFactorEnumException", 33),
      row<TolmThsExtErrorInvalidChannelMagnitudeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidChannelMagnitudeEnumException", 34),
      row<TolmThsExtErrorInvalidReactiveTimeToDayEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidReactiveTimeToDayEnumException", 35),
      row<TolmThsExtErrorInvalidConffTariffEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidConffTariffEnumException", 49),
      row<TolmThsExtErrorInvalidEnergyTypesEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidEnergyTypesEnumException", 52),
      row<TolmThsExtErrorInvalidMaxIndexEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidMaxIndexEnumException", 60),
      row<TolmThsExtErrorInvalidVisibilityGroupEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidVisibilityGroupEnumException", 67),
      row<TolmThsExtErrorInvalidInmetroLogPositionEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidInmetroLogPositionEnumException", 83),
      row<TolmThsExtErrorInvalidInmetroLogTypeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidInmetroLogTypeEnumException", 84),
      row<TolmThsExtErrorInvalidCmdExecStatusException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidCmdExecStatusException", 8),
      row<TolmThsExtErrorInvalidBillingEnumException>("tvx::tolm_ths::ext::TolmThsExtErrorInvalidBillingEnumException",
                                                      66),
      row<TolmThsExtErrorInvalidButtonStateEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidButtonStateEnumException", 70),
      row<TolmThsExtErrorInvalidJumperStateEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidJumperStateEnumException", 71),
      row<TolmThsExtErrorInvalidLogControlReadEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidLogControlReadEnumException", 86),
      row<TolmThsExtErrorInvalidImageTransferApplicationCommandEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidImageTransferApplicationCommandEnumException", 88),
      row<TolmThsExtErrorInvalidImageTransferBootloaderResponseEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidImageTransferBootloaderResponseEnumException", 89),
      row<TolmThsExtErrorInvalidImageTransferStatusEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidImageTransferStatusEnumException", 90),
      row<TolmThsExtErrorInvalidImageTransferTypeEnumException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidImageTransferTypeEnumException", 91),
      row<TolmThsExtErrorStartDateGroupFieldSizeMustToBe2Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorStartDateGroupFieldSizeMustToBe2Exception", 11),
      row<TolmThsExtErrorGroup2TariffPeakFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorGroup2TariffPeakFieldMustToBe4Exception", 12),
      row<TolmThsExtErrorGroup2TariffOffpeakFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorGroup2TariffOffpeakFieldMustToBe4Exception", 13),
      row<TolmThsExtErrorGroup2TariffReservedFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorGroup2TariffReservedFieldMustToBe4Exception", 14),
      row<TolmThsExtErrorTariffPeakFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTariffPeakFieldMustToBe4Exception", 15),
      row<TolmThsExtErrorTariffOffpeakFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTariffOffpeakFieldMustToBe4Exception", 16),
      row<TolmThsExtErrorTariffReservedFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTariffReservedFieldMustToBe4Exception", 17),
      row<TolmThsExtErrorTariffDTimeFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTariffDTimeFieldMustToBe4Exception", 18),
      row<TolmThsExtErrorTimeToClearAlarmsFieldMustToBe8Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTimeToClearAlarmsFieldMustToBe8Exception", 19),
      row<TolmThsExtErrorTimePoweredOnToEnableTheAlarmFieldMustToBe8Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTimePoweredOnToEnableTheAlarmFieldMustToBe8Exception", 20),
      row<TolmThsExtErrorTimePhaseLossAlarmsFieldMustToBe8Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTimePhaseLossAlarmsFieldMustToBe8Exception", 21),
      row<TolmThsExtErrorTimeCurrentWithoutVoltageAlarmFieldMustToBe8Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTimeCurrentWithoutVoltageAlarmFieldMustToBe8Exception", 22),
      row<TolmThsExtErrorThresholdReverseCurrentAlarmFieldMustToBe4Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorThresholdReverseCurrentAlarmFieldMustToBe4Exception", 23),
      row<TolmThsExtErrorChannelFieldSizeMustToBe18Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorChannelFieldSizeMustToBe18Exception", 37),
      row<TolmThsExtErrorBlockFieldSizeMustToBe56Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorBlockFieldSizeMustToBe56Exception", 41),
      row<TolmThsExtErrorMeterSerialNumberFieldMustToBe10Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMeterSerialNumberFieldMustToBe10Exception", 44),
      row<TolmThsExtErrorInvalidAKKeySizeParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidAKKeySizeParamsException", 46),
      row<TolmThsExtErrorInvalidEKKeySizeParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidEKKeySizeParamsException", 47),
      row<TolmThsExtErrorInvalidMKKeySizeParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidMKKeySizeParamsException", 48),
      row<TolmThsExtErrorValuedFieldMustToBe14Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorValuedFieldMustToBe14Exception", 54),
      row<TolmThsExtErrorValueFieldMustToBe6Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorValueFieldMustToBe6Exception", 56),
      row<TolmThsExtErrorValueFieldMustToBe8Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorValueFieldMustToBe8Exception", 59),
      row<TolmThsExtErrorValueFieldMustToBe10Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorValueFieldMustToBe10Exception", 51),
      row<TolmThsExtErrorMasterWrappedFieldMustToBe48Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorMasterWrappedFieldMustToBe48Exception", 76),
      row<TolmThsExtErrorPublicKeyFieldSizeMustToBe96Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorPublicKeyFieldSizeMustToBe96Exception", 79),
      row<TolmThsExtErrorBlockNumberFieldSizeMustToBe2Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorBlockNumberFieldSizeMustToBe2Exception", 40),
      row<TolmThsExtErrorProductVersionFieldMustToBe32Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorProductVersionFieldMustToBe32Exception", 73),
      row<TolmThsErrorCurrentWithoutVoltageAlarmOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCurrentWithoutVoltageAlarmOutOfRangeException", 121),
      row<TolmThsErrorCurrentWithoutVoltageAlarmParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorCurrentWithoutVoltageAlarmParamsException", 122),
      row<TolmThsErrorPhaseFailAlarmOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorPhaseFailAlarmOutOfRangeException", 123),
      row<TolmThsErrorPhaseFailAlarmParamsException>("tvx::tolm_ths::ext::TolmThsErrorPhaseFailAlarmParamsException",
                                                     124),
      row<TolmThsErrorReverseCurrentAlarmOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorReverseCurrentAlarmOutOfRangeException", 125),
      row<TolmThsErrorReverseCurrentAlarmParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorReverseCurrentAlarmParamsException", 126),
      row<TolmThsErrorCounterToEnableOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterToEnableOutOfRangeException", 127),
      row<TolmThsErrorCounterToEnableParamsException>("tvx::tolm_ths::ext::TolmThsErrorCounterToEnableParamsException",
                                                      128),
      row<TolmThsErrorCounterToClearCurrenteWithoutVoltageOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterToClearCurrenteWithoutVoltageOutOfRangeException", 129),
      row<TolmThsErrorCounterToClearCurrenteWithoutVoltageParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterToClearCurrenteWithoutVoltageParamsException", 130),
      row<TolmThsErrorCounterCurrenteWithoutVoltageOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterCurrenteWithoutVoltageOutOfRangeException", 131),
      row<TolmThsErrorCounterCurrenteWithoutVoltageParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterCurrenteWithoutVoltageParamsException", 132),
      row<TolmThsErrorCounterToClearPhaseFailOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterToClearPhaseFailOutOfRangeException", 133),
      row<TolmThsErrorCounterToClearPhaseFailParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterToClearPhaseFailParamsException", 134),
      row<TolmThsErrorCounterPhaseFailOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterPhaseFailOutOfRangeException", 135),
      row<TolmThsErrorCounterPhaseFailParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterPhaseFailParamsException", 136),
      row<TolmThsErrorCounterToClearReverseCurrentOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterToClearReverseCurrentOutOfRangeException", 137),
      row<TolmThsErrorCounterToClearReverseCurrentParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterToClearReverseCurrentParamsException", 138),
      row<TolmThsErrorCounterReverseCurrentOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterReverseCurrentOutOfRangeException", 139),
      row<TolmThsErrorCounterReverseCurrentParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorCounterReverseCurrentParamsException", 140),
      row<TolmThsErrorReverseCurrentThresholdOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorReverseCurrentThresholdOutOfRangeException", 141),
      row<TolmThsErrorReverseCurrentThresholdParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorReverseCurrentThresholdParamsException", 142),
      row<TolmThsErrorSecondsToClearAlarmsOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToClearAlarmsOutOfRangeException", 143),
      row<TolmThsErrorSecondsToClearAlarmsParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToClearAlarmsParamsException", 144),
      row<TolmThsErrorSecondsToEnableAlarmsOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToEnableAlarmsOutOfRangeException", 145),
      row<TolmThsErrorSecondsToEnableAlarmsParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToEnableAlarmsParamsException", 146),
      row<TolmThsErrorSecondsToCurrentWithoutVoltageOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToCurrentWithoutVoltageOutOfRangeException", 147),
      row<TolmThsErrorSecondsToCurrentWithoutVoltageParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToCurrentWithoutVoltageParamsException", 148),
      row<TolmThsErrorSecondsToPhaseFailureOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToPhaseFailureOutOfRangeException", 149),
      row<TolmThsErrorSecondsToPhaseFailureParamsException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsToPhaseFailureParamsException", 150),
      row<TolmThsExtErrorInvalidDFlashIntegrityInnitialAddressParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDFlashIntegrityInnitialAddressParamsException", 151),
      row<TolmThsExtErrorInvalidDFlashIntegrityEndAddressParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDFlashIntegrityEndAddressParamsException", 152),
      row<TolmThsExtErrorDFlashIntegrityInnitialAddressOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorDFlashIntegrityInnitialAddressOutOfRangeException", 153),
      row<TolmThsExtErrorDFlashIntegrityEndAddressOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorDFlashIntegrityEndAddressOutOfRangeException", 154),
      row<TolmThsExtErrorInvalidDFlashMemoryOffsetParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDFlashMemoryOffsetParamsException", 113),
      row<TolmThsExtErrorDFlashMemoryOffsetOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorDFlashMemoryOffsetOutOfRangeException", 110),
      row<TolmThsExtErrorInvalidDFlashMemorySizeParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDFlashMemorySizeParamsException", 114),
      row<TolmThsExtErrorDFlashMemorySizeOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorDFlashMemorySizeOutOfRangeException", 111),
      row<TolmThsExtErrorDFlashMemoryDataMustToBe90Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorDFlashMemoryDataMustToBe90Exception", 112),
      row<TolmThsExtErrorDFlashMemoryDataParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorDFlashMemoryDataParamsException", 115),
      row<TolmThsExtErrorInvalidEepromMemoryOffsetParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidEepromMemoryOffsetParamsException", 103),
      row<TolmThsExtErrorEepromMemoryOffsetOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorEepromMemoryOffsetOutOfRangeException", 100),
      row<TolmThsExtErrorInvalidEepromMemorySizeParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidEepromMemorySizeParamsException", 104),
      row<TolmThsExtErrorEepromMemorySizeOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorEepromMemorySizeOutOfRangeException", 101),
      row<TolmThsExtErrorEepromMemoryDataMustToBe90Exception>(
          "tvx::tolm_ths::ext::TolmThsExtErrorEepromMemoryDataMustToBe90Exception", 102),
      row<TolmThsExtErrorEepromMemoryDataParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorEepromMemoryDataParamsException", 105),
      row<TolmThsExtErrorInvalidDflashMemoryEraseOffsetValueException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidDflashMemoryEraseOffsetValueException", 117),
      row<TolmThsExtErrorDflashMemoryEraseOffsetOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorDflashMemoryEraseOffsetOutOfRangeException", 118),
      row<TolmThsExtErrorAdjustsRtcFrequencyFieldMustToBe32bitsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorAdjustsRtcFrequencyFieldMustToBe32bitsException", 96),
      row<TolmThsExtErrorAdjustsRtcFrequencyInvalidArgumentException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorAdjustsRtcFrequencyInvalidArgumentException", 97),
      row<TolmThsExtErrorTimeValueOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorTimeValueOutOfRangeException", 81),
      row<TolmThsExtErrorCounterValueOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorCounterValueOutOfRangeException", 82),
      row<TolmThsExtErrorInvalidSecondsConfiguredForLockingSessionSizeParamsException>(
          "tvx::tolm_ths::ext::TolmThsExtErrorInvalidSecondsConfiguredForLockingSessionSizeParamsException", 63),
      row<TolmThsErrorNumberOfFailuresOpenningSessionOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorNumberOfFailuresOpenningSessionOutOfRangeException", 64),
      row<TolmThsErrorSecondsConfiguredForLockingSessionOutOfRangeException>(
          "tvx::tolm_ths::ext::TolmThsErrorSecondsConfiguredForLockingSessionOutOfRangeException", 65),
  };
  return classes;
}

std::type_index type_of(const abnt_kit::FailureClass& failure) {
  try {
    std::rethrow_exception(failure.make());
  } catch (const std::exception& e) {
    return typeid(e);
  }
}

// The classes match by their exact type, as a catch clause of each would.
const std::unordered_map<std::type_index, int>& reasons_by_type() {
  static const std::unordered_map<std::type_index, int> reasons = [] {
    std::unordered_map<std::type_index, int> map;
    for (const ExtClass& c : ext_classes()) map.emplace(type_of(c.failure), c.reason);
    return map;
  }();
  return reasons;
}

}  // namespace

const std::vector<abnt_kit::FailureClass>& ext_failure_classes() {
  static const std::vector<abnt_kit::FailureClass> classes = [] {
    std::vector<abnt_kit::FailureClass> list;
    for (const ExtClass& c : ext_classes()) list.push_back(c.failure);
    return list;
  }();
  return classes;
}

std::optional<int> tolm_ths_ext_reason(const std::exception& failure) {
  const auto& reasons = reasons_by_type();
  const auto it = reasons.find(typeid(failure));
  if (it == reasons.end()) return std::nullopt;
  return it->second;
}

}  // namespace tvx::tolm_ths::ext
