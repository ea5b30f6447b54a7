// Line settings as they reach the terminal, read back with termios2 through
// the test's own descriptor on the pseudo-terminal.  (A pseudo-terminal forces
// eight data bits and no parity-enable flag, so those two are checked by the
// codes that survive: PARODD and CMSPAR.)
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "pty_pair.h"
#include "serial/serial.h"

namespace {

using serial::Serial;

struct termios2 line_state(const PtyPair& pty) {
  struct termios2 t {};
  if (ioctl(pty.observer(), TCGETS2, &t) != 0) throw std::runtime_error("TCGETS2");
  return t;
}

bool same(const struct termios2& a, const struct termios2& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SerialLine, OpenLeavesTheLineRaw) {
  PtyPair pty;
  Serial port(pty.slave_path());
  const auto t = line_state(pty);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | IXON | IXOFF), 0u);
  EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
}

TEST(SerialLine, EveryBaudRateReachesTheLine) {
  PtyPair pty;
  Serial port(pty.slave_path());
  // The rates the transports offer (14400, 28800 and 56000 have no B-constant)
  // and two beyond them.
  for (std::uint32_t baud : {110u, 300u, 600u, 1200u, 2400u, 4800u, 9600u, 14400u, 19200u, 28800u, 38400u, 56000u,
                             57600u, 115200u, 250000u, 1000000u}) {
    port.setBaudrate(baud);
    const auto t = line_state(pty);
    EXPECT_EQ(t.c_cflag & CBAUD, static_cast<tcflag_t>(BOTHER)) << baud;
    EXPECT_EQ(t.c_ospeed, baud);
    EXPECT_EQ(port.getBaudrate(), baud);
  }
}

TEST(SerialLine, ParityStopBitsAndFlowControlReachTheLine) {
  PtyPair pty;
  Serial port(pty.slave_path());
  struct Case {
    const char* what;
    std::function<void()> set;
    tcflag_t cflag_mask, cflag_bits, iflag_mask, iflag_bits;
  };
  const Case cases[] = {
      {"odd", [&] { port.setParity(serial::parity_odd); }, PARODD | CMSPAR, PARODD, 0, 0},
      {"even", [&] { port.setParity(serial::parity_even); }, PARODD | CMSPAR, 0, 0, 0},
      {"mark", [&] { port.setParity(serial::parity_mark); }, PARODD | CMSPAR, PARODD | CMSPAR, 0, 0},
      {"space", [&] { port.setParity(serial::parity_space); }, PARODD | CMSPAR, CMSPAR, 0, 0},
      {"none", [&] { port.setParity(serial::parity_none); }, PARODD | CMSPAR, 0, 0, 0},
      {"two stop bits", [&] { port.setStopbits(serial::stopbits_two); }, CSTOPB, CSTOPB, 0, 0},
      {"one and a half", [&] { port.setStopbits(serial::stopbits_one_point_five); }, CSTOPB, CSTOPB, 0, 0},
      {"one stop bit", [&] { port.setStopbits(serial::stopbits_one); }, CSTOPB, 0, 0, 0},
      // Flow control alone, with every other setting unchanged, still reaches the line.
      {"hardware flow", [&] { port.setFlowcontrol(serial::flowcontrol_hardware); }, CRTSCTS, CRTSCTS, IXON | IXOFF, 0},
      {"software flow", [&] { port.setFlowcontrol(serial::flowcontrol_software); }, CRTSCTS, 0, IXON | IXOFF,
       IXON | IXOFF},
      {"no flow", [&] { port.setFlowcontrol(serial::flowcontrol_none); }, CRTSCTS, 0, IXON | IXOFF, 0},
  };
  for (const Case& c : cases) {
    c.set();
    const auto t = line_state(pty);
    EXPECT_EQ(t.c_cflag & c.cflag_mask, c.cflag_bits) << c.what;
    EXPECT_EQ(t.c_iflag & c.iflag_mask, c.iflag_bits) << c.what;
  }
}

TEST(SerialLine, InvalidCodesAreRefusedBeforeTheLineChanges) {
  PtyPair pty;
  Serial port(pty.slave_path(), 19200);
  struct Case {
    std::function<void()> set;
    const char* text;
  };
  const Case cases[] = {
      {[&] { port.setBytesize(static_cast<serial::bytesize_t>(9)); }, "invalid char len"},
      {[&] { port.setBytesize(static_cast<serial::bytesize_t>(4)); }, "invalid char len"},
      {[&] { port.setStopbits(static_cast<serial::stopbits_t>(4)); }, "invalid stop bit"},
      {[&] { port.setStopbits(static_cast<serial::stopbits_t>(0)); }, "invalid stop bit"},
      {[&] { port.setParity(static_cast<serial::parity_t>(5)); }, "invalid parity"},
      {[&] { port.setBaudrate(0); }, "invalid baudrate"},  // 0 would hang the line up
  };
  const auto before = line_state(pty);
  for (const Case& c : cases) {
    try {
      c.set();
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
    EXPECT_TRUE(same(line_state(pty), before)) << c.text;
  }
  // The stored settings kept their last good values.
  EXPECT_EQ(port.getBytesize(), serial::eightbits);
  EXPECT_EQ(port.getStopbits(), serial::stopbits_one);
  EXPECT_EQ(port.getParity(), serial::parity_none);
  EXPECT_EQ(port.getBaudrate(), 19200u);
  EXPECT_TRUE(port.isOpen());
}

TEST(SerialLine, SettingsMadeWhileClosedApplyAtOpen) {
  PtyPair pty;
  Serial port;
  port.setPort(pty.slave_path());
  port.setBaudrate(4800);
  port.setParity(serial::parity_mark);
  port.setStopbits(serial::stopbits_two);
  port.setFlowcontrol(serial::flowcontrol_hardware);
  port.open();
  const auto t = line_state(pty);
  EXPECT_EQ(t.c_ospeed, 4800u);
  EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR | CSTOPB | CRTSCTS),
            static_cast<tcflag_t>(PARODD | CMSPAR | CSTOPB | CRTSCTS));
}

}  // namespace
