#pragma once
// tvx.Jvx330. The generated base registers every method; a method not yet
// built answers UNIMPLEMENTED.
#include "jvx_330/jvx_330_service.grpc.pb.h"

namespace tvx::services {

class Jvx330ServiceImpl final : public tvx::Jvx330::Service {};

}  // namespace tvx::services
