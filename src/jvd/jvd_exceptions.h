#pragma once
// Failures of the Jvd link and record parser: one class per cause, no data,
// what() is the class's own name.
#include <exception>

namespace sdk::jvd {

class JvdErrorSourceAddressOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorSourceAddressOutOfRangeException"; }
};
class JvdErrorDestinationAddressOutOfRangeException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorDestinationAddressOutOfRangeException"; }
};
class JvdErrorInvalidCRCException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorInvalidCRCException"; }
};
class JvdErrorInvalidStartByteException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorInvalidStartByteException"; }
};
class JvdErrorInvalidEndByteException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorInvalidEndByteException"; }
};
class JvdErrorInvalidControlCodeException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorInvalidControlCodeException"; }
};
class JvdErrorInvalidDestinationAddressException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorInvalidDestinationAddressException"; }
};
class JvdErrorInvalidSourceAddressException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorInvalidSourceAddressException"; }
};
class JvdErrorInvalidCmdsReadingCountException : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdErrorInvalidCmdsReadingCountException"; }
};
// A record field that cannot be read: unknown tag, unsupported value, or a
// field that runs past the received data.
class JvdParserError : public std::exception {
 public:
  const char* what() const noexcept override { return "JvdParserError"; }
};

}  // namespace sdk::jvd
