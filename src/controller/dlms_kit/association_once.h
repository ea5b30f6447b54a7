#pragma once
// The association of one DLMS family session, opened at most once.
#include "dlms/client/dlms_client.h"

namespace tvx::dlms_kit {

// Opens the association unless `connected` says it is open. The session
// counts as open from the attempt on, so that its release is still sent
// after an opening the meter refused; only a silent line (the transport's
// time-out) leaves it closed, and the next call tries again.
void open_association_once(sdk::dlms::DlmsClient& client, bool& connected);

}  // namespace tvx::dlms_kit
