#pragma once
// Test doubles for the Jvd, Jvg and Vrk layers, built on those of the
// link-layer tests: a clock the test moves and a transport that answers each
// write from a script, here with a limit on the bytes one write takes and an
// error raised by the next write.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "../dlms_link/fakes.h"

namespace meter_protocols_test {

using dlms_link_test::Bytes;
using dlms_link_test::concat;
using dlms_link_test::hex;

using dlms_link_test::FakeClock;

class ScriptedPhy : public dlms_link_test::ScriptedPhy {
 public:
  explicit ScriptedPhy(FakeClock& clock) : dlms_link_test::ScriptedPhy(clock) {}

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override {
    if (write_error) {
      auto raise = write_error;
      write_error = nullptr;
      raise();
    }
    return dlms_link_test::ScriptedPhy::write(bytes, std::min(length, accept));
  }

  // Writes that are not the wake-up preamble.
  std::vector<Bytes> frames() const {
    std::vector<Bytes> out;
    for (const auto& w : writes) {
      if (!(w.size() == 1000 && w.front() == 0x1F)) out.push_back(w);
    }
    return out;
  }
  std::size_t preambles() const { return writes.size() - frames().size(); }

  std::function<void()> write_error;
  std::uint32_t accept = 0xFFFFFFFF;
};

}  // namespace meter_protocols_test
