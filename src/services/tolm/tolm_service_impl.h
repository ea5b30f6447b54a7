#pragma once
// tvx.Tolm. The generated base registers all 74 methods; a method not yet
// built answers UNIMPLEMENTED.
#include "tolm/tolm_service.grpc.pb.h"

namespace tvx::services {

class TolmServiceImpl final : public tvx::Tolm::Service {};

}  // namespace tvx::services
