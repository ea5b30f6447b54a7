#pragma once
// The protocol's waits (1 s, 3 s, 10 s) and time-outs go through the shared
// clock and sleeper so that tests can record them instead of spending them.
#include <chrono>
#include <memory>

#include "phy/phy.h"
#include "phy/phy_exceptions.h"
#include "utils/waits.h"

namespace sdk::dlms::link_layer {

using sdk::utils::Clock;
using sdk::utils::Sleeper;
using sdk::utils::system_clock;
using sdk::utils::system_sleeper;

// Waits in short slices and asks the call's callbacks before each, so that
// a cancelled call stops waiting at once with PhyExceptionCancelled.
class CancellableSleeper final : public Sleeper {
 public:
  static constexpr std::chrono::milliseconds kSlice{20};

  explicit CancellableSleeper(std::shared_ptr<sdk::phy::PhyCallbacks> callbacks, Sleeper& slices = system_sleeper())
      : callbacks_(std::move(callbacks)), slices_(slices) {}
  void sleep_for(std::chrono::milliseconds duration) override;

 private:
  std::shared_ptr<sdk::phy::PhyCallbacks> callbacks_;
  Sleeper& slices_;
};

// Inside a catch block that would raise an earlier failure instead of the
// current one (a re-read that failed too): cancellation and time-outs keep
// their own reason, anything else becomes `first`.
template <typename First>
[[noreturn]] void raise_first_unless_ending(const First& first) {
  try {
    throw;
  } catch (const sdk::phy::PhyExceptionCancelled&) {
    throw;
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    throw;
  } catch (...) {
    throw first;
  }
}

}  // namespace sdk::dlms::link_layer
