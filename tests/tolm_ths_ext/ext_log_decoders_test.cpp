// The extended log and status answers decoded from bytes alone: positions,
// text forms and code mappings, with the meter's odd codes.
#include "controller/tolm_ths_ext/ext_log_decoders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "controller/tolm_ths_ext/ext_answer_codes.h"
#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"

namespace {

using namespace tvx::tolm_ths::ext;

// The answer's data as the client hands it over: frame bytes 7 to 257.
class Answer {
 public:
  Answer() : bytes_(251, 0) {}
  Answer& at(std::size_t position, std::initializer_list<std::uint8_t> values) {
    for (auto v : values) bytes_.at(position++) = v;
    return *this;
  }
  Answer& text(std::size_t position, const std::string& s) {
    for (char c : s) bytes_.at(position++) = static_cast<std::uint8_t>(c);
    return *this;
  }
  sdk::ByteBuffer reader() const { return sdk::ByteBuffer(bytes_.data(), bytes_.size()); }

 private:
  std::vector<std::uint8_t> bytes_;
};

TEST(ExtAnswerCodes, MappingsOfTheMeterCodes) {
  struct Case {
    std::int32_t got, want;
  };
  const Case cases[] = {
      {ths_ext_code_a(0), 1},
      {ths_ext_code_a(3), 4},
      {ths_ext_code_a(4), 0},
      {ths_ext_code_a(0x100), 1},
      {ths_ext_code_b(0xA1), 1},
      {ths_ext_code_b(0x01), 2},
      {ths_ext_code_b(0x21), 0},
      {ths_ext_code_b(0), 0},
      {register_mode(1), 1},
      {register_mode(3), 2},
      {register_mode(2), 0},
      {reactive_led_mode(2), 3},
      {reactive_led_mode(3), 0},
      {reactive_led_mode(8), 6},
      {reactive_led_mode(9), 0},
      {application_command(0), 0},
      {application_command(0xFFFFFFFF), 1},
      {application_command(0xAA55AA55), 2},
      {bootloader_response(0xAA550003), 0},
      {bootloader_response(0xAA558000), 11},
      {on_off(2), 0},
      {bit_on_off(0x10, 4), 1},
      {bit_on_off(0x10, 3), 2},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;
}

TEST(ExtAnswerCodes, InmetroRequestCodesRefuseUnknownValues) {
  EXPECT_EQ(inmetro_log_position_code(1), 0);
  EXPECT_EQ(inmetro_log_position_code(4), 3);
  EXPECT_EQ(inmetro_log_type_code(1), 0xA1);
  EXPECT_EQ(inmetro_log_type_code(2), 0x01);
  EXPECT_THROW(inmetro_log_position_code(0), TolmThsExtErrorInvalidInmetroLogPositionEnumException);
  EXPECT_THROW(inmetro_log_position_code(5), TolmThsExtErrorInvalidInmetroLogPositionEnumException);
  EXPECT_THROW(inmetro_log_type_code(3), TolmThsExtErrorInvalidInmetroLogTypeEnumException);
}

TEST(ExtLogDecoders, AnalysisLogFieldsAtTheirPositions) {
  Answer a;
  a.at(0, {0x77})  // the repeated selector, not looked at
      .text(1, "THS-1.07")
      .at(33, {0x01, 0x02, 0x03})
      .at(36, {0x00, 0x01, 0xA2, 0xFF})
      .at(52, {0x15, 1, 1, 5, 2, 3, 3, 2, 7})  // info bits, flags and codes
      .at(61, {0x36, 0x50})
      .at(87, {0x31, 0x02, 0x24})  // next billing date, day clamped
      .at(102, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})
      .at(111, {0xFF, 0xFF});
  const Cmd98AD00 c = parse_cmd98ad00(a.reader());
  EXPECT_EQ(c.product_version, "THS-1.07");
  EXPECT_EQ(c.firmware_version, "00066051");
  EXPECT_EQ(c.firmware_crc_calculated, "0001A2FF");
  EXPECT_EQ(c.info_11, 1);
  EXPECT_EQ(c.info_13, 2);
  EXPECT_EQ(c.info_14, 1);
  EXPECT_EQ(c.info_15, 2);
  EXPECT_EQ(c.info_17, 1);
  EXPECT_EQ(c.factory_mode, 1);
  EXPECT_EQ(c.factory_jumper, 2);
  EXPECT_EQ(c.meter_type, 6);
  EXPECT_EQ(c.active_energy_register_mode, 0);  // 2 is no register mode
  EXPECT_EQ(c.reactive_energy_register_mode, 2);
  EXPECT_EQ(c.reactive_led_mode, 0);  // 3 is not used
  EXPECT_EQ(c.auxiliary_led_mode, 3);
  EXPECT_EQ(c.config_mode, 0);  // 7 is no flag
  EXPECT_EQ(c.battery_voltage, "3650");
  EXPECT_EQ(c.next_automatic_billing_date, "29/02/2024");
  EXPECT_EQ(c.systick, "18446744073709551615");
  EXPECT_EQ(c.optical_number_of_failures_op_session_for_locking_session, "65535");
  EXPECT_EQ(c.rf_remaining_senconds_in_locking_session, "0000000000");
}

TEST(ExtLogDecoders, ErrorLogAlwaysThirtyThreeEntries) {
  Answer a;
  a.at(1, {0x00, 0x07, 0x01, 0x2C, 0x00, 0x02}).at(193, {0x00, 0x63});
  const Cmd98AD01 c = parse_cmd98ad01(a.reader());
  ASSERT_EQ(c.entries.size(), 33u);
  EXPECT_EQ(c.entries[0].filenum, "07");
  EXPECT_EQ(c.entries[0].linenum, "300");
  EXPECT_EQ(c.entries[0].index, "02");
  EXPECT_EQ(c.entries[1].filenum, "00");
  EXPECT_EQ(c.entries[32].filenum, "99");
}

TEST(ExtLogDecoders, AlarmsLogNumbersAndTexts) {
  Answer a;
  a.at(1, {0xFF, 0x00, 0x07}).at(4, {0x00, 0x00, 0x00, 0x05}).at(28, {0xFF, 0xFF, 0x0A, 0x05});
  a.at(44, {0xFF, 0xFF, 0xFF, 0xFF});
  const Cmd98AD02 c = parse_cmd98ad02(a.reader());
  EXPECT_EQ(c.current_voltage_without_alarm, 255);
  EXPECT_EQ(c.reverse_current_alarm, 7);
  EXPECT_EQ(c.counter_to_enable, "0000000005");
  EXPECT_EQ(c.counter_reverse_current, 65535);
  EXPECT_EQ(c.reverse_current_threshold, 0x0A05);
  EXPECT_EQ(c.seconds_to_phase_failure, "4294967295");
}

TEST(ExtLogDecoders, DisplayLogIndicatorsCodesAndTexts) {
  Answer a;
  a.at(1, {1, 2, 0x01, 0x02, 9, 5})
      .at(7, {0x01, 0x00, 0x00, 0x80, 0x10})  // l1, reserved, hours
      .at(12, {22, 5, 5})
      .text(15, "1.8.0")
      .text(21, "AB");
  const Cmd98AD03 c = parse_cmd98ad03(a.reader());
  EXPECT_EQ(c.test_mode, 1);
  EXPECT_EQ(c.analysis_mode, 0);
  EXPECT_EQ(c.seconds_counter, 0x0102);
  EXPECT_EQ(c.tariff_number, 9);
  EXPECT_EQ(c.quadrant, 6);
  EXPECT_EQ(c.indicators[0], 1);   // l1
  EXPECT_EQ(c.indicators[1], 2);   // l2
  EXPECT_EQ(c.indicators[31], 1);  // reserved, byte 10 bit 7
  EXPECT_EQ(c.indicators[35], 2);  // minutes
  EXPECT_EQ(c.indicators[36], 1);  // hours
  EXPECT_EQ(c.magnitude, 23);
  EXPECT_EQ(c.module, 0);  // 5 is beyond the modules
  EXPECT_EQ(c.signal_level, 6);
  EXPECT_EQ(c.obis, "1.8.0");
  EXPECT_EQ(c.data, "AB");
}

TEST(ExtLogDecoders, FirmwareUpdateStatusWordsAndIdentifier) {
  Answer a;
  a.at(1, {1, 7, 1, 0xAA, 0x55, 0xAA, 0x55, 0x12, 0x34, 0x56, 0x78, 0xAA, 0x55, 0x00, 0x03})
      .text(20, "IMG")
      .at(36, {0, 0, 0, 5, 128, 0x01, 0x00, 0xFF, 0xFF});
  const Cmd98AD04 c = parse_cmd98ad04(a.reader());
  EXPECT_EQ(c.transfer_enabled, 1);
  EXPECT_EQ(c.transfer_status, 8);
  EXPECT_EQ(c.transfer_type, 2);
  EXPECT_EQ(c.application_command_to_bootloader, 2);
  EXPECT_EQ(c.image_crc_application_commando_to_bootloader, "12345678");
  EXPECT_EQ(c.bootloader_response_to_application, 0);
  EXPECT_EQ(c.image_identifier, "IMG");
  EXPECT_EQ(c.image_size, "0000000005");
  EXPECT_EQ(c.transfer_block_size, 128);
  EXPECT_EQ(c.first_not_transferred_block, 256);
  EXPECT_EQ(c.blocks_quantity, 65535);
}

TEST(ExtLogDecoders, GlobalResetLogControlAndEntry) {
  Answer a;
  a.at(0, {3, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 4})
      .at(13, {0, 0, 0, 0, 2})                       // invalid entry, index 2
      .at(18, {0x10, 0x20, 0x30, 0x31, 0x04, 0x23})  // time then date, day clamped
      .at(28, {0x00, 0x04, 0xD2})
      .at(31, {0, 0, 0, 0, 0, 0, 0, 7})
      .at(111, {0, 0, 0, 1});
  const Cmd9895 c = parse_cmd9895(a.reader());
  EXPECT_EQ(c.selector, 4);
  EXPECT_EQ(c.first_log_index, "0000000001");
  EXPECT_EQ(c.entries_in_use, "0000000004");
  EXPECT_EQ(c.log.is_valid, 2);
  EXPECT_EQ(c.log.index, "0000000002");
  EXPECT_EQ(c.log.date_time, "30/04/2023 10:20:30");
  EXPECT_EQ(c.log.reader_number, "00001234");
  EXPECT_EQ(c.log.energy_a_plus, "07");
  EXPECT_EQ(c.log.dmcr, "0000000001");
}

TEST(ExtLogDecoders, InmetroLogEntry) {
  Answer a;
  a.at(0, {0x03, 0x01, 0x00, 0x0C, 0xF0, 0x0A, 0x20, 0x00, 0xAB, 0x12, 0xAB, 0xCD})
      .at(12, {0x08, 0x30, 0x00, 0x15, 0x06, 0x24})
      .at(18, {0xDE, 0xAD})
      .at(137, {0xEF});
  const Cmd98AB c = parse_cmd98ab(a.reader());
  EXPECT_EQ(c.position, 4);
  EXPECT_EQ(c.type, 2);
  EXPECT_EQ(c.number_of_entrys, "12");
  EXPECT_EQ(c.actual_entry, "10");  // the top four bits dropped
  EXPECT_EQ(c.log_buffer_size, "32");
  EXPECT_EQ(c.command_id, "00AB");
  EXPECT_EQ(c.reader_id, "12ABCD");
  EXPECT_EQ(c.hour, "08:30:00");
  EXPECT_EQ(c.date, "15/06/2024");
  ASSERT_EQ(c.before_values.size(), 120u);
  EXPECT_EQ(c.before_values.substr(0, 4), "DEAD");
  ASSERT_EQ(c.after_values.size(), 120u);
  EXPECT_EQ(c.after_values.substr(118), "EF");
}

}  // namespace
