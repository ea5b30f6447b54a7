#pragma once
// tvx.TolmNG: the Tolm NG and Tolm TM meters.  The generated base registers
// every method; a method not yet built answers UNIMPLEMENTED.
#include "tolm_ng/tolm_ng_service.grpc.pb.h"

namespace tvx::tolm_ng {

class TolmNgServiceImpl final : public tvx::TolmNG::Service {};

}  // namespace tvx::tolm_ng
