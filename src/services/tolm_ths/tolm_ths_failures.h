#pragma once
// The Tolm THS catch list: every failure of a metered call becomes one reply
// whose `std` carries a transport, ABNT or family reason.
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::tolm_ths {

// The runner's classifier of every tvx.TolmTHS call.
runner::Outcome classify_tolm_ths(std::exception_ptr failure);

// The same for a caught failure (the Ext service starts from these rows).
runner::Outcome tolm_ths_outcome(const std::exception& failure);

}  // namespace tvx::tolm_ths
