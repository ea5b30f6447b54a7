// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/dlms/dlms_commands_service.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_dlms_commands_service() { return std::make_unique<dlms::DlmsCommandsImpl>(); }

}  // namespace tvx
