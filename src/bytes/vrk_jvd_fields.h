#pragma once
// Field readers and writers of the Vrk water-meter replies and requests
// (the Jvd record parser lives with the Jvd layer, jvd/jvd_parser.h).
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "bytes/byte_buffer.h"

namespace sdk::vrk {

class VrkClientParserError : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkClientParserError"; }
};

// Reader over the data field of a received Vrk frame. A field that runs past
// the data raises VrkClientParserError.
class VrkParser {
 public:
  VrkParser() = default;
  void attach(const uint8_t* data, const uint16_t& length) { buffer_.assign(data, length); }
  uint16_t remaining() const { return static_cast<uint16_t>(buffer_.remaining()); }

  bytes::SdkDateTime read_bcd_date_time();
  uint32_t read_u32_field();
  uint8_t read_u8_field();
  std::string u32_field_text();
  std::string u8_field_text();
  std::string value_text(uint32_t type_code);
  std::vector<uint8_t> read_bytes(const uint16_t& n);
  std::string read_hex_text(const uint16_t& n);

 private:
  template <typename Read>
  auto guarded(Read read) -> decltype(read());
  ByteBuffer buffer_;
};

// Vrk request writer; a value that does not fit raises VrkClientParserError.
class VrkSerializer {
 public:
  VrkSerializer() = default;
  VrkSerializer& attach(uint8_t* data, const uint16_t& length);
  VrkSerializer& put_bytes(const uint8_t* bytes, const uint16_t& n);
  VrkSerializer& put_u16(const uint16_t& value);
  VrkSerializer& put_u32(const uint32_t& value);
  VrkSerializer& put_u8(const uint8_t& value);
  uint32_t position() const { return buffer_.position(); }

 private:
  template <typename Write>
  VrkSerializer& guarded(Write write);
  ByteBuffer buffer_;
};

}  // namespace sdk::vrk
