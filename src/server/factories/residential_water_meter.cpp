// Only this file pulls in the service's generated headers.
#include "server/service_factories.h"
#include "services/residential_water_meter/residential_water_meter_service_impl.h"

namespace tvx {

std::unique_ptr<grpc::Service> make_residential_water_meter_service() {
  return std::make_unique<services::ResidentialWaterMeterServicev2Impl>();
}

}  // namespace tvx
