#pragma once
// The generic ABNT command of one call, apart from its gRPC surface: the link
// settings from a request, the raw command sent as its code, payload and type
// choose, and the catch list that turns failures into reason codes.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "abnt/abnt_client.h"
#include "abnt/abnt_client_settings.h"
#include "common/gateway_ssh.h"
#include "protocols/abnt_service.pb.h"
#include "services/runner/outcome.h"

namespace tvx::abnt {

// The key used when a request carries no password: 64 hexadecimal digits.
sdk::common::SecretText default_abnt_password();

struct AbntServiceSettings {
  sdk::common::SecretText default_password = default_abnt_password();
};

// Link settings in the order the setters need; a time-out or a retry count
// outside 0 to 255 is refused (AbntInvalidPayload), never cut to 8 bits.
sdk::abnt::AbntClientSettings make_settings(const AbntSettingsProto& request,
                                            const sdk::common::SecretText& default_password);

// n / 2 bytes, each the base-16 value of a pair of characters (a last odd
// character is dropped); a pair that does not begin with a digit raises
// std::invalid_argument.
std::vector<std::uint8_t> payload_hex_to_bytes(const std::string& text);

// The command code of a request: base-16 text as std::stoi reads it; a value
// outside 0 to 255 is refused (AbntInvalidPayload).
std::uint8_t command_code(const std::string& text);

// Sends the command once and returns the answer's data as upper-case hex:
// plain commands from reply byte 5, 0x98 with 0x32 first from byte 1, 0x98
// reads (GET) from byte 6, 0x98 writes (SET) from byte 7; up to byte 255.
std::string execute_command(sdk::abnt::AbntClient& client, std::uint8_t code, CmdTypeProto type,
                            const std::vector<std::uint8_t>& payload);

// The service's catch list, in its fixed order.
runner::Outcome classify_abnt_command(std::exception_ptr failure);

}  // namespace tvx::abnt
