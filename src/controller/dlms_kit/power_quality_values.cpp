#include "controller/dlms_kit/power_quality_values.h"

#include <fmt/format.h>

#include <cmath>

namespace tvx::dlms_kit {
namespace {

constexpr std::int32_t kMinutes = 8;
constexpr std::int32_t kPercent = 9;
constexpr std::int32_t kVolts = 12;

enum Limit { kPrSup, kAdSup, kAdInf, kPrInf, kUpperPurge, kLowerPurge, kInterruption, kHysteresis };

VoltageRangeLimits range(std::array<double, 8> ratios) {
  VoltageRangeLimits limits;
  limits.ratios = ratios;
  return limits;
}

const VoltageRangeLimits kGroupB = range({1.06, 1.05, 0.92, 0.87, 1.1, 0.9, 0.7, 0.02});
const VoltageRangeLimits kGroupAUpTo34kV = range({1.05, 1.05, 0.93, 0.9, 1.1, 0.9, 0.7, 0.02});
const VoltageRangeLimits kGroupA69And138kV = range({1.07, 1.05, 0.95, 0.9, 1.1, 0.9, 0.7, 0.02});
const VoltageRangeLimits kGroupA230kV = range({1.07, 1.05, 0.95, 0.93, 1.1, 0.9, 0.7, 0.02});

const VoltageRangeLimits* group_a_limits(std::uint32_t volts) {
  switch (volts) {
    case 3000:
    case 4160:
    case 6000:
    case 13800:
    case 23100:
    case 34500:
      return &kGroupAUpTo34kV;
    case 69000:
    case 138000:
      return &kGroupA69And138kV;
    case 230000:
      return &kGroupA230kV;
    default:
      return nullptr;
  }
}

ValueUnity volts_text(double value) { return {fmt::format("{:1.2f}", value), kVolts, UnitSpace::Jvx}; }

}  // namespace

PowerQualityValuesCtx PowerQualityValuesCtx::group_a(std::uint32_t reference_voltage, std::uint32_t numerator,
                                                     std::uint32_t denominator) {
  if (reference_voltage == 0) throw Jvx330ErrorYouMustSelectVoltageReference();
  if (denominator == 0 || numerator == 0) throw Jvx330ErrorYouMustSelectNumeratorAndDenominator();
  PowerQualityValuesCtx ctx;
  ctx.group = 0;
  ctx.connection_type = 2;
  ctx.numerator = numerator;
  ctx.denominator = denominator;
  ctx.reference_voltage_a = reference_voltage;
  return ctx;
}

PowerQualityValuesCtx PowerQualityValuesCtx::group_b(std::uint16_t reference_voltage, std::int32_t connection_type,
                                                     std::uint32_t numerator, std::uint32_t denominator) {
  if (reference_voltage == 0) throw Jvx330ErrorYouMustSelectVoltageReference();
  if ((numerator == 0 || denominator == 0) && connection_type == 2) {
    throw Jvx330ErrorYouMustSelectNumeratorAndDenominator();
  }
  PowerQualityValuesCtx ctx;
  ctx.group = 1;
  ctx.connection_type = connection_type;
  ctx.numerator = numerator;
  ctx.denominator = denominator;
  ctx.reference_voltage_b = reference_voltage;
  return ctx;
}

PowerQualityValuesInfos::PowerQualityValuesInfos(const PowerQualityValuesCtx& chosen) : selection(chosen) {
  const VoltageRangeLimits* constant = nullptr;
  double v = 0;
  if (selection.group == 1) {
    constant = &kGroupB;
    v = selection.reference_voltage_b;
  } else {
    constant = group_a_limits(selection.reference_voltage_a);
    v = selection.reference_voltage_a;
  }
  if (constant == nullptr) return;
  limits = *constant;
  limits.reference_voltage = v;
  for (std::size_t i = 0; i < limits.volts.size(); ++i) limits.volts[i] = limits.ratios[i] * v;

  // Through the transformer ratio on an indirect supply (multiplication first).
  const auto scale = [this](double x) {
    if (selection.connection_type != 2) return x;
    return static_cast<double>(selection.numerator) * x / static_cast<double>(selection.denominator);
  };
  const auto rounded = [](double x) { return std::round(x); };  // halves away from zero
  const auto& volts = limits.volts;

  period = {fmt::format("{:1d}", limits.period_minutes), kMinutes, UnitSpace::Jvx};
  number_of_intervals = fmt::format("{:1d}", limits.number_of_intervals);
  purge_interval_minimum = fmt::format("{:1d}", limits.purge_interval_minimum);
  purge_interval_maximum = fmt::format("{:1d}", limits.purge_interval_maximum);
  interruption_interval = fmt::format("{:1d}", limits.interruption_interval);
  ValueUnity* percentages[8] = {&pr_sup_percentage,
                                &ad_sup_percentage,
                                &ad_inf_percentage,
                                &pr_inf_percentage,
                                &upper_purge_threshold_percentage,
                                &lower_purge_threshold_percentage,
                                &interruption_threshold_percentage,
                                &hysteresis_percentage};
  for (std::size_t i = 0; i < 8; ++i) {
    *percentages[i] = {fmt::format("{:1.2f}", limits.ratios[i] * 100), kPercent, UnitSpace::Jvx};
  }
  ValueUnity* bounds[7] = {
      &pr_sup, &ad_sup, &ad_inf, &pr_inf, &upper_purge_threshold, &lower_purge_threshold, &interruption_threshold};
  for (std::size_t i = 0; i < 7; ++i) *bounds[i] = volts_text(rounded(scale(volts[i])));
  hysteresis = volts_text(scale(volts[kHysteresis]));
  reference_voltage = volts_text(scale(v));

  tf_dic_fic_dmic_hysteresis = hysteresis;
  tf_voltage_threshold_start = volts_text(rounded(scale(volts[kInterruption])));
  tf_voltage_threshold_end = volts_text(rounded(scale(volts[kHysteresis] + volts[kInterruption])));
  tf_long_duration_threshold = fmt::format("{:1d}", limits.interruption_interval);
  computed = true;
}

}  // namespace tvx::dlms_kit
