// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/metrology/metrology_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_metrology_service() { return std::make_unique<qz::MetrologyNgImpl>(); }

}  // namespace tvx
