#include "bytes/byte_buffer.h"

#include <cstring>

#include <fmt/format.h>

#include "utils/hex_text.h"

namespace sdk {

using bytes::bcd16_to_uint;
using bytes::bcd32_to_uint;
using bytes::bcd8_to_uint;

uint32_t ByteBuffer::assign(uint8_t* data, std::size_t capacity) {
  assign(static_cast<const uint8_t*>(data), capacity);
  writable_ = data != nullptr;
  return this->capacity();
}

uint32_t ByteBuffer::assign(const uint8_t* data, std::size_t capacity) {
  // A window larger than 32 bits cannot be addressed by the position.
  if (capacity > 0xFFFFFFFFu) throw ByteBufferOverflow();
  if (data == nullptr && capacity != 0) throw ByteBufferUnderflow();
  codec::sdk_buffer_init(core_, const_cast<uint8_t*>(data), capacity);
  writable_ = false;
  return this->capacity();
}

void ByteBuffer::skip(std::size_t n) { core_.position += n >= remaining() ? remaining() : n; }

void ByteBuffer::need(std::size_t n) const {
  if (n > remaining()) throw ByteBufferUnderflow();
}

void ByteBuffer::room(std::size_t n) const {
  if (!writable_ || n > remaining()) throw ByteBufferOverflow();
}

// ---- writers ----

ByteBuffer& ByteBuffer::put_u8(uint8_t value) {
  room(1);
  codec::sdk_buffer_put_u8(core_, value);
  return *this;
}

ByteBuffer& ByteBuffer::put_u16_be(uint16_t value) {
  room(2);
  codec::sdk_buffer_put_u16_be(core_, value);
  return *this;
}

ByteBuffer& ByteBuffer::put_u16_le(uint16_t value) {
  room(2);
  codec::sdk_buffer_put_u16_le(core_, value);
  return *this;
}

ByteBuffer& ByteBuffer::put_u24_be(uint32_t value) {
  room(3);
  codec::sdk_buffer_put_u8(core_, static_cast<uint8_t>(value >> 16));
  codec::sdk_buffer_put_u16_be(core_, static_cast<uint16_t>(value));
  return *this;
}

ByteBuffer& ByteBuffer::put_u32_be(uint32_t value) {
  room(4);
  codec::sdk_buffer_put_u32_be(core_, value);
  return *this;
}

ByteBuffer& ByteBuffer::put_u32_le(uint32_t value) {
  room(4);
  codec::sdk_buffer_put_u32_le(core_, value);
  return *this;
}

ByteBuffer& ByteBuffer::put_u64_be(uint64_t value) {
  room(8);
  codec::sdk_buffer_put_u64_be(core_, value);
  return *this;
}

ByteBuffer& ByteBuffer::put_bytes(const uint8_t* bytes, std::size_t n) {
  if (n == 0) return *this;
  room(n);
  codec::sdk_buffer_put_bytes(core_, bytes, n);
  return *this;
}

ByteBuffer& ByteBuffer::put_vector(const std::vector<uint8_t>& bytes) { return put_bytes(bytes.data(), bytes.size()); }

ByteBuffer& ByteBuffer::put_block32(const std::array<uint32_t, 8>& words) {
  return put_bytes(reinterpret_cast<const uint8_t*>(words.data()), 32);
}

ByteBuffer& ByteBuffer::put_array32(const std::array<uint8_t, 32>& bytes) {
  return put_bytes(bytes.data(), bytes.size());
}

ByteBuffer& ByteBuffer::pad_to(std::size_t n) {
  if (n <= core_.position) return *this;
  room(n - core_.position);
  while (core_.position < n) codec::sdk_buffer_put_u8(core_, 0);
  return *this;
}

ByteBuffer& ByteBuffer::put_bcd_u8(uint8_t value) {
  return put_u8(bytes::uint8_to_bcd(static_cast<uint8_t>(value % 100)));
}

ByteBuffer& ByteBuffer::put_bcd_u16(uint16_t value) {
  room(2);
  codec::sdk_buffer_put_u16_be(core_, utils::uint16_to_bcd(static_cast<uint16_t>(value % 10000)));
  return *this;
}

// ---- numbers ----

uint8_t ByteBuffer::get_u8() {
  need(1);
  return take();
}

uint16_t ByteBuffer::get_u16_be() {
  need(2);
  return codec::sdk_buffer_get_u16_be(core_);
}

uint16_t ByteBuffer::get_u16_le() {
  need(2);
  return codec::sdk_buffer_get_u16_le(core_);
}

uint32_t ByteBuffer::get_u24_be() {
  need(3);
  uint32_t v = 0;
  for (int i = 0; i < 3; ++i) v = (v << 8) | take();
  return v;
}

uint32_t ByteBuffer::get_u32_be() {
  need(4);
  return codec::sdk_buffer_get_u32_be(core_);
}

uint32_t ByteBuffer::get_u32_le() {
  need(4);
  return codec::sdk_buffer_get_u32_le(core_);
}

uint64_t ByteBuffer::get_u64_be() {
  need(8);
  return codec::sdk_buffer_get_u64_be(core_);
}

namespace {
float float_from_bits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
}  // namespace

float ByteBuffer::get_float_be() { return float_from_bits(get_u32_be()); }
float ByteBuffer::get_float_le() { return float_from_bits(get_u32_le()); }

float ByteBuffer::get_float24_le() {
  need(3);
  uint32_t bits = 0;
  for (int i = 1; i <= 3; ++i) bits |= static_cast<uint32_t>(take()) << (8 * i);
  return float_from_bits(bits);
}

double ByteBuffer::get_double_le() {
  need(8);
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(take()) << (8 * i);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::vector<uint8_t> ByteBuffer::get_bytes(std::size_t n) {
  need(n);
  std::vector<uint8_t> out(n);
  if (n != 0) codec::sdk_buffer_get_bytes(core_, out.data(), n);
  return out;
}

void ByteBuffer::get_block8(std::array<uint8_t, 8>& out) {
  need(out.size());
  for (auto& b : out) b = take();
}

uint32_t ByteBuffer::get_bcd_u8() { return bcd8_to_uint(get_u8()); }
uint32_t ByteBuffer::get_bcd_u16() { return bcd16_to_uint(get_u16_be()); }
uint32_t ByteBuffer::get_bcd_u24() { return bcd32_to_uint(get_u24_be()); }

std::array<uint8_t, 2> ByteBuffer::get_bcd_pair() {
  need(2);
  uint8_t first = static_cast<uint8_t>(bcd8_to_uint(take()));
  uint8_t second = static_cast<uint8_t>(bcd8_to_uint(take()));
  return {first, second};
}

std::array<uint8_t, 2> ByteBuffer::get_bcd_pair_swapped() {
  auto pair = get_bcd_pair();
  return {pair[1], pair[0]};
}

// ---- BCD dates and times ----

namespace {
uint16_t century_year(uint32_t year_of_century) { return static_cast<uint16_t>(2000 + year_of_century); }
}  // namespace

ByteBuffer::SdkDate ByteBuffer::get_bcd_date() {
  need(3);
  auto day = static_cast<uint8_t>(bcd8_to_uint(take()));
  auto month = static_cast<uint8_t>(bcd8_to_uint(take()));
  uint32_t year = bcd8_to_uint(take());
  return bytes::make_date(century_year(year), month, day);
}

ByteBuffer::SdkDate ByteBuffer::get_bcd_date_ymd() {
  need(3);
  uint32_t year = bcd8_to_uint(take());
  auto month = static_cast<uint8_t>(bcd8_to_uint(take()));
  auto day = static_cast<uint8_t>(bcd8_to_uint(take()));
  return bytes::make_date(century_year(year), month, day);
}

ByteBuffer::SdkTime ByteBuffer::get_bcd_time() {
  need(3);
  SdkTime t;
  t.hour = static_cast<uint8_t>(bcd8_to_uint(take()));
  t.minute = static_cast<uint8_t>(bcd8_to_uint(take()));
  t.second = static_cast<uint8_t>(bcd8_to_uint(take()));
  return t;
}

ByteBuffer::SdkDateTime ByteBuffer::get_date_time() {
  need(6);
  SdkTime t = get_bcd_time();
  SdkDate d = get_bcd_date();
  return bytes::make_date_time(d.year, d.month, d.day, t.hour, t.minute, t.second, 0);
}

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
  std::size_t count = n < remaining() ? n : remaining();
  std::string text = utils::hex_text(core_.data + core_.position, count);
  core_.position += count;
  return text;
}

std::string ByteBuffer::get_hex_text_n(std::size_t n) {
  need(n);
  return get_hex_text(n);
}

}  // namespace sdk
