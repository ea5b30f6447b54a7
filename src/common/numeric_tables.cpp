#include "common/numeric_tables.h"

#include <cmath>

namespace sdk::common {
namespace {

// Rounding to an integer, then through an unsigned 64-bit integer, double and
// back to single precision, as the reply builders do. For an integral float
// in [0, 2^64) that detour is exact, so only the range needs checking: outside
// it the conversion to the 64-bit integer would be undefined.
constexpr float kTwoTo64 = 18446744073709551616.0f;

std::optional<float> rounded_through_u64(float value) {
  const float integral = std::round(value);  // halves away from zero
  if (!(integral >= 0.0f) || !(integral < kTwoTo64)) {
    return std::nullopt;
  }
  return static_cast<float>(static_cast<double>(static_cast<std::uint64_t>(integral)));
}

std::optional<float> scaled_limit(float value, float numerator, float denominator) {
  const float scaled = value * numerator / denominator * 100.0f;
  const auto integral = rounded_through_u64(scaled);
  if (!integral) {
    return std::nullopt;
  }
  return *integral / 100.0f;
}

constexpr LimitEntry W(float factor) { return {factor, &round_to_whole}; }
constexpr LimitEntry H(float factor) { return {factor, &round_to_hundredths}; }

// Source points by command index; the index is the array position.
constexpr std::uint16_t kGatewayYx[34] = {
    2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
};

constexpr std::uint16_t kRecloserYx[48] = {
    0,  1,  2,  3,  8,  9,  11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 58, 59, 60, 61, 62,
};

constexpr std::uint16_t kGatewayYc[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr std::uint16_t kRecloserYc[12] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};

constexpr std::uint16_t kGatewayYk[8] = {0, 1, 2, 3, 4, 5, 6, 7};

constexpr std::uint16_t kRecloserYk[9] = {1, 2, 3, 5, 7, 10, 11, 12, 13};

// DL/T 645 exception code (array position) to Dlt645ExceptionResult; 9 and 10
// both give 9 (DLT645_CMD_RESPONSE_ERROR_INVALID_ID).
constexpr std::int32_t kDlt645ExceptionResults[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};

// FunctionCodeProto value (array position) to control code: UNKNOWN_TYPE (0)
// gives 0x1C, RESERVED (1) 0x00, READ_DATA (2) 0x11 ... CLEAR_EVENT (12) 0x1B.
constexpr std::uint8_t kDlt645ControlCodes[13] = {
    0x1C, 0x00, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B,
};

// Stage number (array position) to StageProto.
constexpr std::int32_t kFirmwareUpdateStages[4] = {1, 2, 3, 4};

template <typename Value, std::size_t N>
Value lookup(const Value (&table)[N], std::int32_t key, Value fallback) {
  if (key < 0 || static_cast<std::size_t>(key) >= N) {
    return fallback;
  }
  return table[key];
}

}  // namespace

float round_to_hundredths(float value) { return std::round(value * 100.0f) / 100.0f; }

float round_to_whole(float value) { return std::round(round_to_hundredths(value)); }

const std::array<VoltageLimitEntries, kVoltageClassCount> voltage_limit_factors = {{
    // pr_sup, ad_sup, ad_inf, pr_inf, upper purge, lower purge, interruption, hysteresis
    {W(1.06f), W(1.05f), W(0.92f), W(0.87f), H(1.10f), H(0.90f), H(0.70f), H(0.02f)},  // up to 1000 V
    {H(1.05f), H(1.05f), H(0.93f), H(0.90f), H(1.10f), H(0.90f), H(0.70f), H(0.02f)},  // below 69000 V
    {H(1.07f), H(1.05f), H(0.95f), H(0.90f), H(1.10f), H(0.90f), H(0.70f), H(0.02f)},  // below 230000 V
    {H(1.07f), H(1.05f), H(0.95f), H(0.93f), H(1.10f), H(0.90f), H(0.70f), H(0.02f)},  // 230000 V and above
}};

int voltage_class(float reference_voltage) {
  if (reference_voltage <= 1000.0f) {
    return 0;
  }
  if (reference_voltage < 69000.0f) {
    return 1;
  }
  if (reference_voltage < 230000.0f) {
    return 2;
  }
  return 3;
}

std::optional<VoltageLimits> voltage_limits(float reference_voltage, std::int32_t numerator, std::int32_t denominator) {
  if (!std::isfinite(reference_voltage)) {
    return std::nullopt;
  }
  return voltage_limits_of_class(reference_voltage, voltage_class(reference_voltage + 0.0f), numerator, denominator);
}

std::optional<VoltageLimits> voltage_limits_of_class(float reference_voltage, int voltage_class_index,
                                                     std::int32_t numerator, std::int32_t denominator) {
  if (!std::isfinite(reference_voltage) || reference_voltage < 0.0f || numerator < 0 || denominator <= 0 ||
      voltage_class_index < 0 || voltage_class_index >= kVoltageClassCount) {
    return std::nullopt;
  }
  const float v = reference_voltage + 0.0f;  // -0 becomes +0
  const float n = static_cast<float>(numerator);
  const float d = static_cast<float>(denominator);
  const auto& entries = voltage_limit_factors[static_cast<std::size_t>(voltage_class_index)];

  std::array<float, kVoltageLimitCount + 1> values{};
  const auto reference = scaled_limit(v, n, d);  // N x V / D: same float result as V x N / D
  if (!reference) {
    return std::nullopt;
  }
  values[0] = *reference;
  for (std::size_t i = 0; i < kVoltageLimitCount; ++i) {
    const float rounded = entries[i].rounding(v * entries[i].factor);
    const auto limit = scaled_limit(rounded, n, d);
    if (!limit) {
      return std::nullopt;
    }
    values[i + 1] = *limit;
  }
  return VoltageLimits{values[0], values[1], values[2], values[3], values[4],
                       values[5], values[6], values[7], values[8]};
}

std::int32_t dlt645_exception_result(std::int32_t exception_code) {
  return lookup(kDlt645ExceptionResults, exception_code, kDlt645UnknownError);
}

std::uint8_t dlt645_control_code(std::int32_t function_code) {
  return lookup(kDlt645ControlCodes, function_code, kDlt645UnknownControlCode);
}

std::uint16_t gateway_yx_src_index(std::int32_t command_index) {
  return lookup(kGatewayYx, command_index, kNoSourcePoint);
}
std::uint16_t recloser_yx_src_index(std::int32_t command_index) {
  return lookup(kRecloserYx, command_index, kNoSourcePoint);
}
std::uint16_t gateway_yc_src_index(std::int32_t command_index) {
  return lookup(kGatewayYc, command_index, kNoSourcePoint);
}
std::uint16_t recloser_yc_src_index(std::int32_t command_index) {
  return lookup(kRecloserYc, command_index, kNoSourcePoint);
}
std::uint16_t gateway_yk_src_index(std::int32_t command_index) {
  return lookup(kGatewayYk, command_index, kNoSourcePoint);
}
std::uint16_t recloser_yk_src_index(std::int32_t command_index) {
  return lookup(kRecloserYk, command_index, kNoSourcePoint);
}

std::int32_t firmware_update_stage(std::int32_t stage) { return lookup(kFirmwareUpdateStages, stage, 0); }

std::int32_t firmware_update_result(bool succeeded) { return succeeded ? 1 : 2; }

}  // namespace sdk::common
