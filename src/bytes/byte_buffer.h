#pragma once
// Bounded cursor over caller storage for frame builders and frame readers.
//
// Every read and write is checked before memory is touched: a read that needs
// more bytes than remain raises ByteBufferUnderflow and a write that does not
// fit raises ByteBufferOverflow, in both cases without moving the position.
// A short frame is therefore never decoded as zeros, nor a long one silently cut.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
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

class ByteBuffer {
 public:
  using SdkDate = bytes::SdkDate;
  using SdkTime = bytes::SdkTime;
  using SdkDateTime = bytes::SdkDateTime;

  ByteBuffer() = default;
  // Window for writing (and reading back) over mutable storage.
  ByteBuffer(uint8_t* data, std::size_t capacity) { assign(data, capacity); }
  // Read-only window; any write raises ByteBufferOverflow.
  ByteBuffer(const uint8_t* data, std::size_t capacity) { assign(data, capacity); }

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
  ByteBuffer& put_u8(uint8_t value);
  ByteBuffer& put_u16_be(uint16_t value);
  ByteBuffer& put_u16_le(uint16_t value);
  ByteBuffer& put_u24_be(uint32_t value);
  ByteBuffer& put_u32_be(uint32_t value);
  ByteBuffer& put_u32_le(uint32_t value);
  ByteBuffer& put_u64_be(uint64_t value);
  ByteBuffer& put_bytes(const uint8_t* bytes, std::size_t n);
  ByteBuffer& put_vector(const std::vector<uint8_t>& bytes);
  // The 32 bytes of eight words in their storage order.
  ByteBuffer& put_block32(const std::array<uint32_t, 8>& words);
  ByteBuffer& put_array32(const std::array<uint8_t, 32>& bytes);
  // Zero bytes until the position is n; n beyond the capacity overflows.
  ByteBuffer& pad_to(std::size_t n);
  ByteBuffer& put_bcd_u8(uint8_t value);    // 0-99
  ByteBuffer& put_bcd_u16(uint16_t value);  // 0-9999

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

  // ---- texts ----
  std::string get_u8_text();
  std::string get_u8_hex();
  std::string get_u8_plain_text();
  std::string get_u8_hex_compact();
  std::string get_u16_text();
  std::string get_u16_le_text();
  std::string get_u16_hex();
  std::string get_u16_plain_text();
  std::string get_u24_text();
  std::string get_u24_hex();
  std::string get_u24_hex_compact();
  std::string get_u32_text();
  std::string get_u32_hex();
  std::string get_u32_le_hex();
  std::string get_u40_hex();
  std::string get_u40_hex_compact();
  std::string get_u40_hex8();
  std::string get_u48_hex_compact();
  std::string get_u64_text();
  std::string get_u64_plain_text();
  std::string get_u64_hex_text();
  std::string get_float_le_text();
  std::string get_double_le_text();
  std::string get_bcd_u8_text();
  std::string get_bcd_u16_text();
  std::string get_bcd_u24_text();
  std::string get_bcd32_dec();
  std::string get_bcd16_milli_text();
  std::string get_bcd16_deci_text();
  std::string get_bcd24_milli_text();
  std::string get_day_month_text();
  std::string get_hour_minute_text();
  std::string get_time_text();      // hour, minute, second
  std::string get_bcd_time_text();  // second, minute, hour
  std::string get_date_text();      // day, month, year
  std::string get_bcd_date_text() { return get_date_text(); }
  std::string get_bcd_date_ymd_text();
  std::string get_date_time_text();
  std::string get_epoch_date_time_text();
  // n cut to the bytes remaining.
  std::string get_hex_text(std::size_t n);
  // Exactly n bytes.
  std::string get_hex_text_n(std::size_t n);
  std::string get_hex_string(std::size_t n) { return get_hex_text_n(n); }

 private:
  // Checks made before the shared buffer core is called, so that the core's
  // silent drop and zero fill are never reached.
  void need(std::size_t n) const;
  void room(std::size_t n) const;
  uint8_t take() { return codec::sdk_buffer_get_u8(core_); }

  // A read-only window stores its storage in the core too (the core's
  // pointer is not const); writable_ keeps every write away from it.
  codec::SdkBuffer core_;
  bool writable_ = false;
};

}  // namespace sdk
