#pragma once
// Reading skeleton of one load-profile group over the Vrk protocol: the
// group's captured quantities, the buffer header with the number of stored
// entries, and the entries in pages of at most nine, each handed to a
// virtual operation of the derived buffer.
#include <cstdint>
#include <deque>

#include "bytes/byte_buffer.h"
#include "vrk/vrk_client.h"

namespace sdk::vrk {

// Entries the meter returns in one page.
constexpr std::uint16_t kEntriesPerPage = 9;

struct CaptureEntry {
  std::uint16_t code;
  std::uint8_t size;
};

class LoadProfileBufferBase {
 public:
  LoadProfileBufferBase(VrkClient& client, std::uint16_t capture_id, std::uint16_t entries_id, std::uint16_t header_id);
  virtual ~LoadProfileBufferBase() = default;
  LoadProfileBufferBase(const LoadProfileBufferBase&) = delete;
  LoadProfileBufferBase& operator=(const LoadProfileBufferBase&) = delete;

  // Order of use: read_capture_objects, on_capture_objects, read_header, read_entries.
  void read_capture_objects();
  void read_header();
  // Raises VrkBufferWithNoDataException, sending nothing, when the buffer holds no entry.
  void read_entries();

  // Turns the capture entries into the buffer's columns.
  virtual void on_capture_objects() = 0;
  // One page; the reader stands right after the reply's id.
  virtual void on_entries_page(ByteBuffer& reply) = 0;
  virtual void on_entry_count(std::uint16_t count) = 0;
  virtual void on_entries_done() = 0;

  const std::deque<CaptureEntry>& capture_entries() const { return capture_entries_; }
  std::uint16_t header_word() const { return header_word_; }
  std::uint16_t entry_count() const { return entry_count_; }

 protected:
  std::deque<CaptureEntry> capture_entries_;
  std::uint16_t header_word_ = 0;
  std::uint16_t entry_count_ = 0;

 private:
  VrkClient& client_;
  std::uint16_t capture_id_;
  std::uint16_t entries_id_;
  std::uint16_t header_id_;
};

// Pages needed for `count` entries.
std::uint16_t entry_pages(std::uint16_t count);

}  // namespace sdk::vrk
