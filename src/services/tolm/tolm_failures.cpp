// The Tolm catch list as data: transport failures first (each with its own
// PHY reason), then the layer and family classes in their fixed order, then
// any other standard failure (the generic reason with its text, logged) and
// last anything else (the second generic reason, no text).
#include "services/tolm/tolm_failures.h"

#include "call/hdlc_exception_result.h"
#include "call/phy_exception_result.h"
#include "controller/dlms_kit/unraised_layer_errors.h"
#include "controller/tolm/tolm_exceptions.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "protocols/dlms_messages.pb.h"
#include "protocols/emode_messages.pb.h"
#include "protocols/hdlc_messages.pb.h"
#include "tolm/utils_tolm.pb.h"

namespace tvx::tolm {
namespace {

using Dlms = tvx::dlms::DlmsExceptionProto;
using Emode = tvx::e_mode::EmodeExceptionProto;
using Tolm = TolmExceptionsProto;

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kDlmsField = "std.dlms_exception.result";
constexpr const char* kHdlcField = "std.hdlc_exception.result";
constexpr const char* kEmodeField = "std.emode_exception.result";
constexpr const char* kTolmField = "std.tolm_exception.result";
constexpr const char* kTolmTextField = "std.tolm_exception.error_message";

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

enum class Shape {
  fixed,      // the row's code
  hdlc_kind,  // the link layer's kind, translated
  dlms_code,  // the DLMS stack's reason code, looked up
};

struct ReasonRow {
  bool (*matches)(const std::exception&);
  Shape shape;
  const char* field;
  int code;
};

// After the transport classes; no class here derives from another, so the
// first match is the only one.
const ReasonRow reason_rows[] = {
    {is_a<sdk::dlms::DLMSErrorOBISMustHave6BytesException>, Shape::fixed, kDlmsField,
     Dlms::DLMS_ERROR_OBIS_MUST_HAVE_6_BYTES_EXCEPTION},
    {is_a<sdk::dlms::DLMSErrorInvalidArgumentException>, Shape::fixed, kDlmsField,
     Dlms::DLMS_ERROR_INVALID_ARGUMENT_EXCEPTION},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidLlsPassword>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_LLS_PASSWORD},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAkKey>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_AK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidEkKey>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_EK_KEY},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSystemTitle>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_SYSTEM_TITLE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidLogicalAddress>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_LOGICAL_ADDRESS},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidPhysicalAddress>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_PHYSICAL_ADDRESS},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidClientAddress>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_CLIENT_ADDRESS},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidEModeServerAddress>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_EMODE_SERVER_ADDRESS},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidAuthenticationMode>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_AUTHENTICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidCommunicationMode>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_COMMUNICATION_MODE},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSecurityLevel>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_SECURITY_LEVEL},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidKeyFormat>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_KEY_FORMAT},
    {is_a<sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter>, Shape::fixed, kDlmsField,
     Dlms::DLMS_ERROR_RESPONSE_IS_NOT_FROM_GATEWAY_METER},
    {is_a<sdk::dlms::DlmsSettingsErrorInvalidSerieNumber>, Shape::fixed, kDlmsField,
     Dlms::DLMS_SETTINGS_ERROR_INVALID_SERIE_NUMBER},
    {is_a<sdk::dlms::link_layer::HdlcException>, Shape::hdlc_kind, kHdlcField, 0},
    {is_a<sdk::dlms::DlmsExceptionConvertMethodEnumInvalid>, Shape::fixed, kDlmsField,
     Dlms::DLMS_EXCEPTION_CONVERT_METHOD_ENEUM_INVALID},
    {is_a<sdk::dlms::DlmsExceptionProfileGenericBufferWithNoData>, Shape::fixed, kDlmsField,
     Dlms::DLMS_EXCEPTION_PROFILE_GENERIC_BUFFER_WITH_NO_DATA},
    {is_a<sdk::e_mode::EModeErrorInvalidIdentificationMessageSizeException>, Shape::fixed, kEmodeField,
     Emode::EMODE_ERROR_INVALID_IDENTIFICATION_MESSAGE_SIZE},
    {is_a<sdk::e_mode::EModeErrorInvalidStartCharacterByte>, Shape::fixed, kEmodeField,
     Emode::EMODE_ERROR_INVALID_START_CHARACTER},
    {is_a<sdk::e_mode::EModeErrorInvalidSequenceDelimiterByte>, Shape::fixed, kEmodeField,
     Emode::EMODE_ERROR_INVALID_SEQUENCE_DELIMITER},
    {is_a<sdk::e_mode::EModeErrorInvalidCRByte>, Shape::fixed, kEmodeField, Emode::EMODE_ERROR_INVALID_CR},
    {is_a<sdk::e_mode::EModeErrorInvalidLFByte>, Shape::fixed, kEmodeField, Emode::EMODE_ERROR_INVALID_LF},
    {is_a<sdk::dlms::DlmsException>, Shape::dlms_code, kDlmsField, 0},
    {is_a<TolmErrorMassMemoryIntervalValueIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_MASS_MEMORY_INTERVAL_VALUE_IS_OUT_OF_RANGE},
    {is_a<TolmErrorMassMemoryIntervalValueMustToBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_MASS_MEMORY_INTERVAL_VALUE_MUST_TO_BE_A_NUMBER},
    {is_a<TolmErrorMassMemoryIntervalMustHaveAGroupToSetException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_MASS_MEMORY_INTERVAL_MUST_HAVE_A_GROUP_TO_SET},
    {is_a<TolmErrorChannelMagnitudesInvalidMagnitudeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_CHANNEL_MAGNITUDES_INVALID_MAGNITUDE},
    {is_a<TolmErrorChannelMagnitudesNumberOfChannelsMustBeLessThan12Exception>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_CHANNEL_MAGNITUDES_NUMBER_OF_CHANNELS_MUST_TO_BE_LESS_THAN_12},
    {is_a<TolmErrorChannelMagnitudesMustToHaveStatusException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_CHANNEL_MAGNITUDES_MUST_TO_HAVE_STATUS},
    {is_a<TolmErrorChannelMagnitudesMustToHaveAGroupToSetException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_CHANNEL_MAGNITUDES_MUST_TO_HAVE_A_GROUP_TO_SET},
    {is_a<TolmErrorChannelMagnitudesMustToHaveDataToSetException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_CHANNEL_MAGNITUDES_MUST_TO_HAVE_DATA_TO_SET},
    {is_a<TolmErrorInvalidRtcNumeratorException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_RTC_NUMERATOR},
    {is_a<TolmErrorInvalidRtcDenominatorException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_RTC_DENOMINATOR},
    {is_a<TolmErrorInvalidRtpNumeratorException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_RTP_NUMERATOR},
    {is_a<TolmErrorInvalidRtpDenominatorException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_RTP_DENOMINATOR},
    {is_a<TolmErrorElectricityGridEventsRegisterInvalidLowerDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_ELECTRICITY_GRID_EVENTS_REGISTER_INVALID_LOWER_DATE_EXCEPTION},
    {is_a<TolmErrorElectricityGridEventsRegisterInvalidHigherDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_ELECTRICITY_GRID_EVENTS_REGISTER_INVALID_HIGHER_DATE_EXCEPTION},
    {is_a<TolmErrorElectricityGridEventsRegisterInvalidHigherTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_ELECTRICITY_GRID_EVENTS_REGISTER_INVALID_HIGHER_TIME_EXCEPTION},
    {is_a<TolmErrorElectricityGridEventsRegisterInvalidLowerTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_ELECTRICITY_GRID_EVENTS_REGISTER_INVALID_LOWER_TIME_EXCEPTION},
    {is_a<TolmErrorRelayControlRegistersInvalidLowerDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_RELAY_CONTROL_REGISTERS_INVALID_LOWER_DATE_EXCEPTION},
    {is_a<TolmErrorRelayControlRegistersInvalidHigherDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_RELAY_CONTROL_REGISTERS_INVALID_HIGHER_DATE_EXCEPTION},
    {is_a<TolmErrorRelayControlRegistersInvalidHigherTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_RELAY_CONTROL_REGISTERS_INVALID_HIGHER_TIME_EXCEPTION},
    {is_a<TolmErrorRelayControlRegistersInvalidLowerTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_RELAY_CONTROL_REGISTERS_INVALID_LOWER_TIME_EXCEPTION},
    {is_a<TolmErrorRelayControlRegistersNoDataException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_RELAY_CONTROL_REGISTERS_NO_DATA},
    {is_a<TolmErrorStandardEventsRegistersInvalidLowerDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_STANDARD_EVENTS_REGISTERS_INVALID_LOWER_DATE_EXCEPTION},
    {is_a<TolmErrorStandardEventsRegistersInvalidHigherDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_STANDARD_EVENTS_REGISTERS_INVALID_HIGHER_DATE_EXCEPTION},
    {is_a<TolmErrorStandardEventsRegistersInvalidHigherTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_STANDARD_EVENTS_REGISTERS_INVALID_HIGHER_TIME_EXCEPTION},
    {is_a<TolmErrorStandardEventsRegistersInvalidLowerTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_STANDARD_EVENTS_REGISTERS_INVALID_LOWER_TIME_EXCEPTION},
    {is_a<TolmErrorStandardEventsRegistersNoDataException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_STANDARD_EVENTS_REGISTERS_NO_DATA},
    {is_a<TolmErrorFraudDetectionRegistersInvalidLowerDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_FRAUD_DETECTION_REGISTERS_INVALID_LOWER_DATE_EXCEPTION},
    {is_a<TolmErrorFraudDetectionRegistersInvalidHigherDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_FRAUD_DETECTION_REGISTERS_INVALID_HIGHER_DATE_EXCEPTION},
    {is_a<TolmErrorFraudDetectionRegistersInvalidHigherTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_FRAUD_DETECTION_REGISTERS_INVALID_HIGHER_TIME_EXCEPTION},
    {is_a<TolmErrorFraudDetectionRegistersInvalidLowerTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_FRAUD_DETECTION_REGISTERS_INVALID_LOWER_TIME_EXCEPTION},
    {is_a<TolmErrorFraudDetectionRegistersNoDataException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_FRAUD_DETECTION_REGISTERS_NO_DATA},
    {is_a<TolmBillingDailyInvalidDateTimeTypeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_BILLING_DAILY_INVALID_DATETIME_TYPE_EXCEPTION},
    {is_a<TolmInvalidIndexLimitException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_INDEX_LIMIT},
    {is_a<TolmSummerTimeInvalidDateTimeTypeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_SUMMER_TIME_INVALID_DATETIME_TYPE_EXCEPTION},
    {is_a<TolmMassMemoryInvalidDateTimeTypeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_MASS_MEMORY_INVALID_DATETIME_TYPE_EXCEPTION},
    {is_a<TolmMassMemoryInvalidGroupException>, Shape::fixed, kTolmField,
     Tolm::TOLM_MASS_MEMORY_INVALID_GROUP_EXCEPTION},
    {is_a<TolmVoltageInterruptionLogInvalidReadingTypeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_MASS_VOLTAGE_INTERRUPTION_INVALID_READING_TYPE_EXCEPTION},
    {is_a<TolmErrorSelectOnlyOneDateConfigurationException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_SELECT_ONLY_ONE_DATE_CONFIGURATION},
    {is_a<TolmErrorSelectOnlyOneTimeConfigurationException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_SELECT_ONLY_ONE_TIME_CONFIGURATION},
    {is_a<TolmErrorYouMustSelectOneDateConfigurationOptionException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_YOU_MUST_SELECT_ONE_DATE_CONFIGURATION_OPTION},
    {is_a<TolmErrorYouMustSelectOneTimeConfigurationOptionException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_YOU_MUST_SELECT_ONE_TIME_CONFIGURATION_OPTION},
    {is_a<TolmDisplayCodeEnumException>, Shape::fixed, kTolmField, Tolm::TOLM_DISPLAY_CODE_ENUM_UNKNWON},
    {is_a<TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode1Is64Exception>, Shape::fixed, kTolmField,
     Tolm::TOLM_DISPLAY_CODE_ERROR_MAX_NUMBER_OF_ELEMENTS_IN_ALTERNATIVE_MODE_1_IS_64},
    {is_a<TolmDisplayCodeErrorMaxNumberOfElementsInAlternativeMode2Is64Exception>, Shape::fixed, kTolmField,
     Tolm::TOLM_DISPLAY_CODE_ERROR_MAX_NUMBER_OF_ELEMENTS_IN_ALTERNATIVE_MODE_2_IS_64},
    {is_a<TolmDisplayCodeErrorMaxNumberOfElementsInNormalModeIs32Exception>, Shape::fixed, kTolmField,
     Tolm::TOLM_DISPLAY_CODE_ERROR_MAX_NUMBER_OF_ELEMENTS_IN_NORMAL_MODE_IS_64},
    {is_a<TolmErrorInvalidMonthBillingField>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_MONTH_BILLING_FIELD},
    {is_a<TolmErrorInvalidTimeOfDailyDataField>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_TIME_OF_DAILY_DATA_FIELD},
    {is_a<TolmErrorInvalidMonthBillingCondition>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_MONTH_BILLING_CONDITION},
    {is_a<TolmErrorInvalidTimeOfDailyDataCondition>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_TIME_OF_DAILY_DATA_CONDITION},
    {is_a<TolmErrorSelectAtLeastOneBillingConfigurationMode>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_SELECT_AT_LEAST_ONE_BILLING_CONFIGURATION},
    {is_a<TolmErrorUnknownOpenedOrClosedRelayOption>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_UNKNOWN_OPENED_OR_CLOSED_RELAY_OPTION},
    {is_a<TolmInvalidMonthDayValueOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_MONTH_DAY_VALUE_OUT_OF_RANGE},
    {is_a<TolmInvalidMonthValueOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_MONTH_VALUE_OUT_OF_RANGE},
    {is_a<TolmInvalidYearValueOutOfRangeException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_YEAR_VALUE_OUT_OF_RANGE},
    {is_a<TolmInvalidHourValueOutOfRangeException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_HOUR_VALUE_OUT_OF_RANGE},
    {is_a<TolmInvalidMinuteValueOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_MINUTE_VALUE_OUT_OF_RANGE},
    {is_a<TolmInvalidSecondValueOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_SECOND_VALUE_OUT_OF_RANGE},
    {is_a<TolmErrorInvalidMasterKeySizeMustBe32Exception>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_MASTER_KEY_SIZE_MUST_BE_32},
    {is_a<TolmInvalidDisplayEnergyUnitsException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_DISPLAY_ENERGY_UNITS},
    {is_a<TolmInvalidDisplayDemandUnitsException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_DISPLAY_DEMAND_UNITS},
    {is_a<TolmInvalidIdentifierTypeException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_IDENTIFIER_TYPE},
    {is_a<TolmDigitsToDemandMustBeAVAlueBetweenZeroAndFourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_DIGITS_TO_DEMAND_MUST_BE_A_VALUE_BETWEEN_0_AND_4},
    {is_a<TolmSumBetweenDecimalAndIntegerMustBe8OrLessException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_SUM_BETWEEN_DECIMAL_AND_INTEGERS_MUST_BE_8_OR_LESS},
    {is_a<TolmDigitsToEnergyDecimalMustBeAValueBetweenZeroAndThreeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_DECIMAL_MUST_BE_A_VALUE_BETWEEN_ZERO_AND_THREE},
    {is_a<TolmDigitsToEnergyIntegerMustBeAValueBetweenFiveAndEightException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INTEGER_MUST_BE_A_VALUE_BETWEEN_FIVE_AND_EIGHT},
    {is_a<TolmInvalidShutdownTimeModeException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_SHUTDOWN_TIME_MODE},
    {is_a<TolmScrollTimeValueOutOfRangeException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_SCROLL_TIME_OUT_OF_RANGE},
    {is_a<TolmShutdownTimeValueOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_SHUTDOWN_TIME_VALUE_OUT_OF_RANGE},
    {is_a<TolmDigitsToEnergyOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_DIGITS_TO_ENERGY_VALUE_OUT_OF_RANGE},
    {is_a<TolmIdentifierTypeValueOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_DIGITS_TO_DEMAND_VALUE_OUT_OF_RANGE},
    {is_a<TolmDigitsToDemandOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_DIGITS_TO_DEMAND_VALUE_OUT_OF_RANGE},
    {is_a<TolmErrorGroupOneInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException>, Shape::fixed,
     kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INDUCTIVE_START_TWO_MUST_BE_SET_AFTER_INDUCTIVE_AND_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanInductiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INDUCTIVE_START_TWO_MUST_BE_GREATER_THAN_INDUCTIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupOneInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INDUCTIVE_START_TWO_MUST_BE_GREATER_THAN_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupOneCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException>, Shape::fixed,
     kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_CAPACITIVE_START_TWO_MUST_BE_SET_AFTER_INDUCTIVE_AND_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_CAPACITIVE_START_TWO_MUST_BE_GREATER_THAN_INDUCTIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupOneCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_CAPACITIVE_START_TWO_MUST_BE_GREATER_THAN_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupTwoInductiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException>, Shape::fixed,
     kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INDUCTIVE_START_TWO_MUST_BE_SET_AFTER_INDUCTIVE_AND_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanInductiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INDUCTIVE_START_TWO_MUST_BE_GREATER_THAN_INDUCTIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupTwoInductiveStartTwoMustBeGreaterThanCapacitiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INDUCTIVE_START_TWO_MUST_BE_GREATER_THAN_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupTwoCapacitiveStartTwoMustBeSetAfterInductiveAndCapacitiveStartOneException>, Shape::fixed,
     kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_CAPACITIVE_START_TWO_MUST_BE_SET_AFTER_INDUCTIVE_AND_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanInductiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_CAPACITIVE_START_TWO_MUST_BE_GREATER_THAN_INDUCTIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupTwoCapacitiveStartTwoMustBeGreaterThanCapacitiveStartOneException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_CAPACITIVE_START_TWO_MUST_BE_GREATER_THAN_CAPACITIVE_START_ONE_EXCEPTION},
    {is_a<TolmErrorGroupOneAndGroupTwoSeasonStartMustBeDifferentException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_AND_GROUP_TWO_SEASON_START_MUST_BE_DIFFERENT_EXCEPTION},
    {is_a<TolmErrorGroupOneInductiveStartOneInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INDUCTIVE_START_ONE_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorGroupOneCapacitiveStartOneInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_CAPACITIVE_START_ONE_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorGroupOneInductiveStartTwoInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INDUCTIVE_START_TWO_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorGroupOneCapacitiveStartTwoInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_CAPACITIVE_START_TWO_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorGroupTwoInductiveStartOneInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INDUCTIVE_START_ONE_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorGroupTwoCapacitiveStartOneInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_CAPACITIVE_START_ONE_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorGroupTwoInductiveStartTwoInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INDUCTIVE_START_TWO_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorGroupTwoCapacitiveStartTwoInvalidHourException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_CAPACITIVE_START_TWO_INVALID_HOUR_EXCEPTION},
    {is_a<TolmErrorInvalidReactiveConditionException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_REACTIVE_CONDITION_EXCEPTION},
    {is_a<TolmErrorGroupOneInvalidSeasonStartDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INVALID_SEASON_START_DATE_EXCEPTION},
    {is_a<TolmErrorGroupTwoInvalidSeasonStartDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INVALID_SEASON_START_DATE_EXCEPTION},
    {is_a<TolmErrorGroupOneInvalidInductiveStartOneTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INVALID_INDUCTIVE_START_ONE_TIME_EXCEPTION},
    {is_a<TolmErrorGroupOneInvalidInductiveStartTwoTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INVALID_INDUCTIVE_START_TWO_TIME_EXCEPTION},
    {is_a<TolmErrorGroupOneInvalidCapacitiveStartOneTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INVALID_CAPACITIVE_START_ONE_TIME_EXCEPTION},
    {is_a<TolmErrorGroupOneInvalidCapacitiveStartTwoTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_ONE_INVALID_CAPACITIVE_START_TWO_TIME_EXCEPTION},
    {is_a<TolmErrorGroupTwoInvalidInductiveStartOneTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INVALID_INDUCTIVE_START_ONE_TIME_EXCEPTION},
    {is_a<TolmErrorGroupTwoInvalidInductiveStartTwoTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INVALID_INDUCTIVE_START_TWO_TIME_EXCEPTION},
    {is_a<TolmErrorGroupTwoInvalidCapacitiveStartOneTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INVALID_CAPACITIVE_START_ONE_TIME_EXCEPTION},
    {is_a<TolmErrorGroupTwoInvalidCapacitiveStartTwoTimeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_GROUP_TWO_INVALID_CAPACITIVE_START_TWO_TIME_EXCEPTION},
    {is_a<TolmErrorReactiveIntervalMustBeLessThan1000Exception>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_REACTIVE_INTERVAL_MUST_BE_LESS_THAN_1000_EXCEPTION},
    {is_a<TolmErrorReactiveIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_REACTIVE_INTERVAL_MUST_BE_A_NUMBER_EXCEPTION},
    {is_a<TolmErrorReferenceInductivePowerFactorMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_REFERENCE_INDUCTIVE_POWER_FACTOR_MUST_BE_A_NUMBER_EXCEPTION},
    {is_a<TolmErrorReferenceCapacitivePowerFactorMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_REFERENCE_CAPACITIVE_POWER_FACTOR_MUST_BE_A_NUMBER_EXCEPTION},
    {is_a<TolmInvalidDisplayConfigureModeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_DISPLAY_CONFIGURE_MODE_EXCEPTION},
    {is_a<TolmSelectAtLeastOneConfigurationOptionException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_SELECT_AT_LEAST_ONE_CONFIGURATION_OPTION_EXCEPTION},
    {is_a<TolmErrorInvalidUserOutputTypeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_USER_OUTPUT_TYPE},
    {is_a<TolmErrorInvalidLinkTopologyException>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_LINK_TOPOLOGY},
    {is_a<TolmErrorLinkTopologyMustBeStarOrDeltaException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_LINK_TOPOLOGY_MUST_BE_STAR_OR_DELTA},
    {is_a<TolmErrorInvalidDate>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_DATE},
    {is_a<TolmErrorInvalidTime>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_TIME},
    {is_a<TolmErrorInvalidDateTime>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_DATE_TIME},
    {is_a<TolmErrorInvalidInstallationCodeSize>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_INSTALLATION_CODE_SIZE},
    {is_a<TolmEventThresholdErrorUndervoltageThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_UNDERVOLTAGE_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorUndervoltageThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_UNDERVOLTAGE_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorVoltageFaultThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_VOLTAGE_FAULT_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorVoltageFaultThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_VOLTAGE_FAULT_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorPhaseLossThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_PHASE_LOSS_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorPhaseLossThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_PHASE_LOSS_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorVoltageUnbalanceThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_VOLTAGE_UNBALANCE_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorVoltageUnbalanceThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_VOLTAGE_UNBALANCE_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorOvercurrentThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_OVERCURRENT_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorOvercurrentThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_OVERCURRENT_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorCurrentUnbalanceThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_CURRENT_UNBALANCE_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorCurrentUnbalanceThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_CURRENT_UNBALANCE_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorThresholdOfOverloadIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_THRESHOLD_OF_OVERLOAD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorThresholdOfOverloadIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_THRESHOLD_OF_OVERLOAD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorLineOvervoltageThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_LINE_OVERVOLTAGE_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorLineOvervoltageThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_LINE_OVERVOLTAGE_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorLineUndervoltageThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_LINE_UNDERVOLTAGE_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorLineUndervoltageThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_LINE_UNDERVOLTAGE_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorPostRelayVoltageThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_POST_RELAY_VOLTAGE_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorPostRelayVoltageThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_POST_RELAY_VOLTAGE_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorOvervoltageThresholdIsLessThanMinValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_OVERVOLTAGE_THRESHOLD_IS_LESS_THAN_MIN_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdErrorOvervoltageThresholdIsGreaterThanMaxValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_OVERVOLTAGE_THRESHOLD_IS_GREATER_THAN_MAX_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorUndervoltageThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_UNDERVOLTAGE_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorVoltageFaultThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_VOLTAGE_FAULT_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorPhaseLossThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_PHASE_LOSS_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorVoltageUnbalanceThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_VOLTAGE_UNBALANCE_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorOvercurrentThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_OVERCURRENT_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorCurrentUnbalanceThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_CURRENT_UNBALANCE_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorThresholdOfOverloadInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_THRESHOLD_OF_OVERLOAD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorLineOvervoltageThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_LINE_OVERVOLTAGE_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorLineUndervoltageThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_LINE_UNDERVOLTAGE_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorPostRelayVoltageThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_POST_RELAY_VOLTAGE_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventThresholdsErrorOvervoltageThresholdInvalidValueException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLDS_ERROR_OVERVOLTAGE_THRESHOLD_INVALID_VALUE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorIntervalIsLessThan0Exception>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_INTERVAL_IS_LESS_THAN_0_EXCEPTION},
    {is_a<TolmEventIntervalsErrorDisplayOffIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_DISPLAY_OFF_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorDisplayOffIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_DISPLAY_OFF_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorLongTermPowerFailureIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_LONG_TERM_POWER_FAILURE_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorLongTermPowerFailureIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_LONG_TERM_POWER_FAILURE_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorOvervoltageRangeMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_OVERVOLTAGE_RANGE_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorOvervoltageRangeIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_OVERVOLTAGE_RANGE_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorUndervoltageIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_UNDERVOLTAGE_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorUndervoltageIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_UNDERVOLTAGE_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorVoltageFaultIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_VOLTAGE_FAULT_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorVoltageFaultIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_VOLTAGE_FAULT_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorPhaseOutIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_PHASE_OUT_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorPhaseOutIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_PHASE_OUT_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorVoltageUnbalanceRangeMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_VOLTAGE_UNBALANCE_RANGE_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorVoltageUnbalanceRangeIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_VOLTAGE_UNBALANCE_RANGE_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorOvercurrentIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_OVERCURRENT_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorOvercurrentIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_OVERCURRENT_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorCurrentLossRangeMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_CURRENT_LOSS_RANGE_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorCurrentLossRangeIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_CURRENT_LOSS_RANGE_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorReverseCurrentRangeMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_REVERSE_CURRENT_RANGE_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorReverseCurrentRangeIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_REVERSE_CURRENT_RANGE_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorCurrentUnbalanceIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_CURRENT_UNBALANCE_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorCurrentUnbalanceIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_CURRENT_UNBALANCE_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorOverloadRangeMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_OVERLOAD_RANGE_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorOverloadRangeIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_OVERLOAD_RANGE_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorPhaseSequenceReverseIntervalMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_PHASE_SEQUENCE_REVERSE_INTERVAL_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorPhaseSequenceReverseIntervalIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_PHASE_SEQUENCE_REVERSE_INTERVAL_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorIntervalForOverloadOutputMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_INTERVAL_FOR_OVERLOAD_OUTPUT_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorIntervalForOverloadOutputIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_INTERVAL_FOR_OVERLOAD_OUTPUT_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorIntervalForOverloadRecoveryMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_INTERVAL_FOR_OVERLOAD_RECOVERY_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorIntervalForOverloadRecoveryIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_INTERVAL_FOR_OVERLOAD_RECOVERY_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventIntervalsErrorIntervalForOverloadRejectionMustBeANumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_INTERVAL_FOR_OVERLOAD_REJECTION_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventIntervalsErrorIntervalForOverloadRejectionIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_INTERVALS_ERROR_INTERVAL_FOR_OVERLOAD_REJECTION_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventThresholdLimitsErrorNominalVoltageMustBeAPositiveNumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLD_LIMITS_ERROR_NOMINAL_VOLTAGE_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventThresholdLimitsErrorNominalVoltageIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLD_LIMITS_ERROR_NOMINAL_VOLTAGE_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmEventThresholdLimitsErrorMaxCurrentMustBeAPositiveNumberException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLD_LIMITS_ERROR_MAX_CURRENT_MUST_BE_A_POSITIVE_NUMBER_EXCEPTION},
    {is_a<TolmEventThresholdLimitsErrorMaxCurrentIsOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_EVENT_THRESHOLD_LIMITS_ERROR_MAX_CURRENT_IS_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmBillingMonthInvalidDateTimeIntervalException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_BILLING_MONTH_DATE_TIME_INTERVAL_EXCEPTION},
    {is_a<TolmBillingMonthInvalidDateTimeTypeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_BILLING_MONTH_DATE_TIME_TYPE_EXCEPTION},
    {is_a<TolmSummerTimeEndDateMustBeGreaterThanStartDateException>, Shape::fixed, kTolmField,
     Tolm::TOLM_SUMMER_TIME_END_DATE_MUST_BE_GREATER_THAN_START_DATE_EXCEPTION},
    {is_a<TolmSummerTimeHasConflitsBetweenDatesException>, Shape::fixed, kTolmField,
     Tolm::TOLM_SUMMER_TIME_HAS_CONFLITS_BETWEEN_DATES_EXCEPTION},
    {is_a<TolmSummerTimeMustHaveATypeToSetException>, Shape::fixed, kTolmField,
     Tolm::TOLM_SUMMER_TIME_MUST_HAVE_A_TYPE_TO_SET_EXCEPTION},
    {is_a<TolmSummerTimeStatusMustBeEnabledOrDisabledException>, Shape::fixed, kTolmField,
     Tolm::TOLM_SUMMER_TIME_STATUS_MUST_BE_ENABLED_OR_DISABLED_EXCEPTION},
    {is_a<TolmErrorInvalidGroupMode>, Shape::fixed, kTolmField, Tolm::TOLM_ERROR_INVALID_GROUP_MODE},
    {is_a<TolmErrorYouMustSelectNumeratorAndDenominator>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_YOU_MUST_SELECT_NUMERATOR_AND_DENOMINATOR},
    {is_a<TolmErrorYouMustSelectVoltageReference>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_YOU_MUST_SELECT_VOLTAGE_REFERENCE},
    {is_a<TolmErrorIntervalValueOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INTERVAL_VALUE_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmErrorUnknownEnabledDisabledValue>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_INVALID_ENABLED_DISABLED_VALUE},
    {is_a<TolmErrorHeartbeatOutOfRangeException>, Shape::fixed, kTolmField,
     Tolm::TOLM_ERROR_HEARTBEAT_OUT_OF_RANGE_EXCEPTION},
    {is_a<TolmErrorInvalidRelayStatusEnumException>, Shape::fixed, kTolmField,
     Tolm::TOLM_INVALID_RELAY_STATUS_ENUM_EXCEPTION},
    {is_a<TolmErrorVoltageInterruptionInvalidObisException>, Shape::fixed, kTolmField,
     Tolm::TOLM_VOLTAGE_INTERRUPTION_INVALID_OBIS_EXCEPTION},
};

