#pragma once
// The Data-class (class 1) readers whose bodies the DLMS families share: one
// GET of attribute 2 of a fixed object through the access frame, read as
// stated per reader. Errors of the exchange and of the parser pass, unless a
// reader says otherwise.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controller/dlms_kit/data_helpers.h"
#include "dlms/energy_meter/energy_meter.h"

namespace tvx::dlms_kit {

// The four relay events of a 32-byte event mask (bytes numbered from 0, bit 7
// the most significant).
struct RelayEventsAlarms {
  bool remote_disconnection = false;  // byte 7 bit 2
  bool remote_connection = false;     // byte 7 bit 1
  bool local_disconnection = false;   // byte 7 bit 0
  bool local_connection = false;      // byte 8 bit 4
};
RelayEventsAlarms decode_relay_events_alarms(const std::array<std::uint8_t, 32>& mask);

class DataReaders : public sdk::dlms::DlmsClassMixin {
 public:
  static constexpr const char* kPublicKey = "0.0.96.1.129.255";
  static constexpr const char* kMeterVersion = "0.0.96.1.146.255";
  static constexpr const char* kMeterModel = "0.0.96.1.137.255";
  static constexpr const char* kInstallationCode = "0.0.96.1.2.255";
  static constexpr const char* kInstallationCodeCondition = "0.0.96.7.208.255";
  static constexpr const char* kPasswordExpiration = "0.0.96.1.178.255";
  static constexpr const char* kEnergyRegisterMode = "1.0.31.128.93.255";
  static constexpr const char* kDigitsToDemand = "1.0.136.128.16.255";
  static constexpr const char* kDigitsToEnergy = "1.0.136.128.7.255";
  static constexpr const char* kDigitsToVoltage = "1.0.136.128.19.255";
  static constexpr const char* kDigitsToCurrent = "1.0.136.128.20.255";
  static constexpr const char* kAccumulatedDemandDigits = "1.0.136.128.14.255";
  static constexpr const char* kRegisterRelayEvents = "0.0.97.129.19.255";
  static constexpr const char* kReportRelayEvents = "0.0.97.129.8.255";

  explicit DataReaders(sdk::dlms::DlmsClient* client) : DlmsClassMixin(client, 1) {}

  std::string get_public_key();     // octet-string as upper-case hex
  std::string get_meter_version();  // as the parser renders it
  std::string get_meter_model();
  std::string get_installation_code();  // the bytes as characters
  // False when the exchange or the reading fails, or the value is no boolean.
  bool get_installation_code_condition();
  std::string get_password_expiration();  // date-time text
  std::vector<std::uint8_t> get_energy_register_mode();
  IntegerDecimalDigits get_digits_to_demand();
  IntegerDecimalDigits get_digits_to_energy();
  IntegerDecimalDigits get_integer_decimal_digits_to_voltage();
  IntegerDecimalDigits get_integer_decimal_digits_to_current();
  IntegerDecimalDigits get_integer_decimal_accumulated_demand_digits();
  // A mask that is no 32-byte octet-string raises DlmsParserInternalError.
  RelayEventsAlarms get_register_relay_events_alarms();
  RelayEventsAlarms get_report_relay_events_alarms();

 private:
  std::string read_text(const char* logical_name, sdk::dlms::DlmsDataStringFormat hint);
  IntegerDecimalDigits read_digits(const char* logical_name);
  RelayEventsAlarms read_relay_mask(const char* logical_name);
};

}  // namespace tvx::dlms_kit
