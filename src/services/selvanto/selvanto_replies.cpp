#include "services/selvanto/selvanto_replies.h"

#include <fmt/format.h>

#include "common/value_unity.h"
#include "controller/selvanto/selvanto_exceptions.h"

namespace tvx::selvanto {

namespace {

using sdk::common::fill_value_unity_float;
using sdk::common::fill_value_unity_string;
using sdk::common::fill_value_unity_u16;

std::uint32_t code_of(bool flag) { return flag ? 1u : 0u; }

void fill_error_flags(const sdk::selvanto::ErrorFlags& flags, ErrorFlagsProto& out) {
  out.set_firmware_failure(yes_no(code_of(flags.firmware_failure)));
  out.set_module_rf_failure(yes_no(code_of(flags.module_rf_failure)));
  out.set_databus_failure(yes_no(code_of(flags.databus_failure)));
  out.set_dflash_failure(yes_no(code_of(flags.dflash_failure)));
  out.set_meter_invalid(yes_no(code_of(flags.meter_invalid)));
}

// `decimals` is the pattern of current and power: "{:1.2f}" in the
// consumer-units reply, "{:1.1f}" in the RC reading.
void fill_electric_units(const sdk::selvanto::ElectricUnits& e, const char* decimals, EletricUnitsProto& out) {
  fill_value_unity_u16(e.voltage.value, e.voltage.unit, *out.mutable_voltage());
  fill_value_unity_float(e.current.value, e.current.unit, *out.mutable_current(), decimals);
  fill_value_unity_float(e.power.value, e.power.unit, *out.mutable_power(), decimals);
  auto& relay = *out.mutable_relay_state();
  relay.set_reading_ok(yes_no(code_of(e.relay_state.reading_ok)));
  relay.set_with_voltage(yes_no(code_of(e.relay_state.with_voltage)));
  relay.set_relay_failure(yes_no(code_of(e.relay_state.relay_failure)));
  auto& flags = *out.mutable_meter_flags();
  flags.set_program_failed(yes_no(code_of(e.meter_flags.program_failed)));
  flags.set_energy_failed(yes_no(code_of(e.meter_flags.energy_failed)));
  flags.set_parameters_failed(yes_no(code_of(e.meter_flags.parameters_failed)));
  flags.set_reverse_current(yes_no(code_of(e.meter_flags.reverse_current)));
  flags.set_timeout(yes_no(code_of(e.meter_flags.timeout)));
  fill_value_unity_string(e.reactive_power.value, e.reactive_power.unit, *out.mutable_reactive_power());
  fill_value_unity_string(e.apparent_power.value, e.apparent_power.unit, *out.mutable_apparent_power());
  out.set_power_factor(fmt::format("{:1.2f}", e.power_factor));
  out.set_voltage_current_angle(fmt::format("{:d}", e.voltage_current_angle));
}

// The unit's texts, type and six energies, common to both unit messages.
template <typename UnitProto>
void fill_unit(const sdk::selvanto::ConsumerUnitInfo& unit, const char* decimals, UnitProto& out) {
  out.set_meter_number(unit.meter_number);
  out.set_firmware_version(unit.firmware_version);
  out.set_meter_type(meter_type_to_proto(unit.meter_type));
  fill_value_unity_float(unit.direct_active_energy.value, unit.direct_active_energy.unit,
                         *out.mutable_direct_active_energy(), decimals);
  fill_value_unity_float(unit.reverse_active_energy.value, unit.reverse_active_energy.unit,
                         *out.mutable_reverse_active_energy(), decimals);
  fill_value_unity_float(unit.reactive_energy_q1.value, unit.reactive_energy_q1.unit, *out.mutable_reactive_energy_q1(),
                         decimals);
  fill_value_unity_float(unit.reactive_energy_q2.value, unit.reactive_energy_q2.unit, *out.mutable_reactive_energy_q2(),
                         decimals);
  fill_value_unity_float(unit.reactive_energy_q3.value, unit.reactive_energy_q3.unit, *out.mutable_reactive_energy_q3(),
                         decimals);
  fill_value_unity_float(unit.reactive_energy_q4.value, unit.reactive_energy_q4.unit, *out.mutable_reactive_energy_q4(),
                         decimals);
}

}  // namespace

YesOrNoProto yes_no(std::uint32_t code) {
  switch (code) {
    case 0:
      return YES;
    case 1:
      return NO;
    default:
      return UNKNOWN_YES_NO_VALUE;
  }
}

PortStatusProto port_status_to_proto(std::uint32_t code) {
  switch (code) {
    case 0:
      return PORT_CLOSED;
    case 1:
      return PORT_OPENED;
    default:
      return UNKNOWN_PORT_STATUS;
  }
}

MeterTypeProto meter_type_to_proto(std::uint32_t code) {
  switch (code) {
    case 0:
      return MONOPHASIC;
    case 1:
      return BIPHASIC;
    case 2:
      return TRIPHASIC;
    case 3:
      return UNKNOWN_METER_TYPE;
    default:
      throw SelvantoUtilsMeterTypeInvalid();
  }
}

OpenClosedProto open_closed_to_proto(std::int32_t code) {
  switch (code) {
    case 0:
      return OPEN;
    case 1:
      return CLOSED;
    case 2:
      return UNKNOWN_OPEN_CLOSED;
    default:
      throw SelvantoUtilsOpenClosedInvalid();
  }
}

WithChangeNoChangeProto with_change_to_proto(std::int32_t code) {
  switch (code) {
    case 0:
      return WITH_CHANGE;
    case 1:
      return NO_CHANGE;
    case 2:
      return UNKNOWN_WITHCHANGE_NOCHANGE;
    default:
      throw SelvantoUtilsWithChangeNoChangeInvalid();
  }
}

void fill_selvanto_header(const SelvantoHeader& header, SelvantoHeaderProto& out) {
  out.set_date(header.date);
  out.set_time(header.time);
  out.set_serial_number(header.serial_number);
  out.set_program_version(header.program_version);
}

SelvantoSetCommandReply make_selvanto_set_command_reply(const SelvantoHeader& header) {
  SelvantoSetCommandReply reply;
  reply.mutable_data()->set_status(CMD_EXECUTION_SUCCESSFUL);
  fill_selvanto_header(header, *reply.mutable_data()->mutable_header());
  return reply;
}

SelvantoGetDateTimeReply selvanto_date_time_to_grpc(const sdk::utils::SdkDateTime& date_time,
                                                    const SelvantoHeader& header) {
  SelvantoGetDateTimeReply reply;
  auto& data = *reply.mutable_data();
  fill_selvanto_header(header, *data.mutable_header());
  auto& date = *data.mutable_date_time()->mutable_date();
  date.set_day(fmt::format("{:02d}", date_time.date.day));
  date.set_month(fmt::format("{:02d}", date_time.date.month));
  date.set_year(fmt::format("{:04d}", date_time.date.year));
  auto& time = *data.mutable_date_time()->mutable_time();
  time.set_hour(fmt::format("{:02d}", date_time.time.hour));
  time.set_minute(fmt::format("{:02d}", date_time.time.minute));
  time.set_second(fmt::format("{:02d}", date_time.time.second));
  return reply;
}

SelvantoGetMassCpuReply selvanto_mass_cpu_to_grpc(const sdk::selvanto::MassCpuInfo& info) {
  SelvantoGetMassCpuReply reply;
  auto& out = *reply.mutable_data()->mutable_infos();
  out.set_program_version(info.program_version);
  out.set_serial_number(info.serial_number);
  out.set_datetime(info.datetime);
  out.set_port_status(port_status_to_proto(info.port_status));
  out.set_collective_opening(fmt::format("{:d}", info.collective_opening));
  out.set_collective_closuring(fmt::format("{:d}", info.collective_closuring));
  out.set_installation_type(fmt::format("{:d}", info.installation_type));
  fill_error_flags(info.error_flags, *out.mutable_error_flags());
  return reply;
}

SelvantoGetMassRcReply selvanto_mass_rc_to_grpc(const sdk::selvanto::MassRcInfo& info) {
  SelvantoGetMassRcReply reply;
  auto& out = *reply.mutable_data()->mutable_infos();
  out.set_serial_number(info.serial_number);
  out.set_firmware_version(info.firmware_version);
  out.set_sha_256(info.sha_256);
  out.set_number_of_shutdowns(static_cast<std::int32_t>(info.number_of_shutdowns));
  out.set_number_of_initializations(static_cast<std::int32_t>(info.number_of_initializations));
  out.set_number_of_commands(static_cast<std::int32_t>(info.number_of_commands));
  fill_error_flags(info.error_flags, *out.mutable_error_flags());
  return reply;
}

SelvantoGetConsumerUnitsReply selvanto_consumer_units_to_grpc(const std::list<sdk::selvanto::ConsumerUnitInfo>& units) {
  SelvantoGetConsumerUnitsReply reply;
  for (const auto& unit : units) {
    auto& out = *reply.mutable_data()->add_infos();
    fill_unit(unit, "{:1.2f}", out);
    out.set_position(unit.position);
    for (const auto& electric : unit.electric_units) fill_electric_units(electric, "{:1.2f}", *out.add_eletric_units());
  }
  return reply;
}

SelvantoGetRcReadingReply selvanto_rc_reading_to_grpc(const sdk::selvanto::RcReadingInfo& info,
                                                      const SelvantoHeader& header) {
  SelvantoGetRcReadingReply reply;
  auto& data = *reply.mutable_data();
  fill_selvanto_header(header, *data.mutable_header());
  auto& out = *data.mutable_infos();
  out.set_date_time(info.date_time);
  out.set_cpu_serial_number(info.cpu_serial_number);
  out.set_search_meter_state(fmt::format("{:d}", info.search_meter_state));
  out.mutable_external_sensor_state()->set_sensor_state(open_closed_to_proto(info.external_sensor_state.sensor_state));
  out.mutable_external_sensor_state()->set_sensor_state_changes(
      with_change_to_proto(info.external_sensor_state.sensor_state_changes));
  fill_error_flags(info.cpu_flags, *out.mutable_cpu_flags());
  out.set_voltage_detection(fmt::format("{:d}", info.voltage_detection));
  for (const auto& unit : info.meters) {
    auto& meter = *out.add_meters();
    fill_unit(unit, "{:1.1f}", meter);
    meter.set_position(fmt::format("{:d}", unit.position));
    for (const auto& electric : unit.electric_units) fill_electric_units(electric, "{:1.1f}", *meter.add_meter_infos());
  }
  return reply;
}

SelvantoGetWifiPasswordReply selvanto_wifi_password_to_grpc(const std::string& password, const SelvantoHeader& header) {
  SelvantoGetWifiPasswordReply reply;
  fill_selvanto_header(header, *reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_wifi_password(password);
  return reply;
}

SelvantoGetWifiSSidReply selvanto_wifi_ssid_to_grpc(const std::string& ssid, const SelvantoHeader& header) {
  SelvantoGetWifiSSidReply reply;
  fill_selvanto_header(header, *reply.mutable_data()->mutable_header());
  reply.mutable_data()->set_wifi_ssid(ssid);
  return reply;
}

}  // namespace tvx::selvanto
