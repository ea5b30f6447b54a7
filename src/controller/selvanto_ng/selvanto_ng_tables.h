#pragma once
// The Selvanto NG vocabulary tables and their look-ups: the display-item
// texts, the event names with their places in the enable bit maps, the
// event-threshold descriptors and the consumer units' phase positions. Built
// once, read only afterwards (no locks). The reason map lives in
// selvanto_ng_reasons.h, the voltage-limit factors in common/numeric_tables.h
// and the metrology commands in controller/metrology.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvx::selvanto_ng {

// --- display items ---------------------------------------------------------
// The text the unit shows for a display item; "UNKNOWN_DISPLAY" for a code
// without a row (three rows hold the empty text).
std::string display_code_text(std::uint16_t code);
std::size_t display_code_count();

// --- events -----------------------------------------------------------------
// Groups, in this order everywhere: standard, fraud, relay, electricity grid.
inline constexpr int kEventGroups = 4;
inline constexpr std::size_t kEventMapBytes = 32;

struct EventKey {
  std::uint8_t number = 0;
  std::int8_t group = 0;
  bool operator==(const EventKey& other) const { return number == other.number && group == other.group; }
};

struct EventRow {
  std::string name;
  EventKey key;
  std::uint8_t byte_index = 0;  // number / 8
  std::uint8_t bit_index = 0;   // 7 - number % 8: event 0 is the top bit of byte 0
};

struct EventPosition {
  std::uint8_t byte_index = 0;
  std::uint8_t bit_index = 0;
};

using EventMap = std::array<std::uint8_t, kEventMapBytes>;
using EventLists = std::array<std::vector<EventKey>, kEventGroups>;

// The 56 rows in table order; numbers repeat across groups.
const std::vector<EventRow>& selvanto_ng_event_names();
EventPosition event_position(std::uint8_t number);
// The first row of the group at that byte and bit.
std::optional<EventKey> find_event_by_position(std::uint8_t byte_index, std::uint8_t bit_index, int group);
// Each set bit of `map` with a row of `group` appends its key to the list of
// its group, bytes in order and bits from the least significant; set bits
// without a row are skipped.
void decode_event_map(const std::vector<std::uint8_t>& map, int group, EventLists& lists);
// The bits of every listed number that has a row in its list's group.
EventMap encode_event_map(const EventLists& lists);
// std::runtime_error "Evento não encontrado!" when no row matches (the name
// exactly, case and blanks included).
std::string event_name(const EventKey& key);
EventKey event_by_name(const std::string& name);

// --- event thresholds ---------------------------------------------------
struct ThresholdFormat {
  std::int32_t position = 0;
  std::int32_t parameter_id = 0;  // the command id read and written
  std::string name;               // the key in the request and reply maps
  std::int32_t reason = 0;        // raised for a value out of range
  std::int32_t unit = 0;
  std::uint8_t reserved = 0;
  std::string format;
};

struct TimeThresholdFormat : ThresholdFormat {
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
  std::int32_t third = 0;
};

// 11 rows in position order; 15 time rows in the stored order (7 before 5 and 6).
const std::vector<ThresholdFormat>& selvanto_ng_threshold_formats();
const std::vector<TimeThresholdFormat>& selvanto_ng_time_threshold_formats();
// By position; reason NOT_FOUND_PARAMS_EVENTS when no row has it.
ThresholdFormat find_threshold_format(std::int32_t position);
TimeThresholdFormat find_time_threshold_format(std::int32_t position);
// minimum <= value <= maximum, else the row's own reason.
void check_time_threshold(std::int32_t position, std::int64_t value);

// --- consumer units ---------------------------------------------------------
// Unit 1..12 gives (unit - 1) % 3; any other unit 4.
std::int32_t triad_position(std::uint8_t unit);

}  // namespace tvx::selvanto_ng
