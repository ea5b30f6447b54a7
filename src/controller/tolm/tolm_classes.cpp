#include "controller/tolm/tolm_classes.h"

#include "dlms/obis.h"
#include "dlms/parser.h"
#include "dlms/serializer.h"

namespace tvx::tolm {

namespace {

using sdk::dlms::DlmsSerializer;
using sdk::dlms::Obis;

constexpr const char* kFirmwareVersion = "1.0.0.2.8.255";
constexpr const char* kSerialNumber = "0.0.96.1.0.255";
constexpr const char* kModel = "0.0.96.1.137.255";
constexpr const char* kPublicKey = "0.0.96.1.129.255";
constexpr const char* kDateCloseBilling = "0.0.96.2.134.255";
constexpr const char* kDemandInterval = "1.0.132.128.0.255";
constexpr const char* kCloseBilling = "1.0.133.135.0.255";
constexpr const char* kDeleteEventsLog = "1.0.144.128.0.255";
constexpr const char* kDeleteMassMemoryLog = "1.0.148.128.0.255";
constexpr const char* kClockTest = "1.0.0.3.139.255";
constexpr const char* kClock = "0.0.1.0.0.255";
constexpr const char* kDisconnectControl = "0.0.96.3.10.255";

constexpr std::uint8_t kDeleteCommand = 1;
constexpr std::uint16_t kRemoteDisconnect = 1;
constexpr std::uint16_t kRemoteReconnect = 2;

}  // namespace

std::string TolmClass1::read_text(const char* logical_name) { return get_value(Obis(logical_name)).read_value(); }

std::string TolmClass1::get_firmware_version() { return read_text(kFirmwareVersion); }
std::string TolmClass1::get_serial_number() { return read_text(kSerialNumber); }
std::string TolmClass1::get_model() { return read_text(kModel); }
std::string TolmClass1::get_public_key() { return read_text(kPublicKey); }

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

DateTime TolmClass8::read_clock() { return get_value(Obis(kClock)).read_date_time(); }

std::string TolmClass8::read_clock_text() {
  return get_value(Obis(kClock)).read_value(sdk::dlms::DlmsDataStringFormat::DATE_TIME_FORMAT);
}

void TolmClass8::write_clock(const DateTime& date_time) {
  set_value(Obis(kClock), [&date_time](DlmsSerializer& s) { s.write_date_time(date_time); });
}

void TolmClass70::open_relay() {
  execute(Obis(kDisconnectControl), kRemoteDisconnect, [](DlmsSerializer& s) { s.write_integer(0); });
}

void TolmClass70::close_relay() {
  execute(Obis(kDisconnectControl), kRemoteReconnect, [](DlmsSerializer& s) { s.write_integer(0); });
}

}  // namespace tvx::tolm
