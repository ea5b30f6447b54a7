#include "dlms/property/cosem_property.h"

#include <utility>
#include <vector>

#include "dlms/dlms_exception.h"
#include "dlms/stack_constants.h"

namespace sdk::dlms::classes {

CaptureObject::CaptureObject(uint16_t class_id, const std::string& logical_name, uint16_t attribute_index,
                             int32_t data_index)
    : class_id_(class_id),
      attribute_index_(attribute_index),
      data_index_(data_index),
      logical_name_(logical_name),
      obis_(Obis(logical_name).bytes()) {}

CaptureObject::CaptureObject(const CosemAttributeDescriptor& descriptor)
    : CaptureObject(descriptor.class_id(), descriptor.logical_name_text(), descriptor.index(), 0) {}

}  // namespace sdk::dlms::classes

namespace sdk::dlms {

namespace {

bool reader_refuses(DlmsCommonDataTypes type) {
  switch (static_cast<int>(type)) {
    case 0:
    case 1:
    case 2:
    case 12:
    case 13:
    case 19:
    case 20:
    case 21:
    case 23:
    case 24:
      return true;
    default:
      return false;
  }
}

}  // namespace

void standard_reader(DlmsParser& parser, DlmsCommonDataTypes type, ValueOut out, DlmsDataStringFormat format) {
  if (reader_refuses(type)) throw DlmsException(kParserError);
  switch (type) {
    case DLMS_TYPE_BOOLEAN:
      out.as<bool>() = parser.read_boolean();
      return;
    case DLMS_TYPE_BIT_STRING:
      parser.read_bit_string(out.as<std::vector<bool>>());
      return;
    case DLMS_TYPE_DOUBLE_LONG:
      out.as<int32_t>() = parser.read_double_long();
      return;
    case DLMS_TYPE_DOUBLE_LONG_UNSIGNED:
      out.as<uint32_t>() = parser.read_double_long_unsigned();
      return;
    case DLMS_TYPE_OCTET_STRING:
    case DLMS_TYPE_VISIBLE_STRING:
      out.as<std::string>() = parser.read_value(format);
      return;
    case DLMS_TYPE_INTEGER:
      out.as<int8_t>() = parser.read_integer();
      return;
    case DLMS_TYPE_LONG:
      out.as<int16_t>() = parser.read_long();
      return;
    case DLMS_TYPE_UNSIGNED:
      out.as<uint8_t>() = parser.read_unsigned();
      return;
    case DLMS_TYPE_LONG_UNSIGNED:
      out.as<uint16_t>() = parser.read_long_unsigned();
      return;
    case DLMS_TYPE_ENUM:
      out.as<uint8_t>() = parser.read_enum();
      return;
    case DLMS_TYPE_DATE_TIME:
      out.as<bytes::SdkDateTime>() = parser.read_date_time();
      return;
    case DLMS_TYPE_DATE:
      out.as<bytes::SdkDate>() = parser.read_date();
      return;
    case DLMS_TYPE_TIME:
      out.as<bytes::SdkTime>() = parser.read_time();
      return;
    case DLMS_TYPE_RAW_OCTETS:
      out.as<std::vector<uint8_t>>() = parser.read_octet_string();
      return;
    default:
      return;  // codes without a decoder leave the value as it was
  }
}

void standard_writer(DlmsSerializer& serializer, DlmsCommonDataTypes type, ValueIn value) {
  switch (type) {
    case DLMS_TYPE_BOOLEAN:
      serializer.write_boolean(value.as<bool>());
      return;
    case DLMS_TYPE_DOUBLE_LONG_UNSIGNED:
      serializer.write_double_long_unsigned(value.as<uint32_t>());
      return;
    case DLMS_TYPE_OCTET_STRING:
      serializer.write_octet_string_text(value.as<std::string>());
      return;
    case DLMS_TYPE_VISIBLE_STRING:
      serializer.write_visible_string(value.as<std::string>());
      return;
    case DLMS_TYPE_INTEGER:
      serializer.write_integer(value.as<int8_t>());
      return;
    case DLMS_TYPE_LONG:
      serializer.write_long(value.as<int16_t>());
      return;
    case DLMS_TYPE_UNSIGNED:
      serializer.write_unsigned(value.as<uint8_t>());
      return;
    case DLMS_TYPE_LONG_UNSIGNED:
      serializer.write_long_unsigned(value.as<uint16_t>());
      return;
    case DLMS_TYPE_ENUM:
      serializer.write_enum(value.as<uint8_t>());
      return;
    case DLMS_TYPE_DATE_TIME:
      serializer.write_date_time(value.as<bytes::SdkDateTime>());
      return;
    case DLMS_TYPE_DATE:
      serializer.write_date(value.as<bytes::SdkDate>());
      return;
    case DLMS_TYPE_TIME:
      serializer.write_time(value.as<bytes::SdkTime>());
      return;
    case DLMS_TYPE_RAW_OCTETS:
      serializer.write_octet_string(value.as<std::vector<uint8_t>>());
      return;
    default:
      // A request without its value would reach the meter as a malformed SET.
      throw DlmsException(kSerializerError);
  }
}

void scaler_reader(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  parser.expect_structure(2);
  const int8_t scaler = parser.read_integer();
  uint32_t divisor = 1;
  switch (scaler) {
    case -4:
      divisor = 10000;
      break;
    case -3:
      divisor = 1000;
      break;
    case -2:
      divisor = 100;
      break;
    case -1:
      divisor = 10;
      break;
    default:
      break;
  }
  out.as<std::array<uint32_t, 2>>() = {divisor, static_cast<uint32_t>(kUnitScaler)};
}

DlmsPropertyCtx::DlmsPropertyCtx(cosem::LnDescriptorCtx address, int32_t unit_code, uint8_t access_code,
                                 int32_t divisor_value, DlmsCommonDataTypes type_code,
                                 DlmsDataStringFormat string_format, PropertyConverter convert)
    : DlmsPropertyCtx(std::move(address), unit_code, access_code, divisor_value, type_code, string_format,
                      standard_reader, standard_writer, std::move(convert)) {}

DlmsPropertyCtx::DlmsPropertyCtx(cosem::LnDescriptorCtx address, int32_t unit_code, uint8_t access_code,
                                 int32_t divisor_value, DlmsCommonDataTypes type_code,
                                 DlmsDataStringFormat string_format, PropertyReader read, PropertyConverter convert)
    : DlmsPropertyCtx(std::move(address), unit_code, access_code, divisor_value, type_code, string_format,
                      std::move(read), standard_writer, std::move(convert)) {}

DlmsPropertyCtx::DlmsPropertyCtx(cosem::LnDescriptorCtx address, int32_t unit_code, uint8_t access_code,
                                 int32_t divisor_value, DlmsCommonDataTypes type_code,
                                 DlmsDataStringFormat string_format, PropertyReader read, PropertyWriter write,
                                 PropertyConverter convert)
    : ln(std::move(address)),
      unit(unit_code),
      access(access_code),
      divisor(divisor_value),
      type(type_code),
      format(string_format),
      reader(std::move(read)),
      writer(std::move(write)),
      converter(std::move(convert)) {}

DlmsPropertyCtx::DlmsPropertyCtx(cosem::LnDescriptorCtx address, uint8_t row_tag, int32_t unit_code,
                                 int32_t divisor_value, uint8_t access_code, DlmsCommonDataTypes type_code,
                                 DlmsDataStringFormat string_format, PropertyConverter convert)
    : DlmsPropertyCtx(std::move(address), row_tag, unit_code, divisor_value, access_code, type_code, string_format,
                      standard_reader, standard_writer, std::move(convert)) {}

DlmsPropertyCtx::DlmsPropertyCtx(cosem::LnDescriptorCtx address, uint8_t row_tag, int32_t unit_code,
                                 int32_t divisor_value, uint8_t access_code, DlmsCommonDataTypes type_code,
                                 DlmsDataStringFormat string_format, PropertyReader read, PropertyConverter convert)
    : DlmsPropertyCtx(std::move(address), row_tag, unit_code, divisor_value, access_code, type_code, string_format,
                      std::move(read), standard_writer, std::move(convert)) {}

DlmsPropertyCtx::DlmsPropertyCtx(cosem::LnDescriptorCtx address, uint8_t row_tag, int32_t unit_code,
                                 int32_t divisor_value, uint8_t access_code, DlmsCommonDataTypes type_code,
                                 DlmsDataStringFormat string_format, PropertyReader read, PropertyWriter write,
                                 PropertyConverter convert)
    : ln(std::move(address)),
      tag(row_tag),
      unit(unit_code),
      access(access_code),
      divisor(divisor_value),
      type(type_code),
      format(string_format),
      reader(std::move(read)),
      writer(std::move(write)),
      converter(std::move(convert)) {}

DlmsBasicProperty::DlmsBasicProperty(const DlmsCommonDataTypes& type, DlmsDataStringFormat format,
                                     PropertyReader reader, PropertyWriter writer)
    : type_(type), format_(format), reader_(std::move(reader)), writer_(std::move(writer)) {}

void DlmsBasicProperty::read(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueOut out) {
  CosemAttributeDescriptor descriptor = address.to_request_descriptor();
  DlmsClientListenerEmpty listener;  // per call: no flags shared between calls
  DlmsParser& parser = client.get(descriptor, kEmptyPayloadWriter, listener);
  reader_(parser, type_, out, format_);
}

void DlmsBasicProperty::write(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueIn value) {
  CosemAttributeDescriptor descriptor = address.to_request_descriptor();
  client.set(descriptor, payload(value));
}

void DlmsBasicProperty::exec(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueIn value) {
  CosemAttributeDescriptor descriptor = address.to_request_descriptor();
  client.action(descriptor, payload(value));
}

DlmsWriter DlmsBasicProperty::payload(ValueIn value) const {
  PropertyWriter writer = writer_;
  DlmsCommonDataTypes type = type_;
  return [writer, type, value](DlmsSerializer& serializer) { writer(serializer, type, value); };
}

}  // namespace sdk::dlms
