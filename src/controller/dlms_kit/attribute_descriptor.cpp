#include "controller/dlms_kit/attribute_descriptor.h"

#include <utility>

namespace tvx::dlms_kit {

std::unique_ptr<AttributeDescriptorHolder> make_attribute_descriptor(std::int32_t class_id, std::string logical_name,
                                                                     std::uint8_t index, std::int32_t first,
                                                                     std::int32_t second) {
  const sdk::dlms::Obis name(logical_name);  // raises before anything is allocated
  auto holder = std::make_unique<AttributeDescriptorHolder>();
  holder->descriptor = std::make_unique<sdk::dlms::CosemAttributeDescriptor>(
      static_cast<std::uint16_t>(static_cast<std::uint32_t>(class_id) & 0xFFFFu), name, index);
  holder->first = first;
  holder->second = second;
  return holder;
}

bool capture_object_matches_descriptor(const sdk::dlms::classes::CaptureObject& entry,
                                       const sdk::dlms::CosemAttributeDescriptor& descriptor) {
  if (entry.class_id() != descriptor.class_id()) return false;
  return entry.attribute_index() == descriptor.index() && entry.logical_name() == descriptor.logical_name_text();
}

}  // namespace tvx::dlms_kit
