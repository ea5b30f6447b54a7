#include "controller/dlms_kit/code_maps.h"

#include <utility>
#include <vector>

namespace tvx::dlms_kit {
namespace {

template <typename Key, typename Value, std::size_t N>
Value find(const std::pair<Key, Value> (&table)[N], Key key, Value otherwise) {
  for (const auto& [k, v] : table) {
    if (k == key) return v;
  }
  return otherwise;
}

std::int32_t from_text(std::initializer_list<std::pair<std::string_view, std::int32_t>> table,
                       const std::string& text) {
  for (const auto& [name, value] : table) {
    if (name == text) return value;
  }
  return 0;
}

bool in(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// Every delimiter splits; empty pieces kept.
std::vector<std::string> split(const std::string& text, char delimiter) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == delimiter) {
      pieces.emplace_back();
    } else {
      pieces.back().push_back(c);
    }
  }
  return pieces;
}

constexpr std::pair<std::uint32_t, std::int32_t> kBillingPeriods[] = {
    {86400, 1}, {43200, 2}, {28800, 3}, {21600, 4}, {14400, 5}, {10800, 6}, {4800, 7}, {2400, 8},
};

// Jvx unit code -> the Jvx schema's unit enum number.
constexpr std::int32_t kJvxUnitProto[21] = {11, 21, 17, 15, 5, 14, 9, 2, 12, 16, 13, 20, 4, 6, 7, 8, 10, 3, 1, 0, 18};
constexpr std::int32_t kJvxWithoutUnit = 38;
constexpr std::int32_t kJvxWithoutUnitProto = 19;

constexpr std::uint32_t kReferenceVoltagesA[] = {3000, 4160, 6000, 13800, 23100, 34500, 69000, 138000, 230000};
constexpr std::uint16_t kReferenceVoltagesB[] = {110, 115, 120, 127, 208, 220, 230, 240, 254, 380, 440};

}  // namespace

std::int32_t baud_rate_code_to_proto(std::uint8_t code) { return code <= 9 ? code + 1 : 0; }
std::int32_t billing_period_to_proto(std::uint32_t seconds) { return find(kBillingPeriods, seconds, 0); }
std::int32_t enabled_flag_to_proto(std::uint8_t flag) { return flag == 0 ? 2 : 1; }
std::int32_t dst_type_to_proto(std::uint8_t code) { return code <= 1 ? code + 1 : 0; }
std::int32_t link_topology_to_proto(std::int32_t code) { return in(code, 0, 2) ? code + 1 : 0; }
std::int32_t user_output_type_to_proto(std::uint8_t code) { return code <= 4 ? code + 1 : 0; }
std::int32_t day_table_to_proto(std::uint8_t code) { return in(code, 1, 8) ? code : 0; }
std::int32_t tariff_turn_to_proto(std::uint16_t code) { return in(code, 1, 4) ? code : 0; }
std::int32_t reactive_condition_to_proto(std::uint8_t code) { return code <= 6 ? code + 1 : 0; }

std::int32_t reactive_interval_to_proto(std::uint16_t minutes) {
  constexpr std::pair<std::uint16_t, std::int32_t> kTable[] = {{30, 1}, {60, 2}, {120, 3}};
  return find(kTable, minutes, 0);
}

std::int32_t reactive_register_type_to_proto(std::int32_t code) { return in(code, 1, 8) ? code : 0; }

std::int32_t permanent_log_info_to_proto(std::int32_t code) {
  if (in(code, 2, 101)) return code - 1;
  if (in(code, 103, 121)) return code - 2;
  return 0;
}

std::int32_t permanent_log_command_to_proto(std::int32_t code) {
  if (code == 1) return 1;
  return in(code, 2, 31) ? code + 1 : 0;
}

std::int32_t jvx_unit_code_to_proto(std::int32_t code) {
  if (code == kJvxWithoutUnit) return kJvxWithoutUnitProto;
  return in(code, 0, 20) ? kJvxUnitProto[code] : 0;
}

std::int32_t connection_type_from_proto(std::int32_t value) { return in(value, 1, 2) ? value : 0; }

std::uint32_t reference_voltage_a_from_proto(std::int32_t value) {
  return in(value, 1, 9) ? kReferenceVoltagesA[value - 1] : 0;
}

std::uint16_t reference_voltage_b_from_proto(std::int32_t value) {
  return in(value, 1, 11) ? kReferenceVoltagesB[value - 1] : 0;
}

std::int32_t mass_memory_group_from_proto(std::int32_t value) { return in(value, 1, 2) ? value : 0; }
std::uint8_t day_table_from_proto(std::int32_t value) { return in(value, 1, 8) ? static_cast<std::uint8_t>(value) : 0; }
std::uint16_t tariff_turn_from_proto(std::int32_t value) {
  return in(value, 1, 4) ? static_cast<std::uint16_t>(value) : 0;
}
std::uint8_t reactive_condition_from_proto(std::int32_t value) {
  return in(value, 1, 7) ? static_cast<std::uint8_t>(value - 1) : 0;
}
std::uint16_t reactive_interval_from_proto(std::int32_t value) {
  constexpr std::pair<std::int32_t, std::uint16_t> kTable[] = {{1, 30}, {2, 60}, {3, 120}};
  return find(kTable, value, std::uint16_t{0});
}
std::int32_t link_topology_from_proto(std::int32_t value) { return in(value, 1, 3) ? value - 1 : 3; }
std::uint8_t user_output_type_from_proto(std::int32_t value) {
  return in(value, 1, 5) ? static_cast<std::uint8_t>(value - 1) : 5;
}

