#pragma once
// A scripted transport with its own clock: each write is shown to a responder
// whose bytes the following reads return; a read with nothing queued spends
// one second of the fake clock and ends in the transport's time-out.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "phy/phy.h"
#include "phy/phy_exceptions.h"
#include "utils/waits.h"

namespace abnt_test {

using Bytes = std::vector<std::uint8_t>;

class FakeLine : public sdk::phy::Phy, public sdk::utils::Clock {
 public:
  FakeLine() : sdk::phy::Phy(sdk::phy::PHY_KIND_SERIAL, "fake") {}

  // Bytes to answer one write with, each inner vector one read's worth.
  std::function<std::vector<Bytes>(const Bytes& written)> responder;
  std::vector<Bytes> writes;
  std::deque<Bytes> reads;
  int short_write = -1;  // >= 0: the count write reports
  int empty_reads = 0;

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override {
    writes.emplace_back(bytes, bytes + length);
    if (responder) {
      for (auto& piece : responder(writes.back())) reads.push_back(std::move(piece));
    }
    return short_write >= 0 ? static_cast<std::uint32_t>(short_write) : length;
  }

  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    if (reads.empty() || count == 0) {
      ++empty_reads;
      elapsed_ += std::chrono::seconds(1);
      throw sdk::phy::PhyExceptionTimeout();
    }
    Bytes& next = reads.front();
    const std::uint32_t n = std::min<std::uint32_t>(count, static_cast<std::uint32_t>(next.size()));
    std::copy(next.begin(), next.begin() + n, buffer);
    next.erase(next.begin(), next.begin() + n);
    if (next.empty()) reads.pop_front();
    elapsed_ += std::chrono::milliseconds(10);
    return n;
  }

  void configure(const sdk::phy::PhySerialConfig&) override {}

  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::time_point{} + elapsed_; }
  double seconds() const { return std::chrono::duration<double>(elapsed_).count(); }

 private:
  std::chrono::steady_clock::duration elapsed_{};
};

}  // namespace abnt_test
