// Portable front of the serial-port library: locking and forwarding.
#include "serial/serial.h"

#include <string>
#include <utility>

#include "impl/serial_impl.h"

namespace serial {
namespace {

std::string base_name(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

IOException::IOException(std::string file, int line, std::string description)
    : file_(base_name(file)), line_(line), description_(std::move(description)) {
  message_ = "IO Exception: " + description_ + ", file " + file_ + ", line " + std::to_string(line_) + ".";
}

PortNotOpenedException::PortNotOpenedException(std::string description)
    : description_(std::move(description)), message_("PortNotOpenedException " + description_ + " failed.") {}

SerialException::SerialException(std::string description)
    : description_(std::move(description)), message_("SerialException " + description_ + " failed.") {}

Serial::Serial(const std::string& port, std::uint32_t baudrate, Timeout timeout, bytesize_t bytesize, parity_t parity,
               stopbits_t stopbits, flowcontrol_t flowcontrol)
    : pimpl_(std::make_unique<SerialImpl>(port, baudrate, bytesize, parity, stopbits, flowcontrol)) {
  if (!port.empty()) pimpl_->open();
  pimpl_->setTimeout(timeout);
}

Serial::~Serial() = default;

void Serial::open() { pimpl_->open(); }

void Serial::close() { pimpl_->close(); }

bool Serial::isOpen() const { return pimpl_->isOpen(); }

std::size_t Serial::read(std::uint8_t* buffer, std::size_t size) {
  std::lock_guard<std::mutex> lock(read_mutex_);
  return pimpl_->read(buffer, size);
}

std::size_t Serial::write(const std::uint8_t* data, std::size_t size) {
  std::lock_guard<std::mutex> lock(write_mutex_);
  return pimpl_->write(data, size);
}

void Serial::flushInput() {
  std::lock_guard<std::mutex> lock(read_mutex_);
  pimpl_->flushInput();
}

void Serial::setRTS(bool level) { pimpl_->setRTS(level); }

void Serial::setPort(const std::string& port) {
  // Read lock first, then write lock, everywhere both are taken.
  std::lock_guard<std::mutex> read_lock(read_mutex_);
  std::lock_guard<std::mutex> write_lock(write_mutex_);
  const bool was_open = pimpl_->isOpen();
  if (was_open) pimpl_->close();
  pimpl_->setPort(port);
  if (was_open) pimpl_->open();
}

std::string Serial::getPort() const { return pimpl_->getPort(); }

void Serial::setTimeout(const Timeout& timeout) { pimpl_->setTimeout(timeout); }

Timeout Serial::getTimeout() const { return pimpl_->getTimeout(); }

void Serial::setBaudrate(std::uint32_t baudrate) { pimpl_->setBaudrate(baudrate); }

std::uint32_t Serial::getBaudrate() const { return pimpl_->getBaudrate(); }

void Serial::setBytesize(bytesize_t bytesize) { pimpl_->setBytesize(bytesize); }

bytesize_t Serial::getBytesize() const { return pimpl_->getBytesize(); }

void Serial::setParity(parity_t parity) { pimpl_->setParity(parity); }

parity_t Serial::getParity() const { return pimpl_->getParity(); }

void Serial::setStopbits(stopbits_t stopbits) { pimpl_->setStopbits(stopbits); }

stopbits_t Serial::getStopbits() const { return pimpl_->getStopbits(); }

void Serial::setFlowcontrol(flowcontrol_t flowcontrol) { pimpl_->setFlowcontrol(flowcontrol); }

flowcontrol_t Serial::getFlowcontrol() const { return pimpl_->getFlowcontrol(); }

std::vector<PortInfo> list_ports() { return list_ports("/sys/class/tty"); }

}  // namespace serial
