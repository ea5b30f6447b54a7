#include "controller/tolm_ths_ext/ext_log_decoders.h"

#include <fmt/format.h>

#include "controller/tolm_ths_ext/ext_answer_codes.h"

namespace tvx::tolm_ths::ext {
namespace {

// n bytes taken as characters up to the first zero byte; all n are consumed.
std::string zero_ended_text(sdk::ByteBuffer& r, std::size_t n) {
  std::string text;
  bool ended = false;
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = r.get_u8();
    if (c == 0) ended = true;
    if (!ended) text.push_back(static_cast<char>(c));
  }
  return text;
}

// The byte 0 that repeats the selector is not looked at.
void skip_selector(sdk::ByteBuffer& r) { r.skip(1); }

constexpr std::uint32_t kMetering = 6;        // metering topologies
constexpr std::uint32_t kAuxiliarLed = 3;     // auxiliary LED modes
constexpr std::uint32_t kPair = 2;            // jumper, buttons, transfer type
constexpr std::uint32_t kQuadrants = 6;       // none, 1-4, all
constexpr std::uint32_t kMagnitudes = 23;     // no unit ... all units
constexpr std::uint32_t kModules = 5;         // none, RF, PLC, cellular, all
constexpr std::uint32_t kSignalLevels = 6;    // levels 0-4, no connection
constexpr std::uint32_t kTransferStates = 8;  // not initiated ... activation failed
constexpr std::uint32_t kLogControls = 4;     // first, next, previous, last
constexpr unsigned kAnalysisInfoBits = 5;     // info_11 .. info_17
constexpr std::size_t kIndicatorBytes = 5;    // 37 indicator bits in bytes 7..11
constexpr std::uint16_t kActualEntryBits = 0x0FFF;
constexpr std::size_t kValuesBytes = 60;  // before and after values of an Inmetro entry

}  // namespace

Cmd98AD00 parse_cmd98ad00(sdk::ByteBuffer r) {
  Cmd98AD00 c;
  skip_selector(r);
  c.product_version = zero_ended_text(r, 32);
  c.firmware_version = r.get_u24_text();
  c.firmware_crc_calculated = r.get_u32_hex();
  c.remaining_bytes_crc_calcule = r.get_u32_hex();
  c.firmware_crc = r.get_u32_hex();
  c.parameter_crc = r.get_u32_hex();
  const auto infos = r.get_u8();
  std::int32_t* info_flags[kAnalysisInfoBits] = {&c.info_11, &c.info_13, &c.info_14, &c.info_15, &c.info_17};
  for (unsigned bit = 0; bit < kAnalysisInfoBits; ++bit) *info_flags[bit] = bit_on_off(infos, bit);
  c.factory_mode = on_off(r.get_u8());
  c.factory_jumper = plus_one(r.get_u8(), kPair);
  c.meter_type = plus_one(r.get_u8(), kMetering);
  c.active_energy_register_mode = register_mode(r.get_u8());
  c.reactive_energy_register_mode = register_mode(r.get_u8());
  c.reactive_led_mode = reactive_led_mode(r.get_u8());
  c.auxiliary_led_mode = plus_one(r.get_u8(), kAuxiliarLed);
  c.config_mode = on_off(r.get_u8());
  c.battery_voltage = r.get_bcd_u16_text();
  c.battery_low_voltage = on_off(r.get_u8());
  c.demanda_button = plus_one(r.get_u8(), kPair);
  c.display_button = plus_one(r.get_u8(), kPair);
  c.billing_protection = on_off(r.get_u8());
  c.billing_protection_remeaning_time = r.get_u32_hex();
  c.demand_interval_remeaning_time = r.get_u32_hex();
  c.billing_counter = r.get_u32_hex();
  c.actual_tariff = r.get_bcd_u8_text();
  c.day_light_saving_time = on_off(r.get_u8());
  c.dst_state = on_off(r.get_u8());
  c.automatic_billing = on_off(r.get_u8());
  c.billing_day = r.get_bcd_u8_text();
  c.billing_hour = r.get_bcd_u8_text();
  c.next_automatic_billing_hour = r.get_hour_minute_text();
  c.next_automatic_billing_date = r.get_date_text();
  c.maximum_main_loop_period = r.get_u32_hex();
  c.remaining_time_session = r.get_bcd_u16_text();
  c.clock_adjustment = on_off(r.get_u8());
  c.remeaning_time_clock_adjustment = r.get_bcd_u8_text();
  c.reset_counter = r.get_u32_hex();
  c.systick = r.get_u64_text();
  c.visible_group = r.get_bcd_u8_text();
  c.optical_number_of_failures_op_session_for_locking_session = r.get_u16_text();
  c.optical_remaining_senconds_in_locking_session = r.get_u32_text();
  c.rs485_number_of_failures_op_session_for_locking_session = r.get_u16_text();
  c.rs485_remaining_senconds_in_locking_session = r.get_u32_text();
  c.rf_number_of_failures_op_session_for_locking_session = r.get_u16_text();
  c.rf_remaining_senconds_in_locking_session = r.get_u32_text();
  return c;
}

Cmd98AD01 parse_cmd98ad01(sdk::ByteBuffer r) {
  Cmd98AD01 c;
  skip_selector(r);
  for (auto& entry : c.entries) {
    entry.filenum = r.get_u16_text();
    entry.linenum = r.get_u16_text();
    entry.index = r.get_u16_text();
  }
  return c;
}

