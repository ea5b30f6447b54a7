#pragma once
// Speed and data bits of a serial line as the kernel holds them (termios2,
// so that any rate shows as its number).
#include <cstdint>
#include <string>

namespace dlms_link_test {

struct LineSpeed {
  std::uint32_t baud = 0;
  int data_bits = 0;
};

// Zeros when the line cannot be read.
LineSpeed read_line_speed(const std::string& path);

}  // namespace dlms_link_test
