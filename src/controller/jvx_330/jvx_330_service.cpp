#include "controller/jvx_330/jvx_330_service.h"

#include <fmt/core.h>

#include <iterator>
#include <utility>
#include <vector>

#include "controller/dlms_kit/association_once.h"
#include "controller/dlms_kit/object_failures.h"
#include "controller/dlms_kit/register_readers.h"
#include "controller/jvx_330/jvx_330_exceptions.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/dlms_exception.h"
#include "dlms/tables/family_properties.h"
#include "dlms/tables/jvx_exceptions.h"
#include "phy/phy_exceptions.h"
#include "server/log/logger.h"
#include "utils/calendar.h"
#include "utils/number_text.h"
#include "utils/text_encoding.h"

namespace tvx::jvx_330 {

using sdk::dlms::Obis;

namespace {

constexpr std::int32_t kMinutesUnit = 8;
constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr sdk::jvx::SimpleCmdID kTimeZoneCommand = 213;

// Energy registers are reported as the raw value times 10.
constexpr std::uint32_t kEnergyMultiplier = 10;

// The first command id of each quantity's run of five (total, tariffs 1 to
// 4), in the order of the register numbers 1 to 60.
constexpr sdk::jvx::SimpleCmdID kEnergyRegisterRuns[] = {
    126,  // active direct, 1.0.1.8.E.255
    132,  // active reverse, 1.0.2.8.E.255
    137,  // reactive direct, 1.0.3.8.E.255
    142,  // reactive reverse, 1.0.4.8.E.255
    147,  // reactive Q1, 1.0.5.8.E.255
    152,  // reactive Q2, 1.0.6.8.E.255
    158,  // reactive Q3, 1.0.7.8.E.255
    164,  // reactive Q4, 1.0.8.8.E.255
    170,  // apparent direct, 1.0.9.8.E.255
    177,  // apparent reverse, 1.0.10.8.E.255
    184,  // active combined, 1.0.15.8.E.255
    191,  // active net (signed), 1.0.16.8.E.255
};
constexpr int kTariffsPerRun = 5;

// The special commands of the event registers (profiles 0.0.99.98.N.255).
enum EventRegisterCommand : std::int32_t {
  kStandardEvents = 0,
  kRelayControlEvents = 1,
  kFraudEvents = 2,
  kGridEvents = 3,
};

constexpr sdk::jvx::SimpleCmdID kClockTimeCommand = 212;
// The meter keeps time zones of less than 13 hours either way.
constexpr std::int16_t kMaxGmtOffsetMinutes = 779;

bool summer_time_edge_is_valid(const DateTime& edge) {
  return sdk::utils::day_month_is_valid({edge.date.month, edge.date.day}) && sdk::utils::time_is_valid(edge.time);
}

// Objects of the parameter readings.
constexpr const char* kDailyProfile = "1.0.99.2.0.255";
constexpr std::uint16_t kCapturePeriodAttribute = 4;
constexpr std::uint16_t kNumberOfPeriodsAttribute = 9;
constexpr std::uint16_t kDstBeginAttribute = 5;
constexpr std::uint16_t kDstEndAttribute = 6;
constexpr std::uint16_t kDstEnabledAttribute = 8;
constexpr const char* kImageTransfer = "0.0.44.0.0.255";
constexpr std::uint16_t kImageTransferEnabledAttribute = 5;
constexpr const char* kOpticalPort = "0.0.20.0.0.255";
constexpr std::uint16_t kDefaultBaudAttribute = 4;
constexpr const char* kRs485Port = "0.2.22.0.0.255";
constexpr const char* kNicPort = "0.128.22.0.0.255";
constexpr std::uint16_t kCommSpeedAttribute = 2;

std::string text_of(sdk::dlms::DlmsClassMixin& frame, const char* logical_name) {
  return frame.get_value(sdk::dlms::Obis(logical_name)).read_value();
}

std::string date_time_text_of(sdk::dlms::DlmsClassMixin& frame, const char* logical_name, std::uint16_t attribute) {
  return frame.get_attribute(sdk::dlms::Obis(logical_name), attribute)
      .read_value(sdk::dlms::DlmsDataStringFormat::DATE_TIME_FORMAT);
}

// A structure of three: a 4-byte address, the port and the APN.
MasterStation read_master_station(sdk::dlms::DlmsParser& reply) {
  reply.expect_structure(3);
  const std::vector<std::uint8_t> address = reply.read_octet_string();
  if (address.size() != 4) throw sdk::dlms::DlmsParserInternalError();
  MasterStation station;
  station.ip_address = fmt::format("{:d}.{:d}.{:d}.{:d}", address[0], address[1], address[2], address[3]);
  station.port = reply.read_value();
  station.apn = reply.read_value(sdk::dlms::DlmsDataStringFormat::ASCII_FORMAT);
  return station;
}

UserAndPassword read_user_and_password(sdk::dlms::DlmsParser& reply) {
  reply.expect_structure(2);
  UserAndPassword account;
  account.user = reply.read_value(sdk::dlms::DlmsDataStringFormat::ASCII_FORMAT);
  account.password = reply.read_value(sdk::dlms::DlmsDataStringFormat::ASCII_FORMAT);
  return account;
}

// The prepayment registers, KWH (unit 20) with their scale.
constexpr std::int32_t kKwhUnit = 20;
const dlms_kit::RegisterDef kMeterCreditBalance{"1.0.140.129.0.255", kKwhUnit, 1000000};
const dlms_kit::RegisterDef kLastCreditRecharge{"1.0.129.129.17.255", kKwhUnit, 1000000};
const dlms_kit::RegisterDef kMonthCreditRecharge{"1.0.138.129.0.255", kKwhUnit, 1000000};
const dlms_kit::RegisterDef kTotalRecharge{"1.0.140.129.2.255", kKwhUnit, 100};
const dlms_kit::RegisterDef kMonthCreditConsumption{"1.0.138.128.0.255", kKwhUnit, 1000000};
constexpr const char* kMaximumRecharge = "1.0.134.129.0.255";
const dlms_kit::RegisterDef kCreditAlerts[] = {
    {"1.0.134.129.1.255", kKwhUnit, 100}, {"1.0.134.129.2.255", kKwhUnit, 100}, {"1.0.134.129.3.255", kKwhUnit, 100}};
constexpr const char* kCredit = "0.0.19.10.1.255";
constexpr std::uint16_t kPresetCreditAttribute = 9;
constexpr std::uint32_t kCreditScale = 100;

// The holidays beside the activity calendar.
constexpr const char* kHolidays = "0.0.11.0.1.255";
constexpr std::uint16_t kPassiveActivationAttribute = 10;

template <typename List>
std::string configured(const List& list) {
  return list.empty() ? "NOT_CONFIGURED" : "CONFIGURED";
}

// The calendar's reader reports an empty table as a failure of its own: here
// it is a table not configured.
template <typename Read>
auto or_empty(Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const sdk::dlms::DlmsExceptionActivityCalendarWithNoData&) {
    return {};
  }
}

void fill_statuses(CalendarConfiguration& calendar) {
  calendar.status[0] = configured(calendar.seasons);
  calendar.status[1] = configured(calendar.weeks);
  for (std::size_t day = 0; day < calendar.days.size(); ++day)
    calendar.status[2 + day] = configured(calendar.days[day]);
}

// The relay-control rows of the command table.
enum RelayControlCommand : sdk::jvx::SimpleCmdID {
  kRelayConnectionParameters = 7,
  kOutputState = 216,
  kControlState = 217,
  kControlMode = 218,
  kMonitoredValue = 219,
  kThresholdNormal = 220,
  kThresholdNormalCurrent = 221,
  kThresholdEmergency = 222,
  kThresholdEmergencyCurrent = 223,
  kMinOverThresholdDuration = 224,
  kMinUnderThresholdDuration = 225,
};

// The totals of the resumed reading: active forward and reverse, Q1 to Q4.
constexpr sdk::jvx::SimpleCmdID kEnergyResumedCommands[] = {126, 132, 147, 152, 158, 164};

struct ModelType {
  const char* model;
  std::int32_t meter_type;
};

const ModelType model_types[] = {
    {"3300", 1}, {"JVX330   ", 1}, {"3301", 1}, {"310", 2}, {"1100", 3}, {"1201", 4}, {"2200", 5},
};
constexpr std::int32_t kDefaultMeterType = 1;

// The meter's answer about one object: an error result for it, or a value
// the parser cannot read. Everything else (the link, the association, the
// call's cancellation) is a failure of the call.
bool is_object_failure(const std::exception& failure) {
  return dynamic_cast<const sdk::dlms::DlmsException*>(&failure) != nullptr ||
         dynamic_cast<const sdk::dlms::DlmsParserInternalError*>(&failure) != nullptr ||
         dynamic_cast<const sdk::dlms::DLMSErrorInvalidArgumentException*>(&failure) != nullptr;
}

bool is_link_failure(const std::exception& failure) {
  return dynamic_cast<const sdk::phy::PhyExceptionTimeout*>(&failure) != nullptr ||
         dynamic_cast<const sdk::phy::PhyExceptionCancelled*>(&failure) != nullptr;
}

// Runs one identification read; an object failure is logged and answered
// by `fallback`, any other failure passes.
template <typename Read, typename Fallback>
void read_guarded(const char* what, Read&& read, Fallback&& fallback) {
  try {
    read();
  } catch (const std::exception& failure) {
    if (!is_object_failure(failure)) throw;
    tvx::Logger::instance().log(tvx::LogLevel::Error, "Jvx 330 identification: {} unread: {}", what, failure.what());
    fallback();
  }
}

// The firmware identities that have a variant of their own, checked in order.
struct VariantRow {
  const char* version;
  std::int32_t meter_type;  // 0: any type
  const char* name;
  std::unique_ptr<Jvx330Service> (*make)(DlmsClient& client);
};

template <typename Variant>
std::unique_ptr<Jvx330Service> make_variant(DlmsClient& client) {
  return std::make_unique<Variant>(client);
}

const VariantRow variant_rows[] = {
    {"XR33123V07R059M001(25061208)", 0, "Jvx 130", make_variant<Jvx130Service>},
    {"XR33124V07R060M002(25071417)", 5, "Jvx 220", make_variant<Jvx220Service>},
};

const VariantRow* find_variant(const Jvx330MeterHeader& header) {
  for (const VariantRow& row : variant_rows) {
    if (header.version == row.version && (row.meter_type == 0 || header.meter_type == row.meter_type)) return &row;
  }
  return nullptr;
}

}  // namespace

