// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/abnt/abnt_command_service.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_abnt_command_service() { return std::make_unique<abnt::AbntCommandsImpl>(); }

}  // namespace tvx
