#include "dlms/classes/profile_generic_listener.h"

#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/stream_reading.h"

namespace sdk::dlms::classes {

ProfileGenericListener::ProfileGenericListener() { started_ = true; }

void ProfileGenericListener::begin_buffer_read() {
  mode_ = kModeBuffer;
  restart();
}

void ProfileGenericListener::begin_capture_objects_read() {
  mode_ = kModeCaptureObjects;
  capture_objects_pending_ = true;
}

bool ProfileGenericListener::has_unread() { return parser_ != nullptr && stream_has_unread(*parser_); }

bool ProfileGenericListener::complete() { return parser_ != nullptr && header_read_ && !stream_has_unread(*parser_); }

// The response's array over the client's queue, read in place so that the
// blocks are released as they are decoded.
void ProfileGenericListener::open_array(ReplyBlocks& blocks) {
  parser_ = std::make_unique<DlmsParser>(&blocks);
  header_read_ = false;
}

// False while the header itself is incomplete.
bool ProfileGenericListener::read_array_header() {
  if (header_read_) return true;
  if (!whole_element_available(*parser_, [](DlmsParser& p) { p.read_array_header(); })) return false;
  entries_ = parser_->read_array_header();
  if (entries_ == 0) throw DlmsExceptionProfileGenericBufferWithNoData();
  header_read_ = true;
  return true;
}

bool ProfileGenericListener::on_buffer_block(ReplyBlocks& blocks) {
  if (started_) {
    if (blocks.empty()) return true;
    processed_ = 0;
    open_array(blocks);
    started_ = false;
  }
  if (parser_ == nullptr) return true;
  if (!read_array_header()) return false;
  while (has_unread()) {
    if (!whole_element_available(*parser_, read_row_texts)) {
      ++processed_;  // the row is completed by the next call
      return false;
    }
    rows_.push_back(read_row_texts(*parser_));
    ++processed_;
  }
  return true;
}

bool ProfileGenericListener::on_capture_objects_block(ReplyBlocks& blocks) {
  if (capture_objects_pending_) {
    if (blocks.empty()) return true;
    open_array(blocks);
    capture_objects_pending_ = false;
  }
  if (parser_ == nullptr) return true;
  if (!read_array_header()) return false;
  while (has_unread()) {
    if (!whole_element_available(*parser_, read_capture_object)) {
      ++processed_;
      return false;
    }
    capture_objects_.push_back(read_capture_object(*parser_));
  }
  return true;
}

}  // namespace sdk::dlms::classes
