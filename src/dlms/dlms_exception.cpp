#include "dlms/dlms_exception.h"

#include <iterator>

#include <fmt/format.h>

namespace sdk::dlms {
namespace {

constexpr int kNotMapped = 99;  // DLMS_EXCEPTION_NOT_MAP

// Code (array position) to DlmsExceptionResult: 0-3 -> 13-16, 4 -> 74,
// 5 -> 75, 6-60 -> code + 11, 61-67 -> code + 27, 68 -> 97, 69 -> 98.
constexpr int kReasons[] = {
    13, 14, 15, 16, 74, 75, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
    35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 88, 89, 90, 91, 92, 93, 94, 97, 98,
};

struct CodeRange {
  int32_t first, last;
};

// A meter's result byte in [first, last] is code first_code + (result - first).
struct ResultRow {
  uint8_t first, last;
  int32_t first_code;
};

constexpr ResultRow kDataAccessResults[] = {{1, 4, 33}, {9, 9, 37}, {11, 19, 38}};
constexpr ResultRow kActionResults[] = {
    {0, 4, kActionSuccess}, {9, 9, 53}, {11, 16, 54}, {241, 247, kRelayConnectingFirst}};

template <std::size_t N>
int32_t result_code(const ResultRow (&rows)[N], uint8_t result, int32_t otherwise) {
  for (const auto& row : rows) {
    if (result >= row.first && result <= row.last) return row.first_code + (result - row.first);
  }
  return otherwise;
}

}  // namespace

DlmsException::DlmsException(int32_t code) : code_(code), text_(fmt::format("DLMSErrorException {:d}", code)) {}

DlmsException DlmsException::from_data_access_result(uint8_t result) {
  return DlmsException(data_access_result_code(result));
}

DlmsException DlmsException::from_action_result(uint8_t result) { return DlmsException(action_result_code(result)); }

bool is_meter_answer(int32_t code) {
  // Rejected associations, exception responses, data-access and action results.
  constexpr CodeRange kMeterAnswers[] = {
      {kConnectionRejected, 17}, {19, kInvocationCounterError}, {kUnknownAccessResult, kRelayConnectingFirst + 6}};
  for (const auto& range : kMeterAnswers) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

int32_t data_access_result_code(uint8_t result) {
  return result_code(kDataAccessResults, result, kAccessResultOtherReason);
}

int32_t action_result_code(uint8_t result) { return result_code(kActionResults, result, kActionOtherReason); }

int dlms_exception_reason(int32_t code) {
  if (code < 0 || static_cast<std::size_t>(code) >= std::size(kReasons)) return kNotMapped;
  return kReasons[code];
}

}  // namespace sdk::dlms
