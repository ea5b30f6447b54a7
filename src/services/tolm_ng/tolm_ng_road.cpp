#include "services/tolm_ng/tolm_ng_road.h"

#include "call/dlms_request_settings.h"
#include "call/dlms_stack_context.h"
#include "common/dlms_server_settings.h"
#include "dlms/dlms_exception.h"
#include "dlms/link_layer/link_layer_factory.h"
#include "dlms/managers/dlms_device_manager.h"
#include "phy/phy_exceptions.h"
#include "services/runner/dlms_association.h"
#include "services/tolm_ng/tolm_ng_failures.h"

namespace tvx::tolm_ng {
namespace {

constexpr std::uint8_t kHlsGmac = 5;
constexpr std::uint8_t kHlsSecretMechanism = 3;
// DlmsException codes of an association the meter refused (AARE results).
constexpr std::int32_t kFirstRefusalCode = 9;
constexpr std::int32_t kLastRefusalCode = 17;

bool is_link_loss(const std::exception& failure) {
  return dynamic_cast<const sdk::phy::PhyExceptionTimeout*>(&failure) != nullptr ||
         dynamic_cast<const sdk::phy::PhyExceptionCancelled*>(&failure) != nullptr;
}

bool is_refused_association(const std::exception& failure) {
  const auto* dlms = dynamic_cast<const sdk::dlms::DlmsException*>(&failure);
  return dlms != nullptr && dlms->code() >= kFirstRefusalCode && dlms->code() <= kLastRefusalCode;
}

sdk::dlms::DlmsClientSettings request_settings(const StandardRequest& info) {
  sdk::dlms::DlmsClientSettings settings =
      sdk::dlms::make_dlms_client_settings(info.dlms_settings(), runner::timeout_byte(info.phy()));
  // The HLS secret is the server's setting, never a request's.
  const sdk::common::SecretText secret = sdk::common::dlms_server_settings().hls_secret;
  if (!secret.empty()) settings.set_hls_secret(secret);
  return settings;
}

}  // namespace

runner::Road tolm_ng_road(const StandardRequest& info) {
  return {&info.phy(), runner::default_serial(), "DLMS/COSEM", classify_tolm_ng};
}

std::int32_t to_meter_type(const StandardRequest& info) {
  return info.meter_type().type() == TOLM_TM ? kTolmTmMeter : kTolmNgMeter;
}

sdk::dlms::HdlcParameters make_tolm_ng_hdlc_parameters(const sdk::dlms::DlmsClientSettings& settings) {
  sdk::dlms::managers::HdlcDerivation derivation;
  derivation.client_address = sdk::dlms::managers::reading_public_or_management_client;
  return sdk::dlms::managers::make_hdlc_parameters(settings, derivation);
}

TolmNgSession::TolmNgSession(runner::CallEdge& edge, const Options& options)
    : edge_(edge),
      meter_type_(to_meter_type(*options.info)),
      data_listener_(options.data_listener ? options.data_listener
                                           : std::make_shared<sdk::dlms::DlmsDataListenerEmpty>()),
      settings_(request_settings(*options.info)) {}

TolmNgSession::~TolmNgSession() {
  if (link_lost_) return;  // a silent meter is not kept waiting for a DISC it cannot answer
  close_service();
}

void TolmNgSession::close_service() noexcept {
  if (!service_) return;
  try {
    service_->disconnect();
  } catch (...) {
    // The link is released with the session whatever the meter answered.
  }
  service_.reset();
}

void TolmNgSession::build_client(const sdk::dlms::DlmsClientSettings& settings) {
  service_.reset();
  client_.reset();
  client_params_ = std::make_unique<sdk::dlms::DlmsClientParams>(settings, &data_listener_);
  client_ = tvx::call::make_server_dlms_client(link_layer_.get(), *client_params_);
}

void TolmNgSession::open(const sdk::dlms::DlmsClientSettings& settings) {
  build_client(settings);
  make_tolm_ng_service(service_, *client_, meter_type_);
}

bool TolmNgSession::fallback_allowed(const std::exception& failure) const {
  if (!settings_.broadcast() || settings_.authentication_mechanism() != kHlsGmac) return false;
  // Only a meter that answered and refused is asked again; a silent or lost
  // link, a cancelled call or a settings fault ends the call.
  if (!is_refused_association(failure)) return false;
  const sdk::common::DlmsServerSettings server = sdk::common::dlms_server_settings();
  return !server.tolm_ng_fallback_hls_secret.empty() && !server.tolm_ng_fallback_ek.empty();
}

TolmNgService& TolmNgSession::service() {
  if (service_) return *service_;
  sdk::dlms::managers::check_dlms_settings(settings_);
  hdlc_ = make_tolm_ng_hdlc_parameters(settings_);
  link_layer_ = sdk::dlms::link_layer::make_link_layer(edge_.phy, settings_, &hdlc_);
  if (edge_.callbacks != nullptr) link_layer_->set_cancellation(edge_.callbacks);
  try {
    open(settings_);
  } catch (const std::exception& failure) {
    if (is_link_loss(failure)) link_lost_ = true;
    if (!fallback_allowed(failure)) throw;
    close_service();
    const sdk::common::DlmsServerSettings server = sdk::common::dlms_server_settings();
    sdk::dlms::DlmsClientSettings fallback = settings_;
    fallback.set_authentication_mechanism(kHlsSecretMechanism);
    fallback.set_hls_secret(server.tolm_ng_fallback_hls_secret);
    // The server's secrets are hexadecimal whatever the request's key format.
    fallback.set_key_format(0);
    fallback.set_ek(server.tolm_ng_fallback_ek.reveal());
    fallback.set_key_format(settings_.key_format());
    try {
      open(fallback);
    } catch (const std::exception& second) {
      if (is_link_loss(second)) link_lost_ = true;
      throw;
    }
  }
  return *service_;
}

void note_link_loss(TolmNgSession& session, std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    session.mark_link_lost();
  } catch (const sdk::phy::PhyExceptionCancelled&) {
    session.mark_link_lost();
  } catch (...) {
  }
}

}  // namespace tvx::tolm_ng
