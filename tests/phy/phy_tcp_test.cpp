// The TCP transport against scripted loopback peers, and its error table.
#include <gtest/gtest.h>

#include <boost/asio/error.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "phy/phy_exceptions.h"
#include "phy/phy_tcp_resolver.h"
#include "phy/tcp_socket_errors.h"
#include "recording.h"
#include "test_peers.h"

namespace {

using namespace sdk::phy;
using namespace std::chrono_literals;
using phy_test::TcpPeer;
using Clock = std::chrono::steady_clock;

std::vector<std::uint8_t> bytes_from(std::uint8_t first, std::size_t count) {
  std::vector<std::uint8_t> b(count);
  for (std::size_t i = 0; i < count; ++i) b[i] = static_cast<std::uint8_t>(first + i);
  return b;
}

class PhyTcpTest : public ::testing::Test {
 protected:
  std::unique_ptr<Phy> connect(int port, std::int32_t window_ms = 200) {
    PhyTcpSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.read_window_ms = window_ms;
    return make_phy_tcp(s, listener, callbacks);
  }
  void send_request(Phy& phy) {
    const std::uint8_t request[] = {0x7E, 0xA0, 0x07};
    ASSERT_EQ(phy.write(request, 3), 3u);
  }
  std::shared_ptr<phy_test::RecordingListener> listener = std::make_shared<phy_test::RecordingListener>();
  std::shared_ptr<phy_test::SwitchCallbacks> callbacks = std::make_shared<phy_test::SwitchCallbacks>();
  std::uint8_t buffer[64] = {};
};

// Signals once the transport has asked for the given number of checks: each
// write and each read asks once before it touches the socket.
class ReadStartCallbacks : public phy_test::SwitchCallbacks {
 public:
  explicit ReadStartCallbacks(int checks_before_read) : checks_before_read_(checks_before_read) {}
  bool check_cancelled() override {
    const bool stop = SwitchCallbacks::check_cancelled();
    if (checks >= checks_before_read_) read_started.set();
    return stop;
  }
  phy_test::Event read_started;

 private:
  int checks_before_read_;
};

// The window bounds the wait for the first bytes only: an answer that is
// there returns at once, however long the window.
TEST_F(PhyTcpTest, ReadReturnsAsSoonAsTheAnswerArrives) {
  auto reading = std::make_shared<ReadStartCallbacks>(2);  // the request's write, then the read
  callbacks = reading;
  auto released = std::make_shared<phy_test::Event>();
  TcpPeer peer(TcpPeer::after_request([reading, released](int fd) {
                 reading->read_started.wait();
                 phy_test::send_all(fd, bytes_from(1, 20));
                 released->wait();
                 ::close(fd);
               }),
               released);
  auto phy = connect(peer.port(), 20000);
  EXPECT_EQ(phy->name(), "127.0.0.1:" + std::to_string(peer.port()));
  send_request(*phy);
  const auto start = Clock::now();
  EXPECT_EQ(phy->read(buffer, 64), 20u);
  EXPECT_LT(Clock::now() - start, 10s) << "the read waited out its window";
  ASSERT_EQ(listener->reports.size(), 2u);
  EXPECT_EQ(listener->reports[1], phy_test::rx(bytes_from(1, 20)));
}

TEST_F(PhyTcpTest, TwoBurstsAreTwoReads) {
  auto first_read = std::make_shared<phy_test::Event>();
  auto released = std::make_shared<phy_test::Event>();
  TcpPeer peer(TcpPeer::after_request([first_read, released](int fd) {
                 phy_test::send_all(fd, bytes_from(1, 10));
                 first_read->wait();
                 phy_test::send_all(fd, bytes_from(11, 10));
                 released->wait();
                 ::close(fd);
               }),
               released);
  auto phy = connect(peer.port(), 20000);
  send_request(*phy);
  EXPECT_EQ(phy->read(buffer, 64), 10u);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 10), bytes_from(1, 10));
  first_read->set();
  EXPECT_EQ(phy->read(buffer, 64), 10u);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 10), bytes_from(11, 10));
}

