#pragma once
// Event-name tables of the DLMS event logs and the capture-object positions of
// the clock and event-code columns of each log's profile.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace sdk::dlms::tables {

enum class EventLog {
  kJvxStandard,
  kJvxFraud,
  kJvxRelayControl,
  kJvxGrid,
  kSelvantoNgStandard,
  kSelvantoNgFraud,
  kSelvantoNgRelay,
  kSelvantoNgElectricityGrid,
};

using EventNameMap = std::map<std::string, std::string>;

// Event code as decimal text without leading zeros -> event name; built on
// first use, read only afterwards.
const EventNameMap& event_names(EventLog log);
// The event name of a code text; a text that is not a key comes back unchanged
// (the comparison is exact: "053" is not "53").
std::string event_name(EventLog log, const std::string& code);

// Capture-object lists: which columns of a log's profile are the clock and the
// event code (event logs), or the columns of a voltage-interruption log.
enum class CaptureList {
  kJvxStandard,
  kJvxFraud,
  kJvxRelayControl,
  kJvxGrid,
  kSelvantoNgStandard,
  kSelvantoNgFraud,
  kSelvantoNgRelay,
  kSelvantoNgElectricityGrid,
  kSelvantoNgVoltageInterruption213,
  kSelvantoNgVoltageInterruption212,
};

struct CapturePosition {
  int32_t position;
  int32_t command_id;
};

// Position of the first pair with that command id; otherwise 3 for the event
// logs ("outside the list") and 9 for the voltage-interruption logs.
int32_t capture_object_position(CaptureList list, int32_t command_id);
std::size_t capture_list_size(CaptureList list);

}  // namespace sdk::dlms::tables

namespace sdk::jvx {
// Positions of the standard, fraud, relay-control and grid event-log columns.
enum StandardEventsCO : int32_t { kStandardEventsClock = 0, kStandardEventsCode = 1, kStandardEventsOther = 3 };
enum FraudEventsCO : int32_t { kFraudEventsClock = 0, kFraudEventsCode = 1, kFraudEventsOther = 3 };
enum RelayControlEventsCO : int32_t {
  kRelayControlEventsClock = 0,
  kRelayControlEventsCode = 1,
  kRelayControlEventsOther = 3
};
enum GridEventsCO : int32_t { kGridEventsClock = 0, kGridEventsCode = 1, kGridEventsOther = 3 };

// Converters of the event-code properties (text -> text).
std::string standard_event_name(const std::string& code);
std::string fraud_event_name(const std::string& code);
std::string relay_control_event_name(const std::string& code);
std::string grid_event_name(const std::string& code);

int32_t standard_events_co_position(int32_t command_id);
}  // namespace sdk::jvx

namespace sdk::selvanto_ng {
enum StandardEventsCo : int32_t { kStandardEventsClock = 0, kStandardEventsCode = 1, kStandardEventsOther = 3 };
enum FraudEventsCo : int32_t { kFraudEventsClock = 0, kFraudEventsCode = 1, kFraudEventsOther = 3 };
enum RelayEventsCo : int32_t { kRelayEventsClock = 0, kRelayEventsCode = 1, kRelayEventsOther = 3 };
enum ElectricityGridEventsCo : int32_t { kGridEventsClock = 0, kGridEventsCode = 1, kGridEventsOther = 3 };
// Columns of a voltage-interruption log; 9 stands for a column outside the list.
enum VoltageInterruptionCo : int32_t { kVoltageInterruptionOther = 9 };

std::string standard_event_name(const std::string& code);
std::string fraud_event_name(const std::string& code);
std::string relay_event_name(const std::string& code);
std::string electricity_grid_event_name(const std::string& code);

int32_t standard_events_co_position(int32_t command_id);
int32_t fraud_events_co_position(int32_t command_id);
int32_t relay_events_co_position(int32_t command_id);
int32_t electricity_grid_events_co_position(int32_t command_id);
// The profile 0.0.99.98.213.255 and 0.0.99.98.212.255 lists.
int32_t voltage_interruption_213_position(int32_t command_id);
int32_t voltage_interruption_212_position(int32_t command_id);
}  // namespace sdk::selvanto_ng
