#pragma once
// The Tolm NG catch list: transport, DLMS stack, HDLC and mode E failures,
// then the family's own classes, then any standard failure (its text on
// standard error, reason 0) and anything else (reason 17).
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::tolm_ng {

runner::Outcome classify_tolm_ng(std::exception_ptr failure);

}  // namespace tvx::tolm_ng
