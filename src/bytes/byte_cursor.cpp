#include "bytes/byte_cursor.h"

#include <cstring>

namespace sdk {

using bytes::bcd16_to_uint;
using bytes::bcd32_to_uint;
using bytes::bcd8_to_uint;

uint32_t ByteCursor::assign(uint8_t* data, std::size_t capacity) {
  assign(static_cast<const uint8_t*>(data), capacity);
  writable_ = data != nullptr;
  return this->capacity();
}

uint32_t ByteCursor::assign(const uint8_t* data, std::size_t capacity) {
  // A window larger than 32 bits cannot be addressed by the position.
  if (capacity > 0xFFFFFFFFu) throw ByteBufferOverflow();
  if (data == nullptr && capacity != 0) throw ByteBufferUnderflow();
  codec::sdk_buffer_init(core_, const_cast<uint8_t*>(data), capacity);
  writable_ = false;
  return this->capacity();
}

void ByteCursor::skip(std::size_t n) { core_.position += n >= remaining() ? remaining() : n; }

void ByteCursor::need(std::size_t n) const {
  if (n > remaining()) throw ByteBufferUnderflow();
}

void ByteCursor::room(std::size_t n) const {
  if (!writable_ || n > remaining()) throw ByteBufferOverflow();
}

// ---- writers ----

ByteCursor& ByteCursor::put_u8(uint8_t value) {
  room(1);
  codec::sdk_buffer_put_u8(core_, value);
  return *this;
}

ByteCursor& ByteCursor::put_u16_be(uint16_t value) {
  room(2);
  codec::sdk_buffer_put_u16_be(core_, value);
  return *this;
}

ByteCursor& ByteCursor::put_u16_le(uint16_t value) {
  room(2);
  codec::sdk_buffer_put_u16_le(core_, value);
  return *this;
}

ByteCursor& ByteCursor::put_u24_be(uint32_t value) {
  room(3);
  codec::sdk_buffer_put_u8(core_, static_cast<uint8_t>(value >> 16));
  codec::sdk_buffer_put_u16_be(core_, static_cast<uint16_t>(value));
  return *this;
}

ByteCursor& ByteCursor::put_u32_be(uint32_t value) {
  room(4);
  codec::sdk_buffer_put_u32_be(core_, value);
  return *this;
}

ByteCursor& ByteCursor::put_u32_le(uint32_t value) {
  room(4);
  codec::sdk_buffer_put_u32_le(core_, value);
  return *this;
}

ByteCursor& ByteCursor::put_u64_be(uint64_t value) {
  room(8);
  codec::sdk_buffer_put_u64_be(core_, value);
  return *this;
}

ByteCursor& ByteCursor::put_bytes(const uint8_t* bytes, std::size_t n) {
  if (n == 0) return *this;
  room(n);
  codec::sdk_buffer_put_bytes(core_, bytes, n);
  return *this;
}

ByteCursor& ByteCursor::put_vector(const std::vector<uint8_t>& bytes) { return put_bytes(bytes.data(), bytes.size()); }

ByteCursor& ByteCursor::put_block32(const std::array<uint32_t, 8>& words) {
  return put_bytes(reinterpret_cast<const uint8_t*>(words.data()), 32);
}

ByteCursor& ByteCursor::put_array32(const std::array<uint8_t, 32>& bytes) {
  return put_bytes(bytes.data(), bytes.size());
}

ByteCursor& ByteCursor::pad_to(std::size_t n) {
  if (n <= core_.position) return *this;
  room(n - core_.position);
  while (core_.position < n) codec::sdk_buffer_put_u8(core_, 0);
  return *this;
}

ByteCursor& ByteCursor::put_bcd_u8(uint8_t value) {
  return put_u8(bytes::uint8_to_bcd(static_cast<uint8_t>(value % 100)));
}

ByteCursor& ByteCursor::put_bcd_u16(uint16_t value) {
  room(2);
  codec::sdk_buffer_put_u16_be(core_, utils::uint16_to_bcd(static_cast<uint16_t>(value % 10000)));
  return *this;
}

// ---- numbers ----

uint8_t ByteCursor::get_u8() {
  need(1);
  return take();
}

uint16_t ByteCursor::get_u16_be() {
  need(2);
  return codec::sdk_buffer_get_u16_be(core_);
}

uint16_t ByteCursor::get_u16_le() {
  need(2);
  return codec::sdk_buffer_get_u16_le(core_);
}

uint32_t ByteCursor::get_u24_be() {
  need(3);
  uint32_t v = 0;
  for (int i = 0; i < 3; ++i) v = (v << 8) | take();
  return v;
}

uint32_t ByteCursor::get_u32_be() {
  need(4);
  return codec::sdk_buffer_get_u32_be(core_);
}

uint32_t ByteCursor::get_u32_le() {
  need(4);
  return codec::sdk_buffer_get_u32_le(core_);
}

uint64_t ByteCursor::get_u64_be() {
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

float ByteCursor::get_float_be() { return float_from_bits(get_u32_be()); }
float ByteCursor::get_float_le() { return float_from_bits(get_u32_le()); }

float ByteCursor::get_float24_le() {
  need(3);
  uint32_t bits = 0;
  for (int i = 1; i <= 3; ++i) bits |= static_cast<uint32_t>(take()) << (8 * i);
  return float_from_bits(bits);
}

double ByteCursor::get_double_le() {
  need(8);
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(take()) << (8 * i);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::vector<uint8_t> ByteCursor::get_bytes(std::size_t n) {
  need(n);
  std::vector<uint8_t> out(n);
  if (n != 0) codec::sdk_buffer_get_bytes(core_, out.data(), n);
  return out;
}

void ByteCursor::get_block8(std::array<uint8_t, 8>& out) {
  need(out.size());
  for (auto& b : out) b = take();
}

uint32_t ByteCursor::get_bcd_u8() { return bcd8_to_uint(get_u8()); }
uint32_t ByteCursor::get_bcd_u16() { return bcd16_to_uint(get_u16_be()); }
uint32_t ByteCursor::get_bcd_u24() { return bcd32_to_uint(get_u24_be()); }

std::array<uint8_t, 2> ByteCursor::get_bcd_pair() {
  need(2);
  uint8_t first = static_cast<uint8_t>(bcd8_to_uint(take()));
  uint8_t second = static_cast<uint8_t>(bcd8_to_uint(take()));
  return {first, second};
}

std::array<uint8_t, 2> ByteCursor::get_bcd_pair_swapped() {
  auto pair = get_bcd_pair();
  return {pair[1], pair[0]};
}

// ---- BCD dates and times ----

namespace {
uint16_t century_year(uint32_t year_of_century) { return static_cast<uint16_t>(2000 + year_of_century); }
}  // namespace

ByteCursor::SdkDate ByteCursor::get_bcd_date() {
  need(3);
  auto day = static_cast<uint8_t>(bcd8_to_uint(take()));
  auto month = static_cast<uint8_t>(bcd8_to_uint(take()));
  uint32_t year = bcd8_to_uint(take());
  return bytes::make_date(century_year(year), month, day);
}

ByteCursor::SdkDate ByteCursor::get_bcd_date_ymd() {
  need(3);
  uint32_t year = bcd8_to_uint(take());
  auto month = static_cast<uint8_t>(bcd8_to_uint(take()));
  auto day = static_cast<uint8_t>(bcd8_to_uint(take()));
  return bytes::make_date(century_year(year), month, day);
}

ByteCursor::SdkTime ByteCursor::get_bcd_time() {
  need(3);
  SdkTime t;
  t.hour = static_cast<uint8_t>(bcd8_to_uint(take()));
  t.minute = static_cast<uint8_t>(bcd8_to_uint(take()));
  t.second = static_cast<uint8_t>(bcd8_to_uint(take()));
  return t;
}

ByteCursor::SdkDateTime ByteCursor::get_date_time() {
  need(6);
  SdkTime t = get_bcd_time();
  SdkDate d = get_bcd_date();
  return bytes::make_date_time(d.year, d.month, d.day, t.hour, t.minute, t.second, 0);
}

}  // namespace sdk
