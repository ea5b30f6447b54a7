#pragma once
// Table-driven access to COSEM attributes and methods: the address types,
// one property-table row, and the property object that runs a row against a
// DLMS client with the row's reader and writer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "dlms/client/dlms_client.h"
#include "dlms/obis.h"
#include "dlms/parser.h"
#include "dlms/property/property_address.h"
#include "dlms/property/value_ref.h"
#include "dlms/serializer.h"

namespace sdk::dlms::classes {

// One capture-object definition (a profile column).
class CaptureObject {
 public:
  // data index 0, empty logical name; class id and attribute index to be assigned.
  CaptureObject() = default;
  CaptureObject(uint16_t class_id, const std::string& logical_name, uint16_t attribute_index, int32_t data_index);
  explicit CaptureObject(const CosemAttributeDescriptor& descriptor);

  uint16_t class_id() const { return class_id_; }
  uint16_t attribute_index() const { return attribute_index_; }
  int32_t data_index() const { return data_index_; }
  std::string logical_name() const { return logical_name_; }
  const std::array<uint8_t, 6>& obis() const { return obis_; }
  void set_class_id(uint16_t class_id) { class_id_ = class_id; }
  void set_attribute_index(uint16_t index) { attribute_index_ = index; }

  // The parsed bytes are not compared.
  bool operator==(const CaptureObject& other) const {
    return class_id_ == other.class_id_ && logical_name_ == other.logical_name_ &&
           attribute_index_ == other.attribute_index_ && data_index_ == other.data_index_;
  }
  bool operator!=(const CaptureObject& other) const { return !(*this == other); }

 private:
  uint16_t class_id_ = 0;
  uint16_t attribute_index_ = 0;
  int32_t data_index_ = 0;
  std::string logical_name_;
  std::array<uint8_t, 6> obis_{};
};

}  // namespace sdk::dlms::classes

namespace sdk::dlms {

// The data-type code of a row: the A-XDR tag of its value, and 28 for an
// octet-string handled as raw bytes.
enum DlmsCommonDataTypes : uint8_t {
  DLMS_TYPE_NULL = 0,
  DLMS_TYPE_ARRAY = 1,
  DLMS_TYPE_STRUCTURE = 2,
  DLMS_TYPE_BOOLEAN = 3,
  DLMS_TYPE_BIT_STRING = 4,
  DLMS_TYPE_DOUBLE_LONG = 5,
  DLMS_TYPE_DOUBLE_LONG_UNSIGNED = 6,
  DLMS_TYPE_OCTET_STRING = 9,
  DLMS_TYPE_VISIBLE_STRING = 10,
  DLMS_TYPE_INTEGER = 15,
  DLMS_TYPE_LONG = 16,
  DLMS_TYPE_UNSIGNED = 17,
  DLMS_TYPE_LONG_UNSIGNED = 18,
  DLMS_TYPE_ENUM = 22,
  DLMS_TYPE_DATE_TIME = 25,
  DLMS_TYPE_DATE = 26,
  DLMS_TYPE_TIME = 27,
  DLMS_TYPE_RAW_OCTETS = 28,
};

// Decodes a GET reply into *out (whose type the data-type code names).
using PropertyReader = std::function<void(DlmsParser&, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat)>;
// Encodes *value into a SET value or ACTION parameters.
using PropertyWriter = std::function<void(DlmsSerializer&, DlmsCommonDataTypes, ValueIn value)>;
using PropertyConverter = std::function<std::string(const std::string&)>;

// Standard reader: bool (3), std::vector<bool> (4), int32_t (5), uint32_t (6),
// std::string (9, 10, rendered with the format), int8_t (15), int16_t (16),
// uint8_t (17, 22), uint16_t (18), bytes::SdkDateTime / SdkDate / SdkTime (25,
// 26, 27), std::vector<uint8_t> (28). Codes 0, 1, 2, 12, 13, 19-21, 23, 24
// raise DlmsException 68; other codes read nothing.
void standard_reader(DlmsParser& parser, DlmsCommonDataTypes type, ValueOut out, DlmsDataStringFormat format);
// Standard writer for the same value types (3, 6, 9 from a std::string's bytes,
// 10, 15-18, 22, 25-28). Every other code raises DlmsException 69 before
// anything is written, so no request goes out without its value.
void standard_writer(DlmsSerializer& serializer, DlmsCommonDataTypes type, ValueIn value);
// Structure {integer scaler, unit}: out is std::array<uint32_t, 2> = {divisor, kUnitScaler}.
void scaler_reader(DlmsParser& parser, DlmsCommonDataTypes type, ValueOut out, DlmsDataStringFormat format);

// One row of a family's property table. Two layouts share the fields: the Jvx
// constructors take (address, unit, access, divisor, type, format, ...), the
// Selvanto NG constructors (address, tag, unit, divisor, access, type, format, ...).
struct DlmsPropertyCtx {
  cosem::LnDescriptorCtx ln;
  uint8_t tag = 0;  // Selvanto NG row code, carried only
  int32_t unit = 0;
  uint8_t access = 0;
  int32_t divisor = 1;
  DlmsCommonDataTypes type = DLMS_TYPE_NULL;
  DlmsDataStringFormat format = DlmsDataStringFormat::DEFAULT_FORMAT;
  PropertyReader reader;
  PropertyWriter writer;
  PropertyConverter converter;

