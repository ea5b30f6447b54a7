#include "dlms/classes/profile_generic_listener.h"

#include <utility>

#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/stream_reading.h"

namespace sdk::dlms::classes {

ProfileGenericListener::ProfileGenericListener() { started_ = true; }

void ProfileGenericListener::begin_buffer_read() {
  mode_ = kModeBuffer;
  queue_->clear();
  rows_handed_on_.begin_read();
  DlmsClientListener::restart();
}

void ProfileGenericListener::begin_capture_objects_read() {
  mode_ = kModeCaptureObjects;
  queue_->clear();
  capture_objects_handed_on_.begin_read();
  capture_objects_pending_ = true;
}

void ProfileGenericListener::restart() {
  header_read_ = false;  // not complete until the new reply is read
  queue_->clear();       // the blocks of the aborted reply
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

void ProfileGenericListener::take_blocks(ReplyBlocks& blocks) {
  for (auto& block : blocks) queue_->push_back(std::move(block));
  blocks.clear();
}

// The response's array over the listener's queue, read in place so that the
// blocks are released as they are decoded.
void ProfileGenericListener::open_array() {
  parser_ = std::make_unique<DlmsParser>(queue_);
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
  take_blocks(blocks);
  if (started_) {
    if (queue_->empty()) return true;
    processed_ = 0;
    open_array();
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
  take_blocks(blocks);
  if (capture_objects_pending_) {
    if (queue_->empty()) return true;
    open_array();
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
