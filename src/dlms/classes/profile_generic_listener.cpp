#include "dlms/classes/profile_generic_listener.h"

#include <utility>

#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/stream_reading.h"

namespace sdk::dlms::classes {

ProfileGenericListener::ProfileGenericListener() { started_ = true; }

void ProfileGenericListener::begin_buffer_read() {
  mode_ = kModeBuffer;
  rows_handed_on_.begin_read();
  DlmsClientListener::restart();
}

void ProfileGenericListener::begin_capture_objects_read() {
  mode_ = kModeCaptureObjects;
  capture_objects_handed_on_.begin_read();
  capture_objects_pending_ = true;
}

void ProfileGenericListener::restart() {
  header_read_ = false;  // not complete until the new reply is read
  if (mode_ == kModeCaptureObjects) {
    capture_objects_handed_on_.resume();
    capture_objects_pending_ = true;
    return;
  }
  rows_handed_on_.resume();
  DlmsClientListener::restart();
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
    rows_handed_on_.begin_reply();
    started_ = false;
  }
  if (parser_ == nullptr) return true;
  if (!read_array_header()) return false;
  while (has_unread()) {
    if (!whole_element_available(*parser_, read_row_texts)) {
      ++processed_;  // the row is completed by the next call
      return false;
    }
    Row row = read_row_texts(*parser_);
    if (rows_handed_on_.is_new()) rows_.push_back(std::move(row));
    ++processed_;
  }
  return true;
}

bool ProfileGenericListener::on_capture_objects_block(ReplyBlocks& blocks) {
  if (capture_objects_pending_) {
    if (blocks.empty()) return true;
    open_array(blocks);
    capture_objects_handed_on_.begin_reply();
    capture_objects_pending_ = false;
  }
  if (parser_ == nullptr) return true;
  if (!read_array_header()) return false;
  while (has_unread()) {
    if (!whole_element_available(*parser_, read_capture_object)) {
      ++processed_;
      return false;
    }
    CaptureObject object = read_capture_object(*parser_);
    if (capture_objects_handed_on_.is_new()) capture_objects_.push_back(std::move(object));
  }
  return true;
}

}  // namespace sdk::dlms::classes
