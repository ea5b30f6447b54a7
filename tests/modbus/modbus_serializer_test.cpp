// The serializer over a scripted transport: request bytes, replies split
// across reads, the pause-and-wait-again rule, the repeated TCP read, and
// replies that must end in an error rather than in values.
#include <gtest/gtest.h>

#include <set>

#include "bytes/byte_buffer.h"
#include "fakes.h"
#include "modbus/modbus_exceptions.h"
#include "modbus/modbus_serializer.h"
#include "phy/phy_exceptions.h"

using namespace sdk::modbus;
using namespace std::chrono_literals;
using dlms_link_test::Bytes;
using dlms_link_test::FakeClock;
using dlms_link_test::FakeSleeper;
using dlms_link_test::hex;
using dlms_link_test::ScriptedPhy;

namespace {

// A scripted transport whose reads with the given numbers (from 1) time out
// even when bytes are waiting.
class GappyPhy : public ScriptedPhy {
 public:
  using ScriptedPhy::ScriptedPhy;
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    if (silent_reads.count(reads + 1)) {
      ++reads;
      throw sdk::phy::PhyExceptionTimeout();
    }
    return ScriptedPhy::read(buffer, count);
  }
  std::set<int> silent_reads;
};

std::vector<Bytes> bytewise(const Bytes& reply) {
  std::vector<Bytes> chunks;
  for (auto b : reply) chunks.push_back({b});
  return chunks;
}

class ModbusSerializerTest : public ::testing::Test {
 protected:
  // Every write is answered with these chunks, one per read.
  void answer(std::vector<Bytes> chunks) {
    phy.respond = [chunks](const Bytes&) { return chunks; };
  }

  FakeClock clock;
  FakeSleeper sleeper{clock};
  GappyPhy phy{clock};
  ModbusSerializer serializer{1, phy, clock, sleeper};
};

TEST_F(ModbusSerializerTest, RtuReadSendsTheFrameAndReadsTheDataOnly) {
  answer(bytewise(hex("01 03 04 00 01 E2 40 E2 A3")));
  sdk::ByteBuffer data = serializer.read_rtu(kReadHoldingRegisters, {2, 17});
  ASSERT_EQ(phy.writes.size(), 1u);
  EXPECT_EQ(phy.writes[0], hex("01 03 00 11 00 02 94 0E"));
  EXPECT_EQ(data.get_u32_be(), 123456u);
  // The CRC is not data: reading on is an underflow, never zeros.
  EXPECT_THROW(data.get_u8(), sdk::ByteBufferUnderflow);
  EXPECT_TRUE(sleeper.sleeps.empty());
}

// The first read asks for the whole reply a read expects, so a reply that is
// there comes in one transport read (one frame record); a shorter exception
// reply is still taken from what that read brings.
TEST_F(ModbusSerializerTest, AWholeReplyIsTakenInOneRead) {
  answer({hex("01 03 04 00 01 E2 40 E2 A3")});
  EXPECT_EQ(serializer.read_rtu(kReadHoldingRegisters, {2, 17}).get_u32_be(), 123456u);
  EXPECT_EQ(phy.reads, 1);

  phy.reads = 0;
  answer({hex("01 83 02 C0 F1")});
  EXPECT_THROW(serializer.read_rtu(kReadHoldingRegisters, {2, 17}), ModbusInvalidFunctionCodeException);
  EXPECT_EQ(phy.reads, 1);
}

