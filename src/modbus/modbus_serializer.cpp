#include "modbus/modbus_serializer.h"

#include <algorithm>
#include <stdexcept>

#include "modbus/modbus_exceptions.h"
#include "phy/phy_exceptions.h"

namespace sdk::modbus {

namespace {

// Offsets of the data in a checked reply: after address, function and byte
// count (RTU read); TCP readers start at byte 0.
constexpr std::size_t kRtuReadDataOffset = 3;
// Bytes before the payload of a TCP write-multiple: MBAP header, function,
// start address, quantity, byte count.
constexpr std::size_t kTcpWriteMultipleHeaderBytes = kMbapHeaderBytes + 6;
constexpr std::uint16_t kMaxWriteMultipleBytes = 246;

}  // namespace

ModbusSerializer::ModbusSerializer(std::uint8_t address, phy::Phy& phy, utils::Clock& clock, utils::Sleeper& sleeper)
    : address_(address), phy_(phy), clock_(clock), sleeper_(sleeper) {
  start_frame();
}

ByteBuffer ModbusSerializer::read_rtu(std::uint8_t function, const ModbusRegister& reg) {
  return read_rtu_at(function, reg.start, reg.count);
}

ByteBuffer ModbusSerializer::read_rtu_at(std::uint8_t function, std::uint16_t start, std::uint16_t count) {
  start_frame();
  put_u8(address_).put_u8(function).put_u16_be(start).put_u16_be(count);
  put_rtu_crc(*this);
  send();
  return receive_once(kRtuFraming, {address_, function, read_reply_data_bytes(function, count)}, kRtuReadDataOffset);
}

ByteBuffer ModbusSerializer::read_tcp(std::uint8_t function, const ModbusRegister& reg) {
  return read_tcp_at(function, reg.start, reg.count);
}

ByteBuffer ModbusSerializer::read_tcp_at(std::uint8_t function, std::uint16_t start, std::uint16_t count) {
  start_frame();
  put_mbap_header(*this, 0, address_);
  put_u8(function).put_u16_be(start).put_u16_be(count);
  set_mbap_length();
  return read_tcp_repeated({address_, function, read_reply_data_bytes(function, count)});
}

ByteBuffer ModbusSerializer::write_rtu(std::uint8_t function, std::uint16_t address,
                                       const ModbusPayloadWriter& payload) {
  start_frame();
  put_u8(address_).put_u8(function).put_u16_be(address);
  payload(*this);
  put_rtu_crc(*this);
  send();
  return receive_once(kRtuFraming, {address_, function, 0}, 0);
}

ByteBuffer ModbusSerializer::write_tcp(std::uint8_t function, const ModbusRegister& reg,
                                       const ModbusPayloadWriter& payload) {
  start_frame();
  put_mbap_header(*this, 0, address_);
  put_u8(function).put_u16_be(reg.start);
  payload(*this);
  set_mbap_length();
  send();
  return receive_once(kTcpFraming, {address_, function, 0}, 0);
}

ByteBuffer ModbusSerializer::write_multiple_tcp(std::uint8_t function, const ModbusRegister& reg,
                                                const ModbusPayloadWriter& payload) {
  if (reg.count % 2 != 0 || reg.count > kMaxWriteMultipleBytes) {
    throw std::invalid_argument("a write-multiple payload is an even count of at most 246 bytes");
  }
  start_frame();
  put_mbap_header(*this, 0, address_);
  put_u8(function).put_u16_be(reg.start).put_u16_be(reg.count / 2).put_u8(static_cast<std::uint8_t>(reg.count));
  payload(*this);
  if (position() != kTcpWriteMultipleHeaderBytes + reg.count) {
    throw std::invalid_argument("the payload writer wrote another count of bytes than the descriptor gives");
  }
  set_mbap_length();
  send();
  return receive_once(kTcpFraming, {address_, function, 0}, 0);
}

std::uint32_t ModbusSerializer::reread(std::size_t wanted) {
  const std::size_t room = receive_.size() - received_;
  if (room == 0) throw ModbusInvalidReplyException();
  const auto count = static_cast<std::uint32_t>(std::clamp<std::size_t>(wanted, 1, room));
  const std::uint32_t got = phy_.read(receive_.data() + received_, count);
  // A read that brought nothing is a wait that ended empty, whatever the
  // transport said, so that no receive loop can spin on it.
  if (got == 0) throw phy::PhyExceptionTimeout();
  received_ += std::min<std::size_t>(got, count);
  return got;
}

void ModbusSerializer::start_frame() { assign(transmit_.data(), transmit_.size()); }

// The MBAP length counts the bytes after it: unit identifier and PDU.
void ModbusSerializer::set_mbap_length() {
  const auto length = static_cast<std::uint16_t>(position() - (kMbapHeaderBytes - 1));
  transmit_[4] = static_cast<std::uint8_t>(length >> 8);
  transmit_[5] = static_cast<std::uint8_t>(length);
}

void ModbusSerializer::send() {
  frame_length_ = static_cast<std::uint16_t>(position());
  phy_.write(transmit_.data(), frame_length_);
}

bool ModbusSerializer::take_reply(const ModbusFraming& framing, const ModbusExpectation& expected,
                                  std::size_t data_offset, ByteBuffer& reader, std::size_t& wanted) {
  const ModbusFrameScan scan = framing.scan(receive_.data(), received_);
  if (scan.status == ModbusScanStatus::need_more) {
    wanted = scan.wanted;
    return false;
  }
  if (scan.status != ModbusScanStatus::frame) {
    raise_reply_fault(framing.head(receive_.data(), received_, expected));
    throw ModbusInvalidReplyException();
  }
  raise_reply_fault(framing.check(receive_.data() + scan.start, scan.size, expected));
  const std::uint8_t* reply = receive_.data() + scan.start;
  reader.assign(reply, scan.size - framing.trailer_bytes);
  reader.skip(data_offset);
  return true;
}

// One request, one reply: a wait that ends empty is followed, after a short
// pause, by one more; the second such wait ends the exchange. Bytes that do
// not make a whole reply by then are judged by their head when they show
// another device or function, else the exchange timed out.
//
// The first read asks for the whole reply a read request expects, so that
// the usual answer comes in one transport read (and one frame record); a
// shorter answer (an exception) is taken when the read's wait ends.
ByteBuffer ModbusSerializer::receive_once(const ModbusFraming& framing, const ModbusExpectation& expected,
                                          std::size_t data_offset) {
  received_ = 0;
  bool paused = false;
  ByteBuffer reader;
  std::size_t wanted = 1;
  std::size_t first_read = expected.data_bytes > 0 ? data_offset + expected.data_bytes + framing.trailer_bytes : 0;
  while (!take_reply(framing, expected, data_offset, reader, wanted)) {
    wanted = std::max(wanted, first_read);
    first_read = 0;
    try {
      reread(wanted);
    } catch (const phy::PhyExceptionTimeout&) {
      raise_reply_fault(framing.head(receive_.data(), received_, expected));
      if (paused) throw;
      paused = true;
      sleeper_.sleep_for(kRereadPause);
    }
  }
  return reader;
}

// A TCP read is repeated: each attempt sends the request and waits up to the
// window for a whole reply, ignoring empty reads.
ByteBuffer ModbusSerializer::read_tcp_repeated(const ModbusExpectation& expected) {
  for (tries_ = 1;; ++tries_) {
    send();
    received_ = 0;
    receive_.fill(0);
    ByteBuffer reader;
    if (await_tcp_reply(expected, reader)) return reader;
    if (tries_ >= kTcpReadAttempts) {
      raise_reply_fault(check_tcp_head(receive_.data(), received_, expected));
      throw phy::PhyExceptionTimeout();
    }
  }
}

bool ModbusSerializer::await_tcp_reply(const ModbusExpectation& expected, ByteBuffer& reader) {
  const auto start = clock_.now();
  std::size_t wanted = 1;
  while (!take_reply(kTcpFraming, expected, 0, reader, wanted)) {
    if (clock_.now() - start > kTcpReadWindow) return false;
    try {
      reread(wanted);
    } catch (const phy::PhyExceptionTimeout&) {
    }
  }
  return true;
}

}  // namespace sdk::modbus
