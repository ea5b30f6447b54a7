#pragma once
// Sends Modbus requests over a transport, in RTU or TCP framing as the caller
// chooses per operation, and hands back each checked reply as a reader.
//
// A reply is read until the framer says it is whole, however the transport
// splits it; it is then checked (address or unit, CRC, exception reply,
// function code, byte count) before any byte of it is decoded. A reader
// covers exactly the reply (without its CRC), so a decoder that reads past
// the data raises ByteBufferUnderflow rather than decoding zeros.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "bytes/byte_buffer.h"
#include "modbus/modbus_frame.h"
#include "phy/phy.h"
#include "utils/waits.h"

namespace sdk::modbus {

// A register-table entry: quantity (registers, bits, or for a TCP
// write-multiple the payload bytes), then start address.
struct ModbusRegister {
  std::uint16_t count = 0;
  std::uint16_t start = 0;
};

class ModbusSerializer;
// Appends a request's payload after its header fields.
using ModbusPayloadWriter = std::function<void(ModbusSerializer&)>;

// Pause after a reply wait that ended empty, before the one more wait.
constexpr std::chrono::milliseconds kRereadPause{200};
// A TCP read is sent again when no whole reply arrived within this window,
// at most kTcpReadAttempts times in all.
constexpr std::chrono::milliseconds kTcpReadWindow{3000};
constexpr std::uint8_t kTcpReadAttempts = 3;

// The transmit area is this object's own ByteBuffer, so that payload writers
// append to the request directly.
class ModbusSerializer : public ByteBuffer {
 public:
  ModbusSerializer(std::uint8_t address, phy::Phy& phy, utils::Clock& clock = utils::system_clock(),
                   utils::Sleeper& sleeper = utils::system_sleeper());
  ModbusSerializer(const ModbusSerializer&) = delete;
  ModbusSerializer& operator=(const ModbusSerializer&) = delete;

  // RTU read; the reader is placed on the first data byte.
  ByteBuffer read_rtu(std::uint8_t function, const ModbusRegister& reg);
  ByteBuffer read_rtu_at(std::uint8_t function, std::uint16_t start, std::uint16_t count);
  // TCP read, sent again after a window without a whole reply; the reader is
  // placed on byte 0 (data from byte 9).
  ByteBuffer read_tcp(std::uint8_t function, const ModbusRegister& reg);
  ByteBuffer read_tcp_at(std::uint8_t function, std::uint16_t start, std::uint16_t count);
  // RTU write of the payload to a register address; reader on byte 0.
  ByteBuffer write_rtu(std::uint8_t function, std::uint16_t address, const ModbusPayloadWriter& payload);
  // TCP write of a two-byte payload (one register or coil value) to the
  // descriptor's address; reader on byte 0.
  ByteBuffer write_tcp(std::uint8_t function, const ModbusRegister& reg, const ModbusPayloadWriter& payload);
  // TCP write-multiple: the descriptor's count is the payload's byte count
  // (even, at most 246); reader on byte 0.
  ByteBuffer write_multiple_tcp(std::uint8_t function, const ModbusRegister& reg, const ModbusPayloadWriter& payload);

  // One more transport read appended to the bytes received so far (bounded
  // by the receive area); returns the count read.
  std::uint32_t reread(std::size_t wanted);

  std::uint8_t device_address() const { return address_; }
  // Attempts the last TCP read took.
  std::uint8_t tries() const { return tries_; }

 private:
  void start_frame();
  void send();
  ByteBuffer receive_once(const ModbusFraming& framing, const ModbusExpectation& expected, std::size_t data_offset);
  ByteBuffer read_tcp_repeated(const ModbusExpectation& expected);
  // One attempt's window; false when it passed without a whole reply.
  bool await_tcp_reply(const ModbusExpectation& expected, ByteBuffer& reader);
  // Returns the reader once the received bytes hold a whole, checked reply;
  // raises for a reply that can never be valid; false while one may come.
  bool take_reply(const ModbusFraming& framing, const ModbusExpectation& expected, std::size_t data_offset,
                  ByteBuffer& reader, std::size_t& wanted);
  void set_mbap_length();

  std::uint8_t address_;
  phy::Phy& phy_;
  utils::Clock& clock_;
  utils::Sleeper& sleeper_;
  std::array<std::uint8_t, kModbusAreaBytes> transmit_{};
  std::array<std::uint8_t, kModbusAreaBytes> receive_{};
  std::size_t received_ = 0;
  std::uint16_t frame_length_ = 0;
  std::uint8_t tries_ = 0;
};

}  // namespace sdk::modbus