std::string jvx330_variant_of(const Jvx330MeterHeader& header) {
  const VariantRow* row = find_variant(header);
  return row == nullptr ? std::string() : row->name;
}

std::int32_t meter_type_of(const std::string& model) {
  for (const ModelType& row : model_types) {
    if (model == row.model) return row.meter_type;
  }
  return kDefaultMeterType;
}

Jvx330Service::Jvx330Service(DlmsClient& client)
    : client_(client),
      class1_(&client),
      class3_(&client),
      class5_(&client),
      class7_(&client),
      class8_(&client),
      class18_(&client, 18),
      class19_(&client, 19),
      class23_(&client, 23),
      class112_(&client, 112),
      class70_(&client),
      runner_(client) {}

void Jvx330Service::connect() { dlms_kit::open_association_once(client_, connected_); }

void Jvx330Service::disconnect() noexcept {
  connected_ = false;
  try {
    client_.disconnect();
  } catch (...) {
    // The link is released by the call's end whatever the meter answered.
  }
}

void Jvx330Service::read_meter_header() {
  read_guarded(
      "clock",
      [this] {
        const std::vector<std::string> pieces = sdk::utils::split_text(class8_.get_time_text() + " ", " ");
        header_.date = pieces.at(0);
        header_.time = pieces.size() > 1 ? pieces[1] : std::string();
      },
      [] {});
  read_guarded(
      "model",
      [this] {
        header_.model = class1_.get_meter_model();
        header_.meter_type = meter_type_of(header_.model);
      },
      [this] { header_.model.clear(); });
  read_guarded(
      "serial number", [this] { header_.serial_number = class1_.get_serial_number(); },
      [this] { header_.serial_number.clear(); });
  read_guarded(
      "firmware version", [this] { header_.version = class1_.get_firmware_version(); },
      [this] { header_.version.clear(); });
}

