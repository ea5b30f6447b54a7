#pragma once
// tvx.selvanto_ng.SelvantoNG. The generated base registers every method; a
// method not yet built answers UNIMPLEMENTED.
#include "selvanto_ng/selvanto_ng_service.grpc.pb.h"

namespace tvx::selvanto_ng {

class SelvantoNgServiceImpl final : public SelvantoNG::Service {};

}  // namespace tvx::selvanto_ng
