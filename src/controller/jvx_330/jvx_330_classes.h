#pragma once
// The COSEM objects of the Jvx 330 meter that the device service reaches,
// one frame per interface class. Every method is one GET, SET or ACTION;
// errors of the exchange and of the parser pass to the caller.
#include <cstdint>
#include <string>

#include "dlms/energy_meter/energy_meter.h"

namespace tvx::jvx_330 {

using sdk::dlms::DlmsClassMixin;
using sdk::dlms::DlmsClient;
using DateTime = sdk::bytes::SdkDateTime;

// Class 1 (Data), attribute 2 of each object.
class Jvx330Class1 : public DlmsClassMixin {
 public:
  static constexpr const char* kMeterModel = "0.0.96.1.137.255";
  static constexpr const char* kSerialNumber = "0.0.96.1.0.255";
  static constexpr const char* kFirmwareVersion = "0.0.96.1.146.255";
  static constexpr const char* kDateCloseBilling = "1.0.0.1.2.255";
  static constexpr const char* kInstallationCode = "0.0.96.1.2.255";
  static constexpr const char* kInstallationCodeCondition = "0.0.96.7.208.255";
  static constexpr const char* kCloseBilling = "1.0.133.135.0.255";
  static constexpr const char* kResetReadings = "1.0.144.128.0.255";
  static constexpr const char* kPasswordExpiration = "0.0.96.1.178.255";

  explicit Jvx330Class1(DlmsClient* client) : DlmsClassMixin(client, 1) {}

  std::string get_meter_model();
  std::string get_serial_number();
  std::string get_firmware_version();
  // A 12-byte date-time octet-string; any other value is a parser error.
  DateTime get_date_close_billing();
  std::string get_installation_code();  // the bytes as characters
  bool get_installation_code_condition();
  void set_installation_code(const std::string& code);  // visible-string
  DateTime get_password_expiration();
  // The visible-string "00000000" closes the billing period.
  void exec_close_billing();
  // The command register: the unsigned value selects what is cleared.
  void reset_power_quality_readings(std::uint8_t option);
};

// Class 3 (Register).
class Jvx330Class3 : public DlmsClassMixin {
 public:
  static constexpr const char* kIntervalBetweenSyncPulses = "1.0.0.3.139.255";
  explicit Jvx330Class3(DlmsClient* client) : DlmsClassMixin(client, 3) {}
  // long-unsigned to attribute 2.
  void set_interval_between_sync_pulses(std::uint16_t interval);
};

// Class 5 (Demand register).
class Jvx330Class5 : public DlmsClassMixin {
 public:
  static constexpr const char* kDemand = "1.0.1.4.0.255";
  explicit Jvx330Class5(DlmsClient* client) : DlmsClassMixin(client, 5) {}
  std::uint32_t get_period_seconds();  // attribute 8, double-long-unsigned
};

// Class 7 (Profile generic): the two load-profile groups.
class Jvx330Class7 : public DlmsClassMixin {
 public:
  static constexpr const char* kMassMemoryGroupOne = "1.0.99.1.0.255";
  static constexpr const char* kMassMemoryGroupTwo = "1.0.99.128.0.255";
  explicit Jvx330Class7(DlmsClient* client) : DlmsClassMixin(client, 7) {}
  // Method 1 (reset) with the parameter integer 0.
  void exec_delete_mass_memory_log(const char* logical_name);
};

// Class 8 (Clock) "0.0.1.0.0.255".
class Jvx330Class8 : public DlmsClassMixin {
 public:
  static constexpr const char* kClock = "0.0.1.0.0.255";
  explicit Jvx330Class8(DlmsClient* client) : DlmsClassMixin(client, 8) {}
  DateTime get_time();
  // "DD/MM/YYYY hh:mm:ss", with the literal placeholders for an unspecified part.
  std::string get_time_text();
  DateTime get_daylights_savings_begin();  // attribute 5
  std::string get_daylights_savings_begin_text();
  DateTime get_daylights_savings_end();  // attribute 6
  std::string get_daylights_savings_end_text();
  bool get_daylights_savings_enabled();                     // attribute 8; a byte other than 0 or 1 is a parser error
  void set_daylights_savings_begin(const DateTime& begin);  // octet-string of 12
  void set_daylights_savings_end(const DateTime& end);
  // 0 or 1 as a boolean; any other value raises
  // Jvx330ErrorUnknownEnabledDisabledValue before anything is sent.
  void set_daylights_savings_enabled(std::uint8_t enabled);
};

}  // namespace tvx::jvx_330
