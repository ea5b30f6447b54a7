#include "utils/bit_fields.h"

#include <gtest/gtest.h>

#include "utils/calendar.h"

namespace sdk::utils {
namespace {

TEST(BitFields, SingleBitsAndFields) {
  EXPECT_EQ(bit_7(0x80), 1);
  EXPECT_EQ(bit_7(0x7F), 0);
  EXPECT_EQ(bit_0(0xFFFFFFFE), 0);
  EXPECT_EQ(bit_0(1), 1);
  const std::uint8_t all[] = {bit_0(0xFF), bit_1(0xFF), bit_2(0xFF), bit_3(0xFF),
                              bit_4(0xFF), bit_5(0xFF), bit_6(0xFF), bit_7(0xFF)};
  for (const auto b : all) EXPECT_EQ(b, 1);
  EXPECT_EQ(bit_4(0xEF), 0);
  EXPECT_EQ(high_nibble(0xA5), 0x0A);
  EXPECT_EQ(low_nibble(0xA5), 0x05);
  EXPECT_EQ(low_12_bits(0x12345678), 0x678u);
  EXPECT_EQ(bits_4_to_15(0xABCD), 0x0ABC);
  EXPECT_EQ(bits_12_to_15(0xABCD), 0x000A);
  EXPECT_EQ(shift_right_8(0x12345678), 0x123456u);
}

TEST(BitFields, SignMagnitudeSamples) {
  EXPECT_EQ(sign_magnitude_12_to_int(0x805), -5);
  EXPECT_EQ(sign_magnitude_12_to_int(0x005), 5);
  EXPECT_EQ(sign_magnitude_12_to_int(0x800), 0);
  EXPECT_EQ(sign_magnitude_12_to_int(0xFFF), -2047);
  EXPECT_EQ(sign_magnitude_12_to_int(0x1005), 0x1005);  // higher bits kept without the sign
}

TEST(BitFields, ByteOrderFloatBcdAndChecksum) {
  const std::uint8_t be[] = {0x12, 0x34};
  EXPECT_EQ(read_u16_be(be), 0x1234);
  EXPECT_EQ(two_bytes_value(SdkDayMonth{0x12, 0x34}), 0x3412);
  EXPECT_EQ(float_bits(1.0f), 0x3F800000u);
  EXPECT_EQ(float_bits(-2.5f), 0xC0200000u);
  EXPECT_EQ(bcd_to_uint(0x123456), 123456u);
  EXPECT_EQ(bcd_to_uint(0x00000A), 10u);
  EXPECT_EQ(bcd_to_uint(0xFF999999), 999999u);  // bits 24-31 ignored
  const std::uint8_t block[] = {0x01, 0x02, 0x03};
  EXPECT_EQ(xor_checksum_complement(block, 3), 255);
  const std::uint8_t ff[] = {0xFF};
  EXPECT_EQ(xor_checksum_complement(ff, 1), 0);
  EXPECT_EQ(xor_checksum_complement(nullptr, 0), 255);
}

}  // namespace
}  // namespace sdk::utils
