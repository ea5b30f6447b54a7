#pragma once
// The calendar records and BCD helpers the byte readers and the A-XDR codec use.
#include "utils/calendar.h"

namespace sdk::bytes {
using utils::bcd16_to_uint;
using utils::bcd32_to_uint;
using utils::bcd8_to_uint;
using utils::date_is_valid;
using utils::days_in_month;
using utils::epoch_seconds_to_date_time;
using utils::make_date;
using utils::make_date_time;
using utils::SdkDate;
using utils::SdkDateTime;
using utils::SdkTime;
using utils::time_is_valid;
using utils::uint8_to_bcd;
}  // namespace sdk::bytes
