#pragma once
// Session kind of the runner: the Modbus serializer of one call over its
// transport, addressed to the request's slave, for the bulk water meter and
// the gateway.
#include <cstdint>
#include <memory>

#include "modbus/modbus_serializer.h"
#include "protocols/modbus_messages.pb.h"
#include "services/runner/rpc_runner.h"

namespace tvx::runner {

// The slave address of a request: a decimal number from 0 to 255, leading
// zeros allowed; anything else (empty, a sign, a space, a letter, 256)
// raises sdk::modbus::ModbusErrorInvalidModbusParameters.
std::uint8_t parse_modbus_address(const tvx::modbus::ModbusParamsProto& params);

class ModbusSession {
 public:
  struct Options {
    // The request's Modbus settings; null reads as the default instance.
    const tvx::modbus::ModbusParamsProto* params = nullptr;
  };

  // Parses the address after the transport is open, so that a link that
  // cannot be opened reports its own failure first; a refused address sends
  // nothing.
  ModbusSession(CallEdge& edge, const Options& options);
  ModbusSession(const ModbusSession&) = delete;
  ModbusSession& operator=(const ModbusSession&) = delete;

  sdk::modbus::ModbusSerializer& serializer() { return *serializer_; }

 private:
  std::unique_ptr<sdk::modbus::ModbusSerializer> serializer_;
};

}  // namespace tvx::runner
