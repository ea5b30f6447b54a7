#pragma once
// The DLMS stack's records from and to the request and reply messages: the
// association settings of a request, the reply reason of a failure code.
#include <cstdint>

#include "dlms/client_settings.h"

namespace tvx::dlms {
class DlmsRequestInfo;
class DlmsExceptionProto;
}  // namespace tvx::dlms

namespace sdk::dlms {

// Request enum values to settings codes; each raises its settings exception.
uint8_t to_authentication_mechanism(int mode);
uint32_t to_communication_mode(int mode);
uint32_t to_security_level(int level);
uint32_t to_key_format(int format);
bool to_broadcast(int value);

// Empty password and key texts are skipped (the field stays absent).
DlmsClientSettings make_dlms_client_settings(const tvx::dlms::DlmsRequestInfo& info, uint8_t response_timeout);
// Every password and key text is checked, so an empty one raises its exception.
DlmsClientSettings make_dlms_client_settings_all_keys(const tvx::dlms::DlmsRequestInfo& info, uint8_t response_timeout);

// The reply reason of a failure code (dlms_exception_reason).
void set_dlms_exception_reason(int32_t code, tvx::dlms::DlmsExceptionProto& reply);

}  // namespace sdk::dlms
