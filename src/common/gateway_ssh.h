#pragma once
// The gateway's SSH account: a setting of the gateway's SSH connection whose
// defaults live here. The password is held in a SecretText, which has no
// stream or format support, so it cannot reach a log or the console by
// accident; the SSH code reads it with reveal() where it logs in.

#include <string>
#include <string_view>
#include <utility>

namespace sdk::common {

inline constexpr std::string_view kGatewaySshDefaultUser = "root";  // the gateway's administrative account

// A text that must never be printed: no operator<<, no fmt formatter.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string value) : value_(std::move(value)) {}

  const std::string& reveal() const { return value_; }
  bool empty() const { return value_.empty(); }

  friend bool operator==(const SecretText& a, const SecretText& b) { return a.value_ == b.value_; }
  friend bool operator!=(const SecretText& a, const SecretText& b) { return !(a == b); }

 private:
  std::string value_;
};

// The built-in password; only its holder, default_gateway_ssh_password(), uses it.
SecretText default_gateway_ssh_password();

struct GatewaySshSettings {
  std::string user{kGatewaySshDefaultUser};
  SecretText password = default_gateway_ssh_password();
};

}  // namespace sdk::common
