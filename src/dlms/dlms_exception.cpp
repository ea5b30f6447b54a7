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

}  // namespace

DlmsException::DlmsException(int32_t code) : code_(code), text_(fmt::format("DLMSErrorException {:d}", code)) {}

DlmsException DlmsException::from_data_access_result(uint8_t result) {
  return DlmsException(data_access_result_code(result));
}

DlmsException DlmsException::from_action_result(uint8_t result) { return DlmsException(action_result_code(result)); }

bool is_meter_answer(int32_t code) {
  return (code >= 9 && code <= 17) || (code >= 19 && code <= 28) || (code >= 32 && code <= 67);
}

int32_t data_access_result_code(uint8_t result) {
  switch (result) {
    case 1:
      return 33;
    case 2:
      return 34;
    case 3:
      return 35;
    case 4:
      return 36;
    case 9:
      return 37;
    default:
      break;
  }
  if (result >= 11 && result <= 19) return 38 + (result - 11);
  return 47;
}

int32_t action_result_code(uint8_t result) {
  switch (result) {
    case 0:
      return 48;
    case 1:
      return 49;
    case 2:
      return 50;
    case 3:
      return 51;
    case 4:
      return 52;
    case 9:
      return 53;
    default:
      break;
  }
  if (result >= 11 && result <= 16) return 54 + (result - 11);
  if (result >= 241 && result <= 247) return 61 + (result - 241);
  return 60;
}

int dlms_exception_reason(int32_t code) {
  if (code < 0 || static_cast<std::size_t>(code) >= std::size(kReasons)) return kNotMapped;
  return kReasons[code];
}

}  // namespace sdk::dlms
