#include "abnt/abnt_frame.h"

#include <algorithm>

#include "codec/crc.h"
#include "utils/bit_fields.h"

namespace sdk::abnt {

namespace {

// Scans every start position, ascending. A position from which `size` bytes
// have arrived is decided at once; one with fewer stays open when its first
// byte can start a frame. Everything before the first open position can be
// dropped, so a receive area never fills with noise.
template <typename CanStart, typename Accept>
AbntScan scan(const std::uint8_t* data, std::size_t count, std::size_t size, CanStart can_start, Accept accept) {
  AbntScan result;
  for (std::size_t i = 0; i + size <= count; ++i) {
    if (can_start(data[i]) && accept(data + i)) {
      result.status = AbntScanStatus::frame;
      result.start = i;
      result.size = size;
      result.consumed = i + size;
      result.wanted = 0;
      return result;
    }
  }
  std::size_t open = count >= size ? count - size + 1 : 0;
  while (open < count && !can_start(data[open])) ++open;
  result.consumed = open;
  result.wanted = size - (count - open);
  return result;
}

}  // namespace

std::uint16_t abnt_crc(const std::uint8_t* data, std::size_t length) { return codec::crc16_table_init0(data, length); }

bool abnt_crc_matches(const std::uint8_t* frame, std::size_t size) {
  if (size < 2) return false;
  const std::uint16_t crc = abnt_crc(frame, size - 2);
  return frame[size - 2] == (crc & 0xFF) && frame[size - 1] == (crc >> 8);
}

AbntScan scan_abnt_reply(const std::uint8_t* data, std::size_t count, std::uint8_t expected) {
  return scan(
      data, count, kAbntReplyBytes,
      [expected](std::uint8_t first) {
        return first == expected || first == kAbntOccurrence || first == kAbntNotImplemented;
      },
      [](const std::uint8_t* frame) { return abnt_crc_matches(frame, kAbntReplyBytes); });
}

AbntScan scan_abnt_any_reply(const std::uint8_t* data, std::size_t count) {
  return scan(
      data, count, kAbntReplyBytes, [](std::uint8_t) { return true; },
      [](const std::uint8_t* frame) { return abnt_crc_matches(frame, kAbntReplyBytes); });
}

bool abnt_fixed_frame_check_ok(const std::uint8_t* frame, std::size_t size) {
  if (size == kAbntXorCheckedFrameBytes)
    return frame[size - 1] == utils::xor_checksum_complement(frame, kAbntXorCheckedFrameBytes - 1);
  return abnt_crc_matches(frame, size);
}

AbntScan scan_abnt_fixed_frame(const std::uint8_t* data, std::size_t count, std::size_t size) {
  const std::size_t checked = size == kAbntXorCheckedFrameBytes ? size - 1 : size - 2;
  return scan(
      data, count, size, [](std::uint8_t) { return true; },
      [size, checked](const std::uint8_t* frame) {
        const bool all_zero = std::all_of(frame, frame + checked, [](std::uint8_t b) { return b == 0; });
        return !all_zero && abnt_fixed_frame_check_ok(frame, size);
      });
}

}  // namespace sdk::abnt
