#include "dlms/selvanto_ng/property_values.h"

#include <fmt/format.h>

#include <algorithm>

#include "dlms/dlms_exception.h"
#include "dlms/tables/element_count.h"
#include "dlms/tables/event_names.h"
#include "dlms/tables/property_rows.h"
#include "dlms/tables/selvanto_ng_enum_maps.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "utils/hex_text.h"

namespace sdk::selvanto_ng {

using dlms::ValueIn;
using dlms::ValueOut;
namespace {

using dlms::tables::checked_element_count;

// Smallest A-XDR size of one element of each list, for the count check.
constexpr uint32_t kCaptureObjectBytes = 18;  // {long-unsigned, octet-string 6, integer, long-unsigned}
constexpr uint32_t kEnergyEntryBytes = 46;
constexpr uint32_t kQualityEntryBytes = 58;
constexpr uint32_t kDurationEntryBytes = 33;
constexpr uint32_t kSmallStructureBytes = 8;

// The vector resized to the announced count, after checking the data can hold it.
template <typename T>
std::vector<T>& resized(DlmsParser& parser, ValueOut out, uint32_t min_bytes) {
  auto& list = out.as<std::vector<T>>();
  list.resize(checked_element_count(parser, parser.read_array_header(), min_bytes));
  return list;
}

uint16_t attribute_of(int8_t integer) { return static_cast<uint8_t>(integer); }

using Converter = int32_t (*)(int32_t);

int32_t billing_of(int32_t id) { return cmd_id_to_billing(id); }
int32_t channel_of(int32_t id) { return cmd_id_to_channel(id); }

void read_capture_objects(DlmsParser& parser, ValueOut out, Converter converter) {
  auto& columns = resized<int32_t>(parser, out, kCaptureObjectBytes);
  for (auto& column : columns) {
    parser.expect_structure(4);
    dlms::cosem::LnDescriptorCtx address;
    address.class_id = parser.read_long_unsigned();
    address.logical_name = parser.read_obis_text();
    address.index = attribute_of(parser.read_integer());
    parser.read_long_unsigned();  // data index, not kept
    column = converter(command_id_of(address));
  }
}

void serialize_capture_objects(DlmsSerializer& serializer, const std::vector<int32_t>& columns,
                               int (*to_command)(const int&)) {
  // Every column is resolved before anything is written.
  std::vector<dlms::cosem::LnDescriptorCtx> addresses;
  addresses.reserve(columns.size());
  for (const int32_t column : columns) {
    const int id = to_command(column);
    if (id == kUnknownCommandId) throw SelvantoNgErrorCommandNotFound();
    addresses.push_back(descriptor_of(id));
  }
  serializer.write_array([&addresses](DlmsSerializer& s) {
    for (const auto& address : addresses) {
      s.write_structure([&address](DlmsSerializer& e) {
        e.write_long_unsigned(address.class_id);
        e.write_obis(address.logical_name);
        e.write_integer(static_cast<int8_t>(address.index));
        e.write_long_unsigned(0);
      });
    }
  });
}

template <std::size_t N>
std::array<bool, N> flags_of(uint8_t byte, const int (&bits)[N]) {
  std::array<bool, N> flags{};
  for (std::size_t i = 0; i < N; ++i) flags[i] = ((byte >> bits[i]) & 1u) == 0;
  return flags;
}

void write_pair(DlmsSerializer& serializer, ValueIn value) {
  const auto& pair = value.as<UnsignedPair>();
  serializer.write_structure([&pair](DlmsSerializer& s) {
    s.write_unsigned(pair.first);
    s.write_unsigned(pair.second);
  });
}

void write_load_control(DlmsSerializer& serializer, ValueIn value) {
  const auto& load = value.as<LoadControlValue>();
  serializer.write_structure([&load](DlmsSerializer& s) {
    s.write_unsigned(load.code);
    // Tenths on the wire; a value outside the 32-bit range is refused, not wrapped.
    s.write_double_long_unsigned_scaled(load.value, 10);
  });
}

HoursValue hours_of(uint32_t seconds) {
  // Full precision: 5400 s is "1.50" h.
  return {fmt::format("{:1.2f}", static_cast<double>(seconds) / 3600.0), kUnitHours, true};
}

void write_execution_time(DlmsSerializer& serializer, const bytes::SdkTime& time, const bytes::SdkDate& date) {
  serializer.write_array([&](DlmsSerializer& a) {
    a.write_structure([&](DlmsSerializer& s) {
      s.write_time(time);
      s.write_date(date);
    });
  });
}

}  // namespace

FiveFlags five_flags_of(uint8_t byte) {
  static constexpr int kBits[] = {0, 1, 2, 3, 4};
  return flags_of(byte, kBits);
}
FourFlags four_flags_of(uint8_t byte) {
  static constexpr int kBits[] = {0, 1, 2, 3};
  return flags_of(byte, kBits);
}
SixFlags six_flags_of(uint8_t byte) {
  static constexpr int kBits[] = {7, 6, 5, 4, 3, 2};
  return flags_of(byte, kBits);
}

void read_unsigned_pair(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& pair = out.as<UnsignedPair>();
  parser.expect_structure(2);
  pair.first = parser.read_unsigned();
  pair.second = parser.read_unsigned();
}

void serialize_unsigned_pair(DlmsSerializer& s, DlmsCommonDataTypes, ValueIn value) { write_pair(s, value); }
void serialize_reversion_relay(DlmsSerializer& s, DlmsCommonDataTypes, ValueIn value) { write_pair(s, value); }
void serialize_communication_cs(DlmsSerializer& s, DlmsCommonDataTypes, ValueIn value) { write_pair(s, value); }

void read_load_control_value(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& load = out.as<LoadControlValue>();
  parser.expect_structure(2);
  load.code = parser.read_unsigned();
  load.value = static_cast<float>(static_cast<double>(parser.read_double_long_unsigned()) / 10.0);
  load.unit = kUnitEnergyActive;
  load.valid = true;
}

void serialize_load_control_daily(DlmsSerializer& s, DlmsCommonDataTypes, ValueIn value) {
  write_load_control(s, value);
}
void serialize_load_control_monthly(DlmsSerializer& s, DlmsCommonDataTypes, ValueIn value) {
  write_load_control(s, value);
}

void read_voltage_interruption_configuration(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out,
                                             DlmsDataStringFormat) {
  auto& config = out.as<VoltageInterruptionConfiguration>();
  parser.expect_structure(4);
  config.flag = parser.read_boolean();
  config.f1 = parser.read_long_unsigned();
  config.f2 = parser.read_long_unsigned();
  config.value = parser.read_long_unsigned();
}

void serialize_voltage_interruption_configuration(DlmsSerializer& serializer, DlmsCommonDataTypes, ValueIn value) {
  const auto& config = value.as<VoltageInterruptionConfiguration>();
  serializer.write_structure([&config](DlmsSerializer& s) {
    s.write_boolean(config.flag);
    s.write_long_unsigned_scaled(config.f1, 1);  // truncated; outside 0-65535 refused
    s.write_long_unsigned_scaled(config.f2, 1);
    s.write_long_unsigned(config.value);
  });
}

void read_drp_drc_configuration(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& c = out.as<DrpDrcConfiguration>();
  parser.expect_structure(15);
  c.flag = parser.read_boolean();
  c.code = parser.read_unsigned();
  for (uint16_t* word : {&c.word1, &c.word2, &c.word3, &c.word4}) *word = parser.read_long_unsigned();
  // The meter's order of the nine thresholds.
  for (float* f : {&c.f5, &c.f3, &c.f6, &c.f7, &c.f8, &c.f9, &c.f1, &c.f2, &c.f4}) *f = parser.read_long_unsigned();
}

void serialize_drp_drc_configuration(DlmsSerializer& serializer, DlmsCommonDataTypes, ValueIn value) {
  const auto& c = value.as<DrpDrcConfiguration>();
  serializer.write_structure([&c](DlmsSerializer& s) {
    s.write_boolean(c.flag);
    s.write_unsigned(c.code);
    for (uint16_t word : {c.word1, c.word2, c.word3, c.word4}) s.write_long_unsigned(word);
    // Truncated to integers; a value outside 0-65535 is refused rather than cut to its low 16 bits.
    for (float f : {c.f5, c.f3, c.f6, c.f7, c.f8, c.f9, c.f1, c.f2, c.f4}) s.write_long_unsigned_scaled(f, 1);
  });
}

void read_ascii_info(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& info = out.as<AsciiInfo>();
  parser.expect_structure(3);
  info.text = parser.read_value(DlmsDataStringFormat::ASCII_FORMAT);
  info.first = parser.read_unsigned();
  info.second = parser.read_unsigned();
}

void read_control_state(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  out.as<uint8_t>() = parser.read_enum();
}

void serialize_control_state(DlmsSerializer& serializer, DlmsCommonDataTypes, ValueIn value) {
  serializer.write_enum(value.as<uint8_t>());
}

void read_code_list(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat format) {
  auto& codes = out.as<std::vector<uint16_t>>();
  const std::string hex = parser.read_value(format);
  utils::check_hex_text(hex);
  const std::vector<uint8_t> bytes = utils::hex_text_to_bytes(hex);
  const std::size_t count = bytes.empty() ? 0 : bytes[0];
  codes.assign(count, 0);
  // Bytes missing at the end count as 0.
  auto byte_at = [&bytes](std::size_t i) -> uint16_t { return i < bytes.size() ? bytes[i] : 0; };
  for (std::size_t i = 0; i < std::min(count, kMaxCodeListEntries); ++i) {
    codes[i] = static_cast<uint16_t>((byte_at(1 + 2 * i) << 8) | byte_at(2 + 2 * i));
  }
}

void serialize_code_list(DlmsSerializer& serializer, DlmsCommonDataTypes, ValueIn value) {
  const auto& codes = value.as<std::vector<uint16_t>>();
  // The count travels in one byte: a longer list is refused, not cut.
  if (codes.size() > 0xFF) throw dlms::DLMSErrorInvalidArgumentException();
  std::vector<uint8_t> bytes;
  bytes.reserve(1 + 2 * codes.size());
  bytes.push_back(static_cast<uint8_t>(codes.size()));
  for (uint16_t code : codes) {
    bytes.push_back(static_cast<uint8_t>(code >> 8));
    bytes.push_back(static_cast<uint8_t>(code & 0xFF));
  }
  serializer.write_octet_string_owned(std::move(bytes));
}

void read_daily_execution_time(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& record = out.as<BillingExecutionTime>();
  parser.expect_array(1);
  parser.expect_structure(2);
  record.time = parser.read_time();
}

void read_monthly_execution_time(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& record = out.as<BillingExecutionTime>();
  parser.expect_array(1);
  parser.expect_structure(2);
  record.time = parser.read_time();
  record.date = parser.read_date();
}

void serializer_daily_billing_parameters(DlmsSerializer& serializer, DlmsCommonDataTypes, ValueIn value) {
  const bytes::SdkDate every_day{0xFFFF, 0xFF, 0xFF, 0xFF};
  write_execution_time(serializer, value.as<BillingExecutionTime>().time, every_day);
}

void serializer_month_billing_parameters(DlmsSerializer& serializer, DlmsCommonDataTypes, ValueIn value) {
  const auto& record = value.as<BillingExecutionTime>();
  write_execution_time(serializer, record.time, record.date);
}

void read_billing_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  read_capture_objects(p, out, billing_of);
}
void read_channel_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  read_capture_objects(p, out, channel_of);
}
void read_standard_events_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  read_capture_objects(p, out, standard_events_co_position);
}
void read_fraud_events_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  read_capture_objects(p, out, fraud_events_co_position);
}
void read_relay_events_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  read_capture_objects(p, out, relay_events_co_position);
}
void read_grid_events_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  read_capture_objects(p, out, electricity_grid_events_co_position);
}
void read_voltage_interruption_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  read_capture_objects(p, out, voltage_interruption_213_position);
}
void read_voltage_interruption_212_capture_objects(DlmsParser& p, DlmsCommonDataTypes, ValueOut out,
                                                   DlmsDataStringFormat) {
  read_capture_objects(p, out, voltage_interruption_212_position);
}

