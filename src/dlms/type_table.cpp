#include "dlms/type_table.h"

#include <array>

#include "dlms/dlms_exception.h"

namespace sdk::dlms {
namespace {
using T = DlmsDataTypeId;

// Row order matters: lookup by tag takes the first row, so tag 9 is OCTET_STRING.
constexpr std::array<DlmsTypeInfo, 24> kTypeTable{{
    {T::ARRAY, 1, 0},
    {T::STRUCTURE, 2, 0},
    {T::BCD, 13, 0},
    {T::BITSTRING, 4, 0},
    {T::BOOLEAN, 3, 1},
    {T::DATE, 26, 5},
    {T::TIME, 27, 4},
    {T::DATE_TIME, 25, 12},
    {T::ENUM, 22, 1},
    {T::FLOAT32, 23, 4},
    {T::FLOAT64, 24, 8},
    {T::INT8, 15, 1},
    {T::INT16, 16, 2},
    {T::INT32, 5, 4},
    {T::INT64, 20, 8},
    {T::OCTET_STRING, 9, 0},
    {T::OCTET_STRING_AS_DATETIME, 9, 0},
    {T::STRING, 10, 0},
    {T::UTF8_STRING, 12, 0},
    {T::UINT8, 17, 1},
    {T::UINT16, 18, 2},
    {T::UINT32, 6, 4},
    {T::UINT64, 21, 8},
    {T::OCTET_STRING_12, 9, 0},
}};

// Tag to row index, 0xFF for tags without a row; built once.
const std::array<uint8_t, 256>& tag_index() {
  static const std::array<uint8_t, 256> index = [] {
    std::array<uint8_t, 256> t{};
    t.fill(0xFF);
    for (std::size_t row = kTypeTable.size(); row-- > 0;) {
      t[kTypeTable[row].tag] = static_cast<uint8_t>(row);
    }
    return t;
  }();
  return index;
}
}  // namespace

bool operator==(const DlmsTypeInfo& a, const DlmsTypeInfo& b) { return a.type_id == b.type_id || a.tag == b.tag; }

bool operator!=(const DlmsTypeInfo& a, const DlmsTypeInfo& b) { return !(a == b); }

const DlmsTypeInfo& dlms_type_info(uint32_t tag) {
  if (tag > 0xFF || tag_index()[tag] == 0xFF) throw DlmsException(kNoSuchType);
  return kTypeTable[tag_index()[tag]];
}

const DlmsTypeInfo& dlms_type_row(DlmsDataTypeId id) {
  for (const auto& row : kTypeTable) {
    if (row.type_id == id) return row;
  }
  throw DlmsException(kNoSuchType);
}

}  // namespace sdk::dlms