  DlmsPropertyCtx() = default;
  // Jvx layout.
  DlmsPropertyCtx(cosem::LnDescriptorCtx address, int32_t unit_code, uint8_t access_code, int32_t divisor_value,
                  DlmsCommonDataTypes type_code, DlmsDataStringFormat string_format, PropertyConverter convert);
  DlmsPropertyCtx(cosem::LnDescriptorCtx address, int32_t unit_code, uint8_t access_code, int32_t divisor_value,
                  DlmsCommonDataTypes type_code, DlmsDataStringFormat string_format, PropertyReader read,
                  PropertyConverter convert);
  DlmsPropertyCtx(cosem::LnDescriptorCtx address, int32_t unit_code, uint8_t access_code, int32_t divisor_value,
                  DlmsCommonDataTypes type_code, DlmsDataStringFormat string_format, PropertyReader read,
                  PropertyWriter write, PropertyConverter convert);
  // Selvanto NG layout.
  DlmsPropertyCtx(cosem::LnDescriptorCtx address, uint8_t row_tag, int32_t unit_code, int32_t divisor_value,
                  uint8_t access_code, DlmsCommonDataTypes type_code, DlmsDataStringFormat string_format,
                  PropertyConverter convert);
  DlmsPropertyCtx(cosem::LnDescriptorCtx address, uint8_t row_tag, int32_t unit_code, int32_t divisor_value,
                  uint8_t access_code, DlmsCommonDataTypes type_code, DlmsDataStringFormat string_format,
                  PropertyReader read, PropertyConverter convert);
  DlmsPropertyCtx(cosem::LnDescriptorCtx address, uint8_t row_tag, int32_t unit_code, int32_t divisor_value,
                  uint8_t access_code, DlmsCommonDataTypes type_code, DlmsDataStringFormat string_format,
                  PropertyReader read, PropertyWriter write, PropertyConverter convert);
};

class DlmsProperty {
 public:
  virtual ~DlmsProperty() = default;
  virtual void read(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueOut out) = 0;
  virtual void write(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueIn value) = 0;
  virtual void exec(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueIn value) = 0;
};

// Runs one row: GET then reader, SET or ACTION with the writer as payload.
class DlmsBasicProperty : public DlmsProperty {
 public:
  // `type` refers to the row's field: the row must outlive the property.
  DlmsBasicProperty(const DlmsCommonDataTypes& type, DlmsDataStringFormat format, PropertyReader reader,
                    PropertyWriter writer);

  // An empty reader raises std::bad_function_call after the GET.
  void read(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueOut out) override;
  void write(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueIn value) override;
  void exec(DlmsClient& client, const cosem::LnDescriptorCtx& address, ValueIn value) override;
  void set_reader(PropertyReader reader) { reader_ = std::move(reader); }

 private:
  DlmsWriter payload(ValueIn value) const;

  const DlmsCommonDataTypes& type_;
  DlmsDataStringFormat format_;
  PropertyReader reader_;
  PropertyWriter writer_;
};

}  // namespace sdk::dlms
