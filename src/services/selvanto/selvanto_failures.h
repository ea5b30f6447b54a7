#pragma once
// The Selvanto catch list.
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::selvanto {

// The family's own failures with a reason code become a failure reply
// carrying std.selvanto_exception.result, status OK; every other failure
// (transport, cancellation, HDLC, DLMS, conversions) ends the call with
// UNKNOWN, "Unexpected error in RPC handling".
runner::Outcome classify_selvanto(std::exception_ptr failure);

}  // namespace tvx::selvanto