int code_of(const ReasonRow& row, const std::exception& failure) {
  switch (row.shape) {
    case Shape::hdlc_kind: {
      tvx::dlms::link_layer::HdlcExceptionProto result;
      tvx::call::fill_hdlc_exception_proto(result,
                                           static_cast<const sdk::dlms::link_layer::HdlcException&>(failure).code());
      return result.result();
    }
    case Shape::dlms_code:
      return sdk::dlms::dlms_exception_reason(static_cast<const sdk::dlms::DlmsException&>(failure).code());
    case Shape::fixed:
      break;
  }
  return row.code;
}

// Any other standard failure: the generic reason with the failure's text,
// which also goes to the log.
runner::Outcome missing_exception(const std::exception& failure) {
  runner::Outcome outcome = runner::reply_code_with_text(kTolmField, Tolm::TOLM_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK,
                                                         kTolmTextField, valid_utf8_text(failure.what()));
  outcome.log = true;
  return outcome;
}

// Length of the valid UTF-8 sequence at `at`, or 0.
std::size_t utf8_sequence_length(const std::string& text, std::size_t at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string valid_utf8_text(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_sequence_length(text, at);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++at;
    } else {
      out.append(text, at, length);
      at += length;
    }
  }
  return out;
}

runner::Outcome classify_tolm(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    if (const auto phy = tvx::phy::phy_layer_result(e)) return runner::reply_code(kPhyField, *phy);
    for (const ReasonRow& row : reason_rows) {
      if (row.matches(e)) return runner::reply_code(row.field, code_of(row, e));
    }
    return missing_exception(e);
  } catch (...) {
  }
  return runner::reply_code(kTolmField, Tolm::TOLM_ERROR_MISSING_TARVEX_SDK_EXCEPTION);
}

}  // namespace tvx::tolm
