#pragma once
// DLMS-layer failure classes that the families' reason tables name but no
// operation of this stack raises. They exist so that the tables' rows do,
// each a direct subclass of std::exception whose what() is its name.
#include <exception>

namespace sdk::dlms {

class DlmsSettingsErrorInvalidSystemTitle : public std::exception {
 public:
  const char* what() const noexcept override { return "DlmsSettingsErrorInvalidSystemTitle"; }
};
class DlmsSettingsErrorInvalidLogicalAddress : public std::exception {
 public:
  const char* what() const noexcept override { return "DlmsSettingsErrorInvalidLogicalAddress"; }
};
class DlmsSettingsErrorInvalidPhysicalAddress : public std::exception {
 public:
  const char* what() const noexcept override { return "DlmsSettingsErrorInvalidPhysicalAddress"; }
};
class DlmsSettingsErrorInvalidEModeServerAddress : public std::exception {
 public:
  const char* what() const noexcept override { return "DlmsSettingsErrorInvalidEModeServerAddress"; }
};
class DlmsExceptionConvertMethodEnumInvalid : public std::exception {
 public:
  const char* what() const noexcept override { return "DlmsExceptionConvertMethodEnumInvalid"; }
};

}  // namespace sdk::dlms
