// The serial transport over a scripted port, and over a real pseudo-terminal.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "phy/phy_exceptions.h"
#include "phy/phy_serial.h"
#include "recording.h"
#include "test_peers.h"

namespace {

using namespace sdk::phy;
using phy_test::rx;
using phy_test::tx;

struct PortState {
  bool open = false;
  int opens = 0;
  std::string name;
  std::uint32_t baudrate = 0;
  int bytesize = 0, parity = -1, stopbits = 0, flowcontrol = -1;
  PhyTimeout timeout{0, 0, 0, 0, 0};
  bool rts = false;
  int flushes = 0;
  bool fail_open = false;
  std::deque<std::vector<std::uint8_t>> reads;  // one entry per read; empty = nothing arrived
  std::deque<std::size_t> write_takes;          // how much each write takes (default: all)
  bool io_error_on_next_read = false;
  std::vector<std::uint8_t> written;
};

class ScriptedPort : public SerialPort {
 public:
  explicit ScriptedPort(std::shared_ptr<PortState> s) : s_(std::move(s)) {}
  bool is_open() const override { return s_->open; }
  void open() override {
    if (s_->fail_open) throw SerialPortIoError("no such port");
    s_->open = true;
    ++s_->opens;
    s_->rts = false;
  }
  void close() override { s_->open = false; }
  void set_port(const std::string& name) override { s_->name = name; }
  void set_baudrate(std::uint32_t b) override { s_->baudrate = b; }
  void set_bytesize(int v) override { s_->bytesize = v; }
  void set_parity(int v) override { s_->parity = v; }
  void set_stopbits(int v) override { s_->stopbits = v; }
  void set_flowcontrol(int v) override { s_->flowcontrol = v; }
  void set_timeout(const PhyTimeout& t) override { s_->timeout = t; }
  void set_rts(bool level) override { s_->rts = level; }
  std::size_t read(std::uint8_t* buffer, std::size_t size) override {
    if (s_->io_error_on_next_read) {
      s_->io_error_on_next_read = false;
      throw SerialPortIoError("port vanished");
    }
    if (s_->reads.empty()) return 0;
    auto bytes = s_->reads.front();
    s_->reads.pop_front();
    const std::size_t n = std::min(size, bytes.size());
    std::copy_n(bytes.begin(), n, buffer);
    return n;
  }
  std::size_t write(const std::uint8_t* bytes, std::size_t size) override {
    std::size_t take = size;
    if (!s_->write_takes.empty()) {
      take = std::min(size, s_->write_takes.front());
      s_->write_takes.pop_front();
    }
    s_->written.insert(s_->written.end(), bytes, bytes + take);
    return take;
  }
  void flush_input() override { ++s_->flushes; }

