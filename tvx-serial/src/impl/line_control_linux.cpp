// termios2 line control.  <asm/termbits.h> and <termios.h> declare the same
// names, so this file is the only one that includes the kernel's form.
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "line_control.h"

namespace serial {
namespace detail {
namespace {

int ioctl_result(int rc) { return rc == 0 ? 0 : errno; }

void make_raw(struct termios2& t) {
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IUCLC | IMAXBEL |
                                      INPCK | IGNPAR | IXANY);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOKE | ICANON | ISIG | IEXTEN);
  // Modem-status lines must not gate reads or opens.
  t.c_cflag |= static_cast<tcflag_t>(CLOCAL | CREAD);
  // With O_NONBLOCK, VMIN 1 makes read() answer EAGAIN when nothing is there
  // and 0 only on hang-up, so the two cannot be confused.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
}

void set_baudrate(struct termios2& t, std::uint32_t baudrate) {
  if (baudrate == 0) throw std::invalid_argument("invalid baudrate");  // 0 would hang up
  t.c_cflag &= ~static_cast<tcflag_t>(CBAUD | CIBAUD);
  t.c_cflag |= static_cast<tcflag_t>(BOTHER);  // input speed follows the output speed
  t.c_ispeed = baudrate;
  t.c_ospeed = baudrate;
}

void set_bytesize(struct termios2& t, bytesize_t bytesize) {
  tcflag_t size = 0;
  switch (bytesize) {
    case fivebits:
      size = CS5;
      break;
    case sixbits:
      size = CS6;
      break;
    case sevenbits:
      size = CS7;
      break;
    case eightbits:
      size = CS8;
      break;
    default:
      throw std::invalid_argument("invalid char len");
  }
  t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | size;
}

void set_stopbits(struct termios2& t, stopbits_t stopbits) {
  switch (stopbits) {
    case stopbits_one:
      t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
      break;
    // One and a half has no flag of its own: UARTs send 1.5 for CSTOPB with
    // five data bits, which is the only size where 1.5 is defined.
    case stopbits_two:
    case stopbits_one_point_five:
      t.c_cflag |= static_cast<tcflag_t>(CSTOPB);
      break;
    default:
      throw std::invalid_argument("invalid stop bit");
  }
}

void set_parity(struct termios2& t, parity_t parity) {
  tcflag_t bits = 0;
  switch (parity) {
    case parity_none:
      break;
    case parity_odd:
      bits = PARENB | PARODD;
      break;
    case parity_even:
      bits = PARENB;
      break;
    case parity_mark:
      bits = PARENB | CMSPAR | PARODD;
      break;  // sticky parity bit 1
    case parity_space:
      bits = PARENB | CMSPAR;
      break;  // sticky parity bit 0
    default:
      throw std::invalid_argument("invalid parity");
  }
  t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR)) | bits;
}

void set_flowcontrol(struct termios2& t, flowcontrol_t flowcontrol) {
  const auto software = static_cast<tcflag_t>(IXON | IXOFF);
  const auto hardware = static_cast<tcflag_t>(CRTSCTS);
  switch (flowcontrol) {
    case flowcontrol_none:
      t.c_iflag &= ~software;
      t.c_cflag &= ~hardware;
      break;
    case flowcontrol_software:
      t.c_iflag |= software;
      t.c_cflag &= ~hardware;
      break;
    case flowcontrol_hardware:
      t.c_iflag &= ~software;
      t.c_cflag |= hardware;
      break;
    default:
      break;  // an unknown code leaves the port's flow control as it is
  }
}

bool same_state(const struct termios2& a, const struct termios2& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         a.c_ispeed == b.c_ispeed && a.c_ospeed == b.c_ospeed && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

void build_state(struct termios2& t, const LineSettings& settings) {
  make_raw(t);
  set_baudrate(t, settings.baudrate);
  set_bytesize(t, settings.bytesize);
  set_stopbits(t, settings.stopbits);
  set_parity(t, settings.parity);
  set_flowcontrol(t, settings.flowcontrol);
}

}  // namespace

void check_line_settings(const LineSettings& settings) {
  struct termios2 scratch {};
  build_state(scratch, settings);
}

LineStateResult apply_line_settings(int fd, const LineSettings& settings) {
  struct termios2 current {};
  if (ioctl(fd, TCGETS2, &current) != 0) return LineStateResult::get_failed;
  struct termios2 wanted = current;
  build_state(wanted, settings);
  if (same_state(wanted, current)) return LineStateResult::unchanged;
  if (ioctl(fd, TCSETS2, &wanted) != 0) return LineStateResult::set_failed;
  return LineStateResult::written;
}

int claim_exclusive(int fd) { return ioctl_result(ioctl(fd, TIOCEXCL)); }

int release_exclusive(int fd) { return ioctl_result(ioctl(fd, TIOCNXCL)); }

int flush_input(int fd) { return ioctl_result(ioctl(fd, TCFLSH, TCIFLUSH)); }

int set_rts(int fd, bool level) {
  int bits = TIOCM_RTS;
  return ioctl_result(ioctl(fd, level ? TIOCMBIS : TIOCMBIC, &bits));
}

int output_queue_bytes(int fd, std::size_t& queued) {
  int count = 0;
  if (ioctl(fd, TIOCOUTQ, &count) != 0) return errno;
  queued = count > 0 ? static_cast<std::size_t>(count) : 0;
  return 0;
}

int drain_output(int fd) {
  // TCSBRK with a non-zero argument is tcdrain().
  int rc = 0;
  do {
    rc = ioctl(fd, TCSBRK, 1);
  } while (rc != 0 && errno == EINTR);
  return ioctl_result(rc);
}

}  // namespace detail
}  // namespace serial
