#pragma once
// Jvd frame format, both directions:
//   7E  L  control  destination(2, low first)  source(2, low first)  data(n)  sum  E7
// with L = 5 + n (control to last data byte) and sum the 8-bit sum of those
// L bytes. No I/O: the scanner finds a frame in received bytes.
#include <cstddef>
#include <cstdint>

#include "bytes/frame_scan.h"

namespace sdk::jvd {

// Every frame sent or received fits one area of this size.
constexpr std::size_t kJvdAreaBytes = 250;
constexpr std::uint8_t kJvdStartByte = 0x7E;
constexpr std::uint8_t kJvdEndByte = 0xE7;
// start, L, control, destination, source
constexpr std::size_t kJvdHeaderBytes = 7;
// L counts the control code and both addresses at least.
constexpr std::uint8_t kJvdMinLength = 5;
// A reply carries the request's control code with this bit set.
constexpr std::uint8_t kJvdReplyBit = 0x80;

// The 8-bit sum of count bytes.
std::uint8_t jvd_checksum(const std::uint8_t* bytes, std::size_t count);

// frame: a frame with a good sum; rejected: the first complete frame has a
// wrong sum; need_more: no complete frame yet.
using JvdFrameScan = framing::Scan;

// The first position holding 7E, a length of at least 5, a frame that fits
// the area and ends with E7 is the frame; its sum decides between `frame` and
// `bad_checksum`, and a bad sum ends the search even if a good frame follows.
// A start byte whose frame is not complete yet does not hide a later one.
JvdFrameScan scan_jvd_frame(const std::uint8_t* data, std::size_t count, std::size_t area_bytes = kJvdAreaBytes);

}  // namespace sdk::jvd
