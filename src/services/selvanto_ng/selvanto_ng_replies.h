#pragma once
// Reply builders (`_to_grpc`) and request converters (`_from_grpc`) of the
// Selvanto NG RPCs built so far.
#include <cstdint>

#include "controller/selvanto_ng/selvanto_ng_service.h"
#include "selvanto_ng/commands/exec_reset_load_profile.pb.h"
#include "selvanto_ng/commands/exec_reset_registers.pb.h"
#include "selvanto_ng/commands/get_date_time.pb.h"
#include "selvanto_ng/commands/set_cmds_default_response.pb.h"

namespace tvx::selvanto_ng {

void fill_selvanto_ng_header(const SelvantoNgHeader& header, SelvantoNgHeaderProto* out);

// The reply of every Set and most Exec RPCs once the unit has carried the
// command out: the header and CMD_EXECUTION_SUCCESSFUL.
SelvantoNgSetCommandsDefaultReply make_set_commands_default_reply(const SelvantoNgHeader& header);

GetDateTimeReply get_date_time_to_grpc(const SelvantoNgHeader& header, const sdk::utils::SdkDateTime& clock);

// CLEAR_EVENT 0x01, CLEAR_DRPC 0x11, CLEAR_V_INT 0x12, CLEAR_V_INT_DRPC 0x13;
// anything else is refused with reason NOT_FOUND_PARAMS_EVENTS.
std::uint8_t exec_reset_registers_from_grpc(int event);

}  // namespace tvx::selvanto_ng
