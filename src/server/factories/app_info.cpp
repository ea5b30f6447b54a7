// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/utils/app_info_service.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_app_info_service() { return std::make_unique<services::AppInfoServiceImpl>(); }

}  // namespace tvx
