// The serial port over a pseudo-terminal: data both ways, the five time-out
// values, purge, exclusive access, the two locks and the failure texts.
#include <dirent.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <future>
#include <limits>
#include <numeric>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "pty_pair.h"
#include "serial/serial.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using serial::Serial;
using serial::Timeout;

// Time-outs are tens of ms; the upper slack absorbs a loaded build machine.
constexpr long kLateMs = 150;

long elapsed_ms(Clock::time_point since) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Waits until the thread sleeps in a system call (state S in its stat line):
// a reader in that state waits on the line. False if it never gets there.
bool wait_until_blocked(pid_t thread_id) {
  const std::string stat_path = "/proc/self/task/" + std::to_string(thread_id) + "/stat";
  const auto deadline = Clock::now() + 10s;
  while (Clock::now() < deadline) {
    std::ifstream stat(stat_path);
    std::string line;
    std::getline(stat, line);
    const auto name_end = line.rfind(')');
    if (name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'S') return true;
    std::this_thread::yield();
  }
  return false;
}

std::vector<std::uint8_t> all_byte_values() {
  std::vector<std::uint8_t> bytes(256);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  return bytes;
}

std::size_t open_descriptors() {
  std::size_t count = 0;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (::readdir(dir) != nullptr) ++count;
    ::closedir(dir);
  }
  return count;
}

TEST(SerialPty, CarriesEveryByteValueUnchangedBothWays) {
  // Raw mode: no echo, no CR/LF mapping, no XON/XOFF or signal characters.
  PtyPair pty;
  Serial port(pty.slave_path(), 9600, Timeout{0, 500, 0, 500, 0});
  ASSERT_TRUE(port.isOpen());
  const auto bytes = all_byte_values();

  EXPECT_EQ(port.write(bytes.data(), bytes.size()), bytes.size());
  EXPECT_EQ(pty.receive(bytes.size(), 1s), bytes);

  pty.send(bytes);
  std::vector<std::uint8_t> got(bytes.size() + 10);
  std::size_t count = 0;
  while (count < bytes.size()) {
    const std::size_t n = port.read(got.data() + count, bytes.size() - count);
    if (n == 0) break;
    count += n;
  }
  got.resize(count);
  EXPECT_EQ(got, bytes);
  // Nothing was echoed back to the device.
  EXPECT_TRUE(pty.receive(1, 30ms).empty());
}

struct ReadTimeoutCase {
  const char* rule;
  Timeout timeout;
  std::size_t size;
  std::size_t sent_before;
  std::size_t expected_count;
  long expected_ms;
};

// Names the case by its rule in test listings, not by its raw bytes.
void PrintTo(const ReadTimeoutCase& c, std::ostream* os) { *os << c.rule; }

class ReadTimeouts : public ::testing::TestWithParam<ReadTimeoutCase> {};

// A read never returns before its rule allows (every attempt); that it
// returns in time is taken from the quickest of a few attempts, since a loaded
// machine may let any one of them wake late, while a read that waits too long
// by rule is late every time.
TEST_P(ReadTimeouts, ReturnWhenTheRuleSays) {
  const ReadTimeoutCase& c = GetParam();
  constexpr int kAttempts = 5;
  long quickest = std::numeric_limits<long>::max();
  for (int attempt = 0; attempt < kAttempts && quickest >= c.expected_ms + kLateMs; ++attempt) {
    PtyPair pty;
    Serial port(pty.slave_path(), 9600, c.timeout);
    if (c.sent_before > 0) {
      pty.send(std::vector<std::uint8_t>(c.sent_before, 0x5A));
      ASSERT_TRUE(pty.slave_input_pending(1s));
    }
    std::vector<std::uint8_t> buffer(c.size);
    const auto start = Clock::now();
    const std::size_t count = port.read(buffer.data(), buffer.size());
    const long ms = elapsed_ms(start);
    EXPECT_EQ(count, c.expected_count) << c.rule;
    EXPECT_GE(ms, c.expected_ms) << c.rule;
    quickest = std::min(quickest, ms);
  }
  EXPECT_LT(quickest, c.expected_ms + kLateMs) << c.rule << ": late in each of " << kAttempts << " attempts";
}

constexpr std::uint32_t kMax = Timeout::max();

