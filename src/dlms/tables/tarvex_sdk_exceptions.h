#pragma once
// The exception family of the device layers: a family group code, a kind
// given by the thrower, the family's reason code and the reason's name.
#include <cstdint>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>

namespace sdk::exceptions {

using ReasonNameTable = std::unordered_map<int32_t, std::string>;

inline constexpr const char* kMissingReasonName = "MISSING_EXCEPTION_ON_TARVEX_SDK";

template <typename Reason>
class TarvexSDKExceptions : public std::exception {
 public:
  TarvexSDKExceptions(int32_t group, int32_t kind, Reason reason, const ReasonNameTable* names, std::string name,
                      std::string message)
      : group_(group),
        kind_(kind),
        reason_(reason),
        names_(names),
        name_(std::move(name)),
        message_(std::move(message)) {}

  const char* what() const noexcept override { return name_.c_str(); }
  int32_t group() const { return group_; }
  int32_t kind() const { return kind_; }
  Reason reason() const { return reason_; }
  const ReasonNameTable* names() const { return names_; }
  const std::string& name() const { return name_; }
  const std::string& message() const { return message_; }

  // The table's text for a reason, or the default text when it has none.
  static std::string name_of(const ReasonNameTable& names, Reason reason) {
    const auto found = names.find(static_cast<int32_t>(reason));
    return found == names.end() ? std::string(kMissingReasonName) : found->second;
  }

 private:
  int32_t group_;
  int32_t kind_;
  Reason reason_;
  const ReasonNameTable* names_;
  std::string name_;
  std::string message_;
};

}  // namespace sdk::exceptions
