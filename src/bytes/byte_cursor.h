#pragma once
// Bounded cursor over caller storage for frame builders and frame readers:
// numbers, bytes, BCD fields and dates. The texts read through it are in
// bytes/byte_buffer.h.
//
// Every read and write is checked before memory is touched: a read that needs
// more bytes than remain raises ByteBufferUnderflow and a write that does not
// fit raises ByteBufferOverflow, in both cases without moving the position.
// A short frame is therefore never decoded as zeros, nor a long one silently cut.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "bytes/calendar.h"
#include "codec/sdk_buffer.h"

namespace sdk {

class ByteBufferUnderflow : public std::exception {
 public:
  const char* what() const noexcept override { return "ByteBufferUnderflow"; }
};

class ByteBufferOverflow : public std::exception {
 public:
  const char* what() const noexcept override { return "ByteBufferOverflow"; }
};

class ByteCursor {
 public:
  using SdkDate = bytes::SdkDate;
  using SdkTime = bytes::SdkTime;
  using SdkDateTime = bytes::SdkDateTime;

  ByteCursor() = default;
  // Window for writing (and reading back) over mutable storage.
  ByteCursor(uint8_t* data, std::size_t capacity) { assign(data, capacity); }
  // Read-only window; any write raises ByteBufferOverflow.
  ByteCursor(const uint8_t* data, std::size_t capacity) { assign(data, capacity); }

  // Re-attaches to new storage at position 0; returns the capacity.
  uint32_t assign(uint8_t* data, std::size_t capacity);
  uint32_t assign(const uint8_t* data, std::size_t capacity);
  void reset() { codec::sdk_buffer_reset(core_); }

  const uint8_t* data() const { return core_.data; }
  uint32_t capacity() const { return static_cast<uint32_t>(core_.capacity); }
  uint32_t position() const { return static_cast<uint32_t>(core_.position); }
  uint32_t remaining() const { return static_cast<uint32_t>(codec::sdk_buffer_remaining(core_)); }
  uint32_t length() const { return remaining(); }
  // Advances by n, stopping at the end of the data (nothing is read).
  void skip(std::size_t n);

  // ---- writers: whole value or ByteBufferOverflow ----
  ByteCursor& put_u8(uint8_t value);
  ByteCursor& put_u16_be(uint16_t value);
  ByteCursor& put_u16_le(uint16_t value);
  ByteCursor& put_u24_be(uint32_t value);
  ByteCursor& put_u32_be(uint32_t value);
  ByteCursor& put_u32_le(uint32_t value);
  ByteCursor& put_u64_be(uint64_t value);
  ByteCursor& put_bytes(const uint8_t* bytes, std::size_t n);
  ByteCursor& put_vector(const std::vector<uint8_t>& bytes);
  // The 32 bytes of eight words in their storage order.
  ByteCursor& put_block32(const std::array<uint32_t, 8>& words);
  ByteCursor& put_array32(const std::array<uint8_t, 32>& bytes);
  // Zero bytes until the position is n; n beyond the capacity overflows.
  ByteCursor& pad_to(std::size_t n);
  ByteCursor& put_bcd_u8(uint8_t value);    // 0-99
  ByteCursor& put_bcd_u16(uint16_t value);  // 0-9999

  // ---- numbers ----
  uint8_t get_u8();
  uint16_t get_u16_be();
  uint16_t get_u16_le();
  uint32_t get_u24_be();
  uint32_t get_u32_be();
  uint32_t get_u32_le();
  uint64_t get_u64_be();
  float get_float_be();
  float get_float_le();
  // A single whose lowest byte is 0 and whose upper three bytes are read low to high.
  float get_float24_le();
  double get_double_le();
  std::vector<uint8_t> get_bytes(std::size_t n);
  void get_block8(std::array<uint8_t, 8>& out);
  uint32_t get_bcd_u8();
  uint32_t get_bcd_u16();
  uint32_t get_bcd_u24();
  std::array<uint8_t, 2> get_bcd_pair();
  std::array<uint8_t, 2> get_bcd_pair_swapped();

  // ---- BCD dates and times ----
  SdkDate get_bcd_date();       // day, month, year of century
  SdkDate get_bcd_date_ymd();   // year of century, month, day
  SdkTime get_bcd_time();       // hour, minute, second
  SdkDateTime get_date_time();  // time, then date

 protected:
  // Checks made before the shared buffer core is called, so that the core's
  // silent drop and zero fill are never reached.
  void need(std::size_t n) const;
  void room(std::size_t n) const;
  uint8_t take() { return codec::sdk_buffer_get_u8(core_); }

 private:
  // A read-only window stores its storage in the core too (the core's
  // pointer is not const); writable_ keeps every write away from it.
  codec::SdkBuffer core_;
  bool writable_ = false;
};

}  // namespace sdk
