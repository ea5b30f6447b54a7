#pragma once
// Header only: the special-command listeners count their elements the same way.
#include <cstdint>

namespace sdk::dlms::classes {

// Elements of one read handed on so far. After a reconnect the client sends
// the same GET again and restarts the listener: the new reply is decoded from
// its start, and its first elements, already handed on, are passed over.
class HandedOnCount {
 public:
  // A new read: nothing handed on yet.
  void begin_read() {
    handed_on_ = 0;
    resuming_ = false;
  }
  // The read starts over on a re-sent request; the count is kept.
  void resume() { resuming_ = true; }
  // A reply is decoded from its first element.
  void begin_reply() {
    if (!resuming_) handed_on_ = 0;
    resuming_ = false;
    decoded_ = 0;
  }
  // Counts one whole element decoded; true when it was not handed on before.
  bool is_new() {
    ++decoded_;
    if (decoded_ <= handed_on_) return false;
    handed_on_ = decoded_;
    return true;
  }
  uint32_t handed_on() const { return handed_on_; }

 private:
  uint32_t handed_on_ = 0;
  uint32_t decoded_ = 0;
  bool resuming_ = false;
};

}  // namespace sdk::dlms::classes
