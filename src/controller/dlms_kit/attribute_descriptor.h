#pragma once
// The heap attribute descriptor of the DLMS families' wrappers, with two
// integers the caller gives meaning to (register readers and catalogues: the
// unit code and the scale divisor), and the capture-object match.
#include <cstdint>
#include <memory>
#include <string>

#include "dlms/obis.h"
#include "dlms/property/cosem_property.h"

namespace tvx::dlms_kit {

struct AttributeDescriptorHolder {
  std::unique_ptr<sdk::dlms::CosemAttributeDescriptor> descriptor;
  std::int32_t first = 0;
  std::int32_t second = 0;
};

// Class id (its low 16 bits), dotted logical name, attribute index. A name
// without six parts raises DLMSErrorOBISMustHave6BytesException; a part that
// is not a decimal 0-255 raises the text-conversion errors.
std::unique_ptr<AttributeDescriptorHolder> make_attribute_descriptor(std::int32_t class_id, std::string logical_name,
                                                                     std::uint8_t index, std::int32_t first,
                                                                     std::int32_t second);

// Same class id, same dotted logical name, same attribute index.
bool capture_object_matches_descriptor(const sdk::dlms::classes::CaptureObject& entry,
                                       const sdk::dlms::CosemAttributeDescriptor& descriptor);

}  // namespace tvx::dlms_kit
