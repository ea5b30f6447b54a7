#pragma once
// One COSEM profile generic object (class 7): its buffer, with or without
// selective access, its capture objects and its capture period.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "bytes/calendar.h"
#include "dlms/classes/profile_generic_listener.h"
#include "dlms/client/dlms_client.h"
#include "dlms/property/cosem_property.h"

namespace sdk::dlms::classes {

struct SelectiveAccessDateLimits {
  bytes::SdkDateTime from;
  bytes::SdkDateTime to;
};

struct SelectiveAccessIndexLimits {
  uint32_t from = 0;
  uint32_t to = 0;
};

class ProfileGeneric {
 public:
  using Row = std::vector<std::string>;
  static constexpr uint16_t kClassId = 7;

  // `client` and `listener` are not owned; the listener may be null for the
  // capture-period operations.
  ProfileGeneric(const Obis& logical_name, DlmsClient* client, ProfileGenericListener* listener);

  // Collects the rows of the reply (decoded as one stream across blocks); the
  // listener is not given the blocks, which it would consume.
  // An empty buffer raises DlmsExceptionProfileGenericBufferWithNoData.
  std::vector<Row> read_buffer(const DlmsWriter& access);
  // Streams the rows into the listener while the blocks arrive; a reply that
  // ends inside a row raises DlmsException 3.
  void read_buffer_to_listener(const DlmsWriter& access);
  // Objects before an element of an unexpected type are returned.
  std::deque<CaptureObject> read_capture_objects();
  void read_capture_objects_to_listener();
  uint32_t read_capture_period();
  void write_capture_objects(const std::vector<CaptureObject>& objects);
  void write_capture_period(uint32_t period);

  static DlmsWriter make_capture_object_payloader(std::vector<CaptureObject> objects);
  static DlmsWriter make_period_payloader(uint32_t period);

 private:
  DlmsParser& get(CosemAttributeDescriptor& descriptor, const DlmsWriter& access, bool stream);
  void require_listener() const;

  // Attributes 2 to 8: buffer, capture_objects, capture_period, sort_method,
  // sort_object, entries_in_use, profile_entries.
  std::array<CosemAttributeDescriptor, 7> descriptors_;
  DlmsClient* client_;
  ProfileGenericListener* listener_;
};

// Range by the clock (0.0.1.0.0.255, attribute 2), all columns.
DlmsWriter selectiveDateTime(const SelectiveAccessDateLimits& limits);
// Range by the record counter 1.65.94.65.100.255, all columns.
DlmsWriter selectiveIndex(const SelectiveAccessIndexLimits& limits);

}  // namespace sdk::dlms::classes
