// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/mirath_ng_plus/mirath_ng_plus_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_mirath_ng_plus_service() {
  return std::make_unique<mirath_ng_plus::MirathNgPlusServiceImpl>();
}
std::unique_ptr<grpc::Service> make_mirath_ng_plus_ext_service() {
  return std::make_unique<mirath_ng_plus::MirathNgPlusExtServiceImpl>();
}

}  // namespace tvx
