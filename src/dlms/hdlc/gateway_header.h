#pragma once
// Prefix naming the target meter in front of every APDU sent through a DLMS
// gateway, and its removal from every reply.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "dlms/client_settings.h"

namespace sdk::dlms {

// A reply too short to hold the gateway prefix.
class DlmsGatewayErrorResponseIsNotFromGatewayMeter : public std::exception {
 public:
  const char* what() const noexcept override { return "DlmsGatewayErrorResponseIsNotFromGatewayMeter"; }
};

}  // namespace sdk::dlms

namespace sdk::dlms::link_layer {

class GatewayHeader {
 public:
  // The prefix holds the address length in one byte.
  static constexpr std::size_t kMaxAddressLength = 255;

  GatewayHeader() = default;
  // Longer addresses raise DLMSErrorInvalidArgumentException.
  GatewayHeader(bool enabled, std::vector<std::uint8_t> address);
  // On when the settings ask for a gateway and name the meter.
  static GatewayHeader from_settings(const DlmsClientSettings& settings);

  bool enabled() const { return enabled_; }
  const std::vector<std::uint8_t>& address() const { return address_; }
  void set_address(const std::string& text);

  // E6 00 <length> <address>; 0 bytes when off.
  std::uint16_t prefix_length() const;
  void append_prefix(std::vector<std::uint8_t>& out) const;
  // Removes the prefix from a received APDU (its bytes are not compared);
  // a reply shorter than the prefix raises
  // DlmsGatewayErrorResponseIsNotFromGatewayMeter.
  void strip_reply(std::vector<std::uint8_t>& apdu) const;

 private:
  bool enabled_ = false;
  std::vector<std::uint8_t> address_;
};

}  // namespace sdk::dlms::link_layer
