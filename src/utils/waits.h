#pragma once
// Protocol waits and time-outs go through these two interfaces so that tests
// can record them instead of spending them.
#include <chrono>

namespace sdk::utils {

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void sleep_for(std::chrono::milliseconds duration) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::steady_clock::time_point now() = 0;
};

// Block the calling thread / read the steady clock.
Sleeper& system_sleeper();
Clock& system_clock();

}  // namespace sdk::utils
