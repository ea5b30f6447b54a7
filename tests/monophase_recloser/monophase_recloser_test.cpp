// The recloser family below the service: its catch table through the runner,
// the Jvd link settings of a request, the frame options, the CP56Time2a
// clock bytes, the clock record of a SetDeviceTime request and the clock
// synchronisation over a scripted transport.
#include <grpcpp/server_context.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../meter_protocols/fakes.h"
#include "controller/monophase_recloser/monophase_recloser_exceptions.h"
#include "controller/monophase_recloser/monophase_recloser_service.h"
#include "jvd/jvd_exceptions.h"
#include "jvd/jvd_frame.h"
#include "monophase_recloser/get_device_time.pb.h"
#include "phy/phy_exceptions.h"
#include "services/monophase_recloser/monophase_recloser_failures.h"
#include "services/monophase_recloser/monophase_recloser_replies.h"
#include "services/runner/jvd_link.h"
#include "services/runner/rpc_runner.h"

namespace {

using namespace tvx::monophase_recloser;
using meter_protocols_test::Bytes;
using meter_protocols_test::FakeClock;
using meter_protocols_test::ScriptedPhy;

constexpr const char* kPhy = "phy_exception";
constexpr const char* kJvd = "jvd_exception";
constexpr const char* kRecloser = "monophase_recloser_exception";

template <typename Failure>
void raise() {
  throw Failure();
}

struct ClassifierCase {
  void (*raise)();
  const char* member;
  int code;
  const char* message;  // null: no message
};

// Every class the family throws, the transport and Jvd classes of the
// handler's table, and the closing clauses.
const ClassifierCase kClassifierCases[] = {
    {raise<sdk::phy::PhyExceptionOpenError>, kPhy, 2, nullptr},
    {raise<sdk::phy::PhyExceptionTimeout>, kPhy, 1, nullptr},
    {raise<sdk::phy::PhyExceptionCancelled>, kPhy, 9, nullptr},
    {raise<sdk::jvd::JvdErrorInvalidStartByteException>, kJvd, 4, nullptr},
    {raise<sdk::jvd::JvdErrorInvalidEndByteException>, kJvd, 6, nullptr},
    {raise<sdk::jvd::JvdErrorInvalidControlCodeException>, kJvd, 5, nullptr},
    {raise<sdk::jvd::JvdErrorDestinationAddressOutOfRangeException>, kJvd, 1, nullptr},
    {raise<sdk::jvd::JvdErrorInvalidDestinationAddressException>, kJvd, 3, nullptr},
    {raise<sdk::jvd::JvdErrorInvalidSourceAddressException>, kJvd, 2, nullptr},
    {raise<sdk::jvd::JvdErrorInvalidCmdsReadingCountException>, kJvd, 7, nullptr},
    {raise<sdk::jvd::JvdErrorInvalidCRCException>, kJvd, 8, nullptr},
    {raise<sdk::jvd::JvdParserError>, kJvd, 9, nullptr},
    {raise<BatteryVoltageBaseValue0to10Exception>, kRecloser, 205, nullptr},
    {raise<CpuBoardCapacitorVoltageBaseValue0to40Exception>, kRecloser, 202, nullptr},
    {raise<CurrentDeviceRfCommunicationAddress1to65534Exception>, kRecloser, 122, nullptr},
    {raise<CurrentZeroThresholdOutOfRange0to1Exception>, kRecloser, 212, nullptr},
    {raise<FirmwareUpdateLostDataOnTransfer>, kRecloser, 134, "FirmwareUpdateLostDataOnTransfer"},
    {raise<GatewayRfCommunicatingAddress1to65534Exception>, kRecloser, 123, nullptr},
    {raise<HighCurrentLockoutPickupA0to2000Exception>, kRecloser, 188, nullptr},
    {raise<HighVoltageCapacitorVoltageBaseValue0to400Exception>, kRecloser, 204, nullptr},
    {raise<IBaseValue0to10Exception>, kRecloser, 207, nullptr},
    {raise<IfAmplifiedChannelReferenceValue0to10Exception>, kRecloser, 206, nullptr},
    {raise<ManualClosingDelaySOutOfRange0to300Exception>, kRecloser, 263, nullptr},
    {raise<ManualOpeningDelaySOutOfRange0to300Exception>, kRecloser, 264, nullptr},
    {raise<MinimumVoltageForClosingVOutOfRange0to380Exception>, kRecloser, 222, nullptr},
    {raise<MinimumVoltageForOperingVOutOfRange0to380Exception>, kRecloser, 221, nullptr},
    {raise<MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser>, kRecloser, 256, nullptr},
    {raise<MonophaseRecloserCannotUseSystemTimeAndTimeProvideByTheUser>, kRecloser, 257, nullptr},
    {raise<MonophaseRecloserConstantAOutOfRangeMustToBeBetween0and200>, kRecloser, 245, nullptr},
    {raise<MonophaseRecloserConstantBOutOfRangeMustToBeBetween0and60>, kRecloser, 246, nullptr},
    {raise<MonophaseRecloserCurrentMultiplierOutOfRangeMustToBeBetween0and2>, kRecloser, 247, nullptr},
    {raise<MonophaseRecloserCurrentPickupOutOfRangeMustToBeBetween1and5000>, kRecloser, 248, nullptr},
    {raise<MonophaseRecloserErrorCannotExecuteActionBecauseRecloserIsInLocalModeOn>, kRecloser, 286, nullptr},
    {raise<MonophaseRecloserErrorCannotMakeFirmwareUpdateInvalidPathToBinFile>, kRecloser, 284, nullptr},
    {raise<MonophaseRecloserErrorCouldNotFindExecSearchInThisPort>, kRecloser, 233, nullptr},
    {raise<MonophaseRecloserErrorDateIsInvalid>, kRecloser, 258, nullptr},
    {raise<MonophaseRecloserErrorDuplicatedReadingInOptionsException>, kRecloser, 15, nullptr},
    {raise<MonophaseRecloserErrorHighCurrentLockoutSettingAFormatException>, kRecloser, 187, nullptr},
    {raise<MonophaseRecloserErrorInvalidDayFormatException>, kRecloser, 236, nullptr},
    {raise<MonophaseRecloserErrorInvalidFileParFormatException>, kRecloser, 261, nullptr},
    {raise<MonophaseRecloserErrorInvalidHourFormatException>, kRecloser, 239, nullptr},
    {raise<MonophaseRecloserErrorInvalidInformationObjectException>, kRecloser, 82, nullptr},
    {raise<MonophaseRecloserErrorInvalidJvdInfoGroupsException>, kRecloser, 115, nullptr},
    {raise<MonophaseRecloserErrorInvalidJvdRelationshipCommunicationException>, kRecloser, 114, nullptr},
    {raise<MonophaseRecloserErrorInvalidMinuteFormatException>, kRecloser, 240, nullptr},
    {raise<MonophaseRecloserErrorInvalidMonthFormatException>, kRecloser, 237, nullptr},
    {raise<MonophaseRecloserErrorInvalidRecordMethodException>, kRecloser, 83, nullptr},
    {raise<MonophaseRecloserErrorInvalidSecondFormatException>, kRecloser, 241, nullptr},
    {raise<MonophaseRecloserErrorInvalidYearFormatException>, kRecloser, 238, nullptr},
    {raise<MonophaseRecloserErrorMaximumAutomaticReclosingOptionsIs18Exception>, kRecloser, 45, nullptr},
    {raise<MonophaseRecloserErrorMaximumGetControlParametersOptionsIs10Exception>, kRecloser, 285, nullptr},
    {raise<MonophaseRecloserErrorMaximumGetFaultAlarmAndInrushCurrentBlocking1OptionsIs6Exception>, kRecloser, 58,
     nullptr},
    {raise<MonophaseRecloserErrorMaximumGetGeneralInputOptionsIs39Exception>, kRecloser, 225, nullptr},
    {raise<MonophaseRecloserErrorMaximumGetPhaseInstant51_1OptionsIs24Exception>, kRecloser, 51, nullptr},
    {raise<MonophaseRecloserErrorMaximumGetProtectionInputOptionsIs5Exception>, kRecloser, 18, nullptr},
    {raise<MonophaseRecloserErrorMaximumGetProtectionParametersOptionsIs15Exception>, kRecloser, 226, nullptr},
    {raise<MonophaseRecloserErrorMaximumGetSerialPortParametersOptionsIs6Exception>, kRecloser, 111, nullptr},
    {raise<MonophaseRecloserErrorMaximumMeteringSignalsOptionsIs5Exception>, kRecloser, 25, nullptr},
    {raise<MonophaseRecloserErrorMaximumPhaseInstant_50_OptionsIsExceededException>, kRecloser, 40, nullptr},
    {raise<MonophaseRecloserErrorMissingExecSearchLightParamsException>, kRecloser, 230, nullptr},
    {raise<MonophaseRecloserErrorMissingExportFileParParamsException>, kRecloser, 260, nullptr},
    {raise<MonophaseRecloserErrorMissingGeneralInfoParamsException>, kRecloser, 0, nullptr},
    {raise<MonophaseRecloserErrorMissingGetAutomaticReclosingParamsException>, kRecloser, 42, nullptr},
    {raise<MonophaseRecloserErrorMissingGetControlParametersParamsException>, kRecloser, 11, nullptr},
    {raise<MonophaseRecloserErrorMissingGetFaultAlarmAndInrushCurrentBlockingParamsException>, kRecloser, 57, nullptr},
    {raise<MonophaseRecloserErrorMissingGetGeneralInputParamsException>, kRecloser, 65, nullptr},
    {raise<MonophaseRecloserErrorMissingGetInrushAdjustsParamsException>, kRecloser, 134,
     "MonophaseRecloserErrorMissingGetInrushAdjustsParamsException"},
    {raise<MonophaseRecloserErrorMissingGetMeteringOfProtectionParamsException>, kRecloser, 116, nullptr},
    {raise<MonophaseRecloserErrorMissingGetPhaseInstant50ParamsException>, kRecloser, 39, nullptr},
    {raise<MonophaseRecloserErrorMissingGetPhaseInstant51_1Exception>, kRecloser, 50, nullptr},
    {raise<MonophaseRecloserErrorMissingGetPhaseInstant51_2Exception>, kRecloser, 53, nullptr},
    {raise<MonophaseRecloserErrorMissingGetProtectionInputParamsException>, kRecloser, 66, nullptr},
    {raise<MonophaseRecloserErrorMissingGetProtectionParametersParamsException>, kRecloser, 12, nullptr},
    {raise<MonophaseRecloserErrorMissingGetRecordFilesSOEException>, kRecloser, 87, nullptr},
    {raise<MonophaseRecloserErrorMissingGetSerialPortParametersParamsException>, kRecloser, 102, nullptr},
    {raise<MonophaseRecloserErrorMissingGetWirelessParametersParamsException>, kRecloser, 95, nullptr},
    {raise<MonophaseRecloserErrorMissingLoadCurrentRecordParamsException>, kRecloser, 279, nullptr},
    {raise<MonophaseRecloserErrorMissingMeteringSignalsParamsException>, kRecloser, 23, nullptr},
    {raise<MonophaseRecloserErrorMissingPhaseInstant50ParamsException>, kRecloser, 38, nullptr},
    {raise<MonophaseRecloserErrorMissingReadFaultLogFilesParamsException>, kRecloser, 90, nullptr},
    {raise<MonophaseRecloserErrorMissingRecordOperationLogFilesParamsException>, kRecloser, 235, nullptr},
    {raise<MonophaseRecloserErrorMissingRemoteControlClockParamsException>, kRecloser, 132, nullptr},
    {raise<MonophaseRecloserErrorMissingSetAutomaticReclosingParamsException>, kRecloser, 43, nullptr},
    {raise<MonophaseRecloserErrorMissingSetControlParametersException>, kRecloser, 223, nullptr},
    {raise<MonophaseRecloserErrorMissingSetDCDataCalibrationParamsException>, kRecloser, 120, nullptr},
    {raise<MonophaseRecloserErrorMissingSetDeviceTimeException>, kRecloser, 134,
     "MonophaseRecloserErrorMissingSetDeviceTimeException"},
    {raise<MonophaseRecloserErrorMissingSetPhaseInstant51_1Exception>, kRecloser, 48, nullptr},
    {raise<MonophaseRecloserErrorMissingSetPhaseInstant51_2Exception>, kRecloser, 49, nullptr},
    {raise<MonophaseRecloserErrorMissingSetProtectionChannelDataCalibrationParamsException>, kRecloser, 119, nullptr},
    {raise<MonophaseRecloserErrorMissingSetProtectionParametersException>, kRecloser, 37, nullptr},
    {raise<MonophaseRecloserErrorMissingSetSerialPortParametersParamsException>, kRecloser, 103, nullptr},
    {raise<MonophaseRecloserErrorMissingSetWirelessDebuggingBoxParametersParamsException>, kRecloser, 76, nullptr},
    {raise<MonophaseRecloserErrorMissingSetWirelessParametersParamsException>, kRecloser, 97, nullptr},
    {raise<MonophaseRecloserErrorNoOptionsWereSelectedOrInvalidOptionsSelection>, kRecloser, 10, nullptr},
    {raise<MonophaseRecloserErrorReclosingFullChargingVoltageVFormatException>, kRecloser, 134,
     "MonophaseRecloserErrorReclosingFullChargingVoltageVFormatException"},
    {raise<MonophaseRecloserErrorReclosingMaximumResetTimeSFormatException>, kRecloser, 198, nullptr},
    {raise<MonophaseRecloserErrorReclosingTrip1DeadtimeFormatException>, kRecloser, 189, nullptr},
    {raise<MonophaseRecloserErrorReclosingTrip2DeadtimeFormatException>, kRecloser, 190, nullptr},
    {raise<MonophaseRecloserErrorReclosingTrip3DeadtimeFormatException>, kRecloser, 191, nullptr},
    {raise<MonophaseRecloserErrorReclosingTrip4DeadtimeFormatException>, kRecloser, 192, nullptr},
    {raise<MonophaseRecloserErrorRequestedReadingIsGreaterThanTheMaximumNumberOfInformations>, kRecloser, 2, nullptr},
    {raise<MonophaseRecloserErrorSurgeSuppressionFactorMustBeGreaterThen1>, kRecloser, 281, nullptr},
    {raise<MonophaseRecloserErrorSurgeSuppressionFactorMustBeLessThen20>, kRecloser, 282, nullptr},
    {raise<MonophaseRecloserErrorSurgeSuppressionTimeIsOutOfRange>, kRecloser, 283, nullptr},
    {raise<MonophaseRecloserErrorTimeIsInvalid>, kRecloser, 259, nullptr},
    {raise<MonophaseRecloserErrorUnknownActiveSettingGroupNoOptionEnumException>, kRecloser, 6, nullptr},
    {raise<MonophaseRecloserErrorUnknownBandWidthOptionsEnumException>, kRecloser, 96, nullptr},
    {raise<MonophaseRecloserErrorUnknownBandwidthOptionEnumException>, kRecloser, 71, nullptr},
    {raise<MonophaseRecloserErrorUnknownBandwidthOptionProtoToEnumException>, kRecloser, 78, nullptr},
    {raise<MonophaseRecloserErrorUnknownCTPrimaryRatingAOptionEnumException>, kRecloser, 7, nullptr},
    {raise<MonophaseRecloserErrorUnknownCTSecondRatingAOptionEnumException>, kRecloser, 8, nullptr},
    {raise<MonophaseRecloserErrorUnknownCodingRateOptionEnumException>, kRecloser, 74, nullptr},
    {raise<MonophaseRecloserErrorUnknownCodingRateOptionProtoToEnumException>, kRecloser, 75, nullptr},
    {raise<MonophaseRecloserErrorUnknownContentOperationLogFilesEnumException>, kRecloser, 234, nullptr},
    {raise<MonophaseRecloserErrorUnknownCurveOptionEnumException>, kRecloser, 224, nullptr},
    {raise<MonophaseRecloserErrorUnknownDeviceTypeEnumException>, kRecloser, 228, nullptr},
    {raise<MonophaseRecloserErrorUnknownDeviceTypeProtoException>, kRecloser, 229, nullptr},
    {raise<MonophaseRecloserErrorUnknownEnabledDisabledEnumException>, kRecloser, 41, nullptr},
    {raise<MonophaseRecloserErrorUnknownGeneralInfoOptionEnumException>, kRecloser, 1, nullptr},
    {raise<MonophaseRecloserErrorUnknownGetControlParametersOptionEnumException>, kRecloser, 209, nullptr},
    {raise<MonophaseRecloserErrorUnknownGetFaultAlarmAndInrushCurrentBlockingOptionEnumException>, kRecloser, 59,
     nullptr},
    {raise<MonophaseRecloserErrorUnknownGetGeneralInputOptionEnumException>, kRecloser, 20, nullptr},
    {raise<MonophaseRecloserErrorUnknownGetPhaseInstant51_1OptionEnumException>, kRecloser, 52, nullptr},
    {raise<MonophaseRecloserErrorUnknownGetProtectionInputOptionEnumException>, kRecloser, 17, nullptr},
    {raise<MonophaseRecloserErrorUnknownGetProtectionParametersOptionEnumException>, kRecloser, 19, nullptr},
    {raise<MonophaseRecloserErrorUnknownGetSerialPortParametersGetParamAddressValueOptionEnumException>, kRecloser, 104,
     nullptr},
    {raise<MonophaseRecloserErrorUnknownGetSerialPortParametersOptionProtoException>, kRecloser, 112, nullptr},
    {raise<MonophaseRecloserErrorUnknownLinePhaseOfRecloserOptionEnumException>, kRecloser, 5, nullptr},
    {raise<MonophaseRecloserErrorUnknownMeteringSignalsOptionEnumException>, kRecloser, 24, nullptr},
    {raise<MonophaseRecloserErrorUnknownPhaseInstant_50_OptionEnumException>, kRecloser, 27, nullptr},
    {raise<MonophaseRecloserErrorUnknownProtectionInputOptionEnumException>, kRecloser, 16, nullptr},
    {raise<MonophaseRecloserErrorUnknownReasonFromUint8ToProtoException>, kRecloser, 232, nullptr},
    {raise<MonophaseRecloserErrorUnknownRecloserModeOptionEnumException>, kRecloser, 3, nullptr},
    {raise<MonophaseRecloserErrorUnknownRecordReadingMethodEnumException>, kRecloser, 83, nullptr},
    {raise<MonophaseRecloserErrorUnknownRemoteControlClockOptionEnumException>, kRecloser, 131, nullptr},
    {raise<MonophaseRecloserErrorUnknownRemoteControlCommandOptionsByteOptionException>, kRecloser, 128, nullptr},
    {raise<MonophaseRecloserErrorUnknownRemoteControlRemoteControlAddressOptionException>, kRecloser, 129, nullptr},
    {raise<MonophaseRecloserErrorUnknownRemoteControlRemoteControlTransmissionRequestOptionsException>, kRecloser, 127,
     nullptr},
    {raise<MonophaseRecloserErrorUnknownSearchLightResultProtoException>, kRecloser, 231, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetGeneralInputOptionEnumException>, kRecloser, 21, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetMeteringOfProtectionOptionEnumException>, kRecloser, 118, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetSerialPortBaudRateOptionProtoException>, kRecloser, 106, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetSerialPortParametersGetParamAddressValueOptionEnumException>, kRecloser, 113,
     nullptr},
    {raise<MonophaseRecloserErrorUnknownSetSerialPortParityCheckOutOptionProtoException>, kRecloser, 110, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetSerialPortStopBitOutOptionProtoException>, kRecloser, 108, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetBandwidthByteOptionException>, kRecloser,
     79, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetCodingRateByteOptionException>, kRecloser,
     81, nullptr},
    {raise<MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetSpreadingFactorByteOptionException>,
     kRecloser, 80, nullptr},
    {raise<MonophaseRecloserErrorUnknownSpreadingFactorOptionEnumException>, kRecloser, 73, nullptr},
    {raise<MonophaseRecloserErrorUnknownSpreadingFactorOptionProtoToEnumException>, kRecloser, 77, nullptr},
    {raise<MonophaseRecloserErrorUnknownSpreadingFactorOptionsEnumException>, kRecloser, 100, nullptr},
    {raise<MonophaseRecloserErrorUnknownSystemFrequencyOptionEnumException>, kRecloser, 4, nullptr},
    {raise<MonophaseRecloserErrorUnknownTransmissionPowerOptionsEnumException>, kRecloser, 101, nullptr},
    {raise<MonophaseRecloserErrorUnknownTransmissionReplyOptionEnumException>, kRecloser, 133, nullptr},
    {raise<MonophaseRecloserErrorUnknownUdcOrderOptionProtoException>, kRecloser, 242, nullptr},
    {raise<MonophaseRecloserErrorUnknownWakeUpStatusEnumException>, kRecloser, 126, nullptr},
    {raise<MonophaseRecloserErrorUnknownWirelessParametersOptionEnumException>, kRecloser, 93, nullptr},
    {raise<MonophaseRecloserErrorUnknownWritingCmdResponseEnumException>, kRecloser, 9, nullptr},
    {raise<MonophaseRecloserErrorUnknown_50_1_InrushCurrentBlocking_OptionEnumException>, kRecloser, 30, nullptr},
    {raise<MonophaseRecloserErrorUnknown_50_2_InrushCurrentBlocking_OptionEnumException>, kRecloser, 32, nullptr},
    {raise<MonophaseRecloserErrorUnknown_50_3_InrushCurrentBlocking_OptionEnumException>, kRecloser, 34, nullptr},
    {raise<MonophaseRecloserErrorUnknown_50_4_InrushCurrentBlocking_OptionEnumException>, kRecloser, 36, nullptr},
    {raise<MonophaseRecloserError_50_1DelaySFormatException>, kRecloser, 141, nullptr},
    {raise<MonophaseRecloserError_50_1SettingAFormatException>, kRecloser, 140, nullptr},
    {raise<MonophaseRecloserError_50_2DelaySFormatException>, kRecloser, 145, nullptr},
    {raise<MonophaseRecloserError_50_2SettingAFormatException>, kRecloser, 144, nullptr},
    {raise<MonophaseRecloserError_50_3DelaySFormatException>, kRecloser, 149, nullptr},
    {raise<MonophaseRecloserError_50_3SettingAFormatException>, kRecloser, 148, nullptr},
    {raise<MonophaseRecloserError_50_4DelaySFormatException>, kRecloser, 153, nullptr},
    {raise<MonophaseRecloserError_50_4SettingAFormatException>, kRecloser, 152, nullptr},
    {raise<MonophaseRecloserError_51_1DelaySFormatException>, kRecloser, 158, nullptr},
    {raise<MonophaseRecloserError_51_1MaximumTrippingTimeFormatException>, kRecloser, 162, nullptr},
    {raise<MonophaseRecloserError_51_1SettingAFormatException>, kRecloser, 156, nullptr},
    {raise<MonophaseRecloserError_51_1TimeMultiplierFormatException>, kRecloser, 160, nullptr},
    {raise<MonophaseRecloserError_51_2DelaySFormatException>, kRecloser, 166, nullptr},
    {raise<MonophaseRecloserError_51_2MaximumTrippingTimeFormatException>, kRecloser, 170, nullptr},
    {raise<MonophaseRecloserError_51_2SettingAFormatException>, kRecloser, 164, nullptr},
    {raise<MonophaseRecloserError_51_2TimeMultiplierFormatException>, kRecloser, 168, nullptr},
    {raise<MonophaseRecloserError_51_3DelaySFormatException>, kRecloser, 174, nullptr},
    {raise<MonophaseRecloserError_51_3MaximumTrippingTimeFormatException>, kRecloser, 178, nullptr},
    {raise<MonophaseRecloserError_51_3SettingAFormatException>, kRecloser, 172, nullptr},
    {raise<MonophaseRecloserError_51_3TimeMultiplierFormatException>, kRecloser, 176, nullptr},
    {raise<MonophaseRecloserError_51_4DelaySFormatException>, kRecloser, 182, nullptr},
    {raise<MonophaseRecloserError_51_4MaximumTrippingTimeFormatException>, kRecloser, 186, nullptr},
    {raise<MonophaseRecloserError_51_4SettingAFormatException>, kRecloser, 180, nullptr},
    {raise<MonophaseRecloserError_51_4TimeMultiplierFormatException>, kRecloser, 184, nullptr},
    {raise<MonophaseRecloserInvalidHashJsonParException>, kRecloser, 262, nullptr},
    {raise<MonophaseRecloserPathInvalidExportFileParException>, kRecloser, 134,
     "MonophaseRecloserPathInvalidExportFileParException"},
    {raise<MonophaseRecloserTimeMultipleOutOfRangeMustToBeBetween0and100>, kRecloser, 249, nullptr},
    {raise<NoCurrentSettingAOutOfRange0to2000Exception>, kRecloser, 214, nullptr},
    {raise<NonZeroCurrentSettingOutOfRange0to2000Exception>, kRecloser, 213, nullptr},
    {raise<OpeningClosingCommandTimeoutSettingSOutOfRange0to600Exception>, kRecloser, 220, nullptr},
    {raise<Recloser1RfCommunicationAddress1to65534Exception>, kRecloser, 124, nullptr},
    {raise<Recloser2RfCommunicationAddress1to65534Exception>, kRecloser, 125, nullptr},
    {raise<ReclosingFullChargingVoltageV0to380Exception>, kRecloser, 134,
     "ReclosingFullChargingVoltageV0to380Exception"},
    {raise<ReclosingMaximumResetTimeS10to180Exception>, kRecloser, 199, nullptr},
    {raise<ReclosingTrip1Deadtime0to600Exception>, kRecloser, 193, nullptr},
    {raise<ReclosingTrip2Deadtime0to600Exception>, kRecloser, 194, nullptr},
    {raise<ReclosingTrip3Deadtime0to600Exception>, kRecloser, 195, nullptr},
    {raise<ReclosingTrip4Deadtime0to600Exception>, kRecloser, 196, nullptr},
    {raise<RelayClosePulseTimeSOutOfRange0to0_1Exception>, kRecloser, 219, nullptr},
    {raise<RelayOpenPulseTimeSOutOfRange0to0_1Exception>, kRecloser, 218, nullptr},
    {raise<RemoteSignalFilteringTimeSOutOfRange0to1Exception>, kRecloser, 216, nullptr},
    {raise<RfFrequencyMhzOutOfRange300to1000Exception>, kRecloser, 121, nullptr},
    {raise<SuperCapacitorBaseValue0to40Exception>, kRecloser, 203, nullptr},
    {raise<_50_1DelayS0to600Exception>, kRecloser, 142, nullptr},
    {raise<_50_1SettingA0to2000Exception>, kRecloser, 139, nullptr},
    {raise<_50_2DelayS0to600Exception>, kRecloser, 146, nullptr},
    {raise<_50_2SettingA0to2000Exception>, kRecloser, 143, nullptr},
    {raise<_50_3DelayS0to600Exception>, kRecloser, 150, nullptr},
    {raise<_50_3SettingA0to2000Exception>, kRecloser, 147, nullptr},
    {raise<_50_4DelayS0to600Exception>, kRecloser, 154, nullptr},
    {raise<_50_4SettingA0to2000Exception>, kRecloser, 151, nullptr},
    {raise<_51_1DelayS0to600Exception>, kRecloser, 157, nullptr},
    {raise<_51_1MaximumTrippingTime0to1000Exception>, kRecloser, 161, nullptr},
    {raise<_51_1SettingA0to2000Exception>, kRecloser, 155, nullptr},
    {raise<_51_1TimeMultiplier0to100Exception>, kRecloser, 159, nullptr},
    {raise<_51_2DelayS0to600Exception>, kRecloser, 165, nullptr},
    {raise<_51_2MaximumTrippingTime0to1000Exception>, kRecloser, 169, nullptr},
    {raise<_51_2SettingA0to2000Exception>, kRecloser, 163, nullptr},
    {raise<_51_2TimeMultiplier0to100Exception>, kRecloser, 167, nullptr},
    {raise<_51_3DelayS0to600Exception>, kRecloser, 173, nullptr},
    {raise<_51_3MaximumTrippingTime0to1000Exception>, kRecloser, 177, nullptr},
    {raise<_51_3SettingA0to2000Exception>, kRecloser, 171, nullptr},
    {raise<_51_3TimeMultiplier0to100Exception>, kRecloser, 175, nullptr},
    {raise<_51_4DelayS0to600Exception>, kRecloser, 181, nullptr},
    {raise<_51_4MaximumTrippingTime0to1000Exception>, kRecloser, 185, nullptr},
    {raise<_51_4SettingA0to2000Exception>, kRecloser, 179, nullptr},
    {raise<_51_4TimeMultiplier0to100Exception>, kRecloser, 183, nullptr},
    {[] { throw FaultAlarmAndInrushCurrentBlockingError(10); }, kRecloser, 280,
     "FaultAlarmAndInrushCurrentBlockingError"},
    {[] { throw FaultAlarmAndInrushCurrentBlockingError(11); }, kRecloser, 275,
     "FaultAlarmAndInrushCurrentBlockingError"},
    {[] { throw FaultAlarmAndInrushCurrentBlockingError(0); }, kRecloser, 265,
     "FaultAlarmAndInrushCurrentBlockingError"},
    {[] { throw FaultAlarmAndInrushCurrentBlockingError(15); }, kRecloser, 134,
     "FaultAlarmAndInrushCurrentBlockingError"},
    {[] { throw tvx::runner::JvdLinkValueOutOfRange("number_of_retries must be 0 to 255"); }, kRecloser, 134,
     "number_of_retries must be 0 to 255"},
    {[] { throw 42; }, kRecloser, 134, nullptr},
};

TEST(RecloserCatchTable, EveryClassGivesItsMemberCodeAndText) {
  grpc::ServerContext context;
  tvx::runner::Road road;
  road.classify = classify_monophase_recloser;
  for (const ClassifierCase& row : kClassifierCases) {
    tvx::MprGetDeviceTimeReply reply;
    const grpc::Status status = tvx::runner::run_call(
        context, road, nullptr, [&](tvx::runner::CallEdge&) { row.raise(); },
        [&](const tvx::runner::Outcome& outcome) { tvx::runner::fill_failure(reply, outcome); });
    ASSERT_TRUE(status.ok());
    ASSERT_TRUE(reply.has_std());
    const auto& std_reply = reply.std();
    SCOPED_TRACE(std::string(row.member) + " " + std::to_string(row.code));
    const auto* field = std_reply.GetDescriptor()->FindFieldByName(row.member);
    ASSERT_EQ(std_reply.GetReflection()->GetOneofFieldDescriptor(std_reply, field->containing_oneof()), field);
    if (std::string(row.member) == kPhy) {
      EXPECT_EQ(std_reply.phy_exception().result(), row.code);
    }
    if (std::string(row.member) == kJvd) {
      EXPECT_EQ(std_reply.jvd_exception().result(), row.code);
    }
    if (std::string(row.member) == kRecloser) {
      const auto& recloser = std_reply.monophase_recloser_exception();
      EXPECT_EQ(recloser.result(), row.code);
      ASSERT_EQ(recloser.has_message(), row.message != nullptr);
      if (row.message) {
        EXPECT_EQ(recloser.message(), row.message);
      }
    }
  }
}

TEST(RecloserCatchTable, WhatIsTheClassName) {
  EXPECT_STREQ(_51_4TimeMultiplier0to100Exception().what(), "_51_4TimeMultiplier0to100Exception");
  EXPECT_STREQ(MonophaseRecloserErrorUnknownGetControlParametersOptionEnumException().what(),
               "MonophaseRecloserErrorUnknownControlParametersOptionEnumException");
}

struct LinkCase {
  std::int32_t address;
  std::optional<std::int32_t> retries;
  std::int32_t timeout;
  bool minimums;
  std::uint16_t want_address;
  std::uint8_t want_retries;
  std::uint8_t want_timeout;
};

TEST(RecloserLinkSettings, AddressRetriesAndTimeOut) {
  const LinkCase cases[] = {
      {17, std::nullopt, 0, false, 17, 0, 3},
      {65534, std::nullopt, 0, true, 65534, 0, 3},
      {17, 1, 1, false, 17, 1, 1},
      {17, 1, 2, true, 17, 3, 3},
      {17, 255, 255, false, 17, 255, 255},
      {17, 0, 0, true, 17, 3, 3},
  };
  for (const LinkCase& c : cases) {
    tvx::runner::JvdRequestLink link{c.address, c.retries, c.timeout, c.minimums, kRecloserSourceAddress};
    const auto settings = tvx::runner::make_jvd_client_settings(link);
    EXPECT_EQ(settings.destination_address, c.want_address);
    EXPECT_EQ(settings.source_address, 0xFFFE);
    EXPECT_EQ(settings.number_of_retries, c.want_retries);
    EXPECT_EQ(settings.timeout, c.want_timeout);
  }
}

TEST(RecloserLinkSettings, ValuesThatDoNotFitAreRefusedNotCut) {
  for (const std::int32_t address : {0, 16, 65535, 65553, -1}) {
    EXPECT_THROW(tvx::runner::make_jvd_client_settings({address, std::nullopt, 0, false, 0}),
                 sdk::jvd::JvdErrorDestinationAddressOutOfRangeException)
        << address;
  }
  for (const std::int32_t value : {256, 300, -1}) {
    EXPECT_THROW(tvx::runner::make_jvd_client_settings({17, value, 0, true, 0}), tvx::runner::JvdLinkValueOutOfRange);
    EXPECT_THROW(tvx::runner::make_jvd_client_settings({17, std::nullopt, value, false, 0}),
                 tvx::runner::JvdLinkValueOutOfRange);
  }
}

struct Recloser {
  FakeClock clock;
  ScriptedPhy phy{clock};
  MonophaseRecloserHeaderInfo header{"17"};
  sdk::utils::SdkDateTime local = sdk::utils::make_date_time(2024, 3, 5, 7, 8, 9, 0);
  MonophaseRecloserService service;

