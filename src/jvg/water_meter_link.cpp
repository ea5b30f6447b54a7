#include "jvg/water_meter_link.h"

#include <algorithm>
#include <cstring>

#include "phy/phy_exceptions.h"
#include "phy/phy_write.h"

namespace sdk::jvg_water_meter {

namespace {
// Writes of one frame in one attempt; a meter that did not get the whole
// frame lets the reply wait time out.
constexpr int kMaxFrameWrites = 5;
}  // namespace

WaterMeterLink::WaterMeterLink(phy::Phy& phy, utils::Clock& clock, bool awake)
    : phy_(phy), clock_(clock), awake_(awake) {
  preamble_.fill(kPreambleByte);
}

std::size_t WaterMeterLink::exchange(std::size_t length, const ExchangeLimits& limits) {
  timed_out_attempts_ = 0;
  const unsigned attempts = unsigned{limits.retries} + 1;
  while (timed_out_attempts_ < attempts) {
    try {
      if (!awake_) phy_.write(preamble_.data(), static_cast<std::uint32_t>(preamble_.size()));
      const std::size_t written = phy::write_bounded(phy_, send_.data(), length, kMaxFrameWrites);
      if (written < length && limits.report_incomplete_write) throw FrameNotWritten();
      receive_.fill(0);
      received_ = 0;
      receive_started_ = clock_.now();
      return receive_frame(limits.timeout);
    } catch (const phy::PhyExceptionTimeout&) {
      ++timed_out_attempts_;
    }
  }
  timed_out_attempts_ = 0;
  throw phy::PhyExceptionTimeout();
}

std::size_t WaterMeterLink::receive_frame(std::uint16_t timeout) {
  const std::chrono::seconds limit(timeout);
  // A serial read waits for every byte asked for: ask only for the bytes that
  // can complete a frame, so that no read waits past a frame's end.
  std::size_t wanted = 1;
  for (;;) {
    try {
      const std::size_t ask = std::min(wanted, receive_.size() - received_);
      received_ += phy_.read(receive_.data() + received_, static_cast<std::uint32_t>(ask));
      awake_ = true;
    } catch (const phy::PhyExceptionTimeout&) {
      awake_ = false;
    }
    const WaterMeterFrameScan scan = scan_water_meter_frame(receive_.data(), received_);
    if (scan.status == sdk::framing::ScanStatus::frame) {
      std::memmove(receive_.data(), receive_.data() + scan.start, scan.size);
      std::memset(receive_.data() + scan.size, 0, receive_.size() - scan.size);
      received_ = scan.size;
      return scan.size;
    }
    // Bytes that can never start a frame (preamble echo, noise) make room
    // for those still to come, so the area never fills up with them.
    if (scan.consumed > 0) {
      std::memmove(receive_.data(), receive_.data() + scan.consumed, received_ - scan.consumed);
      received_ -= scan.consumed;
    }
    wanted = scan.wanted;
    if (clock_.now() - receive_started_ > limit) throw phy::PhyExceptionTimeout();
  }
}

}  // namespace sdk::jvg_water_meter
