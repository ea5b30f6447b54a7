#pragma once
// The residential water meter's catch list: transport, Jvg and Vrk protocol,
// device and conversion failures to one reason each; anything else is the
// generic reason 47, a standard failure's what() printed on the console
// after the reply.
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::residential_water_meter {

runner::Outcome classify_residential(std::exception_ptr failure);

}  // namespace tvx::residential_water_meter
