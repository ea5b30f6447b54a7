#include "services/dlms/dlms_client_commands.h"

#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "call/dlms_request_settings.h"
#include "dlms/dlms_exception.h"
#include "dlms/managers/dlms_device_manager.h"
#include "phy/phy_exceptions.h"
#include "utils/hex_text.h"

namespace tvx::dlms {

namespace {

constexpr std::uint8_t kPublicClient = 16;
constexpr std::uint8_t kReadingClient = 3;
constexpr std::uint8_t kManagementClient = 1;
// The HDLC client address byte holds the address in its upper seven bits.
constexpr std::uint32_t kMaxClientAddress = 0x7F;
constexpr std::uint32_t kKeyFormatHexadecimal = 0;
constexpr std::size_t kSimpleObisStart = 4;
constexpr std::size_t kSimpleObisChars = 12;
constexpr std::size_t kSimpleIndexStart = 16;
constexpr std::size_t kSimpleIndexChars = 2;

unsigned long parse_number(const std::string& text, int base) { return std::stoul(text, nullptr, base); }

// A number that the settings keep in `max` or less; refused when larger.
template <typename Narrow>
Narrow checked(unsigned long value, unsigned long max) {
  if (value > max) throw sdk::dlms::DLMSErrorInvalidArgumentException();
  return static_cast<Narrow>(value);
}

std::uint8_t client_address_of(const DlmsParamsProto& params) {
  if (params.client_config_case() == DlmsParamsProto::kClientAddress) {
    return checked<std::uint8_t>(params.client_address(), kMaxClientAddress);
  }
  switch (params.client_mode()) {
    case PUBLIC_CLIENT:
      return kPublicClient;
    case READ_CLIENT:
      return kReadingClient;
    default:
      return kManagementClient;
  }
}

std::vector<std::uint8_t> payload_bytes(const std::string& text) {
  std::string compact;
  std::copy_if(text.begin(), text.end(), std::back_inserter(compact),
               [](char c) { return std::isspace(static_cast<unsigned char>(c)) == 0; });
  return sdk::utils::hex_pairs_to_bytes(compact);
}

sdk::dlms::DlmsParser& exec_command(sdk::dlms::DlmsClient& client, const CommandParamsProto& command) {
  sdk::dlms::CosemAttributeDescriptor descriptor = parse_command_descriptor(command);
  std::vector<std::uint8_t> payload;
  if (command.has_payload()) payload = payload_bytes(command.payload());
  const sdk::dlms::DlmsWriter writer = [payload](sdk::dlms::DlmsSerializer& out) {
    if (!payload.empty()) out.write_raw_bytes(payload.data(), payload.size());
  };
  switch (command.cmd_type()) {
    case GET: {
      sdk::dlms::DlmsClientListenerEmpty listener;
      return client.get(descriptor, writer, listener);
    }
    case SET:
      return client.set(descriptor, writer);
    case ACTION:
      return client.action(descriptor, writer);
    default:
      throw std::invalid_argument("Invalid command");
  }
}

void connect_if_needed(sdk::dlms::DlmsClient& client) {
  if (!client.connected()) client.connect();
}

}  // namespace

sdk::common::SecretText default_lls_password() { return sdk::common::SecretText(std::string(8, '0')); }

std::string make_client_key(const tvx::phy::PhyConnectionSettings& settings) {
  switch (settings.kind) {
    case sdk::phy::PHY_KIND_SERIAL:
      return settings.serial.port_name;
    case sdk::phy::PHY_KIND_TCP:
      return settings.tcp.host + ":" + std::to_string(settings.tcp.port);
    case sdk::phy::PHY_KIND_UDP:
      return settings.udp.host + ":" + std::to_string(settings.udp.port);
    case sdk::phy::PHY_KIND_GRPC:
      return settings.remote.host + ":" + std::to_string(settings.remote.port);
    default:
      throw std::runtime_error("Unknown PHY type for client key generation");
  }
}

sdk::dlms::DlmsClientSettings make_client_settings(const DlmsParamsProto& params) {
  sdk::dlms::DlmsClientSettings settings;
  settings.set_authentication_mechanism(sdk::dlms::to_authentication_mechanism(params.authentication_mode()));
  settings.set_communication_mode(sdk::dlms::to_communication_mode(params.communication_mode()));
  settings.set_security_level(sdk::dlms::to_security_level(params.security_level()));
  settings.set_response_timeout(checked<std::uint8_t>(params.timeout(), 0xFF));
  settings.set_gateway(params.gateway().is_enabled());
  settings.set_key_format(kKeyFormatHexadecimal);
  if (params.gateway().has_meter_address()) settings.set_meter_serial_number(params.gateway().meter_address());
  if (params.has_lls_key()) settings.set_lls_password(params.lls_key());
  if (params.has_hls_keys()) {
    settings.set_ak(params.hls_keys().ak());
    settings.set_ek(params.hls_keys().ek());
  }
  settings.set_number_of_retries(checked<std::uint8_t>(params.number_of_retries(), 0xFF));
  const auto logical = checked<std::uint16_t>(parse_number(params.logical_address(), 16), 0xFFFF);
  const auto physical = checked<std::uint16_t>(parse_number(params.physical_address(), 16), 0xFFFF);
  settings.set_server_logical_address(logical);
  settings.set_server_physical_address(physical);
  settings.set_server_address(physical, logical);
  settings.set_client_address(client_address_of(params));
  return settings;
}

sdk::dlms::HdlcParameters build_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings) {
  sdk::dlms::managers::HdlcDerivation derivation;
  derivation.client_address = [](const sdk::dlms::DlmsClientSettings& s) { return s.client_address(); };
  return sdk::dlms::managers::make_hdlc_parameters(settings, derivation);
}

