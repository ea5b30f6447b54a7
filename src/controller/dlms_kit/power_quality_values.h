#pragma once
// The voltage limits a supply's power-quality measurement works with,
// computed from the kind of supply alone (no meter is read): the adequate and
// precarious bands, purge and interruption thresholds, hysteresis, period and
// interval counts, as texts with their units (Jvx unit space: 8 minutes,
// 9 percent, 12 volts).
#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "controller/dlms_kit/value_unity.h"

namespace tvx::dlms_kit {

class Jvx330ErrorYouMustSelectVoltageReference : public std::exception {
 public:
  const char* what() const noexcept override { return "Jvx330ErrorYouMustSelectVoltageReference"; }
};
class Jvx330ErrorYouMustSelectNumeratorAndDenominator : public std::exception {
 public:
  const char* what() const noexcept override { return "Jvx330ErrorYouMustSelectNumeratorAndDenominator"; }
};

// Limits in the order pr_sup, ad_sup, ad_inf, pr_inf, upper purge, lower
// purge, interruption, hysteresis.
struct VoltageRangeLimits {
  std::array<double, 8> volts{};
  std::int32_t period_minutes = 10;
  std::int32_t number_of_intervals = 1008;
  std::int32_t purge_interval_minimum = 3;
  std::int32_t purge_interval_maximum = 180;
  std::int32_t interruption_interval = 180;
  double reference_voltage = 1.0;
  std::array<double, 8> ratios{};
};

struct PowerQualityValuesCtx {
  // Group A: connection type 2; a zero voltage, numerator or denominator raises.
  static PowerQualityValuesCtx group_a(std::uint32_t reference_voltage, std::uint32_t numerator,
                                       std::uint32_t denominator);
  // Group B: a zero voltage raises; a zero ratio part raises only for connection type 2.
  static PowerQualityValuesCtx group_b(std::uint16_t reference_voltage, std::int32_t connection_type,
                                       std::uint32_t numerator, std::uint32_t denominator);
  std::int32_t group = 0;  // 0 A, 1 B
  std::int32_t connection_type = 2;
  std::uint32_t numerator = 0;
  std::uint32_t denominator = 0;
  std::uint32_t reference_voltage_a = 0;
  std::uint16_t reference_voltage_b = 0;
};

struct PowerQualityValuesInfos {
  explicit PowerQualityValuesInfos(const PowerQualityValuesCtx& selection);

  PowerQualityValuesCtx selection;
  ValueUnity period, pr_sup, ad_sup, ad_inf, pr_inf, upper_purge_threshold, lower_purge_threshold,
      interruption_threshold, hysteresis;
  std::string number_of_intervals, purge_interval_minimum, purge_interval_maximum, interruption_interval;
  ValueUnity reference_voltage, pr_sup_percentage, ad_sup_percentage, ad_inf_percentage, pr_inf_percentage,
      upper_purge_threshold_percentage, lower_purge_threshold_percentage, interruption_threshold_percentage,
      hysteresis_percentage, tf_dic_fic_dmic_hysteresis, tf_voltage_threshold_start, tf_voltage_threshold_end;
  std::string tf_long_duration_threshold;
  VoltageRangeLimits limits;
  bool computed = false;  // false: a group-A voltage outside the nine classes, every text empty
};

}  // namespace tvx::dlms_kit
