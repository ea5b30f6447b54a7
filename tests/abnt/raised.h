#pragma once
// The what() of the exception a call raises, "" when it raises nothing: lets
// one table of cases name the failure each case expects.
#include <exception>
#include <functional>
#include <string>

namespace abnt_test {

inline std::string raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace abnt_test