sdk::dlms::DlmsClientParams::LlsPassword lls_password_bytes(const sdk::common::SecretText& text) {
  const std::string& password = text.reveal();
  if (password.size() != sdk::dlms::DlmsClientParams::LlsPassword().size()) {
    throw std::invalid_argument("the default LLS password has 8 characters");
  }
  sdk::dlms::DlmsClientParams::LlsPassword bytes{};
  std::copy(password.begin(), password.end(), bytes.begin());
  return bytes;
}

sdk::dlms::CosemAttributeDescriptor parse_command_descriptor(const CommandParamsProto& command) {
  switch (command.cmd_description_case()) {
    case CommandParamsProto::kCmdDescriptionDetailed: {
      const CommandDescriptionProto& d = command.cmd_description_detailed();
      return {checked<std::uint16_t>(parse_number(d.class_id(), 10), 0xFFFF), sdk::dlms::Obis(d.obis()),
              checked<std::uint8_t>(parse_number(d.attribute(), 10), 0xFF)};
    }
    case CommandParamsProto::kCmdDescriptionSimple: {
      const std::string& text = command.cmd_description_simple();
      const std::string obis = text.substr(kSimpleObisStart, kSimpleObisChars);
      if (obis.size() != kSimpleObisChars) throw std::out_of_range("descriptor text too short");
      return {checked<std::uint16_t>(parse_number(text.substr(0, kSimpleObisStart), 16), 0xFFFF),
              sdk::dlms::Obis(sdk::utils::hex_pairs_to_bytes(obis)),
              checked<std::uint8_t>(parse_number(text.substr(kSimpleIndexStart, kSimpleIndexChars), 16), 0xFF)};
    }
    default:
      throw std::invalid_argument("Invalid Descriptor");
  }
}

std::string exec_to_hex(sdk::dlms::DlmsClient& client, const CommandParamsProto& command) {
  connect_if_needed(client);
  return exec_command(client, command).read_all_hex(false);
}

std::string run_client_command(sdk::dlms::DlmsClient& client, const CommandParamsProto& command) {
  try {
    return exec_to_hex(client, command);
  } catch (const sdk::phy::PhyExceptionCancelled&) {
    throw;
  } catch (const std::exception&) {
    if (command.cmd_type() != GET) throw;
  }
  client.disconnect();
  client.connect();
  return exec_to_hex(client, command);
}

void exec_batch(sdk::dlms::DlmsClient& client, const google::protobuf::RepeatedPtrField<CommandParamsProto>& commands,
                const std::function<void(const std::string&)>& on_value,
                const std::function<void(const std::string&)>& on_failure) {
  connect_if_needed(client);
  for (const CommandParamsProto& command : commands) {
    std::string value;
    try {
      value = exec_command(client, command).read_all_hex(false);
    } catch (const sdk::phy::PhyExceptionCancelled&) {
      throw;
    } catch (const std::exception& failure) {
      on_failure(failure.what());
      continue;
    }
    on_value(value);
  }
  client.disconnect();
}

std::string json_text(const google::protobuf::Message& message) {
  google::protobuf::util::JsonPrintOptions options;
  options.add_whitespace = false;
  options.always_print_primitive_fields = true;
  std::string text;
  if (!google::protobuf::util::MessageToJsonString(message, &text, options).ok()) return {};
  return text;
}

}  // namespace tvx::dlms
