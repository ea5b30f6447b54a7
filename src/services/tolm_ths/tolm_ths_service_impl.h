#pragma once
// tvx.TolmTHS. The generated base registers every method; a method not yet
// built answers UNIMPLEMENTED.
#include "tolm_ths/tolm_ths_service.grpc.pb.h"

namespace tvx::tolm_ths {

class TolmTHSServiceImpl final : public tvx::TolmTHS::Service {};

}  // namespace tvx::tolm_ths
