#include "abnt/answers/load_profile_buffer.h"

#include <map>
#include <stdexcept>

namespace sdk::abnt {

namespace {

// Command of each channel group.
const std::map<int32_t, uint8_t> kLoadProfileCommands = {{0, 0x52}, {1, 0x52}, {2, 0x52}};

uint8_t load_profile_command(int32_t channel_group) {
  const auto found = kLoadProfileCommands.find(channel_group);
  if (found == kLoadProfileCommands.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

// A block marker of 0x1000 or more marks the last block.
constexpr uint16_t kLastBlockMarker = 0x1000;

}  // namespace

LoadProfileSample::LoadProfileSample(uint16_t raw)
    : value(static_cast<int16_t>((raw & 0x800) != 0 ? -static_cast<int16_t>(raw & 0x7FF) : raw)), valid(raw != 0x800) {}

LoadProfileBufferBase::LoadProfileBufferBase(AbntClient* client, const int32_t& channel_group, uint32_t limit,
                                             uint32_t max_blocks)
    : limit_(limit), client_(client), channel_group_(channel_group), max_blocks_(max_blocks) {}

void LoadProfileBufferBase::read() {
  const uint8_t command = load_profile_command(channel_group_);
  uint32_t blocks = 0;
  while (!done_) {
    if (blocks == max_blocks_) throw AbntParserError();
    ++blocks;
    if (first_) {
      first_ = false;
      done_ = parse_block(client_->execute(command, [](AbntSerializer&) {}));
    } else {
      done_ = parse_block(client_->read_next_block(command));
    }
  }
}

bool LoadProfileBufferBase::parse_block(ByteBuffer r) {
  r.skip(4);  // serial number
  const uint16_t marker = r.get_u16_be();
  // Groups x y z of three bytes carry x + 256 * (y >> 4) and z + 256 * (y & 0x0F);
  // they are taken two bytes at a time, so a group may span two reads (and,
  // in principle, two blocks).
  while (r.remaining() > 3 && count_ < limit_) {
    const uint16_t word = r.get_u16_be();
    const uint8_t high = static_cast<uint8_t>(word >> 8);
    const uint8_t low = static_cast<uint8_t>(word);
    if (pending_byte_ == kNoPendingByte && pending_nibble_ == kNoPendingNibble) {
      add_sample(static_cast<uint16_t>(high + 256 * (low >> 4)));
      pending_nibble_ = low & 0x0F;
    } else if (pending_byte_ == kNoPendingByte) {
      add_sample(static_cast<uint16_t>(pending_nibble_ * 256 + high));
      pending_byte_ = low;
      pending_nibble_ = kNoPendingNibble;
    } else {
      add_sample(static_cast<uint16_t>(pending_byte_ + 256 * (high >> 4)));
      add_sample(word & 0x0FFF);
      pending_byte_ = kNoPendingByte;
    }
  }
  // The block's last byte completes the group whose nibble is pending. When
  // the limit ended the loop, nothing more is a sample.
  if (count_ < limit_ && pending_nibble_ != kNoPendingNibble && r.remaining() > 0) {
    add_sample(static_cast<uint16_t>(pending_nibble_ * 256 + r.get_u8()));
    pending_nibble_ = kNoPendingNibble;
  }
  if (marker >= kLastBlockMarker) {
    finish();
    return true;
  }
  return false;
}

void LoadProfileBufferBase::add_sample(uint16_t raw) {
  if (count_ >= limit_) return;  // the second sample of a word past the limit
  const uint32_t position = count_ % 3;
  current_[position] = LoadProfileSample(raw);
  ++count_;
  if (position == 2) {
    records_.push_back(current_);
    decode_records(records_);
    current_ = LoadProfileRecord{LoadProfileSample(0), LoadProfileSample(), LoadProfileSample()};
  }
}

}  // namespace sdk::abnt
