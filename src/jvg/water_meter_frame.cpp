#include "jvg/water_meter_frame.h"

#include <algorithm>

#include "codec/crc.h"

namespace sdk::jvg_water_meter {

namespace {

constexpr std::size_t kHeaderBytes = kLengthOffset + 2;
constexpr std::size_t kMinFrameBytes = kMinLength + kFrameOverheadBytes;

std::uint16_t read_be16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

framing::Judgement judge(const std::uint8_t* data, std::size_t count, std::size_t i, std::size_t area_bytes) {
  const std::size_t available = count - i;
  if (available < kHeaderBytes) return {framing::Verdict::undecided, 0, kMinFrameBytes - available};
  const std::uint16_t length = read_be16(data + i + kLengthOffset);
  const std::size_t size = std::size_t{length} + kFrameOverheadBytes;
  if (length < kMinLength || size >= area_bytes) return {};
  if (available < size) return {framing::Verdict::undecided, 0, size - available};
  if (data[i + size - 1] != kWaterMeterEndByte) return {};
  return {framing::Verdict::frame, size, 0};
}

}  // namespace

WaterMeterFrameScan scan_water_meter_frame(const std::uint8_t* data, std::size_t count, std::size_t area_bytes) {
  return framing::scan_first_frame(
      data, count, kWaterMeterStartByte,
      [area_bytes](const std::uint8_t* d, std::size_t n, std::size_t i) { return judge(d, n, i, area_bytes); });
}

ReplyHeader read_reply_header(const std::uint8_t* frame, std::size_t size) {
  ReplyHeader header;
  if (size < kMinFrameBytes) return header;
  header.start = frame[0];
  std::copy(frame + 1, frame + 1 + kMeterNumberBytes, header.meter_number.begin());
  std::copy(frame + 1 + kMeterNumberBytes, frame + kLengthOffset, header.password.begin());
  header.length = read_be16(frame + kLengthOffset);
  header.id = read_be16(frame + kIdOffset);
  header.end = frame[size - 1];
  const std::size_t crc_offset = size - 3;
  const std::uint16_t stored = static_cast<std::uint16_t>(frame[crc_offset] | (frame[crc_offset + 1] << 8));
  header.crc_matches = codec::crc16_table_initffff(frame, crc_offset) == stored;
  return header;
}

void put_crc_and_end(std::uint8_t* frame, std::size_t count) {
  const std::uint16_t crc = codec::crc16_table_initffff(frame, count);
  frame[count] = static_cast<std::uint8_t>(crc & 0xFF);
  frame[count + 1] = static_cast<std::uint8_t>(crc >> 8);
  frame[count + 2] = kWaterMeterEndByte;
}

}  // namespace sdk::jvg_water_meter
