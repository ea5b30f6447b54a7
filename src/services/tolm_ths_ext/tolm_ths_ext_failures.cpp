#include "services/tolm_ths_ext/tolm_ths_ext_failures.h"

#include <optional>

#include "call/phy_exception_result.h"
#include "controller/abnt_kit/abnt_layer_reasons.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_exceptions.h"
#include "controller/tolm_ths/tolm_ths_exceptions.h"
#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"
#include "phy/phy_layer_messages.pb.h"
#include "tolm_ths/utils_tolm_ths.pb.h"
#include "utils/utils_exceptions.h"

namespace tvx::tolm_ths {
namespace {

constexpr const char* kPhy = "std.phy_exception.result";
constexpr const char* kAbnt = "std.abnt_exception.result";
constexpr const char* kTolmThs = "std.tolm_ths_exception.result";
constexpr const char* kExt = "std.tolm_ths_ext_exception.result";

using T = tvx::TolmExceptions;

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct Row {
  bool (*matches)(const std::exception&);
  int code;  // TolmExceptionsResult
};

// The Tolm THS group: request and value checks reported with Tolm THS
// reasons. Classes of the Mirath NG Plus converters and of the number texts
// share the codes of their Tolm THS counterparts.
const Row kTolmThsRows[] = {
    {is_a<tvx::tolm_ths::TolmThsFunctionNotSupportedInThisFirmwareVersionException>,
     T::TOLM_THS_ERROR_FUNCTION_NOT_SUPPORTED_IN_THIS_FIRMWARE_VERSION},
    {is_a<tvx::tolm_ths::TolmThsErrorNumberOfHoursOutOfRangeException>, T::TOLM_THS_ERROR_NUMBER_OF_HOURS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorNumberOfDaysOutOfRangeException>, T::TOLM_THS_ERROR_NUMBER_OF_DAYS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorFieldNumberOfHoursRequiredException>,
     T::TOLM_THS_ERROR_REQUIRED_FIELD_NUMBER_OF_HOURS},
    {is_a<tvx::tolm_ths::TolmThsErrorFieldNumberOfDaysRequiredException>,
     T::TOLM_THS_ERROR_REQUIRED_FIELD_NUMBER_OF_DAYS},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFieldAreFilledException>, T::TOLM_THS_ERROR_INVALID_FIELD_HAS_FILLED},
    {is_a<tvx::tolm_ths::TolmThsErrorUnknownHeaderParamaterException>, T::TOLM_THS_ERROR_UNKNOWN_HEADER_PARAMETER},
    {is_a<tvx::tolm_ths::TolmThsErrorNonExistentFileException>, T::FIRMWARE_UPDATE_ERROR_NON_EXISTING_FILE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidLoadProfileIntervalException>,
     T::TOLM_THS_ERROR_INVALID_LOAD_PROFILE_INTERVAL},
    {is_a<tvx::tolm_ths::TolmThsErrorMinValueEntriesPerDataPageIsOneException>,
     T::TOLM_THS_ERROR_MIN_ENTRIES_PER_DATA_PAGE_1},
    {is_a<tvx::tolm_ths::TolmThsErrorMaxEntriesPerDataPage65535Exception>,
     T::TOLM_THS_ERROR_MAX_ENTRIES_PER_DATA_PAGE_65535},
    {is_a<tvx::tolm_ths::TolmThsErrorNoMassMemoryRegistersException>,
     T::TOLM_THS_ERROR_NO_REGISTER_OF_MASS_MEMORY_AVAILABLE_IN_THIS_INTERVAL},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidNumberOfNationalHolidaysException>,
     T::TOLM_THS_ERROR_NUMBER_OF_NATIONAL_HOLIDAYS_NEED_TO_BE_15},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumPeakSize4Exception>, T::TOLM_THS_ERROR_MAXIMUM_PEAK_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumOffPeakSize4Exception>, T::TOLM_THS_ERROR_MAXIMUM_OFFPEAK_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumReservedSize4Exception>, T::TOLM_THS_ERROR_MAXIMUM_RESERVED_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumTariffDSize4Exception>, T::TOLM_THS_ERROR_MAXIMUM_TARIFF_D_SIZE_4},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidIntervalDemandException>, T::TOLM_THS_ERROR_INVALID_DEMAND_INTERVAL},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetDateFieldException>, T::TOLM_THS_ERROR_MISSING_SET_DATE_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectOnlyOneSetDateFieldException>,
     T::TOLM_THS_ERROR_SELECT_ONLY_ONE_SET_DATE_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetTimeFieldException>, T::TOLM_THS_ERROR_MISSING_SET_TIME_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectOnlyOneSetTimeFieldException>,
     T::TOLM_THS_ERROR_SELECT_ONLY_ONE_SET_TIME_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetNationalHolidaysFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_NATIONAL_HOLIDAYS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetHourlySegmentsFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_HOURLY_SEGMENTS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetDemandIntervalFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_DEMAND_INTERVAL_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetMultiplicationConstantsFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_MULTIPLICATION_CONSTANTS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMultiplicationConstantsValueOutOfRangeException>,
     T::TOLM_THS_ERROR_MULTIPLICATION_CONSTANTS_VALUE_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMagnitudesEnumValueFieldException>,
     T::TOLM_THS_ERROR_INVALID_MAGNITUDES_ENUM_VALUE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDisplayCodeException>, T::TOLM_THS_ERROR_INVALID_DISPLAY_CODE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetDisplayCodesFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_DISPLAY_CODE_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectAtLeastOneDisplayCodeException>,
     T::TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_DISPLAY_CODE},
    {is_a<tvx::tolm_ths::TolmThsErrorMaxNumberOfDisplayCodesSizeExceededException>,
     T::TOLM_THS_ERROR_MAX_NUMBER_OF_DISPLAY_CODES_SIZE_IS_58},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetMagnitudesOfChannelsParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_MAGNITUDES_OF_CHANNEL_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidGroupChannelException>, T::TOLM_THS_ERROR_INVALID_CHANNEL_GROUP},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectAtLeastOneChannelGroupException>,
     T::TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_CHANNEL_GROUP},
    {is_a<tvx::tolm_ths::TolmThsErrorSelectAtLeastOneHolidayException>, T::TOLM_THS_ERROR_SELECT_AT_LEAST_ONE_HOLIDAY},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumNumberOfHolidaysIs18Exception>,
     T::TOLM_THS_ERROR_MAXIMUM_NUMBER_OF_HOLIDAY_IS_18},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidTypeOfHolidayUpdateException>,
     T::TOLM_THS_ERROR_INVALID_TYPE_OF_HOLIDAY_UPDATE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDayFieldSizeException>, T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMonthFieldSizeException>, T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidYearFieldSizeException>, T::TOLM_THS_ERROR_INVALID_YEAR_FIELD_SIZE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingReactiveTaxesParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_REACTIVE_TAXES_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnumValueReactiveIntervalException>,
     T::TOLM_THS_ERROR_INVALID_ENUM_REACTIVE_INTERNAL},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnumValueCompOfChnlCalcPowerFactorException>,
     T::TOLM_THS_ERROR_INVALID_ENUM_COMP_CHNL_CALC_POWER_FACTOR},
    {is_a<tvx::tolm_ths::TolmThsErrorPowerFactorValueIsOutOfRangeException>,
     T::TOLM_THS_ERROR_POWER_FACTOR_VALUE_IS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorFillAllStartDateFieldsException>, T::TOLM_THS_ERROR_FILL_2_START_DATE_SET},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetSummerTimeParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_SUMMER_TIME_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetSummerTimeAppointmentFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_SUMMER_TIME_APPOINTMENT_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDateException>, T::TOLM_THS_ERROR_INVALID_DATE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingUniversalSchedulePostParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_UNIVERSAL_SCHEDULE_POST_PARAM},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2ScheduleDTimeException>,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_SCHEDULE_D_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2ReservedTimeException>,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_RESERVED_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2OffpeakTimeException>,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_OFFPEAK_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorYouMustSelect2PeakTimeException>, T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_PEAK_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSundayFieldException>, T::TOLM_THS_ERROR_MISSING_SUNDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMondayFieldException>, T::TOLM_THS_ERROR_MISSING_MONDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingTuesdayFieldException>, T::TOLM_THS_ERROR_MISSING_TUESDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingWednesdayFieldException>, T::TOLM_THS_ERROR_MISSING_WEDNESDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingThursdayFieldException>, T::TOLM_THS_ERROR_MISSING_THURSDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingFridayFieldException>, T::TOLM_THS_ERROR_MISSING_FRIDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSaturdayFieldException>, T::TOLM_THS_ERROR_MISSING_SATURDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingHolidayFieldException>, T::TOLM_THS_ERROR_MISSING_HOLIDAY_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingTariffTypeParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_TARIFF_TYPE_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidTariffTypeEnumException>, T::TOLM_THS_ERROR_INVALID_TARIFF_TYPE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorYouSelect2InductiveStartTimeInTheSetException>,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_INDUCTIVE_START_TIME_IN_THE_SET},
    {is_a<tvx::tolm_ths::TolmThsErrorYouSelect2CapacitiveStartTimeInTheSetException>,
     T::TOLM_THS_ERROR_YOU_MUST_SELECT_2_CAPACITIVE_START_TIME_IN_THE_SET},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingDisplayMagnitudesParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_DISPLAY_MAGNITUDES_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMagnitudesDisplayModeEnumException>,
     T::TOLM_THS_ERROR_INVALID_MAGNITUDES_DISPLAY_MODE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorValueInDecimalPlacesMustBeANumberBetween0And3Exception>,
     T::TOLM_THS_ERROR_VALUE_IN_DECIMAL_PLACES_MUST_BE_A_NUMBER_BETWEEN_0_AND_3},
    {is_a<tvx::tolm_ths::TolmThsErrorValueInDemandIntegersFieldOutOfRangeException>,
     T::TOLM_THS_ERROR_VALUE_IN_DEMAND_INTEGERS_FIELD_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorValueInEnergyIntegersFieldOutOfRangeException>,
     T::TOLM_THS_ERROR_VALUE_IN_ENERGY_INTEGERS_FIELD_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMultiplicationConstantTCParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_MULTIPLICATION_CONSTANT_TC_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMultiplicationConstantTPParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_MULTIPLICATION_CONSTANT_TP_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingInstallationCodeParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_INSTALLATION_CODE_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInstallCodeSizeMustToBe14ParamsFieldException>,
     T::TOLM_THS_ERROR_INSTALL_CODE_SIZE_MUST_TO_BE_14},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidInstallationCodeConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_INSTALLATION_CODE_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingUserOutputTypeParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_USER_OUTPUT_TYPE_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidUserOutputConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_USER_OUTPUT_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorSumBetweenDecimalAndIntegerMustBe8OrLessException>,
     T::TOLM_THS_ERROR_SUM_BETWEEN_DECIMAL_AND_INTEGER_MUST_BE_8_OR_LESS},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingMassMemoryIntervalParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_MASS_MEMORY_INTERVAL_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMassMemoryIntervalEnumException>,
     T::TOLM_THS_ERROR_INVALID_MASS_MEMORY_INTERVALS_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingDisplayGreatnessPresentationTimeParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_DISPLAY_GREATNESS_PRESETATION_TIME_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorExhibitionTimeSelectedIsOutOfRangeException>,
     T::TOLM_THS_ERROR_EXHIBITION_TIME_SELECTED_IS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetOf2SegmentsSchedulesParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_OF_2_SEGMENTS_SCHEDULES_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidSetOf2SegmentsSchedulesConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_SET_OF_2_SEGMENTS_SCHEDULES_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingOperationModeEnergyParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_OP_MODE_ENERGY_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingOperationModeReactiveEnergyParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_OP_MODE_REACTIVE_ENERGY_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidOpModeActiveEnergyEnumException>,
     T::TOLM_THS_ERROR_INVALID_OP_MODE_ACTIVE_ENERGY_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidOpModeReactiveEnergyEnumException>,
     T::TOLM_THS_ERROR_INVALID_OP_MODE_REACTIVE_ENERGY_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingDivisonBy100ConditionParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_DIVISION_BY_100_CONDITION_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDivisionBy100ConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_DIVISION_BY_100_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingSetClockWithoutReplacementDemandParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_SET_CLOCK_WITHOUT_REPLACEMENT_DEMAND_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorTimeInSecondsIsOutOfRangeException>,
     T::TOLM_THS_ERROR_TIME_IN_SECOND_IS_OUT_OF_RANGE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidClockAdjustOptionEnumException>,
     T::TOLM_THS_ERROR_INVALID_CLOCK_ADJUST_OPTION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMissingAutomaticReplacementDemandParamsFieldException>,
     T::TOLM_THS_ERROR_MISSING_AUTOMATIC_DEMAND_PARAMS_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidDayToReplacementDemandException>,
     T::TOLM_THS_ERROR_INVALID_DAY_TO_REPLACEMENT_DEMAND},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidHourToReplacementDemandException>,
     T::TOLM_THS_ERROR_INVALID_HOUR_TO_REPLACEMENT_DEMAND},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidAutomaticReplacementDemandConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_AUTOMATIC_REPLACEMENT_DEMAND_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidConditionOfReactivesEnumException>,
     T::TOLM_THS_ERROR_INVALID_CONDITION_OF_REACTIVES_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidReservedScheduleConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_RESERVED_SCHEDULE_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFourthPostConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_FOURTH_POST_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidSummerTimeConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_SUMMER_TIME_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidStandardizedStageException>, T::TOLM_THS_ERROR_INVALID_STANDARDIZED_STAGE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFirmwareUpdateStateEnumException>,
     T::TOLM_THS_ERROR_INVALID_FIRMWARE_UPDATE_STATE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidNumberBcdInStringFieldException>,
     T::TOLM_THS_ERROR_INVALID_NUMBER_BCD_IN_STRING_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidNumberFormatInStringFieldException>,
     T::TOLM_THS_ERROR_INVALID_NUMBER_FORMART_IN_STRING_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidMinuteFieldSizeException>, T::TOLM_THS_ERROR_INVALID_MINUTE_FIELD_SIZE},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidFloatNumberInStringFieldException>,
     T::TOLM_THS_ERROR_INVALID_FLOAT_NUMBER_IN_STRING_FIELD},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnabledDisableConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_ENABLED_DISABLED_CONDITION_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidUniversalSchedulePostBehaviorOnSummerTimeEnumException>,
     T::TOLM_THS_ERROR_INVALID_UNIVERSAL_SCHEDULE_POST_BEHAVIOR_ON_SUMMER_TIME},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnabledDisabledEnumException>,
     T::TOLM_THS_ERROR_INVALID_ENABLED_DISABLED_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidActiveInactiveEnumException>,
     T::TOLM_THS_ERROR_INVALID_ACTIVE_INACTIVE_ENUM},
    {is_a<tvx::tolm_ths::TolmThsErrorMaximumNumberOfHolidaysIs82Exception>,
     T::TOLM_THS_ERROR_NUMBER_MAXIMUM_OF_HOLIDAYS_IS_82},
    {is_a<tvx::tolm_ths::TolmThsErrorInvalidEnergyOperationModeEnumException>,
     T::TOLM_THS_ERROR_INVALID_ENERGY_OPERATION_MODE_ENUM},
    {is_a<sdk::abnt::TolmThsErrorInvalidUserOutputTypeEnumException>, T::TOLM_THS_ERROR_INVALID_USER_OUTPUT_TYPE_ENUM},
    {is_a<sdk::utils::TolmThsErrorInvalidStringSizeToConvertToArrayException>,
     T::TOLM_THS_ERROR_INVALID_STRING_SIZE_TO_CONVERT_TO_ARRAY},
    {is_a<sdk::utils::TolmThsErrorInvalidFloatNumberOutOfRangeException>,
     T::TOLM_THS_ERROR_INVALID_FLOAT_NUMBER_OUT_OF_RANGE},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidInstallationCodeConditionEnumException>,
     T::TOLM_THS_ERROR_INVALID_INSTALLATION_CODE_CONDITION_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidEnabledDisabledEnumException>,
     T::TOLM_THS_ERROR_INVALID_ENABLED_DISABLED_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidTotalizersPresentationModeEnumException>,
     T::TOLM_THS_ERROR_INVALID_TOTALIZERS_PRESENTATION_MODE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidChannelCompToCalculatePfEnumException>,
     T::TOLM_THS_ERROR_INVALID_ENUM_COMP_CHNL_CALC_POWER_FACTOR},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidTypeOfHolidayUpdateException>,
     T::TOLM_THS_ERROR_INVALID_TYPE_OF_HOLIDAY_UPDATE},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidActiveInactiveEnumException>,
     T::TOLM_THS_ERROR_INVALID_ACTIVE_INACTIVE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException>,
     T::TOLM_THS_ERROR_INVALID_SET_OF_2_SEGMENTS_SCHEDULES_CONDITION_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException>, T::TOLM_THS_ERROR_INVALID_CHANNEL_GROUP},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileIntervalEnumException>,
     T::TOLM_THS_ERROR_INVALID_LOAD_PROFILE_INTERVAL},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidDemandIntervalEnumException>, T::TOLM_THS_ERROR_INVALID_DEMAND_INTERVAL},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidClockAdjustOptionsEnumException>,
     T::TOLM_THS_ERROR_INVALID_CLOCK_ADJUST_OPTION_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileReadingModeEnumException>,
     T::TOLM_THS_ERROR_INVALID_LOAD_PROFILE_READING_MODE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidReactiveSegmentsEnumException>,
     T::TOLM_THS_ERROR_INVALID_REACTIVE_SEGMENTS_ENUM},
    {is_a<sdk::utils::InvalidDecimalNumberInStringFormatException>,
     T::TOLM_THS_ERROR_INVALID_DECIMAL_NUMBER_IN_STRING_FORMAT},
    {is_a<sdk::utils::InvalidUInt16ArgumentException>, T::TOLM_THS_ERROR_INVALID_UINT16_ARGUMENT},
    {is_a<sdk::utils::InvalidUInt8ArgumentException>, T::TOLM_THS_ERROR_INVALID_UINT8_ARGUMENT},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidDayFieldSizeException>,
     T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidMonthFieldSizeException>,
     T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorInvalidYearFieldSizeException>,
     T::TOLM_THS_ERROR_INVALID_YEAR_FIELD_SIZE},
    {is_a<tvx::mirath_ng_plus::MirathNgPlusErrorYearValueIsOutOfRangeException>,
     T::TOLM_THS_ERROR_YEAR_VALUE_IS_OUT_OF_RANGE},
    {is_a<sdk::utils::MirathNgPlusErrorSecondValueIsOutOfRangeException>,
     T::TOLM_THS_ERROR_SECOND_VALUE_IS_OUT_OF_RANGE},
    // The date, time and number-text parsers raise namesakes in sdk::utils
    // of classes named above; they take the reasons that bear their names.
    {is_a<sdk::utils::TolmThsErrorInvalidDayFieldSizeException>, T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<sdk::utils::TolmThsErrorInvalidMonthFieldSizeException>, T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<sdk::utils::TolmThsErrorInvalidDateException>, T::TOLM_THS_ERROR_INVALID_DATE},
    {is_a<sdk::utils::TolmThsErrorInvalidHourFieldSizeException>, T::TOLM_THS_ERROR_INVALID_HOUR_FIELD_SIZE},
    {is_a<sdk::utils::TolmThsErrorInvalidMinuteFieldSizeException>, T::TOLM_THS_ERROR_INVALID_MINUTE_FIELD_SIZE},
    {is_a<sdk::utils::TolmThsErrorInvalidNumberFormatInStringFieldException>,
     T::TOLM_THS_ERROR_INVALID_NUMBER_FORMART_IN_STRING_FIELD},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException>, T::TOLM_THS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidMonthFieldSizeException>, T::TOLM_THS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException>, T::TOLM_THS_ERROR_INVALID_YEAR_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorYearValueIsOutOfRangeException>, T::TOLM_THS_ERROR_YEAR_VALUE_IS_OUT_OF_RANGE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidHourFieldSizeException>, T::TOLM_THS_ERROR_INVALID_HOUR_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidMinuteFieldSizeException>, T::TOLM_THS_ERROR_INVALID_MINUTE_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidSecondFieldSizeException>, T::TOLM_THS_ERROR_INVALID_SECOND_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorHourValueIsOutOfRangeException>, T::TOLM_THS_ERROR_HOUR_VALUE_IS_OUT_OF_RANGE},
    {is_a<sdk::utils::MirathNgPlusErrorMinuteValueIsOutOfRangeException>,
     T::TOLM_THS_ERROR_MINUTE_VALUE_IS_OUT_OF_RANGE},
};

