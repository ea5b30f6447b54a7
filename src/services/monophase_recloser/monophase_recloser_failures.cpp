#include "services/monophase_recloser/monophase_recloser_failures.h"

#include <optional>

#include "call/meter_protocol_reasons.h"
#include "call/phy_exception_result.h"
#include "controller/monophase_recloser/monophase_recloser_exceptions.h"

namespace tvx::monophase_recloser {

namespace {

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct ReasonRow {
  bool (*matches)(const std::exception&);
  int code;  // MonophaseRecloserExceptions.MonophaseRecloserExceptionsResult
};

// The recloser's own failures, in the order of the handler's catch list.
const ReasonRow reason_rows[] = {
    {is_a<MonophaseRecloserErrorUnknownRecloserModeOptionEnumException>,
     3},  // MONOPHASE_RECLOSER_ERROR_INVALID_RECLOSER_MODE_OPTION
    {is_a<MonophaseRecloserErrorUnknownSystemFrequencyOptionEnumException>,
     4},  // MONOPHASE_RECLOSER_ERROR_INVALID_SYSTEM_FREQUENCY
    {is_a<MonophaseRecloserErrorUnknownLinePhaseOfRecloserOptionEnumException>,
     5},  // MONOPHASE_RECLOSER_ERROR_INVALID_LINE_PHASE_OF_RECLOSER
    {is_a<MonophaseRecloserErrorUnknownActiveSettingGroupNoOptionEnumException>,
     6},  // MONOPHASE_RECLOSER_ERROR_INVALID_ACTIVE_SETTING_GROUP_NO
    {is_a<MonophaseRecloserErrorUnknownCTPrimaryRatingAOptionEnumException>,
     7},  // MONOPHASE_RECLOSER_ERROR_INVALID_CT_PRIMARY_RATING_A
    {is_a<MonophaseRecloserErrorUnknownCTSecondRatingAOptionEnumException>,
     8},  // MONOPHASE_RECLOSER_ERROR_INVALID_CT_SECOND_RATING_A
    {is_a<MonophaseRecloserErrorUnknownWritingCmdResponseEnumException>,
     9},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_WRITING_CMD_RESPONSE_ENUM
    {is_a<MonophaseRecloserErrorNoOptionsWereSelectedOrInvalidOptionsSelection>,
     10},  // MONOPHASE_RECLOSER_ERROR_NO_OPTIONS_WERE_SELECTED_OR_INVALID_OPTIONS_SELECTION
    {is_a<MonophaseRecloserErrorDuplicatedReadingInOptionsException>,
     15},  // MONOPHASE_RECLOSER_ERROR_DUPLICATED_READING_IN_OPTIONS
    {is_a<MonophaseRecloserErrorMissingGetMeteringOfProtectionParamsException>,
     116},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_METERING_OF_PROTECTION_PARAMS
    {is_a<MonophaseRecloserErrorUnknownSetMeteringOfProtectionOptionEnumException>,
     118},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_METERING_OF_PROTECTION_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMissingGetFaultAlarmAndInrushCurrentBlockingParamsException>,
     57},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_FAULT_ALARM_AND_INRUSH_CURRENT_BLOCKING_1_PARAMS
    {is_a<MonophaseRecloserErrorMaximumGetFaultAlarmAndInrushCurrentBlocking1OptionsIs6Exception>,
     58},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_GET_FAULT_ALARM_AND_INRUSH_CURRENT_BLOCKING_1_OPTIONS_IS_6
    {is_a<MonophaseRecloserErrorUnknownGetFaultAlarmAndInrushCurrentBlockingOptionEnumException>,
     59},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_FAULT_ALARM_AND_INRUSH_CURRENT_BLOCKING_1_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownProtectionInputOptionEnumException>,
     16},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_PROTECTION_INPUT
    {is_a<MonophaseRecloserErrorUnknownGetProtectionInputOptionEnumException>,
     17},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_PROTECTION_INPUT_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMaximumGetProtectionInputOptionsIs5Exception>,
     18},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_PROTECTION_INPUT_OPTIONS_IS_5
    {is_a<MonophaseRecloserErrorUnknownGeneralInfoOptionEnumException>,
     1},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GENERAL_INFO_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownGetControlParametersOptionEnumException>,
     209},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_CONTROL_PARAMETERS_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownGetProtectionParametersOptionEnumException>,
     19},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_PROTECTION_PARAMETERS_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownSetGeneralInputOptionEnumException>,
     21},  // MONOPHASE_RECLOSER_ERROR_INVALID_SET_GENERAL_INPUT
    {is_a<MonophaseRecloserErrorMaximumGetGeneralInputOptionsIs39Exception>,
     225},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_GENERAL_INPUT_OPTIONS_IS_39
    {is_a<MonophaseRecloserErrorUnknownGetGeneralInputOptionEnumException>,
     20},  // MONOPHASE_RECLOSER_ERROR_INVALID_GET_GENERAL_INPUT
    {is_a<MonophaseRecloserErrorMissingMeteringSignalsParamsException>,
     23},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_METERING_SIGNALS_PARAMS
    {is_a<MonophaseRecloserErrorMaximumMeteringSignalsOptionsIs5Exception>,
     25},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_METERING_SIGNALS_OPTIONS_IS_5
    {is_a<MonophaseRecloserErrorUnknownMeteringSignalsOptionEnumException>,
     24},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_METERING_SIGNALS_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownWirelessParametersOptionEnumException>,
     93},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_WIRELESS_PARAMETERS_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMissingGetWirelessParametersParamsException>,
     95},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_WIRELESS_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorUnknownBandWidthOptionsEnumException>,
     96},  // MONOPHASE_RECLOSER_ERROR_INVALID_RF_BANDWIDTH_OPTION
    {is_a<MonophaseRecloserErrorMissingSetWirelessParametersParamsException>,
     97},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_WIRELESS_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorUnknownSpreadingFactorOptionsEnumException>,
     100},  // MONOPHASE_RECLOSER_ERROR_INVALID_RF_SPREADING_FACTOR_OPTION
    {is_a<MonophaseRecloserErrorUnknownTransmissionPowerOptionsEnumException>,
     101},  // MONOPHASE_RECLOSER_ERROR_INVALID_TRASMISSION_POWER_OPTION
    {is_a<MonophaseRecloserErrorMissingGetSerialPortParametersParamsException>,
     102},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_SERIAL_PORT_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorMissingSetSerialPortParametersParamsException>,
     103},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_SERIAL_PORT_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorUnknownGetSerialPortParametersGetParamAddressValueOptionEnumException>,
     104},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_SERIAL_PORT_PARAMETERS_ADDRESS_VALUE_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownSetSerialPortBaudRateOptionProtoException>,
     106},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_SERIAL_PORT_BAUD_RATE_OPTIONS_PROTO
    {is_a<MonophaseRecloserErrorUnknownSetSerialPortStopBitOutOptionProtoException>,
     108},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_SERIAL_PORT_STOP_BIT_OUT_OPTIONS_PROTO
    {is_a<MonophaseRecloserErrorUnknownSetSerialPortParityCheckOutOptionProtoException>,
     110},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_SERIAL_PORT_PARITY_CHECK_OUT_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMaximumGetSerialPortParametersOptionsIs6Exception>,
     111},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_GET_SERIAL_PORT_PARAMETERS_OPTIONS_IS_6
    {is_a<MonophaseRecloserErrorUnknownGetSerialPortParametersOptionProtoException>,
     112},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_SERIAL_PORT_PARAMETERS_OPTIONS_PROTO
    {is_a<MonophaseRecloserErrorUnknownSetSerialPortParametersGetParamAddressValueOptionEnumException>,
     113},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_SET_SERIAL_PORT_PARAMETERS_GET_PARAM_ADDRESS_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownCurveOptionEnumException>,
     224},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_CURVE_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMissingSetPhaseInstant51_1Exception>,
     48},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_PHASE_INSTANT_51_1_PARAMS
    {is_a<MonophaseRecloserErrorMissingSetPhaseInstant51_2Exception>,
     49},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_PHASE_INSTANT_51_2_PARAMS
    {is_a<MonophaseRecloserErrorMissingGetPhaseInstant51_1Exception>,
     50},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_PHASE_INSTANT_51_1_PARAMS
    {is_a<MonophaseRecloserErrorMaximumGetPhaseInstant51_1OptionsIs24Exception>,
     51},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_PHASE_INSTANT_51_1_OPTIONS_IS_EXCEEDED
    {is_a<MonophaseRecloserErrorUnknownEnabledDisabledEnumException>,
     41},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_ENABLED_DISABLED_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownGetPhaseInstant51_1OptionEnumException>,
     52},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_PHASE_INSTANT_51_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMissingGetPhaseInstant51_2Exception>,
     53},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_PHASE_INSTANT_51_2_PARAMS
    {is_a<MonophaseRecloserErrorMissingGetAutomaticReclosingParamsException>,
     42},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_AUTOMATIC_RECLOSING_PARAMS
    {is_a<MonophaseRecloserErrorMissingSetAutomaticReclosingParamsException>,
     43},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_AUTOMATIC_RECLOSING_PARAMS
    {is_a<MonophaseRecloserErrorUnknown_50_1_InrushCurrentBlocking_OptionEnumException>,
     30},  // MONOPHASE_RECLOSER_ERROR_INVALID_50_1_INRUSH_CURRENT_BLOCKING
    {is_a<MonophaseRecloserErrorUnknown_50_2_InrushCurrentBlocking_OptionEnumException>,
     32},  // MONOPHASE_RECLOSER_ERROR_INVALID_50_2_INRUSH_CURRENT_BLOCKING
    {is_a<MonophaseRecloserErrorUnknown_50_3_InrushCurrentBlocking_OptionEnumException>,
     34},  // MONOPHASE_RECLOSER_ERROR_INVALID_50_3_INRUSH_CURRENT_BLOCKING
    {is_a<MonophaseRecloserErrorUnknown_50_4_InrushCurrentBlocking_OptionEnumException>,
     36},  // MONOPHASE_RECLOSER_ERROR_INVALID_50_4_INRUSH_CURRENT_BLOCKING
    {is_a<MonophaseRecloserErrorMissingSetProtectionParametersException>,
     37},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_PROTECTION_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorMissingSetControlParametersException>,
     223},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_CONTROL_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorMissingPhaseInstant50ParamsException>,
     38},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_PHASE_INSTANT_50_PARAMS
    {is_a<MonophaseRecloserErrorMissingGetPhaseInstant50ParamsException>,
     39},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_PHASE_INSTANT_50_PARAMS
    {is_a<MonophaseRecloserErrorMaximumPhaseInstant_50_OptionsIsExceededException>,
     40},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_GET_PHASE_INSTANT_OPTIONS_EXCEEDED
    {is_a<MonophaseRecloserErrorUnknownPhaseInstant_50_OptionEnumException>,
     27},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_PHASE_INSTANT_50_1_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMaximumAutomaticReclosingOptionsIs18Exception>,
     45},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_AUTOMATIC_RECLOSING_OPTIONS_IS_18
    {is_a<MonophaseRecloserErrorMissingGeneralInfoParamsException>,
     0},  // MONOPHASE_RECLOSER_ERROR_MISSING_GENERAL_INFO_PARAMS
    {is_a<MonophaseRecloserErrorMissingGetControlParametersParamsException>,
     11},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_CONTROL_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorMissingGetProtectionParametersParamsException>,
     12},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_PROTECTION_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorMissingGetGeneralInputParamsException>,
     65},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_GENERAL_INPUT_PARAMS
    {is_a<MonophaseRecloserErrorMissingGetProtectionInputParamsException>,
     66},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_PROTECTION_INPUT_PARAMS
    {is_a<MonophaseRecloserErrorMissingSetWirelessDebuggingBoxParametersParamsException>,
     76},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_WIRELESS_DEBUGGING_BOX_PARAMETERS_PARAMS
    {is_a<MonophaseRecloserErrorUnknownBandwidthOptionEnumException>,
     71},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_BANDWIDTH_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownSpreadingFactorOptionEnumException>,
     73},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_SPREADING_FACTOR_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownCodingRateOptionEnumException>,
     74},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_CODING_RATE_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorUnknownCodingRateOptionProtoToEnumException>,
     75},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_CODING_RATE_OPTIONS_PROTO_TO_ENUM
    {is_a<MonophaseRecloserErrorUnknownSpreadingFactorOptionProtoToEnumException>,
     77},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_SPREADING_FACTOR_OPTIONS_PROTO_TO_ENUM
    {is_a<MonophaseRecloserErrorUnknownBandwidthOptionProtoToEnumException>,
     78},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_BANDWIDTH_OPTIONS_PROTO_TO_ENUM
    {is_a<MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetBandwidthByteOptionException>,
     79},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_BANDWIDTH_BYTE_OPTION
    {is_a<MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetSpreadingFactorByteOptionException>,
     80},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_SPREADING_FACTOR_BYTE_OPTION
    {is_a<MonophaseRecloserErrorUnknownSetWirelessDebuggingBoxParametersGetCodingRateByteOptionException>,
     81},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_GET_CODINGRATE_BYTE_OPTION
    {is_a<MonophaseRecloserErrorUnknownRemoteControlRemoteControlTransmissionRequestOptionsException>,
     127},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_TRANSMISSION_REQUEST_BYTE_OPTION
    {is_a<MonophaseRecloserErrorUnknownRemoteControlCommandOptionsByteOptionException>,
     128},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_REMOTE_CONTROL_COMMAND_BYTE_OPTION
    {is_a<MonophaseRecloserErrorUnknownRemoteControlRemoteControlAddressOptionException>,
     129},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_REMOTE_CONTROL_ADDRESS_OPTION
    {is_a<MonophaseRecloserErrorUnknownRemoteControlClockOptionEnumException>,
     131},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_REMOTE_CONTROL_CLOCK_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorMissingRemoteControlClockParamsException>,
     132},  // MONOPHASE_RECLOSER_ERROR_MISSING_REMOTE_CONTROL_CLOCK_PARAMS
    {is_a<MonophaseRecloserErrorUnknownTransmissionReplyOptionEnumException>,
     133},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_TRANSMISSION_REPLY_OPTIONS_ENUM
    {is_a<MonophaseRecloserErrorInvalidInformationObjectException>,
     82},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_INFORMATION_OBJECT_ENUM
    {is_a<MonophaseRecloserErrorInvalidRecordMethodException>,
     83},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_RECORD_METHOD_ENUM
    {is_a<MonophaseRecloserErrorInvalidJvdRelationshipCommunicationException>,
     114},  // MONOPHASE_RECLOSER_ERROR_INVALID_JVD_RELATIONSHIP_COMMUNICATION_EXCEPTION
    {is_a<MonophaseRecloserErrorInvalidJvdInfoGroupsException>,
     115},  // MONOPHASE_RECLOSER_ERROR_INVALID_JVD_INFO_GROUPS_EXCEPTION
    {is_a<MonophaseRecloserErrorMissingGetRecordFilesSOEException>,
     87},  // MONOPHASE_RECLOSER_ERROR_MISSING_GET_RECORD_FILES_SOE_PARAMS
    {is_a<MonophaseRecloserErrorMissingLoadCurrentRecordParamsException>,
     279},  // MONOPHASE_RECLOSER_ERROR_MISSING_LOAD_CURRENT_RECORD_PARAMS
    {is_a<MonophaseRecloserErrorMissingReadFaultLogFilesParamsException>,
     90},  // MONOPHASE_RECLOSER_ERROR_MISSING_READ_FAULT_LOG_PARAMS
    {is_a<MonophaseRecloserErrorUnknownRecordReadingMethodEnumException>,
     83},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_RECORD_METHOD_ENUM
    {is_a<MonophaseRecloserErrorMaximumGetControlParametersOptionsIs10Exception>,
     285},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_GET_CONTROL_PARAMETERS_OPTIONS_IS_10
    {is_a<MonophaseRecloserErrorMaximumGetProtectionParametersOptionsIs15Exception>,
     226},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_OPTIONS_IS_EXCEEDED
    {is_a<CurrentZeroThresholdOutOfRange0to1Exception>,
     212},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_CURRENT_ZERO_OUT_OF_RANGE_1
    {is_a<NonZeroCurrentSettingOutOfRange0to2000Exception>,
     213},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_NON_ZERO_CURRENT_SETTING_RANGE_2000
    {is_a<NoCurrentSettingAOutOfRange0to2000Exception>,
     214},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_NO_CURRENT_SETTING_A_RANGE_2000
    {is_a<RemoteSignalFilteringTimeSOutOfRange0to1Exception>,
     216},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_REMOTE_SIGNAL_FILTERING_TIME_S_RANGE_1
    {is_a<RelayOpenPulseTimeSOutOfRange0to0_1Exception>,
     218},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_RELAY_OPEN_PULSE_TIME_S_RANGE_0_1
    {is_a<RelayClosePulseTimeSOutOfRange0to0_1Exception>,
     219},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_RELAY_CLOSE_PULSE_TIME_S_RANGE_0_1
    {is_a<OpeningClosingCommandTimeoutSettingSOutOfRange0to600Exception>,
     220},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_OPENING_CLOSING_COMMAND_TIMEOUT_SETTING_S_RANGE_600
    {is_a<MinimumVoltageForOperingVOutOfRange0to380Exception>,
     221},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_MINIMUM_VOLTAGE_FOR_OPENING_V_RANGE_380
    {is_a<MinimumVoltageForClosingVOutOfRange0to380Exception>,
     222},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_MINIMUM_VOLTAGE_FOR_CLOSING_V_RANGE_380
    {is_a<ManualClosingDelaySOutOfRange0to300Exception>,
     263},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_MANUAL_CLOSING_DELAY_S_RANGE_0_300
    {is_a<ManualOpeningDelaySOutOfRange0to300Exception>,
     264},  // MONOPHASE_RECLOSER_ERROR_MAXIMUM_SET_PROTECTION_PARAMETERS_MANUAL_OPENING_DELAY_S_RANGE_0_300
    {is_a<MonophaseRecloserErrorUnknownContentOperationLogFilesEnumException>,
     234},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_CONTENT_OPERATION_LOG_PROTO_ENUM
    {is_a<MonophaseRecloserErrorMissingRecordOperationLogFilesParamsException>,
     235},  // MONOPHASE_RECLOSER_ERROR_MISSING_RECORD_OPERATION_LOG_FILES_PARAMS
    {is_a<MonophaseRecloserErrorMissingSetProtectionChannelDataCalibrationParamsException>,
     119},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_PROTECTION_CHANNEL_DATA_CALIBRATION_PARAMS
    {is_a<MonophaseRecloserErrorMissingSetDCDataCalibrationParamsException>,
     120},  // MONOPHASE_RECLOSER_ERROR_MISSING_SET_DC_DATA_CALIBRATION_PARAMS
    {is_a<RfFrequencyMhzOutOfRange300to1000Exception>,
     121},  // MONOPHASE_RECLOSER_ERROR_RF_FREQUENCY_MHZ_OUT_OF_RANGE_300_TO_1000_EXCEPTION
    {is_a<CurrentDeviceRfCommunicationAddress1to65534Exception>,
     122},  // MONOPHASE_RECLOSER_ERROR_CURRENT_DEVICE_RF_COMMUNICATION_ADDRESS_1_TO_65534_EXCEPTION
    {is_a<GatewayRfCommunicatingAddress1to65534Exception>,
     123},  // MONOPHASE_RECLOSER_ERROR_GATEWAY_RF_COMMUNICATING_ADDRESS_1_TO_65534_EXCEPTION
    {is_a<Recloser1RfCommunicationAddress1to65534Exception>,
     124},  // MONOPHASE_RECLOSER_ERROR_RECLOSER_1_RF_COMMUNICATION_ADDRESS_1_TO_65534_EXCEPTION
    {is_a<Recloser2RfCommunicationAddress1to65534Exception>,
     125},  // MONOPHASE_RECLOSER_ERROR_RECLOSER_2_RF_COMMUNICATION_ADDRESS_1_TO_65534_EXCEPTION
    {is_a<MonophaseRecloserErrorUnknownDeviceTypeEnumException>,
     228},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_DEVICE_TYPE_ENUM_EXCEPTION
    {is_a<MonophaseRecloserErrorUnknownDeviceTypeProtoException>,
     229},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_DEVICE_TYPE_PROTO_EXCEPTION
    {is_a<MonophaseRecloserErrorMissingExecSearchLightParamsException>,
     230},  // MONOPHASE_RECLOSER_ERROR_MISSING_EXEC_SEARCH_LIGHT_PARAMS_EXCEPTION
    {is_a<MonophaseRecloserErrorUnknownSearchLightResultProtoException>,
     231},  // MONOPHASE_RECLOSER_ERROR_MISSING_EXEC_SEARCH_LIGHT_RESULT_PARAMS_EXCEPTION
    {is_a<MonophaseRecloserErrorUnknownReasonFromUint8ToProtoException>,
     232},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_REASON_FROM_UINT8_TO_PROTO_EXCEPTION
    {is_a<_50_1SettingA0to2000Exception>, 139},  // MONOPHASE_RECLOSER_ERROR_50_1_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_50_1SettingAFormatException>,
     140},  // MONOPHASE_RECLOSER_ERROR_50_1_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_50_1DelaySFormatException>,
     141},                                       // MONOPHASE_RECLOSER_ERROR_50_1_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_50_1DelayS0to600Exception>, 142},     // MONOPHASE_RECLOSER_ERROR_50_1DELAY_S_0_TO_600_EXCEPTION
    {is_a<_50_2SettingA0to2000Exception>, 143},  // MONOPHASE_RECLOSER_ERROR_50_2_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_50_2SettingAFormatException>,
     144},  // MONOPHASE_RECLOSER_ERROR_50_2_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_50_2DelaySFormatException>,
     145},                                       // MONOPHASE_RECLOSER_ERROR_50_2_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_50_2DelayS0to600Exception>, 146},     // MONOPHASE_RECLOSER_ERROR_50_2DELAY_S_0_TO_600_EXCEPTION
    {is_a<_50_3SettingA0to2000Exception>, 147},  // MONOPHASE_RECLOSER_ERROR_50_3_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_50_3SettingAFormatException>,
     148},  // MONOPHASE_RECLOSER_ERROR_50_3_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_50_3DelaySFormatException>,
     149},                                       // MONOPHASE_RECLOSER_ERROR_50_3_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_50_3DelayS0to600Exception>, 150},     // MONOPHASE_RECLOSER_ERROR_50_3DELAY_S_0_TO_600_EXCEPTION
    {is_a<_50_4SettingA0to2000Exception>, 151},  // MONOPHASE_RECLOSER_ERROR_50_4_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_50_4SettingAFormatException>,
     152},  // MONOPHASE_RECLOSER_ERROR_50_4_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_50_4DelaySFormatException>,
     153},                                       // MONOPHASE_RECLOSER_ERROR_50_4_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_50_4DelayS0to600Exception>, 154},     // MONOPHASE_RECLOSER_ERROR_50_4DELAY_S_0_TO_600_EXCEPTION
    {is_a<_51_1SettingA0to2000Exception>, 155},  // MONOPHASE_RECLOSER_ERROR_51_1_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_51_1SettingAFormatException>,
     156},  // MONOPHASE_RECLOSER_ERROR_51_1_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_51_1DelaySFormatException>,
     158},                                    // MONOPHASE_RECLOSER_ERROR_51_1_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_51_1DelayS0to600Exception>, 157},  // MONOPHASE_RECLOSER_ERROR_51_1DELAY_S_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserError_51_1TimeMultiplierFormatException>,
     160},  // MONOPHASE_RECLOSER_ERROR_51_1_TIME_MULTIPLIER_INVALID_FORMAT_EXCEPTION
    {is_a<_51_1TimeMultiplier0to100Exception>,
     159},  // MONOPHASE_RECLOSER_ERROR_51_1_TIME_MULTIPLIER_0_TO_100_EXCEPTION
    {is_a<MonophaseRecloserError_51_1MaximumTrippingTimeFormatException>,
     162},  // MONOPHASE_RECLOSER_ERROR_51_1_MAXIMUM_TRIPPING_TIME_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_51_2MaximumTrippingTimeFormatException>,
     170},  // MONOPHASE_RECLOSER_ERROR_51_2_MAXIMUM_TRIPPING_TIME_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_51_3MaximumTrippingTimeFormatException>,
     178},  // MONOPHASE_RECLOSER_ERROR_51_3_MAXIMUM_TRIPPING_TIME_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_51_4MaximumTrippingTimeFormatException>,
     186},  // MONOPHASE_RECLOSER_ERROR_51_4_MAXIMUM_TRIPPING_TIME_INVALID_FORMAT_EXCEPTION
    {is_a<_51_1MaximumTrippingTime0to1000Exception>,
     161},  // MONOPHASE_RECLOSER_ERROR_51_1_MAXIMUM_TRIPPING_TIME_0_TO_1000_EXCEPTION
    {is_a<_51_2MaximumTrippingTime0to1000Exception>,
     169},  // MONOPHASE_RECLOSER_ERROR_51_2_MAXIMUM_TRIPPING_TIME_0_TO_1000_EXCEPTION
    {is_a<_51_3MaximumTrippingTime0to1000Exception>,
     177},  // MONOPHASE_RECLOSER_ERROR_51_3_MAXIMUM_TRIPPING_TIME_0_TO_1000_EXCEPTION
    {is_a<_51_4MaximumTrippingTime0to1000Exception>,
     185},  // MONOPHASE_RECLOSER_ERROR_51_4_MAXIMUM_TRIPPING_TIME_0_TO_1000_EXCEPTION
    {is_a<_51_2SettingA0to2000Exception>, 163},  // MONOPHASE_RECLOSER_ERROR_51_2_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_51_2SettingAFormatException>,
     164},  // MONOPHASE_RECLOSER_ERROR_51_2_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_51_2DelaySFormatException>,
     166},                                    // MONOPHASE_RECLOSER_ERROR_51_2_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_51_2DelayS0to600Exception>, 165},  // MONOPHASE_RECLOSER_ERROR_51_2DELAY_S_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserError_51_2TimeMultiplierFormatException>,
     168},  // MONOPHASE_RECLOSER_ERROR_51_2_TIME_MULTIPLIER_INVALID_FORMAT_EXCEPTION
    {is_a<_51_2TimeMultiplier0to100Exception>,
     167},                                       // MONOPHASE_RECLOSER_ERROR_51_2_TIME_MULTIPLIER_0_TO_100_EXCEPTION
    {is_a<_51_3SettingA0to2000Exception>, 171},  // MONOPHASE_RECLOSER_ERROR_51_3_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_51_3SettingAFormatException>,
     172},  // MONOPHASE_RECLOSER_ERROR_51_3_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_51_3DelaySFormatException>,
     174},                                    // MONOPHASE_RECLOSER_ERROR_51_3_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_51_3DelayS0to600Exception>, 173},  // MONOPHASE_RECLOSER_ERROR_51_3DELAY_S_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserError_51_3TimeMultiplierFormatException>,
     176},  // MONOPHASE_RECLOSER_ERROR_51_3_TIME_MULTIPLIER_INVALID_FORMAT_EXCEPTION
    {is_a<_51_3TimeMultiplier0to100Exception>,
     175},                                       // MONOPHASE_RECLOSER_ERROR_51_3_TIME_MULTIPLIER_0_TO_100_EXCEPTION
    {is_a<_51_4SettingA0to2000Exception>, 179},  // MONOPHASE_RECLOSER_ERROR_51_4_SETTING_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserError_51_4SettingAFormatException>,
     180},  // MONOPHASE_RECLOSER_ERROR_51_4_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserError_51_4DelaySFormatException>,
     182},                                    // MONOPHASE_RECLOSER_ERROR_51_4_DELAY_S_INVALID_FORMAT_EXCEPTION
    {is_a<_51_4DelayS0to600Exception>, 181},  // MONOPHASE_RECLOSER_ERROR_51_4DELAY_S_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserError_51_4TimeMultiplierFormatException>,
     184},  // MONOPHASE_RECLOSER_ERROR_51_4_TIME_MULTIPLIER_INVALID_FORMAT_EXCEPTION
    {is_a<_51_4TimeMultiplier0to100Exception>,
     183},  // MONOPHASE_RECLOSER_ERROR_51_4_TIME_MULTIPLIER_0_TO_100_EXCEPTION
    {is_a<MonophaseRecloserErrorHighCurrentLockoutSettingAFormatException>,
     187},  // MONOPHASE_RECLOSER_ERROR_HIGH_CURRENT_LOCKOUT_SETTING_A_INVALID_FORMAT_EXCEPTION
    {is_a<HighCurrentLockoutPickupA0to2000Exception>,
     188},  // MONOPHASE_RECLOSER_ERROR_HIGH_CURRENT_LOCKOUT_PICKUP_A_0_TO_2000_EXCEPTION
    {is_a<MonophaseRecloserErrorReclosingTrip1DeadtimeFormatException>,
     189},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_1_DEADTIME_INVALID_FORMAT_EXCEPTION
    {is_a<ReclosingTrip1Deadtime0to600Exception>,
     193},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_1_DEADTIME_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserErrorReclosingTrip2DeadtimeFormatException>,
     190},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_2_DEADTIME_INVALID_FORMAT_EXCEPTION
    {is_a<ReclosingTrip2Deadtime0to600Exception>,
     194},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_2_DEADTIME_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserErrorReclosingTrip3DeadtimeFormatException>,
     191},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_3_DEADTIME_INVALID_FORMAT_EXCEPTION
    {is_a<ReclosingTrip3Deadtime0to600Exception>,
     195},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_3_DEADTIME_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserErrorReclosingTrip4DeadtimeFormatException>,
     192},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_4_DEADTIME_INVALID_FORMAT_EXCEPTION
    {is_a<ReclosingTrip4Deadtime0to600Exception>,
     196},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_TRIP_4_DEADTIME_0_TO_600_EXCEPTION
    {is_a<MonophaseRecloserErrorReclosingMaximumResetTimeSFormatException>,
     198},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_MAXIMUM_RESET_TIME_S_INVALID_FORMAT_EXCEPTION
    {is_a<ReclosingMaximumResetTimeS10to180Exception>,
     199},  // MONOPHASE_RECLOSER_ERROR_RECLOSING_MAXIMUM_RESET_TIME_S_10_TO_180_EXCEPTION
    {is_a<CpuBoardCapacitorVoltageBaseValue0to40Exception>,
     202},  // MONOPHASE_RECLOSER_ERROR_CPU_BOARD_CAPACITOR_VOLTAGE_BASE_VALUE_0_TO_40_EXCEPTION
    {is_a<SuperCapacitorBaseValue0to40Exception>,
     203},  // MONOPHASE_RECLOSER_ERROR_SUPER_CAPACITOR_BASE_VALUE_0_TO_40_EXCEPTION
    {is_a<HighVoltageCapacitorVoltageBaseValue0to400Exception>,
     204},  // MONOPHASE_RECLOSER_ERROR_HIGH_VOLTAGE_CAPACITOR_VOLTAGE_BASE_VALUE_MESSAGE_0_TO_400_EXCEPTION
    {is_a<BatteryVoltageBaseValue0to10Exception>,
     205},  // MONOPHASE_RECLOSER_ERROR_BATTERY_VOLTAGE_BASE_VALUE_MAX_0_TO_10_EXCEPTION
    {is_a<IfAmplifiedChannelReferenceValue0to10Exception>,
     206},  // MONOPHASE_RECLOSER_ERROR_IF_AMPLIFIED_CHANNEL_REFERENCE_VALUE_0_TO_10_EXCEPTION
    {is_a<IBaseValue0to10Exception>, 207},  // MONOPHASE_RECLOSER_ERROR_I_BASE_VALUE_0_TO_10_EXCEPTION
    {is_a<MonophaseRecloserErrorInvalidDayFormatException>,
     236},  // MONOPHASE_RECLOSER_ERROR_INVALID_DAY_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserErrorInvalidMonthFormatException>,
     237},  // MONOPHASE_RECLOSER_ERROR_INVALID_MONTH_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserErrorInvalidYearFormatException>,
     238},  // MONOPHASE_RECLOSER_ERROR_INVALID_YEAR_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserErrorInvalidHourFormatException>,
     239},  // MONOPHASE_RECLOSER_ERROR_INVALID_HOUR_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserErrorInvalidMinuteFormatException>,
     240},  // MONOPHASE_RECLOSER_ERROR_INVALID_MINUTE_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserErrorInvalidSecondFormatException>,
     241},  // MONOPHASE_RECLOSER_ERROR_INVALID_SECOND_FORMAT_EXCEPTION
    {is_a<MonophaseRecloserErrorUnknownUdcOrderOptionProtoException>,
     242},  // MONOPHASE_RECLOSER_ERROR_UNKNOWN_UDC_TABLE_OPTIONS_PROTO
    {is_a<MonophaseRecloserTimeMultipleOutOfRangeMustToBeBetween0and100>,
     249},  // MONOPHASE_RECLOSER_OUT_OF_RANGE_TIME_MULTIPLE_MUST_TO_BE_BETWEEN_0_AND_100
    {is_a<MonophaseRecloserCurrentMultiplierOutOfRangeMustToBeBetween0and2>,
     247},  // MONOPHASE_RECLOSER_OUT_OF_RANGE_CURRENT_MULTIPLIER_P_MUST_TO_BE_BETWEEN_0_AND_2
    {is_a<MonophaseRecloserConstantAOutOfRangeMustToBeBetween0and200>,
     245},  // MONOPHASE_RECLOSER_OUT_OF_RANGE_CONSTANT_A_MUST_TO_BE_BETWEEN_0_AND_200
    {is_a<MonophaseRecloserConstantBOutOfRangeMustToBeBetween0and60>,
     246},  // MONOPHASE_RECLOSER_OUT_OF_RANGE_CONSTANT_B_MUST_TO_BE_BETWEEN_0_AND_60
    {is_a<MonophaseRecloserErrorRequestedReadingIsGreaterThanTheMaximumNumberOfInformations>,
     2},  // MONOPHASE_RECLOSER_ERROR_REQUESTED_READING_IS_GREATER_THAN_THE_MAXIMUM_NUMBER_OF_INFORMATIONS
    {is_a<MonophaseRecloserCannotUseSystemDateAndDateProvideByTheUser>,
     256},  // MONOPHASE_RECLOSER_CANNOT_USE_SYSTEM_DATE_AND_DATE_PROVIDE_BY_THE_USER
    {is_a<MonophaseRecloserCannotUseSystemTimeAndTimeProvideByTheUser>,
     257},  // MONOPHASE_RECLOSER_CANNOT_USE_SYSTEM_TIME_AND_TIME_PROVIDE_BY_THE_USER
    {is_a<MonophaseRecloserErrorDateIsInvalid>, 258},  // MONOPHASE_RECLOSER_ERROR_DATE_IS_INVALID
    {is_a<MonophaseRecloserErrorTimeIsInvalid>, 259},  // MONOPHASE_RECLOSER_ERROR_TIME_IS_INVALID
    {is_a<MonophaseRecloserErrorSurgeSuppressionFactorMustBeGreaterThen1>,
     281},  // MONOPHASE_RECLOSER_ERROR_SURGE_SUPPRESSION_FACTOR_MUST_BE_GREATHER_THEN_1
    {is_a<MonophaseRecloserErrorSurgeSuppressionFactorMustBeLessThen20>,
     282},  // MONOPHASE_RECLOSER_ERROR_SURGE_SUPPRESSION_FACTOR_MUST_BE_LESS_THEN_20
    {is_a<MonophaseRecloserErrorSurgeSuppressionTimeIsOutOfRange>,
     283},  // MONOPHASE_RECLOSER_ERROR_SURGE_SUPPRESSION_TIME_IS_OUT_OF_RANGE
    {is_a<MonophaseRecloserErrorCannotMakeFirmwareUpdateInvalidPathToBinFile>,
     284},  // MONOPHASE_RECLOSER_ERROR_CANNOT_MAKE_FIRMWARE_UPDATE_INVALID_PATH_TO_BIN_FILE
    {is_a<MonophaseRecloserErrorCannotExecuteActionBecauseRecloserIsInLocalModeOn>,
     286},  // MONOPHASE_RECLOSER_ERROR_CANNOT_EXECUTE_ACTION_BECAUSE_RECLOSER_IS_IN_LOCAL_MODE_ON
    // Rows of the table's other copies (the curve-point, parameter-file and
    // stop-search RPCs and the wake-up handler), and namesakes of the reason enum.
    {is_a<MonophaseRecloserErrorUnknownWakeUpStatusEnumException>, 126},
    {is_a<MonophaseRecloserErrorCouldNotFindExecSearchInThisPort>, 233},
    {is_a<MonophaseRecloserCurrentPickupOutOfRangeMustToBeBetween1and5000>, 248},
    {is_a<MonophaseRecloserErrorMissingExportFileParParamsException>, 260},
    {is_a<MonophaseRecloserErrorInvalidFileParFormatException>, 261},
    {is_a<MonophaseRecloserInvalidHashJsonParException>, 262},
};