TEST_F(ModbusSerializerTest, AnEmptyWaitIsFollowedByOneMoreAfterAPause) {
  answer({hex("01 03 04 00 01"), hex("E2 40 E2 A3")});
  phy.silent_reads = {2};  // in the middle of the reply
  EXPECT_EQ(serializer.read_rtu(kReadHoldingRegisters, {2, 17}).get_u32_be(), 123456u);
  EXPECT_EQ(sleeper.sleeps, std::vector<std::chrono::milliseconds>{200ms});

  // Two empty waits end the exchange, even with part of a reply received.
  sleeper.sleeps.clear();
  phy.reads = 0;
  phy.silent_reads = {2, 3};
  EXPECT_THROW(serializer.read_rtu(kReadHoldingRegisters, {2, 17}), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(phy.reads, 3);
  EXPECT_EQ(sleeper.sleeps, std::vector<std::chrono::milliseconds>{200ms});
}

// A transport that reports empty reads as zero bytes instead of a time-out.
class EmptyReadsPhy : public ScriptedPhy {
 public:
  using ScriptedPhy::ScriptedPhy;
  std::uint32_t read(std::uint8_t*, std::uint32_t) override {
    ++reads;
    return 0;
  }
};

TEST_F(ModbusSerializerTest, AReadOfNothingIsAnEmptyWaitNotALoop) {
  EmptyReadsPhy empty{clock};
  ModbusSerializer over_empty{1, empty, clock, sleeper};
  EXPECT_THROW(over_empty.read_rtu(kReadHoldingRegisters, {2, 17}), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(empty.reads, 2);
}

TEST_F(ModbusSerializerTest, RepliesThatAreNoValuesRaise) {
  auto read = [](ModbusSerializer& s) { s.read_rtu(kReadHoldingRegisters, {2, 17}); };
  answer({hex("02 03 04 00 01 E2 40 E2 A3")});
  EXPECT_THROW(read(serializer), ModbusInvalidAddressException);
  answer({hex("01 03 04 00 01 E2 41 E2 A3")});
  EXPECT_THROW(read(serializer), ModbusInvalidCRCException);
  answer({hex("01 83 02 C0 F1")});
  EXPECT_THROW(read(serializer), ModbusExceptionReply);
  answer({hex("01 2B 0E 01")});
  EXPECT_THROW(read(serializer), ModbusInvalidFunctionCodeException);
  // A partial reply whose head shows another device is reported as such.
  answer({hex("05 03 04")});
  EXPECT_THROW(read(serializer), ModbusInvalidAddressException);
}

TEST_F(ModbusSerializerTest, TcpReadIsSentAgainAfterAWindowWithoutAWholeReply) {
  phy.read_wait = 1000ms;
  // Four bytes of a reply and then silence, for every attempt.
  answer({hex("00 01 00 00")});
  EXPECT_THROW(serializer.read_tcp(kReadInputRegisters, {2, 5}), sdk::phy::PhyExceptionTimeout);
  ASSERT_EQ(phy.writes.size(), 3u);
  EXPECT_EQ(phy.writes[0], hex("00 01 00 00 00 06 01 04 00 05 00 02"));
  EXPECT_EQ(serializer.tries(), 3);

  // A reply that arrives in pieces within the window is taken whole.
  phy.writes.clear();
  answer(bytewise(hex("00 01 00 00 00 07 01 04 04 00 01 E2 40")));
  sdk::ByteBuffer reply = serializer.read_tcp(kReadInputRegisters, {2, 5});
  EXPECT_EQ(phy.writes.size(), 1u);
  reply.skip(9);
  EXPECT_EQ(reply.get_u32_be(), 123456u);
  EXPECT_THROW(reply.get_u8(), sdk::ByteBufferUnderflow);
}

TEST_F(ModbusSerializerTest, TcpWritesFrameTheirPayload) {
  answer({hex("00 01 00 00 00 06 01 10 00 00 00 12")});
  const Bytes payload(36, 0xAB);
  serializer.write_multiple_tcp(kWriteMultipleRegisters, {36, 0},
                                [&](ModbusSerializer& s) { s.put_bytes(payload.data(), payload.size()); });
  ASSERT_EQ(phy.writes.size(), 1u);
  const Bytes& frame = phy.writes[0];
  ASSERT_EQ(frame.size(), 49u);
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 13), hex("00 01 00 00 00 2B 01 10 00 00 00 12 24"));

  answer({hex("00 01 00 00 00 06 01 05 00 0A FF 00")});
  sdk::ByteBuffer echo =
      serializer.write_tcp(kWriteSingleCoil, {5, 10}, [](ModbusSerializer& s) { s.put_u16_be(kCoilOn); });
  EXPECT_EQ(phy.writes[1], hex("00 01 00 00 00 06 01 05 00 0A FF 00"));
  echo.skip(10);
  EXPECT_EQ(echo.get_u16_be(), kCoilOn);

  // A payload writer that does not write what the descriptor says is refused
  // before anything is sent.
  EXPECT_THROW(serializer.write_multiple_tcp(kWriteMultipleRegisters, {4, 18}, [](ModbusSerializer&) {}),
               std::invalid_argument);
  EXPECT_EQ(phy.writes.size(), 2u);
}

}  // namespace