std::optional<int> tolm_ths_group_code(const std::exception& failure) {
  for (const Row& row : kTolmThsRows) {
    if (row.matches(failure)) return row.code;
  }
  return std::nullopt;
}

// The nine transport classes of a serial or remote link; the TCP socket
// failures have no row here and take the catch-all (a TCP time-out is a
// PhyExceptionTimeout).
std::optional<int> transport_code(const std::exception& failure) {
  const auto result = tvx::phy::phy_layer_result(failure);
  if (!result || *result > tvx::PhyLayerException::PHY_ERROR_SERVICE_CANCELLED) return std::nullopt;
  return *result;
}

runner::Outcome tolm_ths_ext_outcome(const std::exception& failure) {
  if (const auto code = transport_code(failure)) return runner::reply_code(kPhy, *code);
  if (const auto code = tolm_ths_group_code(failure)) return runner::reply_code(kTolmThs, *code);
  if (const auto code = ext::tolm_ths_ext_reason(failure)) return runner::reply_code(kExt, *code);
  if (const auto code = abnt_kit::abnt_layer_result(failure)) return runner::reply_code(kAbnt, *code);
  return runner::reply_code(kExt, tvx::TolmThsExtExceptions::TOLM_THS_EXT_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
}

}  // namespace

runner::Outcome classify_tolm_ths_ext(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return tolm_ths_ext_outcome(e);
  } catch (...) {
    return runner::reply_code(kExt, tvx::TolmThsExtExceptions::TOLM_THS_EXT_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  }
}

}  // namespace tvx::tolm_ths
