#pragma once
// The Selvanto family's own failures.  Each names itself in what(); the
// service's classifier gives the SelvantoError ones a reason code.
#include <exception>

namespace tvx::selvanto {

struct SelvantoErrorDateException : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorDateException"; }
};

struct SelvantoErrorTimeException : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorTimeException"; }
};

struct SelvantoErrorWifiPasswordException : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorWifiPasswordException"; }
};

struct SelvantoErrornWifiSSidException : std::exception {
  const char* what() const noexcept override { return "SelvantoErrornWifiSSidException"; }
};

struct SelvantoErrorExecOperationActionException : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorExecOperationActionException"; }
};

struct SelvantoErrorDataTypeIsInvalid : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorDataTypeIsInvalid"; }
};

struct SelvantoErrorSelectedOperationIsInvalid : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorSelectedOperationIsInvalid"; }
};

struct SelvantoErrorSelectOnlyOneDateConfigurationException : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorSelectOnlyOneDateConfigurationException"; }
};

struct SelvantoErrorSelectOnlyOneTimeConfigurationException : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorSelectOnlyOneTimeConfigurationException"; }
};

// Has a reason code, but nothing raises it.
struct SelvantoErrorUnityInvalid : std::exception {
  const char* what() const noexcept override { return "SelvantoErrorUnityInvalid"; }
};

// Codes from the meter outside the reply enums: no reason code of their own.
struct SelvantoUtilsMeterTypeInvalid : std::exception {
  const char* what() const noexcept override { return "SelvantoUtilsMeterTypeInvalid"; }
};

struct SelvantoUtilsOpenClosedInvalid : std::exception {
  const char* what() const noexcept override { return "SelvantoUtilsOpenClosedInvalid"; }
};

struct SelvantoUtilsWithChangeNoChangeInvalid : std::exception {
  const char* what() const noexcept override { return "SelvantoUtilsWithChangeNoChangeInvalid"; }
};

}  // namespace tvx::selvanto
