#include "dlt645/dlt645_frame.h"

#include <stdexcept>

namespace sdk::dlt645 {

namespace {

constexpr std::size_t kSecondStartOffset = 7;
constexpr std::size_t kControlOffset = 8;
constexpr std::size_t kLengthOffset = 9;

framing::Judgement judge(const std::uint8_t* data, std::size_t count, std::size_t i) {
  const std::size_t available = count - i;
  if (available <= kLengthOffset) {
    // Not enough to see the length yet; a wrong second start byte ends it early.
    if (available > kSecondStartOffset && data[i + kSecondStartOffset] != kDlt645StartByte) return {};
    return {framing::Verdict::undecided, 0, kDlt645FrameOverheadBytes - available};
  }
  if (data[i + kSecondStartOffset] != kDlt645StartByte) return {};
  const std::size_t size = kDlt645FrameOverheadBytes + data[i + kLengthOffset];
  if (size > kDlt645AreaBytes) return {};
  if (available < size) return {framing::Verdict::undecided, 0, size - available};
  const bool sum_ok = dlt645_byte_sum(data + i, size - 2) == data[i + size - 2];
  if (!sum_ok || data[i + size - 1] != kDlt645EndByte) return {};
  return {framing::Verdict::frame, size, 0};
}

std::vector<std::uint8_t> shifted(const std::uint8_t* bytes, std::size_t count, int offset) {
  std::vector<std::uint8_t> out(bytes, bytes + count);
  for (std::uint8_t& b : out) b = static_cast<std::uint8_t>(b + offset);
  return out;
}

}  // namespace

std::uint8_t dlt645_byte_sum(const std::uint8_t* bytes, std::size_t count) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += bytes[i];
  return static_cast<std::uint8_t>(sum & 0xFF);
}

std::vector<std::uint8_t> dlt645_add_33(const std::uint8_t* bytes, std::size_t count) {
  return shifted(bytes, count, kDlt645DataOffset);
}

std::vector<std::uint8_t> dlt645_subtract_33(const std::uint8_t* bytes, std::size_t count) {
  return shifted(bytes, count, -kDlt645DataOffset);
}

std::vector<std::uint8_t> build_dlt645_frame(const MeterAddress& address, std::uint8_t control,
                                             const std::vector<std::uint8_t>& data) {
  if (data.size() > kDlt645MaxDataBytes) throw std::length_error("DL/T 645 data field too long");
  std::vector<std::uint8_t> frame;
  frame.reserve(kDlt645FrameOverheadBytes + data.size());
  frame.push_back(kDlt645StartByte);
  frame.insert(frame.end(), address.begin(), address.end());
  frame.push_back(kDlt645StartByte);
  frame.push_back(control);
  frame.push_back(static_cast<std::uint8_t>(data.size()));
  const std::vector<std::uint8_t> field = dlt645_add_33(data.data(), data.size());
  frame.insert(frame.end(), field.begin(), field.end());
  frame.push_back(dlt645_byte_sum(frame.data(), frame.size()));
  frame.push_back(kDlt645EndByte);
  return frame;
}

Dlt645FrameScan scan_dlt645_frame(const std::uint8_t* data, std::size_t count) {
  return framing::scan_first_frame(data, count, kDlt645StartByte, judge);
}

Dlt645Frame decode_dlt645_frame(const std::uint8_t* frame_start, std::size_t size) {
  if (size < kDlt645FrameOverheadBytes || size != kDlt645FrameOverheadBytes + frame_start[kLengthOffset]) {
    throw std::invalid_argument("not a scanned DL/T 645 frame");
  }
  Dlt645Frame frame;
  for (std::size_t k = 0; k < frame.address.size(); ++k) frame.address[k] = frame_start[1 + k];
  frame.control = frame_start[kControlOffset];
  frame.data = dlt645_subtract_33(frame_start + kDlt645HeaderBytes, frame_start[kLengthOffset]);
  return frame;
}

}  // namespace sdk::dlt645
