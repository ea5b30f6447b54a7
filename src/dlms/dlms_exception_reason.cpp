#include "dlms/dlms_exception.h"
#include "protocols/dlms_messages.pb.h"

namespace sdk::dlms {

void set_dlms_exception_reason(int32_t code, tvx::dlms::DlmsExceptionProto& reply) {
  reply.set_result(static_cast<tvx::dlms::DlmsExceptionProto::DlmsExceptionResult>(dlms_exception_reason(code)));
}

}  // namespace sdk::dlms
