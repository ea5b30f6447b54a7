#pragma once
// The failure reply member that a stack reason fills, as the runner's field
// path, for the DLMS families whose standard response names its members
// dlms_exception, hdlc_exception and emode_exception.
#include "controller/dlms_kit/stack_reasons.h"

namespace tvx::dlms_kit {

// "std.dlms_exception.result", "std.hdlc_exception.result" or
// "std.emode_exception.result".
const char* stack_reason_field(StackReason::Member member);

}  // namespace tvx::dlms_kit