void serialize_billing_capture_objects(DlmsSerializer& s, DlmsCommonDataTypes, ValueIn value) {
  serialize_capture_objects(s, value.as<std::vector<int32_t>>(), billing_to_cmd_id);
}
void serialize_channel_capture_objects(DlmsSerializer& s, DlmsCommonDataTypes, ValueIn value) {
  serialize_capture_objects(s, value.as<std::vector<int32_t>>(), channel_to_cmd_id);
}

void read_energy_profile(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  static constexpr int32_t kUnits[] = {kUnitEnergyActive,   kUnitEnergyActive,   kUnitEnergyReactive,
                                       kUnitEnergyReactive, kUnitEnergyReactive, kUnitEnergyReactive};
  for (auto& entry : resized<EnergyEntry>(parser, out, kEnergyEntryBytes)) {
    parser.expect_structure(7);
    entry.date_time = parser.read_date_time();
    for (std::size_t i = 0; i < entry.values.size(); ++i) {
      entry.values[i] = {parser.read_double_long_unsigned(), kUnits[i], true};
    }
  }
}

void read_quality_profile(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  for (auto& entry : resized<QualityEntry>(parser, out, kQualityEntryBytes)) {
    parser.expect_structure(11);
    entry.date_time = parser.read_date_time();
    for (auto& v : entry.first) v = parser.read_long_unsigned();
    for (auto& v : entry.second) v = parser.read_double_long_unsigned();
    entry.last = parser.read_long_unsigned();
  }
}

