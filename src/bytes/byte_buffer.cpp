#include "bytes/byte_buffer.h"

#include <fmt/format.h>

#include "utils/hex_text.h"

namespace sdk {

using bytes::bcd16_to_uint;
using bytes::bcd32_to_uint;
using bytes::bcd8_to_uint;

// ---- texts ----

std::string ByteBuffer::get_u8_text() { return fmt::format("{:02d}", get_u8()); }
std::string ByteBuffer::get_u8_hex() { return fmt::format("{:02X}", get_u8()); }
std::string ByteBuffer::get_u8_plain_text() { return fmt::format("{:1d}", get_u8()); }
std::string ByteBuffer::get_u8_hex_compact() { return fmt::format("{:01X}", get_u8()); }
std::string ByteBuffer::get_u16_text() { return fmt::format("{:02d}", get_u16_be()); }
std::string ByteBuffer::get_u16_le_text() { return fmt::format("{:02d}", get_u16_le()); }
std::string ByteBuffer::get_u16_hex() { return fmt::format("{:04X}", get_u16_be()); }
std::string ByteBuffer::get_u16_plain_text() { return fmt::format("{0:d}", get_u16_be()); }
std::string ByteBuffer::get_u24_text() { return fmt::format("{:08d}", get_u24_be()); }
std::string ByteBuffer::get_u24_hex() { return fmt::format("{:06X}", get_u24_be()); }
std::string ByteBuffer::get_u24_hex_compact() { return fmt::format("{:01X}", get_u24_be()); }
std::string ByteBuffer::get_u32_text() { return fmt::format("{:010d}", get_u32_be()); }
std::string ByteBuffer::get_u32_hex() { return fmt::format("{:08X}", get_u32_be()); }
std::string ByteBuffer::get_u32_le_hex() { return fmt::format("{:08X}", get_u32_le()); }

std::string ByteBuffer::get_u40_hex() {
  need(5);
  uint8_t first = take();
  return fmt::format("{:02X}{:08X}", first, get_u32_be());
}

std::string ByteBuffer::get_u40_hex_compact() {
  need(5);
  uint64_t word = get_u32_be();
  return fmt::format("{:01X}", (word << 8) | get_u8());
}

std::string ByteBuffer::get_u40_hex8() {
  need(5);
  uint64_t word = get_u32_be();
  return fmt::format("{:08X}", (word << 8) | get_u8());
}

std::string ByteBuffer::get_u48_hex_compact() {
  need(6);
  uint64_t word = get_u32_be();
  return fmt::format("{:01X}", (word << 16) | get_u16_be());
}

std::string ByteBuffer::get_u64_text() { return fmt::format("{:02d}", get_u64_be()); }
std::string ByteBuffer::get_u64_plain_text() { return fmt::format("{:d}", get_u64_be()); }
std::string ByteBuffer::get_u64_hex_text() { return fmt::format("{:1X}", get_u64_be()); }
std::string ByteBuffer::get_float_le_text() { return fmt::format("{:1.2f}", get_float_le()); }
std::string ByteBuffer::get_double_le_text() { return fmt::format("{:.02f}", get_double_le()); }
std::string ByteBuffer::get_bcd_u8_text() { return fmt::format("{:02d}", get_bcd_u8()); }
std::string ByteBuffer::get_bcd_u16_text() { return fmt::format("{:04d}", get_bcd_u16()); }
std::string ByteBuffer::get_bcd_u24_text() { return fmt::format("{:06d}", get_bcd_u24()); }

std::string ByteBuffer::get_bcd32_dec() {
  // Only the low 16 bits of the eight-digit number are shown.
  return fmt::format("{:1d}", bcd32_to_uint(get_u32_be()) & 0xFFFFu);
}

std::string ByteBuffer::get_bcd16_milli_text() {
  float value = static_cast<float>(bcd16_to_uint(get_u16_be())) / 1000.0f;
  return fmt::format("{:0.3f}", value);
}

std::string ByteBuffer::get_bcd16_deci_text() { return fmt::format("{:0.1f}", bcd16_to_uint(get_u16_be()) / 10.0); }

std::string ByteBuffer::get_bcd24_milli_text() {
  need(3);
  uint32_t high = get_u16_be();
  uint32_t number = bcd32_to_uint((high << 8) | get_u8());
  return fmt::format("{:0.3f}", number / 1000.0);
}

std::string ByteBuffer::get_day_month_text() {
  auto pair = get_bcd_pair();
  return fmt::format("{:02d}/{:02d}", pair[0], pair[1]);
}

std::string ByteBuffer::get_hour_minute_text() {
  auto pair = get_bcd_pair();
  return fmt::format("{:02d}:{:02d}", pair[0], pair[1]);
}

std::string ByteBuffer::get_time_text() {
  SdkTime t = get_bcd_time();
  return fmt::format("{:02d}:{:02d}:{:02d}", t.hour, t.minute, t.second);
}

std::string ByteBuffer::get_bcd_time_text() {
  need(3);
  uint32_t second = bcd8_to_uint(take());
  uint32_t minute = bcd8_to_uint(take());
  uint32_t hour = bcd8_to_uint(take());
  return fmt::format("{:02d}:{:02d}:{:02d}", hour, minute, second);
}

namespace {
std::string date_text(const bytes::SdkDate& d) { return fmt::format("{:02d}/{:02d}/{:04d}", d.day, d.month, d.year); }
std::string date_time_text(const bytes::SdkDateTime& dt) {
  return fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}", dt.date.day, dt.date.month, dt.date.year,
                     dt.time.hour, dt.time.minute, dt.time.second);
}
}  // namespace

std::string ByteBuffer::get_date_text() { return date_text(get_bcd_date()); }
std::string ByteBuffer::get_bcd_date_ymd_text() { return date_text(get_bcd_date_ymd()); }
std::string ByteBuffer::get_date_time_text() { return date_time_text(get_date_time()); }

std::string ByteBuffer::get_epoch_date_time_text() {
  return date_time_text(bytes::epoch_seconds_to_date_time(get_u32_be()));
}

std::string ByteBuffer::get_hex_text(std::size_t n) {
  const std::vector<uint8_t> bytes = get_bytes(n < remaining() ? n : remaining());
  return utils::hex_text(bytes.data(), bytes.size());
}

std::string ByteBuffer::get_hex_text_n(std::size_t n) {
  need(n);
  return get_hex_text(n);
}

}  // namespace sdk
