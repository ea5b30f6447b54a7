#pragma once
// Link layer of the Jvd protocol: frames a request, sends it, finds the reply
// frame in the received bytes, repeats the exchange after silence or a bad
// sum, checks the reply's header against the request and hands the reply's
// data to a JvdParser.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "bytes/byte_buffer.h"
#include "jvd/jvd_exceptions.h"
#include "jvd/jvd_frame.h"
#include "jvd/jvd_parser.h"
#include "phy/phy.h"
#include "utils/waits.h"

namespace sdk::jvd {

// The 12-byte settings record of one request.
struct JvdSettings {
  std::uint16_t destination_address = 0;   // the device addressed
  std::uint16_t source_address = 0;        // this station
  std::uint8_t number_of_retries = 0;      // repetitions after the first attempt
  std::uint8_t timeout = 0;                // seconds to wait for a reply frame
  std::array<std::uint8_t, 6> reserved{};  // carried for the caller, unused here

  // 17 to 0xFFFE; 0 to 16 and 0xFFFF raise JvdErrorDestinationAddressOutOfRangeException.
  void set_destination_address(std::uint16_t address);
};
static_assert(sizeof(JvdSettings) == 12, "the settings record keeps its 12-byte layout");

class JvdSerializer;
// Appends the request's data bytes.
using JvdPayloadWriter = std::function<void(JvdSerializer&)>;

// A ByteBuffer over the transmit area, so that payload writers append to the
// request directly. One serializer per request, used by one thread.
class JvdSerializer : public ByteBuffer {
 public:
  JvdSerializer(const JvdSettings& settings, phy::Phy& phy, utils::Clock& clock = utils::system_clock());
  JvdSerializer(const JvdSerializer&) = delete;
  JvdSerializer& operator=(const JvdSerializer&) = delete;

  // Exchange with every check; the parser stands at reply byte 8.
  JvdParser& request(std::uint8_t control, const JvdPayloadWriter& payload);
  // Exchange without the echoed-count check, the source checked only when
  // asked; the parser stands at reply byte 7, the first data byte.
  JvdParser& request_unchecked_count(std::uint8_t control, const JvdPayloadWriter& payload, bool check_source);
  // Builds and writes the frame; no reply is awaited.
  JvdParser& send(std::uint8_t control, const JvdPayloadWriter& payload);

  // The last frame built.
  const std::uint8_t* transmit_data() const { return tx_.data(); }
  std::size_t transmit_size() const { return tx_size_; }
  // Failed attempts of the last exchange.
  std::uint8_t retry_counter() const { return retries_; }
  const JvdSettings& settings() const { return settings_; }

 private:
  void build_frame(std::uint8_t control, const JvdPayloadWriter& payload);
  void transmit();
  void receive_frame();
  void check_reply(std::uint8_t control, bool check_source, bool check_count);
  std::uint16_t read_address();

  std::array<std::uint8_t, kJvdAreaBytes> tx_{};
  std::array<std::uint8_t, kJvdAreaBytes> rx_{};
  std::size_t tx_size_ = 0;
  std::size_t received_ = 0;
  phy::Phy& phy_;
  utils::Clock& clock_;
  JvdSettings settings_;
  JvdParser parser_;
  std::uint8_t retries_ = 0;
  std::chrono::steady_clock::time_point wait_started_{};
};

}  // namespace sdk::jvd
