#pragma once
// A serial transport whose reads wait in short slices, so that the client's
// cancellation, looked at before every slice, ends a wait at once instead of
// after the line's whole read time-out.  Seen from above nothing changes: a
// read still returns when its count is complete or its time-out (constant
// plus multiplier per byte, from the line settings) has passed, and raises
// PhyExceptionTimeout only when nothing at all arrived.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "phy/phy.h"
#include "phy/phy_serial_config.h"

namespace tvx::runner {

inline constexpr std::uint32_t read_slice_ms = 50;

class SlicedReads : public sdk::phy::Phy {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // `inner` was opened with sliced(line) settings; `line` holds the real ones.
  SlicedReads(std::unique_ptr<sdk::phy::Phy> inner, const sdk::phy::PhySerialConfig& line,
              Clock clock = std::chrono::steady_clock::now);

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override;
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override;
  // Keeps the new time-outs as the real ones and hands the line sliced ones.
  void configure(const sdk::phy::PhySerialConfig& settings) override;

 private:
  std::unique_ptr<sdk::phy::Phy> inner_;
  sdk::phy::PhyTimeout timeout_;
  Clock clock_;
};

// Whether reads under these time-outs can be sliced: an inter-byte limit
// makes the wait depend on when bytes arrive, so such lines are left alone.
bool sliceable(const sdk::phy::PhyTimeout& timeout);

// The same line settings with the read wait cut to one slice.
sdk::phy::PhySerialConfig sliced(const sdk::phy::PhySerialConfig& line);

}  // namespace tvx::runner
