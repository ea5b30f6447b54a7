#include "services/mirath_ng_plus/mirath_ng_plus_failures.h"

#include <iostream>

#include "abnt/abnt_exceptions.h"
#include "call/phy_exception_result.h"
#include "controller/abnt_kit/abnt_layer_reasons.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_exceptions.h"
#include "controller/mirath_ng_plus/reason_tables.h"
#include "mirath_ng_plus/mirath_ng_plus_exceptions.pb.h"
#include "phy/phy_exceptions.h"
#include "utils/utils_exceptions.h"

namespace tvx::mirath_ng_plus {
namespace {

constexpr const char* kPhyField = "std.phy_exception.result";
constexpr const char* kAbntField = "std.abnt_exception.result";
constexpr const char* kFamilyField = "std.mirath_ng_plus_exception.result";
constexpr const char* kExtField = "std.mirath_ng_plus_ext_exception.result";

using R = MirathNgPlusExceptions;
using X = MirathNgPlusExtExceptions;

template <typename Failure>
bool is_a(const std::exception& failure) {
  return dynamic_cast<const Failure*>(&failure) != nullptr;
}

struct Row {
  bool (*matches)(const std::exception&);
  const char* field;
  int code;
};

// Transport classes with a row of their own; the TCP transport's classes
// have none and end with the standard exceptions.
bool is_listed_transport_failure(const std::exception& failure) {
  return is_a<sdk::phy::PhyExceptionOpenError>(failure) || is_a<sdk::phy::PhyExceptionTimeout>(failure) ||
         is_a<sdk::phy::PhyExceptionCancelled>(failure) || is_a<tvx::phy::PhyExceptionUnknownPhy>(failure) ||
         is_a<tvx::phy::PhyExceptionInvalidBaudrate>(failure) || is_a<tvx::phy::PhyExceptionInvalidBytesize>(failure) ||
         is_a<tvx::phy::PhyExceptionInvalidParity>(failure) || is_a<tvx::phy::PhyExceptionInvalidStopbits>(failure) ||
         is_a<tvx::phy::PhyExceptionInvalidFlowcontrol>(failure);
}

namespace m = tvx::mirath_ng_plus;
namespace ext = tvx::mirath_ng_plus::ext;

// The family's classes after the transport and link rows, in catch order.
const Row kFamilyRows[] = {
    {is_a<m::MirathNgPlusErrorNumberOfHoursOutOfRangeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_NUMBER_OF_HOURS_OUT_OF_RANGE},
    {is_a<m::MirathNgPlusErrorNumberOfDaysOutOfRangeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_NUMBER_OF_DAYS_OUT_OF_RANGE},
    {is_a<m::MirathNgPlusErrorFieldNumberOfHoursRequiredException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_REQUIRED_FIELD_NUMBER_OF_HOURS},
    {is_a<m::MirathNgPlusErrorFieldNumberOfDaysRequiredException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_REQUIRED_FIELD_NUMBER_OF_DAYS},
    {is_a<m::MirathNgPlusErrorInvalidFieldAreFilledException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_FIELD_HAS_FILLED},
    {is_a<m::MirathNgPlusErrorUnknownHeaderParamaterException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_UNKNOWN_HEADER_PARAMETER},
    {is_a<m::MirathNgPlusErrorMinValueEntriesPerDataPageIsOneException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MIN_ENTRIES_PER_DATA_PAGE_1},
    {is_a<m::MirathNgPlusErrorMaxEntriesPerDataPage65535Exception>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MAX_ENTRIES_PER_DATA_PAGE_65535},
    {is_a<m::MirathNgPlusErrorNoMassMemoryRegistersException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_NO_REGISTER_OF_MASS_MEMORY_AVAILABLE_IN_THIS_INTERVAL},
    {is_a<m::MirathNgPlusErrorInvalidNumberOfNationalHolidaysException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_NUMBER_OF_NATIONAL_HOLIDAYS_NEED_TO_BE_15},
    {is_a<m::MirathNgPlusErrorMaximumPeakSize4Exception>, kFamilyField, R::MIRATH_NG_PLUS_ERROR_MAXIMUM_PEAK_SIZE_4},
    {is_a<m::MirathNgPlusErrorMaximumOffPeakSize4Exception>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MAXIMUM_OFFPEAK_SIZE_4},
    {is_a<m::MirathNgPlusErrorMaximumReservedSize4Exception>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MAXIMUM_RESERVED_SIZE_4},
    {is_a<m::MirathNgPlusErrorMaximumTariffDSize4Exception>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MAXIMUM_TARIFF_D_SIZE_4},
    {is_a<m::MirathNgPlusErrorMissingSetDateFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_SET_DATE_FIELD},
    {is_a<m::MirathNgPlusErrorSelectOnlyOneSetDateFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_SELECT_ONLY_ONE_SET_DATE_FIELD},
    {is_a<m::MirathNgPlusErrorMissingSetTimeFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_SET_TIME_FIELD},
    {is_a<m::MirathNgPlusErrorSelectOnlyOneSetTimeFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_SELECT_ONLY_ONE_SET_TIME_FIELD},
    {is_a<m::MirathNgPlusErrorMissingSetNationalHolidaysFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_SET_NATIONAL_HOLIDAYS_FIELD},
    {is_a<m::MirathNgPlusErrorMissingSetSchedulesSegmentsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_SET_SCHEDULES_SEGMENTS_FIELD},
    {is_a<m::MirathNgPlusErrorSelectAtLeastOneHolidayException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_SELECT_AT_LEAST_ONE_HOLIDAY},
    {is_a<m::MirathNgPlusErrorMaximumNumberOfHolidaysIs50Exception>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MAXIMUM_NUMBER_OF_HOLIDAY_IS_50},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidTypeOfHolidayUpdateException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_TYPE_OF_HOLIDAY_UPDATE},
    {is_a<m::MirathNgPlusErrorInvalidDayFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<m::MirathNgPlusErrorInvalidMonthFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<m::MirathNgPlusErrorInvalidYearFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_YEAR_FIELD_SIZE},
    {is_a<m::MirathNgPlusErrorMissingSetSummerTimeParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_SET_SUMMER_TIME_PARAMS_FIELD},
    {is_a<m::MirathNgPlusErrorMissingInstallationCodeParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_INSTALLATION_CODE_PARAMS_FIELD},
    {is_a<m::MirathNgPlusErrorInstallCodeSizeMustToBe14ParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INSTALL_CODE_SIZE_MUST_TO_BE_14},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidInstallationCodeConditionEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_INSTALLATION_CODE_CONDITION_ENUM},
    {is_a<m::MirathNgPlusErrorMissingRegistersModeParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_REGISTERS_MODE_PARAMS_FIELD},
    // Not in the handler's own table; its reason is the enum's namesake.
    {is_a<m::MirathNgPlusErrorMissingSetReservedTimeParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_RESERVED_TIME_PARAMS_FIELD},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidEnergyOperationModeEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_ENERGY_OPERATION_MODE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidActiveInactiveEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_ACTIVE_INACTIVE_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidEnabledDisabledEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_ENABLED_DISABLED_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidSegmentsSchedulesOperationModeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_SEGMENTS_SCHEDULES_OPERATION_MODE_ENUM},
    {is_a<m::MirathNgPlusErrorMissingSegmentsSchedulesSartudaysSundaysHolidaysParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_SEGMENTS_SCHEDULES_OF_SATURDAYS_SUNDAYS_HOLIDAYS_PARAMS_FIELD},
    {is_a<m::MirathNgPlusErrorMissingSetPasswordProgrammingFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_PASSWORD_PROGRAMMING_PARAMS_FIELD},
    {is_a<m::MirathNgPlusErrorBothPasswordsMustToBeTheSameException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_BOTH_PASSWORDS_MUST_BE_THE_SAME},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidPasswordFormatEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_PASSWORD_FORMAT_ENUM},
    {is_a<m::MirathNgPlusErrorInvalidPasswordSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_PASSWORD_SIZE},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileIntervalEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_LOAD_PROFILE_INTERVAL_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidChannelGroupEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_CHANNEL_GROUP_ENUM},
    {is_a<sdk::abnt::MirathNgPlusErrorInvalidLoadProfileReadingModeEnumException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_LOAD_PROFILE_READING_MODE_ENUM},
    {is_a<m::MirathNgPlusErrorMissingLoadProfileParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_LOAD_PROFILE_PARAMS_FIELD},
    {is_a<m::MirathNgPlusErrorYearValueIsOutOfRangeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_YEAR_VALUE_IS_OUT_OF_RANGE},
    {is_a<m::MirathNgPlusErrorMissingCurrentTotalizersParamsFieldException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_CURRENT_TOTALIZERS_PARAMS_FIELD},
    {is_a<m::MirathNgPlusErrorMissingUserOutputEncryptedInformationException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_USER_OUTPUT_ENCRYPTED_INFORMATION},
    {is_a<m::MirathNgPlusErrorMissingExportationFileParParamsException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_MISSING_EXPORTATION_FILE_PAR_PARAMS},
    {is_a<m::MirathNgPlusErrorLoadProfileIntervalSelectionInvalid>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_LOAD_PROFILE_INTERVAL_SELECTION},
    {is_a<m::MirathNgPlusErrorIntervalOnTotalLoadProfileCannotBe0>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INTERVAL_ON_TOTAL_LOAD_PROFILE_IS_0},
    {is_a<m::MirathNgPlusErrorIntervalLoadProfileCannotBeConverted>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INTERVAL_LOAD_PROFILE_CANNOT_BE_CONVERTED},
    {is_a<m::MirathNgPlusErrorTheNUmberOfSavedDiagnosesMustNotExceed200>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_THE_NUMBER_OF_SAVED_DIAGNOSES_MUST_NOT_EXCEED_200},
    {is_a<m::MirathNgPlusErrorDiagnosticsListIsEmpty>, kFamilyField, R::MIRATH_NG_PLUS_ERROR_DIAGNOSTICS_LIST_IS_EMPTY},
    {is_a<m::MirathNgPlusErrorDiagnosticsListDoesNotContainThisID>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_DIAGNOSTICS_LIST_DOES_NOT_CONTAIN_THIS_ID},
    // The user-output stop RPC's own row.
    {is_a<m::MirathNgPlusErrorCouldNotFindUserOutputInThisPort>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_COULD_NOT_FIND_USER_OUTPUT_IN_THIS_PORT},
    // Text and number utilities.
    {is_a<sdk::utils::InvalidDecimalNumberInStringFormatException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_DECIMAL_NUMBER_IN_STRING_FORMAT},
    {is_a<sdk::utils::InvalidUInt16ArgumentException>, kFamilyField, R::MIRATH_NG_PLUS_ERROR_INVALID_UINT16_ARGUMENT},
    {is_a<sdk::utils::InvalidUInt8ArgumentException>, kFamilyField, R::MIRATH_NG_PLUS_ERROR_INVALID_UINT8_ARGUMENT},
    {is_a<sdk::utils::UtilsErrorUint16OutOfRangeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_UINT16_VALUE_LOST_DATA},
    {is_a<sdk::utils::UtilsErrorUint8OutOfRangeException>, kFamilyField, R::MIRATH_NG_PLUS_ERROR_UINT8_VALUE_LOST_DATA},
    // A retry count or time-out outside one byte, refused whole.
    {is_a<sdk::abnt::AbntInvalidPayload>, kFamilyField, R::MIRATH_NG_PLUS_ERROR_INVALID_UINT8_ARGUMENT},
    // The extended command set.
    {is_a<ext::MirathNgPlusErrorInvalidReadingModeEnumException>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_INVALID_READING_MODE_ENUM},
    {is_a<ext::MirathNgPlusExtErrorMissingExecClockTestParamsFieldException>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_MISSING_EXEC_CLOCK_TEST_PARAMS_FIELD},
    {is_a<ext::MirathNgPlusExtErrorNumberOfSecondsOutOfRangeException>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_NUMBER_OF_SECONDS_OUT_OF_RANGE},
    {is_a<ext::MirathNgPlusExtErrorMissingMassConfigurationDisplayParamsFieldException>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_MISSING_MASS_CONFIGURATION_DISPLAY_PARAMS_FIELD},
    {is_a<ext::MirathNgPlusErrorInvalidIntegerDigitsEnumException>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_INVALID_INTEGER_DIGITS_ENUM},
    {is_a<ext::MirathNgPlusErrorInvalidDisplayCodesEnumException>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_INVALID_DISPLAY_CODES_ENUM},
    {is_a<ext::MirathNgPlusErrorMaximumNumberOfDisplaysIs25Exception>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_MAXIMUM_NUMBER_OF_DISPLAYS_IS_25_ENUM},
    {is_a<ext::MirathNgPlusErrorMeterWithNoDataOnChangeLog>, kExtField,
     X::MIRATH_NG_PLUS_EXT_ERROR_METER_WITH_NO_DATA_ON_CHANGE_LOG},
    // The text utilities' date and time checks share their names with the
    // family's; they report the same reasons.
    {is_a<sdk::utils::TolmThsErrorInvalidStringSizeToConvertToArrayException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_STRING_SIZE_TO_CONVERT_TO_ARRAY},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidDayFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_DAY_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidMonthFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_MONTH_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidYearFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_YEAR_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorYearValueIsOutOfRangeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_YEAR_VALUE_IS_OUT_OF_RANGE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidHourFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_HOUR_FIELD_SIZE},
    {is_a<sdk::utils::MirathNgPlusErrorInvalidSecondFieldSizeException>, kFamilyField,
     R::MIRATH_NG_PLUS_ERROR_INVALID_SECOND_FIELD_SIZE},
};

const Row* family_row(const std::exception& failure) {
  for (const Row& row : kFamilyRows) {
    if (row.matches(failure)) return &row;
  }
  return nullptr;
}

runner::Outcome family_reason(int code) { return runner::reply_code(kFamilyField, code); }

}  // namespace

runner::Outcome classify_mirath_ng_plus(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const DisplayConfigurationsExceptions& e) {
    return family_reason(display_configuration_error_to_reason(e.code()));
  } catch (const MirathNgPlusExceptionErrors& e) {
    return family_reason(mirath_ng_plus_error_to_reason(e.code()));
  } catch (const std::exception& e) {
    if (is_listed_transport_failure(e)) {
      if (const auto result = tvx::phy::phy_layer_result(e)) return runner::reply_code(kPhyField, *result);
    }
    if (const auto result = abnt_kit::abnt_layer_result(e)) return runner::reply_code(kAbntField, *result);
    if (const Row* row = family_row(e)) return runner::reply_code(row->field, row->code);
    std::cerr << e.what() << std::endl;
    return family_reason(R::MIRATH_NG_PLUS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  } catch (...) {
    return family_reason(R::MIRATH_NG_PLUS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK);
  }
}

}  // namespace tvx::mirath_ng_plus
