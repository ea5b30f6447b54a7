#pragma once
// The Tolm THS Ext catch list: every failure of an Ext call becomes one reply
// whose `std` carries a transport, Tolm THS, Ext or ABNT reason; whatever no
// row names gets the Ext catch-all reason 116, and nothing is printed.
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::tolm_ths {

// The runner's classifier of every tvx.ext.TolmTHSExt call.
runner::Outcome classify_tolm_ths_ext(std::exception_ptr failure);

}  // namespace tvx::tolm_ths
