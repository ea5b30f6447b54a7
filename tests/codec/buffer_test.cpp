#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "codec/sdk_buffer.h"

namespace {

// Opaque to the optimiser, like a length taken from the wire.
std::size_t wire_length(std::size_t n) {
  volatile std::size_t opaque = n;
  return opaque;
}

using namespace sdk::codec;
using Bytes = std::vector<std::uint8_t>;

// Writers into a buffer of `capacity` bytes that starts at `start`; the bytes
// beyond the capacity are guard bytes that must never change.
struct PutCase {
  std::string name;
  std::size_t capacity;
  std::size_t start;
  std::function<void(SdkBuffer&)> put;
  Bytes expected_written;  // bytes from start on
  std::size_t expected_position;
};

TEST(SdkBufferPut, WritesWhatFitsAndNeverBeyondCapacity) {
  const Bytes four = {0xA1, 0xA2, 0xA3, 0xA4};
  const std::vector<PutCase> cases = {
      {"u32_be truncated to 3",
       3,
       0,
       [](SdkBuffer& b) { sdk_buffer_put_u32_be(b, 0x11223344); },
       {0x11, 0x22, 0x33},
       3},
      {"u32_le whole", 4, 0, [](SdkBuffer& b) { sdk_buffer_put_u32_le(b, 0x11223344); }, {0x44, 0x33, 0x22, 0x11}, 4},
      {"u16_be", 2, 0, [](SdkBuffer& b) { sdk_buffer_put_u16_be(b, 0xABCD); }, {0xAB, 0xCD}, 2},
      {"u16_le one byte left", 3, 2, [](SdkBuffer& b) { sdk_buffer_put_u16_le(b, 0xABCD); }, {0xCD}, 3},
      {"u64_be high half first",
       8,
       0,
       [](SdkBuffer& b) { sdk_buffer_put_u64_be(b, 0x0102030405060708ULL); },
       {1, 2, 3, 4, 5, 6, 7, 8},
       8},
      {"u64_be truncated to 5",
       5,
       0,
       [](SdkBuffer& b) { sdk_buffer_put_u64_be(b, 0x0102030405060708ULL); },
       {1, 2, 3, 4, 5},
       5},
      {"put_bool(2) stores 1", 1, 0, [](SdkBuffer& b) { sdk_buffer_put_bool(b, 2 != 0); }, {1}, 1},
      {"u8 at end does nothing", 3, 3, [](SdkBuffer& b) { sdk_buffer_put_u8(b, 0x55); }, {}, 3},
      {"put_bytes 4 with 3 left: nothing",
       5,
       2,
       [four](SdkBuffer& b) { sdk_buffer_put_bytes(b, four.data(), 4); },
       {},
       2},
      {"put_bytes 4 with exactly 4 left", 6, 2, [four](SdkBuffer& b) { sdk_buffer_put_bytes(b, four.data(), 4); }, four,
       6},
      {"put_bytes huge n does not wrap the bound",
       6,
       2,
       [four](SdkBuffer& b) { sdk_buffer_put_bytes(b, four.data(), wire_length(SIZE_MAX - 1)); },
       {},
       2},
      {"put_bytes 0", 6, 2, [four](SdkBuffer& b) { sdk_buffer_put_bytes(b, four.data(), 0); }, {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<std::uint8_t, 16> storage;
    storage.fill(0xEE);
    SdkBuffer buffer;
    sdk_buffer_init(buffer, storage.data(), c.capacity);
    buffer.position = c.start;
    c.put(buffer);
    EXPECT_EQ(buffer.position, c.expected_position);
    EXPECT_LE(buffer.position, buffer.capacity);
    EXPECT_EQ(Bytes(storage.begin() + static_cast<long>(c.start),
                    storage.begin() + static_cast<long>(c.start + c.expected_written.size())),
              c.expected_written);
    for (std::size_t i = c.start + c.expected_written.size(); i < storage.size(); ++i) {
      EXPECT_EQ(storage[i], 0xEE) << "byte " << i << " written";
    }
  }
}

struct GetCase {
  std::string name;
  Bytes content;
  std::size_t start;
  std::function<std::uint64_t(SdkBuffer&)> get;
  std::uint64_t expected;
  std::size_t expected_position;
};

TEST(SdkBufferGet, MissingBytesReadAsZeroInTheirPlaces) {
  const std::vector<GetCase> cases = {
      {"u32_be over last two bytes",
       {0x12, 0x34},
       0,
       [](SdkBuffer& b) { return sdk_buffer_get_u32_be(b); },
       0x12340000,
       2},
      {"u16_le over last byte", {0x12}, 0, [](SdkBuffer& b) { return sdk_buffer_get_u16_le(b); }, 0x0012, 1},
      {"u32_le over last three",
       {0xFF, 0x01, 0x02, 0x03},
       1,
       [](SdkBuffer& b) { return sdk_buffer_get_u32_le(b); },
       0x00030201,
       4},
      {"u16_be at end", {0x01, 0x02}, 2, [](SdkBuffer& b) { return sdk_buffer_get_u16_be(b); }, 0, 2},
      {"u8 at end", {0x01}, 1, [](SdkBuffer& b) { return sdk_buffer_get_u8(b); }, 0, 1},
      {"u64_be whole",
       {1, 2, 3, 4, 5, 6, 7, 8},
       0,
       [](SdkBuffer& b) { return sdk_buffer_get_u64_be(b); },
       0x0102030405060708ULL,
       8},
      {"u64_be over six",
       {1, 2, 3, 4, 5, 6},
       0,
       [](SdkBuffer& b) { return sdk_buffer_get_u64_be(b); },
       0x0102030405060000ULL,
       6},
      {"u16_be", {0xAB, 0xCD}, 0, [](SdkBuffer& b) { return sdk_buffer_get_u16_be(b); }, 0xABCD, 2},
      {"u32_be", {0xDE, 0xAD, 0xBE, 0xEF}, 0, [](SdkBuffer& b) { return sdk_buffer_get_u32_be(b); }, 0xDEADBEEF, 4},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    SdkBuffer buffer;
    sdk_buffer_init(buffer, c.content.data(), c.content.size());
    buffer.position = c.start;
    EXPECT_EQ(c.get(buffer), c.expected);
    EXPECT_EQ(buffer.position, c.expected_position);
  }
}

TEST(SdkBufferGet, GetBytesIsAllOrNothing) {
  Bytes content = {1, 2, 3, 4, 5};
  SdkBuffer buffer;
  sdk_buffer_init(buffer, content.data(), content.size());
  buffer.position = 2;
  Bytes out(4, 0xEE);
  sdk_buffer_get_bytes(buffer, out.data(), 4);  // only 3 left
  EXPECT_EQ(out, Bytes(4, 0xEE));
  EXPECT_EQ(buffer.position, 2U);
  sdk_buffer_get_bytes(buffer, out.data(), 0);
  EXPECT_EQ(buffer.position, 2U);
  sdk_buffer_get_bytes(buffer, out.data(), wire_length(SIZE_MAX));
  EXPECT_EQ(buffer.position, 2U);
  sdk_buffer_get_bytes(buffer, out.data(), 3);
  EXPECT_EQ(out, (Bytes{3, 4, 5, 0xEE}));
  EXPECT_EQ(sdk_buffer_remaining(buffer), 0U);
}

TEST(SdkBufferFloat, BitsRoundTripInBothOrders) {
  EXPECT_EQ(float_to_bits(1.0f), 0x3F800000U);
  Bytes be = {0x3F, 0x80, 0x00, 0x00};
  Bytes le = {0x00, 0x00, 0x80, 0x3F};
  SdkBuffer buffer;
  sdk_buffer_init(buffer, be.data(), be.size());
  EXPECT_EQ(sdk_buffer_get_float_be(buffer), 1.0f);
  sdk_buffer_init(buffer, le.data(), le.size());
  EXPECT_EQ(sdk_buffer_get_float_le(buffer), 1.0f);
}

TEST(SdkBufferWriteThenRead, ResetServesBothDirections) {
  std::array<std::uint8_t, 11> storage{};
  SdkBuffer buffer;
  sdk_buffer_init(buffer, storage.data(), storage.size());
  sdk_buffer_put_u8(buffer, 0x7F);
  sdk_buffer_put_u16_le(buffer, 0x1234);
  sdk_buffer_put_u32_be(buffer, float_to_bits(-2.5f));
  sdk_buffer_put_u32_le(buffer, 0xCAFEBABE);
  EXPECT_EQ(sdk_buffer_remaining(buffer), 0U);
  sdk_buffer_reset(buffer);
  EXPECT_EQ(sdk_buffer_get_u8(buffer), 0x7F);
  EXPECT_EQ(sdk_buffer_get_u16_le(buffer), 0x1234);
  EXPECT_EQ(sdk_buffer_get_float_be(buffer), -2.5f);
  EXPECT_EQ(sdk_buffer_get_u32_le(buffer), 0xCAFEBABEU);
}

TEST(ByteHelpers, EqualCopyFillXor) {
  Bytes a = {1, 2, 3, 4};
  Bytes b = {1, 2, 3, 5};
  EXPECT_TRUE(bytes_equal(a.data(), b.data(), 3));
  EXPECT_FALSE(bytes_equal(a.data(), b.data(), 4));
  EXPECT_TRUE(bytes_equal(nullptr, nullptr, 0));
  fill_bytes(a.data(), 0x0F, 0);
  EXPECT_EQ(a, (Bytes{1, 2, 3, 4}));
  fill_bytes(a.data() + 1, 0x0F, 2);
  EXPECT_EQ(a, (Bytes{1, 0x0F, 0x0F, 4}));
  xor_bytes(a.data(), b.data(), 4);
  EXPECT_EQ(a, (Bytes{0, 0x0D, 0x0C, 1}));
  copy_bytes(a.data(), b.data(), 4);
  EXPECT_EQ(a, b);
  Bytes big(70000, 0x01);
  Bytes mask(70000, 0x03);
  xor_bytes(big.data(), mask.data(), big.size());  // beyond 16 bits of count
  EXPECT_EQ(big.back(), 0x02);
}

}  // namespace
