#pragma once
// Failure of an HDLC frame check, with the code of the check that failed.
#include <cstdint>
#include <exception>

namespace sdk::dlms::link_layer {

enum HdlcErrorCode : int {
  kHdlcMalformedFrame = 1,
  kHdlcInvalidFrameFormat = 2,
  kHdlcInvalidClientAddress = 3,
  kHdlcInvalidServerAddress = 4,
  kHdlcInvalidCommand = 5,
  kHdlcInvalidLlc = 6,
  kHdlcInvalidHcs = 7,
  kHdlcInvalidFcs = 8,
  kHdlcInvalidGatewayFrame = 9,
  kHdlcReceivedReady = 10,     // the reply was an RR frame
  kHdlcDisconnectedMode = 11,  // the reply was a DM frame
};

class HdlcException : public std::exception {
 public:
  explicit HdlcException(int code) : code_(code) {}
  int code() const { return code_; }
  const char* what() const noexcept override { return "HdlcException"; }

 private:
  int code_;
};

}  // namespace sdk::dlms::link_layer
