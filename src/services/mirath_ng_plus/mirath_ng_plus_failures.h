#pragma once
// The Mirath NG Plus catch list: every failure becomes one failure reply of
// the call's reply type (status OK) whose `std` carries the reason.
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::mirath_ng_plus {

// Transport failures set std.phy_exception, ABNT link failures
// std.abnt_exception, the extended commands' failures
// std.mirath_ng_plus_ext_exception and every other failure
// std.mirath_ng_plus_exception; a standard exception without a row prints
// its what() on standard error and gets 61, anything else 61 silently.
runner::Outcome classify_mirath_ng_plus(std::exception_ptr failure);

}  // namespace tvx::mirath_ng_plus
