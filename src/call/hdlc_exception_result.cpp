#include "call/hdlc_exception_result.h"

namespace tvx::call {

tvx::dlms::link_layer::HdlcExceptionProto& fill_hdlc_exception_proto(tvx::dlms::link_layer::HdlcExceptionProto& out,
                                                                     const int& code) {
  using Proto = tvx::dlms::link_layer::HdlcExceptionProto;
  Proto::HdlcExceptionResult result = Proto::HDLC_GENERIC_ERROR;
  if (code == 1) {
    result = Proto::HDLC_MALFORMED_FRAME_ERROR;
  } else if (code >= 2 && code <= 10) {
    result = static_cast<Proto::HdlcExceptionResult>(code + 1);
  }
  out.set_result(result);
  return out;
}

}  // namespace tvx::call
