// PIMA frames off a scripted line: normal frames in noise and pieces, the
// fixed 3-second wait, crypted frames checked and unscrambled.
#include <gtest/gtest.h>

#include "fake_line.h"
#include "frames.h"
#include "pima/pima_frame.h"
#include "pima/pima_reader.h"

using namespace sdk::pima;
using abnt_test::Bytes;
using abnt_test::FakeLine;

namespace {
const Bytes kIdent{0x01, 0x02, 0x03, 0x04, 0x05};

Bytes read_rest(sdk::ByteBuffer& r) { return r.get_bytes(r.remaining()); }

// Scrambled as a meter does it: the first data byte with the XOR of the nine
// clear bytes, each further one with the scrambled byte before it.
Bytes crypted(const Bytes& ident, const Bytes& extra, const Bytes& data) {
  std::uint8_t previous = 0;
  for (auto b : ident) previous ^= b;
  for (auto b : extra) previous ^= b;
  Bytes frame{0xAA, 0x55};
  frame.insert(frame.end(), ident.begin(), ident.end());
  frame.insert(frame.end(), extra.begin(), extra.end());
  frame.push_back(static_cast<std::uint8_t>(data.size()));
  for (auto b : data) {
    previous = static_cast<std::uint8_t>(b ^ previous);
    frame.push_back(previous);
  }
  abnt_test::append_crc(frame, 2);
  return frame;
}
}  // namespace

TEST(PimaReader, NormalFramesInNoiseAndPieces) {
  FakeLine line;
  const Bytes empty = abnt_test::pima(kIdent, {});
  ASSERT_EQ(empty.size(), 10u);
  const Bytes data = abnt_test::pima(kIdent, {0x10, 0x20, 0x30});
  auto bad = data;
  bad[9] ^= 1;
  // L = 41 announces a frame longer than the buffer: it can never complete.
  const Bytes too_long{0xAA, 0x55, 1, 2, 3, 4, 5, 41};
  line.reads = {
      empty, {0x00, 0xAA}, too_long, bad, Bytes(data.begin(), data.begin() + 4), Bytes(data.begin() + 4, data.end())};
  PimaReader reader(line, 0, line);

  sdk::ByteBuffer& first = reader.read_frame();
  EXPECT_EQ(first.capacity(), 8u) << "from offset 2 to the end of the CRC";
  EXPECT_EQ(read_rest(first), Bytes(empty.begin() + 2, empty.end()));

  sdk::ByteBuffer& second = reader.read_frame();
  EXPECT_EQ(read_rest(second), Bytes(data.begin() + 2, data.end()));
}

TEST(PimaReader, SilentPortEndsAfterThreeSeconds) {
  FakeLine line;
  PimaReader reader(line, 0, line);
  EXPECT_THROW(reader.read_frame(), sdk::phy::PhyExceptionTimeout);
  EXPECT_GT(line.seconds(), 3.0);
  EXPECT_LE(line.seconds(), 4.0);
}

TEST(PimaReader, CryptedFrames) {
  const Bytes plain{0x11, 0x22, 0x33, 0x44};
  const Bytes extra{0x0A, 0x0B, 0x0C, 0x0D};
  const Bytes good = crypted(kIdent, extra, plain);
  {
    FakeLine line;
    line.reads = {good};
    PimaReader reader(line, 1, line);
    sdk::ByteBuffer& r = reader.read_frame();
    EXPECT_EQ(r.position(), 2u);
    EXPECT_EQ(r.get_bytes(5), kIdent);
    EXPECT_EQ(r.get_u8(), plain.size());
    EXPECT_EQ(r.get_bytes(plain.size()), plain);
  }
  auto bad_start = good;
  bad_start[1] = 0x56;
  auto bad_crc = good;
  bad_crc[13] ^= 1;
  Bytes sixteen = crypted(kIdent, extra, {0x01, 0x02});
  ASSERT_EQ(sixteen.size(), 16u);
  auto longer = good;
  longer.push_back(0);
  struct Case {
    Bytes frame;
    std::string expected;
  };
  for (const auto& c : std::vector<Case>{{bad_start, "InvalidStartByte"},
                                         {bad_crc, "PimaErrorInvalidCrc"},
                                         {sixteen, "PimaInvalidCryptedFrame"},
                                         {longer, "PimaInvalidCryptedFrame"}}) {
    FakeLine line;
    line.reads = {c.frame};
    PimaReader reader(line, 1, line);
    std::string what;
    try {
      reader.read_frame();
    } catch (const std::exception& e) {
      what = e.what();
    }
    EXPECT_EQ(what, c.expected);
  }
  FakeLine silent;
  PimaReader reader(silent, 1, silent);
  EXPECT_THROW(reader.read_frame(), sdk::phy::PhyExceptionTimeout);
}
