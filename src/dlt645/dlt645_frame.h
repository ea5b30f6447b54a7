#pragma once
// DL/T 645-2007 frame, both directions:
//   68  A0..A5  68  control  L  data(L, each byte + 0x33)  sum  16
// with sum the low 8 bits of the bytes from the first 68 through the data.
// Meters may send wake-up bytes (FE) before the first 68; the scanner skips
// them like any other noise. No I/O here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bytes/frame_scan.h"

namespace sdk::dlt645 {

using MeterAddress = std::array<std::uint8_t, 6>;

constexpr std::uint8_t kDlt645StartByte = 0x68;
constexpr std::uint8_t kDlt645EndByte = 0x16;
constexpr std::uint8_t kDlt645DataOffset = 0x33;
// Start, address, start, control, length: the bytes before the data.
constexpr std::size_t kDlt645HeaderBytes = 10;
// Header, sum and end around the data.
constexpr std::size_t kDlt645FrameOverheadBytes = kDlt645HeaderBytes + 2;
// Every frame sent or received fits one area of this size.
constexpr std::size_t kDlt645AreaBytes = 250;
constexpr std::size_t kDlt645MaxDataBytes = kDlt645AreaBytes - kDlt645FrameOverheadBytes;

// Bits of the control byte.
constexpr std::uint8_t kDlt645FunctionMask = 0x1F;
constexpr std::uint8_t kDlt645FollowUpBit = 0x20;
constexpr std::uint8_t kDlt645AbnormalBit = 0x40;
constexpr std::uint8_t kDlt645FromMeterBit = 0x80;

// Low 8 bits of the sum of `count` bytes.
std::uint8_t dlt645_byte_sum(const std::uint8_t* bytes, std::size_t count);
// Every byte plus / minus 0x33, modulo 256.
std::vector<std::uint8_t> dlt645_add_33(const std::uint8_t* bytes, std::size_t count);
std::vector<std::uint8_t> dlt645_subtract_33(const std::uint8_t* bytes, std::size_t count);

// The whole frame for the data field bytes (before the 0x33 is added).
// More than kDlt645MaxDataBytes raises std::length_error: the length byte
// never counts bytes that are not sent.
std::vector<std::uint8_t> build_dlt645_frame(const MeterAddress& address, std::uint8_t control,
                                             const std::vector<std::uint8_t>& data);

// frame: a frame with a good sum and end byte lies at [start, start + size);
// need_more: none yet. A start byte whose frame fails its sum or end byte is
// passed over (noise that happens to hold 68), so a later frame is still found.
using Dlt645FrameScan = framing::Scan;
Dlt645FrameScan scan_dlt645_frame(const std::uint8_t* data, std::size_t count);

// What a found frame holds; `data` is the data field with the 0x33 removed.
struct Dlt645Frame {
  MeterAddress address{};
  std::uint8_t control = 0;
  std::vector<std::uint8_t> data;

  std::uint8_t function_code() const { return control & kDlt645FunctionMask; }
  bool follow_up() const { return (control & kDlt645FollowUpBit) != 0; }
  bool abnormal() const { return (control & kDlt645AbnormalBit) != 0; }
  bool from_meter() const { return (control & kDlt645FromMeterBit) != 0; }
};

// Decodes the frame that a `frame` scan found at `frame_start`.
Dlt645Frame decode_dlt645_frame(const std::uint8_t* frame_start, std::size_t size);

}  // namespace sdk::dlt645
