#include "pima/pima_frame.h"

#include <algorithm>
#include <array>

#include "codec/crc.h"

namespace sdk::pima {

namespace {

bool crc_matches(const std::uint8_t* frame, std::size_t crc_offset) {
  const std::uint16_t crc = codec::crc16_table_init0(frame + kPimaCrcStart, crc_offset - kPimaCrcStart);
  return frame[crc_offset] == (crc & 0xFF) && frame[crc_offset + 1] == (crc >> 8);
}

// Whether a frame may still begin at `i` once more bytes arrive.
bool still_open(const std::uint8_t* data, std::size_t count, std::size_t i) {
  if (data[i] != kPimaStart0) return false;
  if (i + 1 < count && data[i + 1] != kPimaStart1) return false;
  if (i + kPimaNormalLengthOffset >= count) return true;
  const std::size_t size = kPimaNormalOverhead + data[i + kPimaNormalLengthOffset];
  return size <= kPimaBufferBytes && i + size > count;
}

}  // namespace

PimaScan scan_pima_frame(const std::uint8_t* data, std::size_t count) {
  PimaScan result;
  for (std::size_t i = 0; i + kPimaNormalOverhead <= count; ++i) {
    if (data[i] != kPimaStart0 || data[i + 1] != kPimaStart1) continue;
    const std::size_t length = data[i + kPimaNormalLengthOffset];
    const std::size_t size = kPimaNormalOverhead + length;
    if (size > kPimaBufferBytes || i + size > count) continue;
    if (!crc_matches(data + i, kPimaNormalDataOffset + length)) continue;
    result.status = PimaScanStatus::frame;
    result.start = i;
    result.size = size;
    result.consumed = i + size;
    result.wanted = 0;
    return result;
  }
  std::size_t open = 0;
  while (open < count && !still_open(data, count, open)) ++open;
  result.consumed = open;
  if (open == count) {
    result.wanted = kPimaNormalOverhead;
  } else if (open + kPimaNormalLengthOffset < count) {
    result.wanted = kPimaNormalOverhead + data[open + kPimaNormalLengthOffset] - (count - open);
  } else {
    result.wanted = kPimaNormalOverhead - (count - open);
  }
  return result;
}

void unscramble_pima_frame(std::uint8_t* frame, std::size_t count) {
  if (count < kPimaCryptedMinimumBytes || count > kPimaBufferBytes) throw PimaInvalidCryptedFrame();
  const std::size_t length = frame[kPimaCryptedLengthOffset];
  if (count != length + kPimaCryptedOverhead) throw PimaInvalidCryptedFrame();
  if (frame[0] != kPimaStart0 || frame[1] != kPimaStart1) throw InvalidStartByte();
  if (!crc_matches(frame, kPimaCryptedDataOffset + length)) throw PimaErrorInvalidCrc();

  std::array<std::uint8_t, kPimaBufferBytes> received{};
  std::copy(frame, frame + count, received.begin());
  std::uint8_t key = 0;
  for (std::size_t i = 2; i <= 10; ++i) key = static_cast<std::uint8_t>(key ^ received[i]);
  frame[kPimaNormalLengthOffset] = static_cast<std::uint8_t>(length);
  frame[kPimaNormalDataOffset] = static_cast<std::uint8_t>(received[kPimaCryptedDataOffset] ^ key);
  // The chain also runs over the first CRC byte, which lands behind the data.
  for (std::size_t k = 1; k <= length; ++k) {
    frame[kPimaNormalDataOffset + k] =
        static_cast<std::uint8_t>(received[kPimaCryptedDataOffset + k] ^ received[kPimaCryptedDataOffset + k - 1]);
  }
}

}  // namespace sdk::pima
