// The only file of these tests that includes the kernel's termios form.
#include "line_speed.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace dlms_link_test {

LineSpeed read_line_speed(const std::string& path) {
  LineSpeed speed;
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return speed;
  struct termios2 t {};
  if (ioctl(fd, TCGETS2, &t) == 0) {
    speed.baud = t.c_ospeed;
    switch (t.c_cflag & CSIZE) {
      case CS5:
        speed.data_bits = 5;
        break;
      case CS6:
        speed.data_bits = 6;
        break;
      case CS7:
        speed.data_bits = 7;
        break;
      default:
        speed.data_bits = 8;
        break;
    }
  }
  close(fd);
  return speed;
}

}  // namespace dlms_link_test
