#pragma once
// Element readers shared by the collecting reads and the listeners: the
// reply data are one A-XDR stream, whatever the block boundaries.
#include <string>
#include <vector>

#include "dlms/dlms_exception.h"
#include "dlms/parser.h"
#include "dlms/property/cosem_property.h"

namespace sdk::dlms::classes {

// True while unread bytes remain, in the current block or a queued one
// (empty blocks are skipped).
inline bool stream_has_unread(DlmsParser& parser) {
  while (parser.remaining() == 0 && !parser.no_more_blocks()) parser.load_next_block();
  return parser.remaining() > 0;
}

// Runs `read` on a copy of the parser: true when the element is whole in the
// data received so far; false when the data end inside it. Any other failure
// of the element passes through.
template <typename Read>
bool whole_element_available(const DlmsParser& parser, Read read) {
  DlmsParser trial(parser);
  try {
    read(trial);
    return true;
  } catch (const DlmsException& failure) {
    if (failure.code() == kInvalidData) return false;
    throw;
  }
}

// A buffer row: a structure of n values, each as text in the default form.
inline std::vector<std::string> read_row_texts(DlmsParser& parser) {
  const uint32_t n = parser.read_structure_header();
  std::vector<std::string> row;
  for (uint32_t i = 0; i < n; ++i) row.push_back(parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT));
  return row;
}

// A capture-object definition {class id, logical name, attribute index, data index}.
inline CaptureObject read_capture_object(DlmsParser& parser) {
  parser.read_structure_header();
  const uint16_t class_id = parser.read_long_unsigned_direct();
  const std::string logical_name = parser.read_obis_text();
  const auto attribute_index = static_cast<uint8_t>(parser.read_integer_direct());
  const uint16_t data_index = parser.read_long_unsigned_direct();
  return CaptureObject(class_id, logical_name, attribute_index, data_index);
}

}  // namespace sdk::dlms::classes
