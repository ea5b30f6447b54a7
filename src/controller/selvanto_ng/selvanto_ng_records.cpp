#include "controller/selvanto_ng/selvanto_ng_records.h"

#include <algorithm>
#include <cmath>

#include "controller/selvanto_ng/selvanto_ng_tables.h"
#include "dlms/dlms_exception.h"
#include "dlms/tables/selvanto_ng_exceptions.h"

namespace tvx::selvanto_ng {
namespace {

constexpr std::int32_t kMinutes = 20;
constexpr std::int32_t kSeconds = 19;
constexpr std::int32_t kVolts = 11;
constexpr std::int32_t kPercent = 22;
constexpr std::int32_t kLimitsFault = 3;

ThresholdLimit limit_of(std::int32_t position, float v, float i) {
  switch (position) {
    case 0:
      return {position, std::min(88.0f, 0.8f * v), 230, 0.8f * v};
    case 1:
      return {position, 110, 288, std::min(288.0f, 1.2f * v)};
    case 2:
      return {position, 0, 100, 0.1f};
    case 3:
      return {position, 10, 24000, 0.8f * v * i};
    case 4:
      return {position, 0.1f, 100, 0.8f * i};
    case 5:
      return {position, 88, 288, 96};
    case 6:
      return {position, 30, 65, 58};
    case 7:
      return {position, 45, 90, 62};
    case 8:
      return {position, 30, 130, 90};
    case 9:
      return {position, -25, -25, -25};
    case 10:
      return {position, 0, 100, 0.1f};
    default:
      throw sdk::selvanto_ng::SelvantoNgExceptions(
          kLimitsFault, sdk::selvanto_ng::SelvantoNgExceptionReason::NOT_FOUND_PARAMS_EVENTS);
  }
}

ScaledReading whole(float value, std::int32_t unit) { return {value, unit, 1}; }
ScaledReading hundredths(float raw) { return {raw / 100.0f, kVolts, 100}; }

}  // namespace

std::vector<ThresholdLimit> make_threshold_limits(float nominal_voltage, float nominal_current) {
  std::vector<ThresholdLimit> limits;
  for (const auto& row : selvanto_ng_threshold_formats()) {
    limits.push_back(limit_of(row.position, nominal_voltage, nominal_current));
  }
  return limits;
}

PowerQualityRecord make_power_quality_record(const PowerQualityRaw& raw) {
  PowerQualityRecord record;
  record.enabled = static_cast<std::uint8_t>(raw.word1 & 0xFF);
  record.p0 = whole(static_cast<float>((raw.word1 >> 8) & 0xFF), kMinutes);
  record.n = static_cast<std::uint16_t>(raw.word1 >> 16);
  record.i0 = whole(static_cast<float>(raw.word2 & 0xFFFF), kSeconds);
  record.i1 = whole(static_cast<float>(raw.word2 >> 16), kSeconds);
  record.i2 = whole(static_cast<float>(raw.word3 & 0xFFFF), kSeconds);
  for (std::size_t k = 0; k < raw.f.size(); ++k) record.f[k] = hundredths(raw.f[k]);
  record.second_enabled = raw.second_enabled;
  for (std::size_t k = 0; k < raw.g.size(); ++k) record.g[k] = hundredths(raw.g[k]);
  record.d = whole(static_cast<float>(raw.d), kSeconds);
  return record;
}

std::array<ScaledReading, 8> make_power_quality_percentages(const PowerQualityRecord& record) {
  static constexpr std::array<std::size_t, 8> kOrder = {5, 6, 7, 8, 0, 1, 3, 4};
  const double reference = record.f[2].value;
  if (!std::isfinite(reference) || reference <= 0) throw sdk::dlms::DlmsParserInternalError();
  std::array<ScaledReading, 8> view{};
  for (std::size_t k = 0; k < kOrder.size(); ++k) {
    // Hundredths of a percent, taken whole, then whole percent.
    const double inner = std::round(static_cast<double>(record.f[kOrder[k]].value) * 100.0 / reference * 100.0);
    if (!std::isfinite(inner) || inner < 0 || inner > 1e15) throw sdk::dlms::DlmsParserInternalError();
    const auto hundredths_of_percent = static_cast<std::uint64_t>(inner);
    view[k] = whole(static_cast<float>(std::round(static_cast<double>(hundredths_of_percent) / 100.0)), kPercent);
  }
  return view;
}

ConsumerUnitRecord copy_consumer_unit(const ConsumerUnitRecord& source) {
  ConsumerUnitRecord copy;
  copy.serial = source.serial;
  copy.identification = source.identification;
  copy.count = source.count;
  copy.first_unit = source.first_unit;
  for (int k = 0; k <= source.count; ++k) {
    const auto unit = static_cast<std::uint8_t>(source.first_unit + k);
    copy.units.push_back({triad_position(unit), unit});
  }
  return copy;
}

}  // namespace tvx::selvanto_ng
