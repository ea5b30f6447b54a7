#pragma once
// The server's own DLMS settings, read from config.ini at start-up and handed
// to the DLMS sessions: the HLS secret of mechanisms 2 to 4 (no built-in
// value; never logged).
#include "common/gateway_ssh.h"

namespace sdk::common {

struct DlmsServerSettings {
  SecretText hls_secret;  // 32 hexadecimal digits, or empty when not configured
  // The HLS secret and EK a Tolm NG meter that refuses mechanism 5 is asked
  // again with (mechanism 3); 32 hexadecimal digits each.  No built-in
  // values: without both there is no second attempt.
  SecretText tolm_ng_fallback_hls_secret;
  SecretText tolm_ng_fallback_ek;
};

// Set once by the server before it serves; read by each DLMS session.
void set_dlms_server_settings(const DlmsServerSettings& settings);
DlmsServerSettings dlms_server_settings();

}  // namespace sdk::common
