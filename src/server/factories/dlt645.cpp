// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/dlt645/dlt645_command_service.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_dlt645_command_service() { return std::make_unique<dlt645::Dlt645CommandsImpl>(); }

}  // namespace tvx
