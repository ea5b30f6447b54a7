#pragma once
// Reply builders of the DR NG service: a header built now on the server
// (local date and time, model "DR NG") and the command's status.
#include <ctime>

#include "dr_ng/commands/exec_display_pairing.pb.h"
#include "dr_ng/commands/exec_display_repairing.pb.h"

namespace tvx::dr_ng {

void fill_dr_ng_header(DrNgHeaderProto& header, std::time_t now = std::time(nullptr));
ExecDisplayPairingReply make_pairing_data_reply(bool result);
ExecDisplayRepairingReply make_repairing_data_reply(bool result);

}  // namespace tvx::dr_ng
