#pragma once
// The Tolm meter's COSEM interface-class wrappers. Each is the shared access
// frame (client, class id) with the logical names of its objects; every
// method is one GET, SET or ACTION of one object, nothing kept between calls.
#include <cstdint>
#include <string>

#include "dlms/energy_meter/energy_meter.h"

namespace tvx::tolm {

using sdk::dlms::DlmsClient;
using DateTime = sdk::utils::SdkDateTime;

// Class 1, data objects.
class TolmClass1 : public sdk::dlms::DlmsClassMixin {
 public:
  explicit TolmClass1(DlmsClient* client) : DlmsClassMixin(client, 1) {}

  // Identification texts in the client's default text form.
  std::string get_firmware_version();  // 1.0.0.2.8.255
  std::string get_serial_number();     // 0.0.96.1.0.255
  std::string get_model();             // 0.0.96.1.137.255
  std::string get_public_key();        // 0.0.96.1.129.255
  // 0.0.96.2.134.255, the 12-byte date-time of the last billing close.
  DateTime get_date_close_billing();
  // 1.0.132.128.0.255: minutes, decimal text of whatever number the meter holds.
  std::string get_demand_interval();
  void set_demand_interval(std::uint8_t minutes);  // unsigned (tag 17)

  // Housekeeping commands: one SET each of a maker's data object.
  void exec_close_billing();           // 1.0.133.135.0.255, visible-string of length 0
  void exec_delete_events_log();       // 1.0.144.128.0.255, unsigned 1
  void exec_delete_mass_memory_log();  // 1.0.148.128.0.255, unsigned 1
  // 1.0.144.128.0.255, unsigned option (19 clears the power-quality readings).
  void reset_power_quality_readings(std::uint8_t option);

 private:
  std::string read_text(const char* logical_name);
};

// Class 3, registers.
class TolmClass3 : public sdk::dlms::DlmsClassMixin {
 public:
  explicit TolmClass3(DlmsClient* client) : DlmsClassMixin(client, 3) {}
  // 1.0.0.3.139.255: long-unsigned (tag 18) interval that starts a clock test.
  void set_interval_between_sync_pulses(std::uint16_t interval);
};

// Class 8, the clock 0.0.1.0.0.255.
class TolmClass8 : public sdk::dlms::DlmsClassMixin {
 public:
  explicit TolmClass8(DlmsClient* client) : DlmsClassMixin(client, 8) {}
  DateTime read_clock();
  // "DD/MM/YYYY hh:mm:ss", with the placeholder of a part the meter leaves unspecified.
  std::string read_clock_text();
  // Octet-string of 12: the record, deviation not specified, its status flags.
  void write_clock(const DateTime& date_time);
};

// Class 70, disconnect control 0.0.96.3.10.255.
class TolmClass70 : public sdk::dlms::DlmsClassMixin {
 public:
  explicit TolmClass70(DlmsClient* client) : DlmsClassMixin(client, 70) {}
  void open_relay();   // method 1, integer 0
  void close_relay();  // method 2, integer 0
};

}  // namespace tvx::tolm