void Jvx330Service::exec_clock_test(std::uint16_t interval_between_sync_pulses) {
  class3_.set_interval_between_sync_pulses(interval_between_sync_pulses);
}

void Jvx330Service::exec_close_billing() {
  try {
    class1_.exec_close_billing();
  } catch (const std::exception& failure) {
    if (is_link_failure(failure)) throw;
    throw Jvx330CouldNotCloseBillingYetException();
  }
}

void Jvx330Service::exec_delete_events_log() {
  class1_.reset_power_quality_readings(static_cast<std::uint8_t>(ResetPowerQualityReadingsOptions::events_log));
}

void Jvx330Service::exec_delete_mass_memory_log() {
  class7_.exec_delete_mass_memory_log(Jvx330Class7::kMassMemoryGroupOne);
  class7_.exec_delete_mass_memory_log(Jvx330Class7::kMassMemoryGroupTwo);
}

void Jvx330Service::exec_reset_power_quality_readings() {
  class1_.reset_power_quality_readings(static_cast<std::uint8_t>(ResetPowerQualityReadingsOptions::power_quality));
}

DateTimeGmt Jvx330Service::get_date_time() {
  DateTimeGmt result;
  result.date_time = class8_.get_time();
  result.gmt = runner_.read_command<std::int16_t>(kTimeZoneCommand);
  return result;
}

