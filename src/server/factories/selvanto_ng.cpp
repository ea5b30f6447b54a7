// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/selvanto_ng/selvanto_ng_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_selvanto_ng_service() {
  return std::make_unique<selvanto_ng::SelvantoNgServiceImpl>();
}

}  // namespace tvx
