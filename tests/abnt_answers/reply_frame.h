#pragma once
// A 258-byte ABNT reply frame built field by field at the byte numbers of the
// answer layouts (byte 0 the echoed code, 1-4 the serial number, 256-257 the
// CRC-16), and the reader positions the link hands out.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "bytes/byte_buffer.h"
#include "codec/crc.h"

namespace abnt_test {

class ReplyFrame {
 public:
  explicit ReplyFrame(uint8_t code, uint32_t serial = 0x12345678) {
    bytes_.fill(0);
    bytes_[0] = code;
    set_u32(1, serial);
  }

  ReplyFrame& set(std::size_t at, std::initializer_list<uint8_t> values) {
    for (uint8_t v : values) bytes_.at(at++) = v;
    return *this;
  }
  ReplyFrame& set_u32(std::size_t at, uint32_t v) {
    return set(at, {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                    static_cast<uint8_t>(v)});
  }
  ReplyFrame& set_float_le(std::size_t at, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return set(at, {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
                    static_cast<uint8_t>(bits >> 24)});
  }
  ReplyFrame& fill(std::size_t from, std::size_t to_inclusive, uint8_t value) {
    for (std::size_t i = from; i <= to_inclusive; ++i) bytes_.at(i) = value;
    return *this;
  }

  // Seals the CRC and returns a reader at byte `at` over the whole frame.
  sdk::ByteBuffer reader(std::size_t at = 1) {
    const uint16_t crc = sdk::codec::crc16_table_init0(bytes_.data(), 256);
    bytes_[256] = static_cast<uint8_t>(crc);
    bytes_[257] = static_cast<uint8_t>(crc >> 8);
    sdk::ByteBuffer r(bytes_.data(), bytes_.size());
    r.skip(at);
    return r;
  }

  uint8_t& operator[](std::size_t i) { return bytes_.at(i); }
  const std::array<uint8_t, 258>& bytes() const { return bytes_; }

 private:
  std::array<uint8_t, 258> bytes_{};
};

}  // namespace abnt_test
