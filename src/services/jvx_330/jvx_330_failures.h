#pragma once
// The Jvx 330 catch list: one classifier for the device RPCs and the
// parameter-file RPCs.
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::jvx_330 {

// Transport failures: std.phy_exception.result. Link layer, DLMS stack and
// mode E: std.hdlc_exception / dlms_exception / emode_exception.result. The
// family's classes: std.jvx_330_exception.result. A meter command failure
// (JvxExceptions): ERROR_METER_UNAVAILABLE_COMMAND with its text in
// std.jvx_330_exception.message. Any other standard exception: reason 0,
// its text logged; anything else: reason 17. Every outcome is a reply; the
// call ends with status OK.
runner::Outcome classify_jvx330(std::exception_ptr failure);

// The family's own refusal with a text: ERROR_METER_UNAVAILABLE_COMMAND.
runner::Outcome jvx330_refusal(std::string text);

}  // namespace tvx::jvx_330
