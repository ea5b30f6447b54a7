#include "dlms/hdlc/gateway_header.h"

#include "dlms/dlms_exception.h"

namespace sdk::dlms::link_layer {

namespace {
constexpr std::uint8_t kGatewayTag = 0xE6;
constexpr std::uint8_t kGatewayNetwork = 0x00;
constexpr std::size_t kFixedPrefixBytes = 3;

void check_address_length(std::size_t length) {
  if (length > GatewayHeader::kMaxAddressLength) throw DLMSErrorInvalidArgumentException();
}
}  // namespace

GatewayHeader::GatewayHeader(bool enabled, std::vector<std::uint8_t> address)
    : enabled_(enabled), address_(std::move(address)) {
  check_address_length(address_.size());
}

GatewayHeader GatewayHeader::from_settings(const DlmsClientSettings& settings) {
  const auto& serial = settings.meter_serial_number();
  return GatewayHeader(settings.gateway() && serial.has_value(), serial.value_or(std::vector<std::uint8_t>{}));
}

void GatewayHeader::set_address(const std::string& text) {
  check_address_length(text.size());
  address_.assign(text.begin(), text.end());
}

std::uint16_t GatewayHeader::prefix_length() const {
  return enabled_ ? static_cast<std::uint16_t>(address_.size() + kFixedPrefixBytes) : 0;
}

void GatewayHeader::append_prefix(std::vector<std::uint8_t>& out) const {
  if (!enabled_) return;
  out.push_back(kGatewayTag);
  out.push_back(kGatewayNetwork);
  out.push_back(static_cast<std::uint8_t>(address_.size()));
  out.insert(out.end(), address_.begin(), address_.end());
}

void GatewayHeader::strip_reply(std::vector<std::uint8_t>& apdu) const {
  if (!enabled_) return;
  const std::size_t prefix = prefix_length();
  if (apdu.size() < prefix) throw DlmsGatewayErrorResponseIsNotFromGatewayMeter();
  apdu.erase(apdu.begin(), apdu.begin() + static_cast<long>(prefix));
}

}  // namespace sdk::dlms::link_layer
