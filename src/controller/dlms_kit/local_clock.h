#pragma once
// The server's own clock as a calendar record, for requests that ask for
// "the system date" or "the system time".
#include "utils/calendar.h"

namespace tvx::dlms_kit {

// Local date and time now (localtime_r), weekday computed, hundredths 0,
// clock-status flags clear.
sdk::utils::SdkDateTime local_date_time_now();

}  // namespace tvx::dlms_kit
