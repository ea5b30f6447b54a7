#pragma once
// Failures of the Vrk water-meter layer: one class per cause, no data,
// what() is the class's own name. VrkClientParserError lives with the Vrk
// field readers (bytes/vrk_jvd_fields.h).
#include <exception>

#include "bytes/vrk_jvd_fields.h"

namespace sdk::vrk {

class VrkInvalidMeterNumberSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkInvalidMeterNumberSizeException"; }
};
class VrkInvalidMeterNumberFormatException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkInvalidMeterNumberFormatException"; }
};
class VrkInvalidMeterPasswordSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkInvalidMeterPasswordSizeException"; }
};
class VrkInvalidMeterPasswordFormatException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkInvalidMeterPasswordFormatException"; }
};
class VrkInvalidMeterHmacPasswordSizeException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkInvalidMeterHmacPasswordSizeException"; }
};
class VrkInvalidMeterHmacPasswordFormatException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkInvalidMeterHmacPasswordFormatException"; }
};
class VrkErrorInvalidStartByteException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkErrorInvalidStartByteException"; }
};
class VrkErrorInvalidMeterPasswordException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkErrorInvalidMeterPasswordException"; }
};
class VrkErrorInvalidIdException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkErrorInvalidIdException"; }
};
class VrkErrorInvalidCRCException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkErrorInvalidCRCException"; }
};
// A frame that could not be put on the line whole.
class VrkErrorWritingCommandFailedException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkErrorWritingCommandFailedException"; }
};
class VrkBufferWithNoDataException : public std::exception {
 public:
  const char* what() const noexcept override { return "VrkBufferWithNoDataException"; }
};

}  // namespace sdk::vrk
