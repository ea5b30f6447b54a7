#include "utils/waits.h"

#include <thread>

namespace sdk::utils {

namespace {

class SystemSleeper final : public Sleeper {
 public:
  void sleep_for(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

class SystemClock final : public Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
};

}  // namespace

Sleeper& system_sleeper() {
  static SystemSleeper sleeper;
  return sleeper;
}

Clock& system_clock() {
  static SystemClock clock;
  return clock;
}

}  // namespace sdk::utils
