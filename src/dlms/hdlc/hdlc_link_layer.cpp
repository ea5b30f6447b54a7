#include "dlms/hdlc/hdlc_link_layer.h"

#include <algorithm>
#include <cstring>

#include "dlms/e_mode/e_mode_opener.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "phy/phy_exceptions.h"

namespace sdk::dlms::link_layer {

namespace {

// 300 baud, 7 data bits, even parity, one stop bit, no flow control; 125 ms
// between bytes and 2 s for a read, as the identification needs.
// The port name is the transport's own, so that a re-opening of the line
// after an I/O error finds the port.
sdk::phy::PhySerialConfig mode_e_line(const std::string& port) {
  sdk::phy::PhySerialConfig config;
  config.port_name = port;
  const sdk::phy::PhyTimeout timeout{125, 2000, 0, 125, 0};
  config.set_baudrate(300).set_bytesize(2).set_parity(2).set_timeout(timeout).set_second_timeout(timeout);
  config.stopbits = 0;
  config.flowcontrol = 0;
  return config;
}

// HDLC runs at 9600 baud 8N1 whatever the request asked for.
sdk::phy::PhySerialConfig hdlc_line(const std::string& port) {
  sdk::phy::PhySerialConfig config;
  config.port_name = port;
  return config;
}

}  // namespace

HdlcLinkLayer::HdlcLinkLayer(PhyHandle& phy, const HdlcParameters& parameters, const DlmsClientSettings& settings)
    : LinkLayer(settings),
      phy_(phy),
      parameters_(parameters),
      snrm_retries_(std::min<std::uint16_t>(settings.number_of_retries(), kMaxSnrmRetries)),
      writer_(parameters.server_address(), static_cast<std::uint8_t>(parameters.client_address())),
      receive_area_(std::clamp(parameters.max_info_length_receive() + kHdlcFramingBytes, kHdlcFrameAreaBytes,
                               kHdlcMaxFrameBytes)) {}

int HdlcLinkLayer::phy_kind() const { return phy_->kind(); }

void HdlcLinkLayer::reset_counters() {
  send_sequence_ = 0;
  receive_sequence_ = 0;
  last_control_ = 0;
  last_expected_control_ = 0;
}

void HdlcLinkLayer::connect(int communication_mode) {
  log().info("Connecting with communication mode: {}", communication_mode);
  if (communication_mode == kModeE) {
    phy_->configure(mode_e_line(phy_->name()));
    try {
      sdk::e_mode::EModeOpener opener(*phy_, kModeETimeoutMs, clock(), log());
      opener.run();
    } catch (const sdk::phy::PhyExceptionCancelled&) {
      throw;
    } catch (const std::exception&) {
      // Best effort: a meter that did not switch lets the SNRM time out.
    }
    sleeper().sleep_for(kAfterModeEPause);
  }
  log().info("Starting HDLC connection process");
  reset_counters();
  phy_->configure(hdlc_line(phy_->name()));
  negotiated_ = LinkParameters{};
  for (std::uint16_t failures = 0;;) {
    try {
      send_snrm();
      const std::size_t size = receive_link_answer();
      const std::size_t n = parameters_.server_address().size();
      const std::size_t offset = ua_information_offset(n);
      const std::size_t field = size > n + 10 ? size - n - 10 : 0;
      parse_ua_parameters(receive_area_.data() + offset, field);
      return;
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      if (++failures > snrm_retries_) throw;
    }
  }
}

void HdlcLinkLayer::send_snrm() {
  const std::vector<std::uint8_t> field =
      encode_snrm_parameters(parameters_.max_info_length_transmit(), parameters_.max_info_length_receive());
  writer_.build_frame_header(kControlSnrm, field.size());
  writer_.append(field.data(), field.size());
  writer_.finish_frame();
  write_send_area();
}

void HdlcLinkLayer::send_disc() {
  writer_.build_frame_header(kControlDisc, 0);
  writer_.finish_frame();
  write_send_area();
}

void HdlcLinkLayer::disconnect() {
  reset_counters();
  send_disc();
  receive_link_answer();
}

void HdlcLinkLayer::parse_ua_parameters(const std::uint8_t* field, std::size_t length) {
  const ConfiguredLink configured{parameters_.max_info_length_transmit(), parameters_.max_info_length_receive(),
                                  parameters_.window_size_transmit(), parameters_.window_size_receive()};
  if (!link_layer::parse_ua_parameters(field, length, configured, negotiated_)) {
    throw HdlcException(kHdlcInvalidFrameFormat);
  }
}

std::uint16_t HdlcLinkLayer::max_information_to_send() const { return negotiated_.meter_max_info_receive; }

void HdlcLinkLayer::prepare_information_frame(const std::uint8_t* data, std::uint16_t length, bool unnumbered) {
  std::vector<std::uint8_t> field(kLlcRequest.begin(), kLlcRequest.end());
  gateway().append_prefix(field);
  field.insert(field.end(), data, data + length);
  const std::size_t segment = std::min<std::size_t>(max_information_to_send(), writer_.max_information_length());
  if (segment == 0 || (unnumbered && field.size() > segment)) throw HdlcErrorInformationFieldTooLong();
  prepared_.clear();
  next_segment_ = 0;
  if (unnumbered) {
    send_sequence_ = 1;
    receive_sequence_ = 0;
    last_control_ = kControlUi;
    writer_.build_frame_header(kControlUi, field.size());
    writer_.append(field.data(), field.size());
    writer_.finish_frame();
    prepared_.push_back(writer_.frame());
    return;
  }
  for (std::size_t offset = 0; offset < field.size(); offset += segment) {
    const std::size_t size = std::min(segment, field.size() - offset);
    const auto control = static_cast<std::uint8_t>(((receive_sequence_ << 5) | (send_sequence_ << 1)) & 0xFF);
    send_sequence_ = static_cast<std::uint8_t>((send_sequence_ + 1) % 8);
    last_control_ = control;
    writer_.build_frame_header(control, size);
    writer_.append(field.data() + offset, size);
    writer_.finish_frame(offset + size < field.size());
    prepared_.push_back(writer_.frame());
  }
}

void HdlcLinkLayer::send_information_frame() {
  if (prepared_.empty()) return;
  for (;; ++next_segment_) {
    const std::vector<std::uint8_t>& frame = prepared_[next_segment_];
    phy_->write(frame.data(), static_cast<std::uint32_t>(frame.size()));
    // The last frame is acknowledged by the reply; a retry sends it again.
    if (next_segment_ + 1 == prepared_.size()) return;
    await_segment_acknowledgement(frame[4 + parameters_.server_address().size()]);
  }
}

// The meter takes a segment with an RR whose N(R) is the segment's N(S) + 1.
void HdlcLinkLayer::await_segment_acknowledgement(std::uint8_t segment_control) {
  const std::size_t size = receive_frame();
  const std::vector<std::uint8_t> server = parameters_.server_address();
  const int code = check_hdlc_frame(
      receive_area_.data(), size,
      {server, static_cast<std::uint8_t>(parameters_.client_address()), parameters_.broadcast() != 0}, kControlRr);
  if (code != kHdlcReceivedReady) throw HdlcException(code == 0 ? kHdlcInvalidCommand : code);
  const auto acknowledged = static_cast<std::uint8_t>(receive_area_[4 + server.size()] >> 5);
  if (acknowledged != (((segment_control >> 1) + 1) & 0x07)) throw HdlcException(kHdlcInvalidCommand);
}

void HdlcLinkLayer::send_receive_ready() {
  writer_.build_frame_header(static_cast<std::uint8_t>((receive_sequence_ << 5) | kControlRr), 0);
  writer_.finish_frame();
  write_send_area();
}

void HdlcLinkLayer::write_send_area() { phy_->write(writer_.data(), static_cast<std::uint32_t>(writer_.size())); }

// An I-frame out of sequence is an old reply (a late answer to an earlier
// request, or one sent twice): it is passed over and the read goes on until
// the response time-out.
std::size_t HdlcLinkLayer::receive_in_sequence(std::chrono::steady_clock::time_point started, bool continuation) {
  const std::size_t n = parameters_.server_address().size();
  for (;;) {
    const std::size_t size = receive_frame(started);
    if (is_unnumbered_acknowledgement(receive_area_[4 + n]) && frame_check_code(size, kControlUa) == 0) {
      pass_over_late_frame(started);
      continue;
    }
    check_frame(size, static_cast<std::uint8_t>(last_control_ + 0x20), continuation);
    if (information_frame_in_sequence(receive_area_[4 + n], receive_sequence_, send_sequence_)) {
      receive_sequence_ = static_cast<std::uint8_t>((receive_sequence_ + 1) % 8);
      last_expected_control_ = static_cast<std::uint8_t>(last_control_ + 0x20);
      return size;
    }
    log().info("Discarding an information frame out of sequence");
    // Old replies that keep coming end the read at the time-out all the same.
    if (clock().now() - started > std::chrono::seconds(parameters_.timeout())) throw sdk::phy::PhyExceptionTimeout();
  }
}

// A segment that does not come in time is asked for again with the same RR:
// its N(R) names the frame the meter must send again. Bounded by the retry
// setting, as the exchange's own repetitions are.
std::size_t HdlcLinkLayer::receive_next_segment() {
  for (std::uint16_t asked = 0;; ++asked) {
    try {
      return receive_in_sequence(clock().now(), true);
    } catch (const sdk::phy::PhyExceptionTimeout&) {
      if (asked >= retries()) throw;
      log().info("Timeout while reading a segment, asking for it again");
      send_receive_ready();
    }
  }
}

// A reply with the segmentation bit goes on in the next frame, which the
// meter sends when the client's RR asks for it; the first segment alone
// carries the LLC header. Each segment has the full response time-out.
std::vector<std::uint8_t> HdlcLinkLayer::read_information_frame() {
  const std::size_t n = parameters_.server_address().size();
  std::vector<std::uint8_t> reply;
  for (bool first = true;; first = false) {
    const std::size_t size = first ? receive_in_sequence(clock().now(), false) : receive_next_segment();
    const std::size_t start = first ? apdu_offset(n) : ua_information_offset(n);
    const std::size_t end = size - 3;  // FCS and closing flag
    if (reply.size() + (end - start) > kMaxReplyBytes) throw HdlcException(kHdlcInvalidFrameFormat);
    reply.insert(reply.end(), receive_area_.begin() + static_cast<long>(start),
                 receive_area_.begin() + static_cast<long>(end));
    if (!frame_segmented(receive_area_.data())) break;
    send_receive_ready();
  }
  gateway().strip_reply(reply);
  return reply;
}

void HdlcLinkLayer::set_logical_address(std::uint16_t logical_address) {
  parameters_.update_server_logical_address(logical_address);
  writer_.set_server_address(parameters_.server_address());
}

std::size_t HdlcLinkLayer::receive_frame() { return receive_frame(clock().now()); }

std::size_t HdlcLinkLayer::receive_frame(std::chrono::steady_clock::time_point started) {
  std::fill(receive_area_.begin(), receive_area_.end(), 0);
  std::size_t count = 0;
  std::size_t wanted = 1;
  const auto timeout = std::chrono::seconds(parameters_.timeout());
  for (;;) {
    if (count < receive_area_.size()) {
      // A serial read waits for its full count: ask only what the scanner
      // still needs, so it returns at the frame's end. Other transports
      // return their first burst and are asked for the whole free area.
      const std::size_t free = receive_area_.size() - count;
      const std::size_t ask = phy_->kind() == sdk::phy::PHY_KIND_SERIAL ? std::min(wanted, free) : free;
      try {
        count += phy_->read(receive_area_.data() + count, static_cast<std::uint32_t>(ask));
      } catch (const sdk::phy::PhyExceptionTimeout&) {
        // The response time-out below decides.
      }
    }
    const auto elapsed = clock().now() - started;
    const FrameScan scan = scan_hdlc_frame(receive_area_.data(), count, receive_area_.size());
    if (scan.status == FrameScanStatus::frame) {
      std::memmove(receive_area_.data(), receive_area_.data() + scan.start, scan.size);
      std::fill(receive_area_.begin() + static_cast<long>(scan.size), receive_area_.end(), 0);
      return scan.size;
    }
    if (scan.status == FrameScanStatus::too_long) throw HdlcException(kHdlcInvalidFrameFormat);
    // Bytes that can never start a frame make room for the rest.
    if (scan.consumed > 0) {
      std::memmove(receive_area_.data(), receive_area_.data() + scan.consumed, count - scan.consumed);
      count -= scan.consumed;
    }
    if (count == receive_area_.size()) throw HdlcException(kHdlcInvalidFrameFormat);
    wanted = scan.wanted;
    if (elapsed > timeout) throw sdk::phy::PhyExceptionTimeout();
  }
}

int HdlcLinkLayer::frame_check_code(std::size_t size, std::uint8_t expected_control, bool continuation) const {
  const std::vector<std::uint8_t> server = parameters_.server_address();
  return check_hdlc_frame(
      receive_area_.data(), size,
      {server, static_cast<std::uint8_t>(parameters_.client_address()), parameters_.broadcast() != 0, continuation},
      expected_control);
}

void HdlcLinkLayer::check_frame(std::size_t size, std::uint8_t expected_control, bool continuation) {
  const int code = frame_check_code(size, expected_control, continuation);
  if (code != 0) throw HdlcException(code);
}

// The answer to an SNRM or a DISC. A frame that follows an information frame
// (a reply that came after its time-out, or its repeat) is passed over.
std::size_t HdlcLinkLayer::receive_link_answer() {
  const auto started = clock().now();
  const std::size_t n = parameters_.server_address().size();
  for (;;) {
    const std::size_t size = receive_frame(started);
    const int code = frame_check_code(size, kControlUa);
    if ((code == 0 || code == kHdlcReceivedReady) && answers_information_frame(receive_area_[4 + n])) {
      pass_over_late_frame(started);
      continue;
    }
    if (code != 0) throw HdlcException(code);
    return size;
  }
}

// Late answers that keep coming end the read at the response time-out all the same.
void HdlcLinkLayer::pass_over_late_frame(std::chrono::steady_clock::time_point started) {
  log().info("Discarding a late answer to an earlier frame");
  if (clock().now() - started > std::chrono::seconds(parameters_.timeout())) throw sdk::phy::PhyExceptionTimeout();
}

}  // namespace sdk::dlms::link_layer
