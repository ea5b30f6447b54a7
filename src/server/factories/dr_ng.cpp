// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/dr_ng/dr_ng_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_dr_ng_service() { return std::make_unique<dr_ng::DrNgServiceImpl>(); }

}  // namespace tvx
