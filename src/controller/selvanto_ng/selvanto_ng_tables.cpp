#include "controller/selvanto_ng/selvanto_ng_tables.h"

#include <map>
#include <stdexcept>

#include "dlms/tables/selvanto_ng_exceptions.h"

namespace tvx::selvanto_ng {
namespace {

using sdk::selvanto_ng::SelvantoNgExceptionReason;
using sdk::selvanto_ng::SelvantoNgExceptions;

constexpr const char* kEventNotFound = "Evento não encontrado!";

struct DisplayRow {
  std::uint16_t code;
  const char* text;
};

// The codes 0xA0nn and 0xB0nn carry the same texts; letter case counts.
constexpr DisplayRow kDisplayRows[] = {
    {0x9010, "3"},   {0x9011, "4"},   {0x9012, "8"},   {0x9013, "6"},   {0x9014, "9"},   {0x9020, "103"},
    {0x9021, "104"}, {0x9022, "108"}, {0x9023, "106"}, {0x9024, "109"}, {0x9050, "24"},  {0x9051, "25"},
    {0x9052, "29"},  {0x9053, "27"},  {0x9054, "30"},  {0x9070, "131"}, {0x9071, "185"}, {0x9072, "187"},
    {0x9073, "186"}, {0x9074, "198"}, {0x9080, "124"}, {0x9081, "125"}, {0x9082, "129"}, {0x9083, "127"},
    {0x9084, "130"}, {0x9060, "31"},  {0x9061, "85"},  {0x9062, "87"},  {0x9063, "86"},  {0x9064, "98"},
    {0xC180, "2"},   {0xC195, "1"},   {0xC22B, "33"},  {0xCC20, ""},    {0xC383, ""},    {0xA010, "52"},
    {0xA011, "10"},  {0xA012, "14"},  {0xA013, "12"},  {0xA014, "15"},  {0xA020, "152"}, {0xA021, "110"},
    {0xA022, "114"}, {0xA023, "112"}, {0xA024, "115"}, {0xA050, "62"},  {0xA051, "34"},  {0xA052, "38"},
    {0xA053, "36"},  {0xA054, "39"},  {0xA070, "35"},  {0xA071, "3E"},  {0xA072, "3F"},  {0xA073, "3H"},
    {0xA074, "3L"},  {0xA080, "162"}, {0xA081, "134"}, {0xA082, "138"}, {0xA083, "136"}, {0xA084, "139"},
    {0xA060, "132"}, {0xA061, "13E"}, {0xA062, "13F"}, {0xA063, "13H"}, {0xA064, "13L"}, {0xB010, "52"},
    {0xB011, "10"},  {0xB012, "14"},  {0xB013, "12"},  {0xB014, "15"},  {0xB020, "152"}, {0xB021, "110"},
    {0xB022, "114"}, {0xB023, "112"}, {0xB024, "115"}, {0xB050, "62"},  {0xB051, "34"},  {0xB052, "38"},
    {0xB053, "36"},  {0xB054, "39"},  {0xB070, "35"},  {0xB071, "3E"},  {0xB072, "3F"},  {0xB073, "3H"},
    {0xB074, "3L"},  {0xB080, "162"}, {0xB081, "134"}, {0xB082, "138"}, {0xB083, "136"}, {0xB084, "139"},
    {0xB060, "132"}, {0xB061, "13E"}, {0xB062, "13F"}, {0xB063, "13H"}, {0xB064, "13L"}, {0x8990, "54"},
    {0x8991, "17"},  {0x8992, "21"},  {0x8993, "19"},  {0x8994, "22"},  {0x89A0, "154"}, {0x89A1, "117"},
    {0x89A2, "121"}, {0x89A3, "119"}, {0x89A4, "122"}, {0x89D0, "64"},  {0x89D1, "41"},  {0x89D2, "45"},
    {0x89D3, "43"},  {0x89D4, "46"},  {0x89F0, "37"},  {0x89F1, "3A"},  {0x89F2, "3b"},  {0x89F3, "3C"},
    {0x89F4, "3d"},  {0x8A00, "164"}, {0x8A01, "141"}, {0x8A02, "145"}, {0x8A03, "143"}, {0x8A04, "146"},
    {0x89E0, "137"}, {0x89E1, "13A"}, {0x89E2, "13b"}, {0x89E3, "13C"}, {0x89E4, "13d"}, {0xC400, "Ua"},
    {0xC401, "Ub"},  {0xC402, "Uc"},  {0xC410, "Ia"},  {0xC411, "Ib"},  {0xC412, "Ic"},  {0xC420, "PT"},
    {0xC421, "Pa"},  {0xC422, "Pb"},  {0xC423, "PC"},  {0xC42A, "1PT"}, {0xC430, "rT"},  {0xC431, "ra"},
    {0xC432, "rb"},  {0xC433, "rC"},  {0xC43A, "1rT"}, {0xC450, "oT"},  {0xFFFE, "188"}, {0x3014, "23"},
    {0x3013, "2A"},  {0xC22A, "FC"},  {0x4A30, "dP"},  {0x4A31, "1dP"}, {0x4A40, "dc"},  {0x4A41, "1dc"},
    {0x4A3D, "r1"},  {0x4A4D, "r2"},  {0x4A3E, "r3"},  {0x4A4E, "r4"},  {0x4A3F, "r5"},  {0x4A4F, "r6"},
    {0x4A11, "1b1"}, {0x4A12, "1b2"}, {0x4A13, "1b3"}, {0x4A14, "1b4"}, {0x4A15, "1b5"}, {0x4A16, "1b6"},
    {0x4A17, "1b7"}, {0x4A18, "1b8"}, {0x4A19, "1b9"}, {0x4A1A, "1bA"}, {0x4A1B, "1bb"}, {0x4A1C, "1bC"},
    {0x4A21, "1C1"}, {0x4A22, "1C2"}, {0x4A23, "1C3"}, {0x4A24, "1C4"}, {0x4A25, "1C5"}, {0x4A26, "1C6"},
    {0x4A27, "1C7"}, {0x4A28, "1C8"}, {0x4A29, "1C9"}, {0x4A2A, "1CA"}, {0x4A2B, "1Cb"}, {0x4A2C, "1CC"},
    {0x4A01, "1t1"}, {0x4A02, "1t2"}, {0x4A03, "1t3"}, {0x4A04, "1t4"}, {0x4A05, "1t5"}, {0x4A06, "1t6"},
    {0x4A07, "1t7"}, {0x4A08, "1t8"}, {0x4A09, "1t9"}, {0x4A0A, "1tA"}, {0x4A0B, "1tb"}, {0x4A0C, "1tC"},
    {0xCC22, "Po"},  {0x9D59, ""},    {0xCC3A, "E3"},  {0xCC3B, "E4"},  {0xCC3C, "E8"},  {0xCC3E, "E6"},
    {0xCC3F, "E9"},  {0xCC54, "42"},
};

const std::map<std::uint16_t, std::string>& display_texts() {
  static const std::map<std::uint16_t, std::string> texts = [] {
    std::map<std::uint16_t, std::string> built;
    for (const auto& row : kDisplayRows) built.emplace(row.code, row.text);
    return built;
  }();
  return texts;
}

struct EventSource {
  const char* name;
  std::uint8_t number;
  std::int8_t group;
};

constexpr EventSource kEventRows[] = {
    {"START_DATE_TIME_CHANGE", 4, 0},
    {"END_DATE_TIME_CHANGE", 5, 0},
    {"CLOCK_ERROR", 6, 0},
    {"DATA_FLASH_ERROR", 13, 0},
    {"FIRMWARE_UPDATE_ERROR", 18, 0},
    {"INVOICE", 29, 0},
    {"WRITE_SECTION_OPEN", 30, 0},
    {"TARIFF_ACTIVATION", 35, 0},
    {"TARIFF_PARAMETER_CHANGE", 40, 0},
    {"RELAY_ERROR", 50, 0},
    {"HIGH_TEMPERATURE_START", 80, 0},
    {"HIGH_TEMPERATURE_END", 81, 0},
    {"MAGNETIC_FIELD_START", 42, 1},
    {"MAGNETIC_FIELD_END", 43, 1},
    {"POST_RELAY_VOLTAGE_START", 253, 1},
    {"POST_RELAY_VOLTAGE_END", 254, 1},
    {"RELAY_OPEN", 64, 2},
    {"RELAY_CLOSED", 68, 2},
    {"REMOTE_DISCONNECTION", 62, 2},
    {"REMOTE_CONNECTION", 63, 2},
    {"COLLECTIVE_OPENING", 85, 2},
    {"ROLLBACK", 86, 2},
    {"PHASE_A_OUTAGE_START", 1, 3},
    {"PHASE_A_OUTAGE_END", 2, 3},
    {"PHASE_B_OUTAGE_START", 3, 3},
    {"PHASE_B_OUTAGE_END", 4, 3},
    {"PHASE_C_OUTAGE_START", 5, 3},
    {"PHASE_C_OUTAGE_END", 6, 3},
    {"ABNORMAL_FREQUENCY_START", 39, 3},
    {"ABNORMAL_FREQUENCY_END", 40, 3},
    {"PHASE_REVERSAL_START", 73, 3},
    {"PHASE_REVERSAL_END", 74, 3},
    {"POWER_OFF", 75, 3},
    {"POWER_ON", 76, 3},
    {"REVERSE_CURRENT_PHASE_A_START", 78, 3},
    {"REVERSE_CURRENT_PHASE_A_END", 79, 3},
    {"REVERSE_CURRENT_PHASE_B_START", 80, 3},
    {"REVERSE_CURRENT_PHASE_B_END", 81, 3},
    {"REVERSE_CURRENT_PHASE_C_START", 82, 3},
    {"REVERSE_CURRENT_PHASE_C_END", 83, 3},
    {"UNDER_VOLTAGE_PHASE_A_START", 86, 3},
    {"UNDER_VOLTAGE_PHASE_A_END", 87, 3},
    {"UNDER_VOLTAGE_PHASE_B_START", 88, 3},
    {"UNDER_VOLTAGE_PHASE_B_END", 89, 3},
    {"UNDER_VOLTAGE_PHASE_C_START", 90, 3},
    {"UNDER_VOLTAGE_PHASE_C_END", 91, 3},
    {"OVER_VOLTAGE_PHASE_A_START", 94, 3},
    {"OVER_VOLTAGE_PHASE_A_END", 95, 3},
    {"OVER_VOLTAGE_PHASE_B_START", 96, 3},
    {"OVER_VOLTAGE_PHASE_B_END", 97, 3},
    {"OVER_VOLTAGE_PHASE_C_START", 98, 3},
    {"OVER_VOLTAGE_PHASE_C_END", 99, 3},
    {"OVER_CURRENT_PHASE_A", 150, 3},
    {"OVER_CURRENT_PHASE_B", 152, 3},
    {"OVER_CURRENT_PHASE_C", 154, 3},
    {"OVERLOAD", 156, 3},
};

}  // namespace

std::string display_code_text(std::uint16_t code) {
  const auto found = display_texts().find(code);
  return found == display_texts().end() ? std::string("UNKNOWN_DISPLAY") : found->second;
}

std::size_t display_code_count() { return display_texts().size(); }

EventPosition event_position(std::uint8_t number) {
  return {static_cast<std::uint8_t>(number / 8), static_cast<std::uint8_t>(7 - number % 8)};
}

const std::vector<EventRow>& selvanto_ng_event_names() {
  static const std::vector<EventRow> rows = [] {
    std::vector<EventRow> built;
    for (const auto& source : kEventRows) {
      const EventPosition at = event_position(source.number);
      built.push_back({source.name, {source.number, source.group}, at.byte_index, at.bit_index});
    }
    return built;
  }();
  return rows;
}

std::optional<EventKey> find_event_by_position(std::uint8_t byte_index, std::uint8_t bit_index, int group) {
  for (const auto& row : selvanto_ng_event_names()) {
    if (row.key.group == group && row.byte_index == byte_index && row.bit_index == bit_index) return row.key;
  }
  return std::nullopt;
}

void decode_event_map(const std::vector<std::uint8_t>& map, int group, EventLists& lists) {
  for (std::size_t i = 0; i < map.size() && i <= 0xFF; ++i) {
    for (std::uint8_t bit = 0; bit < 8; ++bit) {
      if ((map[i] & (1u << bit)) == 0) continue;
      const auto key = find_event_by_position(static_cast<std::uint8_t>(i), bit, group);
      if (key) lists[static_cast<std::size_t>(key->group)].push_back(*key);
    }
  }
}

EventMap encode_event_map(const EventLists& lists) {
  EventMap map{};
  for (int group = 0; group < kEventGroups; ++group) {
    for (const auto& listed : lists[static_cast<std::size_t>(group)]) {
      for (const auto& row : selvanto_ng_event_names()) {
        if (row.key.group != group || row.key.number != listed.number) continue;
        map[row.byte_index] = static_cast<std::uint8_t>(map[row.byte_index] | (1u << row.bit_index));
        break;
      }
    }
  }
  return map;
}

std::string event_name(const EventKey& key) {
  for (const auto& row : selvanto_ng_event_names()) {
    if (row.key == key) return row.name;
  }
  throw std::runtime_error(kEventNotFound);
}

EventKey event_by_name(const std::string& name) {
  for (const auto& row : selvanto_ng_event_names()) {
    if (row.name == name) return row.key;
  }
  throw std::runtime_error(kEventNotFound);
}

const std::vector<ThresholdFormat>& selvanto_ng_threshold_formats() {
  static const std::vector<ThresholdFormat> rows = {
      {0, 205, "UNDERVOLTAGE_THRESHOLD", 94, 11, 0, "{:1.1f}"},
      {1, 206, "OVERVOLTAGE_THRESHOLD", 95, 11, 0, "{:1.1f}"},
      {2, 207, "REVERSE_CURRENT_THRESHOLD", 96, 0, 0, "{:1.3f}"},
      {3, 208, "OVERLOAD_THRESHOLD", 97, 18, 0, "{:1.1f}"},
      {4, 209, "OVERCURRENT_THRESHOLD", 98, 0, 0, "{:1.2f}"},
      {5, 210, "PHASE_LOSS_VOLTAGE_THRESHOLD", 99, 11, 0, "{:1.1f}"},
      {6, 211, "MINIMUM_FREQUENCY_THRESHOLD", 100, 10, 0, "{:1.2f}"},
      {7, 212, "MAXIMUM_FREQUENCY_THRESHOLD", 101, 10, 0, "{:1.2f}"},
      {8, 213, "MAXIMUM_TEMPERATURE_THRESHOLD", 102, 15, 0, "{:1.1f}"},
      {9, 214, "MINIMUM_TEMPERATURE_THRESHOLD", 103, 15, 0, "{:1.1f}"},
      {10, 215, "PHASE_LOSS_CURRENT_THRESHOLD", 104, 0, 0, "{:1.2f}"},
  };
  return rows;
}

const std::vector<TimeThresholdFormat>& selvanto_ng_time_threshold_formats() {
  auto row = [](std::int32_t position, std::int32_t id, const char* name, std::int32_t reason, std::int32_t minimum,
                std::int32_t maximum, std::int32_t third) {
    TimeThresholdFormat format;
    format.position = position;
    format.parameter_id = id;
    format.name = name;
    format.reason = reason;
    format.unit = 19;
    format.format = "{:1d}";
    format.minimum = minimum;
    format.maximum = maximum;
    format.third = third;
    return format;
  };
  static const std::vector<TimeThresholdFormat> rows = {
      row(0, 216, "TIME_THRESHOLD_FOR_UNDERVOLTAGE", 106, 1, 43200, 10),
      row(1, 217, "TIME_THRESHOLD_FOR_OVERVOLTAGE", 107, 1, 43200, 10),
      row(2, 218, "TIME_THRESHOLD_FOR_REVERSE_CURRENT", 108, 1, 43200, 10),
      row(3, 219, "TIME_THRESHOLD_FOR_DISCONNECTION_DUE_TO_REVERSE_CURRENT", 109, 2, 43201, 11),
      row(4, 220, "TIME_THRESHOLD_1_FOR_OVERLOAD", 110, 1, 600, 10),
      row(7, 223, "TIME_THRESHOLD_4_FOR_OVERLOAD", 113, 1, 600, 10),
      row(5, 221, "TIME_THRESHOLD_2_FOR_OVERLOAD", 111, 1, 600, 10),
      row(6, 222, "TIME_THRESHOLD_3_FOR_OVERLOAD", 112, 1, 600, 10),
      row(8, 224, "TIME_THRESHOLD_FOR_OVERCURRENT", 114, 1, 3600, 10),
      row(9, 225, "TIME_THRESHOLD_FOR_PHASE_LOSS", 115, 1, 3600, 10),
      row(10, 226, "TIME_THRESHOLD_FOR_ABNORMAL_FREQUENCY", 116, 1, 43200, 10),
      row(11, 227, "TIME_THRESHOLD_FOR_ABNORMAL_TEMPERATURE", 117, 1, 43200, 900),
      row(12, 228, "TIME_THRESHOLD_FOR_PHASE_REVERSAL", 118, 1, 3600, 10),
      row(13, 229, "TIME_THRESHOLD_FOR_ABNORMAL_MAGNETIC_FIELD", 119, 1, 900, 5),
      row(14, 230, "TIME_THRESHOLD_FOR_POST_RELAY_VOLTAGE", 120, 1, 900, 3),
  };
  return rows;
}

namespace {

template <typename Row>
Row find_by_position(const std::vector<Row>& rows, std::int32_t position) {
  for (const auto& row : rows) {
    if (row.position == position) return row;
  }
  throw SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind, SelvantoNgExceptionReason::NOT_FOUND_PARAMS_EVENTS);
}

}  // namespace

ThresholdFormat find_threshold_format(std::int32_t position) {
  return find_by_position(selvanto_ng_threshold_formats(), position);
}

TimeThresholdFormat find_time_threshold_format(std::int32_t position) {
  return find_by_position(selvanto_ng_time_threshold_formats(), position);
}

void check_time_threshold(std::int32_t position, std::int64_t value) {
  const TimeThresholdFormat row = find_time_threshold_format(position);
  if (value < row.minimum || value > row.maximum) {
    throw SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind, static_cast<SelvantoNgExceptionReason>(row.reason));
  }
}

std::int32_t triad_position(std::uint8_t unit) {
  // Consumer unit -> its phase in the triad.
  static const std::map<std::uint8_t, std::int32_t> positions = {
      {1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 1}, {6, 2}, {7, 0}, {8, 1}, {9, 2}, {10, 0}, {11, 1}, {12, 2},
  };
  const auto found = positions.find(unit);
  return found == positions.end() ? 4 : found->second;
}

}  // namespace tvx::selvanto_ng
