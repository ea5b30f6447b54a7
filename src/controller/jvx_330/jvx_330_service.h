#pragma once
// The Jvx 330 device service: one object per call over the call's DLMS
// client. It opens the association, reads the meter's identification once
// and runs one operation per meter command; every failure passes to the
// handler, which turns it into the reply's reason.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <array>
#include <vector>

#include "controller/dlms_kit/cosem_wrappers.h"
#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/tariff_calendar.h"
#include "controller/dlms_kit/value_unity.h"
#include "controller/jvx_330/jvx_330_classes.h"
#include "controller/jvx_330/jvx_330_command_runner.h"
#include "dlms/classes/profile_generic.h"
#include "dlms/jvx/special_values.h"
#include "dlms/special_cmd/special_cmd_listener.h"

namespace tvx::jvx_330 {

struct Jvx330MeterHeader {
  std::string date;  // "DD/MM/YYYY"
  std::string time;  // "hh:mm:ss"
  std::string model;
  std::string serial_number;
  std::string version;
  std::int32_t meter_type = 0;  // from the model code
};

// The model codes, compared whole; any other code is type 1.
std::int32_t meter_type_of(const std::string& model);

struct DateTimeGmt {
  DateTime date_time{};
  std::optional<std::int16_t> gmt;  // time zone, minutes, as the meter keeps it
};

// A text and a unit of the family's unit space.
struct ValueUnity {
  std::string value;
  std::int32_t unit = 0;
};

struct InstallationCode {
  std::string installation_code;
  std::uint8_t condition = 0;  // 1 enabled, 0 disabled
};

// The installation code the meter keeps: at most 16 bytes.
inline constexpr std::size_t kInstallationCodeMaxBytes = 16;

// The relay operations of the disconnect control.
enum class RelayOperation : std::uint8_t {
  open = 0,
  close = 1,
};

// The disconnect control's two states as read.
struct RelayState {
  std::uint8_t control_state = 0;  // attribute 3: 0 disconnected, 1 connected, 2 ready for reconnection
  bool output_state = false;       // attribute 2
};

// The values written to the command register "1.0.144.128.0.255".
enum class ResetPowerQualityReadingsOptions : std::uint8_t {
  events_log = 1,
  power_quality = 19,
};

// One energy register as read: its number in the reply's register list and
// the raw value times 10 with the row's unit code and divisor.
struct Jvx330EnergyRegister {
  std::int32_t kind = 0;
  UnitValue reading;
};

// The six totals: active forward, active reverse, reactive Q1 to Q4; each
// raw value times 10.
using EnergyResumedRegisters = std::array<UnitValue, 6>;

// The relay and load-limit settings as read.
struct Jvx330RelayControlParameters {
  std::uint8_t output_state = 0;   // 1 connected
  std::uint8_t control_state = 0;  // 0 disconnected, 1 connected, 2 ready for reconnection
  std::uint8_t control_mode = 0;
  std::optional<std::int32_t> monitored_value;  // the limiter's magnitude code
  std::optional<UnitValue> threshold_normal;
  std::optional<UnitValue> threshold_emergency;
  std::optional<UnitValue> min_over_threshold_duration;
  std::optional<UnitValue> min_under_threshold_duration;
  std::optional<sdk::jvx::RelayConnectionParameters> reconnection;
};

// The billing schedule: the day and hour of the monthly close, and the
// daily profile's capture period in seconds.
struct BillingParameters {
  std::uint8_t day = 0;
  std::uint8_t hour = 0;
  std::uint32_t daily_data_periodicity = 0;
};

struct ConfigurationParameters {
  bool crc_present = false;  // the firmware CRC object answered
  std::string firmware_version;
  std::string public_key;
  bool enable_firmware_update = false;
  std::string function_switch;
  std::string pcb_number;
  std::string meter_number;
  std::string user_id;
  std::string meter_version;
  std::string meter_firmware_crc;
  std::uint8_t optical_baudrate = 0;  // baud-rate codes
  std::uint8_t rs485_baudrate = 0;
  std::uint8_t nic_baudrate = 0;
};

struct GeneralParameters {
  std::string inmetro_version;
  bool installation_code_condition = false;
  std::string installation_code;
  ValueUnity demand_interval;
  std::string number_of_intervals;
  std::string time_of_last_demand_close;
  std::string number_of_resets;
  std::string summer_time_begin;
  std::string summer_time_end;
  bool summer_time_enabled = false;
  std::int32_t summer_time_type = 1;  // always 1
  dlms_kit::EnergyRegisterMode energy_register_mode;
  std::string public_key;
  std::uint8_t user_output_type = 0;
  std::string password_expiration;
  std::string tc_numerator;
  std::string tc_denominator;
  std::string tp_numerator;
  std::string tp_denominator;
};

// The prepayment credits in the order of the reply: balance, last recharge,
// this month's recharges, total recharges, this month's consumption, the
// largest recharge allowed, the three alert limits, the preset credit.
using PreBillingParameters = std::array<dlms_kit::ValueUnity, 10>;

// One calendar of the activity calendar as configured; the statuses of
// the season table, the week table and the eight day tables, in this order,
// are "CONFIGURED" or "NOT_CONFIGURED" (an empty list).
struct CalendarConfiguration {
  std::string name;
  std::string activation;  // the passive calendar's activation time as text; empty for the active one
  std::vector<dlms_kit::SeasonTable> seasons;
  std::vector<dlms_kit::WeekTable> weeks;
  dlms_kit::DayTables days;
  std::array<std::string, 10> status;
};

struct TariffConfiguration {
  CalendarConfiguration active;
  CalendarConfiguration passive;
  std::vector<dlms_kit::SpecialDay> holidays;
};

struct MasterStation {
  std::string ip_address;  // "{:d}.{:d}.{:d}.{:d}"
  std::string port;
  std::string apn;
};

// The mobile network account: the password reaches the reply only, never a log.
struct UserAndPassword {
  std::string user;
  std::string password;
};

struct HeartbeatCycle {
  std::uint8_t enabler = 0;
  std::uint16_t cycle = 0;
  std::uint16_t retransmission_interval = 0;
};

struct MobileCommunicationParameters {
  MasterStation master_station;
  MasterStation master_station_backup;
  UserAndPassword user_and_password;
  UserAndPassword user_and_password_backup;
  HeartbeatCycle heartbeat_cycle;
};

// A new clock setting: the time, and the time zone in minutes when given.
struct Jvx330DateTimeSetting {
  DateTime date_time{};
  std::optional<std::int16_t> gmt_offset;
};

using SummerTimeSettings = dlms_kit::SummerTimeSettings;

// The window of an event-register reading, by the clock column.
using DateTimeRange = sdk::dlms::classes::SelectiveAccessDateLimits;

class Jvx330Service {
 public:
  explicit Jvx330Service(DlmsClient& client);
  virtual ~Jvx330Service() = default;
  Jvx330Service(const Jvx330Service&) = delete;
  Jvx330Service& operator=(const Jvx330Service&) = delete;

