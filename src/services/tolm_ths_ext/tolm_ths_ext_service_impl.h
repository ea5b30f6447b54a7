#pragma once
// tvx.ext.TolmTHSExt. The generated base registers all 73 methods; a method
// not yet built answers UNIMPLEMENTED.
#include "tolm_ths_ext/tolm_ths_ext_service.grpc.pb.h"

namespace tvx::tolm_ths {

class TolmTHSExtServiceImpl final : public tvx::ext::TolmTHSExt::Service {};

}  // namespace tvx::tolm_ths
