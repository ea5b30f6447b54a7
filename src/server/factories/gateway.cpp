// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/gateway/gateway_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_gateway_service() { return std::make_unique<services::GatewayServiceImpl>(); }

}  // namespace tvx
