// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/tolm_ths/tolm_ths_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_tolm_ths_service() { return std::make_unique<tolm_ths::TolmTHSServiceImpl>(); }

}  // namespace tvx
