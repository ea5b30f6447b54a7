#include "services/abnt/abnt_command.h"

#include <stdexcept>

#include "abnt/abnt_exceptions.h"
#include "abnt/abnt_frame.h"
#include "phy/phy_exceptions.h"
#include "utils/hex_text.h"

namespace tvx::abnt {

namespace {

using sdk::abnt::AbntSerializer;

constexpr std::uint8_t kPlainExtended = 0x32;  // a 0x98 command sent as it is
// Room behind the code and the reader number, and behind 'R'/'W' and the sub-code.
constexpr std::size_t kPlainPayloadBytes = sdk::abnt::kAbntCommandBodyBytes - 4;
constexpr std::size_t kExtendedPayloadBytes = kPlainPayloadBytes - 2;

constexpr std::size_t kPlainDataStart = 5;
constexpr std::size_t kWholeReplyStart = 1;
constexpr std::size_t kReadDataStart = 6;
constexpr std::size_t kWriteDataStart = 7;

// A payload writer with its own copy of the bytes, from `first` on.
sdk::abnt::AbntPayload payload_from(const std::vector<std::uint8_t>& payload, std::size_t first, std::size_t room) {
  if (payload.size() - first > room) throw sdk::abnt::AbntInvalidPayload();
  std::vector<std::uint8_t> bytes(payload.begin() + static_cast<long>(first), payload.end());
  return [bytes](AbntSerializer& out) { out.put_vector(bytes); };
}

std::string reply_text(const AbntSerializer& reply, std::size_t start) {
  return sdk::utils::bytes_to_hex_text(reply.data() + start,
                                       static_cast<std::uint16_t>(sdk::abnt::kAbntReplyBodyBytes - start));
}

}  // namespace

sdk::common::SecretText default_abnt_password() { return sdk::common::SecretText(std::string(64, '0')); }

sdk::abnt::AbntClientSettings make_settings(const AbntSettingsProto& request,
                                            const sdk::common::SecretText& default_password) {
  sdk::abnt::AbntClientSettings settings;
  settings.set_address_mode(sdk::abnt::request_byte(request.address_mode()));
  if (request.has_meter_serial_number()) settings.set_serial_number(request.meter_serial_number());
  settings.set_reader_number(request.reader_number());
  settings.set_password(request.has_password() ? request.password() : default_password.reveal(),
                        sdk::abnt::HEXADECIMAL);
  settings.set_retries(sdk::abnt::request_byte(request.number_of_retries()));
  if (request.timeout_in_seconds() != 0) settings.timeout_s = sdk::abnt::request_byte(request.timeout_in_seconds());
  return settings;
}

std::vector<std::uint8_t> payload_hex_to_bytes(const std::string& text) { return sdk::utils::hex_pairs_to_bytes(text); }

std::uint8_t command_code(const std::string& text) {
  return sdk::abnt::request_byte(sdk::utils::detail::stoi_hex(text));
}

std::string execute_command(sdk::abnt::AbntClient& client, std::uint8_t code, CmdTypeProto type,
                            const std::vector<std::uint8_t>& payload) {
  if (code != sdk::abnt::kAbntExtendedCode) {
    return reply_text(client.execute(code, payload_from(payload, 0, kPlainPayloadBytes)), kPlainDataStart);
  }
  if (payload.empty()) throw sdk::abnt::AbntInvalidPayload();
  if (payload[0] == kPlainExtended) {
    return reply_text(client.execute(code, payload_from(payload, 0, kPlainPayloadBytes)), kWholeReplyStart);
  }
  switch (type) {
    case GET:
      return reply_text(client.execute_extended_read_any(payload[0], payload_from(payload, 1, kExtendedPayloadBytes)),
                        kReadDataStart);
    case SET:
      return reply_text(client.execute_extended_write(payload[0], payload_from(payload, 1, kExtendedPayloadBytes)),
                        kWriteDataStart);
    default:
      throw sdk::abnt::AbntInvalidCmdType();
  }
}

}  // namespace tvx::abnt
