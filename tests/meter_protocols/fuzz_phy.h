#pragma once
// A transport for the fuzz targets: every write is taken whole, reads hand out
// the fuzz input in pieces whose sizes the input itself chooses, then time
// out; time moves only when a read times out.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "phy/phy.h"
#include "phy/phy_exceptions.h"
#include "utils/waits.h"

namespace meter_protocols_fuzz {

class FuzzClock : public sdk::utils::Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return now_; }
  void advance() { now_ += std::chrono::milliseconds(700); }

 private:
  std::chrono::steady_clock::time_point now_{};
};

class FuzzPhy : public sdk::phy::Phy {
 public:
  FuzzPhy(const std::uint8_t* data, std::size_t size, FuzzClock& clock)
      : sdk::phy::Phy(sdk::phy::PHY_KIND_SERIAL, "fuzz"), data_(data), size_(size), clock_(clock) {}

  std::uint32_t write(const std::uint8_t*, std::uint32_t length) override { return length; }
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    if (count == 0) __builtin_trap();  // a receive loop must always have room
    if (at_ >= size_) {
      clock_.advance();
      throw sdk::phy::PhyExceptionTimeout();
    }
    // The first byte of a piece is its length (1 to 64) as well as data.
    const std::size_t piece = std::min<std::size_t>({count, size_ - at_, std::size_t{data_[at_] % 64u} + 1});
    std::copy(data_ + at_, data_ + at_ + piece, buffer);
    at_ += piece;
    return static_cast<std::uint32_t>(piece);
  }
  void configure(const sdk::phy::PhySerialConfig&) override {}

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  FuzzClock& clock_;
};

}  // namespace meter_protocols_fuzz
