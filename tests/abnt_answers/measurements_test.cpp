// Fiscal page, measurement parameters and mass-memory billing configuration.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "abnt/abnt_exceptions.h"
#include "abnt/answers/abnt14522.h"
#include "reply_frame.h"

namespace {

using abnt_test::ReplyFrame;
using sdk::abnt::Abnt14522;
using sdk::abnt::AbntParserError;

ReplyFrame fiscal_page() {
  ReplyFrame f(0x14);
  f.set_float_le(11, 220.5f).set_float_le(15, 221.25f).set_float_le(19, 219.0f);
  f.set_float_le(23, 381.0f).set_float_le(27, 382.0f).set_float_le(31, 383.0f);
  f.set_float_le(35, 8.0f).set_float_le(39, 2.0f).set_float_le(43, 4.0f).set_float_le(47, 0.5f);
  f.set_float_le(51, 1.0f).set_float_le(63, 3.25f);
  f.set_float_le(67, -0.5f).set_float_le(79, 1.5f);
  f.set_float_le(83, 2.25f).set_float_le(95, 9.0f);
  f.fill(99, 130, 0xEE);
  f.set_float_le(131, 0.92f).set_float_le(143, 0.875f);
  f.set(147, {'g', 'v', 'x', 'g'});
  f.set_float_le(151, 0.5f).set_float_le(163, 0.99f);
  f.set_float_le(167, 120.0f).set_float_le(171, 240.0f).set_float_le(175, 360.0f);
  f.set_float_le(179, 36.6f).set_float_le(183, 60.0f);
  f.fill(187, 196, 0xEE);
  f.set_float_le(197, 1.0f).set_float_le(201, 121.0f).set_float_le(205, 241.0f);
  f.set_float_le(209, 30.0f).set_float_le(213, 31.0f).set_float_le(217, 32.0f);
  return f;
}

TEST(FiscalPage, ValuesUnitsAndApparentPower) {
  Abnt14522 abnt;
  ReplyFrame f = fiscal_page();
  const auto c = abnt.execute_cmd14(f.reader());
  EXPECT_EQ(c.voltage_a, "220.50 V");
  EXPECT_EQ(c.voltage_c, "219.00 V");
  EXPECT_EQ(c.line_voltage_ca, "383.00 V");
  EXPECT_EQ(c.current_a, "8.00 A");
  EXPECT_EQ(c.current_neutral, "0.50 A");
  EXPECT_EQ(c.active_power_a, "1.00 kW");
  EXPECT_EQ(c.active_power_b, "0.00 kW");
  EXPECT_EQ(c.active_power_abc, "3.25 kW");
  EXPECT_EQ(c.reactive_power_a, "-0.50 kVAr");
  EXPECT_EQ(c.square_apparent_power_abc, "9.00 kVA");
  EXPECT_EQ(c.power_factor_a, "0.92");
  EXPECT_EQ(c.power_factor_abc, "0.88");
  EXPECT_EQ(c.reactive_characteristic_a, 1);
  EXPECT_EQ(c.reactive_characteristic_b, 0);
  EXPECT_EQ(c.reactive_characteristic_c, 2);
  EXPECT_EQ(c.power_factor_rms_abc, "0.99");
  EXPECT_EQ(c.phase_angle_bc, "240.00 °");
  EXPECT_EQ(c.temperature, "36.60 °C");
  EXPECT_EQ(c.frequency, "60.00 Hz");
  EXPECT_EQ(c.voltage_angle_phase_c, "241.00");
  EXPECT_EQ(c.vi_angle_b, "31.00 °");
  EXPECT_FLOAT_EQ(c.fvi_angle_ca, 32.0f);
  EXPECT_EQ(c.apparent_power_a, "1.76 kVA");  // 220.5 V x 8 A
  EXPECT_EQ(c.apparent_power_b, "0.44 kVA");
  EXPECT_EQ(c.apparent_power_abc, "3.08 kVA");  // 1.764 + 0.4425 + 0.876
}

TEST(FiscalPage, ANotANumberPhaseIsLeftOutOfTheTotal) {
  Abnt14522 abnt;
  ReplyFrame f = fiscal_page();
  f.set_float_le(15, std::numeric_limits<float>::quiet_NaN());
  const auto c = abnt.execute_cmd14(f.reader());
  EXPECT_EQ(c.voltage_b, "nan V");
  EXPECT_EQ(c.apparent_power_b, "nan kVA");
  EXPECT_EQ(c.apparent_power_abc, "2.64 kVA");  // phases A and C only
  EXPECT_TRUE(std::isnan(c.fvoltage_b));
}

TEST(FiscalPage, AllZeroAnswer) {
  Abnt14522 abnt;
  ReplyFrame f(0x14);
  const auto c = abnt.execute_cmd14(f.reader());
  EXPECT_EQ(c.voltage_a, "0.00 V");
  EXPECT_EQ(c.apparent_power_abc, "0.00 kVA");
  EXPECT_EQ(c.reactive_characteristic_abc, 2);
}

ReplyFrame measurement_parameters() {
  ReplyFrame f(0x80);
  f.set(5, {0x23, 0x10, 0x03, 0x21, 0x30, 0x00, 0xEE, 0x07});
  for (std::size_t i = 0; i < 64; ++i) {
    const std::size_t minute = i % 8 * 5;
    f.set(13 + 2 * i, {static_cast<uint8_t>(i / 8), static_cast<uint8_t>(minute / 10 * 16 + minute % 10)});
  }
  f.set(141, {0x00, 0x00, 0x01, 0x00, 0x00, 0x02});  // Ke
  f.set(159, {0x12, 0x34, 0x56, 0x00, 0x10, 0x00});  // Tc
  f.set(165, {0x02, 0x04, 0x00, 0x00, 0x07, 0x00, 0x00, 0x08, 0x09, 0xEE});
  f.set(175, {0x06, 0x00, 0x25, 0x61, 0x00, 0x00, 0x23, 0x59});
  f.set(183, {0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01});
  f.set(191, {0x01, 0x00, 0x05, 0x07, 0x14});
  f.set(196, {0x00, 0x00, 0x03, 0x00, 0x00, 0x04});  // Kp
  f.set(202, {'C', 'O', 'N', 'S', 'U', 'M', 'E', 'R', '-', '0', '0', '0', '4', '2'});
  return f;
}

TEST(MeasurementParameters, EveryGroupOfFields) {
  Abnt14522 abnt;
  ReplyFrame f = measurement_parameters();
  const auto c = abnt.execute_cmd80(f.reader());
  EXPECT_EQ(c.totalisers_1st_ch.mode, 3);
  EXPECT_EQ(c.totalisers_1st_ch.decimal_places, 2);
  EXPECT_EQ(c.demand_1st_ch.decimal_places, 1);
  EXPECT_EQ(c.demand_2nd_ch.mode, 1);
  EXPECT_EQ(c.totalisers_3rd_ch.decimal_places, 3);
  EXPECT_EQ(c.universal_time_post_condition, 0x07);
  using sdk::abnt::AbntDayType;
  EXPECT_EQ(c.tariff_begin_text(AbntDayType::sunday, 0, 0), "00:00");
  EXPECT_EQ(c.tariff_begin_text(AbntDayType::sunday, 0, 1), "00:05");
  EXPECT_EQ(c.tariff_begin_text(AbntDayType::sunday, 3, 1), "00:35");
  EXPECT_EQ(c.tariff_begin_text(AbntDayType::monday, 0, 0), "01:00");
  EXPECT_EQ(c.tariff_begin_text(AbntDayType::holidays, 3, 1), "07:35");
  EXPECT_EQ(c.ke.numerator, 1u);
  EXPECT_EQ(c.ke.denominator, 2u);
  EXPECT_EQ(c.tc.numerator, 123456u);
  EXPECT_EQ(c.tc.denominator, 1000u);
  EXPECT_EQ(c.active_energy_mode, 2);
  EXPECT_EQ(c.reactive_energy_mode, 0) << "4 is no energy mode";
  EXPECT_EQ(c.reactive_ke.numerator, 7u);
  EXPECT_EQ(c.reactive_ke.denominator, 8u);
  EXPECT_EQ(c.display_magnitudes_exhibition_time, 0x09);
  EXPECT_EQ(c.tariff_d_begin_time, (std::array<std::string, 4>{"06:00", "25:61", "00:00", "23:59"}))
      << "written even for an impossible time";
  EXPECT_EQ(c.tariff_d_begin[3].minute, 59);
  EXPECT_EQ(c.universal_time_post_conditions, (std::array<int32_t, 8>{1, 0, 2, 1, 1, 1, 1, 0}));
  EXPECT_EQ(c.dst_universal_post_behavior, 2);
  EXPECT_EQ(c.billing_qualifier, 1);
  EXPECT_EQ(c.instantaneous_magnitudes, 2);
  EXPECT_EQ(c.connection_type, 7);
  EXPECT_EQ(c.user_output, 4);
  EXPECT_EQ(c.user_output_extended, 2);
  EXPECT_EQ(c.kp.denominator, 4u);
  EXPECT_EQ(c.consumer_code, "CONSUMER-00042");
}

TEST(MeasurementParameters, RefusedBytes) {
  Abnt14522 abnt;
  for (auto [at, value] : std::initializer_list<std::pair<std::size_t, uint8_t>>{
           {5, 0x04}, {10, 0x1F}, {191, 0x02}, {192, 0x02}, {194, 0x08}, {195, 0x25}}) {
    ReplyFrame f = measurement_parameters();
    f[at] = value;
    EXPECT_THROW(abnt.execute_cmd80(f.reader()), AbntParserError) << "byte " << at;
  }
}

TEST(MassMemoryConfiguration, FieldsAndTheReaderLeftAfterByte48) {
  Abnt14522 abnt;
  ReplyFrame f(0x98);
  f.set(5, {'R', 0x4C, 0xEE, 0x01, 0x02, 0x03, 0x04});
  f.set_u32(12, 0x0A0B0C0D).set_u32(16, 1).set_u32(20, 2).set_u32(24, 0xFFFFFFFF);
  f.set(28, {0x12, 0x34, 0x05, 0x06}).set_u32(32, 7);
  f.set(36, {0x08, 0x09, 0x0A, 0xBE, 0xEF, 0xEE, 0x01, 0x25, 0x23});
  f.set_u32(45, 0xCAFEBABE);
  sdk::ByteBuffer reader = f.reader(7);
  const auto c = abnt.execute_cmd98_4c(reader);
  EXPECT_EQ(reader.position(), 49u);
  EXPECT_EQ(c.byte_8, 1);
  EXPECT_EQ(c.byte_11, 4);
  EXPECT_EQ(c.word_12, 0x0A0B0C0Du);
  EXPECT_EQ(c.word_24, 0xFFFFFFFFu);
  EXPECT_EQ(c.half_28, 0x1234);
  EXPECT_EQ(c.byte_31, 6);
  EXPECT_EQ(c.word_32, 7u);
  EXPECT_EQ(c.byte_38, 0x0A);
  EXPECT_EQ(c.half_39, 0xBEEF);
  EXPECT_EQ(c.billing_state, 0);
  EXPECT_EQ(c.billing_day, 25);
  EXPECT_EQ(c.billing_hour, 23);
  EXPECT_EQ(c.word_45, 0xCAFEBABEu);
}

}  // namespace
