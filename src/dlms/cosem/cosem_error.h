#pragma once
// Failure of an association or ciphering step: 4 a step asked in a state
// that has none (or f(challenge) for a mechanism without one), 5 an
// unsupported mechanism or security policy, or length bytes past the end.
#include <cstdint>
#include <exception>

namespace sdk::dlms::cosem {

class DlmsCosemErrorException : public std::exception {
 public:
  explicit DlmsCosemErrorException(int32_t code) : code_(code) {}
  int32_t code() const { return code_; }
  const char* what() const noexcept override { return "DlmsCosemErrorException"; }

 private:
  int32_t code_;
};

}  // namespace sdk::dlms::cosem
