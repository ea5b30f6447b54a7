#include "dlms/wrapper/wrapper_frame.h"

namespace sdk::dlms::link_layer {

namespace {
std::uint16_t read_be16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

void put_be16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}
}  // namespace

std::vector<std::uint8_t> encode_wrapper_frame(const std::vector<std::uint8_t>& data) {
  if (data.size() > kWrapperMaxDataBytes) throw WrapperFrameError("APDU too long");
  std::vector<std::uint8_t> frame;
  frame.reserve(kWrapperHeaderBytes + data.size());
  put_be16(frame, kWrapperVersion);
  put_be16(frame, kWrapperPort);
  put_be16(frame, kWrapperPort);
  put_be16(frame, static_cast<std::uint16_t>(data.size()));
  frame.insert(frame.end(), data.begin(), data.end());
  return frame;
}

std::size_t wrapper_frame_size(const std::uint8_t* received) { return kWrapperHeaderBytes + read_be16(received + 6); }

bool wrapper_frame_complete(const std::uint8_t* received, std::size_t count) {
  return count >= kWrapperHeaderBytes && count >= wrapper_frame_size(received);
}

void check_wrapper_header(const std::uint8_t* header) {
  if (read_be16(header) != kWrapperVersion) throw WrapperFrameError("Invalid Layer Version");
  if (read_be16(header + 2) != kWrapperPort) throw WrapperFrameError("Invalid Destination Address");
  if (read_be16(header + 4) != kWrapperPort) throw WrapperFrameError("Invalid Source Address");
}

}  // namespace sdk::dlms::link_layer
