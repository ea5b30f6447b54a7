#pragma once
// The Selvanto installation (central unit, remote unit and the consumer
// meters behind them) as an energy meter built from four class mixins.
#include <exception>
#include <string>
#include <vector>

#include "dlms/energy_meter/energy_meter.h"
#include "dlms/selvanto/selvanto_records.h"

namespace sdk::selvanto {

class SelvantoErrorAlarmsInvalidSize : public std::exception {
 public:
  const char* what() const noexcept override { return "SelvantoErrorAlarmsInvalidSize"; }
};

class SelvantoErrorAlarmClearFailed : public std::exception {
 public:
  const char* what() const noexcept override { return "SelvantoErrorAlarmClearFailed"; }
};

// Identity and state records, Wi-Fi name and password, alarms.
class SelvantoClass1 : public dlms::DlmsClass1 {
 public:
  static constexpr uint8_t kAlarmStringBytes = 32;
  explicit SelvantoClass1(dlms::DlmsClient* client) : dlms::DlmsClass1(client) {}
  // Mode other than 0 or 1: SelvantoErrorAlarmClearFailed, nothing sent.
  void exec_alarm_clear(IAlamrsClearCtx& ctx) override;
  std::string get_wifi_ssid() override;
  void set_wifi_ssid(std::string ssid) override;
  MassCpuInfo get_mass_cpu() override;
  MassRcInfo get_mass_rc() override;
  std::string get_wifi_password() override;
  // Length byte other than 32: SelvantoErrorAlarmsInvalidSize.
  AlarmFlags get_alarms() override;
  void set_wifi_password(const std::string& password) override;
  void set_alarms(const std::vector<uint8_t>& alarms) override;
};

// The consumer-unit and remote-unit readings.
class SelvantoClass3 : public dlms::DlmsClass3 {
 public:
  explicit SelvantoClass3(dlms::DlmsClient* client) : dlms::DlmsClass3(client) {}
  std::list<ConsumerUnitInfo> get_consumer_units() override;
  RcReadingInfo get_rc_reading() override;
};

class SelvantoClass8 : public dlms::DlmsClass8 {
 public:
  explicit SelvantoClass8(dlms::DlmsClient* client) : dlms::DlmsClass8(client) {}
};

// Relay operation and act roll-back (methods of the maker's class 129).
class SelvantoClass129 : public dlms::DlmsClass129 {
 public:
  explicit SelvantoClass129(dlms::DlmsClient* client) : dlms::DlmsClass129(client) {}
  void exec_act_roll_back() override;
  // Enum numbers above 255 are refused (DLMSErrorInvalidArgumentException) before anything is sent.
  void exec_relay_operation(const ActionRelayCtx& ctx);
};

class SelvantoMeter : public SelvantoClass1, public SelvantoClass3, public SelvantoClass8, public SelvantoClass129 {
 public:
  explicit SelvantoMeter(dlms::DlmsClient* client);
  // Connects the client, on every call.
  void connect();
  // Never touches the client: the association ends with the transport.
  void disconnect() {}

 private:
  dlms::DlmsClient* client_;
};

// Decoders of the reply layouts, exposed for tests over captured bytes.
MassCpuInfo read_mass_cpu(dlms::DlmsParser& parser);
MassRcInfo read_mass_rc(dlms::DlmsParser& parser);
ConsumerUnitInfo read_consumer_unit(dlms::DlmsParser& parser);
RcReadingInfo read_rc_reading(dlms::DlmsParser& parser);
AlarmFlags read_alarm_flags(dlms::DlmsParser& parser);

}  // namespace sdk::selvanto
