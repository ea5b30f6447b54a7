#include "services/tolm_ths_ext/tolm_ths_ext_failures.h"

#include <optional>

#include "call/phy_exception_result.h"
#include "controller/abnt_kit/abnt_layer_reasons.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "controller/mirath_ng_plus/mirath_ng_plus_exceptions.h"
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
