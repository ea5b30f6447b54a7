#include "controller/dlms_kit/display_codes.h"

namespace tvx::dlms_kit {
namespace {

// The identifier of each device item, by code.
constexpr const char* kDisplayIdentifiers[kDisplayItemCount] = {
    "-",       "0.9.2",  "0.9.1",   "1.6.0",   "1.6.1",   "1.6.2",  "1.6.3",  "1.6.4",       "1.7.0",  "1.8.0",
    "1.8.1",   "1.8.2",  "1.8.3",   "1.8.4",   "2.6.0",   "2.6.1",  "2.6.2",  "2.6.3",       "2.6.4",  "2.7.0",
    "2.8.0",   "2.8.1",  "2.8.2",   "2.8.3",   "2.8.4",   "3.7.0",  "4.7.0",  "5.8.0",       "5.8.1",  "5.8.2",
    "5.8.3",   "5.8.4",  "6.8.0",   "6.8.1",   "6.8.2",   "6.8.3",  "6.8.4",  "7.8.0",       "7.8.1",  "7.8.2",
    "7.8.3",   "7.8.4",  "8.8.0",   "8.8.1",   "8.8.2",   "8.8.3",  "8.8.4",  "8.8.8.8.8.8", "13.7.0", "9.7.0",
    "10.7.0",  "14.7.0", "21.7.0",  "22.7.0",  "23.7.0",  "24.7.0", "31.7.0", "32.7.0",      "33.7.0", "41.7.0",
    "42.7.0",  "43.7.0", "44.7.0",  "51.7.0",  "52.7.0",  "53.7.0", "61.7.0", "62.7.0",      "63.7.0", "64.7.0",
    "71.7.0",  "72.7.0", "73.7.0",  "96.1.0",  "3.8.0",   "3.8.1",  "3.8.2",  "3.8.3",       "3.8.4",  "4.8.0",
    "4.8.1",   "4.8.2",  "4.8.3",   "4.8.4",   "15.7.0",  "-",      "-",      "1.6.0",       "1.6.1",  "1.6.2",
    "1.6.4",   "1.6.3",  "2.6.0",   "2.6.1",   "2.6.2",   "2.6.3",  "2.6.4",  "-",           "-",      "15.6.1",
    "15.6.1",  "15.6.2", "15.6.2",  "15.6.3",  "15.6.3",  "15.6.4", "15.6.4", "-",           "-",      "3.6.1",
    "3.6.1",   "3.6.2",  "3.6.2",   "3.6.3",   "3.6.3",   "3.6.4",  "3.6.4",  "4.6.0",       "4.6.0",  "4.6.1",
    "4.6.1",   "4.6.2",  "4.6.2",   "4.6.3",   "4.6.3",   "4.6.4",  "4.6.4",  "140.A.0",     "A.A.17", "140.A.2",
    "134.A.4", "CA.d1",  "134.A.1", "134.A.2", "134.A.3", "C.51.3",
};

constexpr std::uint32_t kTariff4DemandDate = 90;
constexpr std::uint32_t kTariff3DemandDate = 91;
constexpr std::int32_t kTariff4DemandDateItem = 92;

}  // namespace

std::int32_t display_code_from_device(std::uint32_t code) {
  if (code == kTariff4DemandDate) return kTariff4DemandDateItem;
  if (code == kTariff3DemandDate) return static_cast<std::int32_t>(kTariff3DemandDate);
  return code < kDisplayItemCount ? static_cast<std::int32_t>(code) + 1 : 0;
}

std::uint32_t display_code_to_device(std::int32_t value) {
  if (value == kTariff4DemandDateItem) return kTariff4DemandDate;
  if (value == static_cast<std::int32_t>(kTariff3DemandDate)) return kTariff3DemandDate;
  if (value < 1 || value > static_cast<std::int32_t>(kDisplayItemCount)) return kUnknownDisplayItem;
  return static_cast<std::uint32_t>(value - 1);
}

std::string display_code_identifier(std::uint32_t code) {
  return code < kDisplayItemCount ? kDisplayIdentifiers[code] : "-";
}

std::int32_t display_date_format_from_device(std::uint8_t code) { return code <= 5 ? code + 1 : 0; }
std::int32_t final_state_from_device(std::uint8_t code) { return code <= 1 ? code + 1 : 0; }
std::int32_t measure_magnitude_from_device(std::int32_t code) { return code >= 0 && code <= 4 ? code + 1 : 0; }
std::int32_t relay_control_mode_from_device(std::uint8_t code) { return code <= 6 ? code + 1 : 0; }

std::int32_t relay_control_state_from_device(std::uint8_t code) {
  constexpr std::int32_t kStates[] = {2, 1, 3};
  return code <= 2 ? kStates[code] : 0;
}

std::int32_t relay_state_from_device(std::uint8_t code) {
  constexpr std::int32_t kStates[] = {2, 1};
  return code <= 1 ? kStates[code] : 0;
}

}  // namespace tvx::dlms_kit
