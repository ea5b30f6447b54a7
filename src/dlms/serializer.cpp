#include "dlms/serializer.h"

#include <cmath>
#include <cstring>

#include "dlms/dlms_exception.h"
#include "utils/number_text.h"
#include "utils/text_encoding.h"

namespace sdk::dlms {
namespace {
constexpr uint8_t kTagArray = 1;
constexpr uint8_t kTagStructure = 2;
constexpr uint8_t kTagBoolean = 3;
constexpr uint8_t kTagDoubleLong = 5;
constexpr uint8_t kTagDoubleLongUnsigned = 6;
constexpr uint8_t kTagOctetString = 9;
constexpr uint8_t kTagVisibleString = 10;
constexpr uint8_t kTagInteger = 15;
constexpr uint8_t kTagLong = 16;
constexpr uint8_t kTagUnsigned = 17;
constexpr uint8_t kTagLongUnsigned = 18;
constexpr uint8_t kTagLong64Unsigned = 21;
constexpr uint8_t kTagEnum = 22;
constexpr uint16_t kDeviationNotSpecified = 0x8000;

// Bytes of the A-XDR length form of n.
std::size_t length_size(uint32_t n) {
  if (n < 128) return 1;
  if (n <= 0xFF) return 2;
  if (n <= 0xFFFF) return 3;
  if (n <= 0xFFFFFF) return 4;
  return 5;
}

void put_length(ByteBuffer& b, uint32_t n) {
  if (n < 128) {
    b.put_u8(static_cast<uint8_t>(n));
  } else if (n <= 0xFF) {
    b.put_u8(0x81).put_u8(static_cast<uint8_t>(n));
  } else if (n <= 0xFFFF) {
    b.put_u8(0x82).put_u16_be(static_cast<uint16_t>(n));
  } else if (n <= 0xFFFFFF) {
    b.put_u8(0x83).put_u24_be(n);
  } else {
    b.put_u8(0x84).put_u32_be(n);
  }
}

// The single-precision product of the writers' scaling, truncated toward zero.
double scaled_product(float value, uint8_t scale) {
  float product = static_cast<float>(scale) * value;
  if (std::isnan(product)) throw DLMSErrorInvalidArgumentException();
  return std::trunc(static_cast<double>(product));
}
}  // namespace

DlmsSerializer::DlmsSerializer(uint8_t* storage, uint16_t capacity) : buffer_(storage, capacity) {}

void DlmsSerializer::room(std::size_t n) const {
  if (n > buffer_.remaining()) throw DlmsException(kSerializerError);
}

void DlmsSerializer::count_value() {
  if (counting_) ++element_count_;
}

DlmsSerializer& DlmsSerializer::write_length(int n) {
  if (n < 0) throw DLMSErrorInvalidArgumentException();
  auto length = static_cast<uint32_t>(n);
  room(length_size(length));
  put_length(buffer_, length);
  return *this;
}

DlmsSerializer& DlmsSerializer::write_boolean(const bool& value) {
  room(2);
  buffer_.put_u8(kTagBoolean).put_u8(value ? 1 : 0);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_integer(int8_t value) {
  room(2);
  buffer_.put_u8(kTagInteger).put_u8(static_cast<uint8_t>(value));
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_unsigned(uint8_t value) {
  room(2);
  buffer_.put_u8(kTagUnsigned).put_u8(value);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_enum(const uint8_t& value) {
  room(2);
  buffer_.put_u8(kTagEnum).put_u8(value);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_long(int16_t value) {
  room(3);
  buffer_.put_u8(kTagLong).put_u16_be(static_cast<uint16_t>(value));
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_long_unsigned(const uint16_t& value) {
  room(3);
  buffer_.put_u8(kTagLongUnsigned).put_u16_be(value);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_double_long(const int32_t& value) {
  room(5);
  buffer_.put_u8(kTagDoubleLong).put_u32_be(static_cast<uint32_t>(value));
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_double_long_unsigned(const uint32_t& value) {
  room(5);
  buffer_.put_u8(kTagDoubleLongUnsigned).put_u32_be(value);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_long64_unsigned(const uint64_t& value) {
  room(9);
  buffer_.put_u8(kTagLong64Unsigned).put_u64_be(value);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_long_unsigned_scaled(const float& value, const uint8_t& scale) {
  double product = scaled_product(value, scale);
  if (product < 0 || product > 0xFFFF) throw DLMSErrorInvalidArgumentException();
  return write_long_unsigned(static_cast<uint16_t>(product));
}

DlmsSerializer& DlmsSerializer::write_double_long_unsigned_scaled(const float& value, const uint8_t& scale) {
  double product = scaled_product(value, scale);
  if (product < 0 || product > 0xFFFFFFFFu) throw DLMSErrorInvalidArgumentException();
  return write_double_long_unsigned(static_cast<uint32_t>(product));
}

DlmsSerializer& DlmsSerializer::tagged_bytes(uint8_t tag, const uint8_t* bytes, std::size_t n) {
  if (n > 0xFFFFFFFFu) throw DlmsException(kSerializerError);
  auto length = static_cast<uint32_t>(n);
  room(1 + length_size(length) + n);
  buffer_.put_u8(tag);
  put_length(buffer_, length);
  buffer_.put_bytes(bytes, n);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_octet_string(const std::vector<uint8_t>& bytes) {
  return tagged_bytes(kTagOctetString, bytes.data(), bytes.size());
}

DlmsSerializer& DlmsSerializer::write_octet_string_owned(std::vector<uint8_t> bytes) {
  return tagged_bytes(kTagOctetString, bytes.data(), bytes.size());
}

DlmsSerializer& DlmsSerializer::write_octet_string_text(const std::string& text) {
  return tagged_bytes(kTagOctetString, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

DlmsSerializer& DlmsSerializer::write_octet_string_raw(const uint8_t* bytes, uint16_t length) {
  return tagged_bytes(kTagOctetString, bytes, length);
}

DlmsSerializer& DlmsSerializer::write_raw_bytes(const uint8_t* bytes, std::size_t n) {
  room(n);
  buffer_.put_bytes(bytes, n);
  return *this;
}

DlmsSerializer& DlmsSerializer::write_visible_string(const std::string& text) {
  return tagged_bytes(kTagVisibleString, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

DlmsSerializer& DlmsSerializer::write_date(const SdkDate& date) {
  const uint8_t bytes[5] = {static_cast<uint8_t>(date.year >> 8), static_cast<uint8_t>(date.year), date.month, date.day,
                            utils::cosem_weekday(date.weekday)};
  return tagged_bytes(kTagOctetString, bytes, sizeof bytes);
}

DlmsSerializer& DlmsSerializer::write_time(const SdkTime& time) {
  const uint8_t bytes[4] = {time.hour, time.minute, time.second, time.hundredths};
  return tagged_bytes(kTagOctetString, bytes, sizeof bytes);
}

DlmsSerializer& DlmsSerializer::write_date_time(const SdkDateTime& date_time) {
  room(14);
  buffer_.put_u8(kTagOctetString).put_u8(12);
  write_date_time_bytes(date_time);
  count_value();
  return *this;
}

DlmsSerializer& DlmsSerializer::write_date_time_bytes(const SdkDateTime& dt) {
  room(12);
  // Status: the four flags from bit 7 down, then the low bits.
  auto status =
      static_cast<uint8_t>((dt.invalid_value << 7) | (dt.doubtful_value << 6) | (dt.different_clock_base << 5) |
                           (dt.invalid_clock_status << 4) | dt.daylight_saving_active);
  buffer_.put_u16_be(dt.date.year)
      .put_u8(dt.date.month)
      .put_u8(dt.date.day)
      .put_u8(utils::cosem_weekday(dt.date.weekday))
      .put_u8(dt.time.hour)
      .put_u8(dt.time.minute)
      .put_u8(dt.time.second)
      .put_u8(dt.time.hundredths)
      .put_u16_be(kDeviationNotSpecified)
      .put_u8(status);
  return *this;
}

DlmsSerializer& DlmsSerializer::write_obis(const std::string& dotted) {
  auto pieces = utils::split_text(dotted, ".");
  std::vector<uint8_t> bytes;
  bytes.reserve(pieces.size());
  for (const auto& piece : pieces) bytes.push_back(utils::string_to_uint8(piece, 255, 0));
  return tagged_bytes(kTagOctetString, bytes.data(), bytes.size());
}

DlmsSerializer& DlmsSerializer::write_object_definition(const CosemAttributeDescriptor& d) {
  auto name = d.logical_name();
  room(3 + 1 + length_size(static_cast<uint32_t>(name.size())) + name.size() + 2 + 3);
  write_long_unsigned(d.class_id());
  write_octet_string(name);
  write_integer(static_cast<int8_t>(d.index() & 0xFF));
  write_long_unsigned(0);
  return *this;
}

DlmsSerializer& DlmsSerializer::write_array(Body body) {
  room(2);
  buffer_.put_u8(kTagArray);
  return write_counted(body);
}

DlmsSerializer& DlmsSerializer::write_structure(Body body) {
  room(2);
  buffer_.put_u8(kTagStructure);
  return write_counted(body);
}

DlmsSerializer& DlmsSerializer::write_counted(const Body& body) {
  const uint16_t saved_count = element_count_;
  const bool saved_counting = counting_;
  element_count_ = 0;
  counting_ = true;
  const uint32_t slot = buffer_.position();
  buffer_.put_u8(0xFF);  // placeholder, room checked by the caller
  try {
    body(*this);
  } catch (...) {
    element_count_ = saved_count;
    counting_ = saved_counting;
    throw;
  }
  const uint32_t count = element_count_;
  element_count_ = saved_count;
  counting_ = saved_counting;
  // A count of 128 or more needs the long length form: move the body up.
  const std::size_t extra = length_size(count) - 1;
  if (extra > 0) {
    room(extra);
    uint8_t* base = const_cast<uint8_t*>(buffer_.data());
    const uint32_t end = buffer_.position();
    for (std::size_t i = 0; i < extra; ++i) buffer_.put_u8(0);
    std::memmove(base + slot + 1 + extra, base + slot + 1, end - slot - 1);
  }
  uint8_t* base = const_cast<uint8_t*>(buffer_.data());
  ByteBuffer slot_writer(base + slot, length_size(count));
  put_length(slot_writer, count);
  count_value();
  return *this;
}

}  // namespace sdk::dlms
