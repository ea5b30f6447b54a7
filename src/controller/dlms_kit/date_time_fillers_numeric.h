#pragma once
// The common date-and-time message written always in numbers, whatever the
// record holds (reply_fillers.h writes placeholders for an invalid half).
#include "bytes/calendar.h"
#include "utils/commons.pb.h"

namespace tvx::dlms_kit {

// Day, month, hour, minute and second "{:02d}", the year "{:04d}"; weekday
// and hundredths are not carried.
void fill_numeric_date_time_proto(const sdk::bytes::SdkDateTime& value, sdk::DateTimeProto* out);

}  // namespace tvx::dlms_kit
