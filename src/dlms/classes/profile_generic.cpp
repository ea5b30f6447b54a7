#include "dlms/classes/profile_generic.h"

#include <utility>

#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/stream_reading.h"
#include "dlms/stack_constants.h"

namespace sdk::dlms::classes {

namespace {

constexpr std::size_t kBuffer = 0;
constexpr std::size_t kCaptureObjects = 1;
constexpr std::size_t kCapturePeriod = 2;
constexpr uint8_t kRangeDescriptor = 1;

void write_restricting_object(DlmsSerializer& s, uint16_t class_id, const char* logical_name) {
  CosemAttributeDescriptor restricting(class_id, Obis(logical_name), 2);
  s.write_structure([&restricting](DlmsSerializer& inner) { inner.write_object_definition(restricting); });
}

void write_no_columns(DlmsSerializer& s) {
  s.write_array([](DlmsSerializer&) {});
}

}  // namespace

ProfileGeneric::ProfileGeneric(const Obis& logical_name, DlmsClient* client, ProfileGenericListener* listener)
    : client_(client), listener_(listener) {
  for (std::size_t i = 0; i < descriptors_.size(); ++i) {
    descriptors_[i] = CosemAttributeDescriptor(kClassId, logical_name, static_cast<uint16_t>(2 + i));
  }
}

// A listener that decodes the blocks consumes them: the collecting reads
// keep the reply whole with a listener that ignores it.
DlmsParser& ProfileGeneric::get(CosemAttributeDescriptor& descriptor, const DlmsWriter& access, bool stream) {
  descriptor.reply_blocks().clear();
  if (stream) return client_->get(descriptor, access, *listener_);
  ProfileGenericListenerEmpty ignore;
  return client_->get(descriptor, access, ignore);
}

void ProfileGeneric::require_listener() const {
  if (listener_ == nullptr) throw DLMSErrorInvalidArgumentException();
}

std::vector<ProfileGeneric::Row> ProfileGeneric::read_buffer(const DlmsWriter& access) {
  DlmsParser& parser = get(descriptors_[kBuffer], access, false);
  if (!stream_has_unread(parser)) throw DlmsExceptionProfileGenericBufferWithNoData();
  if (parser.read_array_header() == 0) throw DlmsExceptionProfileGenericBufferWithNoData();
  std::vector<Row> rows;
  while (stream_has_unread(parser)) rows.push_back(read_row_texts(parser));
  return rows;
}

void ProfileGeneric::read_buffer_to_listener(const DlmsWriter& access) {
  require_listener();
  listener_->begin_buffer_read();
  get(descriptors_[kBuffer], access, true);
  // Data that end inside a row after the last block are a truncated reply.
  if (!listener_->complete()) throw DlmsException(kInvalidData);
}

std::deque<CaptureObject> ProfileGeneric::read_capture_objects() {
  DlmsParser& parser = get(descriptors_[kCaptureObjects], kEmptyPayloadWriter, false);
  std::deque<CaptureObject> objects;
  // An element of an unexpected type raises: the list is the meter's whole answer or none.
  parser.read_array_header();
  while (stream_has_unread(parser)) objects.push_back(read_capture_object(parser));
  return objects;
}

void ProfileGeneric::read_capture_objects_to_listener() {
  require_listener();
  listener_->begin_capture_objects_read();
  get(descriptors_[kCaptureObjects], kEmptyPayloadWriter, true);
  if (!listener_->complete()) throw DlmsException(kInvalidData);
}

uint32_t ProfileGeneric::read_capture_period() {
  DlmsClientListenerEmpty ignore;
  CosemAttributeDescriptor& descriptor = descriptors_[kCapturePeriod];
  descriptor.reply_blocks().clear();
  return client_->get(descriptor, kEmptyPayloadWriter, ignore).read_double_long_unsigned();
}

void ProfileGeneric::write_capture_objects(const std::vector<CaptureObject>& objects) {
  client_->set(descriptors_[kCaptureObjects], make_capture_object_payloader(objects));
}

void ProfileGeneric::write_capture_period(uint32_t period) {
  client_->set(descriptors_[kCapturePeriod], make_period_payloader(period));
}

DlmsWriter ProfileGeneric::make_capture_object_payloader(std::vector<CaptureObject> objects) {
  return [objects = std::move(objects)](DlmsSerializer& s) {
    s.write_array([&objects](DlmsSerializer& array) {
      for (const CaptureObject& object : objects) {
        // The definition's data index is always written as 0.
        CosemAttributeDescriptor definition(object.class_id(), Obis(object.logical_name()), object.attribute_index());
        array.write_structure([&definition](DlmsSerializer& item) { item.write_object_definition(definition); });
      }
    });
  };
}

DlmsWriter ProfileGeneric::make_period_payloader(uint32_t period) {
  return [period](DlmsSerializer& s) { s.write_double_long_unsigned(period); };
}

DlmsWriter selectiveDateTime(const SelectiveAccessDateLimits& limits) {
  return [limits](DlmsSerializer& s) {
    s.write_length(kRangeDescriptor);  // access selector: one untagged byte
    s.write_structure([&limits](DlmsSerializer& range) {
      write_restricting_object(range, 8, "0.0.1.0.0.255");
      range.write_date_time(limits.from);
      range.write_date_time(limits.to);
      write_no_columns(range);
    });
  };
}

DlmsWriter selectiveIndex(const SelectiveAccessIndexLimits& limits) {
  return [limits](DlmsSerializer& s) {
    s.write_length(kRangeDescriptor);  // access selector: one untagged byte
    s.write_structure([&limits](DlmsSerializer& range) {
      write_restricting_object(range, 1, "1.65.94.65.100.255");
      range.write_double_long_unsigned(limits.from);
      range.write_double_long_unsigned(limits.to);
      write_no_columns(range);
    });
  };
}

}  // namespace sdk::dlms::classes
