#pragma once
// Reader of Jvd frame data and recloser records: numbers in both byte orders,
// fixed-width character fields, a date-time text field and tagged values
// (information byte, tag, length, value). Writers of tagged values and the
// other shapes of the recloser's requests sit beside it.
//
// A field that runs past the data raises JvdParserError: a short record is
// never decoded as zeros.
#include <cstdint>
#include <string>
#include <vector>

#include "bytes/byte_buffer.h"
#include "jvd/jvd_exceptions.h"

namespace sdk::jvd {

// Tag bytes of a tagged value and the type each one records.
constexpr std::uint8_t kTagBoolean = 1;
constexpr std::uint8_t kTagCharacters = 4;
constexpr std::uint8_t kTagU8 = 32;
constexpr std::uint8_t kTagU32 = 35;
constexpr std::uint8_t kTagUnsupported = 36;
constexpr std::uint8_t kTagFloat = 38;

enum JvdValueType : std::int32_t {
  kJvdTypeBoolean = 0,
  kJvdTypeCharacters = 1,
  kJvdTypeFloat = 2,
  kJvdTypeUnsupported = 3,
  kJvdTypeU8 = 4,
  kJvdTypeU32 = 5,
};

class JvdParser {
 public:
  JvdParser() = default;
  JvdParser(const std::uint8_t* data, std::uint16_t length) { attach(data, length); }

  // The parser over length bytes, position 0; returns the capacity.
  std::uint16_t attach(const std::uint8_t* data, std::uint16_t length);
  // Advances n bytes, stopping at the end of the data.
  void skip(std::size_t n) { buffer_.skip(n); }
  std::uint16_t remaining() const { return static_cast<std::uint16_t>(buffer_.remaining()); }
  std::uint16_t position() const { return static_cast<std::uint16_t>(buffer_.position()); }
  ByteBuffer& buffer() { return buffer_; }

  std::uint8_t get_u8();
  std::uint16_t get_u16_be();
  std::uint16_t get_u16_le();
  std::uint64_t get_u64_be();
  float get_float_le();

  // Fixed-width fields: every byte is consumed, a zero byte ends the text.
  std::string get_text1() { return get_text(1); }
  std::string get_text2() { return get_text(2); }
  std::string get_text3() { return get_text(3); }
  std::string get_text4() { return get_text(4); }
  // Hexadecimal characters; conversion failures raise the text utilities' exceptions.
  std::uint8_t get_hex1_number();
  std::uint8_t get_hex2_number();
  std::string get_hex2_text();
  std::uint32_t get_hex5_number();
  std::uint32_t get_hex6_number();
  // Skips one byte, then reads up to 8 characters; returns those before the
  // first comma, which is consumed. Zero bytes are left out.
  std::string get_comma_text();
  std::string get_u8_text();
  std::string get_u16_le_text();
  // 23 characters "YYYY?MM?DD?hh?mm?ss?mmm" to "DD/MM/YYYY hh:mm:ss.mmm"; an
  // invalid date or time shows as its placeholder. Never raises.
  std::string get_date_time_text();

  // Reads a tag byte and records its type; an unknown tag raises JvdParserError.
  std::uint8_t read_tag();
  // Tag, length, then the value as text; `float_format` formats a float value.
  std::string get_tagged_text(const std::string& float_format);
  // A float, or an unsigned 32-bit value as a float, each of length 4.
  float get_tagged_number();
  // A float tag, or any value of length 4, read as a little-endian float.
  float get_tagged_float();

  std::int32_t type() const { return type_; }
  std::uint8_t length() const { return length_; }

 private:
  std::string get_text(std::size_t n);
  std::string get_hex_chars(std::size_t n);

  std::int32_t type_ = 0;
  std::uint8_t length_ = 0;
  ByteBuffer buffer_;
};

// Writers of request payloads. A value that does not fit raises
// ByteBufferOverflow and writes nothing of itself.
ByteCursor& put_tagged_u8(ByteCursor& out, std::uint8_t info, std::uint8_t value);
ByteCursor& put_tagged_u32(ByteCursor& out, std::uint8_t info, std::uint32_t value);
ByteCursor& put_tagged_float(ByteCursor& out, std::uint8_t info, float value);
ByteCursor& put_float_le(ByteCursor& out, float value);
// Bits 55 to 0, high byte first.
ByteCursor& put_u56_be(ByteCursor& out, std::uint64_t value);
// The low byte of each of the first n items.
ByteCursor& put_u8_array(ByteCursor& out, const std::vector<std::uint16_t>& items, std::size_t n);
ByteCursor& put_string(ByteCursor& out, const std::string& text);

}  // namespace sdk::jvd