std::optional<int> recloser_reason(const std::exception& failure) {
  for (const auto& row : reason_rows) {
    if (row.matches(failure)) return row.code;
  }
  return std::nullopt;
}

}  // namespace

int fault_alarm_reason(std::int32_t error_kind) {
  // Kinds 0 to 14; 10 is the interval that is no multiple of 30.
  static const int reasons[] = {265, 266, 267, 268, 269, 270, 271, 272, 273, 274, 280, 275, 276, 277, 278};
  if (error_kind < 0 || error_kind >= static_cast<std::int32_t>(sizeof reasons / sizeof reasons[0])) {
    return kMissingExceptionReason;
  }
  return reasons[error_kind];
}

runner::Outcome classify_monophase_recloser(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const FaultAlarmAndInrushCurrentBlockingError& error) {
    return runner::reply_code_with_text(kRecloserResult, fault_alarm_reason(error.error_kind), kRecloserMessage,
                                        error.what());
  } catch (const std::exception& error) {
    if (const auto phy = tvx::phy::phy_layer_result(error)) return runner::reply_code(kPhyResult, *phy);
    if (const auto jvd = tvx::protocols::jvd_result(error)) return runner::reply_code(kJvdResult, *jvd);
    if (const auto code = recloser_reason(error)) return runner::reply_code(kRecloserResult, *code);
    return runner::reply_code_with_text(kRecloserResult, kMissingExceptionReason, kRecloserMessage, error.what());
  } catch (...) {
    return runner::reply_code(kRecloserResult, kMissingExceptionReason);
  }
}

}  // namespace tvx::monophase_recloser
