#include "services/runner/modbus_session.h"

#include "modbus/modbus_exceptions.h"
#include "utils/number_text.h"

namespace tvx::runner {

std::uint8_t parse_modbus_address(const tvx::modbus::ModbusParamsProto& params) {
  try {
    return sdk::utils::string_to_uint8(params.address(), 255, 0);
  } catch (...) {
    // Whatever the conversion's own reason, the request's Modbus settings are
    // what was wrong.
    throw sdk::modbus::ModbusErrorInvalidModbusParameters();
  }
}

ModbusSession::ModbusSession(CallEdge& edge, const Options& options)
    : serializer_(std::make_unique<sdk::modbus::ModbusSerializer>(
          parse_modbus_address(options.params != nullptr ? *options.params
                                                         : tvx::modbus::ModbusParamsProto::default_instance()),
          *edge.phy)) {}

}  // namespace tvx::runner