TEST_F(PhyTcpTest, MoreBytesThanAskedStayForTheNextRead) {
  auto sent = std::make_shared<phy_test::Event>();
  auto released = std::make_shared<phy_test::Event>();
  TcpPeer peer(TcpPeer::after_request([sent, released](int fd) {
                 phy_test::send_all(fd, bytes_from(1, 20));
                 sent->set();
                 released->wait();
                 ::close(fd);
               }),
               released);
  auto phy = connect(peer.port());
  send_request(*phy);
  // On loopback a finished send is in the receiver's queue.
  ASSERT_TRUE(sent->wait());
  EXPECT_EQ(phy->read(buffer, 8), 8u);
  EXPECT_EQ(phy->read(buffer, 64), 12u);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 12), bytes_from(9, 12));
}

TEST_F(PhyTcpTest, SilenceIsATimeoutWithNothingReported) {
  auto released = std::make_shared<phy_test::Event>();
  TcpPeer peer(TcpPeer::after_request([released](int fd) {
                 released->wait();
                 ::close(fd);
               }),
               released);
  auto phy = connect(peer.port());
  send_request(*phy);
  listener->reports.clear();
  const auto start = Clock::now();
  EXPECT_THROW(phy->read(buffer, 64), PhyExceptionTimeout);
  EXPECT_GE(Clock::now() - start, 200ms);
  EXPECT_TRUE(listener->reports.empty());
}

// A peer that resets the connection and says so: on loopback the reset has
// reached the other end when the close returns.
TcpPeer::Script reset_after_request(std::shared_ptr<phy_test::Event> done) {
  return TcpPeer::after_request([done](int fd) {
    phy_test::reset_connection(fd);
    done->set();
  });
}

TEST_F(PhyTcpTest, ResetByThePeer) {
  auto reset = std::make_shared<phy_test::Event>();
  TcpPeer peer(reset_after_request(reset));
  auto phy = connect(peer.port());
  send_request(*phy);
  ASSERT_TRUE(reset->wait());
  EXPECT_THROW(phy->read(buffer, 64), PhyTcpExceptionServerMayHaveExceededTheMaximumOfConnections);
}

TEST_F(PhyTcpTest, EndOfStreamClosesTheConnection) {
  TcpPeer peer(TcpPeer::after_request([](int fd) { ::close(fd); }));
  auto phy = connect(peer.port());
  send_request(*phy);
  EXPECT_THROW(phy->read(buffer, 64), PhyTcpExceptionSocketIsClosed);
  const std::uint8_t more[] = {1};
  EXPECT_THROW(phy->write(more, 1), PhyTcpExceptionSocketIsClosed);
  EXPECT_THROW(phy->read(buffer, 64), PhyTcpExceptionSocketIsClosed);
}

TEST_F(PhyTcpTest, WriteToAPeerThatWentAwayIsAFailureNotAShortSuccess) {
  auto reset = std::make_shared<phy_test::Event>();
  TcpPeer peer(reset_after_request(reset));
  auto phy = connect(peer.port());
  send_request(*phy);
  ASSERT_TRUE(reset->wait());
  const std::vector<std::uint8_t> frame(1000, 0x11);
  EXPECT_ANY_THROW({
    // The first write after the reset may still be buffered by the system.
    phy->write(frame.data(), 1000);
    phy->write(frame.data(), 1000);
  });
}

TEST_F(PhyTcpTest, WriteToAPeerThatStopsReadingEndsAtTheTimeout) {
  // The peer reads nothing more until the test is over (30 s at most): the
  // send buffer fills and stays full.
  auto released = std::make_shared<phy_test::Event>();
  TcpPeer peer(TcpPeer::after_request([released](int fd) {
                 released->wait();
                 ::close(fd);
               }),
               released);
  PhyTcpSettings s;
  s.host = "127.0.0.1";
  s.port = peer.port();
  s.read_window_ms = 200;
  s.connect_timeout_ms = 100;
  auto phy = make_phy_tcp(s, listener, callbacks);
  const std::vector<std::uint8_t> flood(64u << 20, 0x33);
  const auto start = Clock::now();
  EXPECT_THROW(phy->write(flood.data(), static_cast<std::uint32_t>(flood.size())), PhyExceptionTimeout);
  // The first piece and at most five continuations, each bounded by 100 ms;
  // the margin is for a loaded machine, far below the peer's 30 s.
  EXPECT_LT(Clock::now() - start, 10s) << "the write waited for the peer instead of its time-out";
}

