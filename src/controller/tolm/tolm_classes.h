#pragma once
// The Tolm meter's COSEM interface-class wrappers, one per class the meter
// exposes. Each is the shared access frame (client, class id) with the
// logical names of its objects; every method is one GET, SET or ACTION of
// one object, nothing kept between calls. The device service derives from
// all sixteen; wrappers whose operations no built command uses yet carry
// only their class id and names.
#include <array>
#include <cstdint>
#include <string>

#include "dlms/classes/activity_calendar.h"
#include "dlms/energy_meter/energy_meter.h"

namespace tvx::tolm {

using sdk::dlms::DlmsClassMixin;
using sdk::dlms::DlmsClient;
using DateTime = sdk::utils::SdkDateTime;

// A communication port's configuration byte, decoded.
struct TolmCommunicationWord {
  std::string baudrate;                  // "1200 bps" ... "9600 bps"
  std::uint8_t open_session = 2;         // 1 enabled, 0 disabled (2 unknown: never read)
  std::uint8_t verify_frame_number = 2;  // same coding
};
// Bits 0 (high) and 1 (low): the baud rate; a clear bit 2 or 3 enables
// session opening or the frame-number check; bits 4 to 7 are ignored.
TolmCommunicationWord decode_communication_word(std::uint8_t configuration);

// Class 1, data objects.
class TolmClass1 : public DlmsClassMixin {
 public:
  // Scale and format of the power-quality readers.
  static constexpr std::uint8_t kScale = 100;
  static constexpr const char* kScaleFormat = "{:1.2f}";

  explicit TolmClass1(DlmsClient* client) : DlmsClassMixin(client, 1) {}

  // Identification and settings texts in the client's default text form
  // (visible-string as its characters, octet-string as upper-case hex pairs,
  // numbers in decimal).
  std::string get_firmware_version();  // 1.0.0.2.8.255
  std::string get_meter_model();       // 0.0.96.1.137.255
  std::string get_meter_number();      // 0.0.96.1.0.255
  std::string get_meter_version();     // 0.0.96.1.146.255
  std::string get_inmetro_version();   // 0.1.96.1.146.255
  std::string get_function_sw();       // 1.0.146.128.0.255
  std::string get_public_key();        // 0.0.96.1.129.255
  // 1.0.31.128.76.255; the object's own access or decoding failure gives "NaN".
  std::string get_pcb_number();
  // 0.0.96.2.132.255; the object's own access or decoding failure gives "".
  std::string get_user_id();
  std::string get_ssn_mac();                              // 0.0.136.0.0.255
  std::uint8_t get_operational_reserve_type();            // 0.0.202.18.0.255, unsigned
  std::string get_optical_communication_bps();            // 1.0.132.128.4.255, the baud-rate text
  TolmCommunicationWord get_rs_485_configuration_word();  // 1.0.132.128.2.255
  TolmCommunicationWord get_nic_configuration_word();     // 1.1.132.128.2.255
  std::string get_heartbeat();                            // 0.129.25.0.128.255
  void set_heartbeat(const std::uint8_t& heartbeat);      // unsigned (tag 17)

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
  // The configuration byte: an unsigned; another type raises DlmsParserInternalError.
  std::uint8_t read_configuration_byte(const char* logical_name);
};

// Class 3, registers.
class TolmClass3 : public DlmsClassMixin {
 public:
  explicit TolmClass3(DlmsClient* client) : DlmsClassMixin(client, 3) {}
  // 1.0.0.3.139.255: long-unsigned (tag 18) interval that starts a clock test.
  void set_interval_between_sync_pulses(std::uint16_t interval);
};

// Class 4, extended registers: the maximum-demand registers, five tariff
// posts each (E = 0 total, 1 peak, 2 off-peak, 3 reserved, 4 fourth post),
// then the DMIC of this month, of the last, and this month's again (read
// for its capture time).
class TolmClass4 : public DlmsClassMixin {
 public:
  static const std::array<std::string, 48> kLogicalNames;
  explicit TolmClass4(DlmsClient* client) : DlmsClassMixin(client, 4) {}
};

// Class 5, demand register: the class id and one name; no operation reads it.
class TolmClass5 : public DlmsClassMixin {
 public:
  static constexpr const char* kDemandRegister = "1.0.1.6.0.255";
  explicit TolmClass5(DlmsClient* client) : DlmsClassMixin(client, 5) {}
};

// Class 7, profile generic: the logs and load profiles.
class TolmClass7 : public DlmsClassMixin {
 public:
  static constexpr std::array<const char*, 13> kLogicalNames = {
      "0.0.98.128.0.255", "0.5.24.3.0.255", "0.4.24.3.0.255", "0.0.21.0.6.255", "0.0.99.98.4.255",
      "1.0.99.1.0.255",   "1.1.99.1.0.255", "0.1.24.3.0.255", "0.2.24.3.0.255", "1.65.95.65.100.255",
      "0.0.21.0.7.255",   "0.0.21.0.8.255", "0.3.24.3.0.255"};
  static constexpr const char* kResumedInstantValues = "0.0.21.0.5.255";
  explicit TolmClass7(DlmsClient* client) : DlmsClassMixin(client, 7) {}
};

// Class 8, the clock 0.0.1.0.0.255.
class TolmClass8 : public DlmsClassMixin {
 public:
  static constexpr const char* kClock = "0.0.1.0.0.255";
  explicit TolmClass8(DlmsClient* client) : DlmsClassMixin(client, 8) {}
  DateTime read_clock();
  // "DD/MM/YYYY hh:mm:ss", with the placeholder of a part that is not a valid date or time.
  std::string get_date_time_text();
  // Octet-string of 12: the record, deviation not specified, its status flags.
  void write_clock(const DateTime& date_time);
};

// Class 11, special days table.
class TolmClass11 : public DlmsClassMixin {
 public:
  static constexpr const char* kSpecialDays = "0.0.11.0.0.255";
  explicit TolmClass11(DlmsClient* client) : DlmsClassMixin(client, 11) {}
};

// Class 15, the current association.
class TolmClass15 : public DlmsClassMixin {
 public:
  static constexpr const char* kAssociation = "0.0.40.0.0.255";
  explicit TolmClass15(DlmsClient* client) : DlmsClassMixin(client, 15) {}
};

// Class 18, image transfer.
class TolmClass18 : public DlmsClassMixin {
 public:
  static constexpr const char* kImageTransfer = "0.0.44.0.0.255";
  explicit TolmClass18(DlmsClient* client) : DlmsClassMixin(client, 18) {}
};

// Class 20, the activity calendar, with the protocol stack's object for it.
class TolmClass20 : public DlmsClassMixin {
 public:
  static constexpr const char* kActivityCalendar = "0.0.13.0.0.255";
  explicit TolmClass20(DlmsClient* client);

