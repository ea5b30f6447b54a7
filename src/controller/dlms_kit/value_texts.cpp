#include "controller/dlms_kit/value_texts.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace tvx::dlms_kit {
namespace {

template <typename Code, std::size_t N>
std::string text_of(const std::pair<Code, std::string_view> (&table)[N], Code code, std::string_view otherwise) {
  for (const auto& [key, text] : table) {
    if (key == code) return std::string(text);
  }
  return std::string(otherwise);
}

constexpr std::pair<std::uint8_t, std::string_view> kResetOptions[] = {
    {1, "CLEAR_EVENTS_LOG"},
    {2, "TEST_MODE_ON"},
    {3, "TEST_MODE_OFF"},
    {14, "MANUAL_MAXIMUM_DEMAND_RESET"},
    {15, "RESET_HISTORICAL_MAXIMUM_DEMAND"},
    {16, "ACCUMULATED_DEMAND_AND_DMCR"},
    {17, "DRP_DRC_RESET"},
    {18, "VOLTAGE_INTERRUPTION_RESET"},
    {19, "RESET_ALL"},
};

constexpr std::pair<std::int32_t, std::string_view> kActiveRegisterTypes[] = {
    {1, "ADD_DIRECT"}, {2, "SUBTRACT_DIRECT"}, {3, "ADD_REVERSE"}, {4, "SUBTRACT_REVERSE"}};

constexpr std::pair<std::int32_t, std::string_view> kReactiveRegisterTypes[] = {
    {1, "ADD_Q1"}, {2, "SUBTRACT_Q1"}, {3, "ADD_Q2"}, {4, "SUBTRACT_Q2"},
    {5, "ADD_Q3"}, {6, "SUBTRACT_Q3"}, {7, "ADD_Q4"}, {8, "SUBTRACT_Q4"}};

constexpr std::pair<std::uint8_t, std::string_view> kReactiveConditions[] = {
    {0, "REACTIVE_CONDITION_DISABLED"},
    {1, "INDUCTIVE_AT_A_SET_TIME"},
    {2, "CAPACITIVE_AT_A_SET_TIME"},
    {3, "CAPACITIVE_AND_INDUCTIVE_AT_A_SET_TIME"},
    {4, "INDUCTIVE_ALL_DAY"},
    {5, "CAPACITIVE_ALL_DAY"},
    {6, "CAPACITIVE_AND_INDUCTIVE_ALL_DAY"},
};

constexpr std::pair<std::uint8_t, std::string_view> kDayTables[] = {{1, "DT1"}, {2, "DT2"}, {3, "DT3"}, {4, "DT4"}};

struct DateTimeFields {
  int day = 0;
  int month = 0;
  int year = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// day, one character, month, one character, year, hour, one character,
// minute, one character, second; a field that does not read stays 0 (and so
// does every field after it, as the stream stops).
DateTimeFields read_date_time_fields(const std::string& text) {
  DateTimeFields fields;
  std::istringstream in(text);
  char separator = 0;
  in >> fields.day >> separator >> fields.month >> separator >> fields.year >> fields.hour >> separator >>
      fields.minute >> separator >> fields.second;
  return fields;
}

bool fits(int value, int maximum) { return value >= 0 && value <= maximum; }

}  // namespace

std::string enable_flag_text(std::uint8_t flag) {
  if (flag == 0) return "DISABLED";
  if (flag == 1) return "ENABLED";
  return "UNKNOWN_ENABLED_DISABLED";
}

std::string hex_enable_flag_text(const std::string& hex_byte) {
  if (hex_byte == "00") return "DISABLED";
  if (hex_byte == "01") return "ENABLED";
  return "UNKNOWN";
}

std::string reset_option_text(std::uint8_t option) {
  return text_of(kResetOptions, option, "UNKNOWN_RESET_POWER_QUALITY_READINGS_OPTIONS");
}

std::string active_energy_register_type_text(std::int32_t code) {
  return text_of(kActiveRegisterTypes, code, "UNKNOWN_ACTIVE_ENERGY_REGISTER_TYPE");
}

std::string reactive_energy_register_type_text(std::int32_t code) {
  return text_of(kReactiveRegisterTypes, code, "UNKNOWN_REACTIVE_ENERGY_REGISTER_TYPE");
}

std::string reactive_condition_text(std::uint8_t condition) {
  return text_of(kReactiveConditions, condition, "UNKNOWN_REACTIVE_CONDITION");
}

std::string day_table_text(std::uint8_t day_table) { return text_of(kDayTables, day_table, "UNKNOWN_DAY_TABLE"); }

std::int32_t to_drp_drc_measurement_table_co_proto(std::int32_t code) {
  return (code >= 1 && code <= 5) || (code >= 9 && code <= 17) ? code : 0;
}

DrpDrcStatusTexts drp_drc_status_texts(std::uint16_t status) {
  const auto bit = [status](unsigned n) { return ((status >> n) & 1u) != 0; };
  constexpr std::uint16_t kPurgeBits = 0x7F;
  DrpDrcStatusTexts texts;
  texts.purge = (status & kPurgeBits) != 0 ? "PURGE" : "NOT_PURGE";
  for (unsigned n = 0; n < texts.reasons.size(); ++n) texts.reasons[n] = yes_no_text(bit(n) ? 1 : 0);
  constexpr std::int32_t kAdequate = 1, kPrecarious = 2, kCritical = 3;
  for (unsigned phase = 0; phase < texts.classifications.size(); ++phase) {
    const std::int32_t level = bit(7 + phase) ? kCritical : bit(10 + phase) ? kPrecarious : kAdequate;
    texts.classifications[phase] = voltage_classification_text(level);
  }
  return texts;
}

std::string swap_hex_byte_pair(const std::string& hex_word) {
  if (hex_word.size() < 4) throw std::out_of_range("invalid string position");
  std::string swapped = hex_word;
  std::swap(swapped[0], swapped[2]);
  std::swap(swapped[1], swapped[3]);
  return swapped;
}

float parse_float_text(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(begin, &end);
  if (end == begin || errno == ERANGE) return -0.0f;
  return value;
}

float scale_value_by_kind(std::int32_t kind, float value) { return kind >= 13 && kind <= 18 ? value / 1000.0f : value; }

std::string format_date_time_text(const std::string& text) {
  if (text == kDateTimePlaceholder) return std::string();
  const DateTimeFields f = read_date_time_fields(text);
  return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

sdk::utils::SdkDateTime parse_date_time_text(const std::string& text) {
  const auto zero = sdk::utils::make_date_time(0, 0, 0, 0, 0, 0, 0);
  if (text == kDateTimePlaceholder) return zero;
  const DateTimeFields f = read_date_time_fields(text);
  // A field too large for its byte is no date the meter wrote: the record of
  // zeros, never a value cut to its low bits.
  const int byte_max = std::numeric_limits<std::uint8_t>::max();
  if (!fits(f.year, std::numeric_limits<std::uint16_t>::max()) || !fits(f.month, byte_max) || !fits(f.day, byte_max) ||
      !fits(f.hour, byte_max) || !fits(f.minute, byte_max) || !fits(f.second, byte_max)) {
    return zero;
  }
  return sdk::utils::make_date_time(static_cast<std::uint16_t>(f.year), static_cast<std::uint8_t>(f.month),
                                    static_cast<std::uint8_t>(f.day), static_cast<std::uint8_t>(f.hour),
                                    static_cast<std::uint8_t>(f.minute), static_cast<std::uint8_t>(f.second), 0);
}

std::uint32_t date_time_text_to_seconds(const std::string& text) {
  return sdk::utils::date_time_to_epoch_seconds(parse_date_time_text(text));
}

}  // namespace tvx::dlms_kit
