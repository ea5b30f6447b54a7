#include "phy/phy_serial.h"

#include <algorithm>

#include "phy/phy_exceptions.h"

namespace sdk::phy {
namespace {

// A short write is retried this many times before the count is returned as is.
constexpr int max_continuation_writes = 5;

}  // namespace

int library_bytesize(std::int32_t code) {
  switch (code) {
    case 0:
      return 5;
    case 1:
      return 6;
    case 2:
      return 7;
    default:
      return 8;
  }
}

int library_parity(std::int32_t code) { return code >= 1 && code <= 4 ? code : 0; }

int library_stopbits(std::int32_t code) {
  switch (code) {
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      return 1;
  }
}

int library_flowcontrol(std::int32_t code) { return code == 1 || code == 2 ? code : 0; }

PhySerial::PhySerial(const PhySerialConfig& settings, std::shared_ptr<PhyListener> listener,
                     std::shared_ptr<PhyCallbacks> callbacks, std::unique_ptr<SerialPort> port)
    : Phy(PHY_KIND_SERIAL, settings.port_name),
      settings_(settings),
      listener_(std::move(listener)),
      callbacks_(std::move(callbacks)),
      port_(std::move(port)) {}

PhySerial::~PhySerial() {
  try {
    if (port_->is_open()) port_->close();
  } catch (...) {
    // Nothing useful can be done with a port that will not close.
  }
}

void PhySerial::apply_line_settings(const PhySerialConfig& settings) {
  port_->set_baudrate(settings.baudrate);
  port_->set_bytesize(library_bytesize(settings.bytesize));
  port_->set_parity(library_parity(settings.parity));
  port_->set_stopbits(library_stopbits(settings.stopbits));
  port_->set_flowcontrol(library_flowcontrol(settings.flowcontrol));
}

bool PhySerial::open(const PhySerialConfig& settings) {
  try {
    if (port_->is_open()) port_->close();
    port_->set_port(settings.port_name);
    apply_line_settings(settings);
    port_->open();
    port_->set_rts(true);
    port_->set_timeout(settings.timeout);
  } catch (...) {
    // The library's reason is not passed on: the caller reports an open error.
    return false;
  }
  reopen_needed_ = false;
  return true;
}

void PhySerial::reopen_if_needed() {
  if (reopen_needed_ && !open(settings_)) throw PhyExceptionOpenError();
}

std::uint32_t PhySerial::read(std::uint8_t* buffer, std::uint32_t count) {
  reopen_if_needed();
  callbacks_->check_cancelled();
  std::size_t received = 0;
  try {
    received = port_->read(buffer, count);
  } catch (const SerialPortIoError&) {
    reopen_needed_ = true;
    throw PhyExceptionOpenError();
  }
  if (received == 0) throw PhyExceptionTimeout();
  // A port never reports more than it was asked for; guard the count anyway.
  received = std::min<std::size_t>(received, count);
  listener_->on_rx(buffer, static_cast<std::uint32_t>(received));
  return static_cast<std::uint32_t>(received);
}

std::size_t PhySerial::write_piece(const std::uint8_t* bytes, std::size_t length) {
  try {
    return std::min(port_->write(bytes, length), length);
  } catch (const SerialPortIoError&) {
    reopen_needed_ = true;
    throw PhyExceptionOpenError();
  }
}

std::uint32_t PhySerial::write(const std::uint8_t* bytes, std::uint32_t length) {
  reopen_if_needed();
  std::size_t sent = write_piece(bytes, length);
  // Cancellation is looked at once the first piece is out, as the line expects
  // whole frames.
  callbacks_->check_cancelled();
  listener_->on_tx(bytes, static_cast<std::uint32_t>(sent));
  for (int attempt = 0; attempt < max_continuation_writes && sent < length && sent > 0; ++attempt) {
    const std::size_t before = sent;
    sent += write_piece(bytes + before, length - before);
    listener_->on_tx(bytes + before, static_cast<std::uint32_t>(sent - before));
  }
  // The answer to this frame starts after it: drop whatever came before.
  try {
    port_->flush_input();
  } catch (const SerialPortIoError&) {
    reopen_needed_ = true;
    throw PhyExceptionOpenError();
  }
  return static_cast<std::uint32_t>(sent);
}

void PhySerial::configure(const PhySerialConfig& settings) {
  // Settings applied here are the ones a later re-opening restores.
  settings_ = settings;
  if (!port_->is_open()) {
    if (!open(settings)) reopen_needed_ = true;
    return;
  }
  apply_line_settings(settings);
  port_->set_timeout(settings.timeout);
}

std::unique_ptr<Phy> make_phy_serial(const PhySerialConfig& settings, std::shared_ptr<PhyListener> listener,
                                     std::shared_ptr<PhyCallbacks> callbacks, std::unique_ptr<SerialPort> port) {
  auto phy = std::make_unique<PhySerial>(settings, std::move(listener), std::move(callbacks), std::move(port));
  if (!phy->open(settings)) throw PhyExceptionOpenError();
  return phy;
}

std::unique_ptr<Phy> make_phy_serial(const PhySerialConfig& settings, std::shared_ptr<PhyListener> listener,
                                     std::shared_ptr<PhyCallbacks> callbacks) {
  return make_phy_serial(settings, std::move(listener), std::move(callbacks), make_library_serial_port());
}

}  // namespace sdk::phy
