#include "dlms/energy_meter/energy_meter.h"

#include <utility>

namespace sdk {

void EnergyMeter::exec_alarm_clear(selvanto::IAlamrsClearCtx&) { throw utils::FunctionNotImplemented(); }
void EnergyMeter::exec_act_roll_back() { throw utils::FunctionNotImplemented(); }
void EnergyMeter::reserved_operation_1() { throw utils::FunctionNotImplemented(); }
std::list<selvanto::ConsumerUnitInfo> EnergyMeter::get_consumer_units() { throw utils::FunctionNotImplemented(); }
selvanto::RcReadingInfo EnergyMeter::get_rc_reading() { throw utils::FunctionNotImplemented(); }
void EnergyMeter::reserved_operation_2() { throw utils::FunctionNotImplemented(); }
EnergyMeter::DateTime EnergyMeter::get_date_time() { throw utils::FunctionNotImplemented(); }
void EnergyMeter::reserved_operation_3() { throw utils::FunctionNotImplemented(); }
std::string EnergyMeter::get_wifi_ssid() { throw utils::FunctionNotImplemented(); }
void EnergyMeter::set_wifi_ssid(std::string) { throw utils::FunctionNotImplemented(); }
selvanto::MassCpuInfo EnergyMeter::get_mass_cpu() { throw utils::FunctionNotImplemented(); }
selvanto::MassRcInfo EnergyMeter::get_mass_rc() { throw utils::FunctionNotImplemented(); }
std::string EnergyMeter::get_wifi_password() { throw utils::FunctionNotImplemented(); }
selvanto::AlarmFlags EnergyMeter::get_alarms() { throw utils::FunctionNotImplemented(); }
void EnergyMeter::set_date_time(const DateTime&) { throw utils::FunctionNotImplemented(); }
void EnergyMeter::set_wifi_password(const std::string&) { throw utils::FunctionNotImplemented(); }
void EnergyMeter::set_alarms(const std::vector<uint8_t>&) { throw utils::FunctionNotImplemented(); }

std::unique_ptr<dlms::CosemAttributeDescriptor> make_attribute_descriptor(uint16_t class_id,
                                                                          const std::string& logical_name,
                                                                          uint16_t index) {
  return std::make_unique<dlms::CosemAttributeDescriptor>(class_id, dlms::Obis(logical_name), index);
}

}  // namespace sdk

namespace sdk::dlms {

DlmsParser& DlmsClassMixin::get_value(const Obis& logical_name, DlmsWriter access) {
  return get_attribute(logical_name, 2, std::move(access));
}

DlmsParser& DlmsClassMixin::set_value(const Obis& logical_name, DlmsWriter value) {
  return set_attribute(logical_name, 2, std::move(value));
}

DlmsParser& DlmsClassMixin::get_capture_time(const Obis& logical_name, DlmsWriter access) {
  return get_attribute(logical_name, 5, std::move(access));
}

DlmsParser& DlmsClassMixin::get_attribute(const Obis& logical_name, uint16_t attribute, DlmsWriter access) {
  CosemAttributeDescriptor descriptor(class_id_, logical_name, attribute);
  return client_->get(descriptor, std::move(access), quiet_);
}

DlmsParser& DlmsClassMixin::set_attribute(const Obis& logical_name, uint16_t attribute, DlmsWriter value) {
  CosemAttributeDescriptor descriptor(class_id_, logical_name, attribute);
  return client_->set(descriptor, std::move(value));
}

DlmsParser& DlmsClassMixin::execute(const Obis& logical_name, uint16_t method, DlmsWriter parameters) {
  CosemAttributeDescriptor descriptor(class_id_, logical_name, method);
  return client_->action(descriptor, std::move(parameters));
}

DlmsParser& DlmsClassMixin::get(uint16_t class_id, const std::string& logical_name, uint16_t attribute) {
  auto descriptor = make_attribute_descriptor(class_id, logical_name, attribute);
  return client_->get(*descriptor, kEmptyPayloadWriter, quiet_);
}

void DlmsClassMixin::set(uint16_t class_id, const std::string& logical_name, uint16_t attribute,
                         const DlmsWriter& value) {
  auto descriptor = make_attribute_descriptor(class_id, logical_name, attribute);
  client_->set(*descriptor, value);
}

void DlmsClassMixin::action(uint16_t class_id, const std::string& logical_name, uint16_t method,
                            const DlmsWriter& parameters) {
  auto descriptor = make_attribute_descriptor(class_id, logical_name, method);
  client_->action(*descriptor, parameters);
}

EnergyMeter::DateTime DlmsClass8::get_date_time() { return get(8, kClockLogicalName, 2).read_date_time(); }

void DlmsClass8::set_date_time(const DateTime& date_time) {
  set(8, kClockLogicalName, 2, [date_time](DlmsSerializer& s) { s.write_date_time(date_time); });
}

}  // namespace sdk::dlms
