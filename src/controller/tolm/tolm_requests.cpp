#include "controller/tolm/tolm_requests.h"

#include <limits>

#include "controller/dlms_kit/local_clock.h"
#include "controller/tolm/tolm_exceptions.h"
#include "controller/tolm/tolm_service.h"
#include "utils/number_text.h"

namespace tvx::tolm {

namespace {

constexpr std::uint8_t kLastDay = 31;
constexpr std::uint8_t kLastMonth = 12;
constexpr std::uint8_t kLastHour = 23;
constexpr std::uint8_t kLastMinute = 59;
constexpr std::uint8_t kLastSecond = 59;

// Any failure of the text conversion becomes the family's class `Refusal`.
template <typename Refusal>
std::uint8_t number_in(const std::string& text, std::uint8_t min, std::uint8_t max) {
  try {
    return sdk::utils::string_to_uint8(text, max, min);
  } catch (const std::exception&) {
    throw Refusal();
  }
}

}  // namespace

TolmDate tolm_date_from_grpc(const DateProto& date) {
  TolmDate out;
  out.day = number_in<TolmErrorInvalidDate>(date.day(), 1, kLastDay);
  out.month = number_in<TolmErrorInvalidDate>(date.month(), 1, kLastMonth);
  try {
    out.year = sdk::utils::string_to_uint16(date.year());
  } catch (const std::exception&) {
    throw TolmErrorInvalidDate();
  }
  return out;
}

TolmTime tolm_time_from_grpc(const TimeProto& time) {
  TolmTime out;
  out.hour = number_in<TolmErrorInvalidTime>(time.hour(), 0, kLastHour);
  out.minute = number_in<TolmErrorInvalidTime>(time.minute(), 0, kLastMinute);
  out.second = number_in<TolmErrorInvalidTime>(time.second(), 0, kLastSecond);
  return out;
}

sdk::utils::SdkDateTime tolm_set_date_time_from_grpc(const TolmSetDateTimeParams& params) {
  if (params.has_date() && params.has_date_to_system_date()) throw TolmErrorSelectOnlyOneDateConfigurationException();
  if (!params.has_date() && !params.has_date_to_system_date()) {
    throw TolmErrorYouMustSelectOneDateConfigurationOptionException();
  }
  if (params.has_time() && params.has_time_to_system_time()) throw TolmErrorSelectOnlyOneTimeConfigurationException();
  if (!params.has_time() && !params.has_time_to_system_time()) {
    throw TolmErrorYouMustSelectOneTimeConfigurationOptionException();
  }
  const bool from_clock = params.has_date_to_system_date() || params.has_time_to_system_time();
  const sdk::utils::SdkDateTime now = from_clock ? dlms_kit::local_date_time_now() : sdk::utils::SdkDateTime{};
  TolmDate date{now.date.year, now.date.month, now.date.day};
  if (params.has_date()) date = tolm_date_from_grpc(params.date());
  TolmTime time{now.time.hour, now.time.minute, now.time.second};
  if (params.has_time()) time = tolm_time_from_grpc(params.time());
  return sdk::utils::make_date_time(date.year, date.month, date.day, time.hour, time.minute, time.second, 0);
}

namespace {

constexpr std::uint8_t kNotSpecified = 0xFF;
constexpr std::uint16_t kYearNotSpecified = 0xFFFF;

// A recurring schedule entry: every date field not specified but the day.
DateTime schedule_entry(std::uint8_t day, std::uint8_t hour, std::uint8_t minute) {
  DateTime entry{};
  entry.date = {kYearNotSpecified, kNotSpecified, day, kNotSpecified};
  entry.time = {hour, minute, 0, 0};
  return entry;
}

}  // namespace

TolmBillingParametersSetting tolm_set_billing_parameters_from_grpc(const TolmBillingParams& params) {
  const auto& month = params.month_billing();
  const auto& daily = params.time_of_daily_data();
  if (month.condition() == UNKNOWN_ENABLED_DISABLED) throw TolmErrorInvalidMonthBillingCondition();
  if (daily.condition() == UNKNOWN_ENABLED_DISABLED) throw TolmErrorInvalidTimeOfDailyDataCondition();
  constexpr std::uint8_t kByte = std::numeric_limits<std::uint8_t>::max();
  TolmBillingParametersSetting setting;
  if (daily.condition() == ENABLED) {
    const auto minute = number_in<TolmErrorInvalidTimeOfDailyDataField>(daily.time().minute(), 0, kByte);
    const auto hour = number_in<TolmErrorInvalidTimeOfDailyDataField>(daily.time().hour(), 0, kByte);
    setting.daily_data = 1;
    setting.daily_data_time = schedule_entry(kNotSpecified, hour, minute);
  }
  if (month.condition() == ENABLED) {
    const auto hour = number_in<TolmErrorInvalidMonthBillingField>(month.hour(), 0, kByte);
    const auto day = number_in<TolmErrorInvalidMonthBillingField>(month.day(), 0, kByte);
    setting.month_billing = 1;
    setting.month_billing_date = schedule_entry(day, hour, 0);
  }
  return setting;
}

std::uint8_t tolm_set_demand_interval_from_grpc(const TolmSetDemandIntervalParams& params) {
  return number_in<TolmErrorIntervalValueOutOfRangeException>(params.interval(), 0,
                                                              std::numeric_limits<std::uint8_t>::max());
}

std::uint16_t tolm_clock_test_interval_from_grpc(const TolmClockTestParams& params) {
  const std::int32_t interval = params.interval_between_sync_pulses();
  if (interval < 0 || interval > std::numeric_limits<std::uint16_t>::max()) {
    throw TolmErrorIntervalBetweenSyncPulsesOutOfRange();
  }
  return static_cast<std::uint16_t>(interval);
}

std::int32_t tolm_relay_operation_from_grpc(int relay_state) {
  switch (relay_state) {
    case OPENED_RELAY:
      return kRelayOpen;
    case CLOSED_RELAY:
      return kRelayClose;
    case POST_RELAY_VOLTAGE:
      return kRelayPostVoltage;
    default:
      throw TolmErrorUnknownOpenedOrClosedRelayOption();
  }
}

std::int32_t tolm_checked_relay_operation(int relay_state) {
  const std::int32_t operation = tolm_relay_operation_from_grpc(relay_state);
  if (operation == kRelayPostVoltage) throw TolmErrorInvalidRelayStatusEnumException();
  return operation;
}

}  // namespace tvx::tolm
