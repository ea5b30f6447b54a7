#pragma once
// The HDLC link layer's error code as the reply's HdlcExceptionProto result,
// for the HDLC catch clause of every DLMS family's handler and the generic
// DLMS service.
#include "protocols/hdlc_messages.pb.h"

namespace tvx::call {

// 1 malformed frame; 2..10 map to code + 1 (there is no result 2); every
// other code, 11 and negatives included, HDLC_GENERIC_ERROR.
tvx::dlms::link_layer::HdlcExceptionProto& fill_hdlc_exception_proto(tvx::dlms::link_layer::HdlcExceptionProto& out,
                                                                     const int& code);

}  // namespace tvx::call
