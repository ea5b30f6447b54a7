#pragma once
// The recloser's catch list: transport failures into `std.phy_exception`,
// Jvd failures into `std.jvd_exception`, the family's own into
// `std.monophase_recloser_exception`; any other standard failure gives 134
// with its text, anything else 134 alone.
#include <cstdint>
#include <exception>

#include "services/runner/outcome.h"

namespace tvx::monophase_recloser {

inline constexpr const char* kPhyResult = "std.phy_exception.result";
inline constexpr const char* kJvdResult = "std.jvd_exception.result";
inline constexpr const char* kRecloserResult = "std.monophase_recloser_exception.result";
inline constexpr const char* kRecloserMessage = "std.monophase_recloser_exception.message";
// MONOPHASE_RECLOSER_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK
inline constexpr int kMissingExceptionReason = 134;

// Reason of a fault-alarm limit failure by its kind; 134 for an unknown kind.
int fault_alarm_reason(std::int32_t error_kind);

runner::Outcome classify_monophase_recloser(std::exception_ptr failure);

}  // namespace tvx::monophase_recloser
