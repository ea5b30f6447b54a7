#pragma once
// What the Tolm THS extended log and status readings decode from the meter's
// answers: texts in the forms the replies carry, enumeration fields as the
// reply enumeration's number (0 is its unknown value), raw 8- and 16-bit
// quantities as small unsigned numbers. Members follow the reply fields.
#include <array>
#include <cstdint>
#include <string>

namespace tvx::tolm_ths {

// The entry of GetInmetroLog: position 1 first, 2 next, 3 previous, 4 last;
// type 1 parameter modification, 2 firmware modification.
struct GetInmetroLogCtx {
  std::uint8_t position = 0;
  std::uint8_t type = 0;
};

}  // namespace tvx::tolm_ths

namespace tvx::tolm_ths::ext {

// Sub-code 0xAD, selector 0x00.
struct Cmd98AD00 {
  std::string product_version;
  std::string firmware_version;
  std::string firmware_crc_calculated;
  std::string remaining_bytes_crc_calcule;
  std::string firmware_crc;
  std::string parameter_crc;
  std::int32_t info_11 = 0;
  std::int32_t info_13 = 0;
  std::int32_t info_14 = 0;
  std::int32_t info_15 = 0;
  std::int32_t info_17 = 0;
  std::int32_t factory_mode = 0;
  std::int32_t factory_jumper = 0;
  std::int32_t meter_type = 0;
  std::int32_t active_energy_register_mode = 0;
  std::int32_t reactive_energy_register_mode = 0;
  std::int32_t reactive_led_mode = 0;
  std::int32_t auxiliary_led_mode = 0;
  std::int32_t config_mode = 0;
  std::string battery_voltage;
  std::int32_t battery_low_voltage = 0;
  std::int32_t demanda_button = 0;
  std::int32_t display_button = 0;
  std::int32_t billing_protection = 0;
  std::string billing_protection_remeaning_time;
  std::string demand_interval_remeaning_time;
  std::string billing_counter;
  std::string actual_tariff;
  std::int32_t day_light_saving_time = 0;
  std::int32_t dst_state = 0;
  std::int32_t automatic_billing = 0;
  std::string billing_day;
  std::string billing_hour;
  std::string next_automatic_billing_hour;
  std::string next_automatic_billing_date;
  std::string maximum_main_loop_period;
  std::string remaining_time_session;
  std::int32_t clock_adjustment = 0;
  std::string remeaning_time_clock_adjustment;
  std::string reset_counter;
  std::string systick;
  std::string visible_group;
  std::string optical_number_of_failures_op_session_for_locking_session;
  std::string optical_remaining_senconds_in_locking_session;
  std::string rs485_number_of_failures_op_session_for_locking_session;
  std::string rs485_remaining_senconds_in_locking_session;
  std::string rf_number_of_failures_op_session_for_locking_session;
  std::string rf_remaining_senconds_in_locking_session;
};

// Sub-code 0xAD, selector 0x01: always 33 entries, so no reply can index
// past the end.
struct ErrorLogEntry {
  std::string filenum;
  std::string linenum;
  std::string index;
};
inline constexpr std::size_t kErrorLogEntries = 33;
struct Cmd98AD01 {
  std::array<ErrorLogEntry, kErrorLogEntries> entries;
};

// Sub-code 0xAD, selector 0x02.
struct Cmd98AD02 {
  std::uint8_t current_voltage_without_alarm = 0;
  std::uint8_t phase_fail_alarm = 0;
  std::uint8_t reverse_current_alarm = 0;
  std::string counter_to_enable;
  std::string counter_to_clear_current_without_voltage;
  std::string counter_current_without_voltage;
  std::string counter_to_clear_phase_fail;
  std::string counter_phase_fail;
  std::string counter_to_clear_reverse_current;
  std::uint16_t counter_reverse_current = 0;
  std::uint16_t reverse_current_threshold = 0;
  std::string seconds_to_clear_alarms;
  std::string seconds_to_enable_alarms;
  std::string seconds_to_current_without_voltage;
  std::string seconds_to_phase_failure;
};

// Sub-code 0xAD, selector 0x03. The 37 indicator flags stand in the order of
// the reply's fields 6 to 42 (l1 ... hours).
inline constexpr std::size_t kDisplayIndicators = 37;
struct Cmd98AD03 {
  std::int32_t test_mode = 0;
  std::int32_t analysis_mode = 0;
  std::uint16_t seconds_counter = 0;
  std::uint8_t tariff_number = 0;
  std::int32_t quadrant = 0;
  std::array<std::int32_t, kDisplayIndicators> indicators{};
  std::int32_t magnitude = 0;
  std::int32_t module = 0;
  std::int32_t signal_level = 0;
  std::string obis;
  std::string data;
};

// Sub-code 0xAD, selector 0x04.
struct Cmd98AD04 {
  std::int32_t transfer_enabled = 0;
  std::int32_t transfer_status = 0;
  std::int32_t transfer_type = 0;
  std::int32_t application_command_to_bootloader = 0;
  std::string image_crc_application_commando_to_bootloader;
  std::int32_t bootloader_response_to_application = 0;
  std::string image_crc_bootloader_response_to_application;
  std::string image_identifier;
  std::string image_size;
  std::uint8_t transfer_block_size = 0;
  std::uint16_t first_not_transferred_block = 0;
  std::uint16_t blocks_quantity = 0;
};

// Sub-code 0x95: the log's control data and the one entry of this answer.
struct GlobalResetLogEntry {
  std::int32_t is_valid = 0;
  std::string index;
  std::string date_time;
  std::string global_resets_counter;
  std::string reader_number;
  std::string energy_a_plus;
  std::string demand_a_plus;
  std::string energy_a_less;
  std::string demand_a_less;
  std::string energy_rq1;
  std::string demand_rq1;
  std::string energy_rq2;
  std::string demand_rq2;
  std::string energy_rq3;
  std::string demand_rq3;
  std::string energy_rq4;
  std::string demand_rq4;
  std::string ufer;
  std::string dmcr;
};
struct Cmd9895 {
  std::int32_t selector = 0;
  std::string first_log_index;
  std::string last_log_index;
  std::string entries_in_use;
  GlobalResetLogEntry log;
};

// Sub-code 0xAB.
struct Cmd98AB {
  std::int32_t position = 0;
  std::int32_t type = 0;
  std::string number_of_entrys;
  std::string actual_entry;
  std::string log_buffer_size;
  std::string command_id;
  std::string reader_id;
  std::string hour;
  std::string date;
  std::string before_values;
  std::string after_values;
};

}  // namespace tvx::tolm_ths::ext
