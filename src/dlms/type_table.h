#pragma once
// The 24 DLMS data types: type id, A-XDR tag and fixed size (0: length-prefixed or container).
#include <cstdint>

namespace sdk::dlms {

enum class DlmsDataTypeId : uint32_t {
  ARRAY = 0,
  STRUCTURE = 1,
  BCD = 2,
  BITSTRING = 3,
  BOOLEAN = 4,
  DATE = 5,
  DATE_TIME = 6,
  ENUM = 7,
  FLOAT32 = 8,
  FLOAT64 = 9,
  INT16 = 10,
  INT32 = 11,
  INT64 = 12,
  INT8 = 13,
  OCTET_STRING = 14,
  OCTET_STRING_AS_DATETIME = 15,
  STRING = 16,
  UTF8_STRING = 17,
  TIME = 18,
  UINT8 = 19,
  UINT16 = 20,
  UINT32 = 21,
  UINT64 = 22,
  OCTET_STRING_12 = 23,
};

struct DlmsTypeInfo {
  DlmsDataTypeId type_id = DlmsDataTypeId::ARRAY;
  uint32_t tag = 0;
  uint32_t size = 0;
};

// Two rows match when their type ids or their tags are equal.
bool operator==(const DlmsTypeInfo& a, const DlmsTypeInfo& b);
bool operator!=(const DlmsTypeInfo& a, const DlmsTypeInfo& b);

// First row whose tag equals the given one; DlmsException code 7 when none does.
const DlmsTypeInfo& dlms_type_info(uint32_t tag);
// The row of a type id.
const DlmsTypeInfo& dlms_type_row(DlmsDataTypeId id);

}  // namespace sdk::dlms
