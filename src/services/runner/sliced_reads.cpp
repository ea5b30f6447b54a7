#include "services/runner/sliced_reads.h"

#include <utility>

#include "phy/phy_exceptions.h"

namespace tvx::runner {

namespace {
constexpr std::uint32_t no_inter_byte_limit = 4294967295u;
}

bool sliceable(const sdk::phy::PhyTimeout& timeout) {
  return timeout.inter_byte_timeout == no_inter_byte_limit &&
         (timeout.read_timeout_constant > read_slice_ms || timeout.read_timeout_multiplier > 0);
}

sdk::phy::PhySerialConfig sliced(const sdk::phy::PhySerialConfig& line) {
  sdk::phy::PhySerialConfig settings = line;
  if (sliceable(line.timeout)) {
    settings.timeout.read_timeout_constant = read_slice_ms;
    settings.timeout.read_timeout_multiplier = 0;
  }
  return settings;
}

SlicedReads::SlicedReads(std::unique_ptr<sdk::phy::Phy> inner, const sdk::phy::PhySerialConfig& line, Clock clock)
    : sdk::phy::Phy(inner->kind(), inner->name()),
      inner_(std::move(inner)),
      timeout_(line.timeout),
      clock_(std::move(clock)) {}

std::uint32_t SlicedReads::write(const std::uint8_t* bytes, std::uint32_t length) {
  return inner_->write(bytes, length);
}

std::uint32_t SlicedReads::read(std::uint8_t* buffer, std::uint32_t count) {
  if (!sliceable(timeout_) || count == 0) return inner_->read(buffer, count);
  const std::uint64_t wait_ms =
      timeout_.read_timeout_constant + static_cast<std::uint64_t>(timeout_.read_timeout_multiplier) * count;
  const auto deadline = clock_() + std::chrono::milliseconds(wait_ms);
  std::uint32_t got = 0;
  for (;;) {
    try {
      got += inner_->read(buffer + got, count - got);  // asks whether the call was cancelled first
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      // one silent slice; the whole wait decides below
    }
    if (got >= count) return got;
    if (clock_() >= deadline) {
      if (got == 0) throw sdk::phy::PhyExceptionTimeout();
      return got;
    }
  }
}

void SlicedReads::configure(const sdk::phy::PhySerialConfig& settings) {
  timeout_ = settings.timeout;
  inner_->configure(sliced(settings));
}

}  // namespace tvx::runner
