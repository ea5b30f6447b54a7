#include "dlms/dlms_exception.h"

#include <map>

#include <fmt/format.h>

namespace sdk::dlms {
namespace {

constexpr int kNotMapped = 99;

// Code to DlmsExceptionResult; built once and read only.
const std::map<int32_t, int>& reason_table() {
  static const std::map<int32_t, int> table = [] {
    std::map<int32_t, int> t{{0, 13},  {1, 14},  {2, 15},  {3, 16},  {4, 74},  {5, 75},  {6, 17},  {7, 18},  {8, 19},
                             {9, 20},  {10, 21}, {11, 22}, {12, 23}, {13, 24}, {14, 25}, {15, 26}, {16, 27}, {17, 28},
                             {18, 29}, {19, 30}, {20, 31}, {21, 32}, {22, 33}, {23, 34}, {24, 35}, {25, 36}, {26, 37},
                             {27, 38}, {28, 39}, {29, 40}, {30, 41}, {31, 42}, {32, 43}, {61, 88}, {62, 89}, {63, 90},
                             {64, 91}, {65, 92}, {66, 93}, {67, 94}, {68, 97}, {69, 98}};
    // Data-access results (33-47) and action results (48-60) sit 11 reasons above their code.
    for (int32_t code = 33; code <= 60; ++code) t.emplace(code, code + 11);
    return t;
  }();
  return table;
}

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
  const auto& table = reason_table();
  auto it = table.find(code);
  return it == table.end() ? kNotMapped : it->second;
}

}  // namespace sdk::dlms
