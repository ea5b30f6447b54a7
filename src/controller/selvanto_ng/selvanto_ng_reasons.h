#pragma once
// The family's device-layer reasons as the reply's result codes.
#include <cstddef>

namespace tvx::selvanto_ng {

// The result for a SelvantoNgExceptionReason code; 0 (the unclassified
// result) for a reason without a row.
int selvanto_ng_exception_result(int reason);
std::size_t selvanto_ng_reason_row_count();

}  // namespace tvx::selvanto_ng
