#include "dlms/tables/event_names.h"

#include <iterator>
#include <utility>
#include <vector>

namespace sdk::dlms::tables {
namespace {

struct EventNameRow {
  const char* code;
  const char* name;
};

#include "dlms/tables/event_name_rows.inc"

template <std::size_t N>
EventNameMap make_map(const EventNameRow (&rows)[N]) {
  EventNameMap map;
  for (const auto& row : rows) map.emplace(row.code, row.name);
  return map;
}

struct AllEventNames {
  EventNameMap jvx_standard = make_map(kjvx_standard_event_rows);
  EventNameMap jvx_fraud = make_map(kjvx_fraud_event_rows);
  EventNameMap jvx_relay_control = make_map(kjvx_relay_control_event_rows);
  EventNameMap jvx_grid = make_map(kjvx_grid_event_rows);
  EventNameMap sng_standard = make_map(kselvanto_ng_standard_event_rows);
  EventNameMap sng_fraud = make_map(kselvanto_ng_fraud_event_rows);
  EventNameMap sng_relay = make_map(kselvanto_ng_relay_event_rows);
  EventNameMap sng_grid = make_map(kselvanto_ng_electricity_grid_event_rows);
};

const AllEventNames& all_event_names() {
  static const AllEventNames tables;
  return tables;
}

// Command ids of the clock (Jvx 212, Selvanto NG 381) and the event-code objects.
constexpr CapturePosition kJvxStandardList[] = {{0, 212}, {1, 3}};
constexpr CapturePosition kJvxFraudList[] = {{0, 212}, {1, 4}};
constexpr CapturePosition kJvxRelayControlList[] = {{0, 212}, {1, 5}};
constexpr CapturePosition kJvxGridList[] = {{0, 212}, {1, 6}};
constexpr CapturePosition kSngStandardList[] = {{0, 381}, {1, 18}};
constexpr CapturePosition kSngFraudList[] = {{0, 381}, {1, 17}};
constexpr CapturePosition kSngRelayList[] = {{0, 381}, {1, 19}};
constexpr CapturePosition kSngGridList[] = {{0, 381}, {1, 28}};
constexpr CapturePosition kSngVoltageInterruption213[] = {{0, 35}, {2, 233}, {3, 36}, {7, 235}, {6, 234}};
constexpr CapturePosition kSngVoltageInterruption212[] = {{1, 35}, {2, 233}, {4, 36}, {7, 235}, {6, 234}};

constexpr int32_t kOutsideEventList = 3;
constexpr int32_t kOutsideVoltageInterruptionList = 9;

struct ListView {
  const CapturePosition* begin;
  const CapturePosition* end;
  int32_t outside;
};

template <std::size_t N>
ListView view(const CapturePosition (&list)[N], int32_t outside) {
  return {list, list + N, outside};
}

ListView list_of(CaptureList list) {
  switch (list) {
    case CaptureList::kJvxStandard:
      return view(kJvxStandardList, kOutsideEventList);
    case CaptureList::kJvxFraud:
      return view(kJvxFraudList, kOutsideEventList);
    case CaptureList::kJvxRelayControl:
      return view(kJvxRelayControlList, kOutsideEventList);
    case CaptureList::kJvxGrid:
      return view(kJvxGridList, kOutsideEventList);
    case CaptureList::kSelvantoNgStandard:
      return view(kSngStandardList, kOutsideEventList);
    case CaptureList::kSelvantoNgFraud:
      return view(kSngFraudList, kOutsideEventList);
    case CaptureList::kSelvantoNgRelay:
      return view(kSngRelayList, kOutsideEventList);
    case CaptureList::kSelvantoNgElectricityGrid:
      return view(kSngGridList, kOutsideEventList);
    case CaptureList::kSelvantoNgVoltageInterruption213:
      return view(kSngVoltageInterruption213, kOutsideVoltageInterruptionList);
    case CaptureList::kSelvantoNgVoltageInterruption212:
      return view(kSngVoltageInterruption212, kOutsideVoltageInterruptionList);
  }
  return {nullptr, nullptr, kOutsideEventList};
}

}  // namespace

const EventNameMap& event_names(EventLog log) {
  const auto& t = all_event_names();
  switch (log) {
    case EventLog::kJvxStandard:
      return t.jvx_standard;
    case EventLog::kJvxFraud:
      return t.jvx_fraud;
    case EventLog::kJvxRelayControl:
      return t.jvx_relay_control;
    case EventLog::kJvxGrid:
      return t.jvx_grid;
    case EventLog::kSelvantoNgStandard:
      return t.sng_standard;
    case EventLog::kSelvantoNgFraud:
      return t.sng_fraud;
    case EventLog::kSelvantoNgRelay:
      return t.sng_relay;
    case EventLog::kSelvantoNgElectricityGrid:
      return t.sng_grid;
  }
  return t.jvx_standard;
}

std::string event_name(EventLog log, const std::string& code) {
  const auto& names = event_names(log);
  const auto found = names.find(code);
  return found == names.end() ? code : found->second;
}

int32_t capture_object_position(CaptureList list, int32_t command_id) {
  const ListView v = list_of(list);
  for (const CapturePosition* pair = v.begin; pair != v.end; ++pair) {
    if (pair->command_id == command_id) return pair->position;
  }
  return v.outside;
}

std::size_t capture_list_size(CaptureList list) {
  const ListView v = list_of(list);
  return static_cast<std::size_t>(std::distance(v.begin, v.end));
}

}  // namespace sdk::dlms::tables

