#pragma once
// Failures of the Jvx 330 device layers.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "dlms/tables/tarvex_sdk_exceptions.h"

namespace sdk::jvx {

// Reason codes are the Jvx service's; any 32-bit value may be carried.
enum class JvxExceptionReason : int32_t {};

inline constexpr int32_t kJvxGroupCode = 16;

// Carries a reason and a message for the reply builders; what() is the reason
// name, which this family leaves empty.
class JvxExceptions : public exceptions::TarvexSDKExceptions<JvxExceptionReason> {
 public:
  JvxExceptions(JvxExceptionReason reason, std::string message)
      : TarvexSDKExceptions(kJvxGroupCode, 0, reason, nullptr, std::string(), std::move(message)) {}
};

class Jvx330ErrorCommandNotFound : public std::exception {
 public:
  const char* what() const noexcept override { return "Jvx330ErrorCommandNotFound"; }
};
class NoValuesInBuffer : public std::exception {
 public:
  const char* what() const noexcept override { return "NoValuesInBuffer"; }
};
class NoValuesInCaptureObject : public std::exception {
 public:
  const char* what() const noexcept override { return "NoValuesInCaptureObject"; }
};

}  // namespace sdk::jvx
