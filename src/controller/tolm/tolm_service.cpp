#include "controller/tolm/tolm_service.h"

#include <utility>

#include "controller/tolm/tolm_exceptions.h"
#include "utils/text_encoding.h"

namespace tvx::tolm {

namespace {
constexpr std::int32_t kMinuteUnit = 11;
constexpr std::uint8_t kLastDay = 31;
constexpr std::uint8_t kLastHour = 23;
constexpr std::uint8_t kLastMinute = 59;
}  // namespace

void check_billing_parameters(const TolmBillingParametersSetting& setting) {
  if (setting.month_billing == 0 && setting.daily_data == 0) throw TolmErrorSelectAtLeastOneBillingConfigurationMode();
  if (setting.month_billing != 0) {
    if (setting.month_billing_date.date.day > kLastDay) throw TolmInvalidMonthDayValueOutOfRangeException();
    if (setting.month_billing_date.time.hour > kLastHour) throw TolmInvalidHourValueOutOfRangeException();
  }
  if (setting.daily_data != 0) {
    if (setting.daily_data_time.time.hour > kLastHour) throw TolmInvalidHourValueOutOfRangeException();
    if (setting.daily_data_time.time.minute > kLastMinute) throw TolmInvalidMinuteValueOutOfRangeException();
  }
}

TolmService::TolmService(DlmsClient& client)
    : TolmClass1(&client),
      TolmClass3(&client),
      TolmClass4(&client),
      TolmClass5(&client),
      TolmClass7(&client),
      TolmClass8(&client),
      TolmClass11(&client),
      TolmClass15(&client),
      TolmClass18(&client),
      TolmClass20(&client),
      TolmClass22(&client),
      TolmClass40(&client),
      TolmClass41(&client),
      TolmClass45(&client),
      TolmClass64(&client),
      TolmClass70(&client),
      client_(&client) {}

void TolmService::connect() {
  if (connected_) return;
  client_->connect();
  connected_ = true;
}

void TolmService::disconnect() {
  if (!connected_) return;
  client_->disconnect();
  connected_ = false;
}

void TolmService::read_identification() {
  // One blank appended, then split at every blank: piece 0 is the date,
  // piece 1 the time (empty when the clock text has no blank).
  const auto pieces = sdk::utils::split_text(get_date_time_text() + " ", " ");
  TolmHeaderInfo header;
  header.date = pieces[0];
  header.time = pieces[1];
  header.version = get_firmware_version();
  header.serial_number = get_meter_number();
  header.model = get_meter_model();
  header_ = std::move(header);
}

DateTime TolmService::get_date_close_billing() { return TolmClass1::get_date_close_billing(); }

DateTime TolmService::get_date_time() { return read_clock(); }

dlms_kit::ValueUnity TolmService::get_demand_interval() {
  return {TolmClass1::get_demand_interval(), kMinuteUnit, dlms_kit::UnitSpace::Tolm};
}

void TolmService::set_date_time(const DateTime& date_time) { write_clock(date_time); }

void TolmService::set_demand_interval(std::uint8_t minutes) { TolmClass1::set_demand_interval(minutes); }

void TolmService::set_billing_parameters(const TolmBillingParametersSetting& setting) {
  check_billing_parameters(setting);
  if (setting.month_billing != 0) set_billing_date(setting.month_billing_date);
  if (setting.daily_data != 0) set_frozen_date_time(setting.daily_data_time);
}

void TolmService::exec_clock_test(std::uint16_t interval_between_sync_pulses) {
  set_interval_between_sync_pulses(interval_between_sync_pulses);
}

void TolmService::exec_close_billing() { TolmClass1::exec_close_billing(); }

void TolmService::exec_delete_events_log() { TolmClass1::exec_delete_events_log(); }

void TolmService::exec_delete_mass_memory_log() { TolmClass1::exec_delete_mass_memory_log(); }

void TolmService::exec_reset_power_quality_readings() { reset_power_quality_readings(kResetAllPowerQualityReadings); }

void TolmService::exec_opened_or_closed_relay(std::int32_t operation) {
  switch (operation) {
    case kRelayOpen:
      open_relay();
      return;
    case kRelayClose:
      close_relay();
      return;
    case kRelayPostVoltage:
      throw TolmErrorInvalidRelayStatusEnumException();
    default:
      throw TolmErrorUnknownOpenedOrClosedRelayOption();
  }
}

void open_tolm_session(std::unique_ptr<TolmService>& service) {
  service->connect();
  service->read_identification();
}

}  // namespace tvx::tolm