  // A second call sends nothing; a time-out leaves the service unconnected
  // so that a later call tries again.
  void connect();
  // Releases the association; never raises.
  void disconnect() noexcept;
  // Clock, model, serial number and firmware version, each read on its own:
  // a read whose object answers with an error or an unreadable value leaves
  // its text empty (the clock: unchanged); a failure of the link (time-out,
  // cancellation, a link or association error) ends the call.
  void read_meter_header();
  const Jvx330MeterHeader& get_meter_header() const { return header_; }

  virtual void exec_clock_test(std::uint16_t interval_between_sync_pulses);
  // Every failure becomes Jvx330CouldNotCloseBillingYetException, except a
  // failure of the link, which keeps its own reason.
  virtual void exec_close_billing();
  virtual void exec_delete_events_log();
  // Group one first; a failure there leaves group two untouched.
  virtual void exec_delete_mass_memory_log();
  virtual void exec_reset_power_quality_readings();
  virtual DateTimeGmt get_date_time();
  virtual DateTime get_date_close_billing();
  // Enabled flag, begin, end, in this order.
  virtual SummerTimeSettings get_summer_time();
  // The time zone is checked before anything is written: within -779 to
  // 779 minutes, else a meter-command failure with its text and nothing
  // sent. Then the time, then the time zone when given.
  virtual void set_date_time(const Jvx330DateTimeSetting& setting);
  // Enabled 2 raises Jvx330ErrorUnknownEnabledDisabledValue; when enabled,
  // the begin and then the end must have a real day and month (29 February
  // counts) and a real time, else the summer-time begin or end failure.
  // Everything is checked before the first write: enabled, begin, end.
  virtual void set_summer_time(const SummerTimeSettings& settings);
  // Whole minutes ("{:1d}" of seconds / 60) with the minutes unit code 8.
  virtual ValueUnity get_demand_interval();
  virtual InstallationCode get_installation_code();
  virtual BillingParameters get_billing_parameters();
  // The firmware CRC is read last; when the meter refuses it or its value
  // does not decode, the rest is returned with crc_present false (a failure
  // of the link ends the call).
  virtual ConfigurationParameters get_configuration_parameters();
  virtual GeneralParameters get_general_parameters();
  virtual MobileCommunicationParameters get_mobile_communication_parameters();
  // The active calendar (name, seasons, weeks, day tables), the passive one
  // (name, activation time, seasons, weeks, day tables), then the holidays.
  virtual TariffConfiguration get_configuration_tariff();
  // Every value read strictly: a failure ends the call, no value is "NaN".
  virtual PreBillingParameters get_pre_billing_parameters();
  // Writes only while the meter accepts the code (its condition object is
  // true); a meter that does not is a refusal, never a silent success.
  virtual void set_installation_code(const std::string& code);
  virtual DateTime get_password_expiration();
  virtual void exec_opened_or_closed_relay(RelayOperation operation);
  // The control state first, then the output state.
  virtual RelayState get_relay_status();
  // The disconnect control's states and mode, the limiter's magnitude, its
  // thresholds (the current form when it watches the phase current, else
  // the power form) and durations, and the reconnection settings.
  virtual Jvx330RelayControlParameters get_relay_control_parameters();
  // Sixty registers, total and tariffs 1 to 4 of each quantity in the
  // reply's order; nothing partial.
  virtual std::vector<Jvx330EnergyRegister> get_energy_registers();
  virtual EnergyResumedRegisters get_energy_resumed_registers();
  // The event registers: capture objects, then the rows of `range` (every
  // row without one), handed to the listener as they arrive. A register
  // with no row in the window ends after its capture objects.
  virtual void get_registers_standard_events(sdk::jvx::SpecialCmdListener& listener,
                                             const std::optional<DateTimeRange>& range);
  virtual void get_registers_control_relay_events(sdk::jvx::SpecialCmdListener& listener,
                                                  const std::optional<DateTimeRange>& range);
  virtual void get_registers_fraud_events(sdk::jvx::SpecialCmdListener& listener,
                                          const std::optional<DateTimeRange>& range);
  virtual void get_registers_grid_events(sdk::jvx::SpecialCmdListener& listener,
                                         const std::optional<DateTimeRange>& range);

