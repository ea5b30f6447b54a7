#pragma once
// Readers and writers of the Selvanto NG property rows whose values are
// structures, arrays or packed octet-strings, and the records they fill.
// Readers: (parser, data type, record*, format); writers: (serializer, data
// type, const record*). The data type is not looked at.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dlms/parser.h"
#include "dlms/property/cosem_property.h"
#include "dlms/serializer.h"
#include "dlms/tables/selvanto_ng_alarms.h"
#include "utils/date_time_text.h"

namespace sdk::selvanto_ng {

using dlms::DlmsCommonDataTypes;
using dlms::DlmsDataStringFormat;
using dlms::DlmsParser;
using dlms::DlmsSerializer;

struct UnsignedPair {
  uint8_t first = 0;
  uint8_t second = 0;
};

struct LoadControlValue {
  uint8_t code = 0;
  float value = 0;
  int32_t unit = 0;
  bool valid = false;
};

struct VoltageInterruptionConfiguration {
  bool flag = false;
  float f1 = 0;
  float f2 = 0;
  uint16_t value = 0;
};

struct DrpDrcConfiguration {
  bool flag = false;
  uint8_t code = 0;
  uint16_t word1 = 0, word2 = 0, word3 = 0, word4 = 0;
  float f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0, f9 = 0;
};

struct BillingExecutionTime {
  bytes::SdkDate date{};
  bytes::SdkTime time{};
};

struct AsciiInfo {
  std::string text;
  uint8_t first = 0;
  uint8_t second = 0;
};

struct IndexedText {
  uint8_t a = 0;
  std::string text;
  uint8_t b = 0;
};

struct IndexedTexts {
  uint8_t count = 0;
  std::vector<IndexedText> entries;
};

// Flags read from one byte; a flag is true when its bit is clear.
using FiveFlags = std::array<bool, 5>;  // bits 0-4
using FourFlags = std::array<bool, 4>;  // bits 0-3
using SixFlags = std::array<bool, 6>;   // bits 7, 6, 5, 4, 3, 2
FiveFlags five_flags_of(uint8_t byte);
FourFlags four_flags_of(uint8_t byte);
SixFlags six_flags_of(uint8_t byte);

struct StatusRecord {
  std::string first_text;
  std::string second_text;
  bytes::SdkDateTime date_time{};
  std::array<uint8_t, 4> bytes{};
  FiveFlags flags{};
};

struct DiagnosticsEntry {
  std::string text;
  uint8_t a = 0;
  uint8_t b = 0;
  FiveFlags flags{};
};

struct DiagnosticsRecord {
  bytes::SdkDateTime date_time{};
  std::string text;
  uint8_t a = 0;
  uint8_t b = 0;
  FiveFlags five{};
  FourFlags four{};
  std::vector<DiagnosticsEntry> entries;
};

struct MeasuredValue {
  uint32_t value = 0;
  int32_t unit = 0;
  bool valid = false;
};

struct EnergyEntry {
  bytes::SdkDateTime date_time{};
  std::array<MeasuredValue, 6> values{};
};

struct QualityEntry {
  bytes::SdkDateTime date_time{};
  std::array<uint16_t, 3> first{};
  std::array<uint32_t, 6> second{};
  uint16_t last = 0;
};

struct HoursValue {
  std::string text;
  int32_t unit = 0;
  bool valid = false;
};

struct DurationEntry {
  bytes::SdkDateTime date_time{};
  std::string count_text;
  HoursValue first_hours;
  utils::DurationParts first_split{};
  HoursValue second_hours;
  utils::DurationParts second_split{};
  std::string end_text;
};

struct EventEntry {
  std::string date_time;
  std::string event_name;
  std::vector<AlarmParameters> parameters;
};

struct TwoTextEntry {
  std::string date_time;
  std::string value;
};

// Unit codes these readers attach.
inline constexpr int32_t kUnitEnergyActive = 24;
inline constexpr int32_t kUnitEnergyReactive = 14;
inline constexpr int32_t kUnitHours = 21;
// Display codes a code list holds at most.
inline constexpr std::size_t kMaxCodeListEntries = 36;

// Simple structures.
void read_unsigned_pair(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void serialize_unsigned_pair(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void serialize_reversion_relay(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void serialize_communication_cs(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void read_load_control_value(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void serialize_load_control_daily(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void serialize_load_control_monthly(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void read_voltage_interruption_configuration(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out,
                                             DlmsDataStringFormat);
void serialize_voltage_interruption_configuration(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void read_drp_drc_configuration(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void serialize_drp_drc_configuration(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void read_ascii_info(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_control_state(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void serialize_control_state(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);

// Code list (std::vector<uint16_t>), an octet-string: count byte, then values high byte first.
void read_code_list(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat format);
void serialize_code_list(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);

// Billing execution times (BillingExecutionTime).
void read_daily_execution_time(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_monthly_execution_time(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void serializer_daily_billing_parameters(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void serializer_month_billing_parameters(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);

// Capture-object lists (std::vector<int32_t> of the named enumeration).
void read_billing_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_channel_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_standard_events_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_fraud_events_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_relay_events_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_grid_events_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
// The 0.0.99.98.213.255 list; the 212 profile has its own positions.
void read_voltage_interruption_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out,
                                               DlmsDataStringFormat);
void read_voltage_interruption_212_capture_objects(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out,
                                                   DlmsDataStringFormat);
// Refuses a value without a command id (SelvantoNgErrorCommandNotFound) before writing anything.
void serialize_billing_capture_objects(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);
void serialize_channel_capture_objects(DlmsSerializer&, DlmsCommonDataTypes, dlms::ValueIn value);

// Profile buffers (vectors of the entries above).
void read_energy_profile(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_quality_profile(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_duration_profile(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_two_text_log(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_event_log(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);

// Other records.
void read_indexed_texts(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_status_record(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);
void read_diagnostics_record(DlmsParser&, DlmsCommonDataTypes, dlms::ValueOut out, DlmsDataStringFormat);

}  // namespace sdk::selvanto_ng
