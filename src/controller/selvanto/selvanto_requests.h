#pragma once
// Requests of the setting RPCs as the device service's records.
#include "dlms/selvanto/selvanto_records.h"
#include "selvanto/commands/exec_relay_operation.pb.h"
#include "selvanto/commands/set_date_time.pb.h"
#include "utils/calendar.h"

namespace tvx::selvanto {

// data_type and operation map to the context's codes (unknown becomes 2);
// a number outside either enum is refused; the meter texts are kept in order.
sdk::selvanto::ActionRelayCtx to_action_relay_ctx(const SelvantoExecRelayOperationProto& request);

// The record to write: the server's local date and time where the request
// asks for them, else its texts, else zeros.  Both forms for one value are
// refused; a text that is no number 0-255 (year 0-65535) raises the number
// conversion's own failure.
sdk::utils::SdkDateTime to_selvanto_date_time(const SelvantoSetDateTimeParams& params);

}  // namespace tvx::selvanto
