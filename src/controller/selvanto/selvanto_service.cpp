#include "controller/selvanto/selvanto_service.h"

#include <utility>

#include "controller/selvanto/selvanto_exceptions.h"
#include "utils/date_time_text.h"
#include "utils/text_encoding.h"

namespace tvx::selvanto {

namespace {

void check_wifi_text(const std::string& text, bool password) {
  if (text.size() >= wifi_text_min_bytes && text.size() <= wifi_text_max_bytes) return;
  if (password) throw SelvantoErrorWifiPasswordException();
  throw SelvantoErrornWifiSSidException();
}

}  // namespace

SelvantoService::SelvantoService(std::unique_ptr<sdk::selvanto::SelvantoMeter> meter) : meter_(std::move(meter)) {}

void SelvantoService::connect() { meter_->connect(); }

void SelvantoService::disconnect() { meter_->disconnect(); }

void SelvantoService::exec_act_roll_back() { meter_->exec_act_roll_back(); }

void SelvantoService::exec_relay_operation(const sdk::selvanto::ActionRelayCtx& ctx) {
  if (ctx.meters.size() > relay_operation_max_meters) throw SelvantoErrorExecOperationActionException();
  if (static_cast<std::uint32_t>(ctx.data_type) == relay_code_unknown) throw SelvantoErrorDataTypeIsInvalid();
  if (static_cast<std::uint32_t>(ctx.operation) == relay_code_unknown) throw SelvantoErrorSelectedOperationIsInvalid();
  meter_->exec_relay_operation(ctx);
}

std::list<sdk::selvanto::ConsumerUnitInfo> SelvantoService::get_consumer_units() {
  return meter_->get_consumer_units();
}

SelvantoService::DateTime SelvantoService::get_date_time() { return meter_->get_date_time(); }

sdk::selvanto::MassCpuInfo SelvantoService::get_mass_cpu() { return meter_->get_mass_cpu(); }

sdk::selvanto::MassRcInfo SelvantoService::get_mass_rc() { return meter_->get_mass_rc(); }

std::string SelvantoService::get_wifi_password() { return meter_->get_wifi_password(); }

std::string SelvantoService::get_wifi_ssid() { return meter_->get_wifi_ssid(); }

SelvantoHeader SelvantoService::get_header() { return header_; }

sdk::selvanto::RcReadingInfo SelvantoService::get_rc_reading() { return meter_->get_rc_reading(); }

void SelvantoService::read_header() {
  const sdk::selvanto::MassCpuInfo cpu = meter_->get_mass_cpu();
  // "date time": one blank appended, so a text without one gives an empty time.
  const std::vector<std::string> pieces = sdk::utils::split_text(cpu.datetime + " ", " ");
  header_.date = pieces[0];
  header_.time = pieces[1];
  header_.serial_number = cpu.serial_number;
  header_.program_version = cpu.program_version;
}

void SelvantoService::set_date_time(const DateTime& date_time) {
  if (!sdk::utils::date_is_valid(date_time.date)) throw SelvantoErrorDateException();
  if (!sdk::utils::time_is_valid(date_time.time)) throw SelvantoErrorTimeException();
  DateTime sent = date_time;
  sdk::utils::previous_weekday(sent.date);
  meter_->set_date_time(sent);
}

void SelvantoService::set_wifi_password(const std::string& password) {
  check_wifi_text(password, true);
  meter_->set_wifi_password(password);
}

void SelvantoService::set_wifi_ssid(std::string ssid) {
  check_wifi_text(ssid, false);
  meter_->set_wifi_ssid(std::move(ssid));
}

void make_selvanto_service(std::unique_ptr<SelvantoService>& holder, sdk::dlms::DlmsClient& client) {
  holder = std::make_unique<SelvantoService>(std::make_unique<sdk::selvanto::SelvantoMeter>(&client));
  holder->connect();
  holder->read_header();
}

}  // namespace tvx::selvanto
