// Modbus framing without I/O: where a reply ends, how it is judged, and the
// request bytes. CRCs of the vectors were computed with pymodbus.
#include <gtest/gtest.h>

#include "fakes.h"
#include "modbus/modbus_exceptions.h"
#include "modbus/modbus_frame.h"

using namespace sdk::modbus;
using dlms_link_test::Bytes;
using dlms_link_test::hex;

namespace {

struct ScanCase {
  const char* name;
  const char* bytes;
  ModbusScanStatus status;
  std::size_t size_or_wanted;
};

TEST(ModbusFrameScan, RtuReplySizeFollowsTheFunctionCode) {
  const ScanCase cases[] = {
      {"nothing yet", "", ModbusScanStatus::need_more, 5},
      {"read, byte count unknown", "01 03", ModbusScanStatus::need_more, 3},
      {"read, byte count 4", "01 03 04 00", ModbusScanStatus::need_more, 5},
      {"read whole", "01 03 04 00 01 E2 40 E2 A3", ModbusScanStatus::frame, 9},
      {"trailing noise left out", "01 03 04 00 01 E2 40 E2 A3 FF", ModbusScanStatus::frame, 9},
      {"exception reply", "01 83 02 C0 F1", ModbusScanStatus::frame, 5},
      {"write echo", "01 05 00 43 FF 00", ModbusScanStatus::need_more, 2},
      {"meter write echo", "01 0A 00 13 00 01 00 00", ModbusScanStatus::frame, 8},
      {"unknown function", "01 2B 0E", ModbusScanStatus::invalid, 0},
      {"more than an RTU frame holds", "01 03 FC", ModbusScanStatus::too_long, 0},
  };
  for (const auto& c : cases) {
    const Bytes b = hex(c.bytes);
    const ModbusFrameScan scan = scan_rtu_reply(b.data(), b.size());
    EXPECT_EQ(scan.status, c.status) << c.name;
    if (c.status == ModbusScanStatus::frame) {
      EXPECT_EQ(scan.size, c.size_or_wanted) << c.name;
      EXPECT_EQ(scan.consumed, c.size_or_wanted) << c.name;
    } else if (c.status == ModbusScanStatus::need_more) {
      EXPECT_EQ(scan.wanted, c.size_or_wanted) << c.name;
    }
  }
}

TEST(ModbusFrameScan, TcpReplyEndsWhereItsLengthSays) {
  const ScanCase cases[] = {
      {"header incomplete", "00 01 00 00 00", ModbusScanStatus::need_more, 4},
      {"another protocol", "00 01 00 07", ModbusScanStatus::invalid, 0},
      {"length too small", "00 01 00 00 00 02 01 03", ModbusScanStatus::invalid, 0},
      {"length beyond the area", "00 01 00 00 01 00 01", ModbusScanStatus::too_long, 0},
      {"read, 2 data bytes missing", "00 01 00 00 00 07 01 03 04 00 01", ModbusScanStatus::need_more, 2},
      {"read whole", "00 01 00 00 00 07 01 03 04 00 01 E2 40", ModbusScanStatus::frame, 13},
      {"largest reply", "00 01 00 00 00 FE", ModbusScanStatus::need_more, 254},
  };
  for (const auto& c : cases) {
    const Bytes b = hex(c.bytes);
    const ModbusFrameScan scan = scan_tcp_reply(b.data(), b.size());
    EXPECT_EQ(scan.status, c.status) << c.name;
    if (c.status == ModbusScanStatus::frame) {
      EXPECT_EQ(scan.size, c.size_or_wanted) << c.name;
    } else if (c.status == ModbusScanStatus::need_more) {
      EXPECT_EQ(scan.wanted, c.size_or_wanted) << c.name;
    }
  }
}

struct CheckCase {
  const char* name;
  const char* bytes;
  ModbusExpectation expected;
  ModbusReplyFault fault;
};

TEST(ModbusReplyCheck, RtuFirstFailureWins) {
  const ModbusExpectation read2{1, kReadHoldingRegisters, 4};
  const CheckCase cases[] = {
      {"good read", "01 03 04 00 01 E2 40 E2 A3", read2, ModbusReplyFault::none},
      {"another device, before anything else", "02 03 04 00 01 E2 40 E2 A3", read2, ModbusReplyFault::address},
      {"CRC", "01 03 04 00 01 E2 41 E2 A3", read2, ModbusReplyFault::crc},
      {"exception reply", "01 83 02 C0 F1", read2, ModbusReplyFault::exception_reply},
      {"another function", "01 03 04 00 01 E2 40 E2 A3", {1, kReadInputRegisters, 4}, ModbusReplyFault::function},
      {"fewer data than asked",
       "01 03 04 00 01 E2 40 E2 A3",
       {1, kReadHoldingRegisters, 6},
       ModbusReplyFault::malformed},
      {"write echo", "01 0A 00 13 00 01 00 00", {1, kWriteMeterRegisters, 0}, ModbusReplyFault::crc},
  };
  for (const auto& c : cases) {
    const Bytes b = hex(c.bytes);
    EXPECT_EQ(check_rtu_reply(b.data(), b.size(), c.expected).fault, c.fault) << c.name;
  }
  const Bytes exception = hex("01 83 02 C0 F1");
  EXPECT_EQ(check_rtu_reply(exception.data(), exception.size(), read2).exception_code, 2);
}

TEST(ModbusReplyCheck, TcpChecksUnitTransactionFunctionAndCount) {
  const ModbusExpectation read2{7, kReadInputRegisters, 4};
  const CheckCase cases[] = {
      {"good read", "00 01 00 00 00 07 07 04 04 00 01 E2 40", read2, ModbusReplyFault::none},
      {"another unit", "00 01 00 00 00 07 08 04 04 00 01 E2 40", read2, ModbusReplyFault::address},
      {"another transaction", "00 02 00 00 00 07 07 04 04 00 01 E2 40", read2, ModbusReplyFault::malformed},
      {"exception reply", "00 01 00 00 00 03 07 84 02", read2, ModbusReplyFault::exception_reply},
      {"exception of another function", "00 01 00 00 00 03 07 83 02", read2, ModbusReplyFault::function},
      {"byte count other than asked", "00 01 00 00 00 05 07 04 02 00 01", read2, ModbusReplyFault::malformed},
      {"coil echo", "00 01 00 00 00 06 07 05 00 0A FF 00", {7, kWriteSingleCoil, 0}, ModbusReplyFault::none},
      {"short coil echo", "00 01 00 00 00 04 07 05 00 0A", {7, kWriteSingleCoil, 0}, ModbusReplyFault::malformed},
  };
  for (const auto& c : cases) {
    const Bytes b = hex(c.bytes);
    EXPECT_EQ(check_tcp_reply(b.data(), b.size(), c.expected).fault, c.fault) << c.name;
  }
}

TEST(ModbusReplyCheck, FaultsRaiseTheirExceptions) {
  EXPECT_NO_THROW(raise_reply_fault({}));
  EXPECT_THROW(raise_reply_fault({ModbusReplyFault::address, 0}), ModbusInvalidAddressException);
  EXPECT_THROW(raise_reply_fault({ModbusReplyFault::crc, 0}), ModbusInvalidCRCException);
  EXPECT_THROW(raise_reply_fault({ModbusReplyFault::function, 0}), ModbusInvalidFunctionCodeException);
  EXPECT_THROW(raise_reply_fault({ModbusReplyFault::malformed, 0}), ModbusInvalidReplyException);
  try {
    raise_reply_fault({ModbusReplyFault::exception_reply, 3});
    FAIL();
  } catch (const ModbusInvalidFunctionCodeException& e) {
    // Reported as a reply with another function code, with the device's code kept.
    EXPECT_STREQ(e.what(), "ModbusInvalidFunctionCodeException");
    ASSERT_NE(dynamic_cast<const ModbusExceptionReply*>(&e), nullptr);
    EXPECT_EQ(dynamic_cast<const ModbusExceptionReply&>(e).code(), 3);
  }
}

}  // namespace
