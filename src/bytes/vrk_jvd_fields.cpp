#include "bytes/vrk_jvd_fields.h"

#include <fmt/format.h>

namespace sdk {
namespace {
// Characters up to the first zero byte; all bytes are consumed by the caller.
std::string text_to_first_zero(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (uint8_t b : bytes) {
    if (b == 0) break;
    text.push_back(static_cast<char>(b));
  }
  return text;
}
}  // namespace

namespace vrk {

template <typename Read>
auto VrkParser::guarded(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const ByteBufferUnderflow&) {
    throw VrkClientParserError();
  }
}

bytes::SdkDateTime VrkParser::read_bcd_date_time() {
  return guarded([this] {
    auto bcd = [this] { return static_cast<uint8_t>(bytes::bcd8_to_uint(buffer_.get_u8())); };
    if (buffer_.remaining() < 6) throw ByteBufferUnderflow();
    uint8_t year = bcd(), month = bcd(), day = bcd();
    uint8_t hour = bcd(), minute = bcd(), second = bcd();
    return bytes::make_date_time(static_cast<uint16_t>(2000 + year), month, day, hour, minute, second, 255);
  });
}

uint32_t VrkParser::read_u32_field() {
  return guarded([this] {
    if (buffer_.get_u16_be() != 4) throw VrkClientParserError();
    return buffer_.get_u32_be();
  });
}

uint8_t VrkParser::read_u8_field() {
  return guarded([this] {
    if (buffer_.get_u16_be() != 1) throw VrkClientParserError();
    return buffer_.get_u8();
  });
}

std::string VrkParser::u32_field_text() { return fmt::format("{:0d}", read_u32_field()); }
std::string VrkParser::u8_field_text() { return fmt::format("{:1d}", read_u8_field()); }

std::vector<uint8_t> VrkParser::read_bytes(const uint16_t& n) {
  return guarded([this, n] { return buffer_.get_bytes(n); });
}

std::string VrkParser::read_hex_text(const uint16_t& n) {
  return guarded([this, n] { return buffer_.get_hex_text_n(n); });
}

std::string VrkParser::value_text(uint32_t type_code) {
  return guarded([this, type_code]() -> std::string {
    switch (type_code) {
      case 1:
        return fmt::format("{:1d}", buffer_.get_u8());
      case 2:
        return fmt::format("{:1d}", buffer_.get_u16_be());
      case 3:
        return fmt::format("{:1d}", buffer_.get_u32_be());
      case 4:
        return fmt::format("{:1d}", buffer_.get_u64_be());
      case 5:
      case 7: {
        uint16_t n = buffer_.get_u16_be();
        return text_to_first_zero(buffer_.get_bytes(n));
      }
      case 11: {
        auto dt = read_bcd_date_time();
        return fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}", dt.date.day, dt.date.month, dt.date.year,
                           dt.time.hour, dt.time.minute, dt.time.second);
      }
      case 14: {
        if (buffer_.remaining() < 8) throw ByteBufferUnderflow();
        uint32_t a = buffer_.get_u32_be();
        uint32_t b = buffer_.get_u32_be();
        return fmt::format("{:d}.{:04d}", a, b);
      }
      case 15: {
        if (buffer_.remaining() < 8) throw ByteBufferUnderflow();
        double a = buffer_.get_u32_be();
        double b = buffer_.get_u32_be();
        return fmt::format("{:1.5f}", a + b / 100000.0);
      }
      case 0:
      case 6:
      case 8:
      case 9:
      case 10:
      case 12:
      case 13:
        return std::string();
      default:
        throw VrkClientParserError();
    }
  });
}

VrkSerializer& VrkSerializer::attach(uint8_t* data, const uint16_t& length) {
  buffer_.assign(data, length);
  return *this;
}

template <typename Write>
VrkSerializer& VrkSerializer::guarded(Write write) {
  try {
    write();
  } catch (const ByteBufferOverflow&) {
    throw VrkClientParserError();
  }
  return *this;
}

VrkSerializer& VrkSerializer::put_bytes(const uint8_t* bytes, const uint16_t& n) {
  return guarded([&] { buffer_.put_bytes(bytes, n); });
}
VrkSerializer& VrkSerializer::put_u16(const uint16_t& value) {
  return guarded([&] { buffer_.put_u16_be(value); });
}
VrkSerializer& VrkSerializer::put_u32(const uint32_t& value) {
  return guarded([&] { buffer_.put_u32_be(value); });
}
VrkSerializer& VrkSerializer::put_u8(const uint8_t& value) {
  return guarded([&] { buffer_.put_u8(value); });
}

}  // namespace vrk

}  // namespace sdk
