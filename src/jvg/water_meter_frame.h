#pragma once
// Frame format of the residential water meter's two protocols (Jvg and Vrk),
// requests and replies alike:
//   A5  meter number(7)  password(3)  L(2, big-endian)  id(2, big-endian)
//   body(L - 2)  CRC-16/MODBUS(2, low first)  5A
// L counts the bytes from the id up to the CRC; the CRC covers everything
// before it; a frame is L + 16 bytes. No I/O: bytes in, bytes out.
#include <array>
#include <cstddef>
#include <cstdint>

#include "bytes/frame_scan.h"

namespace sdk::jvg_water_meter {

// Every frame sent or received fits one area of this size.
constexpr std::size_t kWaterMeterAreaBytes = 500;
constexpr std::uint8_t kWaterMeterStartByte = 0xA5;
constexpr std::uint8_t kWaterMeterEndByte = 0x5A;
// Sent ahead of a frame to a meter that may be asleep.
constexpr std::size_t kPreambleBytes = 1000;
constexpr std::uint8_t kPreambleByte = 0x1F;

constexpr std::size_t kMeterNumberBytes = 7;
constexpr std::size_t kPasswordBytes = 3;
constexpr std::size_t kLengthOffset = 11;
constexpr std::size_t kIdOffset = 13;
// Bytes of a frame besides the L counted ones: start, number, password, L,
// CRC, end.
constexpr std::size_t kFrameOverheadBytes = 16;
// L covers the id at least.
constexpr std::uint16_t kMinLength = 2;

using MeterNumber = std::array<std::uint8_t, kMeterNumberBytes>;
using MeterPassword = std::array<std::uint8_t, kPasswordBytes>;

// frame or need_more (the scanner never rejects: the CRC is the reply
// check's to judge).
using WaterMeterFrameScan = framing::Scan;

// The first position holding A5, a length of at least 2, a frame that fits
// the area and ends with 5A. Its CRC is judged by the reply check, not here.
// A start byte whose frame is not complete yet does not hide a later one.
WaterMeterFrameScan scan_water_meter_frame(const std::uint8_t* data, std::size_t count,
                                           std::size_t area_bytes = kWaterMeterAreaBytes);

// The fields of a reply frame that the protocols check, in frame order.
struct ReplyHeader {
  std::uint8_t start = 0;
  MeterNumber meter_number{};
  MeterPassword password{};
  std::uint16_t length = 0;
  std::uint16_t id = 0;
  std::uint8_t end = 0;
  bool crc_matches = false;
};

// Reads the header of a frame of `size` bytes found by the scanner (size is
// L + 16 and at least 18). Nothing outside [frame, frame + size) is read.
ReplyHeader read_reply_header(const std::uint8_t* frame, std::size_t size);

// CRC-16/MODBUS of the first `count` bytes, appended low byte first, then the end byte.
void put_crc_and_end(std::uint8_t* frame, std::size_t count);

}  // namespace sdk::jvg_water_meter
