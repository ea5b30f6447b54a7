#pragma once
// Small numeric tables shared by the meter families, the protocol layers and
// the gateway code. All are constant data (constexpr where the type allows):
// built before anything runs, never changed, read by any thread without a
// lock. Lookups of a missing key answer a fixed default; none throws.
//
// Keys and values that are enum values of reply schemas are plain integer
// codes here (the numbers of those enums); typed adapters come with the
// schemas.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sdk::common {

// --- 1. voltage-limit factors ----------------------------------------------

using RoundingRule = float (*)(float);

// Multiply by 100 in single precision, round halves away from zero, divide by 100.
float round_to_hundredths(float value);
// round_to_hundredths, then to the nearest integer (halves away from zero).
float round_to_whole(float value);

struct LimitEntry {
  float factor;  // fraction of the reference voltage
  RoundingRule rounding;
};

inline constexpr std::size_t kVoltageLimitCount = 8;
inline constexpr int kVoltageClassCount = 4;
using VoltageLimitEntries = std::array<LimitEntry, kVoltageLimitCount>;

// Indexed by voltage class 0..3; entries in the order pr_sup, ad_sup, ad_inf,
// pr_inf, upper_purge_threshold, lower_purge_threshold,
// interruption_threshold, hysteresis.
extern const std::array<VoltageLimitEntries, kVoltageClassCount> voltage_limit_factors;

// 0: V <= 1000; 1: 1000 < V < 69000; 2: 69000 <= V < 230000; 3: V >= 230000.
int voltage_class(float reference_voltage);

struct VoltageLimits {
  float reference;
  float pr_sup;
  float ad_sup;
  float ad_inf;
  float pr_inf;
  float upper_purge_threshold;
  float lower_purge_threshold;
  float interruption_threshold;
  float hysteresis;
};

// Limits of reference voltage V (volts) with transformer ratio N:D, in the
// single-precision order of operations the power-quality replies are built
// with. Empty for a non-finite or negative V, a negative N, a D that is not
// positive, or a value too large to round to an integer.
std::optional<VoltageLimits> voltage_limits(float reference_voltage, std::int32_t numerator, std::int32_t denominator);
// The same with the class chosen by the caller; empty also for a class
// outside 0..3.
std::optional<VoltageLimits> voltage_limits_of_class(float reference_voltage, int voltage_class_index,
                                                     std::int32_t numerator, std::int32_t denominator);

// DLMS exception reasons: dlms_exception_reason in dlms/dlms_exception.h.

// --- 3. DL/T 645 ---------------------------------------------------------------

inline constexpr std::int32_t kDlt645UnknownError = 0;  // DLT645_UNKNOWN_ERROR
inline constexpr std::uint8_t kDlt645UnknownControlCode = 0x1C;

// Code of the DL/T 645 layer's exception (0..10) to Dlt645ExceptionResult; 0 otherwise.
std::int32_t dlt645_exception_result(std::int32_t exception_code);

// FunctionCodeProto value to the DL/T 645 control code byte; 0x1C otherwise
// (UNKNOWN_TYPE included).
std::uint8_t dlt645_control_code(std::int32_t function_code);

// --- 4. gateway point tables ------------------------------------------------------

inline constexpr std::uint16_t kNoSourcePoint = 255;

struct FibYxRow {  // input status
  std::int32_t name;
  std::uint16_t src_index;
  std::uint16_t dst_index;
  std::int32_t yx_class;
  bool yx_polar;
  float yx_filtertime;
  bool IsUsed;
};

struct FibYcRow {  // metering status; destination before source, as in the files
  std::int32_t name;
  std::uint16_t dst_index;
  std::uint16_t src_index;
  std::int32_t yc_class;
  float coefYC;
  float deadband;
  bool IsUsed;
};

struct FibYkRow {  // remote control
  std::int32_t name;
  std::uint16_t src_index;
  std::uint16_t dst_index;
  bool IsUsed;
};

// Command index (the command-name enum value minus one) to the device's
// source point; 255 when the index is not in the map.
std::uint16_t gateway_yx_src_index(std::int32_t command_index);
std::uint16_t recloser_yx_src_index(std::int32_t command_index);
std::uint16_t gateway_yc_src_index(std::int32_t command_index);
std::uint16_t recloser_yc_src_index(std::int32_t command_index);
std::uint16_t gateway_yk_src_index(std::int32_t command_index);
std::uint16_t recloser_yk_src_index(std::int32_t command_index);

namespace detail {

template <std::size_t N>
constexpr std::array<FibYxRow, N> yx_model() {
  std::array<FibYxRow, N> rows{};
  for (std::size_t k = 0; k < N; ++k) {
    rows[k] = {static_cast<std::int32_t>(k), static_cast<std::uint16_t>(k), 0, 0, false, 0.001f, false};
  }
  return rows;
}

template <std::size_t N>
constexpr std::array<FibYcRow, N> yc_model() {
  std::array<FibYcRow, N> rows{};
  for (std::size_t k = 0; k < N; ++k) {
    rows[k] = {static_cast<std::int32_t>(k), static_cast<std::uint16_t>(k), 0, 0, 1.0f, 0.001f, false};
  }
  return rows;
}

template <std::size_t N>
constexpr std::array<FibYkRow, N> yk_model() {
  std::array<FibYkRow, N> rows{};
  for (std::size_t k = 0; k < N; ++k) {
    rows[k] = {static_cast<std::int32_t>(k), static_cast<std::uint16_t>(k), 0, false};
  }
  return rows;
}

}  // namespace detail

// Default rows, one per command in command order. Input-status and
// remote-control rows carry the row number in src_index and destination 0;
// metering rows number their destinations and leave the source 0.
inline constexpr std::array<FibYxRow, 34> gateway_yx_model = detail::yx_model<34>();
inline constexpr std::array<FibYxRow, 48> recloser_yx_model = detail::yx_model<48>();
inline constexpr std::array<FibYcRow, 11> gateway_yc_model = detail::yc_model<11>();
inline constexpr std::array<FibYcRow, 12> recloser_yc_model = detail::yc_model<12>();
inline constexpr std::array<FibYkRow, 8> gateway_yk_model = detail::yk_model<8>();
inline constexpr std::array<FibYkRow, 9> recloser_yk_model = detail::yk_model<9>();

// --- 5. gateway firmware update ----------------------------------------------------

// Stage number to StageProto: 0 OPEN_SFTP(1), 1 WRITE_FILE(2), 2 REBOOT_DEVICE(3),
// 3 RECONNECT(4); 0 (UNKNOWN_STAGE) for any other stage.
std::int32_t firmware_update_stage(std::int32_t stage);
// Outcome to ResponseProto: STAGE_SUCCESSFUL (1) or STAGE_FAIL (2).
std::int32_t firmware_update_result(bool succeeded);

}  // namespace sdk::common
