#pragma once
// Failures of the Selvanto NG device layers: the reason-coded exception with
// its reason-name table, and the data-less failures of the property look-ups
// and the special-command listener.
#include <cstdint>
#include <exception>

#include "dlms/tables/tarvex_sdk_exceptions.h"

namespace sdk::selvanto_ng {

enum class SelvantoNgExceptionReason : int32_t {
#define TVX_REASON(name, code) name = code,
#include "dlms/tables/reason_rows.inc"
#undef TVX_REASON
};

inline constexpr int32_t kSelvantoNgGroupCode = 5;
// The kind every Selvanto NG layer throws with.
inline constexpr int32_t kSelvantoNgKind = 1;

// Reason code -> name: 126 names, codes 0 to 127 without 86 and 87.
const exceptions::ReasonNameTable& exception_reason_names();

class SelvantoNgExceptions : public exceptions::TarvexSDKExceptions<SelvantoNgExceptionReason> {
 public:
  SelvantoNgExceptions(const int32_t& kind, const SelvantoNgExceptionReason& reason);
};

class SelvantoNgErrorCommandNotFound : public std::exception {
 public:
  const char* what() const noexcept override { return "SelvantoNgErrorCommandNotFound"; }
};
class SelvantoNgErrorNoValuesInBuffer : public std::exception {
 public:
  const char* what() const noexcept override { return "SelvantoNgErrorNoValuesInBuffer"; }
};
class SelvantoNgErrorNoValuesInCaptureObject : public std::exception {
 public:
  const char* what() const noexcept override { return "SelvantoNgErrorNoValuesInCaptureObject"; }
};

}  // namespace sdk::selvanto_ng
