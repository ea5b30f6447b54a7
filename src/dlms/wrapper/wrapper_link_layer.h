#pragma once
// DLMS/COSEM over the 8-byte wrapper header (IP transport layer): no link
// connection of its own; the association runs over the first frames.
#include <array>
#include <cstdint>
#include <vector>

#include "dlms/client_settings.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/link_layer/link_layer.h"
#include "dlms/wrapper/wrapper_frame.h"

namespace sdk::dlms::link_layer {

class WrapperLinkLayer : public LinkLayer {
 public:
  static constexpr std::uint16_t kDefaultReplyTimeoutSeconds = 1;

  WrapperLinkLayer(PhyHandle& phy, const DlmsClientSettings& settings);

  void connect(int) override {}
  void disconnect() override {}
  // WrapperFrameError for a bad header; PhyExceptionTimeout when no whole
  // frame came in time. The receive area holds the longest frame the length
  // field allows, so a meter may use the whole PDU size the AARQ offers.
  std::vector<std::uint8_t> read_information_frame() override;
  void set_logical_address(std::uint16_t) override {}
  int phy_kind() const override { return phy_->kind(); }
  PhyHandle& phy() override { return phy_; }
  // The unnumbered flag means nothing here. WrapperFrameError("APDU too
  // long") before anything is sent when the gateway prefix and the APDU
  // exceed what the length field can announce.
  void prepare_information_frame(const std::uint8_t* data, std::uint16_t length, bool unnumbered) override;
  void send_information_frame() override;

  std::uint16_t reply_timeout_seconds() const { return reply_timeout_; }

 private:
  PhyHandle& phy_;
  std::uint16_t reply_timeout_;
  std::vector<std::uint8_t> send_frame_;
  std::vector<std::uint8_t> receive_area_ = std::vector<std::uint8_t>(kWrapperFrameAreaBytes);
};

}  // namespace sdk::dlms::link_layer
