#include "services/selvanto_ng/selvanto_ng_road.h"

#include "call/dlms_request_settings.h"
#include "common/dlms_server_settings.h"
#include "dlms/dlms_exception.h"
#include "services/runner/dlms_association.h"

namespace tvx::selvanto_ng {
namespace {

constexpr std::uint32_t kDrBaudRate = 4800;
constexpr std::uint8_t kMechanismPublic = 0;
constexpr std::uint8_t kMechanismLls = 1;
constexpr std::uint8_t kMechanismHlsGmac = 5;
constexpr std::uint32_t kSecurityNone = 0;
constexpr std::uint32_t kSecurityAuthenticationEncryption = 3;
constexpr std::uint32_t kHdlcOnly = 1;
constexpr std::uint32_t kWrapper = 3;

std::uint8_t retries_byte(std::uint32_t retries) {
  if (retries > 0xFF) throw sdk::dlms::DLMSErrorInvalidArgumentException();
  return static_cast<std::uint8_t>(retries);
}

void set_keys(sdk::dlms::DlmsClientSettings& settings, const SelvantoNgRequest::ProtocolParams& params) {
  switch (settings.authentication_mechanism()) {
    case kMechanismHlsGmac:
      settings.set_security_level(kSecurityAuthenticationEncryption);
      settings.set_ak(params.hls_keys().ak());
      settings.set_ek(params.hls_keys().ek());
      break;
    case kMechanismLls:
      settings.set_security_level(kSecurityNone);
      settings.set_lls_password(params.lls_key());
      break;
    default:
      settings.set_security_level(kSecurityNone);
      break;
  }
}

// Mechanisms 2 to 4 take the server's HLS secret, never a request's.
void apply_server_secret(sdk::dlms::DlmsClientSettings& settings) {
  const sdk::common::SecretText secret = sdk::common::dlms_server_settings().hls_secret;
  if (!secret.empty()) settings.set_hls_secret(secret);
}

}  // namespace

sdk::phy::PhySerialConfig selvanto_ng_serial_defaults(SelvantoNgTargetKind kind) {
  sdk::phy::PhySerialConfig serial = runner::default_serial();
  if (kind == SelvantoNgTargetKind::dr) serial.set_baudrate(kDrBaudRate);
  return serial;
}

sdk::dlms::DlmsClientSettings make_dlms_client_settings_from_protocol_params(
    const SelvantoNgRequest::ProtocolParams& params, SelvantoNgTargetKind kind, const tvx::PhyLayerParams& phy) {
  sdk::dlms::DlmsClientSettings settings;
  settings.set_authentication_mechanism(sdk::dlms::to_authentication_mechanism(params.security_type()));
  settings.set_key_format(sdk::dlms::to_key_format(params.key_format()));
  set_keys(settings, params);
  if (kind == SelvantoNgTargetKind::mm) {
    settings.set_communication_mode(kWrapper);
    settings.set_gateway_meter(params.meter_number());
  } else {
    settings.set_communication_mode(kHdlcOnly);
    settings.set_gateway(false);
    if (kind == SelvantoNgTargetKind::dr) settings.set_meter_serial_number(params.meter_number());
  }
  settings.set_response_timeout(runner::timeout_byte(phy));
  settings.set_broadcast(false);
  settings.set_server_address(kSelvantoNgUnitLogicalAddress, kSelvantoNgUnitLogicalAddress);
  settings.set_number_of_retries(retries_byte(params.number_of_retries()));
  return settings;
}

sdk::dlms::DlmsClientSettings selvanto_ng_dlms_settings(const SelvantoNgForm& form, SelvantoNgTargetKind kind) {
  if (form.config != nullptr) {
    return make_dlms_client_settings_from_protocol_params(form.config->protocol_params(), kind, form.phy());
  }
  sdk::dlms::DlmsClientSettings settings =
      sdk::dlms::make_dlms_client_settings(form.info->dlms_settings(), runner::timeout_byte(form.phy()));
  if (kind == SelvantoNgTargetKind::cpu) settings.set_gateway(false);
  apply_server_secret(settings);
  return settings;
}

HhuSettings selvanto_ng_hhu_settings(const SelvantoNgForm& form) {
  HhuSettings hhu;
  hhu.enabled = form.hhu().is_enabled();  // the request's own id is not taken
  return hhu;
}

runner::Road selvanto_ng_road(const SelvantoNgForm& form, SelvantoNgTargetKind kind) {
  return {&form.phy(), selvanto_ng_serial_defaults(kind), "DLMS/COSEM", classify_selvanto_ng};
}

SelvantoNgSession::SelvantoNgSession(runner::CallEdge& edge, const Options& options)
    : manager_(std::make_unique<SelvantoNgManager>(options.kind, edge.phy, options.data_listener,
                                                   selvanto_ng_dlms_settings(options.form, options.kind),
                                                   selvanto_ng_hhu_settings(options.form), edge.callbacks)) {}

}  // namespace tvx::selvanto_ng
