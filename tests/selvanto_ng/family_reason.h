#pragma once
// The reason of the family exception a call raises; a call that raises none
// fails the test.
#include <gtest/gtest.h>

#include <functional>

#include "dlms/tables/selvanto_ng_exceptions.h"

namespace selvanto_ng_test {

inline sdk::selvanto_ng::SelvantoNgExceptionReason reason_of(const std::function<void()>& run) {
  try {
    run();
  } catch (const sdk::selvanto_ng::SelvantoNgExceptions& failure) {
    return failure.reason();
  }
  ADD_FAILURE() << "no family exception";
  return sdk::selvanto_ng::SelvantoNgExceptionReason::COUNT_EXCEPTION_TYPE;
}

}  // namespace selvanto_ng_test