DateTime Jvx330Service::get_date_close_billing() { return class1_.get_date_close_billing(); }

BillingParameters Jvx330Service::get_billing_parameters() {
  BillingParameters result;
  const DateTime close = dlms_kit::BillingSchedule(&client_).get_billing_date();
  result.day = close.date.day;
  result.hour = close.time.hour;
  result.daily_data_periodicity =
      class7_.get_attribute(Obis(kDailyProfile), kCapturePeriodAttribute).read_double_long_unsigned();
  return result;
}

ConfigurationParameters Jvx330Service::get_configuration_parameters() {
  ConfigurationParameters result;
  result.firmware_version = text_of(class1_, "1.0.0.2.0.255");
  result.public_key = text_of(class1_, "0.0.96.1.129.255");
  result.enable_firmware_update =
      class18_.get_attribute(Obis(kImageTransfer), kImageTransferEnabledAttribute).read_boolean();
  result.function_switch = text_of(class1_, "1.0.146.128.0.255");
  result.pcb_number = text_of(class1_, "1.0.31.128.76.255");
  result.meter_number = text_of(class1_, "0.0.96.1.0.255");
  result.user_id = text_of(class1_, "0.0.96.1.8.255");
  result.meter_version = text_of(class1_, "0.0.96.1.146.255");
  result.optical_baudrate = class19_.get_attribute(Obis(kOpticalPort), kDefaultBaudAttribute).read_unsigned();
  result.rs485_baudrate = class23_.get_attribute(Obis(kRs485Port), kCommSpeedAttribute).read_unsigned();
  result.nic_baudrate = class23_.get_attribute(Obis(kNicPort), kCommSpeedAttribute).read_unsigned();
  try {
    result.meter_firmware_crc = text_of(class1_, "0.0.96.2.147.255");
    result.crc_present = true;
  } catch (const std::exception& failure) {
    if (!dlms_kit::is_object_failure(failure)) throw;
    result.meter_firmware_crc.clear();
  }
  return result;
}

GeneralParameters Jvx330Service::get_general_parameters() {
  GeneralParameters result;
  result.installation_code_condition = class1_.get_installation_code_condition();
  result.installation_code = class1_.get_installation_code();
  result.demand_interval = get_demand_interval();
  result.number_of_intervals =
      class5_.get_attribute(Obis(Jvx330Class5::kDemand), kNumberOfPeriodsAttribute).read_value();
  result.number_of_resets = text_of(class1_, "0.0.96.2.133.255");
  result.time_of_last_demand_close = date_time_text_of(class1_, Jvx330Class1::kDateCloseBilling, 2);
  result.summer_time_enabled = class8_.get_attribute(Obis(Jvx330Class8::kClock), kDstEnabledAttribute).read_boolean();
  result.summer_time_type = 1;
  result.summer_time_begin = date_time_text_of(class8_, Jvx330Class8::kClock, kDstBeginAttribute);
  result.summer_time_end = date_time_text_of(class8_, Jvx330Class8::kClock, kDstEndAttribute);
  result.inmetro_version = text_of(class1_, "0.1.96.1.146.255");
  result.energy_register_mode =
      dlms_kit::decode_energy_register_mode(class1_.get_value(Obis("1.0.31.128.93.255")).read_octet_string());
  result.public_key = text_of(class1_, "0.0.96.1.129.255");
  result.user_output_type = class1_.get_value(Obis("0.0.96.1.235.255")).read_enum();
  result.tc_numerator = text_of(class1_, "1.0.0.4.2.255");
  result.tc_denominator = text_of(class1_, "1.0.0.4.5.255");
  result.tp_numerator = text_of(class1_, "1.0.0.4.3.255");
  result.tp_denominator = text_of(class1_, "1.0.0.4.6.255");
  result.password_expiration = date_time_text_of(class1_, Jvx330Class1::kPasswordExpiration, 2);
  return result;
}

