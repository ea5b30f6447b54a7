#include "dlms/selvanto/selvanto_meter.h"

#include "dlms/dlms_exception.h"
#include "dlms/selvanto/selvanto_flags.h"

namespace sdk::selvanto {

namespace {

using dlms::DlmsDataStringFormat;
using dlms::DlmsParser;
using dlms::DlmsSerializer;

constexpr const char* kAlarmClear = "2.2.11.128.0.255";
constexpr const char* kActRollBack = "0.0.96.2.189.255";
constexpr const char* kRelayOperation = "0.0.146.129.16.255";
constexpr const char* kConsumerUnits = "1.4.5.7.128.255";
constexpr const char* kRcReading = "1.3.5.7.128.255";
constexpr const char* kWifiSsid = "0.0.143.0.0.255";
constexpr const char* kMassCpu = "0.0.96.2.187.255";
constexpr const char* kMassRc = "0.0.96.2.197.255";
constexpr const char* kWifiPassword = "0.0.144.0.0.255";
constexpr const char* kAlarms = "0.2.97.129.6.255";
constexpr uint16_t kValue = 2;

std::string text(DlmsParser& parser, DlmsDataStringFormat format = DlmsDataStringFormat::DEFAULT_FORMAT) {
  return parser.read_value(format);
}

// Four-byte counts in hundredths, taken unsigned.
float hundredths(uint32_t raw) { return static_cast<float>(static_cast<double>(raw) / 100.0); }

ErrorFlags error_flags(const FiveFlags& f) { return {f.bit0 != 0, f.bit1 != 0, f.bit2 != 0, f.bit3 != 0, f.bit4 != 0}; }

ElectricUnits read_electric_units(DlmsParser& parser) {
  parser.expect_structure(9);
  ElectricUnits e;
  e.voltage = {parser.read_long_unsigned(), kUnitVolt};
  e.current = {hundredths(parser.read_double_long_unsigned()), kUnitAmpere};
  e.power = {hundredths(parser.read_double_long_unsigned()), kUnitWatt};
  const ThreeFlags relay = three_flags(parser.read_unsigned());
  e.relay_state = {relay.bit0 != 0, relay.bit1 != 0, relay.bit2 != 0};
  const FiveFlags meter = five_flags(parser.read_unsigned());
  e.meter_flags = {meter.bit0 != 0, meter.bit1 != 0, meter.bit2 != 0, meter.bit3 != 0, meter.bit4 != 0};
  e.reactive_power = {parser.read_double_long_unsigned(), kUnitVar};
  e.apparent_power = {parser.read_double_long_unsigned(), kUnitVoltAmpere};
  e.power_factor = hundredths(parser.read_long_unsigned());
  e.voltage_current_angle = parser.read_long_unsigned();
  return e;
}

std::list<ConsumerUnitInfo> read_consumer_units(DlmsParser& parser) {
  const uint32_t n = parser.read_array_count();
  std::list<ConsumerUnitInfo> units;
  for (uint32_t i = 0; i < n; ++i) units.push_back(read_consumer_unit(parser));
  return units;
}

}  // namespace

MassCpuInfo read_mass_cpu(DlmsParser& parser) {
  parser.expect_structure(8);
  MassCpuInfo info;
  info.program_version = text(parser);
  info.serial_number = text(parser);
  info.datetime = text(parser, DlmsDataStringFormat::DATE_TIME_FORMAT);
  info.port_status = parser.read_unsigned();
  info.collective_opening = parser.read_unsigned();
  info.collective_closuring = parser.read_unsigned();
  info.installation_type = parser.read_unsigned();
  info.error_flags = error_flags(five_inverted_flags(parser.read_unsigned()));
  return info;
}

MassRcInfo read_mass_rc(DlmsParser& parser) {
  parser.expect_structure(7);
  MassRcInfo info;
  info.serial_number = text(parser);
  info.firmware_version = text(parser);
  info.sha_256 = text(parser);
  info.number_of_shutdowns = parser.read_double_long_unsigned();
  info.number_of_initializations = parser.read_double_long_unsigned();
  info.number_of_commands = parser.read_double_long_unsigned();
  info.error_flags = error_flags(five_inverted_flags(parser.read_unsigned()));
  return info;
}

ConsumerUnitInfo read_consumer_unit(DlmsParser& parser) {
  parser.expect_structure(11);
  ConsumerUnitInfo info;
  info.meter_number = text(parser);
  info.firmware_version = text(parser);
  info.position = parser.read_unsigned();
  info.meter_type = parser.read_unsigned();
  for (auto* energy : {&info.direct_active_energy, &info.reverse_active_energy}) {
    *energy = {hundredths(parser.read_double_long_unsigned()), kUnitKilowattHour};
  }
  for (auto* energy :
       {&info.reactive_energy_q1, &info.reactive_energy_q2, &info.reactive_energy_q3, &info.reactive_energy_q4}) {
    *energy = {hundredths(parser.read_double_long_unsigned()), kUnitVarHour};
  }
  const uint32_t n = parser.read_array_count();
  for (uint32_t i = 0; i < n; ++i) info.electric_units.push_back(read_electric_units(parser));
  return info;
}

RcReadingInfo read_rc_reading(DlmsParser& parser) {
  parser.expect_structure(7);
  RcReadingInfo info;
  info.date_time = text(parser, DlmsDataStringFormat::DATE_TIME_FORMAT);
  info.cpu_serial_number = text(parser);
  info.search_meter_state = parser.read_unsigned();
  const InvertedFlagAndMarker sensor = inverted_flag_and_marker(parser.read_unsigned());
  info.external_sensor_state = {static_cast<int32_t>(sensor.bit0_clear), static_cast<int32_t>(sensor.marker)};
  info.cpu_flags = error_flags(five_flags(parser.read_unsigned()));
  info.voltage_detection = parser.read_unsigned();
  info.meters = read_consumer_units(parser);
  return info;
}

// Octet-string of 32 bytes read untagged: alarm k is bit k mod 8 of byte
// k div 8; alarm 48 is bit 0 of the seventh byte.
AlarmFlags read_alarm_flags(DlmsParser& parser) {
  parser.read_raw_u8();  // type byte, not checked
  if (parser.read_raw_u8() != SelvantoClass1::kAlarmStringBytes) throw SelvantoErrorAlarmsInvalidSize();
  const std::vector<uint8_t> bytes = parser.read_bytes(7);
  AlarmFlags flags;
  for (int k = 0; k < AlarmFlags::kCount; ++k) flags.alarm[k] = (bytes[static_cast<std::size_t>(k / 8)] >> (k % 8)) & 1;
  return flags;
}

void SelvantoClass1::exec_alarm_clear(IAlamrsClearCtx& ctx) {
  if (ctx.clear_mode > 1) throw SelvantoErrorAlarmClearFailed();
  const uint8_t mode = ctx.clear_mode;
  const uint8_t index = mode == 1 ? ctx.alarm_index : 0;
  set(1, kAlarmClear, kValue, [mode, index](DlmsSerializer& s) {
    s.write_structure([&](DlmsSerializer& item) {
      item.write_unsigned(mode);
      item.write_unsigned(index);
    });
  });
}

std::string SelvantoClass1::get_wifi_ssid() { return text(get(1, kWifiSsid, kValue)); }

void SelvantoClass1::set_wifi_ssid(std::string ssid) {
  set(1, kWifiSsid, kValue, [&ssid](DlmsSerializer& s) { s.write_visible_string(ssid); });
}

MassCpuInfo SelvantoClass1::get_mass_cpu() { return read_mass_cpu(get(1, kMassCpu, kValue)); }

MassRcInfo SelvantoClass1::get_mass_rc() { return read_mass_rc(get(1, kMassRc, kValue)); }

std::string SelvantoClass1::get_wifi_password() {
  return text(get(1, kWifiPassword, kValue), DlmsDataStringFormat::ASCII_FORMAT);
}

AlarmFlags SelvantoClass1::get_alarms() { return read_alarm_flags(get(1, kAlarms, kValue)); }

void SelvantoClass1::set_wifi_password(const std::string& password) {
  set(1, kWifiPassword, kValue, [&password](DlmsSerializer& s) { s.write_visible_string(password); });
}

void SelvantoClass1::set_alarms(const std::vector<uint8_t>& alarms) {
  set(1, kAlarms, kValue, [&alarms](DlmsSerializer& s) { s.write_octet_string(alarms); });
}

std::list<ConsumerUnitInfo> SelvantoClass3::get_consumer_units() {
  return read_consumer_units(get(3, kConsumerUnits, kValue));
}

RcReadingInfo SelvantoClass3::get_rc_reading() { return read_rc_reading(get(3, kRcReading, kValue)); }

void SelvantoClass129::exec_act_roll_back() {
  action(129, kActRollBack, 1, [](DlmsSerializer&) {});
}

void SelvantoClass129::exec_relay_operation(const ActionRelayCtx& ctx) {
  const auto data_type = static_cast<uint32_t>(ctx.data_type);
  const auto operation = static_cast<uint32_t>(ctx.operation);
  // Both travel as one unsigned byte: refuse what would wrap.
  if (data_type > 0xFF || operation > 0xFF) throw dlms::DLMSErrorInvalidArgumentException();
  action(129, kRelayOperation, 1, [&ctx, data_type, operation](DlmsSerializer& s) {
    s.write_structure([&](DlmsSerializer& item) {
      item.write_unsigned(static_cast<uint8_t>(data_type));
      item.write_array([&ctx](DlmsSerializer& meters) {
        for (const std::string& meter : ctx.meters) meters.write_visible_string(meter);
      });
      item.write_unsigned(static_cast<uint8_t>(operation));
    });
  });
}

SelvantoMeter::SelvantoMeter(dlms::DlmsClient* client)
    : SelvantoClass1(client),
      SelvantoClass3(client),
      SelvantoClass8(client),
      SelvantoClass129(client),
      client_(client) {}

void SelvantoMeter::connect() { client_->connect(); }

}  // namespace sdk::selvanto
