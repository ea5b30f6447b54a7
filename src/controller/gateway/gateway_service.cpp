#include "controller/gateway/gateway_service.h"

#include "modbus/modbus_meter.h"

namespace tvx::gateway {

GatewayService make_gateway_meter(sdk::modbus::ModbusSerializer& serializer) {
  return GatewayService(std::make_unique<sdk::gateway::GatewayMeter>(serializer));
}

}  // namespace tvx::gateway
