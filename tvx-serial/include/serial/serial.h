#pragma once
// Serial-port library: opens a local serial port, applies line settings and
// time-outs, reads and writes bytes under two locks, and lists the ports of
// the machine.  The platform code lives behind serial::Serial::SerialImpl.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace serial {

// Line-setting codes as the callers pass them.  The enumerations have a fixed
// 32-bit base so that an out-of-range code can still reach the library and be
// refused there with the setting's invalid-argument text.
enum bytesize_t : std::uint32_t { fivebits = 5, sixbits = 6, sevenbits = 7, eightbits = 8 };
enum parity_t : std::uint32_t { parity_none = 0, parity_odd = 1, parity_even = 2, parity_mark = 3, parity_space = 4 };
enum stopbits_t : std::uint32_t { stopbits_one = 1, stopbits_two = 2, stopbits_one_point_five = 3 };
enum flowcontrol_t : std::uint32_t { flowcontrol_none = 0, flowcontrol_software = 1, flowcontrol_hardware = 2 };

// The five time-out values, in milliseconds.  A read waits at most
// read_timeout_constant + read_timeout_multiplier * size in total (no total
// limit when both are 0) and stops once inter_byte_timeout passes without a
// new byte after the first one (0: unused).  inter_byte_timeout == max() with
// both read totals 0 returns at once with what has arrived; with
// read_timeout_multiplier == max() as well and a constant between, it returns
// as soon as anything arrived or the constant passed.  Writes likewise with
// the write pair.
struct Timeout {
  static constexpr std::uint32_t max() { return 0xFFFFFFFFu; }

  std::uint32_t inter_byte_timeout = 0;
  std::uint32_t read_timeout_constant = 0;
  std::uint32_t read_timeout_multiplier = 0;
  std::uint32_t write_timeout_constant = 0;
  std::uint32_t write_timeout_multiplier = 0;
};

// The port failed at the system level: open, line state, read, write, close.
class IOException : public std::exception {
 public:
  IOException(std::string file, int line, std::string description);
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& getDescription() const { return description_; }
  const std::string& getFile() const { return file_; }
  int getLine() const { return line_; }
  int getErrorNumber() const { return errno_; }

 private:
  std::string file_;
  int line_;
  int errno_ = 0;
  std::string description_;
  std::string message_;
};

// An operation that needs an open port was called on a closed one.
class PortNotOpenedException : public std::exception {
 public:
  explicit PortNotOpenedException(std::string description);
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& getDescription() const { return description_; }

 private:
  std::string description_;
  std::string message_;
};

// Misuse of the port object, such as opening a port that is already open.
class SerialException : public std::exception {
 public:
  explicit SerialException(std::string description);
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& getDescription() const { return description_; }

 private:
  std::string description_;
  std::string message_;
};

class Serial {
 public:
  // Opens the port at once when `port` is not empty.  A name is opened as the
  // device path it is (for example "/dev/ttyUSB0").
  explicit Serial(const std::string& port = std::string(), std::uint32_t baudrate = 9600, Timeout timeout = Timeout(),
                  bytesize_t bytesize = eightbits, parity_t parity = parity_none, stopbits_t stopbits = stopbits_one,
                  flowcontrol_t flowcontrol = flowcontrol_none);
  virtual ~Serial();

  Serial(const Serial&) = delete;
  Serial& operator=(const Serial&) = delete;

  void open();
  void close();
  bool isOpen() const;

  // Returns the count read: 0 when nothing arrived within the time-outs.
  std::size_t read(std::uint8_t* buffer, std::size_t size);
  // Returns the count the system took: below `size` when the write time-out
  // expired first.
  std::size_t write(const std::uint8_t* data, std::size_t size);
  // Drops what was received and not yet read.
  void flushInput();
  void setRTS(bool level);

  void setPort(const std::string& port);
  std::string getPort() const;
  void setTimeout(const Timeout& timeout);
  Timeout getTimeout() const;
  void setBaudrate(std::uint32_t baudrate);
  std::uint32_t getBaudrate() const;
  void setBytesize(bytesize_t bytesize);
  bytesize_t getBytesize() const;
  void setParity(parity_t parity);
  parity_t getParity() const;
  void setStopbits(stopbits_t stopbits);
  stopbits_t getStopbits() const;
  void setFlowcontrol(flowcontrol_t flowcontrol);
  flowcontrol_t getFlowcontrol() const;

  class SerialImpl;

 private:
  std::unique_ptr<SerialImpl> pimpl_;
  std::mutex read_mutex_;
  std::mutex write_mutex_;
};

struct PortInfo {
  std::string port;         // device path, "/dev/<name>"
  std::string description;  // USB manufacturer and product, else the driver's name
  std::string hardware_id;  // e.g. "USB VID:PID=067B:2303"; empty when unknown
};

// Lists the serial ports of the machine, sorted by device path.  Never throws;
// an entry whose data cannot be read is listed with what could be read.
std::vector<PortInfo> list_ports();
// The same over another sysfs tty class directory (tests use a fake tree).
std::vector<PortInfo> list_ports(const std::string& sys_class_tty_root);

}  // namespace serial
