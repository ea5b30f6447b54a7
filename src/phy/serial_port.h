#pragma once
// The operations of the serial-port library that the serial transport uses,
// behind an interface so the transport can be driven by a scripted port.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "phy/phy_serial_config.h"

namespace sdk::phy {

// The port failed during input or output (the library's I/O error). The
// transport answers it by re-opening the port before its next read or write.
class SerialPortIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Line settings in the library's own values: byte size 5..8, parity
// 0 none .. 4 space, stop bits 1 one, 2 two, 3 one and a half, flow control
// 0 none, 1 software, 2 hardware.
class SerialPort {
 public:
  virtual ~SerialPort() = default;
  virtual bool is_open() const = 0;
  virtual void open() = 0;
  virtual void close() = 0;
  virtual void set_port(const std::string& name) = 0;
  virtual void set_baudrate(std::uint32_t baudrate) = 0;
  virtual void set_bytesize(int data_bits) = 0;
  virtual void set_parity(int parity) = 0;
  virtual void set_stopbits(int stopbits) = 0;
  virtual void set_flowcontrol(int flowcontrol) = 0;
  virtual void set_timeout(const PhyTimeout& timeout) = 0;
  virtual void set_rts(bool level) = 0;
  // Returns what arrived under the time-out record: 0 when nothing did.
  virtual std::size_t read(std::uint8_t* buffer, std::size_t size) = 0;
  virtual std::size_t write(const std::uint8_t* bytes, std::size_t size) = 0;
  virtual void flush_input() = 0;
};

// A port of the serial-port library, closed, with an empty name.
std::unique_ptr<SerialPort> make_library_serial_port();

}  // namespace sdk::phy
