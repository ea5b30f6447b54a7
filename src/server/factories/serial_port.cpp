// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/utils/serial_port_service.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_serial_port_service() {
  return std::make_unique<services::SerialPortServiceImpl>();
}

}  // namespace tvx
