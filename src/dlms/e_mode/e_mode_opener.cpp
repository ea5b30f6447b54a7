#include "dlms/e_mode/e_mode_opener.h"

#include <algorithm>
#include <cstring>

#include "phy/phy_exceptions.h"

namespace sdk::e_mode {

namespace {
constexpr std::size_t kManufacturerAndBaudBytes = 4;
constexpr std::size_t kIdentificationCharacters = 7;
// Bytes examined for the start character before giving up.
constexpr std::size_t kMaxScannedBytes = 16;

std::uint8_t byte_at(const std::uint8_t* area, std::size_t area_bytes, std::size_t pos) {
  return pos < area_bytes ? area[pos] : 0;
}
}  // namespace

int find_identification(const std::uint8_t* received, std::size_t count) {
  for (std::size_t i = 0; i + kIdentificationBytes < kIdentificationAreaBytes && i + kIdentificationBytes <= count;
       ++i) {
    if (received[i] == '/' && received[i + 13] == '\r' && received[i + 14] == '\n') return static_cast<int>(i);
  }
  return -1;
}

void check_identification(const std::uint8_t* area, std::size_t area_bytes) {
  std::size_t pos = 0;
  while (pos < kMaxScannedBytes && byte_at(area, area_bytes, pos) == 0) ++pos;
  if (pos == kMaxScannedBytes) throw EModeErrorInvalidIdentificationMessageSizeException();
  if (byte_at(area, area_bytes, pos++) != '/') throw EModeErrorInvalidStartCharacterByte();
  pos += kManufacturerAndBaudBytes;
  if (byte_at(area, area_bytes, pos++) != '\\') throw EModeErrorInvalidSequenceDelimiterByte();
  pos += kIdentificationCharacters;
  if (byte_at(area, area_bytes, pos++) != '\r') throw EModeErrorInvalidCRByte();
  if (byte_at(area, area_bytes, pos) != '\n') throw EModeErrorInvalidLFByte();
}

EModeOpener::EModeOpener(sdk::phy::Phy& phy, std::uint16_t timeout_ms, sdk::dlms::link_layer::Clock& clock,
                         const sdk::dlms::InfoLog& log)
    : phy_(phy), timeout_ms_(std::max(timeout_ms, kIdentificationTimeoutMs)), clock_(clock), log_(log) {}

std::chrono::milliseconds EModeOpener::elapsed() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now() - started_);
}

void EModeOpener::run() {
  send_sign_on();
  try {
    read_identification();
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    send_sign_on();
    read_identification();
  }
  send_acknowledgement();
  try {
    phy_.read(receive_area_.data(), static_cast<std::uint32_t>(receive_area_.size()));
  } catch (const sdk::phy::PhyExceptionCancelled&) {
    throw;
  } catch (const std::exception&) {
    // Whatever follows the acknowledgement is not needed.
  }
}

void EModeOpener::send_sign_on() { phy_.write(kSignOn.data(), static_cast<std::uint32_t>(kSignOn.size())); }

void EModeOpener::send_acknowledgement() {
  phy_.write(kAcknowledgement.data(), static_cast<std::uint32_t>(kAcknowledgement.size()));
}

void EModeOpener::read_identification() {
  receive_area_.fill(0);
  std::size_t count = 0;
  started_ = clock_.now();
  log_.info("Waiting for EMode response identification message");
  for (;;) {
    log_.info("Reading from phy, size readed: {}, total time: {} ms", count, 0);
    try {
      if (count < receive_area_.size()) {
        count += phy_.read(receive_area_.data() + count, static_cast<std::uint32_t>(receive_area_.size() - count));
      } else {
        // A full area without a message stays so; reading on (and dropping)
        // lets the transport's own wait pace the loop up to the time-out.
        std::array<std::uint8_t, kIdentificationAreaBytes> discard{};
        phy_.read(discard.data(), static_cast<std::uint32_t>(discard.size()));
      }
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      // The overall time-out below decides.
    }
    const auto waited = elapsed();
    log_.info("Reading from phy, size readed: {}, total time: {} ms", count, waited.count());
    log_.info("Checking if EMode frame is complete, size readed: {}", count);
    const int start = find_identification(receive_area_.data(), count);
    if (start > 0) {
      const auto offset = static_cast<std::size_t>(start);
      std::memmove(receive_area_.data(), receive_area_.data() + offset, count - offset);
      std::fill(receive_area_.begin() + static_cast<long>(count - offset), receive_area_.end(), 0);
      count -= offset;
    }
    log_.info("Is EMode frame completed? {}", start >= 0);
    if (start >= 0) {
      log_.info("EMode frame received, size: {}", count);
      break;
    }
    if (waited.count() > timeout_ms_) throw sdk::phy::PhyExceptionTimeout();
  }
  log_.info("EMode response identification message received, size: {}", count);
  check_identification(receive_area_.data(), receive_area_.size());
}

}  // namespace sdk::e_mode
