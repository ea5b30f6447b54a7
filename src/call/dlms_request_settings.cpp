#include "call/dlms_request_settings.h"

#include "dlms/dlms_exception.h"
#include "dlms/stack_constants.h"
#include "protocols/dlms_messages.pb.h"

namespace sdk::dlms {

uint8_t to_authentication_mechanism(int mode) {
  switch (mode) {
    case tvx::dlms::PUBLIC:
      return 0;
    case tvx::dlms::LLS:
      return 1;
    case tvx::dlms::HLS_GMAC:
      return 5;
    default:
      throw DlmsSettingsErrorInvalidAuthenticationMode();
  }
}

uint32_t to_communication_mode(int mode) {
  if (mode >= tvx::dlms::HDLC_ONLY && mode <= tvx::dlms::WRAPPER) return static_cast<uint32_t>(mode);
  throw DlmsSettingsErrorInvalidCommunicationMode();
}

uint32_t to_security_level(int level) {
  if (level >= tvx::dlms::NONE && level <= tvx::dlms::AUTHENTICATION_ENCRYPTION) {
    return static_cast<uint32_t>(level - 1);
  }
  throw DlmsSettingsErrorInvalidSecurityLevel();
}

uint32_t to_key_format(int format) {
  switch (format) {
    case tvx::dlms::HEXADECIMAL:
      return kKeyFormatHex;
    case tvx::dlms::ASCII:
      return kKeyFormatAscii;
    default:
      throw DlmsSettingsErrorInvalidKeyFormat();
  }
}

bool to_broadcast(int value) { return value == tvx::dlms::ENABLED; }

namespace {

DlmsClientSettings build_settings(const tvx::dlms::DlmsRequestInfo& info, uint8_t response_timeout,
                                  bool check_empty_keys) {
  DlmsClientSettings s;
  s.set_authentication_mechanism(to_authentication_mechanism(info.authentication_mode()));
  s.set_communication_mode(to_communication_mode(info.communication_mode()));
  s.set_security_level(to_security_level(info.security_level()));
  s.set_key_format(to_key_format(info.key_format()));
  s.set_response_timeout(response_timeout);
  s.set_gateway(info.has_dlms_communication_type() && info.dlms_communication_type() == tvx::dlms::DLMS_GATEWAY);

  auto apply = [check_empty_keys](const std::string& text, auto setter) {
    if (check_empty_keys || !text.empty()) setter(text);
  };
  if (s.authentication_mechanism() == 1) {
    apply(info.lls_password(), [&s](const std::string& t) { s.set_lls_password(t); });
  } else if (s.authentication_mechanism() == 5) {
    apply(info.ak(), [&s](const std::string& t) { s.set_ak(t); });
    apply(info.ek(), [&s](const std::string& t) { s.set_ek(t); });
  }

  s.set_broadcast(s.communication_mode() != kModeHdlcModeE && to_broadcast(info.broadcast()));
  // A retry count is one byte on the link: refuse what would wrap.
  if (info.number_of_retries() > 0xFF) throw DLMSErrorInvalidArgumentException();
  s.set_number_of_retries(static_cast<uint8_t>(info.number_of_retries()));
  if (!s.broadcast()) s.set_serie_number(info.serie_number());
  s.set_meter_serial_number(info.dlms_meter_serial_number());
  return s;
}

}  // namespace

DlmsClientSettings make_dlms_client_settings(const tvx::dlms::DlmsRequestInfo& info, uint8_t response_timeout) {
  return build_settings(info, response_timeout, false);
}

DlmsClientSettings make_dlms_client_settings_all_keys(const tvx::dlms::DlmsRequestInfo& info,
                                                      uint8_t response_timeout) {
  return build_settings(info, response_timeout, true);
}

void set_dlms_exception_reason(int32_t code, tvx::dlms::DlmsExceptionProto& reply) {
  reply.set_result(static_cast<tvx::dlms::DlmsExceptionProto::DlmsExceptionResult>(dlms_exception_reason(code)));
}

}  // namespace sdk::dlms
