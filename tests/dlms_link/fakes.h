#pragma once
// Test doubles for the link layers: a clock the test moves, a sleeper that
// moves it, and a transport that answers each write from a script.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dlms/link_layer/waits.h"
#include "phy/phy.h"
#include "phy/phy_exceptions.h"

namespace dlms_link_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes hex(const std::string& text) {
  Bytes out;
  std::string digits;
  for (char c : text) {
    if (c != ' ') digits.push_back(c);
  }
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class FakeClock : public sdk::dlms::link_layer::Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return now_; }
  void advance(std::chrono::milliseconds d) { now_ += d; }
  std::chrono::milliseconds since_start() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - std::chrono::steady_clock::time_point{});
  }

 private:
  std::chrono::steady_clock::time_point now_{};
};

class FakeSleeper : public sdk::dlms::link_layer::Sleeper {
 public:
  explicit FakeSleeper(FakeClock& clock) : clock_(clock) {}
  void sleep_for(std::chrono::milliseconds d) override {
    sleeps.push_back(d);
    clock_.advance(d);
  }
  std::vector<std::chrono::milliseconds> sleeps;

 private:
  FakeClock& clock_;
};

// Each write is recorded and handed to `respond`, whose chunks are delivered
// by later reads, one chunk (or its first `count` bytes) per read. A read
// with nothing pending costs `read_wait` on the clock and times out.
class ScriptedPhy : public sdk::phy::Phy {
 public:
  using Responder = std::function<std::vector<Bytes>(const Bytes& written)>;

  ScriptedPhy(FakeClock& clock, int kind = sdk::phy::PHY_KIND_SERIAL)
      : sdk::phy::Phy(kind, "scripted"), clock_(clock) {}

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override {
    writes.emplace_back(bytes, bytes + length);
    if (respond) {
      for (auto& chunk : respond(writes.back())) pending.push_back(std::move(chunk));
    }
    return length;
  }

  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    ++reads;
    if (cancelled) throw sdk::phy::PhyExceptionCancelled();
    if (pending.empty()) {
      clock_.advance(read_wait);
      throw sdk::phy::PhyExceptionTimeout();
    }
    Bytes& chunk = pending.front();
    const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(count, chunk.size()));
    std::copy(chunk.begin(), chunk.begin() + n, buffer);
    chunk.erase(chunk.begin(), chunk.begin() + n);
    if (chunk.empty()) pending.pop_front();
    clock_.advance(std::chrono::milliseconds(1));
    return n;
  }

  void configure(const sdk::phy::PhySerialConfig& settings) override { configs.push_back(settings); }

  Responder respond;
  std::deque<Bytes> pending;
  std::vector<Bytes> writes;
  std::vector<sdk::phy::PhySerialConfig> configs;
  std::chrono::milliseconds read_wait{1000};
  int reads = 0;
  bool cancelled = false;  // every read raises the call's cancellation

 private:
  FakeClock& clock_;
};

}  // namespace dlms_link_test
