#pragma once
// Serial line settings as the transports apply them, with their defaults.
#include <cstdint>
#include <string>

namespace sdk::phy {

// Milliseconds, in the order the serial-port library takes them.
struct PhyTimeout {
  std::uint32_t inter_byte_timeout = 4294967295u;
  std::uint32_t read_timeout_constant = 1000;
  std::uint32_t read_timeout_multiplier = 0;
  std::uint32_t write_timeout_constant = 1000;
  std::uint32_t write_timeout_multiplier = 0;

  friend bool operator==(const PhyTimeout& a, const PhyTimeout& b) {
    return a.inter_byte_timeout == b.inter_byte_timeout && a.read_timeout_constant == b.read_timeout_constant &&
           a.read_timeout_multiplier == b.read_timeout_multiplier &&
           a.write_timeout_constant == b.write_timeout_constant &&
           a.write_timeout_multiplier == b.write_timeout_multiplier;
  }
};

// Codes: byte size 0 five, 1 six, 2 seven, 3 eight data bits; parity 0 none,
// 1 odd, 2 even, 3 mark, 4 space; stop bits 0 one, 1 two, 2 one and a half;
// flow control 0 none, 1 software, 2 hardware. A code outside its list is
// applied as 3 (byte size) or 0 (the others).
struct PhySerialConfig {
  std::string port_name;
  std::uint32_t baudrate = 9600;
  PhyTimeout timeout;
  PhyTimeout second_timeout;  // carried with the record; no transport applies it
  std::int32_t bytesize = 3;
  std::int32_t parity = 0;
  std::int32_t stopbits = 0;
  std::int32_t flowcontrol = 0;

  PhySerialConfig& set_baudrate(std::uint32_t value) {
    baudrate = value;
    return *this;
  }
  PhySerialConfig& set_bytesize(std::int32_t code) {
    bytesize = code;
    return *this;
  }
  PhySerialConfig& set_parity(std::int32_t code) {
    parity = code;
    return *this;
  }
  PhySerialConfig& set_timeout(const PhyTimeout& value) {
    timeout = value;
    return *this;
  }
  PhySerialConfig& set_second_timeout(const PhyTimeout& value) {
    second_timeout = value;
    return *this;
  }
};

}  // namespace sdk::phy
