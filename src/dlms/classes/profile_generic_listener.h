#pragma once
// Decodes a profile's buffer rows and capture objects while the GET's blocks
// arrive, so that a family can stream a long profile without holding it.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "dlms/classes/handed_on_count.h"
#include "dlms/client/dlms_client.h"
#include "dlms/parser.h"
#include "dlms/property/cosem_property.h"

namespace sdk::dlms::classes {

class ProfileGenericListener : public virtual DlmsClientListener {
 public:
  using Row = std::vector<std::string>;
  static constexpr int32_t kModeBuffer = 0;
  static constexpr int32_t kModeCaptureObjects = 1;

  ProfileGenericListener();
  ~ProfileGenericListener() override = default;

  // Decodes every whole row available; false when the data end inside an
  // element (the next call completes it, across the block boundary).
  // An empty array raises DlmsExceptionProfileGenericBufferWithNoData.
  virtual bool on_buffer_block(ReplyBlocks& blocks);
  virtual std::deque<Row>& rows() { return rows_; }
  virtual std::deque<CaptureObject>& capture_objects() { return capture_objects_; }
  virtual bool on_capture_objects_block(ReplyBlocks& blocks);
  // Element count of the current response's array header.
  virtual uint32_t entries() const { return entries_; }
  virtual uint32_t processed() const { return processed_; }

  int32_t mode() const { return mode_; }
  void set_mode(int32_t mode) { mode_ = mode; }
  // A new buffer read: the next block starts a fresh array (mode 0).
  void begin_buffer_read();
  // A new capture-object read (mode 1).
  void begin_capture_objects_read();
  // True when the last response was decoded to its end.
  bool complete();
  // The GET of the current mode was sent again: its reply is parsed afresh
  // and the elements already queued are not queued a second time.
  void restart() override;

 protected:
  int32_t mode_ = kModeBuffer;

 private:
  // Moves the client's blocks to the end of the listener's own queue.
  void take_blocks(ReplyBlocks& blocks);
  void open_array();
  bool read_array_header();
  bool has_unread();

  std::deque<CaptureObject> capture_objects_;
  std::deque<Row> rows_;
  // The reply's blocks not yet decoded, shared with the parser: the client's
  // queue may be gone when complete() is asked.
  std::shared_ptr<ReplyBlocks> queue_ = std::make_shared<ReplyBlocks>();
  std::unique_ptr<DlmsParser> parser_;
  HandedOnCount rows_handed_on_;
  HandedOnCount capture_objects_handed_on_;
  bool capture_objects_pending_ = true;
  bool header_read_ = false;
  uint32_t entries_ = 0;
  uint32_t processed_ = 0;
};

// Ignores the data: its queues stay empty.
class ProfileGenericListenerEmpty : public ProfileGenericListener, public virtual DlmsClientListener {
 public:
  bool on_data(ReplyBlocks&) override { return true; }
};

}  // namespace sdk::dlms::classes
