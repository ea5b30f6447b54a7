// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/monophase_recloser/monophase_recloser_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_monophase_recloser_service() {
  return std::make_unique<services::MonophaseRecloserServiceImpl>();
}

}  // namespace tvx
