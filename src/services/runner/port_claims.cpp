#include "services/runner/port_claims.h"

namespace tvx::runner {

std::shared_ptr<void> PortClaims::claim(const std::string& port) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.insert(port);
  }
  return std::shared_ptr<void>(nullptr, [this, port](void*) { release(port); });
}

bool PortClaims::held(const std::string& port) {
  std::lock_guard<std::mutex> lock(mutex_);
  return held_.count(port) != 0;
}

bool PortClaims::wait_released(const std::string& port, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  return released_.wait_for(lock, limit, [&] { return held_.count(port) == 0; });
}

void PortClaims::release(const std::string& port) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = held_.find(port);
    if (found != held_.end()) held_.erase(found);
  }
  released_.notify_all();
}

PortClaims& PortClaims::of_this_server() {
  static PortClaims claims;
  return claims;
}

}  // namespace tvx::runner
