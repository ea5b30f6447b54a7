// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/bulk_meter/bulk_meter_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_bulk_meter_service() { return std::make_unique<services::BulkMeterServiceImpl>(); }

}  // namespace tvx