TEST_F(PhyTcpTest, ConnectionFailures) {
  int closed_port = 0;
  {
    TcpPeer gone(TcpPeer::echo());
    closed_port = gone.port();
  }
  EXPECT_THROW(connect(closed_port), PhyTcpExceptionServerRefusedConnection);

  // A port beyond 16 bits is refused, never cut to a listening port's number.
  TcpPeer listening(TcpPeer::echo());
  EXPECT_THROW(connect(listening.port() + 65536), std::invalid_argument);
  EXPECT_THROW(connect(-1), std::invalid_argument);

  PhyTcpSettings s;
  s.host = "no-such-host.invalid";
  s.port = 4059;
  s.connect_timeout_ms = 3000;
  try {
    make_phy_tcp(s, listener, callbacks);
    ADD_FAILURE() << "connected to a host that does not exist";
  } catch (const PhyTcpExceptionHostNotFound&) {
  } catch (const PhyTcpExceptionHostNotFoundTryAgain&) {
    // Without a name server the resolver can only say "try again".
  }
}

// A listener whose backlog is full drops further connection requests, so the
// attempt hangs as it would towards a silent host: the deadline ends it.
TEST_F(PhyTcpTest, ConnectionAttemptEndsAtItsDeadline) {
  const int listener_fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener_fd, 0), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener_fd, reinterpret_cast<sockaddr*>(&address), &length);
  // The first filler's connection completes into the backlog and fills it;
  // once it is writable the listener drops every further request.
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    fillers.push_back(fd);
  }
  pollfd connected{fillers.front(), POLLOUT, 0};
  ASSERT_EQ(::poll(&connected, 1, 10000), 1);
  PhyTcpSettings s;
  s.host = "127.0.0.1";
  s.port = ntohs(address.sin_port);
  s.connect_timeout_ms = 300;
  const auto start = Clock::now();
  EXPECT_THROW(make_phy_tcp(s, listener, callbacks), PhyExceptionTimeout);
  EXPECT_LT(Clock::now() - start, 3s);
  for (int fd : fillers) ::close(fd);
  ::close(listener_fd);
}

// The system's resolver can hang (a silent name server); the connection
// deadline covers it as well as the connection attempt.
TEST_F(PhyTcpTest, NameResolutionThatHangsEndsAtTheConnectionDeadline) {
  // Shared with the resolution's thread, which may outlive this test.
  struct Gate {
    std::mutex mutex;
    std::condition_variable released_cv;
    bool released = false;
  };
  auto gate = std::make_shared<Gate>();
  auto hanging = [gate](const std::string&, const std::string&, boost::system::error_code&) {
    std::unique_lock<std::mutex> lock(gate->mutex);
    gate->released_cv.wait(lock, [&] { return gate->released; });
    return std::vector<boost::asio::ip::tcp::endpoint>{};
  };
  PhyTcpSettings s;
  s.host = "meter.example";
  s.port = 4059;
  s.connect_timeout_ms = 200;
  const auto start = Clock::now();
  EXPECT_THROW(make_phy_tcp(s, listener, callbacks, hanging), PhyExceptionTimeout);
  EXPECT_LT(Clock::now() - start, 5s) << "the connection waited for the resolver";
  std::lock_guard<std::mutex> lock(gate->mutex);
  gate->released = true;
  gate->released_cv.notify_all();
}

TEST_F(PhyTcpTest, CancelledBeforeAnySocketWork) {
  TcpPeer peer(TcpPeer::echo());
  auto phy = connect(peer.port());
  callbacks->cancelled = true;
  const std::uint8_t one[] = {1};
  EXPECT_THROW(phy->write(one, 1), PhyExceptionCancelled);
  EXPECT_THROW(phy->read(buffer, 4), PhyExceptionCancelled);
  EXPECT_TRUE(listener->reports.empty());
}

