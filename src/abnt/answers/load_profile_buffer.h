#pragma once
// The load-profile memory of an ABNT meter, read as the multi-block answer of
// command 0x52: 12-bit samples packed three bytes to two, grouped three by
// three into records that a derived class turns into its intervals.
#include <array>
#include <cstdint>
#include <deque>

#include "abnt/abnt_client.h"
#include "abnt/abnt_exceptions.h"
#include "bytes/byte_buffer.h"

namespace sdk::abnt {

// A 12-bit field in sign and magnitude; minus zero (0x800) marks a missing sample.
struct LoadProfileSample {
  LoadProfileSample() = default;
  explicit LoadProfileSample(uint16_t raw);

  int16_t value = 0;
  bool valid = false;
};

// Three samples in arrival order.
using LoadProfileRecord = std::array<LoadProfileSample, 3>;

class LoadProfileBufferBase {
 public:
  // Blocks one reading may take: a meter that never marks its last block
  // cannot keep a call going (2048 blocks hold 339,968 samples).
  static constexpr uint32_t kDefaultMaxBlocks = 2048;

  // The client stays open and outlives the reading. A channel group other
  // than 0, 1 or 2 is refused by read() before anything is sent.
  LoadProfileBufferBase(AbntClient* client, const int32_t& channel_group, uint32_t limit,
                        uint32_t max_blocks = kDefaultMaxBlocks);
  LoadProfileBufferBase(const LoadProfileBufferBase&) = delete;
  LoadProfileBufferBase& operator=(const LoadProfileBufferBase&) = delete;

  // Reads and unpacks the whole answer: the first block by the command, each
  // further one by an ACK, until the block marked last. Link failures pass
  // through; records already handed on stay delivered. A reading that is not
  // over after max_blocks blocks raises AbntParserError.
  void read();

  uint32_t sample_count() const { return count_; }

 protected:
  ~LoadProfileBufferBase() = default;

  // Called with the queue of complete records each time one is added; the
  // derived class takes records from the back.
  virtual void decode_records(std::deque<LoadProfileRecord>& records) = 0;
  // Called once, after the last block has been unpacked.
  virtual void finish() = 0;

  // Unpacks one block (reader at byte 1); true for the last block.
  bool parse_block(ByteBuffer reader);

 private:
  static constexpr uint16_t kNoPendingByte = 0xFFFF;
  static constexpr uint8_t kNoPendingNibble = 0xFF;

  void add_sample(uint16_t raw);

  std::deque<LoadProfileRecord> records_;
  LoadProfileRecord current_{};
  uint32_t limit_;
  uint32_t count_ = 0;
  uint16_t pending_byte_ = kNoPendingByte;
  uint8_t pending_nibble_ = kNoPendingNibble;
  AbntClient* client_;
  int32_t channel_group_;
  uint32_t max_blocks_;
  bool first_ = true;
  bool done_ = false;
};

}  // namespace sdk::abnt
