#pragma once
// The 8-byte wrapper header of the DLMS/COSEM transport layer for IP networks
// (version, source wPort, destination wPort, length; all big-endian). No I/O.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdk::dlms::link_layer {

constexpr std::size_t kWrapperHeaderBytes = 8;
// The 16-bit length field bounds the data of a frame, so a receive area of
// this size holds any frame a meter may send, whatever PDU size it uses.
constexpr std::size_t kWrapperMaxDataBytes = 0xFFFF;
constexpr std::size_t kWrapperFrameAreaBytes = kWrapperHeaderBytes + kWrapperMaxDataBytes;
constexpr std::uint16_t kWrapperVersion = 1;
constexpr std::uint16_t kWrapperPort = 1;

// what() is "Wrapper Frame Error " followed by the detail.
class WrapperFrameError : public std::exception {
 public:
  explicit WrapperFrameError(const std::string& detail) : text_("Wrapper Frame Error " + detail) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

// Header then data. Data longer than the length field can announce raises
// WrapperFrameError("APDU too long") before anything is built.
std::vector<std::uint8_t> encode_wrapper_frame(const std::vector<std::uint8_t>& data);

// True once `count` bytes hold the header and the data its length announces.
bool wrapper_frame_complete(const std::uint8_t* received, std::size_t count);
// Length announced by a complete header.
std::size_t wrapper_frame_size(const std::uint8_t* received);

// Version, then the two wPorts must be 1; raises WrapperFrameError with
// "Invalid Layer Version", "Invalid Destination Address" or
// "Invalid Source Address".
void check_wrapper_header(const std::uint8_t* header);

}  // namespace sdk::dlms::link_layer
