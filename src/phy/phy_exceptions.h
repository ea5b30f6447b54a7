#pragma once
// Transport failures: one class per cause, each with its fixed message.
#include <exception>

namespace sdk::phy {

class PhyExceptionTimeout : public std::exception {
 public:
  const char* what() const noexcept override { return "Timeout while reading from phy layer"; }
};

class PhyExceptionOpenError : public std::exception {
 public:
  const char* what() const noexcept override { return "Could not open phy layer"; }
};

class PhyExceptionCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "Phy layer was canceled"; }
};

class PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections"; }
};

class PhyTcpExceptionIsAlreadyConnected : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionIsAlreadyConnected"; }
};

class PhyTcpExceptionServerRefusedConnection : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionServerRefusedConnection"; }
};

class PhyTcpExceptionConnectionWasAborted : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionConnectionWasAborted"; }
};

class PhyTcpExceptionHostNotFound : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionHostNotFound"; }
};

class PhyTcpExceptionHostNotFoundTryAgain : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionHostNotFoundTryAgain"; }
};

class PhyTcpExceptionHostIsUnreachable : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionHostIsUnreachable"; }
};

class PhyTcpExceptionNetworkDown : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionNetworkDown"; }
};

class PhyTcpExceptionNetworkDroppedOnReset : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionNetworkDroppedOnReset"; }
};

class PhyTcpExceptionNetworkIsUnreachable : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionNetworkIsUnreachable"; }
};

class PhyTcpExceptionPermissionDeniedForNetworkOperation : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionPermissionDeniedForNetworkOperation"; }
};

class PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionOperationAttemptedOnAnUnconnectedSocket"; }
};

class PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket : public std::exception {
 public:
  const char* what() const noexcept override {
    return "PhyTcpExceptionOperationAttemptedOnADescriptorThatIsNotASocket";
  }
};

class PhyTcpExceptionAsynchronousOperationAborted : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionAsynchronousOperationAborted"; }
};

class PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionRequestedOperationIsNotSupportedByTheSocket"; }
};

class PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed : public std::exception {
 public:
  const char* what() const noexcept override {
    return "PhyTcpExceptionOperationWasAttemptedInASocketHasAlreadyBeenClosed";
  }
};

class PhyTcpExceptionOperationNeedsToBeTriedAgain : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyTcpExceptionOperationNeedsToBeTriedAgain"; }
};

class PhyTcpExceptionSocketIsClosed : public std::exception {
 public:
  const char* what() const noexcept override { return "Phy TCP layer: Socket is closed"; }
};

}  // namespace sdk::phy

namespace tvx::phy {

// Raised by the transport factory for a request that names no usable transport.
class PhyExceptionUnknownPhy : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyExceptionUnknownPhy"; }
};

// Invalid-setting classes: a serial setting outside its table, from a request
// or from the code, is refused with its class before the line is touched.
class PhyExceptionInvalidBaudrate : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyExceptionInvalidBaudrate"; }
};

class PhyExceptionInvalidBytesize : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyExceptionInvalidBytesize"; }
};

class PhyExceptionInvalidParity : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyExceptionInvalidParity"; }
};

class PhyExceptionInvalidStopbits : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyExceptionInvalidStopbits"; }
};

class PhyExceptionInvalidFlowcontrol : public std::exception {
 public:
  const char* what() const noexcept override { return "PhyExceptionInvalidFlowcontrol"; }
};

}  // namespace tvx::phy
