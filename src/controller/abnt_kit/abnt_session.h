#pragma once
// The ABNT session of one call of an ABNT family, built from the request
// before the device service exists, and the per-call header record that the
// device service fills from the meter's header answer.
//
// Every family checks the same things in the same order through the setters
// of AbntClientSettings: address mode, meter serial number (multipoint only),
// reader number, key with its format, retries, time-out. The request's names
// map onto the record's: `password_hmac` is `key`, `hmac_format` is
// `key_format`, `number_of_retries` is `retries`, `timeout_in_seconds` is
// `timeout_s`.
//
// Values are checked whole, never cut to 8 bits: an address mode other than 0
// or 1 is AbntErrorInvalidAddressMode, a retry count or time-out outside 0 to
// 255 is AbntInvalidPayload. A time-out of 0 or none keeps 3 s; no retry count
// keeps 0. The key reaches only the record, which has no printer, and no
// exception raised here carries any text of the request.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "abnt/abnt_client_settings.h"
#include "controller/abnt_kit/kit_exceptions.h"
#include "phy/phy_layer_messages.pb.h"
#include "protocols/abnt_messages.pb.h"

namespace tvx::abnt_kit {

// Address mode, serial number, reader number, key, retries and time-out; the
// channel group stays 0.
sdk::abnt::AbntClientSettings make_abnt_session(const tvx::AbntRequestInfo& abnt, const tvx::PhyLayerParams& phy);

// Every class the set-up can raise, for the families' catch-list tests: the
// setters' refusals, a character that is no hex digit, an ASCII key
// character outside 0x10 to 0x7F, and a count outside 0 to 255.
const std::vector<FailureClass>& session_failure_classes();

// The starting channel group from a request's visibility: 1..7 give 0..6. An
// absent, unknown or out-of-range group falls back to 0 and never fails the
// call; only the channel-group refusal is turned into that fall-back.
std::uint8_t visibility_channel_group(bool has_visibility, std::int32_t channel_group);

// Requests whose `info` carries `abnt`, `phy` and an optional `visibility`.
template <typename Request>
sdk::abnt::AbntClientSettings make_abnt_client_settings(const Request& request) {
  const auto& info = request.info();
  sdk::abnt::AbntClientSettings settings = make_abnt_session(info.abnt(), info.phy());
  settings.channel_group = visibility_channel_group(info.has_visibility(), info.visibility().channel_group());
  return settings;
}

// Requests whose `info` carries `abnt` and `phy`; the channel group comes
// from the call's supplier (an empty one raises std::bad_function_call).
template <typename Request>
sdk::abnt::AbntClientSettings make_mirath_ng_plus_abnt_settings(const Request& request,
                                                                const std::function<std::uint8_t()>& channel_group) {
  const auto& info = request.info();
  sdk::abnt::AbntClientSettings settings = make_abnt_session(info.abnt(), info.phy());
  settings.channel_group = channel_group();
  return settings;
}

// The identification texts of the answering meter, in the order the reply
// builders take them.
struct AbntHeaderTexts {
  std::string meter_number;
  std::string date;
  std::string time;
  std::string model;
  std::string version;
  std::string reader;  // the settings' reader number as text
};

// One per call: preset here, filled by the device service's header read,
// read by the reply builders and the service's own commands.
struct AbntAnswerHeaderInfo : AbntHeaderTexts {
  std::int32_t firmware_group = 0;  // chooses the device-service variant
  std::int32_t header_type = 0;     // 0: command 0x21, 1: 0x22, 2: 0x51
  std::array<std::int32_t, 3> channel_magnitudes{};
  std::uint8_t answer_flag = 0;
  std::uint8_t channel_group = 0;
  std::uint16_t mass_memory_interval = 1;  // first byte * 60 + second byte
  std::array<std::uint32_t, 3> constant_numerators{};
  std::array<std::uint32_t, 3> constant_denominators{};
  std::uint32_t number_of_words_current = 1;
  std::uint32_t number_of_words_previous = 1;
  std::array<std::uint8_t, 18> answer_block_1{};
  std::array<std::uint8_t, 18> answer_block_2{};
  std::array<std::uint16_t, 2> dst_words{};
};

std::unique_ptr<AbntAnswerHeaderInfo> make_answer_header_info();

// Copies the six texts into a reply's header field by field.
void copy_header_texts(tvx::AbntResponseHeader& header, const AbntHeaderTexts& texts);

// Selects `data` in the reply's one-of (creating it and its header) and
// copies the six texts; the rest of `data` is left as it is.
template <typename Reply>
void fill_abnt_response_header(Reply& reply, const AbntHeaderTexts& texts) {
  copy_header_texts(*reply.mutable_data()->mutable_header(), texts);
}

}  // namespace tvx::abnt_kit
