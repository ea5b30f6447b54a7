#pragma once
// A listener that records every report and callbacks that can be cancelled.
#include <atomic>
#include <cstdint>
#include <vector>

#include "phy/phy.h"
#include "phy/phy_exceptions.h"

namespace phy_test {

struct Report {
  bool rx;
  std::vector<std::uint8_t> bytes;
  friend bool operator==(const Report& a, const Report& b) { return a.rx == b.rx && a.bytes == b.bytes; }
};

class RecordingListener : public sdk::phy::PhyListener {
 public:
  void on_rx(const std::uint8_t* bytes, std::uint32_t count) override {
    reports.push_back({true, {bytes, bytes + count}});
  }
  void on_tx(const std::uint8_t* bytes, std::uint32_t count) override {
    reports.push_back({false, {bytes, bytes + count}});
  }
  std::vector<Report> reports;
};

class SwitchCallbacks : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override {
    ++checks;
    if (cancelled) throw sdk::phy::PhyExceptionCancelled();
    return false;
  }
  std::atomic<bool> cancelled{false};
  std::atomic<int> checks{0};
};

inline Report rx(std::vector<std::uint8_t> b) { return {true, std::move(b)}; }
inline Report tx(std::vector<std::uint8_t> b) { return {false, std::move(b)}; }

}  // namespace phy_test