INSTANTIATE_TEST_SUITE_P(
    SerialPty, ReadTimeouts,
    ::testing::Values(ReadTimeoutCase{"total constant when nothing arrives", {0, 40, 0, 0, 0}, 8, 0, 0, 40},
                      ReadTimeoutCase{"multiplier counts the requested size", {0, 20, 5, 0, 0}, 8, 0, 0, 60},
                      ReadTimeoutCase{"total waits for the rest of the count", {0, 40, 0, 0, 0}, 8, 3, 3, 40},
                      ReadTimeoutCase{"inter-byte ends a read after a pause", {30, 0, 0, 0, 0}, 8, 3, 3, 30},
                      ReadTimeoutCase{"inter-byte starts only with a first byte", {30, 80, 0, 0, 0}, 8, 0, 0, 80},
                      ReadTimeoutCase{"full count returns at once", {0, 500, 0, 0, 0}, 4, 4, 4, 0},
                      ReadTimeoutCase{"max inter-byte returns what is there", {kMax, 0, 0, 0, 0}, 8, 2, 2, 0},
                      ReadTimeoutCase{"max inter-byte returns 0 at once", {kMax, 0, 0, 0, 0}, 8, 0, 0, 0},
                      ReadTimeoutCase{"max inter-byte with a constant is the total", {kMax, 50, 0, 50, 0}, 8, 0, 0, 50},
                      ReadTimeoutCase{"max inter-byte never ends a read early", {kMax, 50, 0, 50, 0}, 8, 3, 3, 50},
                      ReadTimeoutCase{"first-byte mode returns what is there", {kMax, 200, kMax, 0, 0}, 8, 2, 2, 0},
                      ReadTimeoutCase{
                          "first-byte mode gives up after the constant", {kMax, 60, kMax, 0, 0}, 8, 0, 0, 60}));

TEST(SerialPty, FirstByteModeReturnsWhenTheFirstByteArrives) {
  PtyPair pty;
  Serial port(pty.slave_path(), 9600, Timeout{kMax, 10000, kMax, 0, 0});
  std::promise<pid_t> reader_id;
  std::uint8_t buffer[8] = {};
  auto reader = std::async(std::launch::async, [&] {
    reader_id.set_value(static_cast<pid_t>(::syscall(SYS_gettid)));
    return port.read(buffer, sizeof buffer);
  });
  ASSERT_TRUE(wait_until_blocked(reader_id.get_future().get()));
  const auto sent = Clock::now();
  pty.send({0x42});
  EXPECT_EQ(reader.get(), 1u);
  EXPECT_EQ(buffer[0], 0x42);
  EXPECT_LT(elapsed_ms(sent), 5000) << "the read waited out its constant";
}

TEST(SerialPty, WriteTimeoutsBoundAStalledWrite) {
  // The device never reads: the pseudo-terminal's queue fills and stays full.
  PtyPair pty;
  Serial port(pty.slave_path(), 9600, Timeout{0, 0, 0, 40, 0});
  const std::vector<std::uint8_t> big(1 << 20, 0x55);
  auto start = Clock::now();
  const std::size_t taken = port.write(big.data(), big.size());
  long ms = elapsed_ms(start);
  EXPECT_GT(taken, 0u);
  EXPECT_LT(taken, big.size());
  EXPECT_GE(ms, 40);
  EXPECT_LT(ms, 40 + kLateMs);

  // Constant 10 plus 3 ms for each of 10 bytes.
  port.setTimeout(Timeout{0, 0, 0, 10, 3});
  start = Clock::now();
  EXPECT_EQ(port.write(big.data(), 10), 0u);
  ms = elapsed_ms(start);
  EXPECT_GE(ms, 40);
  EXPECT_LT(ms, 40 + kLateMs);
}

TEST(SerialPty, FlushInputDropsOnlyWhatCameBefore) {
  PtyPair pty;
  Serial port(pty.slave_path(), 9600, Timeout{20, 300, 0, 0, 0});
  pty.send({'o', 'l', 'd'});
  ASSERT_TRUE(pty.slave_input_pending(1s));
  port.flushInput();
  EXPECT_FALSE(pty.slave_input_pending(0ms));
  pty.send({'n', 'e', 'w'});
  std::uint8_t buffer[16];
  const std::size_t count = port.read(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, buffer + count), "new");
}

TEST(SerialPty, SecondOpenerIsRefusedUntilTheFirstCloses) {
  PtyPair pty;
  Serial first(pty.slave_path());
  Serial second;
  second.setPort(pty.slave_path());
  try {
    second.open();
    FAIL() << "a second opener got the port";
  } catch (const serial::IOException& e) {
    EXPECT_EQ(e.getDescription(), "Unknown error opening the serial port: 16");  // EBUSY
  }
  EXPECT_FALSE(second.isOpen());
  first.close();
  second.open();
  EXPECT_TRUE(second.isOpen());
}

// Two guards keep other programs off a claimed port: TIOCEXCL refuses their
// open (not to a privileged process), and the advisory lock refuses every
// program that asks for it, root included.
TEST(SerialPty, OtherProgramsCannotOpenAClaimedPort) {
  PtyPair pty;
  Serial port(pty.slave_path());
  const int fd = ::open(pty.slave_path().c_str(), O_RDWR | O_NOCTTY);
  const int open_error = errno;
  if (::geteuid() != 0) {
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(open_error, EBUSY);
  } else {
    ASSERT_GE(fd, 0) << "a privileged open passes TIOCEXCL";
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
  }
  if (fd >= 0) ::close(fd);
}

