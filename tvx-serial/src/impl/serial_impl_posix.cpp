// POSIX serial port: a non-blocking descriptor, with the five time-out values
// emulated by poll() against steady-clock deadlines.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "line_control.h"
#include "serial_impl.h"

namespace serial {
namespace {

using Clock = std::chrono::steady_clock;

// Longest wait that still fits a steady-clock time point: ~31 years.
constexpr std::uint64_t kLongestWaitMs = 1000000000000ULL;
// Step between two looks at the output queue while waiting for it to empty.
constexpr auto kDrainPollStep = std::chrono::milliseconds(1);

struct Deadline {
  bool set = false;
  Clock::time_point at{};
};

Deadline deadline_after(Clock::time_point start, std::uint64_t ms) {
  return Deadline{true, start + std::chrono::milliseconds(std::min(ms, kLongestWaitMs))};
}

Deadline earlier(const Deadline& a, const Deadline& b) {
  if (!a.set) return b;
  if (!b.set) return a;
  return a.at < b.at ? a : b;
}

bool passed(const Deadline& d) { return d.set && Clock::now() >= d.at; }

// constant + multiplier * size, saturating.
std::uint64_t total_ms(std::uint32_t constant, std::uint32_t multiplier, std::size_t size) {
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  if (multiplier != 0 && size > max / multiplier) return max;
  const std::uint64_t product = static_cast<std::uint64_t>(multiplier) * size;
  return product > max - constant ? max : product + constant;
}

// Milliseconds for poll(), rounded up so that a wait never ends early; -1 waits
// without limit.
int poll_ms(const Deadline& d) {
  if (!d.set) return -1;
  const auto remaining = d.at - Clock::now();
  if (remaining <= Clock::duration::zero()) return 0;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
  return static_cast<int>(std::min<long long>(ms, INT_MAX));
}

enum class ReadMode {
  until_timeouts,        // the general rule: size bytes, total or inter-byte time-out
  return_at_once,        // inter-byte max(), totals 0: what has arrived, no wait
  return_on_first_byte,  // inter-byte and multiplier max(): any byte or the constant
};

ReadMode read_mode(const Timeout& t) {
  if (t.inter_byte_timeout != Timeout::max()) return ReadMode::until_timeouts;
  if (t.read_timeout_constant == 0 && t.read_timeout_multiplier == 0) return ReadMode::return_at_once;
  if (t.read_timeout_multiplier == Timeout::max() && t.read_timeout_constant != Timeout::max())
    return ReadMode::return_on_first_byte;
  return ReadMode::until_timeouts;
}

Deadline read_total_deadline(const Timeout& t, ReadMode mode, std::size_t size, Clock::time_point start) {
  if (mode == ReadMode::return_on_first_byte) return deadline_after(start, t.read_timeout_constant);
  if (t.read_timeout_constant == 0 && t.read_timeout_multiplier == 0) return Deadline{};
  return deadline_after(start, total_ms(t.read_timeout_constant, t.read_timeout_multiplier, size));
}

bool inter_byte_enabled(const Timeout& t) {
  // max() only selects the special read modes; as an interval it never ends.
  return t.inter_byte_timeout != 0 && t.inter_byte_timeout != Timeout::max();
}

std::string with_number(const char* text, int error_number) { return text + std::to_string(error_number); }

// Waits until the descriptor is ready for `events` or the deadline passes.
// Returns the system error number of a failed wait, else 0.
int wait_for(int fd, short events, const Deadline& deadline) {
  pollfd p{fd, events, 0};
  const int rc = ::poll(&p, 1, poll_ms(deadline));
  if (rc < 0) return errno == EINTR ? 0 : errno;
  if (rc > 0 && (p.revents & POLLNVAL) != 0) return EBADF;
  return 0;  // hang-up and errors surface at the next read or write
}

bool not_found(int error_number) { return error_number == ENOENT || error_number == ENXIO || error_number == ENODEV; }

// Checks one setting on its own, so that a code stored earlier does not
// decide whether this one is taken.
template <typename Field, typename Value>
void check_one(Field detail::LineSettings::*field, Value value) {
  detail::LineSettings settings{9600, eightbits, parity_none, stopbits_one, flowcontrol_none};
  settings.*field = value;
  detail::check_line_settings(settings);
}

bool modem_lines_unsupported(int error_number) {
  // Pseudo-terminals and some adapters have no modem-control lines.
  return error_number == ENOTTY || error_number == EINVAL;
}

}  // namespace

Serial::SerialImpl::SerialImpl(std::string port, std::uint32_t baudrate, bytesize_t bytesize, parity_t parity,
                               stopbits_t stopbits, flowcontrol_t flowcontrol)
    : port_(std::move(port)),
      baudrate_(baudrate),
      bytesize_(bytesize),
      parity_(parity),
      stopbits_(stopbits),
      flowcontrol_(flowcontrol) {}

Serial::SerialImpl::~SerialImpl() { closeDescriptor(); }

void Serial::SerialImpl::open() {
  if (port_.empty()) throw std::invalid_argument("Empty port is invalid.");
  if (is_open_) throw SerialException("Serial port already open.");
  // The name is the device path as given.
  const int fd = ::open(port_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error_number = errno;
    if (not_found(error_number))
      throw IOException(__FILE__, __LINE__, "Specified port, " + port_ + ", does not exist.");
    throw IOException(__FILE__, __LINE__, with_number("Unknown error opening the serial port: ", error_number));
  }
  fd_ = fd;
  try {
    // TIOCEXCL refuses other opens of the tty, but not to privileged
    // processes; the advisory lock also keeps out a second opener running as
    // root through this library.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      const int error_number = errno == EWOULDBLOCK ? EBUSY : errno;
      throw IOException(__FILE__, __LINE__, with_number("Unknown error opening the serial port: ", error_number));
    }
    detail::claim_exclusive(fd_);  // a descriptor that is no tty fails at the state read next
    reconfigurePort();
  } catch (...) {
    closeDescriptor();
    throw;
  }
  is_open_ = true;
}

