#include "controller/bulk_meter/bulk_service.h"

#include "modbus/modbus_meter.h"

namespace tvx::bulk {

BulkService make_bulk_meter(sdk::modbus::ModbusSerializer& serializer) {
  return BulkService(std::make_unique<sdk::bulk::BulkMeter>(serializer));
}

}  // namespace tvx::bulk
