#include "jvd/jvd_frame.h"

namespace sdk::jvd {

namespace {

constexpr std::size_t kMinFrameBytes = kJvdMinLength + 4;

framing::Judgement judge(const std::uint8_t* data, std::size_t count, std::size_t i, std::size_t area_bytes) {
  const std::size_t available = count - i;
  if (available < 2) return {framing::Verdict::undecided, 0, kMinFrameBytes - available};
  const std::uint8_t length = data[i + 1];
  const std::size_t size = std::size_t{length} + 4;
  if (length < kJvdMinLength || size >= area_bytes) return {};
  if (available < size) return {framing::Verdict::undecided, 0, size - available};
  if (data[i + size - 1] != kJvdEndByte) return {};
  const bool sum_ok = jvd_checksum(data + i + 2, length) == data[i + size - 2];
  return {sum_ok ? framing::Verdict::frame : framing::Verdict::rejected, size, 0};
}

}  // namespace

std::uint8_t jvd_checksum(const std::uint8_t* bytes, std::size_t count) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += bytes[i];
  return static_cast<std::uint8_t>(sum & 0xFF);
}

JvdFrameScan scan_jvd_frame(const std::uint8_t* data, std::size_t count, std::size_t area_bytes) {
  return framing::scan_first_frame(
      data, count, kJvdStartByte,
      [area_bytes](const std::uint8_t* d, std::size_t n, std::size_t i) { return judge(d, n, i, area_bytes); });
}

}  // namespace sdk::jvd
