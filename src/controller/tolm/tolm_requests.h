#pragma once
// Request values of the Tolm RPCs turned into device-service arguments.
// Every check runs before the command sends anything, so a refused request
// leaves the meter unchanged.
#include <cstdint>

#include "controller/tolm/tolm_service.h"
#include "tolm/exec_clock_test.pb.h"
#include "tolm/set_billing_parameters.pb.h"
#include "tolm/set_date_time.pb.h"
#include "tolm/set_demand_interval.pb.h"
#include "tolm/utils_tolm.pb.h"
#include "utils/calendar.h"

namespace tvx::tolm {

struct TolmDate {
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
};

struct TolmTime {
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
};

// Decimal texts; a text that is no number of its width, a day outside 1-31
// or a month outside 1-12 raises TolmErrorInvalidDate. The year is any
// 16-bit value (0xFFFF: not specified).
TolmDate tolm_date_from_grpc(const DateProto& date);
// Hour 0-23, minute and second 0-59, else TolmErrorInvalidTime.
TolmTime tolm_time_from_grpc(const TimeProto& time);

// One of date and date_to_system_date, one of time and time_to_system_time
// (the server's local clock at this moment); the day is lowered to the
// month's last and the weekday computed.
sdk::utils::SdkDateTime tolm_set_date_time_from_grpc(const TolmSetDateTimeParams& params);
// Conditions first (month billing unknown, then daily data unknown); an
// enabled daily-data time (minute, then hour) and an enabled month billing
// (hour, then day) must each be a number 0-255. DISABLED leaves its flag 0.
TolmBillingParametersSetting tolm_set_billing_parameters_from_grpc(const TolmBillingParams& params);
// Minutes 0-255, else TolmErrorIntervalValueOutOfRangeException.
std::uint8_t tolm_set_demand_interval_from_grpc(const TolmSetDemandIntervalParams& params);
// The meter takes 16 bits: a value outside 0-65535 is refused
// (TolmErrorIntervalBetweenSyncPulsesOutOfRange) rather than cut.
std::uint16_t tolm_clock_test_interval_from_grpc(const TolmClockTestParams& params);
// OPENED_RELAY 0, CLOSED_RELAY 1, POST_RELAY_VOLTAGE 2; anything else raises
// TolmErrorUnknownOpenedOrClosedRelayOption.
std::int32_t tolm_relay_operation_from_grpc(int relay_state);
// The same, with the code the relay command refuses (post-relay voltage,
// TolmErrorInvalidRelayStatusEnumException) refused here, before the call
// reaches the meter.
std::int32_t tolm_checked_relay_operation(int relay_state);

}  // namespace tvx::tolm
