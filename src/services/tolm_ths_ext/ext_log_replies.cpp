#include "services/tolm_ths_ext/ext_log_replies.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

namespace tvx::tolm_ths::ext {
namespace {

namespace pb = tvx::ext;

// The enum copy: 1 .. last pass, anything else (0 included) is 0.
template <typename Enum>
Enum enum_copy(std::int32_t value, Enum last) {
  return value >= 1 && value <= static_cast<std::int32_t>(last) ? static_cast<Enum>(value) : static_cast<Enum>(0);
}

pb::StandardEnabledDisabledProto flag(std::int32_t value) { return enum_copy(value, pb::DISABLED); }

// The reply with its header texts and `data` selected.
template <typename Reply>
Reply reply_with_header(const Header& header) {
  Reply reply;
  abnt_kit::fill_abnt_response_header(reply, header);
  return reply;
}

// Field number of `l1`, the first of the display log's indicator flags.
constexpr int kFirstIndicatorField = 6;

}  // namespace

pb::TolmThsExtAlarmsLogReply make_ext_alarms_log_reply(const Header& header, const Cmd98AD02& log) {
  auto reply = reply_with_header<pb::TolmThsExtAlarmsLogReply>(header);
  auto& out = *reply.mutable_data()->mutable_alarms_log();
  out.set_current_voltage_without_alarm(log.current_voltage_without_alarm);
  out.set_phase_fail_alarm(log.phase_fail_alarm);
  out.set_reverse_current_alarm(log.reverse_current_alarm);
  out.set_counter_to_enable(log.counter_to_enable);
  out.set_counter_to_clear_current_without_voltage(log.counter_to_clear_current_without_voltage);
  out.set_counter_current_without_voltage(log.counter_current_without_voltage);
  out.set_counter_to_clear_phase_fail(log.counter_to_clear_phase_fail);
  out.set_counter_phase_fail(log.counter_phase_fail);
  out.set_counter_to_clear_reverse_current(log.counter_to_clear_reverse_current);
  out.set_counter_reverse_current(log.counter_reverse_current);
  out.set_reverse_current_threshold(log.reverse_current_threshold);
  out.set_seconds_to_clear_alarms(log.seconds_to_clear_alarms);
  out.set_seconds_to_enable_alarms(log.seconds_to_enable_alarms);
  out.set_seconds_to_current_without_voltage(log.seconds_to_current_without_voltage);
  out.set_seconds_to_phase_failure(log.seconds_to_phase_failure);
  return reply;
}

pb::TolmThsExtAnalysisLogReply make_ext_analysis_log_reply(const Header& header, const Cmd98AD00& log) {
  auto reply = reply_with_header<pb::TolmThsExtAnalysisLogReply>(header);
  auto& out = *reply.mutable_data()->mutable_analysis_log();
  out.set_product_version(log.product_version);
  out.set_firmware_version(log.firmware_version);
  out.set_firmware_crc_calculated(log.firmware_crc_calculated);
  out.set_remaining_bytes_crc_calcule(log.remaining_bytes_crc_calcule);
  out.set_firmware_crc(log.firmware_crc);
  out.set_parameter_crc(log.parameter_crc);
  out.set_info_11(flag(log.info_11));
  out.set_info_13(flag(log.info_13));
  out.set_info_14(flag(log.info_14));
  out.set_info_15(flag(log.info_15));
  out.set_info_17(flag(log.info_17));
  out.set_factory_mode(flag(log.factory_mode));
  out.set_factory_jumper(enum_copy(log.factory_jumper, pb::JUMPER_STATE_CLOSED));
  out.set_meter_type(enum_copy(log.meter_type, pb::THREE_PHASE_4_WIRES_30_200));
  out.set_active_energy_register_mode(enum_copy(log.active_energy_register_mode, pb::RATCHET));
  out.set_reactive_energy_register_mode(enum_copy(log.reactive_energy_register_mode, pb::RATCHET));
  out.set_reactive_led_mode(enum_copy(log.reactive_led_mode, pb::REACTIVE_LED_ENERGY_PULSE));
  out.set_auxiliary_led_mode(enum_copy(log.auxiliary_led_mode, pb::AUXILIAR_LED_REVERSE_FLOW));
  out.set_config_mode(flag(log.config_mode));
  out.set_battery_voltage(log.battery_voltage);
  out.set_battery_low_voltage(flag(log.battery_low_voltage));
  out.set_demanda_button(enum_copy(log.demanda_button, pb::BUTTON_PRESSED));
  out.set_display_button(enum_copy(log.display_button, pb::BUTTON_PRESSED));
  out.set_billing_protection(flag(log.billing_protection));
  out.set_billing_protection_remeaning_time(log.billing_protection_remeaning_time);
  out.set_demand_interval_remeaning_time(log.demand_interval_remeaning_time);
  out.set_billing_counter(log.billing_counter);
  out.set_actual_tariff(log.actual_tariff);
  out.set_day_light_saving_time(flag(log.day_light_saving_time));
  out.set_dst_state(flag(log.dst_state));
  out.set_automatic_billing(flag(log.automatic_billing));
  out.set_billing_day(log.billing_day);
  out.set_billing_hour(log.billing_hour);
  out.set_next_automatic_billing_hour(log.next_automatic_billing_hour);
  out.set_next_automatic_billing_date(log.next_automatic_billing_date);
  out.set_maximum_main_loop_period(log.maximum_main_loop_period);
  out.set_remaining_time_session(log.remaining_time_session);
  out.set_clock_adjustment(flag(log.clock_adjustment));
  out.set_remeaning_time_clock_adjustment(log.remeaning_time_clock_adjustment);
  out.set_reset_counter(log.reset_counter);
  out.set_systick(log.systick);
  out.set_visible_group(log.visible_group);
  out.set_optical_number_of_failures_op_session_for_locking_session(
      log.optical_number_of_failures_op_session_for_locking_session);
  out.set_optical_remaining_senconds_in_locking_session(log.optical_remaining_senconds_in_locking_session);
  out.set_rs485_number_of_failures_op_session_for_locking_session(
      log.rs485_number_of_failures_op_session_for_locking_session);
  out.set_rs485_remaining_senconds_in_locking_session(log.rs485_remaining_senconds_in_locking_session);
  out.set_rf_number_of_failures_op_session_for_locking_session(
      log.rf_number_of_failures_op_session_for_locking_session);
  out.set_rf_remaining_senconds_in_locking_session(log.rf_remaining_senconds_in_locking_session);
  return reply;
}

pb::TolmThsExtDisplayLogReply make_ext_display_log_reply(const Header& header, const Cmd98AD03& log) {
  auto reply = reply_with_header<pb::TolmThsExtDisplayLogReply>(header);
  auto& out = *reply.mutable_data()->mutable_display_log();
  out.set_test_mode(flag(log.test_mode));
  out.set_analysis_mode(flag(log.analysis_mode));
  out.set_seconds_counter(log.seconds_counter);
  out.set_tariff_number(log.tariff_number);
  out.set_quadrant(enum_copy(log.quadrant, pb::ALL_QUADRANTS));
  // The 37 indicator flags are the fields 6 to 42, in the record's order.
  const auto* reflection = out.GetReflection();
  for (std::size_t i = 0; i < kDisplayIndicators; ++i) {
    const auto* field = out.GetDescriptor()->FindFieldByNumber(kFirstIndicatorField + static_cast<int>(i));
    reflection->SetEnumValue(&out, field, flag(log.indicators[i]));
  }
  out.set_magnitude(enum_copy(log.magnitude, pb::DISPLAY_MAGNITUDE_ALL_UNITS));
  out.set_module(enum_copy(log.module, pb::COMMUNICATION_MODULE_RF_PLC_CELL));
  out.set_signal_level(enum_copy(log.signal_level, pb::COMMUNICATION_SIGNAL_LEVEL_NO_CONNECTION));
  out.set_obis(log.obis);
  out.set_data(log.data);
  return reply;
}

pb::TolmThsExtErrorLogReply make_ext_error_log_reply(const Header& header, const Cmd98AD01& log) {
  auto reply = reply_with_header<pb::TolmThsExtErrorLogReply>(header);
  auto& data = *reply.mutable_data();
  for (const ErrorLogEntry& entry : log.entries) {
    auto& out = *data.add_error_log();
    out.set_filenum(entry.filenum);
    out.set_linenum(entry.linenum);
    out.set_index(entry.index);
  }
  return reply;
}

pb::TolmThsExtFirmwareUpdateStatusReply make_ext_firmware_update_status_reply(const Header& header,
                                                                              const Cmd98AD04& status) {
  auto reply = reply_with_header<pb::TolmThsExtFirmwareUpdateStatusReply>(header);
  auto& out = *reply.mutable_data()->mutable_firmware_update_status();
  out.set_transfer_enabled(flag(status.transfer_enabled));
  out.set_transfer_status(enum_copy(status.transfer_status, pb::ACTIVATION_FAILED));
  out.set_transfer_type(enum_copy(status.transfer_type, pb::IMAGE_TRANSFER_TYPE_FAST));
  out.set_application_command_to_bootloader(
      enum_copy(status.application_command_to_bootloader, pb::IMAGE_TRANSFER_APPLICATION_COMMAND_ENABLED));
  out.set_image_crc_application_commando_to_bootloader(status.image_crc_application_commando_to_bootloader);
  out.set_bootloader_response_to_application(
      enum_copy(status.bootloader_response_to_application, pb::BOOTLOADER_INTERNAL_ERROR));
  out.set_image_crc_bootloader_response_to_application(status.image_crc_bootloader_response_to_application);
  out.set_image_identifier(status.image_identifier);
  out.set_image_size(status.image_size);
  out.set_transfer_block_size(status.transfer_block_size);
  out.set_first_not_transferred_block(status.first_not_transferred_block);
  out.set_blocks_quantity(status.blocks_quantity);
  return reply;
}

pb::TolmThsExtGlobalResetLogReadReply make_ext_global_reset_log_read_reply(const Header& header, const Cmd9895& log) {
  auto reply = reply_with_header<pb::TolmThsExtGlobalResetLogReadReply>(header);
  auto& out = *reply.mutable_data()->mutable_global_reset_log_read();
  out.set_selector(enum_copy(log.selector, pb::FROM_LAST));
  out.set_first_log_index(log.first_log_index);
  out.set_last_log_index(log.last_log_index);
  out.set_entries_in_use(log.entries_in_use);
  const GlobalResetLogEntry& in = log.log;
  auto& entry = *out.mutable_log();
  entry.set_is_valid(flag(in.is_valid));
  entry.set_index(in.index);
  entry.set_date_time(in.date_time);
  entry.set_global_resets_counter(in.global_resets_counter);
  entry.set_reader_number(in.reader_number);
  entry.set_energy_a_plus(in.energy_a_plus);
  entry.set_demand_a_plus(in.demand_a_plus);
  entry.set_energy_a_less(in.energy_a_less);
  entry.set_demand_a_less(in.demand_a_less);
  entry.set_energy_rq1(in.energy_rq1);
  entry.set_demand_rq1(in.demand_rq1);
  entry.set_energy_rq2(in.energy_rq2);
  entry.set_demand_rq2(in.demand_rq2);
  entry.set_energy_rq3(in.energy_rq3);
  entry.set_demand_rq3(in.demand_rq3);
  entry.set_energy_rq4(in.energy_rq4);
  entry.set_demand_rq4(in.demand_rq4);
  entry.set_ufer(in.ufer);
  entry.set_dmcr(in.dmcr);
  return reply;
}

pb::TolmThsExtInmetroLogReply make_ext_inmetro_log_reply(const Header& header, const Cmd98AB& entry) {
  auto reply = reply_with_header<pb::TolmThsExtInmetroLogReply>(header);
  auto& out = *reply.mutable_data()->mutable_inmetro_log();
  out.set_position(enum_copy(entry.position, pb::INMETRO_LOG_POSITION_LAST));
  out.set_type(enum_copy(entry.type, pb::FIRMWARE_MODIFICATION));
  out.set_number_of_entrys(entry.number_of_entrys);
  out.set_actual_entry(entry.actual_entry);
  out.set_log_buffer_size(entry.log_buffer_size);
  out.set_command_id(entry.command_id);
  out.set_reader_id(entry.reader_id);
  out.set_hour(entry.hour);
  out.set_date(entry.date);
  out.set_before_values(entry.before_values);
  out.set_after_values(entry.after_values);
  return reply;
}

}  // namespace tvx::tolm_ths::ext
