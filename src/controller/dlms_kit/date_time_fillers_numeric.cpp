#include "controller/dlms_kit/date_time_fillers_numeric.h"

#include <fmt/core.h>

namespace tvx::dlms_kit {

void fill_numeric_date_time_proto(const sdk::bytes::SdkDateTime& value, sdk::DateTimeProto* out) {
  auto* date = out->mutable_date();
  date->set_day(fmt::format("{:02d}", value.date.day));
  date->set_month(fmt::format("{:02d}", value.date.month));
  date->set_year(fmt::format("{:04d}", value.date.year));
  auto* time = out->mutable_time();
  time->set_hour(fmt::format("{:02d}", value.time.hour));
  time->set_minute(fmt::format("{:02d}", value.time.minute));
  time->set_second(fmt::format("{:02d}", value.time.second));
}

}  // namespace tvx::dlms_kit
