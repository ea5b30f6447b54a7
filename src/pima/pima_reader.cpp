#include "pima/pima_reader.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "phy/phy_exceptions.h"

namespace sdk::pima {

PimaReader::PimaReader(sdk::phy::Phy& phy, int crypted, sdk::utils::Clock& clock)
    : crypted_(crypted != 0), phy_(&phy), clock_(&clock) {
  reader_.assign(buffer_.data(), buffer_.size());
}

sdk::ByteBuffer& PimaReader::read_frame() { return crypted_ ? read_crypted_frame() : read_normal_frame(); }

sdk::ByteBuffer& PimaReader::read_normal_frame() {
  buffer_.fill(0);
  std::size_t received = 0;
  std::size_t wanted = kPimaNormalOverhead;
  const auto start = clock_->now();
  for (;;) {
    // No more than the scan says is missing, so a read never waits past a frame's end.
    const std::size_t ask = std::max<std::size_t>(1, std::min(wanted, kPimaBufferBytes - received));
    try {
      const std::uint32_t n = phy_->read(buffer_.data() + received, static_cast<std::uint32_t>(ask));
      received += std::min<std::size_t>(n, ask);
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      // one empty read; the frame wait goes on
    }
    const PimaScan scan = scan_pima_frame(buffer_.data(), received);
    if (scan.status == PimaScanStatus::frame) {
      std::memmove(buffer_.data(), buffer_.data() + scan.start, scan.size);
      // From offset 2 to the end of the CRC.
      reader_.assign(buffer_.data() + kPimaCrcStart, scan.size - kPimaCrcStart);
      return reader_;
    }
    // Bytes that can never start a frame are dropped: the buffer never fills with noise.
    std::memmove(buffer_.data(), buffer_.data() + scan.consumed, received - scan.consumed);
    received -= scan.consumed;
    wanted = scan.wanted;
    const std::chrono::duration<double> waited = clock_->now() - start;
    if (waited.count() > kNormalFrameWaitSeconds) throw sdk::phy::PhyExceptionTimeout();
  }
}

sdk::ByteBuffer& PimaReader::read_crypted_frame() {
  buffer_.fill(0);
  const std::uint32_t n = phy_->read(buffer_.data(), static_cast<std::uint32_t>(kPimaBufferBytes));
  unscramble_pima_frame(buffer_.data(), std::min<std::size_t>(n, kPimaBufferBytes));
  reader_.assign(buffer_.data(), kPimaBufferBytes);
  reader_.skip(2);
  return reader_;
}

}  // namespace sdk::pima
