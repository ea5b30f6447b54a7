#pragma once
// Terminal control of an open port descriptor.  Kept apart from the rest of
// the implementation because the kernel's termios2 declarations cannot share a
// translation unit with <termios.h>.
#include <cstddef>
#include <cstdint>

#include "serial/serial.h"

namespace serial {
namespace detail {

struct LineSettings {
  std::uint32_t baudrate;
  bytesize_t bytesize;
  parity_t parity;
  stopbits_t stopbits;
  flowcontrol_t flowcontrol;
};

// Throws std::invalid_argument with the setting's text for a bad code.
void check_line_settings(const LineSettings& settings);

enum class LineStateResult { written, unchanged, get_failed, set_failed };

// Reads the line state, builds the new one (raw bytes, the baud rate through
// BOTHER so that any rate works, size, stop bits, parity, flow control) and
// writes it when it differs.  Throws std::invalid_argument for a bad code
// before anything is written.
LineStateResult apply_line_settings(int fd, const LineSettings& settings);

// Each returns 0 or the system error number.
int claim_exclusive(int fd);    // TIOCEXCL; refuses further opens of the tty
int release_exclusive(int fd);  // TIOCNXCL
int flush_input(int fd);        // discards received bytes not yet read
int set_rts(int fd, bool level);
int output_queue_bytes(int fd, std::size_t& queued);  // bytes not yet sent
int drain_output(int fd);                             // waits until all were sent

}  // namespace detail
}  // namespace serial
