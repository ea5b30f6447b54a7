#include "dlms/activity_calendar_records.h"

#include "dlms/dlms_exception.h"

namespace sdk::dlms::classes {

WeekProfile::WeekProfile(std::string name, uint32_t monday, uint32_t tuesday, uint32_t wednesday, uint32_t thursday,
                         uint32_t friday, uint32_t saturday, uint32_t sunday)
    : name_(std::move(name)), days_{} {
  const uint32_t ids[7] = {monday, tuesday, wednesday, thursday, friday, saturday, sunday};
  for (int i = 0; i < 7; ++i) {
    // A day id is one byte on the wire: refuse what would wrap.
    if (ids[i] > 0xFF) throw DLMSErrorInvalidArgumentException();
    days_[i] = static_cast<uint8_t>(ids[i]);
  }
}

}  // namespace sdk::dlms::classes
