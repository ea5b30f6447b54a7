#include "controller/tolm/tolm_classes.h"

#include "controller/dlms_kit/cosem_wrappers.h"
#include "controller/dlms_kit/object_failures.h"
#include "dlms/obis.h"
#include "dlms/parser.h"
#include "dlms/serializer.h"

namespace tvx::tolm {

namespace {

using sdk::dlms::DlmsParser;
using sdk::dlms::DlmsSerializer;
using sdk::dlms::Obis;

constexpr const char* kFirmwareVersion = "1.0.0.2.8.255";
constexpr const char* kMeterModel = "0.0.96.1.137.255";
constexpr const char* kMeterNumber = "0.0.96.1.0.255";
constexpr const char* kMeterVersion = "0.0.96.1.146.255";
constexpr const char* kInmetroVersion = "0.1.96.1.146.255";
constexpr const char* kFunctionSw = "1.0.146.128.0.255";
constexpr const char* kPublicKey = "0.0.96.1.129.255";
constexpr const char* kPcbNumber = "1.0.31.128.76.255";
constexpr const char* kUserId = "0.0.96.2.132.255";
constexpr const char* kSsnMac = "0.0.136.0.0.255";
constexpr const char* kOperationalReserveType = "0.0.202.18.0.255";
constexpr const char* kOpticalPort = "1.0.132.128.4.255";
constexpr const char* kRs485Port = "1.0.132.128.2.255";
constexpr const char* kNicPort = "1.1.132.128.2.255";
constexpr const char* kHeartbeat = "0.129.25.0.128.255";
constexpr const char* kDateCloseBilling = "0.0.96.2.134.255";
constexpr const char* kDemandInterval = "1.0.132.128.0.255";
constexpr const char* kCloseBilling = "1.0.133.135.0.255";
constexpr const char* kDeleteEventsLog = "1.0.144.128.0.255";
constexpr const char* kDeleteMassMemoryLog = "1.0.148.128.0.255";
constexpr const char* kClockTest = "1.0.0.3.139.255";

constexpr std::uint8_t kDeleteCommand = 1;
constexpr std::uint16_t kRemoteDisconnect = 1;
constexpr std::uint16_t kRemoteReconnect = 2;
constexpr std::uint16_t kOutputState = 2;
constexpr std::uint16_t kControlState = 3;

constexpr const char* kBaudRates[] = {"1200 bps", "2400 bps", "4800 bps", "9600 bps"};
constexpr std::uint8_t kOpenSessionDisabled = 0x04;
constexpr std::uint8_t kFrameNumberCheckDisabled = 0x08;

std::uint8_t enabled_unless(std::uint8_t configuration, std::uint8_t disabled_bit) {
  return (configuration & disabled_bit) != 0 ? 0 : 1;
}

// The maximum-demand groups of class 4, five tariff posts each, in member order.
constexpr std::array<int, 9> kDemandGroups = {1, 2, 5, 6, 7, 8, 128, 3, 4};

std::array<std::string, 48> class4_logical_names() {
  std::array<std::string, 48> names;
  std::size_t member = 0;
  for (const int group : kDemandGroups) {
    for (int post = 0; post < 5; ++post) {
      names[member++] = "1.0." + std::to_string(group) + ".6." + std::to_string(post) + ".255";
    }
  }
  names[member++] = "1.0.12.160.0.255";
  names[member++] = "1.0.12.160.1.255";
  names[member] = "1.0.12.160.0.255";
  return names;
}

}  // namespace

TolmCommunicationWord decode_communication_word(std::uint8_t configuration) {
  TolmCommunicationWord word;
  const unsigned index = ((configuration & 0x01U) << 1U) | ((configuration & 0x02U) >> 1U);
  word.baudrate = kBaudRates[index];
  word.open_session = enabled_unless(configuration, kOpenSessionDisabled);
  word.verify_frame_number = enabled_unless(configuration, kFrameNumberCheckDisabled);
  return word;
}

std::string TolmClass1::read_text(const char* logical_name) { return get_value(Obis(logical_name)).read_value(); }

std::uint8_t TolmClass1::read_configuration_byte(const char* logical_name) {
  DlmsParser value = get_value(Obis(logical_name));
  return value.read_unsigned();
}

std::string TolmClass1::get_firmware_version() { return read_text(kFirmwareVersion); }
std::string TolmClass1::get_meter_model() { return read_text(kMeterModel); }
std::string TolmClass1::get_meter_number() { return read_text(kMeterNumber); }
std::string TolmClass1::get_meter_version() { return read_text(kMeterVersion); }
std::string TolmClass1::get_inmetro_version() { return read_text(kInmetroVersion); }
std::string TolmClass1::get_function_sw() { return read_text(kFunctionSw); }
std::string TolmClass1::get_public_key() { return read_text(kPublicKey); }
std::string TolmClass1::get_ssn_mac() { return read_text(kSsnMac); }
std::string TolmClass1::get_heartbeat() { return read_text(kHeartbeat); }

std::string TolmClass1::get_pcb_number() {
  return dlms_kit::read_or<std::string>([this] { return read_text(kPcbNumber); }, [] { return "NaN"; });
}

std::string TolmClass1::get_user_id() {
  return dlms_kit::read_or<std::string>([this] { return read_text(kUserId); }, [] { return std::string(); });
}

std::uint8_t TolmClass1::get_operational_reserve_type() {
  return get_value(Obis(kOperationalReserveType)).read_unsigned();
}

std::string TolmClass1::get_optical_communication_bps() {
  return decode_communication_word(read_configuration_byte(kOpticalPort)).baudrate;
}

TolmCommunicationWord TolmClass1::get_rs_485_configuration_word() {
  return decode_communication_word(read_configuration_byte(kRs485Port));
}

TolmCommunicationWord TolmClass1::get_nic_configuration_word() {
  return decode_communication_word(read_configuration_byte(kNicPort));
}

void TolmClass1::set_heartbeat(const std::uint8_t& heartbeat) {
  set_value(Obis(kHeartbeat), [&heartbeat](DlmsSerializer& s) { s.write_unsigned(heartbeat); });
}

DateTime TolmClass1::get_date_close_billing() { return get_value(Obis(kDateCloseBilling)).read_date_time(); }

std::string TolmClass1::get_demand_interval() { return read_text(kDemandInterval); }

void TolmClass1::set_demand_interval(std::uint8_t minutes) {
  set_value(Obis(kDemandInterval), [minutes](DlmsSerializer& s) { s.write_unsigned(minutes); });
}

void TolmClass1::exec_close_billing() {
  set_value(Obis(kCloseBilling), [](DlmsSerializer& s) { s.write_visible_string(""); });
}

void TolmClass1::exec_delete_events_log() {
  set_value(Obis(kDeleteEventsLog), [](DlmsSerializer& s) { s.write_unsigned(kDeleteCommand); });
}

void TolmClass1::exec_delete_mass_memory_log() {
  set_value(Obis(kDeleteMassMemoryLog), [](DlmsSerializer& s) { s.write_unsigned(kDeleteCommand); });
}

void TolmClass1::reset_power_quality_readings(std::uint8_t option) {
  set_value(Obis(kDeleteEventsLog), [option](DlmsSerializer& s) { s.write_unsigned(option); });
}

void TolmClass3::set_interval_between_sync_pulses(std::uint16_t interval) {
  set_value(Obis(kClockTest), [interval](DlmsSerializer& s) { s.write_long_unsigned(interval); });
}

const std::array<std::string, 48> TolmClass4::kLogicalNames = class4_logical_names();

DateTime TolmClass8::read_clock() { return get_value(Obis(kClock)).read_date_time(); }

std::string TolmClass8::get_date_time_text() {
  return get_value(Obis(kClock)).read_value(sdk::dlms::DlmsDataStringFormat::DATE_TIME_FORMAT);
}

void TolmClass8::write_clock(const DateTime& date_time) {
  set_value(Obis(kClock), [&date_time](DlmsSerializer& s) { s.write_date_time(date_time); });
}

TolmClass20::TolmClass20(DlmsClient* client) : DlmsClassMixin(client, 20), calendar_(client, Obis(kActivityCalendar)) {}

void TolmClass22::set_billing_date(const DateTime& date_time) {
  dlms_kit::BillingSchedule(client(), kBillingSchedule).set_billing_date(date_time);
}

void TolmClass22::set_frozen_date_time(const DateTime& date_time) {
  dlms_kit::BillingSchedule(client(), kFrozenSchedule).set_billing_date(date_time);
}

void TolmClass70::open_relay() {
  execute(Obis(kDisconnectControl), kRemoteDisconnect, [](DlmsSerializer& s) { s.write_integer(0); });
}

void TolmClass70::close_relay() {
  execute(Obis(kDisconnectControl), kRemoteReconnect, [](DlmsSerializer& s) { s.write_integer(0); });
}

std::uint8_t TolmClass70::get_control_state() {
  return get_attribute(Obis(kDisconnectControl), kControlState).read_enum();
}

bool TolmClass70::get_output_state() { return get_attribute(Obis(kDisconnectControl), kOutputState).read_boolean(); }

}  // namespace tvx::tolm
