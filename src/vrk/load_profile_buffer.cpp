#include "vrk/load_profile_buffer.h"

namespace sdk::vrk {

namespace {

// The first two bytes after the id of a capture-list or header reply.
constexpr std::size_t kReplyWordBytes = 2;

void no_payload(VrkSerializer&) {}

// A reply shorter than the counts it states is a parse error, never zeros.
template <typename Read>
void guarded(Read read) {
  try {
    read();
  } catch (const ByteBufferUnderflow&) {
    throw VrkClientParserError();
  }
}

}  // namespace

std::uint16_t entry_pages(std::uint16_t count) {
  return static_cast<std::uint16_t>((count + kEntriesPerPage - 1) / kEntriesPerPage);
}

LoadProfileBufferBase::LoadProfileBufferBase(VrkClient& client, std::uint16_t capture_id, std::uint16_t entries_id,
                                             std::uint16_t header_id)
    : client_(client), capture_id_(capture_id), entries_id_(entries_id), header_id_(header_id) {}

void LoadProfileBufferBase::read_capture_objects() {
  ByteBuffer& reply = client_.send_command(capture_id_, 0, 1, no_payload);
  guarded([&] {
    reply.skip(kReplyWordBytes);
    const std::uint16_t count = reply.get_u16_be();
    // Three bytes per entry: the count is checked against the reply first.
    if (reply.remaining() < std::size_t{count} * 3) throw ByteBufferUnderflow();
    for (std::uint16_t i = 0; i < count; ++i) {
      const std::uint16_t code = reply.get_u16_be();
      const std::uint8_t size = reply.get_u8();
      capture_entries_.push_back({code, size});
    }
  });
}

void LoadProfileBufferBase::read_header() {
  ByteBuffer& reply = client_.send_command(header_id_, 0, 1, no_payload);
  guarded([&] {
    reply.skip(kReplyWordBytes);
    if (reply.remaining() < 4) throw ByteBufferUnderflow();
    header_word_ = reply.get_u16_be();
    entry_count_ = reply.get_u16_be();
  });
  on_entry_count(entry_count_);
}

void LoadProfileBufferBase::read_entries() {
  if (entry_count_ == 0) throw VrkBufferWithNoDataException();
  // The count is read again after every page (a derived buffer may change
  // it); it is at most 65535, so the pages are bounded.
  for (std::uint16_t page = 0; page < entry_pages(entry_count_); ++page) {
    const std::uint32_t first = std::uint32_t{page} * kEntriesPerPage;
    const bool full = first + kEntriesPerPage <= entry_count_;
    const auto number = static_cast<std::uint16_t>(full ? kEntriesPerPage : entry_count_ % kEntriesPerPage);
    ByteBuffer& reply = client_.send_command(entries_id_, static_cast<std::uint16_t>(first), number, no_payload);
    on_entries_page(reply);
  }
  on_entries_done();
}

}  // namespace sdk::vrk
