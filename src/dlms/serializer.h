#pragma once
// A-XDR writer for request payloads (SET values, ACTION parameters, selective access).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bytes/byte_buffer.h"
#include "dlms/obis.h"

namespace sdk::dlms {

// Every writer appends one whole value or raises DlmsException code 69
// (serializer error) without writing part of it. Containers count the values
// their body writes and patch the count in front of them.
class DlmsSerializer {
 public:
  using Body = std::function<void(DlmsSerializer&)>;
  using SdkDate = bytes::SdkDate;
  using SdkTime = bytes::SdkTime;
  using SdkDateTime = bytes::SdkDateTime;

  DlmsSerializer(uint8_t* storage, uint16_t capacity);

  void reset() { buffer_.reset(); }
  uint32_t position() const { return buffer_.position(); }
  const uint8_t* data() const { return buffer_.data(); }
  std::vector<uint8_t> bytes() const { return {data(), data() + position()}; }

  DlmsSerializer& write_length(int n);
  DlmsSerializer& write_boolean(const bool& value);
  DlmsSerializer& write_integer(int8_t value);
  DlmsSerializer& write_unsigned(uint8_t value);
  DlmsSerializer& write_enum(const uint8_t& value);
  DlmsSerializer& write_long(int16_t value);
  DlmsSerializer& write_long_unsigned(const uint16_t& value);
  DlmsSerializer& write_double_long(const int32_t& value);
  DlmsSerializer& write_double_long_unsigned(const uint32_t& value);
  DlmsSerializer& write_long64_unsigned(const uint64_t& value);
  // value × scale truncated toward zero; a product outside the type's range
  // raises DLMSErrorInvalidArgumentException instead of wrapping.
  DlmsSerializer& write_long_unsigned_scaled(const float& value, const uint8_t& scale);
  DlmsSerializer& write_double_long_unsigned_scaled(const float& value, const uint8_t& scale);
  DlmsSerializer& write_octet_string(const std::vector<uint8_t>& bytes);
  DlmsSerializer& write_octet_string_owned(std::vector<uint8_t> bytes);
  DlmsSerializer& write_octet_string_text(const std::string& text);
  DlmsSerializer& write_octet_string_raw(const uint8_t* bytes, uint16_t length);
  DlmsSerializer& write_visible_string(const std::string& text);
  // Bytes already A-XDR encoded by the caller, appended as they are.
  DlmsSerializer& write_raw_bytes(const uint8_t* bytes, std::size_t n);
  DlmsSerializer& write_date(const SdkDate& date);
  DlmsSerializer& write_time(const SdkTime& time);
  DlmsSerializer& write_date_time(const SdkDateTime& date_time);
  DlmsSerializer& write_date_time_bytes(const SdkDateTime& date_time);
  DlmsSerializer& write_obis(const std::string& dotted);
  DlmsSerializer& write_object_definition(const CosemAttributeDescriptor& descriptor);
  DlmsSerializer& write_array(Body body);
  DlmsSerializer& write_structure(Body body);

 private:
  DlmsSerializer& write_counted(const Body& body);
  DlmsSerializer& tagged_bytes(uint8_t tag, const uint8_t* bytes, std::size_t n);
  void room(std::size_t n) const;
  void count_value();

  ByteBuffer buffer_;
  uint16_t element_count_ = 0;
  bool counting_ = false;
};

}  // namespace sdk::dlms
