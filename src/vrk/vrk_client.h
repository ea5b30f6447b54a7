#pragma once
// Vrk protocol of the residential water meter: the Jvg frame layout with two
// request bodies (two words, or a counted payload) and authenticated commands,
// of which only the HMAC-SHA-256 digest of the frame goes on the line.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "bytes/byte_buffer.h"
#include "bytes/vrk_jvd_fields.h"
#include "jvg/water_meter_frame.h"
#include "jvg/water_meter_link.h"
#include "phy/phy.h"
#include "utils/waits.h"
#include "vrk/vrk_exceptions.h"

namespace sdk::vrk {

using jvg_water_meter::MeterNumber;
using jvg_water_meter::MeterPassword;
constexpr std::size_t kHmacPasswordBytes = 64;
constexpr std::size_t kDigestBytes = 32;
using HmacPassword = std::array<std::uint8_t, kHmacPasswordBytes>;

// A reply that names another meter than the one addressed.
class VrkErrorInvalidMeterNumberException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkErrorInvalidMeterNumberException"; }
};

class VrkMeterSettings {
 public:
  // Exactly 14 hexadecimal digits (size, then format exception).
  void set_meter_number(const std::string& text);
  // Exactly 6 hexadecimal digits.
  void set_password(const std::string& text);
  // Exactly 128 hexadecimal digits: the key of authenticated commands.
  void set_hmac_password(const std::string& text);
  void set_retries(std::uint8_t value) { retries_ = value; }
  void set_timeout(std::uint16_t seconds) { timeout_ = seconds; }

  const MeterNumber& meter_number() const { return meter_number_; }
  const MeterPassword& password() const { return password_; }
  const HmacPassword& hmac_password() const { return hmac_password_; }
  std::uint8_t retries() const { return retries_; }
  std::uint16_t timeout() const { return timeout_; }

 private:
  MeterNumber meter_number_{};
  MeterPassword password_{};
  HmacPassword hmac_password_{};  // a key: never printed or logged
  std::uint8_t retries_ = 0;
  std::uint16_t timeout_ = 1;
};

using VrkPayloadWriter = std::function<void(VrkSerializer&)>;

// Payload limits of the two bodies in the 500-byte send area.
constexpr std::uint16_t kVrkMaxWordsPayload = 478;
constexpr std::uint16_t kVrkMaxCountedPayload = 480;

class VrkClient {
 public:
  VrkClient(const VrkMeterSettings& settings, phy::Phy& phy, utils::Clock& clock = utils::system_clock());
  VrkClient(const VrkClient&) = delete;
  VrkClient& operator=(const VrkClient&) = delete;

  // Words form. The reply must come from the settings' meter. The returned
  // reader stands after the reply's id and ends before its CRC; it stays
  // valid until the next command.
  ByteBuffer& send_command(std::uint16_t id, std::uint16_t first, std::uint16_t second,
                           const VrkPayloadWriter& payload);
  // Words form that hands the reply's meter number to the caller instead of
  // comparing it: the form for learning which meter answered.
  ByteBuffer& send_command(std::uint16_t id, MeterNumber& reply_meter_number, std::uint16_t first, std::uint16_t second,
                           const VrkPayloadWriter& payload);
  // Counted form.
  ByteBuffer& send_data_command(std::uint16_t id, const VrkPayloadWriter& payload);
  // Counted form, of which only the 32-byte digest is sent.
  ByteBuffer& send_authenticated_command(std::uint16_t id, const VrkPayloadWriter& payload);

  const jvg_water_meter::WaterMeterLink& link() const { return link_; }
  // The bytes of the last command put on the line (a digest for an
  // authenticated command) and the frame they were made from.
  const std::uint8_t* sent() { return link_.send_area(); }
  std::size_t sent_length() const { return sent_length_; }

 private:
  enum class Body { words, counted };
  std::size_t build_request(std::uint16_t id, Body body, std::uint16_t first, std::uint16_t second,
                            const VrkPayloadWriter& payload);
  ByteBuffer& exchange(std::uint16_t id, std::size_t length, MeterNumber* reply_meter_number);
  void check_reply(std::size_t size, std::uint16_t id, MeterNumber* reply_meter_number);

  jvg_water_meter::WaterMeterLink link_;
  VrkSerializer writer_;
  ByteBuffer reader_;
  VrkMeterSettings settings_;
  std::size_t sent_length_ = 0;
};

}  // namespace sdk::vrk
