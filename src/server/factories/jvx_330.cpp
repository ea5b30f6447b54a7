// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/jvx_330/jvx_330_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_jvx_330_service() { return std::make_unique<services::Jvx330ServiceImpl>(); }

}  // namespace tvx