void Serial::SerialImpl::closeDescriptor() {
  if (fd_ >= 0) {
    detail::release_exclusive(fd_);
    ::close(fd_);
  }
  fd_ = -1;
  is_open_ = false;
}

void Serial::SerialImpl::close() {
  if (!is_open_) return;
  const int fd = fd_;
  detail::release_exclusive(fd);
  fd_ = -1;
  is_open_ = false;
  // The descriptor is released even when close() reports an error; EINTR is
  // no failure on Linux.
  if (::close(fd) != 0 && errno != EINTR)
    throw IOException(__FILE__, __LINE__, with_number("Error while closing serial port: ", errno));
}

void Serial::SerialImpl::reconfigurePort() {
  if (fd_ < 0) throw IOException(__FILE__, __LINE__, "Invalid file descriptor, is the serial port open?");
  const detail::LineSettings settings{baudrate_, bytesize_, parity_, stopbits_, flowcontrol_};
  switch (detail::apply_line_settings(fd_, settings)) {
    case detail::LineStateResult::get_failed:
      throw IOException(__FILE__, __LINE__, "Error getting the serial port state.");
    case detail::LineStateResult::set_failed:
      closeDescriptor();
      throw IOException(__FILE__, __LINE__, "Error setting serial port settings.");
    case detail::LineStateResult::written:
    case detail::LineStateResult::unchanged:
      break;
  }
  // The time-outs are applied by read() and write() themselves.
}

void Serial::SerialImpl::reconfigureIfOpen() {
  if (is_open_) reconfigurePort();
}

std::size_t Serial::SerialImpl::readAvailable(std::uint8_t* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n > 0) return static_cast<std::size_t>(n);
    // With VMIN 1 on a non-blocking descriptor, 0 means the line hung up.
    if (n == 0) throw IOException(__FILE__, __LINE__, with_number("Error while reading from the serial port: ", EIO));
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    throw IOException(__FILE__, __LINE__, with_number("Error while reading from the serial port: ", errno));
  }
}

std::size_t Serial::SerialImpl::read(std::uint8_t* buffer, std::size_t size) {
  if (!is_open_) throw PortNotOpenedException("Serial::read");
  if (size == 0) return 0;
  const ReadMode mode = read_mode(timeout_);
  const Deadline total = read_total_deadline(timeout_, mode, size, Clock::now());
  const auto inter_byte = std::chrono::milliseconds(timeout_.inter_byte_timeout);
  std::size_t count = 0;
  Clock::time_point last_byte{};
  for (;;) {
    const std::size_t n = readAvailable(buffer + count, size - count);
    if (n > 0) {
      count += n;
      last_byte = Clock::now();
    }
    if (count == size || mode == ReadMode::return_at_once) break;
    if (mode == ReadMode::return_on_first_byte && count > 0) break;
    Deadline next = total;
    // The inter-byte time-out starts with the first byte received.
    if (count > 0 && inter_byte_enabled(timeout_)) next = earlier(next, Deadline{true, last_byte + inter_byte});
    if (passed(next)) break;
    if (const int error_number = wait_for(fd_, POLLIN, next))
      throw IOException(__FILE__, __LINE__, with_number("Error while reading from the serial port: ", error_number));
  }
  return count;
}

