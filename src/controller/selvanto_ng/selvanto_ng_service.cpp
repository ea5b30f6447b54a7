#include "controller/selvanto_ng/selvanto_ng_service.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "controller/dlms_kit/failure_texts.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "server/log/logger.h"

namespace tvx::selvanto_ng {

using sdk::selvanto_ng::SelvantoNgExceptionReason;
using sdk::selvanto_ng::SelvantoNgExceptions;

SelvantoNgService::SelvantoNgService(std::unique_ptr<SelvantoNgConnection> connection, SelvantoNgTargetKind kind)
    : connection_(std::move(connection)),
      class7_(connection_->client()),
      class11_(connection_->client()),
      class20_(connection_->client()),
      kind_(kind) {}

void SelvantoNgService::connect() {
  if (connection_) connection_->connect();
}

void SelvantoNgService::disconnect() noexcept {
  if (connection_) connection_->disconnect();
}

template <typename Value>
bool SelvantoNgService::guarded_read(SimpleCmdId id, Value& value) {
  try {
    connection_->read_command(id, &value);
    return true;
  } catch (const std::exception& failure) {
    if (dlms_kit::is_transport_failure(failure)) throw;
    Logger::instance().log(LogLevel::Error, "Selvanto NG header: command {} not read: {}", id, failure.what());
    return false;
  }
}

void SelvantoNgService::read_header() {
  std::string version;
  std::string serial;
  std::string model;
  sdk::utils::SdkDateTime clock{};
  guarded_read(kind_ == SelvantoNgTargetKind::cpu ? commands::kCpuSoftwareVersion : commands::kSoftwareVersion,
               version);
  guarded_read(commands::kSerialNumber, serial);
  const bool clock_read = guarded_read(commands::kClock, clock);
  guarded_read(commands::kModel, model);
  if (model.empty()) model = default_model_name(kind_);

  SelvantoNgHeader header;
  if (clock_read) {
    header.date = fmt::format("{:02d}/{:02d}/{:04d}", clock.date.day, clock.date.month, clock.date.year);
    header.time = fmt::format("{:02d}:{:02d}:{:02d}", clock.time.hour, clock.time.minute, clock.time.second);
  }
  header.wiring = wiring_of_model(model);
  header.model = std::move(model);
  header.serial_number = std::move(serial);
  header.software_version = std::move(version);
  header_ = std::move(header);
}

void SelvantoNgService::write_hhu(const std::string& identifier) {
  try {
    connection_->write_command(commands::kHhuIdentifier, &identifier);
  } catch (const std::exception& failure) {
    if (dlms_kit::is_transport_failure(failure)) throw;
    throw SelvantoNgExceptions(11, SelvantoNgExceptionReason::ERROR_WHILE_WRITING_HHU);
  }
}

void SelvantoNgService::exec_clock_test(std::uint16_t interval) {
  connection_->write_command(commands::kClockTest, &interval);
}

void SelvantoNgService::exec_close_billing() {
  connection_->write_command(commands::kCloseBilling, &close_billing_text_);
}

void SelvantoNgService::exec_reset(std::uint8_t selector) { connection_->write_command(commands::kReset, &selector); }

void SelvantoNgService::exec_individual_relay_reset() {
  const std::uint8_t reset = 1;
  connection_->write_command(commands::kIndividualRelayReset, &reset);
}

void SelvantoNgService::exec_clear_load_profile_memory(std::int32_t selector) {
  // Selector -> the reset command of its load profile.
  static const std::map<std::int32_t, SimpleCmdId> resets = [] {
    std::map<std::int32_t, SimpleCmdId> built;
    for (std::int32_t k = 0; k < kAllLoadProfiles; ++k) built.emplace(k, commands::kFirstLoadProfileReset + k);
    return built;
  }();
  // The reset's fixed parameter, sent as long-unsigned.
  const std::uint16_t parameter = 0x0F00;
  if (selector == kAllLoadProfiles) {
    for (const auto& [group, command] : resets) connection_->exec_command(command, &parameter);
    return;
  }
  const auto found = resets.find(selector);
  if (found == resets.end())
    throw SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind, SelvantoNgExceptionReason::NOT_FOUND);
  connection_->exec_command(found->second, &parameter);
}

sdk::utils::SdkDateTime SelvantoNgService::get_date_time() {
  sdk::utils::SdkDateTime clock{};
  connection_->read_command(commands::kClock, &clock);
  return clock;
}

std::int32_t wiring_of_model(const std::string& model) {
  if (model == "1P2L") return 1;
  if (model == "2P3L" || model == "3P4L") return 2;
  return 0;
}

std::string extract_app_version(const std::string& text) {
  static const std::string tag = "app_main";
  if (text.size() < 8) return std::string();
  const auto at = text.find(tag);
  if (at == std::string::npos) return std::string();
  const auto colon = text.find(':', at);
  if (colon == std::string::npos) return std::string();
  const auto start = colon + 2;
  if (start > text.size()) return std::string();
  const auto end = text.find(';', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace tvx::selvanto_ng
