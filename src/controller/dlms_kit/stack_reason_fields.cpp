#include "controller/dlms_kit/stack_reason_fields.h"

namespace tvx::dlms_kit {

const char* stack_reason_field(StackReason::Member member) {
  switch (member) {
    case StackReason::Member::hdlc:
      return "std.hdlc_exception.result";
    case StackReason::Member::emode:
      return "std.emode_exception.result";
    case StackReason::Member::dlms:
      break;
  }
  return "std.dlms_exception.result";
}

}  // namespace tvx::dlms_kit