void Serial::SerialImpl::drainOutput(bool bounded, Clock::time_point deadline) {
  if (!bounded) {
    detail::drain_output(fd_);  // a port that cannot drain reports at its next write
    return;
  }
  // tcdrain() has no time limit of its own: look at the driver's output
  // queue until it is empty or the write time-out has passed. Once it is
  // empty, tcdrain() waits only for the bytes still in the UART, which the
  // driver bounds by their line time; a queue that a stalled flow control
  // keeps full is left at the deadline.
  std::size_t queued = 0;
  int error_number = 0;
  while ((error_number = detail::output_queue_bytes(fd_, queued)) == 0 && queued > 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(kDrainPollStep);
  if (error_number == 0 && queued == 0) detail::drain_output(fd_);
}

std::size_t Serial::SerialImpl::write(const std::uint8_t* data, std::size_t size) {
  if (!is_open_) throw PortNotOpenedException("Serial::write");
  if (size == 0) return 0;
  const bool bounded = timeout_.write_timeout_constant != 0 || timeout_.write_timeout_multiplier != 0;
  const Deadline deadline = bounded ? deadline_after(Clock::now(), total_ms(timeout_.write_timeout_constant,
                                                                            timeout_.write_timeout_multiplier, size))
                                    : Deadline{};
  std::size_t count = 0;
  while (count < size) {
    const ssize_t n = ::write(fd_, data + count, size - count);
    if (n > 0) {
      count += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      throw IOException(__FILE__, __LINE__, with_number("Error while writing to the serial port: ", errno));
    if (passed(deadline)) break;
    if (const int error_number = wait_for(fd_, POLLOUT, deadline))
      throw IOException(__FILE__, __LINE__, with_number("Error while writing to the serial port: ", error_number));
  }
  // Like the line itself, the write ends when the bytes have left the port, so
  // that a following flushInput() also drops their echo.
  if (count > 0) drainOutput(bounded, deadline.at);
  return count;
}

void Serial::SerialImpl::flushInput() {
  if (!is_open_) throw PortNotOpenedException("Serial::flushInput");
  if (const int error_number = detail::flush_input(fd_))
    throw IOException(__FILE__, __LINE__, with_number("Error while flushing the serial port input: ", error_number));
}

void Serial::SerialImpl::setRTS(bool level) {
  if (!is_open_) throw PortNotOpenedException("Serial::setRTS");
  const int error_number = detail::set_rts(fd_, level);
  if (error_number != 0 && !modem_lines_unsupported(error_number))
    throw IOException(__FILE__, __LINE__, with_number("Error while setting the RTS line: ", error_number));
}

void Serial::SerialImpl::setTimeout(const Timeout& timeout) { timeout_ = timeout; }

void Serial::SerialImpl::setBaudrate(std::uint32_t baudrate) {
  check_one(&detail::LineSettings::baudrate, baudrate);
  baudrate_ = baudrate;
  reconfigureIfOpen();
}

void Serial::SerialImpl::setBytesize(bytesize_t bytesize) {
  check_one(&detail::LineSettings::bytesize, bytesize);
  bytesize_ = bytesize;
  reconfigureIfOpen();
}

void Serial::SerialImpl::setParity(parity_t parity) {
  check_one(&detail::LineSettings::parity, parity);
  parity_ = parity;
  reconfigureIfOpen();
}

void Serial::SerialImpl::setStopbits(stopbits_t stopbits) {
  check_one(&detail::LineSettings::stopbits, stopbits);
  stopbits_ = stopbits;
  reconfigureIfOpen();
}

void Serial::SerialImpl::setFlowcontrol(flowcontrol_t flowcontrol) {
  flowcontrol_ = flowcontrol;
  reconfigureIfOpen();
}

}  // namespace serial
