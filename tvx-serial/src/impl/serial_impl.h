#pragma once
// POSIX implementation behind serial::Serial.  The five time-out values are
// emulated with poll() on a non-blocking descriptor.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "serial/serial.h"

namespace serial {

class Serial::SerialImpl {
 public:
  SerialImpl(std::string port, std::uint32_t baudrate, bytesize_t bytesize, parity_t parity, stopbits_t stopbits,
             flowcontrol_t flowcontrol);
  virtual ~SerialImpl();

  SerialImpl(const SerialImpl&) = delete;
  SerialImpl& operator=(const SerialImpl&) = delete;

  void open();
  void close();
  bool isOpen() const { return is_open_; }

  std::size_t read(std::uint8_t* buffer, std::size_t size);
  std::size_t write(const std::uint8_t* data, std::size_t size);
  void flushInput();
  void setRTS(bool level);

  void setPort(const std::string& port) { port_ = port; }
  const std::string& getPort() const { return port_; }
  void setTimeout(const Timeout& timeout);
  const Timeout& getTimeout() const { return timeout_; }
  void setBaudrate(std::uint32_t baudrate);
  std::uint32_t getBaudrate() const { return baudrate_; }
  void setBytesize(bytesize_t bytesize);
  bytesize_t getBytesize() const { return bytesize_; }
  void setParity(parity_t parity);
  parity_t getParity() const { return parity_; }
  void setStopbits(stopbits_t stopbits);
  stopbits_t getStopbits() const { return stopbits_; }
  void setFlowcontrol(flowcontrol_t flowcontrol);
  flowcontrol_t getFlowcontrol() const { return flowcontrol_; }

 private:
  void reconfigurePort();
  void reconfigureIfOpen();
  void closeDescriptor();
  std::size_t readAvailable(std::uint8_t* buffer, std::size_t size);
  void drainOutput(bool bounded, std::chrono::steady_clock::time_point deadline);

  std::string port_;
  int fd_ = -1;
  bool is_open_ = false;
  Timeout timeout_;
  std::uint32_t baudrate_;
  bytesize_t bytesize_;
  parity_t parity_;
  stopbits_t stopbits_;
  flowcontrol_t flowcontrol_;
};

}  // namespace serial
