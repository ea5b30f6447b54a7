#pragma once
// The request/reply exchange shared by the water meter's Jvg and Vrk
// protocols: wake the meter with a preamble when it may be asleep, write the
// frame, collect the reply frame, and repeat the attempt after a time-out as
// often as the settings allow.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "jvg/water_meter_frame.h"
#include "phy/phy.h"
#include "utils/waits.h"

namespace sdk::jvg_water_meter {

struct ExchangeLimits {
  std::uint8_t retries = 0;   // further attempts after one that timed out
  std::uint16_t timeout = 1;  // seconds one attempt waits for a complete reply
  // Raise FrameNotWritten when five writes did not put the whole frame on
  // the line, rather than wait for a reply that cannot come.
  bool report_incomplete_write = false;
};

// The transport took only part of the frame in five writes.
class FrameNotWritten : public std::exception {
 public:
  const char* what() const noexcept override { return "FrameNotWritten"; }
};

class WaterMeterLink {
 public:
  // `awake`: whether the first exchange goes out without the preamble.
  WaterMeterLink(phy::Phy& phy, utils::Clock& clock, bool awake);
  WaterMeterLink(const WaterMeterLink&) = delete;
  WaterMeterLink& operator=(const WaterMeterLink&) = delete;

  std::uint8_t* send_area() { return send_.data(); }
  const std::uint8_t* receive_area() const { return receive_.data(); }

  // Sends the first `length` bytes of the send area and returns the size of
  // the reply frame, moved to the start of the receive area. Raises
  // PhyExceptionTimeout when every attempt timed out; any other exception
  // ends the exchange at once.
  std::size_t exchange(std::size_t length, const ExchangeLimits& limits);

  bool awake() const { return awake_; }
  // Attempts of the last exchange that timed out (0 after a failed one).
  unsigned timed_out_attempts() const { return timed_out_attempts_; }

 private:
  std::size_t receive_frame(std::uint16_t timeout);

  std::array<std::uint8_t, kWaterMeterAreaBytes> send_{};
  std::array<std::uint8_t, kWaterMeterAreaBytes> receive_{};
  std::array<std::uint8_t, kPreambleBytes> preamble_{};
  phy::Phy& phy_;
  utils::Clock& clock_;
  bool awake_;
  unsigned timed_out_attempts_ = 0;
  std::size_t received_ = 0;
  std::chrono::steady_clock::time_point receive_started_{};
};

}  // namespace sdk::jvg_water_meter
