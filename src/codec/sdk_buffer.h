#pragma once
// Bounded byte cursor over caller storage, shared by every binary codec.
//
// The buffer never fails: a write that does not fit is dropped (byte by byte
// for the scalar writers, whole for sdk_buffer_put_bytes), a read past the end
// yields zero bytes. Codecs that must tell a real zero from a short read check
// sdk_buffer_remaining() or the position themselves.
//
// Every bound is checked as `n <= capacity - position`, which cannot overflow
// because position <= capacity is kept by every operation.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sdk::codec {

struct SdkBuffer {
  std::uint8_t* data = nullptr;  // caller's bytes, not owned
  std::size_t capacity = 0;      // usable bytes at data
  std::size_t position = 0;      // next byte to write or read
};

inline void sdk_buffer_init(SdkBuffer& buffer, std::uint8_t* data, std::size_t capacity) {
  buffer.data = data;
  buffer.capacity = data == nullptr ? 0 : capacity;
  buffer.position = 0;
}

inline void sdk_buffer_reset(SdkBuffer& buffer) { buffer.position = 0; }

inline std::size_t sdk_buffer_remaining(const SdkBuffer& buffer) { return buffer.capacity - buffer.position; }

inline void sdk_buffer_put_u8(SdkBuffer& buffer, std::uint8_t value) {
  if (buffer.position < buffer.capacity) {
    buffer.data[buffer.position++] = value;
  }
}

inline void sdk_buffer_put_bool(SdkBuffer& buffer, bool flag) { sdk_buffer_put_u8(buffer, flag ? 1 : 0); }

// All or nothing: when the n bytes do not fit, nothing is written.
inline void sdk_buffer_put_bytes(SdkBuffer& buffer, const std::uint8_t* source, std::size_t n) {
  if (n == 0 || n > sdk_buffer_remaining(buffer)) {
    return;
  }
  std::memcpy(buffer.data + buffer.position, source, n);
  buffer.position += n;
}

inline void sdk_buffer_put_u16_be(SdkBuffer& buffer, std::uint16_t value) {
  sdk_buffer_put_u8(buffer, static_cast<std::uint8_t>(value >> 8));
  sdk_buffer_put_u8(buffer, static_cast<std::uint8_t>(value));
}

inline void sdk_buffer_put_u16_le(SdkBuffer& buffer, std::uint16_t value) {
  sdk_buffer_put_u8(buffer, static_cast<std::uint8_t>(value));
  sdk_buffer_put_u8(buffer, static_cast<std::uint8_t>(value >> 8));
}

inline void sdk_buffer_put_u32_be(SdkBuffer& buffer, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    sdk_buffer_put_u8(buffer, static_cast<std::uint8_t>(value >> shift));
  }
}

inline void sdk_buffer_put_u32_le(SdkBuffer& buffer, std::uint32_t value) {
  for (int shift = 0; shift <= 24; shift += 8) {
    sdk_buffer_put_u8(buffer, static_cast<std::uint8_t>(value >> shift));
  }
}

inline void sdk_buffer_put_u64_be(SdkBuffer& buffer, std::uint64_t value) {
  sdk_buffer_put_u32_be(buffer, static_cast<std::uint32_t>(value >> 32));
  sdk_buffer_put_u32_be(buffer, static_cast<std::uint32_t>(value));
}

inline std::uint8_t sdk_buffer_get_u8(SdkBuffer& buffer) {
  if (buffer.position < buffer.capacity) {
    return buffer.data[buffer.position++];
  }
  return 0;
}

// Copies nothing and keeps the position when fewer than n bytes remain.
inline void sdk_buffer_get_bytes(SdkBuffer& buffer, std::uint8_t* destination, std::size_t n) {
  if (n == 0 || n > sdk_buffer_remaining(buffer)) {
    return;
  }
  std::memcpy(destination, buffer.data + buffer.position, n);
  buffer.position += n;
}

inline std::uint16_t sdk_buffer_get_u16_be(SdkBuffer& buffer) {
  const std::uint16_t high = sdk_buffer_get_u8(buffer);
  const std::uint16_t low = sdk_buffer_get_u8(buffer);
  return static_cast<std::uint16_t>((high << 8) | low);
}

inline std::uint16_t sdk_buffer_get_u16_le(SdkBuffer& buffer) {
  const std::uint16_t low = sdk_buffer_get_u8(buffer);
  const std::uint16_t high = sdk_buffer_get_u8(buffer);
  return static_cast<std::uint16_t>((high << 8) | low);
}

inline std::uint32_t sdk_buffer_get_u32_be(SdkBuffer& buffer) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value = (value << 8) | sdk_buffer_get_u8(buffer);
  }
  return value;
}

inline std::uint32_t sdk_buffer_get_u32_le(SdkBuffer& buffer) {
  std::uint32_t value = 0;
  for (int shift = 0; shift <= 24; shift += 8) {
    value |= static_cast<std::uint32_t>(sdk_buffer_get_u8(buffer)) << shift;
  }
  return value;
}

inline std::uint64_t sdk_buffer_get_u64_be(SdkBuffer& buffer) {
  const std::uint64_t high = sdk_buffer_get_u32_be(buffer);
  const std::uint64_t low = sdk_buffer_get_u32_be(buffer);
  return (high << 32) | low;
}

inline float bits_to_float(std::uint32_t bits) {
  float value = 0.0f;
  static_assert(sizeof value == sizeof bits, "IEEE 754 single precision expected");
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline float sdk_buffer_get_float_be(SdkBuffer& buffer) { return bits_to_float(sdk_buffer_get_u32_be(buffer)); }

inline float sdk_buffer_get_float_le(SdkBuffer& buffer) { return bits_to_float(sdk_buffer_get_u32_le(buffer)); }

// --- byte-array helpers -------------------------------------------------

inline bool bytes_equal(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  return n == 0 || std::memcmp(a, b, n) == 0;
}

inline void copy_bytes(std::uint8_t* destination, const std::uint8_t* source, std::size_t n) {
  if (n != 0) {
    std::memmove(destination, source, n);
  }
}

inline void fill_bytes(std::uint8_t* destination, std::uint8_t value, std::size_t n) {
  if (n != 0) {
    std::memset(destination, value, n);
  }
}

inline void xor_bytes(std::uint8_t* destination, const std::uint8_t* source, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    destination[i] = static_cast<std::uint8_t>(destination[i] ^ source[i]);
  }
}

inline std::uint32_t float_to_bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace sdk::codec
