#pragma once
// Element counts announced by a meter are checked against the data before a
// reader sizes anything by them.
#include <cstdint>

#include "dlms/dlms_exception.h"
#include "dlms/parser.h"

namespace sdk::dlms::tables {

// Raises DlmsException code 3 (data ended) unless the reply still holds at
// least `min_bytes` bytes for each of the `count` elements.
inline uint32_t checked_element_count(DlmsParser& parser, uint32_t count, uint32_t min_bytes) {
  const uint64_t needed = static_cast<uint64_t>(count) * min_bytes;
  if (needed > UINT32_MAX) throw DlmsException(kInvalidData);
  parser.require(static_cast<uint32_t>(needed));
  return count;
}

}  // namespace sdk::dlms::tables
