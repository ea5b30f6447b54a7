#pragma once
// Failures the shared DLMS-family kit raises itself. Each family's
// classifier maps them to its own reason codes.
#include <exception>

namespace tvx::dlms_kit {

// A value handed to a writer does not fit the width the meter takes (after
// scaling): refused before anything is sent, never wrapped.
class DlmsKitErrorValueOutOfRange : public std::exception {
 public:
  const char* what() const noexcept override { return "DlmsKitErrorValueOutOfRange"; }
};

}  // namespace tvx::dlms_kit
