#pragma once
// The energy-meter model: high-level operations of one DLMS meter, served by
// mixins of the COSEM interface classes that the meter's objects belong to.
// Each mixin derives virtually from EnergyMeter, so that a meter combining
// several of them has one EnergyMeter; an operation that no mixin serves
// raises FunctionNotImplemented and sends nothing.
#include <exception>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "bytes/calendar.h"
#include "dlms/client/dlms_client.h"
#include "dlms/obis.h"
#include "dlms/selvanto/selvanto_records.h"
#include "dlms/stack_constants.h"

namespace sdk::utils {

class FunctionNotImplemented : public std::exception {
 public:
  const char* what() const noexcept override { return "FunctionNotImplemented"; }
};

}  // namespace sdk::utils

namespace sdk {

class EnergyMeter {
 public:
  using DateTime = bytes::SdkDateTime;

  virtual ~EnergyMeter() = default;
  virtual void exec_alarm_clear(selvanto::IAlamrsClearCtx& ctx);
  virtual void exec_act_roll_back();
  virtual void reserved_operation_1();
  virtual std::list<selvanto::ConsumerUnitInfo> get_consumer_units();
  virtual selvanto::RcReadingInfo get_rc_reading();
  virtual void reserved_operation_2();
  virtual DateTime get_date_time();
  virtual void reserved_operation_3();
  virtual std::string get_wifi_ssid();
  virtual void set_wifi_ssid(std::string ssid);
  virtual selvanto::MassCpuInfo get_mass_cpu();
  virtual selvanto::MassRcInfo get_mass_rc();
  virtual std::string get_wifi_password();
  virtual selvanto::AlarmFlags get_alarms();
  virtual void set_date_time(const DateTime& date_time);
  virtual void set_wifi_password(const std::string& password);
  virtual void set_alarms(const std::vector<uint8_t>& alarms);
};

// The request descriptor of (class id, dotted logical name, index); a bad
// logical name raises the OBIS errors before anything is sent.
std::unique_ptr<dlms::CosemAttributeDescriptor> make_attribute_descriptor(uint16_t class_id,
                                                                          const std::string& logical_name,
                                                                          uint16_t index);

}  // namespace sdk

namespace sdk::dlms {

// Base of the mixins: the access frame of every COSEM interface-class
// wrapper of every DLMS family. It holds the client (not owned, must outlive
// the meter) and the interface class that the frame's requests address; each
// request is one synchronous GET, SET or ACTION. The parser that a GET or SET
// returns is the client's, valid until the client's next request.
class DlmsClassMixin : public virtual EnergyMeter {
 public:
  explicit DlmsClassMixin(DlmsClient* client, uint8_t class_id = 0) : client_(client), class_id_(class_id) {}

  uint8_t class_id() const { return class_id_; }
  DlmsClient* client() const { return client_; }

  // Attribute 2 (value) of (class id, logical name). An access writer that
  // writes bytes makes them the GET's access selection, byte for byte.
  DlmsParser& get_value(const Obis& logical_name, DlmsWriter access = kEmptyPayloadWriter);
  // SET of attribute 2 with exactly the bytes that the writer produces.
  DlmsParser& set_value(const Obis& logical_name, DlmsWriter value);
  // Attribute 5 (a register's capture time).
  DlmsParser& get_capture_time(const Obis& logical_name, DlmsWriter access = kEmptyPayloadWriter);
  DlmsParser& get_attribute(const Obis& logical_name, uint16_t attribute, DlmsWriter access = kEmptyPayloadWriter);
  DlmsParser& set_attribute(const Obis& logical_name, uint16_t attribute, DlmsWriter value);
  // ACTION of one method of (class id, logical name).
  DlmsParser& execute(const Obis& logical_name, uint16_t method, DlmsWriter parameters = kEmptyPayloadWriter);

 protected:
  // GET without selective access; the parser is the client's, valid until its next request.
  DlmsParser& get(uint16_t class_id, const std::string& logical_name, uint16_t attribute);
  void set(uint16_t class_id, const std::string& logical_name, uint16_t attribute, const DlmsWriter& value);
  void action(uint16_t class_id, const std::string& logical_name, uint16_t method, const DlmsWriter& parameters);

  DlmsClient* client_;
  uint8_t class_id_;
  // Each frame reports its GETs to a listener of its own: no flags shared between calls.
  DlmsClientListenerEmpty quiet_;
};

class DlmsClass1 : public DlmsClassMixin {
 public:
  explicit DlmsClass1(DlmsClient* client) : DlmsClassMixin(client, 1) {}
};

class DlmsClass3 : public DlmsClassMixin {
 public:
  explicit DlmsClass3(DlmsClient* client) : DlmsClassMixin(client, 3) {}
};

class DlmsClass8 : public DlmsClassMixin {
 public:
  explicit DlmsClass8(DlmsClient* client) : DlmsClassMixin(client, 8) {}
  static constexpr const char* kClockLogicalName = "0.0.1.0.0.255";
  DateTime get_date_time() override;
  void set_date_time(const DateTime& date_time) override;
};

class DlmsClass129 : public DlmsClassMixin {
 public:
  explicit DlmsClass129(DlmsClient* client) : DlmsClassMixin(client, 129) {}
};

}  // namespace sdk::dlms
