#pragma once
// tvx.MirathNgPlus and tvx.ext.MirathNgPlusExt. The generated bases register
// every method; a method not yet built answers UNIMPLEMENTED.
#include "mirath_ng_plus/mirath_ng_plus_service.grpc.pb.h"
#include "mirath_ng_plus_ext/mirath_ng_plus_ext_service.grpc.pb.h"

namespace tvx::mirath_ng_plus {

class MirathNgPlusServiceImpl final : public tvx::MirathNgPlus::Service {};

class MirathNgPlusExtServiceImpl final : public tvx::ext::MirathNgPlusExt::Service {};

}  // namespace tvx::mirath_ng_plus
