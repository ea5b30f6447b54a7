#pragma once
// The address of a COSEM attribute or method as the property tables name it,
// and the unit codes of the rows that change how a value becomes text.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "dlms/obis.h"

namespace sdk::dlms {

// Unit codes that change how a value becomes text.
inline constexpr int32_t kUnitDateTime = 17;
inline constexpr int32_t kUnitClockStatus = 23;
inline constexpr int32_t kUnitConverted = 38;  // the row's converter gives the text
// Unit code the scaler reader reports.
inline constexpr int32_t kUnitScaler = 39;

}  // namespace sdk::dlms

namespace sdk::dlms::cosem {

// The address of one attribute (GET, SET) or method (ACTION).
struct LnDescriptorCtx {
  uint16_t class_id = 0;
  std::string logical_name;  // dotted decimal OBIS text
  uint16_t index = 0;

  bool operator==(const LnDescriptorCtx& other) const {
    return class_id == other.class_id && logical_name == other.logical_name && index == other.index;
  }
  bool operator!=(const LnDescriptorCtx& other) const { return !(*this == other); }
  // The request descriptor; an invalid logical name raises the OBIS errors before anything is sent.
  CosemAttributeDescriptor to_request_descriptor() const {
    return CosemAttributeDescriptor(class_id, Obis(logical_name), index);
  }
};

// 17, then hash * 31 + field hash for class id, logical name, index, in 32 bits.
struct LnDescriptorCtxHash {
  std::size_t operator()(const LnDescriptorCtx& ctx) const {
    uint32_t hash = 17;
    hash = hash * 31 + static_cast<uint32_t>(std::hash<uint16_t>()(ctx.class_id));
    hash = hash * 31 + static_cast<uint32_t>(std::hash<std::string>()(ctx.logical_name));
    hash = hash * 31 + static_cast<uint32_t>(std::hash<uint16_t>()(ctx.index));
    return hash;
  }
};

}  // namespace sdk::dlms::cosem
