#include "vrk/vrk_client.h"

#include "codec/sha256.h"
#include "utils/hex_text.h"

namespace sdk::vrk {

namespace {

using jvg_water_meter::kIdOffset;
using jvg_water_meter::kLengthOffset;
using jvg_water_meter::kMeterNumberBytes;
using jvg_water_meter::kPasswordBytes;
using jvg_water_meter::kWaterMeterAreaBytes;
using jvg_water_meter::kWaterMeterStartByte;

constexpr std::size_t kCountOffset = kIdOffset + 2;
constexpr std::size_t kTailBytes = 3;  // CRC and end byte
constexpr std::uint16_t kPlaceholder = 0xFFFF;

template <std::size_t N, typename SizeError, typename FormatError>
std::array<std::uint8_t, N> hex_field(const std::string& text) {
  if (text.size() != 2 * N) throw SizeError();
  try {
    return utils::hex_text_to_array<N>(text);
  } catch (const std::exception&) {
    throw FormatError();
  }
}

void put_be16(std::uint8_t* at, std::size_t value) {
  at[0] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  at[1] = static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

void VrkMeterSettings::set_meter_number(const std::string& text) {
  meter_number_ =
      hex_field<kMeterNumberBytes, VrkInvalidMeterNumberSizeException, VrkInvalidMeterNumberFormatException>(text);
}

void VrkMeterSettings::set_password(const std::string& text) {
  password_ =
      hex_field<kPasswordBytes, VrkInvalidMeterPasswordSizeException, VrkInvalidMeterPasswordFormatException>(text);
}

void VrkMeterSettings::set_hmac_password(const std::string& text) {
  hmac_password_ = hex_field<kHmacPasswordBytes, VrkInvalidMeterHmacPasswordSizeException,
                             VrkInvalidMeterHmacPasswordFormatException>(text);
}

VrkClient::VrkClient(const VrkMeterSettings& settings, phy::Phy& phy, utils::Clock& clock)
    // The first command of a client goes out without the preamble.
    : link_(phy, clock, true), settings_(settings) {
  reader_.assign(link_.receive_area(), 0);
}

ByteBuffer& VrkClient::send_command(std::uint16_t id, std::uint16_t first, std::uint16_t second,
                                    const VrkPayloadWriter& payload) {
  return exchange(id, build_request(id, Body::words, first, second, payload), nullptr);
}

ByteBuffer& VrkClient::send_command(std::uint16_t id, MeterNumber& reply_meter_number, std::uint16_t first,
                                    std::uint16_t second, const VrkPayloadWriter& payload) {
  return exchange(id, build_request(id, Body::words, first, second, payload), &reply_meter_number);
}

ByteBuffer& VrkClient::send_data_command(std::uint16_t id, const VrkPayloadWriter& payload) {
  return exchange(id, build_request(id, Body::counted, 0, 0, payload), nullptr);
}

ByteBuffer& VrkClient::send_authenticated_command(std::uint16_t id, const VrkPayloadWriter& payload) {
  const std::size_t frame_length = build_request(id, Body::counted, 0, 0, payload);
  std::uint8_t digest[kDigestBytes];
  codec::hmac_sha256_bytes(settings_.hmac_password().data(), kHmacPasswordBytes, link_.send_area(), frame_length,
                           digest);
  std::copy(digest, digest + kDigestBytes, link_.send_area());
  return exchange(id, kDigestBytes, nullptr);
}

std::size_t VrkClient::build_request(std::uint16_t id, Body body, std::uint16_t first, std::uint16_t second,
                                     const VrkPayloadWriter& payload) {
  std::uint8_t* frame = link_.send_area();
  // Room is kept for the CRC and the end byte: a payload that does not fit
  // raises VrkClientParserError and nothing is sent.
  writer_.attach(frame, static_cast<std::uint16_t>(kWaterMeterAreaBytes - kTailBytes));
  const std::uint8_t start = kWaterMeterStartByte;
  writer_.put_u8(start).put_bytes(settings_.meter_number().data(), kMeterNumberBytes);
  writer_.put_bytes(settings_.password().data(), kPasswordBytes).put_u16(kPlaceholder).put_u16(id);
  if (body == Body::words) {
    writer_.put_u16(first).put_u16(second);
  } else {
    writer_.put_u16(kPlaceholder);
  }
  payload(writer_);
  const std::size_t end = writer_.position();
  put_be16(frame + kLengthOffset, end - kIdOffset);
  if (body == Body::counted) put_be16(frame + kCountOffset, end - kCountOffset - 2);
  jvg_water_meter::put_crc_and_end(frame, end);
  return end + kTailBytes;
}

ByteBuffer& VrkClient::exchange(std::uint16_t id, std::size_t length, MeterNumber* reply_meter_number) {
  sent_length_ = length;
  std::size_t size = 0;
  try {
    size = link_.exchange(length, {settings_.retries(), settings_.timeout(), true});
  } catch (const jvg_water_meter::FrameNotWritten&) {
    throw VrkErrorWritingCommandFailedException();
  }
  check_reply(size, id, reply_meter_number);
  return reader_;
}

void VrkClient::check_reply(std::size_t size, std::uint16_t id, MeterNumber* reply_meter_number) {
  const jvg_water_meter::ReplyHeader reply = jvg_water_meter::read_reply_header(link_.receive_area(), size);
  if (reply.start != kWaterMeterStartByte) throw VrkErrorInvalidStartByteException();
  if (reply_meter_number != nullptr) {
    *reply_meter_number = reply.meter_number;
  } else if (reply.meter_number != settings_.meter_number()) {
    throw VrkErrorInvalidMeterNumberException();
  }
  if (reply.password != settings_.password()) throw VrkErrorInvalidMeterPasswordException();
  if (reply.id != id) throw VrkErrorInvalidIdException();
  if (!reply.crc_matches) throw VrkErrorInvalidCRCException();
  reader_.assign(link_.receive_area(), size - kTailBytes);
  reader_.skip(kCountOffset);
}

}  // namespace sdk::vrk
