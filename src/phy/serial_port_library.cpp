// SerialPort over the serial-port library.
#include "phy/serial_port.h"

#include "serial/serial.h"

namespace sdk::phy {
namespace {

class LibrarySerialPort : public SerialPort {
 public:
  bool is_open() const override { return port_.isOpen(); }
  void open() override {
    guarded([&] { port_.open(); });
  }
  void close() override {
    guarded([&] { port_.close(); });
  }
  void set_port(const std::string& name) override {
    guarded([&] { port_.setPort(name); });
  }
  void set_baudrate(std::uint32_t baudrate) override {
    guarded([&] { port_.setBaudrate(baudrate); });
  }
  void set_bytesize(int data_bits) override {
    guarded([&] { port_.setBytesize(static_cast<serial::bytesize_t>(data_bits)); });
  }
  void set_parity(int parity) override {
    guarded([&] { port_.setParity(static_cast<serial::parity_t>(parity)); });
  }
  void set_stopbits(int stopbits) override {
    guarded([&] { port_.setStopbits(static_cast<serial::stopbits_t>(stopbits)); });
  }
  void set_flowcontrol(int flowcontrol) override {
    guarded([&] { port_.setFlowcontrol(static_cast<serial::flowcontrol_t>(flowcontrol)); });
  }
  void set_timeout(const PhyTimeout& timeout) override {
    serial::Timeout t;
    t.inter_byte_timeout = timeout.inter_byte_timeout;
    t.read_timeout_constant = timeout.read_timeout_constant;
    t.read_timeout_multiplier = timeout.read_timeout_multiplier;
    t.write_timeout_constant = timeout.write_timeout_constant;
    t.write_timeout_multiplier = timeout.write_timeout_multiplier;
    guarded([&] { port_.setTimeout(t); });
  }
  void set_rts(bool level) override {
    guarded([&] { port_.setRTS(level); });
  }
  std::size_t read(std::uint8_t* buffer, std::size_t size) override {
    std::size_t n = 0;
    guarded([&] { n = port_.read(buffer, size); });
    return n;
  }
  std::size_t write(const std::uint8_t* bytes, std::size_t size) override {
    std::size_t n = 0;
    guarded([&] { n = port_.write(bytes, size); });
    return n;
  }
  void flush_input() override {
    guarded([&] { port_.flushInput(); });
  }

 private:
  // The library's I/O failures become the transport's re-open signal; its
  // other exceptions pass unchanged.
  template <typename Operation>
  static void guarded(Operation&& operation) {
    try {
      operation();
    } catch (const serial::IOException& e) {
      throw SerialPortIoError(e.what());
    }
  }

  serial::Serial port_;
};

}  // namespace

std::unique_ptr<SerialPort> make_library_serial_port() { return std::make_unique<LibrarySerialPort>(); }

}  // namespace sdk::phy
