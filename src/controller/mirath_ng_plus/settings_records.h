#pragma once
// Records of the billing, display and channel readings and settings, as the
// reply and request converters take them.
#include <cstdint>
#include <string>
#include <vector>

namespace tvx::mirath_ng_plus {

// Billing close: state 1 enabled, 0 disabled, 3 unknown; day and hour.
struct BillingParameters {
  std::int32_t state = 0;
  std::uint8_t day = 0;
  std::uint8_t hour = 0;
};

// The display settings of either model; which part a meter uses depends on
// its model, `present` on what a request carried.
struct DisplayParameters {
  struct Model7021 {
    std::int32_t low_battery_indication = 0;  // 0 enabled, 1 disabled, 2 unknown
    std::int32_t obis_condition = 0;
    std::int32_t integer_digits = 0;  // 0 five, 1 six, 3 unknown
    bool present = false;
  };
  struct Model7023 {
    std::uint8_t leading_configuration_byte = 0;  // re-read from the meter before a setting
    std::int32_t number_of_integer_digits_for_energy = 0;
    std::int32_t center_displays = 0;  // 1 on, 0 off, 3 unknown
    std::int32_t display_codes_obis = 0;
    std::uint8_t numbers_of_integer_digits_for_demand = 0;
    std::uint8_t numbers_of_decimal_digits_for_demand = 0;
    bool present = false;
  };
  Model7021 model_7021;
  Model7023 model_7023;
  // Screens 0 to 95 in display order; 97 stands for a requested value
  // without a screen, which the setting refuses.
  std::vector<std::int32_t> display_codes_selected;

  std::vector<std::int32_t> selected_display_codes() const { return display_codes_selected; }
  void add_display_code(const std::int32_t& screen) { display_codes_selected.push_back(screen); }
};

struct ChannelMagnitudeEntry {
  std::uint8_t channel = 0;    // 1 to 12
  std::int32_t magnitude = 0;  // 0 to 41
  std::string constant;        // "{:06d}/{:06d}"
};

struct MirathNgPlusMagnitudesAndConstChannels {
  std::vector<ChannelMagnitudeEntry> channels;
};

// 0: the meter took the setting.
using AbntCommandExecStatus = std::int32_t;

}  // namespace tvx::mirath_ng_plus