 protected:
  DlmsClient& client_;
  Jvx330Class1 class1_;
  Jvx330Class3 class3_;
  Jvx330Class5 class5_;
  Jvx330Class7 class7_;
  Jvx330Class8 class8_;
  sdk::dlms::DlmsClassMixin class18_;
  sdk::dlms::DlmsClassMixin class19_;
  sdk::dlms::DlmsClassMixin class23_;
  sdk::dlms::DlmsClassMixin class112_;
  dlms_kit::DisconnectControl class70_;
  Jvx330MeterHeader header_;
  Jvx330CommandRunner runner_;

 protected:
  // The relay-control reading with the thresholds read by `read_thresholds`.
  template <typename ReadThresholds>
  Jvx330RelayControlParameters read_relay_control_parameters(ReadThresholds&& read_thresholds);

 private:
  void read_event_register(std::int32_t special_command, sdk::jvx::SpecialCmdListener& listener,
                           const std::optional<DateTimeRange>& range);

  bool connected_ = false;
};

// Replaces the operations of the events parameters, the fiscal page and the
// relay-control parameters; the rest is the Jvx 330's.
class Jvx130Service : public Jvx330Service {
 public:
  using Jvx330Service::Jvx330Service;
  // The thresholds always in their power form, whatever the magnitude.
  Jvx330RelayControlParameters get_relay_control_parameters() override;
};

// Replaces the fiscal page operation.
class Jvx220Service : public Jvx330Service {
 public:
  using Jvx330Service::Jvx330Service;
};

// The variant a header asks for: "Jvx 130", "Jvx 220", or "" for the
// Jvx 330 itself.
std::string jvx330_variant_of(const Jvx330MeterHeader& header);

// Connects a new Jvx330Service and reads its header; two firmware
// identities get their variant on the same (open) association, which reads
// the header again. The choice is logged.
std::unique_ptr<Jvx330Service> make_jvx330_service(DlmsClient& client);

}  // namespace tvx::jvx_330