MobileCommunicationParameters Jvx330Service::get_mobile_communication_parameters() {
  MobileCommunicationParameters result;
  result.master_station = read_master_station(class1_.get_value(Obis("0.129.25.0.137.255")));
  result.master_station_backup = read_master_station(class1_.get_value(Obis("0.129.25.0.139.255")));
  result.user_and_password = read_user_and_password(class1_.get_value(Obis("0.129.25.0.138.255")));
  result.user_and_password_backup = read_user_and_password(class1_.get_value(Obis("0.129.25.0.140.255")));
  sdk::dlms::DlmsParser& heartbeat = class1_.get_value(Obis("0.0.96.2.207.255"));
  heartbeat.expect_structure(3);
  result.heartbeat_cycle.enabler = heartbeat.read_unsigned();
  result.heartbeat_cycle.cycle = heartbeat.read_long_unsigned();
  result.heartbeat_cycle.retransmission_interval = heartbeat.read_long_unsigned();
  return result;
}

TariffConfiguration Jvx330Service::get_configuration_tariff() {
  dlms_kit::TariffCalendar calendar(&client_);
  TariffConfiguration result;
  result.active.name = calendar.get_active_calendar_name();
  result.active.seasons = or_empty([&] { return calendar.get_active_season_tables(); });
  result.active.weeks = or_empty([&] { return calendar.get_active_week_tables(); });
  result.active.days = or_empty([&] { return calendar.get_active_day_tables(); });
  result.passive.name = calendar.get_passive_calendar_name();
  result.passive.activation =
      date_time_text_of(calendar, dlms_kit::TariffCalendar::kLogicalName, kPassiveActivationAttribute);
  result.passive.seasons = or_empty([&] { return calendar.get_passive_season_tables(); });
  result.passive.weeks = or_empty([&] { return calendar.get_passive_week_tables(); });
  result.passive.days = or_empty([&] { return calendar.get_passive_day_tables(); });
  fill_statuses(result.active);
  fill_statuses(result.passive);
  result.holidays = dlms_kit::SpecialDaysTable(&client_, kHolidays).get_holidays();
  return result;
}

PreBillingParameters Jvx330Service::get_pre_billing_parameters() {
  using dlms_kit::UnitSpace;
  PreBillingParameters result;
  result[0] = dlms_kit::read_scaled(class3_, kMeterCreditBalance, UnitSpace::Jvx);
  result[1] = dlms_kit::read_scaled(class3_, kLastCreditRecharge, UnitSpace::Jvx);
  result[2] = dlms_kit::read_scaled(class3_, kMonthCreditRecharge, UnitSpace::Jvx);
  result[3] = dlms_kit::read_scaled(class3_, kTotalRecharge, UnitSpace::Jvx);
  result[4] = dlms_kit::read_scaled(class3_, kMonthCreditConsumption, UnitSpace::Jvx);
  const std::uint64_t maximum = class1_.get_value(Obis(kMaximumRecharge)).read_long64_unsigned();
  result[5] = {fmt::format("{:d}", maximum / kCreditScale), kKwhUnit, UnitSpace::Jvx};
  for (std::size_t i = 0; i < std::size(kCreditAlerts); ++i) {
    result[6 + i] = dlms_kit::read_scaled(class1_, kCreditAlerts[i], UnitSpace::Jvx);
  }
  const std::string preset = class112_.get_attribute(Obis(kCredit), kPresetCreditAttribute).read_value();
  result[9] = {sdk::utils::scaled_number_text(preset, kCreditScale, "DEFAULT"), kKwhUnit, UnitSpace::Jvx};
  return result;
}

