#include "jvd/jvd_serializer.h"

#include <algorithm>
#include <cstring>

#include "phy/phy_exceptions.h"
#include "phy/phy_write.h"

namespace sdk::jvd {

namespace {

constexpr std::uint16_t kLowestDestination = 17;
constexpr std::uint16_t kBroadcastAddress = 0xFFFF;
// Writes of one frame before the attempt goes on to wait for the reply.
constexpr int kMaxWriteCalls = 5;
constexpr std::size_t kLengthOffset = 1;
constexpr std::size_t kCountOffset = 7;

}  // namespace

void JvdSettings::set_destination_address(std::uint16_t address) {
  if (address < kLowestDestination || address == kBroadcastAddress) {
    throw JvdErrorDestinationAddressOutOfRangeException();
  }
  destination_address = address;
}

JvdSerializer::JvdSerializer(const JvdSettings& settings, phy::Phy& phy, utils::Clock& clock)
    : phy_(phy), clock_(clock), settings_(settings) {
  assign(tx_.data(), tx_.size());
  parser_.attach(rx_.data(), 0);
}

JvdParser& JvdSerializer::request(std::uint8_t control, const JvdPayloadWriter& payload) {
  build_frame(control, payload);
  transmit();
  check_reply(control, true, true);
  parser_.skip(1);  // the echoed count
  return parser_;
}

JvdParser& JvdSerializer::request_unchecked_count(std::uint8_t control, const JvdPayloadWriter& payload,
                                                  bool check_source) {
  build_frame(control, payload);
  transmit();
  check_reply(control, check_source, false);
  return parser_;
}

JvdParser& JvdSerializer::send(std::uint8_t control, const JvdPayloadWriter& payload) {
  build_frame(control, payload);
  phy::write_bounded(phy_, tx_.data(), tx_size_, kMaxWriteCalls);
  return parser_;
}

void JvdSerializer::build_frame(std::uint8_t control, const JvdPayloadWriter& payload) {
  assign(tx_.data(), tx_.size());
  tx_size_ = 0;
  put_u8(kJvdStartByte).put_u8(0xFF).put_u8(control);
  put_u16_le(settings_.destination_address).put_u16_le(settings_.source_address);
  payload(*this);
  // The sum and the end byte must fit as well: a frame that does not fit is
  // never sent cut short.
  if (remaining() < 2) throw ByteBufferOverflow();
  const std::size_t end_of_data = position();
  tx_[kLengthOffset] = static_cast<std::uint8_t>(end_of_data - 2);
  put_u8(jvd_checksum(tx_.data() + 2, end_of_data - 2)).put_u8(kJvdEndByte);
  tx_size_ = position();
}

void JvdSerializer::transmit() {
  retries_ = 0;
  for (;;) {
    try {
      phy::write_bounded(phy_, tx_.data(), tx_size_, kMaxWriteCalls);
      rx_.fill(0);
      received_ = 0;
      wait_started_ = clock_.now();
      receive_frame();
      return;
    } catch (const JvdErrorInvalidCRCException&) {
    } catch (const phy::PhyExceptionTimeout&) {
    }
    if (retries_ >= settings_.number_of_retries) break;
    ++retries_;
  }
  throw phy::PhyExceptionTimeout();
}

void JvdSerializer::receive_frame() {
  const std::chrono::seconds limit(settings_.timeout);
  // A serial read waits for every byte asked for: ask only for the bytes that
  // can complete a frame, so that no read waits past a frame's end.
  std::size_t wanted = 1;
  for (;;) {
    try {
      const std::size_t ask = std::min(wanted, rx_.size() - received_);
      received_ += phy_.read(rx_.data() + received_, static_cast<std::uint32_t>(ask));
    } catch (const phy::PhyExceptionTimeout&) {
    }
    const JvdFrameScan scan = scan_jvd_frame(rx_.data(), received_);
    if (scan.status == sdk::framing::ScanStatus::rejected) throw JvdErrorInvalidCRCException();
    if (scan.status == sdk::framing::ScanStatus::frame) {
      std::memmove(rx_.data(), rx_.data() + scan.start, scan.size);
      received_ = scan.size;
      // The data end before the sum and the end byte.
      parser_.attach(rx_.data(), static_cast<std::uint16_t>(scan.size - 2));
      return;
    }
    // Bytes that can never start a frame make room for those still to come.
    if (scan.consumed > 0) {
      std::memmove(rx_.data(), rx_.data() + scan.consumed, received_ - scan.consumed);
      received_ -= scan.consumed;
    }
    wanted = scan.wanted;
    if (clock_.now() - wait_started_ > limit) throw phy::PhyExceptionTimeout();
  }
}

std::uint16_t JvdSerializer::read_address() { return parser_.get_u16_le(); }

// Leaves the parser at reply byte 7.
void JvdSerializer::check_reply(std::uint8_t control, bool check_source, bool check_count) {
  // The scanner only accepts frames with a start byte, a length of at least
  // five and an end byte; the checks still read what they judge.
  const std::size_t size = received_;
  if (rx_[0] != kJvdStartByte) throw JvdErrorInvalidStartByteException();
  if (size < kJvdHeaderBytes + 2 || rx_[size - 1] != kJvdEndByte || rx_[kLengthOffset] + 4u != size) {
    throw JvdErrorInvalidEndByteException();
  }
  parser_.skip(2);
  if (parser_.get_u8() != static_cast<std::uint8_t>(control | kJvdReplyBit)) {
    throw JvdErrorInvalidControlCodeException();
  }
  if (read_address() != settings_.source_address) throw JvdErrorInvalidDestinationAddressException();
  const std::uint16_t source = read_address();
  if (check_source && source != settings_.destination_address) throw JvdErrorInvalidSourceAddressException();
  if (check_count) {
    // A reply without data has no count to echo.
    if (parser_.remaining() == 0 || rx_[kCountOffset] != tx_[kCountOffset]) {
      throw JvdErrorInvalidCmdsReadingCountException();
    }
  }
}

}  // namespace sdk::jvd