  explicit Recloser(std::uint8_t retries = 0)
      : service(
            settings(retries), &phy, &header, [this] { return local; }, clock) {
    service.relationship_communication = 1;
  }
  static JvdClientSettings settings(std::uint8_t retries) {
    JvdClientSettings s;
    s.set_destination_address(17);
    s.source_address = kRecloserSourceAddress;
    s.number_of_retries = retries;
    s.timeout = 1;
    return s;
  }
  // The device's answer to a request: control | 0x80, addresses swapped.
  static Bytes answer(const Bytes& request, const Bytes& data) {
    Bytes body{static_cast<std::uint8_t>(request[2] | 0x80), 0xFE, 0xFF, 0x11, 0x00};
    for (const std::uint8_t byte : data) body.push_back(byte);
    Bytes frame{0x7E, static_cast<std::uint8_t>(body.size())};
    for (const std::uint8_t byte : body) frame.push_back(byte);
    frame.push_back(sdk::jvd::jvd_checksum(body.data(), body.size()));
    frame.push_back(0xE7);
    return frame;
  }
};

TEST(RecloserFrameOptions, ControlCodeFromRelationshipAndInfoGroup) {
  struct Case {
    std::uint32_t relationship, group;
    std::uint8_t code;
  };
  Recloser r;
  for (const Case c : {Case{1, 12, 0x24}, Case{1, 18, 0x20}, Case{1, 21, 0x20}, Case{3, 44, 0x6B}, Case{1, 0, 0x2A},
                       Case{1, 33, 0x32}, Case{0, 41, 0x13}}) {
    r.service.relationship_communication = c.relationship;
    r.service.info_group = c.group;
    r.service.update_jvd_frame_options();
    EXPECT_EQ(r.service.control_code(), c.code) << c.relationship << " " << c.group;
  }
  for (const std::uint32_t group : {26u, 40u, 45u}) {
    r.service.relationship_communication = 1;
    r.service.info_group = group;
    EXPECT_THROW(r.service.update_jvd_frame_options(), MonophaseRecloserErrorInvalidJvdInfoGroupsException);
  }
  r.service.relationship_communication = 4;
  r.service.info_group = 26;
  EXPECT_THROW(r.service.update_jvd_frame_options(),
               MonophaseRecloserErrorInvalidJvdRelationshipCommunicationException);
  EXPECT_TRUE(r.phy.writes.empty());
}

TEST(RecloserClock, Cp56BytesBothWays) {
  MonophaseRecloserCp56Time2a time;
  time.year = 24, time.month = 3, time.day = 5, time.hours = 7, time.minutes = 8, time.seconds = 9;
  time.milliseconds = 999;  // not written: the seconds alone make the milliseconds
  EXPECT_EQ(encode_cp56_time2a(time), (Bytes{0x28, 0x23, 0x08, 0x07, 0x45, 0x03, 0x18}));
  const Bytes read{0x39, 0x30, 0xC8, 0xE7, 0xE5, 0xF3, 0x98};
  sdk::jvd::JvdParser parser(read.data(), static_cast<std::uint16_t>(read.size()));
  MonophaseRecloserCp56Time2a decoded;
  decoded.system_date = 1;
  decode_cp56_time2a(parser, decoded);
  EXPECT_EQ(decoded.seconds, 12);
  EXPECT_EQ(decoded.milliseconds, 345);
  EXPECT_EQ(decoded.minutes, 0x08);
  EXPECT_EQ(decoded.hours, 0x07);
  EXPECT_EQ(decoded.day, 5);
  EXPECT_EQ(decoded.day_of_week, 0xE0);
  EXPECT_EQ(decoded.month, 3);
  EXPECT_EQ(decoded.year, 0x18);
  EXPECT_EQ(decoded.system_date, 1u);
}

TEST(RecloserClock, DateAndTimeAreCheckedBeforeAnyFrame) {
  struct Case {
    std::uint8_t year, month, day, hours;
    int outcome;  // 0 accepted, 1 date, 2 time
  };
  for (const Case c : {Case{24, 2, 29, 0, 0}, Case{23, 2, 29, 0, 1}, Case{24, 4, 31, 0, 1}, Case{100, 1, 1, 0, 1},
                       Case{24, 13, 1, 0, 1}, Case{24, 1, 0, 0, 1}, Case{24, 1, 1, 24, 2}}) {
    MonophaseRecloserCp56Time2a time;
    time.year = c.year, time.month = c.month, time.day = c.day, time.hours = c.hours;
    if (c.outcome == 0) {
      EXPECT_NO_THROW(check_cp56_date_time(time));
    }
    if (c.outcome == 1) {
      EXPECT_THROW(check_cp56_date_time(time), MonophaseRecloserErrorDateIsInvalid);
    }
    if (c.outcome == 2) {
      EXPECT_THROW(check_cp56_date_time(time), MonophaseRecloserErrorTimeIsInvalid);
    }
  }
}

// A clock answer of the scripted device: the request's first byte, then the time.
std::function<std::vector<Bytes>(const Bytes&)> clock_device(Bytes cp56, std::function<void()> on_write = nullptr) {
  return [cp56, on_write](const Bytes& request) -> std::vector<Bytes> {
    const std::uint8_t kind = request[7];
    if (kind == 0x01 && on_write) on_write();
    Bytes data{kind};
    for (const std::uint8_t byte : cp56) data.push_back(byte);
    return {Recloser::answer(request, data)};
  };
}

TEST(RecloserSynchronisation, SkewDecidesAndWriteFailuresAreResults) {
  // Device at 07:08:10 against a computer at 07:08:09: one second, nothing written.
  Recloser near;
  near.phy.respond = clock_device({0x10, 0x27, 0x08, 0x07, 0x45, 0x03, 0x18});
  near.service.info_group = kInfoGroupDeviceClock;
  near.service.update_jvd_frame_options();
  EXPECT_EQ(near.service.exec_synchronize_date_time(), kAlreadySynchronized);
  EXPECT_EQ(near.phy.writes.size(), 1u);

  // Two seconds apart: the computer's clock is written, with its weekday.
  Recloser far;
  far.phy.respond = clock_device({0x98, 0x3A, 0x08, 0x07, 0x45, 0x03, 0x18});
  far.service.info_group = kInfoGroupDeviceClock;
  far.service.update_jvd_frame_options();
  EXPECT_EQ(far.service.exec_synchronize_date_time(), kSynchronized);
  ASSERT_EQ(far.phy.writes.size(), 2u);
  EXPECT_EQ(Bytes(far.phy.writes[1].begin() + 7, far.phy.writes[1].end() - 2),
            (Bytes{0x01, 0x28, 0x23, 0x08, 0x07, 0x45, 0x03, 0x18}));

  // A refused write is a result; a cancelled one ends the call with its own reason.
  Recloser refused;
  refused.phy.respond = clock_device({0x98, 0x3A, 0x08, 0x07, 0x45, 0x03, 0x18}, [&refused] {
    refused.phy.write_error = [] { throw sdk::jvd::JvdParserError(); };
  });
  refused.service.info_group = kInfoGroupDeviceClock;
  refused.service.update_jvd_frame_options();
  refused.phy.respond = [&refused, inner = refused.phy.respond](const Bytes& request) {
    if (request[7] == 0x01) return std::vector<Bytes>{};  // silent on the write
    return inner(request);
  };
  EXPECT_EQ(refused.service.exec_synchronize_date_time(), kSynchronizeFailed);

  Recloser cancelled;
  cancelled.service.info_group = kInfoGroupDeviceClock;
  cancelled.service.update_jvd_frame_options();
  cancelled.phy.respond = [&cancelled](const Bytes& request) -> std::vector<Bytes> {
    if (request[7] == 0x01) {
      cancelled.phy.cancelled = true;
      return {};
    }
    return clock_device({0x98, 0x3A, 0x08, 0x07, 0x45, 0x03, 0x18})(request);
  };
  EXPECT_THROW(cancelled.service.exec_synchronize_date_time(), sdk::phy::PhyExceptionCancelled);
}

TEST(RecloserOpening, VersionsAndClockFillTheHeaderUnknownItemsAreSkipped) {
  Recloser r;
  r.phy.respond = [](const Bytes& request) -> std::vector<Bytes> {
    if (request[2] == 0x2A) {
      // Two items: one nobody asked for (9), passed over by its size, and the
      // software version; the hardware version does not come back.
      const Bytes data{0x02, 0x09, 0x04, 0x02, 'Z', 'Z', 0x02, 0x04, 0x02, 'F', 'W'};
      return {Recloser::answer(request, data)};
    }
    return clock_device({0x28, 0x23, 0x08, 0x07, 0x5D, 0x02, 0x19})(request);  // 29/02/25
  };
  r.service.monophase_recloser_initial_read(&r.header);
  EXPECT_EQ(r.header.firmware_version, "FW");
  EXPECT_EQ(r.header.hardware_version, "");
  EXPECT_EQ(r.header.date, "28/02/2025");
  EXPECT_EQ(r.header.time, "07:08:09");
  EXPECT_EQ(r.header.model, kModelMonophase);
  EXPECT_EQ(r.header.address, "17");
  EXPECT_EQ(Bytes(r.phy.writes[0].begin() + 7, r.phy.writes[0].end() - 2), (Bytes{0x02, 0x01, 0x02}));
}

TEST(RecloserReplies, HeaderWithoutOpeningIsOfUnknownModel) {
  tvx::MonophaseRecloserResponseHeader out;
  fill_response_header(out, MonophaseRecloserHeaderInfo("17"));
  EXPECT_EQ(out.model(), tvx::UNKNOWN_DEVICE_TYPE_PARAMETERS);
  MonophaseRecloserHeaderInfo opened("17");
  opened.model = kModelMonophase;
  fill_response_header(out, opened);
  EXPECT_EQ(out.model(), tvx::MONOPHASE_RECLOSER);
}

TEST(RecloserReplies, SetDeviceTimeRecordFromTheRequestOrTheClock) {
  const auto now = sdk::utils::make_date_time(2026, 12, 17, 23, 30, 5, 0);
  tvx::MprSetDeviceTimeParams given;
  given.set_system_date(tvx::DISABLED_STATE);
  given.set_system_time(tvx::DISABLED_STATE);
  given.mutable_date()->set_day("05");
  given.mutable_date()->set_month("03");
  given.mutable_date()->set_year("2024");
  given.mutable_time()->set_hour("07");
  given.mutable_time()->set_minute("08");
  given.mutable_time()->set_second("09");
  const MonophaseRecloserCp56Time2a record = to_cp56_time2a(given, now);
  EXPECT_EQ(encode_cp56_time2a(record), (Bytes{0x28, 0x23, 0x08, 0x07, 0x45, 0x03, 0x18}));

  tvx::MprSetDeviceTimeParams system;
  system.set_system_date(tvx::ENABLED_STATE);
  system.set_system_time(tvx::ENABLED_STATE);
  const MonophaseRecloserCp56Time2a from_clock = to_cp56_time2a(system, now);
  EXPECT_EQ(from_clock.year, 26);
  EXPECT_EQ(from_clock.day, 17);
  EXPECT_EQ(from_clock.seconds, 5);
  EXPECT_EQ(from_clock.system_date, 1u);

  auto with = [&given](std::function<void(tvx::MprSetDeviceTimeParams&)> change) {
    tvx::MprSetDeviceTimeParams p = given;
    change(p);
    return p;
  };
  const auto date_and_system = with([](auto& p) { p.set_system_date(tvx::ENABLED_STATE); });
  const auto time_and_system = with([](auto& p) { p.set_system_time(tvx::ENABLED_STATE); });
  const auto neither_date = with([](auto& p) { p.clear_date(); });
  const auto unknown_flag = with([](auto& p) { p.set_system_time(static_cast<tvx::EnabledDisabledStateProto>(3)); });
  const auto year_2300 = with([](auto& p) { p.mutable_date()->set_year("2300"); });
  const auto year_1999 = with([](auto& p) { p.mutable_date()->set_year("1999"); });
  EXPECT_THROW(to_cp56_time2a(date_and_system, now), MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser);
  EXPECT_THROW(to_cp56_time2a(time_and_system, now), MonophaseRecloserCannotUseSystemTimeAndTimeProvideByTheUser);
  EXPECT_THROW(to_cp56_time2a(neither_date, now), MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser);
  EXPECT_THROW(to_cp56_time2a(unknown_flag, now), MonophaseRecloserErrorUnknownEnabledDisabledEnumException);
  EXPECT_THROW(to_cp56_time2a(year_2300, now), MonophaseRecloserErrorDateIsInvalid);
  EXPECT_THROW(to_cp56_time2a(year_1999, now), MonophaseRecloserErrorDateIsInvalid);
}

}  // namespace