 protected:
  sdk::dlms::classes::ActivityCalendar calendar_;
};

// Class 22, single action schedules: the monthly billing and the daily
// data (frozen) time, attribute 4 each.
class TolmClass22 : public DlmsClassMixin {
 public:
  static constexpr const char* kBillingSchedule = "0.0.15.0.0.255";
  static constexpr const char* kFrozenSchedule = "0.1.15.0.0.255";
  explicit TolmClass22(DlmsClient* client) : DlmsClassMixin(client, 22) {}
  // One {time, date} entry: the record's time (4 bytes) and date (5 bytes),
  // unspecified fields as the record carries them (0xFF, 0xFFFF).
  void set_billing_date(const DateTime& date_time);
  void set_frozen_date_time(const DateTime& date_time);
};

// Class 40, push setups.
class TolmClass40 : public DlmsClassMixin {
 public:
  static constexpr std::array<const char*, 3> kPushSetups = {"0.131.96.1.2.255", "0.132.25.9.0.255",
                                                             "0.133.25.9.0.255"};
  explicit TolmClass40(DlmsClient* client) : DlmsClassMixin(client, 40) {}
};

// Class 41, TCP-UDP setups (main and backup).
class TolmClass41 : public DlmsClassMixin {
 public:
  static constexpr std::array<const char*, 2> kTcpUdpSetups = {"0.11.25.0.0.255", "0.128.25.0.0.255"};
  explicit TolmClass41(DlmsClient* client) : DlmsClassMixin(client, 41) {}
};

// Class 45, GPRS modem setups (main and backup).
class TolmClass45 : public DlmsClassMixin {
 public:
  static constexpr std::array<const char*, 2> kModemSetups = {"0.11.25.4.0.255", "0.128.25.4.0.255"};
  explicit TolmClass45(DlmsClient* client) : DlmsClassMixin(client, 45) {}
};

// Class 64, security setup.
class TolmClass64 : public DlmsClassMixin {
 public:
  static constexpr const char* kSecuritySetup = "0.0.43.0.0.255";
  explicit TolmClass64(DlmsClient* client) : DlmsClassMixin(client, 64) {}
};

// Class 70, disconnect control 0.0.96.3.10.255.
class TolmClass70 : public DlmsClassMixin {
 public:
  static constexpr const char* kDisconnectControl = "0.0.96.3.10.255";
  explicit TolmClass70(DlmsClient* client) : DlmsClassMixin(client, 70) {}
  void open_relay();   // method 1, integer 0
  void close_relay();  // method 2, integer 0
  // Attribute 3 (control state) and attribute 2 (output state).
  std::uint8_t get_control_state();
  bool get_output_state();
};

}  // namespace tvx::tolm