Cmd98AD02 parse_cmd98ad02(sdk::ByteBuffer r) {
  Cmd98AD02 c;
  skip_selector(r);
  c.current_voltage_without_alarm = r.get_u8();
  c.phase_fail_alarm = r.get_u8();
  c.reverse_current_alarm = r.get_u8();
  c.counter_to_enable = r.get_u32_text();
  c.counter_to_clear_current_without_voltage = r.get_u32_text();
  c.counter_current_without_voltage = r.get_u32_text();
  c.counter_to_clear_phase_fail = r.get_u32_text();
  c.counter_phase_fail = r.get_u32_text();
  c.counter_to_clear_reverse_current = r.get_u32_text();
  c.counter_reverse_current = r.get_u16_be();
  c.reverse_current_threshold = r.get_u16_be();
  c.seconds_to_clear_alarms = r.get_u32_text();
  c.seconds_to_enable_alarms = r.get_u32_text();
  c.seconds_to_current_without_voltage = r.get_u32_text();
  c.seconds_to_phase_failure = r.get_u32_text();
  return c;
}

Cmd98AD03 parse_cmd98ad03(sdk::ByteBuffer r) {
  Cmd98AD03 c;
  skip_selector(r);
  c.test_mode = on_off(r.get_u8());
  c.analysis_mode = on_off(r.get_u8());
  c.seconds_counter = r.get_u16_be();
  c.tariff_number = r.get_u8();
  c.quadrant = plus_one(r.get_u8(), kQuadrants);
  // Each indicator from its own bit, bit 0 of byte 7 first; the last three
  // bits of byte 11 are not used.
  std::size_t flag = 0;
  for (std::size_t byte = 0; byte < kIndicatorBytes; ++byte) {
    const auto bits = r.get_u8();
    for (unsigned bit = 0; bit < 8 && flag < kDisplayIndicators; ++bit) c.indicators[flag++] = bit_on_off(bits, bit);
  }
  c.magnitude = plus_one(r.get_u8(), kMagnitudes);
  c.module = plus_one(r.get_u8(), kModules);
  c.signal_level = plus_one(r.get_u8(), kSignalLevels);
  c.obis = zero_ended_text(r, 6);
  c.data = zero_ended_text(r, 8);
  return c;
}

Cmd98AD04 parse_cmd98ad04(sdk::ByteBuffer r) {
  Cmd98AD04 c;
  skip_selector(r);
  c.transfer_enabled = on_off(r.get_u8());
  c.transfer_status = plus_one(r.get_u8(), kTransferStates);
  c.transfer_type = plus_one(r.get_u8(), kPair);
  c.application_command_to_bootloader = application_command(r.get_u32_be());
  c.image_crc_application_commando_to_bootloader = r.get_u32_hex();
  c.bootloader_response_to_application = bootloader_response(r.get_u32_be());
  c.image_crc_bootloader_response_to_application = r.get_u32_hex();
  c.image_identifier = zero_ended_text(r, 16);
  c.image_size = r.get_u32_text();
  c.transfer_block_size = r.get_u8();
  c.first_not_transferred_block = r.get_u16_be();
  c.blocks_quantity = r.get_u16_be();
  return c;
}

Cmd9895 parse_cmd9895(sdk::ByteBuffer r) {
  Cmd9895 c;
  c.selector = plus_one(r.get_u8(), kLogControls);
  c.first_log_index = r.get_u32_text();
  c.last_log_index = r.get_u32_text();
  c.entries_in_use = r.get_u32_text();
  GlobalResetLogEntry& e = c.log;
  e.is_valid = on_off(r.get_u8());
  e.index = r.get_u32_text();
  e.date_time = r.get_date_time_text();  // time, then date
  e.global_resets_counter = r.get_u32_text();
  e.reader_number = r.get_u24_text();
  // Seven registers: a 64-bit energy, then a 32-bit demand.
  std::string* registers[] = {&e.energy_a_plus, &e.demand_a_plus, &e.energy_a_less, &e.demand_a_less, &e.energy_rq1,
                              &e.demand_rq1,    &e.energy_rq2,    &e.demand_rq2,    &e.energy_rq3,    &e.demand_rq3,
                              &e.energy_rq4,    &e.demand_rq4,    &e.ufer,          &e.dmcr};
  for (std::size_t i = 0; i < std::size(registers); i += 2) {
    *registers[i] = r.get_u64_text();
    *registers[i + 1] = r.get_u32_text();
  }
  return c;
}

Cmd98AB parse_cmd98ab(sdk::ByteBuffer r) {
  Cmd98AB c;
  c.position = ths_ext_code_a(r.get_u8());
  c.type = ths_ext_code_b(r.get_u8());
  c.number_of_entrys = r.get_u16_text();
  c.actual_entry = fmt::format("{:02d}", r.get_u16_be() & kActualEntryBits);
  c.log_buffer_size = r.get_u8_text();
  c.command_id = r.get_u16_hex();
  c.reader_id = r.get_u24_hex();
  c.hour = r.get_time_text();
  c.date = r.get_date_text();
  c.before_values = r.get_hex_text_n(kValuesBytes);
  c.after_values = r.get_hex_text_n(kValuesBytes);
  return c;
}

}  // namespace tvx::tolm_ths::ext
