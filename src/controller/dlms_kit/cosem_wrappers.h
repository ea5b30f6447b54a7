#pragma once
// COSEM interface-class wrappers that several DLMS families share, each a
// frame (client, class id) with the logical names of its objects. Every
// method is one synchronous GET, SET or ACTION; nothing is kept between
// calls. Families derive their own ClassN from these, or hold one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bytes/calendar.h"
#include "dlms/classes/activity_calendar.h"
#include "dlms/energy_meter/energy_meter.h"

namespace tvx::dlms_kit {

using sdk::dlms::DlmsClassMixin;
using sdk::dlms::DlmsClient;

// Class 70: the relay.
class DisconnectControl : public DlmsClassMixin {
 public:
  static constexpr const char* kLogicalName = "0.0.96.3.10.255";
  explicit DisconnectControl(DlmsClient* client, std::string logical_name = kLogicalName);
  // Method 1 (remote disconnect) and method 2 (remote reconnect), parameter integer 0.
  void open_relay();
  void close_relay();
  // Attribute 3, taken as unsigned or as enum (the standard type).
  std::uint8_t get_control_state();
  // Attribute 2; a boolean other than 0 or 1 raises DlmsParserInternalError.
  bool get_output_state();

 private:
  std::string logical_name_;
};

// Class 71: the overload settings, each double-long-unsigned as given.
class Limiter : public DlmsClassMixin {
 public:
  static constexpr const char* kLogicalName = "0.0.17.0.0.255";
  explicit Limiter(DlmsClient* client, std::string logical_name = kLogicalName);
  void set_overload_threshold_in_normal_state(const std::uint32_t& value);     // attribute 4
  void set_overload_threshold_in_emergency_state(const std::uint32_t& value);  // attribute 5
  void set_overload_entry_interval(const std::uint32_t& seconds);              // attribute 6
  void set_overload_exit_interval(const std::uint32_t& seconds);               // attribute 7

 private:
  std::string logical_name_;
};

// One entry of a special-days table. The date's five bytes are carried as on
// the wire (weekday 1 = Monday, 0xFF fields "not specified" kept).
struct SpecialDay {
  std::uint16_t index = 0;
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t weekday = 0;
  std::uint8_t day_id = 0;
};

// Class 11, attribute 2: array of {index long-unsigned, date octet-string 5, day id unsigned}.
class SpecialDaysTable : public DlmsClassMixin {
 public:
  explicit SpecialDaysTable(DlmsClient* client, std::string logical_name);
  // An entry that is no structure of three, or an array whose count differs
  // from the entries that follow, raises DlmsParserInternalError.
  std::vector<SpecialDay> get_holidays();
  // Replaces the whole table (an empty list clears it); indexes as given.
  void set_holidays(const std::vector<SpecialDay>& holidays);

 private:
  std::string logical_name_;
};

// Class 22, attribute 4: one {time octet-string 4, date octet-string 5}.
class BillingSchedule : public DlmsClassMixin {
 public:
  static constexpr const char* kLogicalName = "0.0.15.0.0.255";
  explicit BillingSchedule(DlmsClient* client, std::string logical_name = kLogicalName);
  // Exactly one element, else DlmsException 5 (4 when no array); hundredths
  // read as 0, weekday computed from the date.
  sdk::bytes::SdkDateTime get_billing_date();
  void set_billing_date(const sdk::bytes::SdkDateTime& date);

 private:
  std::string logical_name_;
};

// Class 64: global key transfer (method 2). Keys are sent as given (the
// caller wraps them) and never logged or kept.
class SecuritySetup : public DlmsClassMixin {
 public:
  static constexpr const char* kLogicalName = "0.0.43.0.0.255";
  static constexpr std::uint8_t kEncryptionKeyId = 0;
  static constexpr std::uint8_t kAuthenticationKeyId = 2;
  explicit SecuritySetup(DlmsClient* client, std::string logical_name = kLogicalName);
  void set_encrypt_key(const std::vector<std::uint8_t>& wrapped_key);
  void set_authentication_key(const std::vector<std::uint8_t>& wrapped_key);
  // Parameter: array of one structure {enum key id, octet-string key}.
  void exec_key_transfer(std::uint8_t key_id, const std::vector<std::uint8_t>& wrapped_key);

 private:
  std::string logical_name_;
};

// Class 15: the current association's LLS secret (attribute 7).
class AssociationLn : public DlmsClassMixin {
 public:
  static constexpr const char* kLogicalName = "0.0.40.0.0.255";
  explicit AssociationLn(DlmsClient* client, std::string logical_name = kLogicalName);
  void set_lls_key(const std::vector<std::uint8_t>& secret);

 private:
  std::string logical_name_;
};

// The yearly daylight-saving rule: recurring dates (year 0xFFFF, weekday
// 0xFF, deviation not specified), stored as given.
struct SummerTimeSettings {
  explicit SummerTimeSettings(std::uint8_t enabled);  // last day of March 02:00 to last day of October 03:00
  SummerTimeSettings(std::uint8_t enabled, std::uint8_t begin_day, std::uint8_t begin_month, std::uint8_t begin_hour,
                     std::uint8_t end_day, std::uint8_t end_month, std::uint8_t end_hour);
  std::uint8_t enabled;
  sdk::bytes::SdkDateTime begin;
  sdk::bytes::SdkDateTime end;
};

}  // namespace tvx::dlms_kit