namespace sdk::jvx {
using sdk::dlms::tables::CaptureList;
using sdk::dlms::tables::EventLog;

std::string standard_event_name(const std::string& code) { return event_name(EventLog::kJvxStandard, code); }
std::string fraud_event_name(const std::string& code) { return event_name(EventLog::kJvxFraud, code); }
std::string relay_control_event_name(const std::string& code) { return event_name(EventLog::kJvxRelayControl, code); }
std::string grid_event_name(const std::string& code) { return event_name(EventLog::kJvxGrid, code); }

int32_t standard_events_co_position(int32_t command_id) {
  return capture_object_position(CaptureList::kJvxStandard, command_id);
}
}  // namespace sdk::jvx

namespace sdk::selvanto_ng {
using sdk::dlms::tables::CaptureList;
using sdk::dlms::tables::EventLog;

std::string standard_event_name(const std::string& code) { return event_name(EventLog::kSelvantoNgStandard, code); }
std::string fraud_event_name(const std::string& code) { return event_name(EventLog::kSelvantoNgFraud, code); }
std::string relay_event_name(const std::string& code) { return event_name(EventLog::kSelvantoNgRelay, code); }
std::string electricity_grid_event_name(const std::string& code) {
  return event_name(EventLog::kSelvantoNgElectricityGrid, code);
}

int32_t standard_events_co_position(int32_t id) {
  return capture_object_position(CaptureList::kSelvantoNgStandard, id);
}
int32_t fraud_events_co_position(int32_t id) { return capture_object_position(CaptureList::kSelvantoNgFraud, id); }
int32_t relay_events_co_position(int32_t id) { return capture_object_position(CaptureList::kSelvantoNgRelay, id); }
int32_t electricity_grid_events_co_position(int32_t id) {
  return capture_object_position(CaptureList::kSelvantoNgElectricityGrid, id);
}
int32_t voltage_interruption_213_position(int32_t id) {
  return capture_object_position(CaptureList::kSelvantoNgVoltageInterruption213, id);
}
int32_t voltage_interruption_212_position(int32_t id) {
  return capture_object_position(CaptureList::kSelvantoNgVoltageInterruption212, id);
}
}  // namespace sdk::selvanto_ng