 private:
  std::shared_ptr<PortState> s_;
};

class PhySerialTest : public ::testing::Test {
 protected:
  std::unique_ptr<Phy> make(const PhySerialConfig& settings) {
    return make_phy_serial(settings, listener, callbacks, std::make_unique<ScriptedPort>(port));
  }
  static PhySerialConfig com3() {
    PhySerialConfig c;
    c.port_name = "COM3";
    return c;
  }
  std::shared_ptr<PortState> port = std::make_shared<PortState>();
  std::shared_ptr<phy_test::RecordingListener> listener = std::make_shared<phy_test::RecordingListener>();
  std::shared_ptr<phy_test::SwitchCallbacks> callbacks = std::make_shared<phy_test::SwitchCallbacks>();
  const std::vector<std::uint8_t> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

TEST_F(PhySerialTest, OpensWithMappedSettingsRaisesRtsAndAppliesTheTimeout) {
  PhySerialConfig c = com3();
  c.set_baudrate(19200).set_bytesize(2).set_parity(4);
  c.stopbits = 2;
  c.flowcontrol = 2;
  auto phy = make(c);
  EXPECT_EQ(phy->kind(), PHY_KIND_SERIAL);
  EXPECT_EQ(phy->name(), "COM3");
  EXPECT_TRUE(port->open);
  EXPECT_TRUE(port->rts);
  EXPECT_EQ(port->baudrate, 19200u);
  EXPECT_EQ(port->bytesize, 7);
  EXPECT_EQ(port->parity, 4);
  EXPECT_EQ(port->stopbits, 3);
  EXPECT_EQ(port->flowcontrol, 2);
  EXPECT_EQ(port->timeout, c.timeout);

  port->open = false;
  port->fail_open = true;
  EXPECT_THROW(make(c), PhyExceptionOpenError);
}

template <typename Expected>
bool raises(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const Expected&) {
    return true;
  } catch (...) {
  }
  return false;
}

// A code outside its table is refused with its own class before the port is
// touched, on opening and on a change of settings alike.
TEST_F(PhySerialTest, SettingsOutsideTheirTablesRaiseTheirClass) {
  struct Case {
    std::function<void(PhySerialConfig&)> spoil;
    std::function<bool(const std::function<void()>&)> raises_its_class;
  };
  const Case cases[] = {
      {[](PhySerialConfig& c) { c.baudrate = 0; }, raises<tvx::phy::PhyExceptionInvalidBaudrate>},
      {[](PhySerialConfig& c) { c.bytesize = 7; }, raises<tvx::phy::PhyExceptionInvalidBytesize>},
      {[](PhySerialConfig& c) { c.parity = 9; }, raises<tvx::phy::PhyExceptionInvalidParity>},
      {[](PhySerialConfig& c) { c.stopbits = 5; }, raises<tvx::phy::PhyExceptionInvalidStopbits>},
      {[](PhySerialConfig& c) { c.flowcontrol = -1; }, raises<tvx::phy::PhyExceptionInvalidFlowcontrol>},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(index++);
    PhySerialConfig bad = com3();
    c.spoil(bad);
    *port = PortState{};
    EXPECT_TRUE(c.raises_its_class([&] { make(bad); }));
    EXPECT_EQ(port->opens, 0);

    auto phy = make(com3());
    EXPECT_TRUE(c.raises_its_class([&] { phy->configure(bad); }));
    EXPECT_EQ(port->baudrate, 9600u) << "the open line kept its settings";
  }
}

// Both totals 0 would leave a wait without end: the port gets bounds, on
// opening and on a change of settings; records with limits pass unchanged.
TEST_F(PhySerialTest, UnlimitedTimeOutsAreBounded) {
  struct Case {
    const char* name;
    PhyTimeout given;
    std::uint32_t baudrate;
    PhyTimeout applied;
  };
  const Case cases[] = {
      {"all zero", {0, 0, 0, 0, 0}, 9600, {0, 1000, 0, 1000, 2}},
      {"all zero at 300 baud: the line time counts", {0, 0, 0, 0, 0}, 300, {0, 1000, 0, 1000, 41}},
      {"inter-byte only", {50, 0, 0, 0, 0}, 9600, {50, 1000, 0, 1000, 2}},
      {"return at once is no unlimited wait", {0xFFFFFFFFu, 0, 0, 500, 0}, 9600, {0xFFFFFFFFu, 0, 0, 500, 0}},
      {"defaults", PhyTimeout{}, 9600, PhyTimeout{}},
      {"limits kept", {0, 0, 5, 0, 3}, 9600, {0, 0, 5, 0, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PhySerialConfig settings = com3();
    settings.set_baudrate(c.baudrate).set_timeout(c.given);
    *port = PortState{};
    auto phy = make(settings);
    EXPECT_EQ(port->timeout, c.applied);
    port->timeout = PhyTimeout{1, 1, 1, 1, 1};
    phy->configure(settings);
    EXPECT_EQ(port->timeout, c.applied);
  }
}

TEST_F(PhySerialTest, LibraryCodesForEveryTransportCode) {
  for (int code = 0; code <= 3; ++code) EXPECT_EQ(library_bytesize(code), 5 + code);
  for (int code = 0; code <= 4; ++code) EXPECT_EQ(library_parity(code), code);
  EXPECT_EQ(library_stopbits(0), 1);
  EXPECT_EQ(library_stopbits(1), 2);
  EXPECT_EQ(library_stopbits(2), 3);
  for (int code = 0; code <= 2; ++code) EXPECT_EQ(library_flowcontrol(code), code);
}

TEST_F(PhySerialTest, ReadReturnsWhatArrivedAndTimesOutSilently) {
  auto phy = make(com3());
  port->reads = {{1, 2, 3, 4, 5}, {}};
  std::uint8_t buffer[32] = {};
  EXPECT_EQ(phy->read(buffer, 32), 5u);
  EXPECT_THROW(phy->read(buffer, 32), PhyExceptionTimeout);
  EXPECT_EQ(listener->reports, (std::vector<phy_test::Report>{rx({1, 2, 3, 4, 5})}));
}

TEST_F(PhySerialTest, WritesWholeShortAndNothing) {
  struct Case {
    const char* name;
    std::deque<std::size_t> takes;
    bool whole;  // else the write fails as timed out, after its reports
    std::vector<phy_test::Report> reports;
  };
  const Case cases[] = {
      {"whole", {}, true, {tx({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})}},
      {"4 then 6", {4, 6}, true, {tx({0, 1, 2, 3}), tx({4, 5, 6, 7, 8, 9})}},
      {"nothing goes out", {0}, false, {tx({})}},
      // Five continuations at most: 1 + 5 pieces of one byte.
      {"line keeps taking one byte",
       {1, 1, 1, 1, 1, 1, 1},
       false,
       {tx({0}), tx({1}), tx({2}), tx({3}), tx({4}), tx({5})}},
      {"a continuation that sends nothing uses up a try",
       {2, 0, 0, 0, 0, 0},
       false,
       {tx({0, 1}), tx({}), tx({}), tx({}), tx({}), tx({})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *port = PortState{};
    listener->reports.clear();
    auto phy = make(com3());
    port->write_takes = c.takes;
    if (c.whole) {
      EXPECT_EQ(phy->write(ten.data(), 10), 10u);
    } else {
      EXPECT_THROW(phy->write(ten.data(), 10), PhyExceptionTimeout);
    }
    EXPECT_EQ(listener->reports, c.reports);
    EXPECT_EQ(port->flushes, 1) << "receive buffer purged after the frame";
  }
}

// A port whose purge drops what arrived before it.
class PurgingPort : public ScriptedPort {
 public:
  explicit PurgingPort(std::shared_ptr<PortState> s) : ScriptedPort(s), state_(std::move(s)) {}
  void flush_input() override {
    state_->reads.clear();
    ScriptedPort::flush_input();
  }

 private:
  std::shared_ptr<PortState> state_;
};

// A listener during whose report of the frame the device answers.
class AnswerDuringReport : public phy_test::RecordingListener {
 public:
  explicit AnswerDuringReport(std::shared_ptr<PortState> s) : state_(std::move(s)) {}
  void on_tx(const std::uint8_t* bytes, std::uint32_t count) override {
    state_->reads.push_back({0x7E, 0xA0});
    RecordingListener::on_tx(bytes, count);
  }

 private:
  std::shared_ptr<PortState> state_;
};

// A device that answers the moment the frame has left must not lose its
// answer to the purge: the purge follows the last piece at once, and the
// listener (which may stream the frame to a client) hears of it afterwards.
TEST_F(PhySerialTest, AnAnswerArrivingWhileTheWriteIsReportedIsKept) {
  auto phy = make_phy_serial(com3(), std::make_shared<AnswerDuringReport>(port), callbacks,
                             std::make_unique<PurgingPort>(port));
  ASSERT_EQ(phy->write(ten.data(), 10), 10u);
  std::uint8_t buffer[4];
  EXPECT_EQ(phy->read(buffer, 4), 2u);
}

TEST_F(PhySerialTest, LargeFrameIsNotCutTo16Bits) {
  auto phy = make(com3());
  const std::vector<std::uint8_t> big(70000, 0x55);
  EXPECT_EQ(phy->write(big.data(), static_cast<std::uint32_t>(big.size())), 70000u);
  EXPECT_EQ(port->written.size(), 70000u);
}

TEST_F(PhySerialTest, CancellationBeforeReadAndAfterTheFirstWrittenPiece) {
  auto phy = make(com3());
  callbacks->cancelled = true;
  port->reads = {{1}};
  std::uint8_t buffer[4];
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionCancelled);
  EXPECT_EQ(port->reads.size(), 1u) << "the port was not touched";
  EXPECT_THROW(phy->write(ten.data(), 10), PhyExceptionCancelled);
  EXPECT_EQ(port->written.size(), 10u) << "the first piece went out";
  EXPECT_TRUE(listener->reports.empty());
}

TEST_F(PhySerialTest, IoFailureReopensWithTheSettingsLastApplied) {
  auto phy = make(com3());
  port->io_error_on_next_read = true;
  std::uint8_t buffer[4];
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionOpenError);
  EXPECT_EQ(port->opens, 1);

  // Mode E style switch while open: applied at once...
  PhySerialConfig mode_e = com3();
  mode_e.set_baudrate(300).set_bytesize(2).set_parity(2);
  phy->configure(mode_e);
  EXPECT_EQ(port->baudrate, 300u);
  EXPECT_EQ(port->bytesize, 7);
  EXPECT_EQ(port->parity, 2);
  // ...and kept for the re-opening the next write starts with.
  port->baudrate = 0;
  port->rts = false;
  EXPECT_EQ(phy->write(ten.data(), 10), 10u);
  EXPECT_EQ(port->opens, 2);
  EXPECT_TRUE(port->rts);
  EXPECT_EQ(port->baudrate, 300u);
  EXPECT_EQ(port->bytesize, 7);

  // A re-opening that fails keeps failing with an open error until it works.
  port->io_error_on_next_read = true;
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionOpenError);
  port->fail_open = true;
  EXPECT_THROW(phy->write(ten.data(), 10), PhyExceptionOpenError);
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionOpenError);
  port->fail_open = false;
  port->reads = {{9}};
  EXPECT_EQ(phy->read(buffer, 4), 1u);
}

TEST_F(PhySerialTest, ConfigureOnAClosedPortOpensIt) {
  auto phy = make(com3());
  port->open = false;
  phy->configure(com3().set_baudrate(4800));
  EXPECT_TRUE(port->open);
  EXPECT_EQ(port->baudrate, 4800u);
}

// A cancel while the port has vanished ends the call at once: no attempt to
// bring the port back, on a read as on a write.
TEST_F(PhySerialTest, CancelOnAVanishedPortEndsWithoutReopening) {
  auto phy = make(com3());
  port->io_error_on_next_read = true;
  std::uint8_t buffer[4];
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionOpenError);
  port->fail_open = true;
  callbacks->cancelled = true;
  const int opens = port->opens;
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionCancelled);
  EXPECT_THROW(phy->write(ten.data(), 10), PhyExceptionCancelled);
  EXPECT_EQ(port->opens, opens);
  EXPECT_TRUE(port->written.empty());
}

TEST(PhySerialOverPty, EchoesAFrameThroughTheSerialPortLibrary) {
  phy_test::PtyEchoPeer peer;
  auto listener = std::make_shared<phy_test::RecordingListener>();
  PhySerialConfig settings;
  settings.port_name = peer.path();
  auto phy = make_phy_serial(settings, listener, std::make_shared<phy_test::SwitchCallbacks>());
  const std::uint8_t frame[] = {0x7E, 0xA0, 0x07};
  ASSERT_EQ(phy->write(frame, 3), 3u);
  std::uint8_t answer[3] = {};
  std::uint32_t got = 0;
  while (got < 3) got += phy->read(answer + got, 3 - got);
  EXPECT_EQ(std::vector<std::uint8_t>(answer, answer + 3), std::vector<std::uint8_t>(frame, frame + 3));
}

}  // namespace
