#pragma once
// The one log reading that takes parameters: the Inmetro log entry.
#include "controller/tolm_ths_ext/ext_log_records.h"
#include "tolm_ths_ext/inmetro_log.pb.h"

namespace tvx::tolm_ths::ext {

// Position first (1..4), then type (1..2); the first value out of its range
// raises its enumeration's exception.
GetInmetroLogCtx convert_inmetro_log_params(const tvx::ext::TolmThsExtInmetroLogParams& params);

}  // namespace tvx::tolm_ths::ext
