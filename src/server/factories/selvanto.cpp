// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/selvanto/selvanto_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_selvanto_service() { return std::make_unique<services::SelvantoServiceImpl>(); }

}  // namespace tvx
