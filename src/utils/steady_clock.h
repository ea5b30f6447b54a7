#pragma once
// The monotonic clock behind a protocol's reply time-outs, as an interface so
// that tests advance time instead of spending it.
#include <chrono>

namespace sdk::utils {

class SteadyClock {
 public:
  virtual ~SteadyClock() = default;
  virtual std::chrono::steady_clock::time_point now() = 0;
};

class SystemSteadyClock : public SteadyClock {
 public:
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
};

// One process-wide instance; it holds no state.
inline SteadyClock& system_steady_clock() {
  static SystemSteadyClock clock;
  return clock;
}

// Whole milliseconds from `start` to the clock's present.
inline long long elapsed_ms(SteadyClock& clock, std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start).count();
}

}  // namespace sdk::utils
