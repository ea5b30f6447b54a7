#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "codec/crc.h"

namespace {

using namespace sdk::codec;

const std::uint8_t* bytes_of(const std::string& text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

TEST(Crc, CatalogueCheckValuesAndEmptyInput) {
  const std::string check = "123456789";
  EXPECT_EQ(crc16_table_init0(bytes_of(check), check.size()), 0xBB3D);
  EXPECT_EQ(crc16_table_initffff(bytes_of(check), check.size()), 0x4B37);
  EXPECT_EQ(crc16_x25(bytes_of(check), check.size()), 0x906E);
  EXPECT_EQ(crc32(bytes_of(check), check.size()), 0xCBF43926U);

  EXPECT_EQ(crc16_table_init0(nullptr, 0), 0x0000);
  EXPECT_EQ(crc16_table_initffff(nullptr, 0), 0xFFFF);
  EXPECT_EQ(crc16_x25(nullptr, 0), 0x0000);
  EXPECT_EQ(crc32(nullptr, 0), 0x00000000U);
}

// Bit-at-a-time reference for the reflected CRC-16s, independent of the tables.
std::uint16_t crc16_bitwise(const std::vector<std::uint8_t>& data, std::uint16_t poly, std::uint16_t init,
                            std::uint16_t xorout) {
  std::uint16_t r = init;
  for (std::uint8_t b : data) {
    r = static_cast<std::uint16_t>(r ^ b);
    for (int i = 0; i < 8; ++i) {
      r = static_cast<std::uint16_t>((r & 1) ? (r >> 1) ^ poly : r >> 1);
    }
  }
  return static_cast<std::uint16_t>(r ^ xorout);
}

TEST(Crc, RandomInputsMatchZlibAndBitwiseReference) {
  std::mt19937 rng(145);
  // Lengths up to 70000 cross the old 16-bit count limit.
  for (std::size_t length : {1UL, 2UL, 15UL, 16UL, 17UL, 255UL, 256UL, 1000UL, 65535UL, 65536UL, 70000UL}) {
    std::vector<std::uint8_t> data(length);
    for (auto& b : data) {
      b = static_cast<std::uint8_t>(rng());
    }
    SCOPED_TRACE(length);
    EXPECT_EQ(crc32(data.data(), data.size()), ::crc32(0, data.data(), static_cast<uInt>(data.size())));
    EXPECT_EQ(crc16_table_init0(data.data(), data.size()), crc16_bitwise(data, 0xA001, 0x0000, 0x0000));
    EXPECT_EQ(crc16_table_initffff(data.data(), data.size()), crc16_bitwise(data, 0xA001, 0xFFFF, 0x0000));
    EXPECT_EQ(crc16_x25(data.data(), data.size()), crc16_bitwise(data, 0x8408, 0xFFFF, 0xFFFF));
  }
}

// An HDLC frame check sequence appended low byte first makes the residue 0xF0B8.
TEST(Crc, X25FrameCheckSequenceGivesGoodResidue) {
  std::vector<std::uint8_t> frame = {0xA0, 0x07, 0x03, 0x21, 0x93};
  const std::uint16_t fcs = crc16_x25(frame.data(), frame.size());
  frame.push_back(static_cast<std::uint8_t>(fcs));
  frame.push_back(static_cast<std::uint8_t>(fcs >> 8));
  EXPECT_EQ(static_cast<std::uint16_t>(crc16_x25(frame.data(), frame.size()) ^ 0xFFFF), 0xF0B8);
}

}  // namespace