TEST(SerialPty, ReaderAndWriterDoNotWaitForEachOther) {
  PtyPair pty;
  Serial port(pty.slave_path(), 9600, Timeout{0, 10000, 0, 200, 0});
  std::promise<pid_t> reader_id;
  auto reader = std::async(std::launch::async, [&] {
    reader_id.set_value(static_cast<pid_t>(::syscall(SYS_gettid)));
    std::uint8_t buffer[4];
    return port.read(buffer, sizeof buffer);
  });
  // The write comes while the read holds its lock and waits on the line.
  ASSERT_TRUE(wait_until_blocked(reader_id.get_future().get()));
  const std::uint8_t frame[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(port.write(frame, sizeof frame), sizeof frame);
  EXPECT_EQ(reader.wait_for(0s), std::future_status::timeout) << "the write waited for the read";
  EXPECT_EQ(pty.receive(sizeof frame, 1s).size(), sizeof frame);
  pty.send({9, 8, 7, 6});
  EXPECT_EQ(reader.get(), 4u);
}

TEST(SerialPty, HangUpIsAnIOExceptionNotAWaitOrAnEmptyRead) {
  PtyPair pty;
  Serial port(pty.slave_path(), 9600, Timeout{0, 1000, 0, 1000, 0});
  pty.close_master();
  std::uint8_t buffer[4] = {};
  const auto start = Clock::now();
  EXPECT_THROW(port.read(buffer, sizeof buffer), serial::IOException);
  EXPECT_THROW(port.write(buffer, sizeof buffer), serial::IOException);
  EXPECT_LT(elapsed_ms(start), 500);
}

TEST(SerialPty, ModemLinesOnAPseudoTerminalAreTolerated) {
  PtyPair pty;
  Serial port(pty.slave_path());
  EXPECT_NO_THROW(port.setRTS(true));
  EXPECT_NO_THROW(port.setRTS(false));
}

TEST(SerialPty, SetPortReopensAnOpenPortUnderTheNewName) {
  PtyPair a;
  PtyPair b;
  Serial port(a.slave_path(), 9600, Timeout{0, 200, 0, 200, 0});
  port.setPort(b.slave_path());
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.getPort(), b.slave_path());
  const std::uint8_t byte = 0x7E;
  EXPECT_EQ(port.write(&byte, 1), 1u);
  EXPECT_EQ(b.receive(1, 1s), std::vector<std::uint8_t>{0x7E});
  Serial other(a.slave_path());  // the first port was released
  EXPECT_TRUE(other.isOpen());
}

TEST(SerialOpen, FailuresCarryTheirTexts) {
  try {
    Serial port("/nonexistent/ttyX0");
    FAIL();
  } catch (const serial::IOException& e) {
    EXPECT_EQ(e.getDescription(), "Specified port, /nonexistent/ttyX0, does not exist.");
    const std::string prefix = "IO Exception: Specified port, /nonexistent/ttyX0, does not exist., file ";
    EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
    EXPECT_EQ(e.getFile().find('/'), std::string::npos);
    EXPECT_GT(e.getLine(), 0);
  }

  Serial unnamed;
  EXPECT_FALSE(unnamed.isOpen());
  try {
    unnamed.open();
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Empty port is invalid.");
  }

  PtyPair pty;
  Serial port(pty.slave_path());
  try {
    port.open();
    FAIL();
  } catch (const serial::SerialException& e) {
    EXPECT_STREQ(e.what(), "SerialException Serial port already open. failed.");
  }
  EXPECT_TRUE(port.isOpen());
}

TEST(SerialOpen, ANonTerminalIsRefusedAndReleased) {
  const std::size_t before = open_descriptors();
  try {
    Serial port("/dev/null");
    FAIL();
  } catch (const serial::IOException& e) {
    EXPECT_EQ(e.getDescription(), "Error getting the serial port state.");
  }
  Serial port;
  port.setPort("/dev/null");
  EXPECT_THROW(port.open(), serial::IOException);
  EXPECT_FALSE(port.isOpen());
  EXPECT_EQ(open_descriptors(), before);
}

TEST(SerialOpen, ClosedPortRefusesIo) {
  Serial port;
  std::uint8_t byte = 0;
  const auto description = [](auto&& call) {
    try {
      call();
    } catch (const serial::PortNotOpenedException& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  EXPECT_EQ(description([&] { port.read(&byte, 1); }), "PortNotOpenedException Serial::read failed.");
  EXPECT_EQ(description([&] { port.write(&byte, 1); }), "PortNotOpenedException Serial::write failed.");
  EXPECT_EQ(description([&] { port.flushInput(); }), "PortNotOpenedException Serial::flushInput failed.");
  EXPECT_EQ(description([&] { port.setRTS(true); }), "PortNotOpenedException Serial::setRTS failed.");
  EXPECT_NO_THROW(port.close());  // closing a closed port is no error
}

}  // namespace
