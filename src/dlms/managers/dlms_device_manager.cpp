#include "dlms/managers/dlms_device_manager.h"

#include <stdexcept>

#include "dlms/dlms_exception.h"

namespace sdk::dlms::managers {

namespace {
constexpr std::uint8_t kModeE = 2;
constexpr std::uint8_t kPublicClient = 16;
constexpr std::uint8_t kManagementClient = 1;
constexpr std::uint8_t kReadingClient = 3;
}  // namespace

void check_dlms_settings(const DlmsClientSettings& settings) {
  const std::uint8_t mechanism = settings.authentication_mechanism();
  if (mechanism > 1) {
    if (!settings.ak()) throw DlmsSettingsErrorInvalidAkKey();
    if (!settings.ek()) throw DlmsSettingsErrorInvalidEkKey();
  } else if (mechanism == 1 && !settings.lls_password()) {
    throw DlmsSettingsErrorInvalidLlsPassword();
  }
}

std::uint8_t public_or_management_client(const DlmsClientSettings& settings) {
  return settings.authentication_mechanism() == 0 ? kPublicClient : kManagementClient;
}

std::uint8_t reading_public_or_management_client(const DlmsClientSettings& settings) {
  switch (settings.authentication_mechanism()) {
    case 0:
      return kPublicClient;
    case 1:
      return kReadingClient;
    default:
      return kManagementClient;
  }
}

HdlcParameters make_hdlc_parameters(const DlmsClientSettings& settings, const HdlcDerivation& derivation) {
  HdlcParameters parameters;
  if (settings.response_timeout() != 0) parameters.set_timeout(settings.response_timeout());
  const std::uint32_t server = settings.server_address();
  if (settings.communication_mode() == kModeE) {
    parameters.encode_hdlc_address_byte(static_cast<std::uint8_t>(server & 0xFF));
  } else {
    if (derivation.copy_broadcast) parameters.set_broadcast(settings.broadcast() ? 1 : 0);
    parameters.set_server_address(static_cast<std::uint16_t>(server >> 16),
                                  static_cast<std::uint16_t>(server & 0xFFFF));
  }
  parameters.set_max_info_length(kManagerMaxInfoLength);
  parameters.set_client_address(derivation.client_address(settings));
  return parameters;
}

void build_dlms_stack(DlmsStack& stack, link_layer::PhyHandle& phy, const DlmsClientSettings& settings,
                      DlmsDataListenerSlot& data_listener, const ManagerOptions& options) {
  if (options.counters == nullptr) throw std::invalid_argument("a DLMS stack needs an invocation counter store");
  stack.client.reset();
  stack.hdlc_parameters = make_hdlc_parameters(settings, options.hdlc);
  stack.link_layer = link_layer::make_link_layer(phy, settings, &stack.hdlc_parameters, options.builders);
  stack.client_params = std::make_unique<DlmsClientParams>(settings, &data_listener);
  stack.link_layer->set_log(options.log);
  stack.client = std::make_unique<DlmsClient>(stack.link_layer.get(), *stack.client_params,
                                              options.client_takes_request_settings ? settings : DlmsClientSettings(),
                                              *options.counters, options.log);
  if (options.callbacks != nullptr) stack.link_layer->set_cancellation(options.callbacks);
}

}  // namespace sdk::dlms::managers
