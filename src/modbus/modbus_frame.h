#pragma once
// Modbus RTU and TCP framing without I/O: request headers, finding where a
// reply ends in the bytes received so far, and checking a whole reply against
// the request it answers.
#include <cstddef>
#include <cstdint>

#include "bytes/byte_buffer.h"

namespace sdk::modbus {

// The largest Modbus TCP ADU (7-byte MBAP header and a 253-byte PDU); an RTU
// ADU is at most 256 bytes. Both areas of a serializer have this size, so a
// read of 125 registers fits either framing.
constexpr std::size_t kModbusAreaBytes = 260;
constexpr std::size_t kRtuMaxFrameBytes = 256;
constexpr std::size_t kMbapHeaderBytes = 7;
// Every TCP request carries transaction identifier 1; a reply must echo it.
constexpr std::uint16_t kTransactionId = 1;
// Bit 7 of the function code marks an exception reply.
constexpr std::uint8_t kExceptionFlag = 0x80;
// The value written to a coil to switch it on, high byte first.
constexpr std::uint16_t kCoilOn = 0xFF00;

enum FunctionCode : std::uint8_t {
  kReadCoils = 0x01,
  kReadDiscreteInputs = 0x02,
  kReadHoldingRegisters = 0x03,
  kReadInputRegisters = 0x04,
  kWriteSingleCoil = 0x05,
  kWriteSingleRegister = 0x06,
  // The bulk water meter's own write: start address, register count, data.
  kWriteMeterRegisters = 0x0A,
  kWriteMultipleCoils = 0x0F,
  kWriteMultipleRegisters = 0x10,
};

enum class ModbusScanStatus {
  frame,      // a reply lies at [start, start + size)
  need_more,  // the reply is not whole yet
  invalid,    // the bytes cannot be the start of a reply (size unknowable)
  too_long,   // the reply announces more bytes than the receive area holds
};

struct ModbusFrameScan {
  ModbusScanStatus status = ModbusScanStatus::need_more;
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t consumed = 0;  // frame: end of the reply
  // need_more: bytes to read before anything can change (at least 1), so a
  // reader that waits for a full count never waits past a reply's end.
  std::size_t wanted = 1;
};

// An RTU reply starts at the first byte received; its size follows from the
// function code: 5 for an exception reply, 5 plus the byte count for a read,
// 8 for the echo of a write.
ModbusFrameScan scan_rtu_reply(const std::uint8_t* data, std::size_t count);
// A TCP reply is the MBAP header and the number of bytes its length field gives.
ModbusFrameScan scan_tcp_reply(const std::uint8_t* data, std::size_t count);

// What a reply is checked against.
struct ModbusExpectation {
  std::uint8_t address;    // RTU address or MBAP unit identifier
  std::uint8_t function;   // function code of the request
  std::size_t data_bytes;  // byte count a read reply must carry; 0 for a write
};

// Data bytes of the reply to a read of `quantity` registers or bits; 0 for a
// function that is not a read.
std::size_t read_reply_data_bytes(std::uint8_t function, std::uint16_t quantity);

enum class ModbusReplyFault { none, address, crc, exception_reply, function, malformed };

struct ModbusReplyCheck {
  ModbusReplyFault fault = ModbusReplyFault::none;
  std::uint8_t exception_code = 0;  // exception_reply: the device's code
};

// Checks a whole reply found by the scanners, first failure first: address,
// CRC (RTU), exception reply, function code, sizes (and the MBAP transaction
// identifier). Nothing is read outside [frame, frame + size).
ModbusReplyCheck check_rtu_reply(const std::uint8_t* frame, std::size_t size, const ModbusExpectation& expected);
ModbusReplyCheck check_tcp_reply(const std::uint8_t* frame, std::size_t size, const ModbusExpectation& expected);
// Looks only at the address and function code of bytes that did not make a
// whole reply; `none` when those match (or have not arrived).
ModbusReplyCheck check_rtu_head(const std::uint8_t* data, std::size_t count, const ModbusExpectation& expected);
ModbusReplyCheck check_tcp_head(const std::uint8_t* data, std::size_t count, const ModbusExpectation& expected);

// One framing's scanner and checks, and the CRC bytes a reader leaves out.
struct ModbusFraming {
  ModbusFrameScan (*scan)(const std::uint8_t* data, std::size_t count);
  ModbusReplyCheck (*check)(const std::uint8_t* frame, std::size_t size, const ModbusExpectation& expected);
  ModbusReplyCheck (*head)(const std::uint8_t* data, std::size_t count, const ModbusExpectation& expected);
  std::size_t trailer_bytes;
};
extern const ModbusFraming kRtuFraming;
extern const ModbusFraming kTcpFraming;

// Raises the exception of a fault; returns for `none`.
void raise_reply_fault(const ModbusReplyCheck& check);

// Request building blocks over the transmit buffer.
void put_mbap_header(ByteBuffer& frame, std::uint16_t length, std::uint8_t unit);
// Appends the CRC-16/MODBUS of every byte written so far, low byte first.
void put_rtu_crc(ByteBuffer& frame);

}  // namespace sdk::modbus