SummerTimeSettings Jvx330Service::get_summer_time() {
  SummerTimeSettings settings(class8_.get_daylights_savings_enabled() ? 1 : 0);
  settings.begin = class8_.get_daylights_savings_begin();
  settings.end = class8_.get_daylights_savings_end();
  return settings;
}

void Jvx330Service::set_date_time(const Jvx330DateTimeSetting& setting) {
  if (setting.gmt_offset) {
    const std::int16_t minutes = *setting.gmt_offset;
    if (minutes > kMaxGmtOffsetMinutes) {
      throw sdk::jvx::JvxExceptions(sdk::jvx::JvxExceptionReason{1}, "Cannot Configured GMT more than 12");
    }
    if (minutes < -kMaxGmtOffsetMinutes) {
      throw sdk::jvx::JvxExceptions(sdk::jvx::JvxExceptionReason{1}, "Cannot Configured GMT Lower than minus 12");
    }
  }
  runner_.write_command(kClockTimeCommand, &setting.date_time);
  if (setting.gmt_offset) runner_.write_command(kTimeZoneCommand, &*setting.gmt_offset);
}

void Jvx330Service::set_summer_time(const SummerTimeSettings& settings) {
  if (settings.enabled == 2) throw Jvx330ErrorUnknownEnabledDisabledValue();
  if (settings.enabled != 0) {
    if (!summer_time_edge_is_valid(settings.begin)) throw Jvx330SummerTimeInvalidDateTimeBeginTypeException();
    if (!summer_time_edge_is_valid(settings.end)) throw Jvx330SummerTimeInvalidDateTimeEndTypeException();
  }
  if (settings.enabled > 1) throw Jvx330ErrorUnknownEnabledDisabledValue();
  class8_.set_daylights_savings_enabled(settings.enabled);
  class8_.set_daylights_savings_begin(settings.begin);
  class8_.set_daylights_savings_end(settings.end);
}

ValueUnity Jvx330Service::get_demand_interval() {
  const std::uint32_t seconds = class5_.get_period_seconds();
  return {fmt::format("{:d}", seconds / kSecondsPerMinute), kMinutesUnit};
}

InstallationCode Jvx330Service::get_installation_code() {
  InstallationCode result;
  result.installation_code = class1_.get_installation_code();
  result.condition = class1_.get_installation_code_condition() ? 1 : 0;
  return result;
}

void Jvx330Service::set_installation_code(const std::string& code) {
  if (code.size() > kInstallationCodeMaxBytes) throw Jvx330ErrorInvalidInstallationCodeSize();
  if (!class1_.get_installation_code_condition()) {
    throw sdk::jvx::JvxExceptions(sdk::jvx::JvxExceptionReason{},
                                  "The meter does not accept an installation code: its condition is disabled");
  }
  class1_.set_installation_code(code);
}

DateTime Jvx330Service::get_password_expiration() { return class1_.get_password_expiration(); }

void Jvx330Service::exec_opened_or_closed_relay(RelayOperation operation) {
  switch (operation) {
    case RelayOperation::open:
      class70_.open_relay();
      return;
    case RelayOperation::close:
      class70_.close_relay();
      return;
  }
  throw Jvx330ErrorUnknownOpenedOrClosedRelayOption();
}

RelayState Jvx330Service::get_relay_status() {
  RelayState state;
  state.control_state = class70_.get_control_state();
  state.output_state = class70_.get_output_state();
  return state;
}

template <typename ReadThresholds>
Jvx330RelayControlParameters Jvx330Service::read_relay_control_parameters(ReadThresholds&& read_thresholds) {
  Jvx330RelayControlParameters result;
  result.output_state = runner_.read_command<bool>(kOutputState) ? 1 : 0;
  result.control_state = runner_.read_command<std::uint8_t>(kControlState);
  result.control_mode = runner_.read_command<std::uint8_t>(kControlMode);
  result.monitored_value = runner_.read_command<sdk::jvx::MeasureMagnitude>(kMonitoredValue);
  read_thresholds(result);
  result.min_over_threshold_duration = runner_.read_with_unit(kMinOverThresholdDuration);
  result.min_under_threshold_duration = runner_.read_with_unit(kMinUnderThresholdDuration);
  result.reconnection = runner_.read_command<sdk::jvx::RelayConnectionParameters>(kRelayConnectionParameters);
  return result;
}

