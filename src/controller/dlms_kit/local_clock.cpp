#include "controller/dlms_kit/local_clock.h"

#include <cstdint>
#include <ctime>

namespace tvx::dlms_kit {

sdk::utils::SdkDateTime local_date_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return sdk::utils::make_date_time(
      static_cast<std::uint16_t>(local.tm_year + 1900), static_cast<std::uint8_t>(local.tm_mon + 1),
      static_cast<std::uint8_t>(local.tm_mday), static_cast<std::uint8_t>(local.tm_hour),
      static_cast<std::uint8_t>(local.tm_min), static_cast<std::uint8_t>(local.tm_sec), 0);
}

}  // namespace tvx::dlms_kit
