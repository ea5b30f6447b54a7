#include "jvg/jvg_client.h"

#include <stdexcept>

#include "utils/hex_text.h"

namespace sdk::jvg_water_meter {

namespace {
constexpr std::size_t kMeterNumberDigits = 2 * kMeterNumberBytes;
constexpr std::size_t kPasswordDigits = 2 * kPasswordBytes;
// Start, number, password, L and id ahead of the payload; CRC and end after it.
constexpr std::size_t kRequestHeadBytes = kIdOffset + 2;
constexpr std::size_t kRequestTailBytes = 3;
// Two bytes after the id that the plain command passes over.
constexpr std::size_t kReplyWordBytes = 2;
}  // namespace

void JvgMeterSettings::set_meter_number(const std::string& text) {
  if (text.size() != kMeterNumberDigits) throw JvgWaterMeterInvalidMeterNumberSizeException();
  meter_number = utils::hex_text_to_array<kMeterNumberBytes>(text);
}

void JvgMeterSettings::set_password(const std::string& text) {
  if (text.size() != kPasswordDigits) throw JvgWaterMeterInvalidPasswordNumberSizeException();
  password = utils::hex_text_to_array<kPasswordBytes>(text);
}

JvgWaterMeterClient::JvgWaterMeterClient(const JvgMeterSettings& settings, phy::Phy& phy, utils::Clock& clock)
    // A new client presumes the meter asleep: its first frame follows the preamble.
    : link_(phy, clock, false), settings_(settings) {
  writer_.assign(link_.send_area(), kWaterMeterAreaBytes);
  reader_.assign(link_.receive_area(), 0);
}

ByteBuffer& JvgWaterMeterClient::send_command(std::uint16_t id, const JvgPayloadWriter& payload,
                                              std::uint16_t payload_length) {
  send_command(id, payload, payload_length, false);
  reader_.skip(kReplyWordBytes);
  return reader_;
}

ByteBuffer& JvgWaterMeterClient::send_command(std::uint16_t id, const JvgPayloadWriter& payload,
                                              std::uint16_t payload_length, bool skip_meter_number_check) {
  build_request(id, payload, payload_length);
  const std::size_t size = link_.exchange(frame_length_, {settings_.retries, settings_.timeout});
  check_reply(size, id, !skip_meter_number_check);
  return reader_;
}

void JvgWaterMeterClient::build_request(std::uint16_t id, const JvgPayloadWriter& payload,
                                        std::uint16_t payload_length) {
  if (payload_length > kJvgMaxPayloadBytes) throw std::invalid_argument("Jvg payload does not fit the frame");
  writer_.assign(link_.send_area(), kWaterMeterAreaBytes - kRequestTailBytes);
  writer_.put_u8(kWaterMeterStartByte);
  writer_.put_bytes(settings_.meter_number.data(), kMeterNumberBytes);
  writer_.put_bytes(settings_.password.data(), kPasswordBytes);
  writer_.put_u16_be(static_cast<std::uint16_t>(payload_length + 2)).put_u16_be(id);
  payload(writer_);
  // The length field and the CRC follow the declared length: a writer that
  // appended another count would put an inconsistent frame on the line.
  if (writer_.position() != kRequestHeadBytes + payload_length) {
    throw std::invalid_argument("Jvg payload writer did not append the declared length");
  }
  put_crc_and_end(link_.send_area(), kRequestHeadBytes + payload_length);
  frame_length_ = static_cast<std::uint16_t>(kRequestHeadBytes + payload_length + kRequestTailBytes);
}

void JvgWaterMeterClient::check_reply(std::size_t size, std::uint16_t id, bool check_meter_number) {
  const ReplyHeader reply = read_reply_header(link_.receive_area(), size);
  if (reply.start != kWaterMeterStartByte) throw JvgWaterMeterInvalidStartByteException();
  if (check_meter_number && reply.meter_number != settings_.meter_number) {
    throw JvgWaterMeterInvalidMeterNumberException();
  }
  if (reply.password != settings_.password) throw JvgWaterMeterInvalidMeterPasswordException();
  if (reply.end != kWaterMeterEndByte) throw JvgWaterMeterInvalidEndByteException();
  if (reply.id != id) throw JvgWaterMeterInvalidIdException();
  if (!reply.crc_matches) throw JvgWaterMeterInvalidCRCException();
  // The reader ends before the CRC: decoders cannot read past the data.
  reader_.assign(link_.receive_area(), size - kRequestTailBytes);
  reader_.skip(kRequestHeadBytes);
}

}  // namespace sdk::jvg_water_meter
