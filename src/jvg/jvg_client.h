#pragma once
// Jvg protocol of the residential water meter: frames one command at a time,
// wakes the meter when it has gone quiet, exchanges the frame over the
// request's transport, checks the reply and hands its data to the caller as a
// ByteBuffer reader. The command set belongs to the water-meter service.
#include <cstdint>
#include <functional>
#include <string>

#include "bytes/byte_buffer.h"
#include "jvg/jvg_exceptions.h"
#include "jvg/water_meter_frame.h"
#include "jvg/water_meter_link.h"
#include "phy/phy.h"
#include "utils/waits.h"

namespace sdk::jvg_water_meter {

struct JvgMeterSettings {
  MeterNumber meter_number{};
  MeterPassword password{};
  std::uint8_t retries = 0;   // 0: one attempt only
  std::uint16_t timeout = 1;  // seconds one attempt waits

  // Exactly 14 hexadecimal digits, else JvgWaterMeterInvalidMeterNumberSizeException;
  // a character that is no hex digit raises InvalidStringHexadecimalArgument.
  void set_meter_number(const std::string& text);
  // Exactly 6 hexadecimal digits, else JvgWaterMeterInvalidPasswordNumberSizeException.
  void set_password(const std::string& text);
  void set_retries(std::uint8_t value) { retries = value; }
  void set_timeout(std::uint16_t seconds) { timeout = seconds; }
};

// The writer over the send area that payload writers append to.
class JvgWaterMeterSerializer : public ByteBuffer {
 public:
  using ByteBuffer::ByteBuffer;
};

using JvgPayloadWriter = std::function<void(JvgWaterMeterSerializer&)>;

// The most payload bytes a request can carry in the 500-byte send area.
constexpr std::uint16_t kJvgMaxPayloadBytes = kWaterMeterAreaBytes - 18;

class JvgWaterMeterClient {
 public:
  JvgWaterMeterClient(const JvgMeterSettings& settings, phy::Phy& phy, utils::Clock& clock = utils::system_clock());
  JvgWaterMeterClient(const JvgWaterMeterClient&) = delete;
  JvgWaterMeterClient& operator=(const JvgWaterMeterClient&) = delete;

  // Checks the reply's meter number too and drops the two bytes after the
  // id: the reader stands at reply byte 17.
  ByteBuffer& send_command(std::uint16_t id, const JvgPayloadWriter& payload, std::uint16_t payload_length);
  // The reader stands at reply byte 15; the meter number is checked unless
  // skip_meter_number_check is set.
  ByteBuffer& send_command(std::uint16_t id, const JvgPayloadWriter& payload, std::uint16_t payload_length,
                           bool skip_meter_number_check);

  const JvgMeterSettings& settings() const { return settings_; }
  const WaterMeterLink& link() const { return link_; }
  // The frame of the last command, as built.
  const std::uint8_t* frame() { return link_.send_area(); }
  std::uint16_t frame_length() const { return frame_length_; }

 private:
  void build_request(std::uint16_t id, const JvgPayloadWriter& payload, std::uint16_t payload_length);
  // Checks the reply in the receive area; the reader is left after the id.
  void check_reply(std::size_t size, std::uint16_t id, bool check_meter_number);

  WaterMeterLink link_;
  JvgWaterMeterSerializer writer_;
  ByteBuffer reader_;
  JvgMeterSettings settings_;
  std::uint16_t frame_length_ = 0;
};

}  // namespace sdk::jvg_water_meter