// Each transport runs its own I/O: a read that ends must not end the other
// transport's read, which would come back empty long before its window.
TEST_F(PhyTcpTest, ConcurrentTransportsDoNotCutEachOtherShort) {
  // Both connections' requests arrive before either answer goes out, so the
  // two reads overlap.
  struct Barrier {
    std::mutex mutex;
    std::condition_variable cv;
    int requests = 0;
  };
  auto barrier = std::make_shared<Barrier>();
  auto released = std::make_shared<phy_test::Event>();
  TcpPeer peer(TcpPeer::after_request([barrier, released](int fd) {
                 {
                   std::unique_lock<std::mutex> lock(barrier->mutex);
                   ++barrier->requests;
                   barrier->cv.notify_all();
                   barrier->cv.wait_for(lock, 30s, [&] { return barrier->requests == 2; });
                 }
                 phy_test::send_all(fd, bytes_from(1, 5));
                 released->wait();
                 ::close(fd);
               }),
               released);
  auto run = [&](std::uint32_t& got) {
    auto l = std::make_shared<phy_test::RecordingListener>();
    PhyTcpSettings s;
    s.host = "127.0.0.1";
    s.port = peer.port();
    s.read_window_ms = 20000;
    auto phy = make_phy_tcp(s, l, callbacks);
    const std::uint8_t request[] = {1};
    phy->write(request, 1);
    std::uint8_t b[16];
    got = phy->read(b, 16);
  };
  std::uint32_t a = 0, b = 0;
  std::thread first([&] { run(a); });
  std::thread second([&] { run(b); });
  first.join();
  second.join();
  EXPECT_EQ(a, 5u);
  EXPECT_EQ(b, 5u);
}

TEST(TcpSocketErrors, CategoryDecidesWhereNumbersCollide) {
  namespace ae = boost::asio::error;
  using C = TcpErrorCondition;
  // netdb's host_not_found is 1, as EPERM is; misc eof is 2, as ENOENT is.
  EXPECT_EQ(classify_socket_error(ae::host_not_found), C::host_not_found);
  EXPECT_EQ(classify_socket_error(ae::host_not_found_try_again), C::host_not_found_try_again);
  EXPECT_EQ(classify_socket_error(boost::system::error_code(EPERM, boost::system::system_category())),
            C::permission_denied);
  EXPECT_EQ(classify_socket_error(ae::eof), C::end_of_stream);
  EXPECT_EQ(classify_socket_error(boost::system::error_code(ENOENT, boost::system::system_category())), C::unknown);
  const std::pair<boost::system::error_code, C> rows[] = {
      {ae::operation_aborted, C::operation_aborted},
      {ae::try_again, C::try_again},
      {ae::not_socket, C::not_a_socket},
      {ae::operation_not_supported, C::operation_not_supported},
      {ae::address_in_use, C::address_in_use},
      {ae::network_down, C::network_down},
      {ae::network_unreachable, C::network_unreachable},
      {ae::network_reset, C::network_reset},
      {ae::connection_aborted, C::connection_aborted},
      {ae::connection_reset, C::connection_reset},
      {ae::already_connected, C::already_connected},
      {ae::not_connected, C::not_connected},
      {ae::shut_down, C::shut_down},
      {ae::broken_pipe, C::shut_down},
      {ae::timed_out, C::timed_out},
      {ae::connection_refused, C::connection_refused},
      {ae::host_unreachable, C::host_unreachable},
  };
  for (const auto& [error, condition] : rows) EXPECT_EQ(classify_socket_error(error), condition) << error.message();
  EXPECT_EQ(classify_socket_error({}), C::none);
  EXPECT_THROW(raise_for_condition(C::timed_out), PhyExceptionTimeout);
  EXPECT_THROW(raise_for_condition(C::connection_refused), PhyTcpExceptionServerRefusedConnection);
  EXPECT_NO_THROW(raise_for_condition(C::address_in_use));
  EXPECT_NO_THROW(raise_for_condition(C::unknown));
}

}  // namespace
