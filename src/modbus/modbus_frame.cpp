#include "modbus/modbus_frame.h"

#include "codec/crc.h"
#include "modbus/modbus_exceptions.h"

namespace sdk::modbus {

namespace {

// PDUs of replies: an exception (function, code), a read (function, byte
// count, data) and the echo of a write (function, address, value or quantity).
constexpr std::size_t kExceptionPduBytes = 2;
constexpr std::size_t kReadPduOverhead = 2;
constexpr std::size_t kWriteEchoPduBytes = 5;
// RTU frames add the address before and the CRC after the PDU.
constexpr std::size_t kRtuFrameOverhead = 3;
constexpr std::size_t kRtuMinFrameBytes = kRtuFrameOverhead + kExceptionPduBytes;
constexpr std::size_t kRtuWriteReplyBytes = kRtuFrameOverhead + kWriteEchoPduBytes;
constexpr std::size_t kRtuReadOverhead = kRtuFrameOverhead + kReadPduOverhead;
constexpr std::size_t kTcpMinFrameBytes = kMbapHeaderBytes + kExceptionPduBytes;

std::uint16_t be16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

bool is_read(std::uint8_t function) {
  return function == kReadCoils || function == kReadDiscreteInputs || function == kReadHoldingRegisters ||
         function == kReadInputRegisters;
}

bool is_write(std::uint8_t function) {
  return function == kWriteSingleCoil || function == kWriteSingleRegister || function == kWriteMeterRegisters ||
         function == kWriteMultipleCoils || function == kWriteMultipleRegisters;
}

ModbusFrameScan need(std::size_t total, std::size_t count) {
  ModbusFrameScan scan;
  scan.wanted = total > count ? total - count : 1;
  return scan;
}

ModbusFrameScan with_status(ModbusScanStatus status) {
  ModbusFrameScan scan;
  scan.status = status;
  return scan;
}

ModbusFrameScan frame_or_more(std::size_t total, std::size_t count, std::size_t area) {
  if (total > area) return with_status(ModbusScanStatus::too_long);
  if (count < total) return need(total, count);
  ModbusFrameScan scan;
  scan.status = ModbusScanStatus::frame;
  scan.size = total;
  scan.consumed = total;
  return scan;
}

ModbusReplyCheck fault(ModbusReplyFault kind, std::uint8_t code = 0) { return {kind, code}; }

}  // namespace

ModbusFrameScan scan_rtu_reply(const std::uint8_t* data, std::size_t count) {
  if (count < 2) return need(kRtuMinFrameBytes, count);
  const std::uint8_t function = data[1];
  if (function & kExceptionFlag) return frame_or_more(kRtuMinFrameBytes, count, kRtuMaxFrameBytes);
  if (is_write(function)) return frame_or_more(kRtuWriteReplyBytes, count, kRtuMaxFrameBytes);
  if (!is_read(function)) return with_status(ModbusScanStatus::invalid);
  if (count < 3) return need(kRtuMinFrameBytes, count);
  return frame_or_more(kRtuReadOverhead + data[2], count, kRtuMaxFrameBytes);
}

ModbusFrameScan scan_tcp_reply(const std::uint8_t* data, std::size_t count) {
  if (count >= 4 && be16(data + 2) != 0) return with_status(ModbusScanStatus::invalid);
  if (count < 6) return need(kTcpMinFrameBytes, count);
  // The length counts the unit identifier and the PDU, which holds at least
  // a function code and one byte.
  const std::size_t length = be16(data + 4);
  if (length < 3) return with_status(ModbusScanStatus::invalid);
  return frame_or_more(kMbapHeaderBytes - 1 + length, count, kModbusAreaBytes);
}

std::size_t read_reply_data_bytes(std::uint8_t function, std::uint16_t quantity) {
  if (function == kReadCoils || function == kReadDiscreteInputs) return (std::size_t{quantity} + 7) / 8;
  if (function == kReadHoldingRegisters || function == kReadInputRegisters) return std::size_t{quantity} * 2;
  return 0;
}

namespace {

// The PDU (function code onward) of a reply whose framing was found sound.
ModbusReplyCheck check_pdu(const std::uint8_t* pdu, std::size_t size, const ModbusExpectation& expected) {
  const std::uint8_t function = pdu[0];
  if (function == (expected.function | kExceptionFlag)) {
    if (size != kExceptionPduBytes) return fault(ModbusReplyFault::malformed);
    return fault(ModbusReplyFault::exception_reply, pdu[1]);
  }
  if (function != expected.function) return fault(ModbusReplyFault::function);
  if (is_read(function)) {
    if (pdu[1] != expected.data_bytes || size != kReadPduOverhead + expected.data_bytes) {
      return fault(ModbusReplyFault::malformed);
    }
  } else if (size != kWriteEchoPduBytes) {
    return fault(ModbusReplyFault::malformed);
  }
  return {};
}

}  // namespace

ModbusReplyCheck check_rtu_reply(const std::uint8_t* frame, std::size_t size, const ModbusExpectation& expected) {
  if (size < kRtuMinFrameBytes) return fault(ModbusReplyFault::malformed);
  if (frame[0] != expected.address) return fault(ModbusReplyFault::address);
  const std::uint16_t crc = static_cast<std::uint16_t>(frame[size - 2] | frame[size - 1] << 8);
  if (codec::crc16_table_initffff(frame, size - 2) != crc) return fault(ModbusReplyFault::crc);
  return check_pdu(frame + 1, size - kRtuFrameOverhead, expected);
}

ModbusReplyCheck check_tcp_reply(const std::uint8_t* frame, std::size_t size, const ModbusExpectation& expected) {
  if (size < kTcpMinFrameBytes) return fault(ModbusReplyFault::malformed);
  if (frame[6] != expected.address) return fault(ModbusReplyFault::address);
  if (be16(frame) != kTransactionId || be16(frame + 2) != 0 || be16(frame + 4) + kMbapHeaderBytes - 1 != size) {
    return fault(ModbusReplyFault::malformed);
  }
  return check_pdu(frame + kMbapHeaderBytes, size - kMbapHeaderBytes, expected);
}

namespace {

ModbusReplyCheck check_head(const std::uint8_t* head, std::size_t count, const ModbusExpectation& expected) {
  if (count >= 1 && head[0] != expected.address) return fault(ModbusReplyFault::address);
  if (count >= 2 && (head[1] & ~kExceptionFlag & 0xFF) != expected.function) {
    return fault(ModbusReplyFault::function);
  }
  return {};
}

}  // namespace

ModbusReplyCheck check_rtu_head(const std::uint8_t* data, std::size_t count, const ModbusExpectation& expected) {
  return check_head(data, count, expected);
}

ModbusReplyCheck check_tcp_head(const std::uint8_t* data, std::size_t count, const ModbusExpectation& expected) {
  if (count <= kMbapHeaderBytes - 1) return {};
  return check_head(data + kMbapHeaderBytes - 1, count - (kMbapHeaderBytes - 1), expected);
}

const ModbusFraming kRtuFraming{scan_rtu_reply, check_rtu_reply, check_rtu_head, 2};
const ModbusFraming kTcpFraming{scan_tcp_reply, check_tcp_reply, check_tcp_head, 0};

void raise_reply_fault(const ModbusReplyCheck& check) {
  switch (check.fault) {
    case ModbusReplyFault::none:
      return;
    case ModbusReplyFault::address:
      throw ModbusInvalidAddressException();
    case ModbusReplyFault::crc:
      throw ModbusInvalidCRCException();
    case ModbusReplyFault::exception_reply:
      throw ModbusExceptionReply(check.exception_code);
    case ModbusReplyFault::function:
      throw ModbusInvalidFunctionCodeException();
    case ModbusReplyFault::malformed:
      break;
  }
  throw ModbusInvalidReplyException();
}

void put_mbap_header(ByteBuffer& frame, std::uint16_t length, std::uint8_t unit) {
  frame.put_u16_be(kTransactionId).put_u16_be(0).put_u16_be(length).put_u8(unit);
}

void put_rtu_crc(ByteBuffer& frame) {
  const std::uint16_t crc = codec::crc16_table_initffff(frame.data(), frame.position());
  frame.put_u16_le(crc);
}

}  // namespace sdk::modbus
