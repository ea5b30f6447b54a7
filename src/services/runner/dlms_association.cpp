#include "services/runner/dlms_association.h"

#include "call/dlms_request_settings.h"
#include "call/dlms_stack_context.h"
#include "common/dlms_server_settings.h"
#include "dlms/dlms_exception.h"
#include "dlms/link_layer/link_layer_factory.h"
#include "dlms/managers/dlms_device_manager.h"

namespace tvx::runner {
namespace {

sdk::dlms::DlmsClientSettings settings_of(const DlmsAssociation::Options& options) {
  if (options.client_settings != nullptr) return *options.client_settings;
  return sdk::dlms::make_dlms_client_settings_all_keys(
      options.settings != nullptr ? *options.settings : tvx::dlms::DlmsRequestInfo::default_instance(),
      options.timeout_byte);
}

}  // namespace

DlmsAssociation::DlmsAssociation(CallEdge& edge, const Options& options)
    : settings_(settings_of(options)),
      data_listener_(options.data_listener ? options.data_listener
                                           : std::make_shared<sdk::dlms::DlmsDataListenerEmpty>()),
      hdlc_(options.hdlc ? options.hdlc(settings_) : sdk::dlms::managers::make_hdlc_parameters(settings_, {})) {
  // The HLS secret is the server's setting, never a request's: without it
  // mechanisms 2 to 4 are refused before anything is sent.
  const sdk::common::SecretText secret = sdk::common::dlms_server_settings().hls_secret;
  if (!secret.empty()) settings_.set_hls_secret(secret);
  link_layer_ = sdk::dlms::link_layer::make_link_layer(edge.phy, settings_, &hdlc_);
  if (edge.callbacks != nullptr) link_layer_->set_cancellation(edge.callbacks);  // waits end on cancellation
  client_params_ = std::make_unique<sdk::dlms::DlmsClientParams>(settings_, &data_listener_);
  client_ = tvx::call::make_server_dlms_client(
      link_layer_.get(), *client_params_,
      options.client_takes_request_settings ? settings_ : sdk::dlms::DlmsClientSettings());
  if (options.connect) client_->connect();
}

std::uint8_t timeout_byte(const tvx::PhyLayerParams& phy) {
  if (!phy.has_timeout_in_seconds()) return 0;
  // The settings keep one byte: a time-out that would wrap is refused.
  const std::int32_t seconds = phy.timeout_in_seconds();
  if (seconds < 0 || seconds > 0xFF) throw sdk::dlms::DLMSErrorInvalidArgumentException();
  return static_cast<std::uint8_t>(seconds);
}

}  // namespace tvx::runner