std::int32_t day_table_from_text(const std::string& text) {
  return from_text({{"DT1", 1}, {"DT2", 2}, {"DT3", 3}, {"DT4", 4}, {"DT5", 5}, {"DT6", 6}, {"DT7", 7}, {"DT8", 8}},
                   text);
}

std::int32_t tariff_turn_from_text(const std::string& text) {
  return from_text({{"T1", 1}, {"T2", 2}, {"T3", 3}, {"T4", 4}}, text);
}

std::int32_t display_configure_mode_from_text(const std::string& text) {
  return from_text({{"NORMAL_MODE", 1}, {"ALTERNATIVE_MODE", 2}}, text);
}

std::int32_t enabled_disabled_from_text(const std::string& text) {
  return from_text({{"DISABLED", 2}, {"ENABLED", 1}}, text);
}

std::int32_t link_topology_from_text(const std::string& text) {
  return from_text({{"DELTA", 2}, {"STAR", 1}, {"WITHOUT_TOPOLOGY", 3}}, text);
}

std::int32_t reactive_condition_from_text(const std::string& text) {
  return from_text({{"CONDITIONS_DISABLED", 1},
                    {"INDUCTIVE_AT_A_SET_TIME", 2},
                    {"CAPACITIVE_AT_A_SET_TIME", 3},
                    {"CAPACITIVE_AND_INDUCTIVE_AT_A_SET_TIME", 4},
                    {"INDUCTIVE_ALL_DAY", 5},
                    {"CAPACITIVE_ALL_DAY", 6},
                    {"CAPACITIVE_AND_INDUCTIVE_ALL_DAY", 7}},
                   text);
}

std::int32_t reactive_interval_from_text(const std::string& text) {
  return from_text({{"UNKNOWN_REACTIVE_INTERVAL", 0},
                    {"REACTIVE_INTERVAL_30_MINUTES", 1},
                    {"REACTIVE_INTERVAL_60_MINUTES", 2},
                    {"REACTIVE_INTERVAL_120_MINUTES", 3}},
                   text);
}

std::int32_t user_output_type_from_text(const std::string& text) {
  return from_text({{"DISABLED", 1}, {"NORMAL", 2}, {"EXTENDED", 3}, {"MAGNITUDES", 4}, {"MIXED", 5}}, text);
}

std::string voltage_classification_text(std::int32_t value) {
  switch (value) {
    case 1:
      return "ADEQUATE";
    case 2:
      return "PRECARIOUS";
    case 3:
      return "CRITICAL";
    default:
      return "UNKNOWN_VOLTAGE_CLASSIFICATION";
  }
}

std::string yes_no_text(std::uint8_t flag) {
  if (flag == 0) return "NO";
  if (flag == 1) return "YES";
  return "UNKNOWN_YES_NO_VALUE";
}

std::int32_t enum_0_to_1_1_to_2_else_0(std::int32_t value) { return in(value, 0, 1) ? value + 1 : 0; }
std::int32_t enum_0_1_2_to_1_2_3(std::int32_t value) { return in(value, 0, 2) ? value + 1 : 0; }
std::int32_t enum_1_2_else_0(std::int32_t value) { return in(value, 1, 2) ? value : 0; }
std::int32_t enum_1_2_3_else_0(std::int32_t value) { return in(value, 1, 3) ? value : 0; }
std::int32_t enum_plus_one(std::int32_t value, std::int32_t n) { return in(value, 0, n) ? value + 1 : 0; }
std::int32_t enum_same_1_to_n(std::int32_t value, std::int32_t n) { return in(value, 1, n) ? value : 0; }
std::int32_t enum_same_1_to_n_byte(std::uint8_t value, std::int32_t n) { return enum_same_1_to_n(value, n); }
std::int32_t enum_same_0_to_9(std::int32_t value) { return in(value, 0, 9) ? value : 0; }
std::int32_t enum_1_7_to_2_8(std::int32_t value) { return in(value, 1, 7) ? value + 1 : 0; }
std::int32_t enum_alternate_2_1(std::int32_t value) { return in(value, 1, 4) ? (value % 2 == 1 ? 2 : 1) : 0; }
std::int32_t enum_pairs_2_1(std::int32_t value) {
  if (in(value, 1, 2)) return 2;
  return in(value, 3, 4) ? 1 : 0;
}
std::int32_t change_log_command_to_proto(std::int32_t value) { return in(value, 0, 14) ? value : 0; }
std::int32_t convert_enum_1_to_n(std::int32_t value, std::int32_t n) { return in(value, 1, n) ? value : 0; }

std::int32_t voltage_interruption_status_code(const std::string& text) { return from_text({{"0", 1}, {"1", 2}}, text); }

std::array<std::string, 3> parse_par_full_date_params(const std::string& text) {
  auto pieces = split(text, '/');
  if (pieces.size() != 3) return {"INVALID_DAY", "INVALID_MONTH", "INVALID_YEAR"};
  return {std::move(pieces[0]), std::move(pieces[1]), std::move(pieces[2])};
}

std::array<std::string, 2> parse_par_date_params(const std::string& text) {
  auto pieces = split(text, '/');
  if (pieces.size() != 2) return {"INVALID_DAY", "INVALID_MONTH"};
  return {std::move(pieces[0]), std::move(pieces[1])};
}

std::array<std::string, 2> parse_par_time_params(const std::string& text) {
  auto pieces = split(text, ':');
  if (pieces.size() != 2) return {"INVALID_HOUR", "INVALID_MINUTE"};
  return {std::move(pieces[0]), std::move(pieces[1])};
}

}  // namespace tvx::dlms_kit
