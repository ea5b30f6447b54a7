#include "common/dlms_server_settings.h"

#include <mutex>

namespace sdk::common {

namespace {
std::mutex settings_mutex;
DlmsServerSettings& stored_settings() {
  static DlmsServerSettings settings;
  return settings;
}
}  // namespace

void set_dlms_server_settings(const DlmsServerSettings& settings) {
  std::lock_guard<std::mutex> lock(settings_mutex);
  stored_settings() = settings;
}

DlmsServerSettings dlms_server_settings() {
  std::lock_guard<std::mutex> lock(settings_mutex);
  return stored_settings();
}

}  // namespace sdk::common
