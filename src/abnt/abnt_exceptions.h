#pragma once
// Failures of the ABNT NBR 14522 layer: one class per cause, without data;
// what() is the class's own name. The families map them to reason codes.
#include <exception>

namespace sdk::abnt {

// An answer field outside the values its field allows (the answer decoders).
class AbntParserError : public std::exception {
 public:
  const char* what() const noexcept override { return "AbntParserError"; }
};

// Link: reply checks, occurrence frames, transmission.
struct AbntErrorAck : std::exception {
  const char* what() const noexcept override { return "AbntErrorAck"; }
};
struct AbntErrorWait : std::exception {
  const char* what() const noexcept override { return "AbntErrorWait"; }
};
struct AbntErrorEnq : std::exception {
  const char* what() const noexcept override { return "AbntErrorEnq"; }
};
struct AbntErrorCmdNotImplemented : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdNotImplemented"; }
};
struct AbntErrorDifferentCmdId : std::exception {
  const char* what() const noexcept override { return "AbntErrorDifferentCmdId"; }
};
struct AbntErrorInvalidCrc : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidCrc"; }
};
struct AbntErrorInvalidRxSize : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidRxSize"; }
};
struct AbntErrorInvalidTxSize : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidTxSize"; }
};
struct AbntErrorInternal : std::exception {
  const char* what() const noexcept override { return "AbntErrorInternal"; }
};
struct AbntErrorInvalidPassword : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidPassword"; }
};
struct AbntErrorCmdNotEnabled : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdNotEnabled"; }
};
struct AbntErrorCmdRepeatedMagnitude : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdRepeatedMagnitude"; }
};
struct AbntErrorCmdInitializationError : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdInitializationError"; }
};
struct AbntErrorCmdAlreadyInitialized : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdAlreadyInitialized"; }
};
struct AbntErrorCmdInvalidParameter : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdInvalidParameter"; }
};
struct AbntErrorCmdKeyRequired : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdKeyRequired"; }
};
struct AbntErrorCmdBusy : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdBusy"; }
};
struct AbntErrorCmdHardwareFault : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdHardwareFault"; }
};
struct AbntErrorCmdBillingDelay : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdBillingDelay"; }
};
struct AbntErrorCmdAlarm : std::exception {
  const char* what() const noexcept override { return "AbntErrorCmdAlarm"; }
};

// Settings setters (reader number, address mode, serial number, key).
struct AbntErrorInvalidAddressMode : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidAddressMode"; }
};
struct AbntErrorInvalidReaderNumberSize : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidReaderNumberSize"; }
};
struct AbntErrorInvalidSerialNumberSize : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidSerialNumberSize"; }
};
struct AbntErrorInvalidHmacFormat : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidHmacFormat"; }
};
struct AbntErrorInvalidHmacPasswordSize : std::exception {
  const char* what() const noexcept override { return "AbntErrorInvalidHmacPasswordSize"; }
};

// Raw command requests that name no valid command.
struct AbntInvalidPayload : std::exception {
  const char* what() const noexcept override { return "AbntInvalidPayload"; }
};
struct AbntInvalidCmdType : std::exception {
  const char* what() const noexcept override { return "AbntInvalidCmdType"; }
};

}  // namespace sdk::abnt
