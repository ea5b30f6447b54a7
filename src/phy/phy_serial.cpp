#include "phy/phy_serial.h"

#include <algorithm>
#include <vector>

#include "phy/phy_exceptions.h"

namespace sdk::phy {
namespace {

using tvx::phy::PhyExceptionInvalidBaudrate;
using tvx::phy::PhyExceptionInvalidBytesize;
using tvx::phy::PhyExceptionInvalidFlowcontrol;
using tvx::phy::PhyExceptionInvalidParity;
using tvx::phy::PhyExceptionInvalidStopbits;

// A short write is continued this many times before the write fails.
constexpr int max_continuation_writes = 5;

// What a wait that the time-out record leaves unlimited gets instead: the
// default read time-out, and for a write that plus the time the bytes take
// on the line (at most 12 bits per character).
constexpr std::uint32_t unlimited_wait_bound_ms = 1000;
constexpr std::uint32_t line_bits_per_byte = 12;

}  // namespace

PhyTimeout bounded_timeout(const PhyTimeout& timeout, std::uint32_t baudrate) {
  PhyTimeout bounded = timeout;
  // An inter-byte value of the largest number selects a read that returns at
  // once or on the first byte; any other read with both totals 0 would wait
  // without end for its full count.
  const bool read_unlimited = timeout.inter_byte_timeout != 0xFFFFFFFFu && timeout.read_timeout_constant == 0 &&
                              timeout.read_timeout_multiplier == 0;
  if (read_unlimited) bounded.read_timeout_constant = unlimited_wait_bound_ms;
  if (timeout.write_timeout_constant == 0 && timeout.write_timeout_multiplier == 0) {
    bounded.write_timeout_constant = unlimited_wait_bound_ms;
    bounded.write_timeout_multiplier = line_bits_per_byte * 1000 / std::max<std::uint32_t>(baudrate, 1) + 1;
  }
  return bounded;
}

namespace {}  // namespace

int library_bytesize(std::int32_t code) {
  switch (code) {
    case 0:
      return 5;
    case 1:
      return 6;
    case 2:
      return 7;
    case 3:
      return 8;
    default:
      throw PhyExceptionInvalidBytesize();
  }
}

int library_parity(std::int32_t code) {
  if (code < 0 || code > 4) throw PhyExceptionInvalidParity();
  return code;
}

int library_stopbits(std::int32_t code) {
  switch (code) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      throw PhyExceptionInvalidStopbits();
  }
}

int library_flowcontrol(std::int32_t code) {
  if (code < 0 || code > 2) throw PhyExceptionInvalidFlowcontrol();
  return code;
}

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

PhySerial::LineSettings PhySerial::line_settings_of(const PhySerialConfig& settings) {
  // A rate of 0 would hang the line up; every other rate is the system's to take.
  if (settings.baudrate == 0) throw PhyExceptionInvalidBaudrate();
  return {settings.baudrate, library_bytesize(settings.bytesize), library_parity(settings.parity),
          library_stopbits(settings.stopbits), library_flowcontrol(settings.flowcontrol)};
}

void PhySerial::apply_line_settings(const LineSettings& line) {
  port_->set_baudrate(line.baudrate);
  port_->set_bytesize(line.bytesize);
  port_->set_parity(line.parity);
  port_->set_stopbits(line.stopbits);
  port_->set_flowcontrol(line.flowcontrol);
}

bool PhySerial::open(const PhySerialConfig& settings) {
  // A setting outside its table is the caller's error, raised as such, never
  // taken for an open failure nor replaced by a default.
  const LineSettings line = line_settings_of(settings);
  try {
    if (port_->is_open()) port_->close();
    port_->set_port(settings.port_name);
    apply_line_settings(line);
    port_->open();
    port_->set_rts(true);
    port_->set_timeout(bounded_timeout(settings.timeout, settings.baudrate));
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
  // A cancelled call ends here, before any attempt to bring back a port that
  // has gone away.
  callbacks_->check_cancelled();
  reopen_if_needed();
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
  // The port is only re-opened for a call that goes on.
  if (reopen_needed_) callbacks_->check_cancelled();
  reopen_if_needed();
  // Each piece returns once it has left the port (the library drains it).
  std::vector<std::size_t> pieces{write_piece(bytes, length)};
  std::size_t sent = pieces.front();
  // Cancellation is looked at once the first piece is out, as the line expects
  // whole frames.
  callbacks_->check_cancelled();
  for (int attempt = 0; attempt < max_continuation_writes && sent < length && sent > 0; ++attempt) {
    pieces.push_back(write_piece(bytes + sent, length - sent));
    sent += pieces.back();
  }
  // The answer to this frame starts after it: drop whatever came before, at
  // once, so that a device answering quickly is not purged with it. The
  // listener hears of the pieces only afterwards.
  try {
    port_->flush_input();
  } catch (const SerialPortIoError&) {
    reopen_needed_ = true;
    throw PhyExceptionOpenError();
  }
  std::size_t offset = 0;
  for (const std::size_t piece : pieces) {
    listener_->on_tx(bytes + offset, static_cast<std::uint32_t>(piece));
    offset += piece;
  }
  // A frame the line did not take whole is a failed write: the write time-out
  // ran out before the rest could leave.
  if (sent < length) throw PhyExceptionTimeout();
  return static_cast<std::uint32_t>(sent);
}

void PhySerial::configure(const PhySerialConfig& settings) {
  const LineSettings line = line_settings_of(settings);
  // Settings applied here are the ones a later re-opening restores.
  settings_ = settings;
  if (!port_->is_open()) {
    if (!open(settings)) reopen_needed_ = true;
    return;
  }
  apply_line_settings(line);
  port_->set_timeout(bounded_timeout(settings.timeout, settings.baudrate));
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
