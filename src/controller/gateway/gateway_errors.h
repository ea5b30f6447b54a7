#pragma once
// The gateway's own failures and the maps from their codes to the reason
// codes of the gateway replies (GatewayException values).
#include <exception>
#include <string>

namespace tvx::ssh {

// A failed step of an SSH or SFTP session; `code` says which (0 allocating
// the session ... 15 removing a remote file), `detail` is the library's text.
class SdkSshError : public std::exception {
 public:
  SdkSshError(int error_code, std::string detail);
  const char* what() const noexcept override { return message_.c_str(); }
  int code;

 private:
  std::string message_;
};

}  // namespace tvx::ssh

namespace tvx::gateway {

// FIB value checks, point-table files and the IP address check.
class GatewayErrorFib : public std::exception {
 public:
  explicit GatewayErrorFib(int error_code) : code(error_code) {}
  const char* what() const noexcept override { return "GatewayErrorFib"; }
  int code;
};

// A stage of the firmware update: 0 file name, 1 SFTP session, 2 writing,
// 3 restart, 4 reconnection.
class FirmwareUpdateError : public std::exception {
 public:
  explicit FirmwareUpdateError(int error_code) : code(error_code) {}
  const char* what() const noexcept override { return "FirmwareUpdateError"; }
  int code;
};

// An auto-activation status a battery-settings write cannot encode.
class GatewayErrorUnknownResponseToEnabledDisabled : public std::exception {
 public:
  const char* what() const noexcept override { return "GatewayErrorUnknownResponseToEnabledDisabled"; }
};

// A recloser index other than reclosers 1 to 9: the block it would address
// lies over the gateway's own registers, so nothing is sent.
class GatewayErrorInvalidRecloserIndex : public std::exception {
 public:
  const char* what() const noexcept override { return "GatewayErrorInvalidRecloserIndex"; }
};

// Reason codes (GatewayException values); 0 for a code not in the map.
int ssh_error_to_gateway_exception(const int& code);
int fib_error_to_gateway_exception(const int& code);
int firmware_update_error_to_gateway_exception(const int& code);

}  // namespace tvx::gateway
