// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/tolm_ng/tolm_ng_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_tolm_ng_service() { return std::make_unique<tolm_ng::TolmNgServiceImpl>(); }

}  // namespace tvx