Jvx330RelayControlParameters Jvx330Service::get_relay_control_parameters() {
  return read_relay_control_parameters([this](Jvx330RelayControlParameters& result) {
    // A limiter watching the phase current keeps its thresholds as currents.
    const bool current = result.monitored_value == sdk::jvx::kMeasureMagnitude128226;
    result.threshold_emergency = runner_.read_with_unit(current ? kThresholdEmergencyCurrent : kThresholdEmergency);
    result.threshold_normal = runner_.read_with_unit(current ? kThresholdNormalCurrent : kThresholdNormal);
  });
}

Jvx330RelayControlParameters Jvx130Service::get_relay_control_parameters() {
  return read_relay_control_parameters([this](Jvx330RelayControlParameters& result) {
    result.threshold_emergency = runner_.read_with_unit(kThresholdEmergency);
    result.threshold_normal = runner_.read_with_unit(kThresholdNormal);
  });
}

std::vector<Jvx330EnergyRegister> Jvx330Service::get_energy_registers() {
  std::vector<Jvx330EnergyRegister> registers;
  registers.reserve(std::size(kEnergyRegisterRuns) * kTariffsPerRun);
  std::int32_t kind = 1;
  for (const sdk::jvx::SimpleCmdID first : kEnergyRegisterRuns) {
    for (int tariff = 0; tariff < kTariffsPerRun; ++tariff, ++kind) {
      UnitValue reading = runner_.read_with_unit(static_cast<sdk::jvx::SimpleCmdID>(first + tariff));
      reading.value *= kEnergyMultiplier;  // a 32-bit product; a signed value keeps its pattern
      registers.push_back({kind, reading});
    }
  }
  return registers;
}

EnergyResumedRegisters Jvx330Service::get_energy_resumed_registers() {
  EnergyResumedRegisters totals;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    totals[i] = runner_.read_with_unit(kEnergyResumedCommands[i]);
    totals[i].value *= kEnergyMultiplier;
  }
  return totals;
}

void Jvx330Service::read_event_register(std::int32_t special_command, sdk::jvx::SpecialCmdListener& listener,
                                        const std::optional<DateTimeRange>& range) {
  sdk::jvx::SpecialCommandRunner runner;
  runner.set_client(&client_);
  sdk::dlms::DlmsWriter access = [](sdk::dlms::DlmsSerializer&) {};
  if (range) access = sdk::dlms::classes::selectiveDateTime(*range);
  try {
    runner.run_special_command(special_command, listener, std::move(access));
  } catch (const sdk::jvx::NoValuesInBuffer&) {
    // No event in the window: the register is read, it has no rows.
  }
}

void Jvx330Service::get_registers_standard_events(sdk::jvx::SpecialCmdListener& listener,
                                                  const std::optional<DateTimeRange>& range) {
  read_event_register(kStandardEvents, listener, range);
}

void Jvx330Service::get_registers_control_relay_events(sdk::jvx::SpecialCmdListener& listener,
                                                       const std::optional<DateTimeRange>& range) {
  read_event_register(kRelayControlEvents, listener, range);
}

void Jvx330Service::get_registers_fraud_events(sdk::jvx::SpecialCmdListener& listener,
                                               const std::optional<DateTimeRange>& range) {
  read_event_register(kFraudEvents, listener, range);
}

void Jvx330Service::get_registers_grid_events(sdk::jvx::SpecialCmdListener& listener,
                                              const std::optional<DateTimeRange>& range) {
  read_event_register(kGridEvents, listener, range);
}

std::unique_ptr<Jvx330Service> make_jvx330_service(DlmsClient& client) {
  auto service = std::make_unique<Jvx330Service>(client);
  service->connect();
  service->read_meter_header();
  const Jvx330MeterHeader& header = service->get_meter_header();
  const VariantRow* row = find_variant(header);
  if (row == nullptr) return service;
  tvx::Logger::instance().log(tvx::LogLevel::Info, "Jvx 330 firmware {} (type {}): {} variant", header.version,
                              header.meter_type, row->name);
  // The variant works on the association already open.
  auto variant = row->make(client);
  variant->read_meter_header();
  return variant;
}

}  // namespace tvx::jvx_330
