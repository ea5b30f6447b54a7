#include "dlms/wrapper/wrapper_link_layer.h"

#include <algorithm>

#include "phy/phy_exceptions.h"

namespace sdk::dlms::link_layer {

WrapperLinkLayer::WrapperLinkLayer(PhyHandle& phy, const DlmsClientSettings& settings)
    : LinkLayer(settings),
      phy_(phy),
      reply_timeout_(settings.response_timeout() != 0 ? settings.response_timeout() : kDefaultReplyTimeoutSeconds) {}

void WrapperLinkLayer::prepare_information_frame(const std::uint8_t* data, std::uint16_t length, bool) {
  std::vector<std::uint8_t> payload;
  GatewayHeader(gateway_enabled(), gateway_address()).append_prefix(payload);
  payload.insert(payload.end(), data, data + length);
  send_frame_ = encode_wrapper_frame(payload);
}

void WrapperLinkLayer::send_information_frame() {
  phy_->write(send_frame_.data(), static_cast<std::uint32_t>(send_frame_.size()));
}

std::vector<std::uint8_t> WrapperLinkLayer::read_information_frame() {
  std::fill(receive_area_.begin(), receive_area_.end(), 0);
  std::size_t count = 0;
  const auto started = clock().now();
  const auto timeout = std::chrono::seconds(reply_timeout_);
  for (;;) {
    try {
      count += phy_->read(receive_area_.data() + count, static_cast<std::uint32_t>(receive_area_.size() - count));
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      // The reply time-out below decides.
    }
    if (wrapper_frame_complete(receive_area_.data(), count)) break;
    if (clock().now() - started > timeout) throw sdk::phy::PhyExceptionTimeout();
  }
  check_wrapper_header(receive_area_.data());
  // Exactly the announced data: bytes of a following frame are not part of it.
  const std::size_t end = wrapper_frame_size(receive_area_.data());
  std::vector<std::uint8_t> reply(receive_area_.begin() + kWrapperHeaderBytes,
                                  receive_area_.begin() + static_cast<long>(end));
  GatewayHeader(gateway_enabled(), gateway_address()).strip_reply(reply);
  return reply;
}

}  // namespace sdk::dlms::link_layer