void read_duration_profile(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  for (auto& entry : resized<DurationEntry>(parser, out, kDurationEntryBytes)) {
    parser.expect_structure(5);
    entry.date_time = parser.read_date_time();
    entry.count_text = parser.read_number_text();
    const uint32_t first = parser.read_double_long_unsigned();
    entry.first_hours = hours_of(first);
    entry.first_split = utils::split_duration_ms(static_cast<uint64_t>(first) * 1000u);
    const uint32_t second = parser.read_double_long_unsigned();
    entry.second_hours = hours_of(second);
    entry.second_split = utils::split_duration_ms(static_cast<uint64_t>(second) * 1000u);
    entry.end_text = parser.read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
  }
}

void read_two_text_log(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  for (auto& entry : resized<TwoTextEntry>(parser, out, kSmallStructureBytes)) {
    parser.expect_structure(3);
    entry.date_time = parser.read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
    parser.read_bytes(2);        // an unsigned element (tag and value), skipped
    parser.read_array_header();  // count not used: one value follows
    entry.value = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  }
}

void read_event_log(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  for (auto& entry : resized<EventEntry>(parser, out, kSmallStructureBytes)) {
    parser.expect_structure(3);
    entry.date_time = parser.read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
    const SelvantoNgAlarm alarm = find_alarm_by_event_code(parser.read_unsigned());
    entry.event_name = alarm.name;
    const uint32_t blocks = checked_element_count(parser, parser.read_array_header(), 2);
    entry.parameters.clear();
    for (uint32_t i = 0; i < blocks; ++i) entry.parameters.push_back(alarm.decoder(parser));
  }
}

