#pragma once
// Test support of the readings: load-profile blocks as a meter packs them: two 12-bit samples a, b in three
// bytes x y z with a = x + 256 * (y >> 4) and b = z + 256 * (y & 0x0F); a
// block's data from byte 5 is the 16-bit marker and 249 bytes of samples.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abnt/answers/load_profile_buffer.h"

namespace abnt_test {

constexpr std::size_t kSamplesPerBlock = 166;

inline std::vector<uint8_t> pack_samples(const std::vector<uint16_t>& samples) {
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    const uint16_t a = samples[i], b = samples[i + 1];
    bytes.push_back(static_cast<uint8_t>(a & 0xFF));
    bytes.push_back(static_cast<uint8_t>(((a >> 8) << 4) | (b >> 8)));
    bytes.push_back(static_cast<uint8_t>(b & 0xFF));
  }
  return bytes;
}

// Samples of block `block`: spread over all twelve bits, signs included.
inline std::vector<uint16_t> block_samples(std::size_t block) {
  std::vector<uint16_t> samples;
  for (std::size_t i = 0; i < kSamplesPerBlock; ++i) {
    samples.push_back(static_cast<uint16_t>((block * kSamplesPerBlock + i) * 37 % 4096));
  }
  return samples;
}

// Data from byte 5 of one block.
inline std::vector<uint8_t> block_data(std::size_t block, uint16_t marker) {
  std::vector<uint8_t> data{static_cast<uint8_t>(marker >> 8), static_cast<uint8_t>(marker)};
  const auto packed = pack_samples(block_samples(block));
  data.insert(data.end(), packed.begin(), packed.end());
  return data;
}

inline std::string hex_text(const uint8_t* bytes, std::size_t n) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 0x0F];
  }
  return text;
}

inline std::string hex_text(const std::vector<uint8_t>& bytes, std::size_t from = 0) {
  return from >= bytes.size() ? std::string() : hex_text(bytes.data() + from, bytes.size() - from);
}

// Keeps every record handed on (taken from the queue's back) and counts finish().
class RecordingProfile : public sdk::abnt::LoadProfileBufferBase {
 public:
  using LoadProfileBufferBase::LoadProfileBufferBase;
  using LoadProfileBufferBase::parse_block;

  std::vector<sdk::abnt::LoadProfileRecord> records;
  int finishes = 0;

 protected:
  void decode_records(std::deque<sdk::abnt::LoadProfileRecord>& queue) override {
    records.push_back(queue.back());
    queue.pop_back();
  }
  void finish() override { ++finishes; }
};

// The records handed on hold the first `count` samples of blocks 0, 1, ...
// (as made by block_samples), whole records only.
inline void expect_block_samples(const std::vector<sdk::abnt::LoadProfileRecord>& records, std::size_t count) {
  ASSERT_EQ(records.size(), count / 3);
  for (std::size_t n = 0; n < records.size() * 3; ++n) {
    const sdk::abnt::LoadProfileSample expected(block_samples(n / kSamplesPerBlock)[n % kSamplesPerBlock]);
    const sdk::abnt::LoadProfileSample& got = records[n / 3][n % 3];
    ASSERT_EQ(got.value, expected.value) << "sample " << n;
    ASSERT_EQ(got.valid, expected.valid) << "sample " << n;
  }
}

}  // namespace abnt_test
