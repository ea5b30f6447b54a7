#include "services/tolm_ths/tolm_ths_failures.h"

#include "abnt/abnt_exceptions.h"
#include "abnt/answers/conversions.h"
#include "bytes/byte_buffer.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_exceptions.h"
#include "controller/tolm_ths/tolm_ths_exceptions.h"
#include "phy/phy_exceptions.h"
#include "phy/phy_layer_messages.pb.h"
#include "protocols/abnt_messages.pb.h"
#include "tolm_ths/utils_tolm_ths.pb.h"
#include "utils/utils_exceptions.h"

namespace tvx::tolm_ths {
namespace {

constexpr const char* kPhy = "std.phy_exception.result";
constexpr const char* kAbnt = "std.abnt_exception.result";
constexpr const char* kTolmThs = "std.tolm_ths_exception.result";

using P = tvx::PhyLayerException;
using A = tvx::AbntException;
using T = tvx::TolmExceptions;

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct Row {
  bool (*matches)(const std::exception&);
  const char* member;
  int code;
};

// The union of the family's catch lists, in catch order. No class here
// derives from another, so the order decides nothing but speed. Rows that
// name a Mirath NG Plus class of the date, time and enumeration checks stand
// for the shared converters' classes of the same name (sdk::utils,
// sdk::abnt), which are the ones raised. A class of the family without a row
// of its own follows its namesake in another namespace, else the reason that
// bears its name, else the generic reason.
const Row kRows[] = {
    {is_a<sdk::phy::PhyExceptionOpenError>, kPhy, P::PHY_ERROR_COULD_NOT_OPEN},
    {is_a<sdk::phy::PhyExceptionTimeout>, kPhy, P::PHY_ERROR_TIMEOUT},
    {is_a<sdk::phy::PhyExceptionCancelled>, kPhy, P::PHY_ERROR_SERVICE_CANCELLED},
    {is_a<tvx::phy::PhyExceptionUnknownPhy>, kPhy, P::PHY_ERROR_UNKNOWN_PHY},
    {is_a<tvx::phy::PhyExceptionInvalidBaudrate>, kPhy, P::PHY_ERROR_INVALID_BAUDRATE},
    {is_a<tvx::phy::PhyExceptionInvalidBytesize>, kPhy, P::PHY_ERROR_INVALID_BYTESIZE},
    {is_a<tvx::phy::PhyExceptionInvalidParity>, kPhy, P::PHY_ERROR_INVALID_PARITY},
    {is_a<tvx::phy::PhyExceptionInvalidStopbits>, kPhy, P::PHY_ERROR_INVALID_STOPBITS},
    {is_a<tvx::phy::PhyExceptionInvalidFlowcontrol>, kPhy, P::PHY_ERROR_INVALID_FLOWCONTROL},
    {is_a<tvx::tolm_ths::TolmThsFunctionNotSupportedInThisFirmwareVersionException>, kTolmThs,
     T::TOLM_THS_ERROR_FUNCTION_NOT_SUPPORTED_IN_THIS_FIRMWARE_VERSION},
    {is_a<tvx::tolm_ths::TolmThsErrorNumberOfHoursOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_NUMBER_OF_HOURS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorNumberOfDaysOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_NUMBER_OF_DAYS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorFieldNumberOfHoursRequiredException>, kTolmThs,
     T::TOLM_THS_ERROR_REQUIRED_FIELD_NUMBER_OF_HOURS},
    {is_a<tvx::tolm_ths::TolmThsErrorFieldNumberOfDaysRequiredException>, kTolmThs,
     T::TOLM_THS_ERROR_REQUIRED_FIELD_NUMBER_OF_DAYS},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFieldAreFilledException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_FIELD_HAS_FILLED},
    {is_a<tvx::tolm_ths::TolmThsErrorUnknownHeaderParamaterException>, kTolmThs,
     T::TOLM_THS_ERROR_UNKNOWN_HEADER_PARAMETER},
    {is_a<tvx::tolm_ths::TolmThsErrorNonExistentFileException>, kTolmThs, T::FIRMWARE_UPDATE_ERROR_NON_EXISTING_FILE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidLoadProfileIntervalException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_LOAD_PROFILE_INTERVAL},
    {is_a<tvx::tolm_ths::TolmThsErrorMinValueEntriesPerDataPageIsOneException>, kTolmThs,
     T::TOLM_THS_ERROR_MIN_ENTRIES_PER_DATA_PAGE_1},
    {is_a<tvx::tolm_ths::TolmThsErrorMaxEntriesPerDataPage65535Exception>, kTolmThs,
     T::TOLM_THS_ERROR_MAX_ENTRIES_PER_DATA_PAGE_65535},
    {is_a<tvx::tolm_ths::TolmThsErrorNoMassMemoryRegistersException>, kTolmThs,
     T::TOLM_THS_ERROR_NO_REGISTER_OF_MASS_MEMORY_AVAILABLE_IN_THIS_INTERVAL},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidNumberOfNationalHolidaysException>, kTolmThs,
     T::TOLM_THS_ERROR_NUMBER_OF_NATIONAL_HOLIDAYS_NEED_TO_BE_15},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumPeakSize4Exception>, kTolmThs, T::TOLM_THS_ERROR_MAXIMUM_PEAK_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumOffPeakSize4Exception>, kTolmThs, T::TOLM_THS_ERROR_MAXIMUM_OFFPEAK_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumReservedSize4Exception>, kTolmThs,
     T::TOLM_THS_ERROR_MAXIMUM_RESERVED_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumTariffDSize4Exception>, kTolmThs,
     T::TOLM_THS_ERROR_MAXIMUM_TARIFF_D_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidIntervalDemandException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DEMAND_INTERVAL},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetDateFieldException>, kTolmThs, T::TOLM_THS_ERROR_MISSING_SET_DATE_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectOnlyOneSetDateFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_SELECT_ONLY_ONE_SET_DATE_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetTimeFieldException>, kTolmThs, T::TOLM_THS_ERROR_MISSING_SET_TIME_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectOnlyOneSetTimeFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_SELECT_ONLY_ONE_SET_TIME_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetNationalHolidaysFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_NATIONAL_HOLIDAYS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetHourlySegmentsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_HOURLY_SEGMENTS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetDemandIntervalFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_DEMAND_INTERVAL_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetMultiplicationConstantsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_MULTIPLICATION_CONSTANTS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMultiplicationConstantsValueOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_MULTIPLICATION_CONSTANTS_VALUE_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMagnitudesEnumValueFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MAGNITUDES_ENUM_VALUE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDisplayCodeException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_DISPLAY_CODE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetDisplayCodesFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_DISPLAY_CODE_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectAtLeastOneDisplayCodeException>, kTolmThs,
     T::TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_DISPLAY_CODE},
    {is_a<tvx::tolm_ths::TolmThsErrorMaxNumberOfDisplayCodesSizeExceededException>, kTolmThs,
     T::TOLM_THS_ERROR_MAX_NUMBER_OF_DISPLAY_CODES_SIZE_IS_58},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetMagnitudesOfChannelsParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_MAGNITUDES_OF_CHANNEL_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidGroupChannelException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_CHANNEL_GROUP},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectAtLeastOneChannelGroupException>, kTolmThs,
     T::TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_CHANNEL_GROUP},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectAtLeastOneHolidayException>, kTolmThs,
     T::TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_HOLIDAY},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumNumberOfHolidaysIs18Exception>, kTolmThs,
     T::TOLM_THS_ERROR_MAXIMUM_NUMBER_OF_HOLIDAY_IS_18},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidTypeOfHolidayUpdateException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_TYPE_OF_HOLIDAY_UPDATE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDayFieldSizeException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMonthFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidYearFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_YEAR_FIELD_SIZE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingReactiveTaxesParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_REACTIVE_TAXES_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnumValueReactiveIntervalException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENUM_REACTIVE_INTERNAL},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnumValueCompOfChnlCalcPowerFactorException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENUM_COMP_CHNL_CALC_POWER_FACTOR},
    {is_a<tvx::tolm_ths::TolmThsErrorPowerFactorValueIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_POWER_FACTOR_VALUE_IS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorFillAllStartDateFieldsException>, kTolmThs,
     T::TOLM_THS_ERROR_FILL_2_START_DATE_SET},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetSummerTimeParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_SUMMER_TIME_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetSummerTimeAppointmentFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_SUMMER_TIME_APPOINTMENT_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorSetSummerTimeInvalidParametersException>, kTolmThs,
     T::TOLM_THS_ERROR_SET_SUMMER_TIME_INVALID_PARAMETERS},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDateException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_DATE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingUniversalSchedulePostParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_UNIVERSAL_SCHEDULE_POST_PARAM},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2ScheduleDTimeException>, kTolmThs,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_SCHEDULE_D_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2ReservedTimeException>, kTolmThs,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_RESERVED_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2OffpeakTimeException>, kTolmThs,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_OFFPEAK_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2PeakTimeException>, kTolmThs,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_PEAK_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSundayFieldException>, kTolmThs, T::TOLM_THS_ERROR_MISSING_SUNDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMondayFieldException>, kTolmThs, T::TOLM_THS_ERROR_MISSING_MONDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingTuesdayFieldException>, kTolmThs, T::TOLM_THS_ERROR_MISSING_TUESDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingWednesdayFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_WEDNESDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingThursdayFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_THURSDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingFridayFieldException>, kTolmThs, T::TOLM_THS_ERROR_MISSING_FRIDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSaturdayFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SATURDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingHolidayFieldException>, kTolmThs, T::TOLM_THS_ERROR_MISSING_HOLIDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingTariffTypeParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_TARIFF_TYPE_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidTariffTypeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_TARIFF_TYPE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorYouSelect2InductiveStartTimeInTheSetException>, kTolmThs,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_INDUCTIVE_START_TIME_IN_THE_SET},
    {is_a<tvx::tolm_ths::TolmThsErrorYouSelect2CapacitiveStartTimeInTheSetException>, kTolmThs,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_CAPACITIVE_START_TIME_IN_THE_SET},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingDisplayMagnitudesParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_DISPLAY_MAGNITUDES_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMagnitudesDisplayModeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MAGNITUDES_DISPLAY_MODE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorValueInDecimalPlacesMustBeANumberBetween0And3Exception>, kTolmThs,
     T::TOLM_THS_ERROR_VALUE_IN_DECIMAL_PLACES_MUST_BE_A_NUMBER_BETWEEN_0_AND_3},
    {is_a<tvx::tolm_ths::TolmThsErrorValueInDemandIntegersFieldOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_VALUE_IN_DEMAND_INTEGERS_FIELD_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorValueInEnergyIntegersFieldOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_VALUE_IN_ENERGY_INTEGERS_FIELD_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMultiplicationConstantTCParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_MULTIPLICATION_CONSTANT_TC_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMultiplicationConstantTPParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_MULTIPLICATION_CONSTANT_TP_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingInstallationCodeParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_INSTALLATION_CODE_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInstallCodeSizeMustToBe14ParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_INSTALL_CODE_SIZE_MUST_TO_BE_14},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidInstallationCodeConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_INSTALLATION_CODE_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingUserOutputTypeParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_USER_OUTPUT_TYPE_PARAMS_FIELD},
    {is_a<sdk::abnt::TolmThsErrorInvalidUserOutputTypeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_USER_OUTPUT_TYPE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidUserOutputConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_USER_OUTPUT_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorSumBetweenDecimalAndIntegerMustBe8OrLessException>, kTolmThs,
     T::TOLM_THS_ERROR_SUM_BETWEEN_DECIMAL_AND_INTEGER_MUST_BE_8_OR_LESS},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMassMemoryIntervalParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_MASS_MEMORY_INTERVAL_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMassMemoryIntervalEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MASS_MEMORY_INTERVALS_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingDisplayGreatnessPresentationTimeParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_DISPLAY_GREATNESS_PRESETATION_TIME_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorExhibitionTimeSelectedIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_EXHIBITION_TIME_SELECTED_IS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetOf2SegmentsSchedulesParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_OF_2_SEGMENTS_SCHEDULES_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidSetOf2SegmentsSchedulesConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_SET_OF_2_SEGMENTS_SCHEDULES_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingOperationModeEnergyParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_OP_MODE_ENERGY_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidOpModeActiveEnergyEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_OP_MODE_ACTIVE_ENERGY_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidOpModeReactiveEnergyEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_OP_MODE_REACTIVE_ENERGY_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingDivisonBy100ConditionParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_DIVISION_BY_100_CONDITION_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDivisionBy100ConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DIVISION_BY_100_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetClockWithoutReplacementDemandParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_SET_CLOCK_WITHOUT_REPLACEMENT_DEMAND_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorTimeInSecondsIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_TIME_IN_SECOND_IS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidClockAdjustOptionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_CLOCK_ADJUST_OPTION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingAutomaticReplacementDemandParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_AUTOMATIC_DEMAND_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDayToReplacementDemandException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DAY_TO_REPLACEMENT_DEMAND},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidHourToReplacementDemandException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_HOUR_TO_REPLACEMENT_DEMAND},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidAutomaticReplacementDemandConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_AUTOMATIC_REPLACEMENT_DEMAND_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidConditionOfReactivesEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_CONDITION_OF_REACTIVES_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidReservedScheduleConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_RESERVED_SCHEDULE_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFourthPostConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_FOURTH_POST_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidSummerTimeConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_SUMMER_TIME_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidStandardizedStageException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_STANDARDIZED_STAGE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFirmwareUpdateStateEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_FIRMWARE_UPDATE_STATE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidNumberBcdInStringFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_NUMBER_BCD_IN_STRING_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidNumberFormatInStringFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_NUMBER_FORMART_IN_STRING_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMinuteFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MINUTE_FIELD_SIZE},
    {is_a<sdk::utils::TolmThsErrorInvalidStringSizeToConvertToArrayException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_STRING_SIZE_TO_CONVERT_TO_ARRAY},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFloatNumberInStringFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_FLOAT_NUMBER_IN_STRING_FIELD},
    {is_a<sdk::utils::TolmThsErrorInvalidFloatNumberOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_FLOAT_NUMBER_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnabledDisableConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENABLED_DISABLED_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidUniversalSchedulePostBehaviorOnSummerTimeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_UNIVERSAL_SCHEDULE_POST_BEHAVIOR_ON_SUMMER_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnabledDisabledEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENABLED_DISABLED_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidActiveInactiveEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ACTIVE_INACTIVE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumNumberOfHolidaysIs82Exception>, kTolmThs,
     T::TOLM_THS_ERROR_NUMBER_MAXIMUM_OF_HOLIDAYS_IS_82},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnergyOperationModeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENERGY_OPERATION_MODE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFileParFormatException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_PAR_FILE_FORMAT_EXCEPTION},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidInstallationCodeConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_INSTALLATION_CODE_CONDITION_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidEnabledDisabledEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENABLED_DISABLED_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_TOTALIZERS_PRESENTATION_MODE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENUM_COMP_CHNL_CALC_POWER_FACTOR},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidTypeOfHolidayUpdateException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_TYPE_OF_HOLIDAY_UPDATE},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidActiveInactiveEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ACTIVE_INACTIVE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_SET_OF_2_SEGMENTS_SCHEDULES_CONDITION_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_CHANNEL_GROUP},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileIntervalEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_LOAD_PROFILE_INTERVAL},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidDemandIntervalEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DEMAND_INTERVAL},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidClockAdjustOptionsEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_CLOCK_ADJUST_OPTION_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileReadingModeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_LOAD_PROFILE_READING_MODE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidReactiveSegmentsEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_REACTIVE_SEGMENTS_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingProgrammingPasswordParamsFieldException>, kTolmThs,
     T::TOLM_THS_MISSING_PROGRAMMING_PASSWORD_PARAMS},
    {is_a<sdk::abnt::TolmThsErrorInvalidKeySelectorEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_KEY_SELECTOR_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidHashJson>, kTolmThs, T::TOLM_THS_ERROR_INVALID_HASH_JSON},
    {is_a<tvx::tolm_ths::TolmThsErrorCouldNotWriteOutFactoryMode>, kTolmThs,
     T::TOLM_THS_ERROR_COULD_NOT_WRITE_OUT_FACTORY_MODE},
    {is_a<tvx::tolm_ths::TolmThsErrorMeterNotSupportBidirectionalEnergyMode>, kTolmThs,
     T::TOLM_THS_ERROR_METER_NOT_SUPPORT_BIDIRECTIONAL_ENERGY_MODE},
    {is_a<tvx::tolm_ths::TolmThsErrorAtLeastOneTariffMustBeConfiguredException>, kTolmThs,
     T::TOLM_THS_ERROR_AT_LEAST_ONE_TARIFF_MUST_BE_CONFIGURED},
    {is_a<sdk::utils::InvalidDecimalNumberInStringFormatException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DECIMAL_NUMBER_IN_STRING_FORMAT},
    {is_a<sdk::utils::InvalidUInt16ArgumentException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_UINT16_ARGUMENT},
    {is_a<sdk::utils::InvalidUInt8ArgumentException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_UINT8_ARGUMENT},
    {is_a<sdk::utils::UtilsErrorUint16ValueLostDataException>, kTolmThs, T::TOLM_THS_ERROR_UINT16_VALUE_LOST_DATA},
    {is_a<sdk::utils::UtilsErrorUint8ValueLostDataException>, kTolmThs, T::TOLM_THS_ERROR_UINT8_VALUE_LOST_DATA},
    {is_a<sdk::utils::InvalidStringSizeToConvertToArrayException>, kTolmThs,
     T::INVALID_STRING_SIZE_TO_CONVERT_TO_ARRAY_EXCEPTION},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMonthFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidYearFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_YEAR_FIELD_SIZE},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorYearValueIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_YEAR_VALUE_IS_OUT_OF_RANGE},
    {is_a<sdk::utils::MirathNgPlusErrorSecondValueIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_SECOND_VALUE_IS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingParameterDemandInterval>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_PARAMETER_DEMAND_INTERVAL},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingParameterNationalHolidays>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_PARAMETER_NATIONAL_HOLIDAYS},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingParameterMultiplicationConstants>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_PARAMETER_MULTIPLICATION_CONSTANTS},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingParameterHourlySegments>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_PARAMETER_HOURLY_SEGMENTS},
    {is_a<sdk::abnt::AbntParserError>, kAbnt, A::ABNT_PARSER_ERROR},
    {is_a<sdk::abnt::AbntErrorInvalidAddressMode>, kAbnt, A::ABNT_ERROR_INVALID_ADDRESS_MODE},
    {is_a<sdk::abnt::AbntErrorInvalidReaderNumberSize>, kAbnt, A::ABNT_ERROR_INVALID_READER_NUMBER},
    {is_a<sdk::abnt::AbntErrorInvalidSerialNumberSize>, kAbnt, A::ABNT_ERROR_INVALID_METER_SERIAL_NUMBER},
    {is_a<sdk::abnt::AbntErrorInvalidHmacPasswordSize>, kAbnt, A::ABNT_ERROR_INVALID_PASSWORD_HMAC_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidHmacFormat>, kAbnt, A::ABNT_ERROR_INVALID_HMAC_FORMAT},
    {is_a<sdk::abnt::AbntErrorInternal>, kAbnt, A::ABNT_ERROR_INTERNAL},
    {is_a<sdk::abnt::AbntErrorDifferentCmdId>, kAbnt, A::ABNT_ERROR_DIFFERENT_CMD_ID},
    {is_a<sdk::abnt::AbntErrorCmdNotImplemented>, kAbnt, A::ABNT_ERROR_CMD_NOT_IMPLEMENTED},
    {is_a<sdk::abnt::AbntErrorWait>, kAbnt, A::ABNT_ERROR_WAIT},
    {is_a<sdk::abnt::AbntErrorAck>, kAbnt, A::ABNT_ERROR_ACK},
    {is_a<sdk::abnt::AbntErrorInvalidCrc>, kAbnt, A::ABNT_ERROR_INVALID_CRC},
    {is_a<sdk::abnt::AbntErrorInvalidRxSize>, kAbnt, A::ABNT_ERROR_INVALID_RX_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidTxSize>, kAbnt, A::ABNT_ERROR_INVALID_TX_SIZE},
    {is_a<sdk::abnt::AbntErrorInvalidPassword>, kAbnt, A::ABNT_ERROR_INVALID_PASSWORD},
    {is_a<sdk::abnt::AbntErrorCmdKeyRequired>, kAbnt, A::ABNT_ERROR_CMD_KEY_REQUIRED},
    {is_a<sdk::abnt::AbntErrorCmdNotEnabled>, kAbnt, A::ABNT_ERROR_CMD_NOT_ENABLED},
    {is_a<sdk::abnt::AbntErrorCmdRepeatedMagnitude>, kAbnt, A::ABNT_ERROR_CMD_REPEATED_MAGNITUDE},
    {is_a<sdk::abnt::AbntErrorCmdInitializationError>, kAbnt, A::ABNT_ERROR_CMD_INITIALIZATION_ERROR},
    {is_a<sdk::abnt::AbntErrorCmdAlreadyInitialized>, kAbnt, A::ABNT_ERROR_CMD_ALREADY_INITIALIZED},
    {is_a<sdk::abnt::AbntErrorCmdInvalidParameter>, kAbnt, A::ABNT_ERROR_CMD_INVALID_PARAMETER},
    {is_a<sdk::abnt::AbntErrorCmdBusy>, kAbnt, A::ABNT_ERROR_CMD_BUSY},
    {is_a<sdk::abnt::AbntErrorCmdHardwareFault>, kAbnt, A::ABNT_ERROR_CMD_HARDWARE_FAULT},
    {is_a<sdk::abnt::AbntErrorCmdBillingDelay>, kAbnt, A::ABNT_ERROR_CMD_BILLING_DELAY},
    {is_a<sdk::abnt::AbntErrorCmdAlarm>, kAbnt, A::ABNT_ERROR_CMD_ALARM},
    // Classes without a row in the lists above.
    // no reason of its own
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSegmentsSchedulesSartudaysSundaysHolidaysParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
    // no reason of its own
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetReservedHoursParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
    // reason named TOLM_THS_ERROR_INVALID_TOTALIZERS_PRESENTATION_MODE_ENUM
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidTotalizersPresentationModeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_TOTALIZERS_PRESENTATION_MODE_ENUM},
    // no reason of its own
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidOperationModeEnumValueException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
    // reason named TOLM_THS_ERROR_COULD_NOT_FIND_CONTINUOUS_READING_IN_THIS_PORT
    {is_a<tvx::tolm_ths::TolmThsErrorCouldNotFindContinuousReadingInThisPort>, kTolmThs,
     T::TOLM_THS_ERROR_COULD_NOT_FIND_CONTINUOUS_READING_IN_THIS_PORT},
    // no reason of its own
    {is_a<tvx::tolm_ths::TolmThsErrorCouldNotFindUserOutputInThisPort>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
    // no reason of its own
    {is_a<tvx::tolm_ths::TolmThsErrorMissingOperationModeReactiveEnergyParamsFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
    // no reason of its own
    {is_a<sdk::abnt::TolmThsErrorInvalidExtendedUserOutputEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
    // namesake of tvx::tolm_ths::TolmThsErrorInvalidDateException
    {is_a<sdk::utils::TolmThsErrorInvalidDateException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_DATE},
    // namesake of tvx::tolm_ths::TolmThsErrorInvalidDayFieldSizeException
    {is_a<sdk::utils::TolmThsErrorInvalidDayFieldSizeException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    // reason named TOLM_THS_ERROR_INVALID_HOUR_FIELD_SIZE
    {is_a<sdk::utils::TolmThsErrorInvalidHourFieldSizeException>, kTolmThs, T::TOLM_THS_ERROR_INVALID_HOUR_FIELD_SIZE},
    // namesake of tvx::tolm_ths::TolmThsErrorInvalidMinuteFieldSizeException
    {is_a<sdk::utils::TolmThsErrorInvalidMinuteFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MINUTE_FIELD_SIZE},
    // namesake of tvx::tolm_ths::TolmThsErrorInvalidMonthFieldSizeException
    {is_a<sdk::utils::TolmThsErrorInvalidMonthFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    // namesake of tvx::tolm_ths::TolmThsErrorInvalidNumberFormatInStringFieldException
    {is_a<sdk::utils::TolmThsErrorInvalidNumberFormatInStringFieldException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_NUMBER_FORMART_IN_STRING_FIELD},
    // no reason of its own
    {is_a<sdk::utils::UtilsErrorStringIsNotEqualArraySizeException>, kTolmThs,
     T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
    // reason named TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_HOLIDAY
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorSelectAtLeastOneHolidayException>, kTolmThs,
     T::TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_HOLIDAY},
    // reason named TOLM_THS_ERROR_MAXIMUM_PEAK_SIZE_4
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumPeakSize4Exception>, kTolmThs,
     T::TOLM_THS_ERROR_MAXIMUM_PEAK_SIZE_4},
    // reason named TOLM_THS_ERROR_MAXIMUM_RESERVED_SIZE_4
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumReservedSize4Exception>, kTolmThs,
     T::TOLM_THS_ERROR_MAXIMUM_RESERVED_SIZE_4},
    // reason named TOLM_THS_ERROR_MAXIMUM_TARIFF_D_SIZE_4
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorMaximumTariffDSize4Exception>, kTolmThs,
     T::TOLM_THS_ERROR_MAXIMUM_TARIFF_D_SIZE_4},
    // reason named TOLM_THS_ERROR_INVALID_ENERGY_OPERATION_MODE_ENUM
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidEnergyOperationModeEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_ENERGY_OPERATION_MODE_ENUM},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidTariffExecutionEnumException
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidTariffExecutionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_TARIFF_TYPE_ENUM},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidTotalizersDivisionBy100ConditionEnumException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DIVISION_BY_100_CONDITION_ENUM},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException
    {is_a<sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMonthFieldSizeException
    {is_a<sdk::utils::MirathNgPlusErrorInvalidMonthFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidYearFieldSizeException
    {is_a<sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_YEAR_FIELD_SIZE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorYearValueIsOutOfRangeException
    {is_a<sdk::utils::MirathNgPlusErrorYearValueIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_YEAR_VALUE_IS_OUT_OF_RANGE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidHourFieldSizeException
    {is_a<sdk::utils::MirathNgPlusErrorInvalidHourFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_HOUR_FIELD_SIZE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMinuteFieldSizeException
    {is_a<sdk::utils::MirathNgPlusErrorInvalidMinuteFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_MINUTE_FIELD_SIZE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorInvalidSecondFieldSizeException
    {is_a<sdk::utils::MirathNgPlusErrorInvalidSecondFieldSizeException>, kTolmThs,
     T::TOLM_THS_ERROR_INVALID_SECOND_FIELD_SIZE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorHourValueIsOutOfRangeException
    {is_a<sdk::utils::MirathNgPlusErrorHourValueIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_HOUR_VALUE_IS_OUT_OF_RANGE},
    // namesake of tvx::mirath_ng_plus::MirathNgPlusErrorMinuteValueIsOutOfRangeException
    {is_a<sdk::utils::MirathNgPlusErrorMinuteValueIsOutOfRangeException>, kTolmThs,
     T::TOLM_THS_ERROR_MINUTE_VALUE_IS_OUT_OF_RANGE},
    // The session set-up: a count or time-out outside one byte is the
    // family's invalid-argument reason; a reader or serial number that is no
    // hex text has no reason of its own.
    {is_a<sdk::abnt::AbntInvalidPayload>, kTolmThs, T::TOLM_THS_ERROR_INVALID_UINT8_ARGUMENT},
    {is_a<sdk::utils::InvalidStringHexadecimalArgument>, kTolmThs, T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK},
};

}  // namespace

runner::Outcome tolm_ths_outcome(const std::exception& failure) {
  for (const Row& row : kRows) {
    if (row.matches(failure)) return runner::reply_code(row.member, row.code);
  }
  // The generic reason; the failure's text goes to standard output.
  runner::Outcome outcome = runner::reply_code(kTolmThs, T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  outcome.message = failure.what();
  outcome.print_after_reply = true;
  return outcome;
}

runner::Outcome classify_tolm_ths(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return tolm_ths_outcome(e);
  } catch (...) {
    return runner::reply_code(kTolmThs, T::TOLM_THS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  }
}

}  // namespace tvx::tolm_ths