void read_indexed_texts(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& texts = out.as<IndexedTexts>();
  parser.expect_structure(2);
  texts.count = parser.read_unsigned();
  auto& entries = texts.entries;
  entries.resize(checked_element_count(parser, parser.read_array_header(), kSmallStructureBytes));
  for (auto& entry : entries) {
    parser.expect_structure(3);
    entry.a = parser.read_unsigned();
    entry.text = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
    entry.b = parser.read_unsigned();
  }
}

void read_status_record(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& status = out.as<StatusRecord>();
  parser.expect_structure(8);
  status.first_text = parser.read_value(DlmsDataStringFormat::ASCII_FORMAT);
  status.second_text = parser.read_value(DlmsDataStringFormat::ASCII_FORMAT);
  status.date_time = parser.read_date_time();
  for (auto& b : status.bytes) b = parser.read_unsigned();
  status.flags = five_flags_of(parser.read_unsigned());
}

void read_diagnostics_record(DlmsParser& parser, DlmsCommonDataTypes, ValueOut out, DlmsDataStringFormat) {
  auto& record = out.as<DiagnosticsRecord>();
  parser.expect_structure(7);
  record.date_time = parser.read_date_time_with_deviation();
  record.text = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  record.a = parser.read_unsigned();
  record.b = parser.read_unsigned();
  record.five = five_flags_of(parser.read_unsigned());
  record.four = four_flags_of(parser.read_unsigned());
  auto& entries = record.entries;
  entries.resize(checked_element_count(parser, parser.read_array_header(), kSmallStructureBytes));
  for (auto& entry : entries) {
    parser.expect_structure(4);
    entry.text = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
    entry.a = parser.read_unsigned();
    entry.b = parser.read_unsigned();
    entry.flags = five_flags_of(parser.read_unsigned());
  }
}

}  // namespace sdk::selvanto_ng
