#pragma once
// Failures of the Modbus layer. Each names its cause by its class name and
// carries no message; transport failures keep their own classes.
#include <cstdint>
#include <exception>

namespace sdk::modbus {

// The reply came from another device: RTU address byte or MBAP unit identifier.
class ModbusInvalidAddressException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusInvalidAddressException"; }
};

// The reply carries another function code than the request.
class ModbusInvalidFunctionCodeException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusInvalidFunctionCodeException"; }
};

// A Modbus exception reply (function code with bit 7 set). It is a reply with
// another function code, so it is caught and reported as one; the device's
// exception code is kept for whoever wants to tell the causes apart.
class ModbusExceptionReply : public ModbusInvalidFunctionCodeException {
 public:
  explicit ModbusExceptionReply(std::uint8_t code) : code_(code) {}
  std::uint8_t code() const { return code_; }

 private:
  std::uint8_t code_;
};

// The CRC-16 of an RTU reply does not match its bytes.
class ModbusInvalidCRCException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusInvalidCRCException"; }
};

// A reply whose framing does not fit the request: a byte count other than the
// data asked for, a length that cannot be, an MBAP header of another protocol
// or transaction, a function code whose frame size is unknown, or a frame
// larger than the receive area.
class ModbusInvalidReplyException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusInvalidReplyException"; }
};

// A register that must hold packed BCD digits holds a group above 9.
class ModbusInvalidBcdValueException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusInvalidBcdValueException"; }
};

// A request's Modbus slave address is not a decimal number from 0 to 255;
// nothing was sent.
class ModbusErrorInvalidModbusParameters : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorInvalidModbusParameters"; }
};

// A write whose reply does not echo what was written.
class ModbusErrorWriteNotConfirmedException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorWriteNotConfirmedException"; }
};

// Water-meter settings refused before anything is sent.
class ModbusErrorOutOfRangeCoefficientException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorOutOfRangeCoefficientException"; }
};

class ModbusErrorOutOfRangeAutoZeroException : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorOutOfRangeAutoZeroException"; }
};

// Recloser remote controls whose coil write was not echoed as "on".
class ModbusErrorRecloserCannotOpen : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorRecloserCannotOpen"; }
};

class ModbusErrorRecloserCannotClose : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorRecloserCannotClose"; }
};

class ModbusErrorRecloserCannotExecuteOnCommand : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorRecloserCannotExecuteOnCommand"; }
};

class ModbusErrorRecloserSignalResetFail : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorRecloserSignalResetFail"; }
};

class ModbusErrorRecloserCommandBatteryChargeFail : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorRecloserCommandBatteryChargeFail"; }
};

class ModbusErrorRecloserCommandBatteryNotChargeFail : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorRecloserCommandBatteryNotChargeFail"; }
};

class ModbusErrorRecloserControlModuleRebootFail : public std::exception {
 public:
  const char* what() const noexcept override { return "ModbusErrorRecloserControlModuleRebootFail"; }
};

}  // namespace sdk::modbus
