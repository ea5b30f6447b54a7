#pragma once
// The reasons the DLMS families stream for failures of the DLMS/COSEM stack
// below them: the link layer, the association and its settings, mode E and
// the stack's own DLMS codes. One table for every family's catch list.
#include <exception>
#include <optional>

namespace tvx::dlms_kit {

struct StackReason {
  enum class Member {
    dlms,   // std.dlms_exception.result
    hdlc,   // std.hdlc_exception.result
    emode,  // std.emode_exception.result
  };
  Member member;
  int code;
};

// The reason of a stack failure; nothing for a failure of another layer.
// An HDLC failure takes its result from its link-layer code, a DLMS failure
// from the stack's code map (DLMS_EXCEPTION_NOT_MAP when it has none).
std::optional<StackReason> dlms_stack_reason(const std::exception& failure);

}  // namespace tvx::dlms_kit
