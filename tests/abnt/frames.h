#pragma once
// Frames as a meter sends them, built bit by bit here (not with the code
// under test): CRC-16/ARC, 258-byte replies, PIMA frames.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace abnt_test {

inline std::uint16_t crc16_arc(const std::uint8_t* data, std::size_t n) {
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

inline void append_crc(std::vector<std::uint8_t>& frame, std::size_t from) {
  const std::uint16_t crc = crc16_arc(frame.data() + from, frame.size() - from);
  frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
  frame.push_back(static_cast<std::uint8_t>(crc >> 8));
}

inline const std::vector<std::uint8_t> kSerial{0x12, 0x34, 0x56, 0x78};

// First byte, serial number, data from byte 5, zeros, CRC.
inline std::vector<std::uint8_t> reply(std::uint8_t first, std::vector<std::uint8_t> data = {}) {
  std::vector<std::uint8_t> frame(256, 0);
  frame[0] = first;
  std::copy(kSerial.begin(), kSerial.end(), frame.begin() + 1);
  std::copy(data.begin(), data.begin() + static_cast<long>(std::min<std::size_t>(data.size(), 251)), frame.begin() + 5);
  append_crc(frame, 0);
  return frame;
}

inline std::vector<std::uint8_t> occurrence(std::uint8_t code) { return reply(0x40, {code}); }

inline std::vector<std::uint8_t> pima(const std::vector<std::uint8_t>& ident, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> frame{0xAA, 0x55};
  frame.insert(frame.end(), ident.begin(), ident.end());
  frame.push_back(static_cast<std::uint8_t>(data.size()));
  frame.insert(frame.end(), data.begin(), data.end());
  append_crc(frame, 2);
  return frame;
}

inline std::vector<std::uint8_t> concat(std::vector<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace abnt_test
