#include "controller/jvx_330/jvx_330_classes.h"

#include "controller/dlms_kit/value_writers.h"
#include "controller/jvx_330/jvx_330_exceptions.h"

namespace tvx::jvx_330 {

using sdk::dlms::DlmsDataStringFormat;
using sdk::dlms::Obis;

namespace {
constexpr std::uint16_t kDemandPeriodAttribute = 8;
constexpr std::uint16_t kResetMethod = 1;
constexpr const char* kCloseBillingText = "00000000";
constexpr std::uint16_t kDstBeginAttribute = 5;
constexpr std::uint16_t kDstEndAttribute = 6;
constexpr std::uint16_t kDstEnabledAttribute = 8;
}  // namespace

std::string Jvx330Class1::get_meter_model() { return get_value(Obis(kMeterModel)).read_value(); }

std::string Jvx330Class1::get_serial_number() { return get_value(Obis(kSerialNumber)).read_value(); }

std::string Jvx330Class1::get_firmware_version() { return get_value(Obis(kFirmwareVersion)).read_value(); }

DateTime Jvx330Class1::get_date_close_billing() { return get_value(Obis(kDateCloseBilling)).read_date_time(); }

std::string Jvx330Class1::get_installation_code() {
  return get_value(Obis(kInstallationCode)).read_value(DlmsDataStringFormat::ASCII_FORMAT);
}

bool Jvx330Class1::get_installation_code_condition() {
  return get_value(Obis(kInstallationCodeCondition)).read_boolean();
}

void Jvx330Class1::set_installation_code(const std::string& code) {
  set_value(Obis(kInstallationCode), dlms_kit::visible_string_writer(code));
}

DateTime Jvx330Class1::get_password_expiration() { return get_value(Obis(kPasswordExpiration)).read_date_time(); }

void Jvx330Class1::exec_close_billing() {
  set_value(Obis(kCloseBilling), dlms_kit::visible_string_writer(kCloseBillingText));
}

void Jvx330Class1::reset_power_quality_readings(std::uint8_t option) {
  set_value(Obis(kResetReadings), dlms_kit::unsigned_writer(option));
}

void Jvx330Class3::set_interval_between_sync_pulses(std::uint16_t interval) {
  set_value(Obis(kIntervalBetweenSyncPulses), dlms_kit::long_unsigned_writer(interval));
}

std::uint32_t Jvx330Class5::get_period_seconds() {
  return get_attribute(Obis(kDemand), kDemandPeriodAttribute).read_double_long_unsigned();
}

void Jvx330Class7::exec_delete_mass_memory_log(const char* logical_name) {
  execute(Obis(logical_name), kResetMethod, [](sdk::dlms::DlmsSerializer& out) { out.write_integer(0); });
}

DateTime Jvx330Class8::get_time() { return get_value(Obis(kClock)).read_date_time(); }

std::string Jvx330Class8::get_time_text() {
  return get_value(Obis(kClock)).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

DateTime Jvx330Class8::get_daylights_savings_begin() {
  return get_attribute(Obis(kClock), kDstBeginAttribute).read_date_time();
}

std::string Jvx330Class8::get_daylights_savings_begin_text() {
  return get_attribute(Obis(kClock), kDstBeginAttribute).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

DateTime Jvx330Class8::get_daylights_savings_end() {
  return get_attribute(Obis(kClock), kDstEndAttribute).read_date_time();
}

std::string Jvx330Class8::get_daylights_savings_end_text() {
  return get_attribute(Obis(kClock), kDstEndAttribute).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

bool Jvx330Class8::get_daylights_savings_enabled() {
  return get_attribute(Obis(kClock), kDstEnabledAttribute).read_boolean();
}

void Jvx330Class8::set_daylights_savings_begin(const DateTime& begin) {
  set_attribute(Obis(kClock), kDstBeginAttribute, dlms_kit::date_time_writer(begin));
}

void Jvx330Class8::set_daylights_savings_end(const DateTime& end) {
  set_attribute(Obis(kClock), kDstEndAttribute, dlms_kit::date_time_writer(end));
}

void Jvx330Class8::set_daylights_savings_enabled(std::uint8_t enabled) {
  if (enabled > 1) throw Jvx330ErrorUnknownEnabledDisabledValue();
  set_attribute(Obis(kClock), kDstEnabledAttribute, dlms_kit::boolean_writer(enabled == 1));
}

}  // namespace tvx::jvx_330
