#pragma once
// DLMS/COSEM over HDLC: SNRM/UA with parameter negotiation (after the mode E
// opening in communication mode 2), numbered I-frames or UI-frames with the
// LLC header and the gateway prefix, DISC/UA. An APDU longer than the
// meter's information field goes in segments, each acknowledged by the
// meter's RR; a segmented reply is gathered, asking for each next segment
// with an RR (IEC 62056-46).
#include <array>
#include <cstdint>
#include <vector>

#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/hdlc/hdlc_frame.h"
#include "dlms/link_layer/link_layer.h"

namespace sdk::dlms::link_layer {

class HdlcLinkLayer : public LinkLayer {
 public:
  // Communication mode that opens with IEC 62056-21 mode E.
  static constexpr int kModeE = 2;
  static constexpr std::chrono::milliseconds kAfterModeEPause{250};
  static constexpr std::uint16_t kModeETimeoutMs = 2000;
  // SNRM attempts after time-outs, whatever the retry setting asks: one
  // call never holds its thread for more than this many response time-outs.
  static constexpr std::uint16_t kMaxSnrmRetries = 10;
  // A segmented reply holds at most the largest PDU the client can offer,
  // with its LLC header and a gateway prefix.
  static constexpr std::size_t kMaxReplyBytes = 0xFFFF + 3 + 3 + GatewayHeader::kMaxAddressLength;

  HdlcLinkLayer(PhyHandle& phy, const HdlcParameters& parameters, const DlmsClientSettings& settings);

  void connect(int communication_mode) override;
  void disconnect() override;
  std::vector<std::uint8_t> read_information_frame() override;
  void set_logical_address(std::uint16_t logical_address) override;
  int phy_kind() const override;
  PhyHandle& phy() override { return phy_; }
  // Numbered frames are cut into segments of the meter's information field.
  // A UI frame is never segmented: HdlcErrorInformationFieldTooLong, before
  // anything is sent, when LLC header, gateway prefix and data exceed it.
  void prepare_information_frame(const std::uint8_t* data, std::uint16_t length, bool unnumbered) override;
  // Sends the prepared frames, waiting for the meter's RR after each segment
  // but the last. Sent again (after a time-out), it starts at the first
  // segment the meter has not acknowledged.
  void send_information_frame() override;
  // A numbered frame sent again keeps its N(S): the meter answers it again
  // rather than acting twice. A UI frame carries no number.
  bool repeats_are_recognised(bool unnumbered) const override { return !unnumbered; }

  void reset_counters();
  void send_snrm();
  void send_disc();
  // HdlcException code 2 for a malformed field.
  void parse_ua_parameters(const std::uint8_t* field, std::size_t length);

  std::uint8_t send_sequence() const { return send_sequence_; }
  std::uint8_t receive_sequence() const { return receive_sequence_; }
  const LinkParameters& negotiated() const { return negotiated_; }
  const HdlcParameters& parameters() const { return parameters_; }
  // Largest information field (LLC header included) that may be sent.
  std::uint16_t max_information_to_send() const;

 private:
  // Fills the receive area until it holds one frame; returns its size
  // (the frame starts the area). PhyExceptionTimeout after the response
  // time-out; HdlcException 2 for a frame longer than the area.
  std::size_t receive_frame();
  // The same, with the response time-out counted from `started`.
  std::size_t receive_frame(std::chrono::steady_clock::time_point started);
  int frame_check_code(std::size_t size, std::uint8_t expected_control, bool continuation = false) const;
  void check_frame(std::size_t size, std::uint8_t expected_control, bool continuation = false);
  // The UA or refusal that answers an SNRM or a DISC; late answers to
  // information frames are passed over. Returns its size.
  std::size_t receive_link_answer();
  void pass_over_late_frame(std::chrono::steady_clock::time_point started);
  // Receives the next I-frame in sequence (older ones are passed over) and
  // counts it; returns its size.
  std::size_t receive_in_sequence(std::chrono::steady_clock::time_point started, bool continuation);
  std::size_t receive_next_segment();
  void await_segment_acknowledgement(std::uint8_t segment_control);
  void send_receive_ready();
  void write_send_area();
  GatewayHeader gateway() const { return GatewayHeader(gateway_enabled(), gateway_address()); }

  PhyHandle& phy_;
  HdlcParameters parameters_;
  std::uint8_t send_sequence_ = 0;
  std::uint8_t receive_sequence_ = 0;
  std::uint8_t last_control_ = 0;
  std::uint8_t last_expected_control_ = 0;
  LinkParameters negotiated_;
  std::uint16_t snrm_retries_;
  HdlcFrameWriter writer_;
  // The frames of the APDU in flight and the first one not yet acknowledged.
  std::vector<std::vector<std::uint8_t>> prepared_;
  std::size_t next_segment_ = 0;
  // Room for the longest frame the SNRM invites the meter to send.
  std::vector<std::uint8_t> receive_area_;
};

}  // namespace sdk::dlms::link_layer
