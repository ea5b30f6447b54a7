#include "phy/phy_tcp.h"

#include <fmt/format.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "phy/phy_exceptions.h"
#include "phy/phy_tcp_resolver.h"
#include "phy/tcp_socket_errors.h"

namespace sdk::phy {
namespace {

using boost::asio::ip::tcp;
using std::chrono::milliseconds;

constexpr int max_continuation_writes = 5;

milliseconds positive_or(std::int32_t value_ms, std::int32_t fallback_ms) {
  return milliseconds(value_ms > 0 ? value_ms : fallback_ms);
}

// Conditions outside the table are shown on standard output, as the rest of
// the transport's diagnostics are, and otherwise ignored.
void print_unmapped(const boost::system::error_code& error) { std::cout << error.message() << std::endl; }

// Each transport owns its I/O context and runs it only inside its own
// operations, on the calling thread, so transports of concurrent calls never
// run, restart or cut short each other's work.
class PhyTcp : public Phy {
 public:
  PhyTcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener, std::shared_ptr<PhyCallbacks> callbacks,
         HostResolver resolver);
  ~PhyTcp() override;

  // Resolves and connects within the settings' connection time-out: a name
  // resolution that hangs counts against it too.
  void connect();

  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override;
  // Waits up to the read window for the first bytes and returns as soon as
  // some arrived, with what the socket holds then (at most count bytes);
  // nothing within the window is a time-out.
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override;
  void configure(const PhySerialConfig&) override {}

 private:
  boost::system::error_code try_connect(std::chrono::milliseconds deadline, boost::system::error_code& resolve_error);
  void reconnect();
  // Raises the mapped exception; returns when the error only needs a
  // reconnection (done here) or is not one of the mapped conditions.
  void handle_read_error(const boost::system::error_code& error);
  std::size_t write_all(const std::uint8_t* bytes, std::size_t length, boost::system::error_code& error);

  std::shared_ptr<PhyListener> listener_;
  std::shared_ptr<PhyCallbacks> callbacks_;
  std::int32_t port_;
  std::string host_;
  std::chrono::milliseconds read_window_;
  std::chrono::milliseconds connect_timeout_;  // also bounds each write
  HostResolver resolver_;
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_;
};

}  // namespace

PhyTcp::PhyTcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener,
               std::shared_ptr<PhyCallbacks> callbacks, HostResolver resolver)
    : Phy(PHY_KIND_TCP, fmt::format("{}:{:1d}", settings.host, settings.port)),
      listener_(std::move(listener)),
      callbacks_(std::move(callbacks)),
      port_(settings.port),
      host_(settings.host),
      read_window_(milliseconds(settings.read_window_ms > 0 ? settings.read_window_ms : 0)),
      connect_timeout_(positive_or(settings.connect_timeout_ms, default_connect_timeout_ms)),
      resolver_(std::move(resolver)),
      socket_(io_) {}

PhyTcp::~PhyTcp() {
  boost::system::error_code ignored;
  socket_.close(ignored);
}

HostResolver system_host_resolver() {
  return [](const std::string& host, const std::string& port, boost::system::error_code& error) {
    boost::asio::io_context context;
    tcp::resolver resolver(context);
    std::vector<tcp::endpoint> endpoints;
    for (const auto& entry : resolver.resolve(host, port, error)) endpoints.push_back(entry.endpoint());
    return endpoints;
  };
}

namespace {

// One name resolution, shared with the thread that runs it: a resolution
// still running at the deadline is left to finish alone.
struct Resolution {
  std::mutex mutex;
  std::condition_variable finished_cv;
  bool finished = false;
  boost::system::error_code error;
  std::vector<tcp::endpoint> endpoints;
};

}  // namespace

boost::system::error_code PhyTcp::try_connect(milliseconds timeout, boost::system::error_code& resolve_error) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  resolve_error = {};
  // The system's resolver cannot be interrupted, so it runs on a thread of
  // its own and the deadline bounds the wait for it.
  auto resolution = std::make_shared<Resolution>();
  std::thread([resolution, resolve = resolver_, host = host_, port = fmt::format("{:1d}", port_)] {
    boost::system::error_code error;
    std::vector<tcp::endpoint> endpoints = resolve(host, port, error);
    std::lock_guard<std::mutex> lock(resolution->mutex);
    resolution->error = error;
    resolution->endpoints = std::move(endpoints);
    resolution->finished = true;
    resolution->finished_cv.notify_all();
  }).detach();
  std::vector<tcp::endpoint> endpoints;
  {
    std::unique_lock<std::mutex> lock(resolution->mutex);
    if (!resolution->finished_cv.wait_until(lock, deadline, [&] { return resolution->finished; })) {
      return boost::asio::error::timed_out;
    }
    if (resolution->error) {
      resolve_error = resolution->error;
      return resolve_error;
    }
    endpoints = std::move(resolution->endpoints);
  }

  boost::system::error_code connect_error = boost::asio::error::timed_out;
  bool finished = false;
  boost::asio::async_connect(socket_, endpoints, [&](const boost::system::error_code& e, const tcp::endpoint&) {
    connect_error = e;
    finished = true;
  });
  io_.restart();
  io_.run_until(deadline);
  if (!finished) {
    // Out of time: cancel what is outstanding and let it complete here, so no
    // handler outlives this frame.
    boost::system::error_code ignored;
    socket_.close(ignored);
    io_.restart();
    io_.run();
    return boost::asio::error::timed_out;
  }
  return connect_error;
}

void PhyTcp::connect() {
  // The resolver takes the port as text and the system keeps only its low 16
  // bits: 70000 would reach port 4464. A port outside the TCP range is refused.
  if (port_ < 0 || port_ > 65535) {
    throw std::invalid_argument(fmt::format("connect: port {} is outside 0 to 65535", port_));
  }
  boost::system::error_code resolve_error;
  const boost::system::error_code error = try_connect(connect_timeout_, resolve_error);
  if (!error) return;
  raise_for_condition(classify_socket_error(error));
  throw std::runtime_error(fmt::format("{}: {}", resolve_error ? "resolve" : "connect", error.message()));
}

void PhyTcp::reconnect() {
  boost::system::error_code ignored;
  socket_.close(ignored);
  boost::system::error_code resolve_error;
  if (try_connect(connect_timeout_, resolve_error)) throw PhyTcpExceptionConnectionWasAborted();
}

void PhyTcp::handle_read_error(const boost::system::error_code& error) {
  const TcpErrorCondition condition = classify_socket_error(error);
  switch (condition) {
    case TcpErrorCondition::none:
    case TcpErrorCondition::operation_aborted:  // the window closed before data came
      return;
    case TcpErrorCondition::connection_aborted:
      reconnect();
      return;
    case TcpErrorCondition::end_of_stream: {
      // The peer closed the connection: later operations see a closed socket.
      boost::system::error_code ignored;
      socket_.close(ignored);
      break;
    }
    case TcpErrorCondition::address_in_use:
      std::cout << "PhyTcpExceptionAddressIsAlreadyInUse" << std::flush;
      return;
    case TcpErrorCondition::unknown:
      print_unmapped(error);
      return;
    default:
      break;
  }
  raise_for_condition(condition);
}

std::uint32_t PhyTcp::read(std::uint8_t* buffer, std::uint32_t count) {
  callbacks_->check_cancelled();
  if (!socket_.is_open()) throw PhyTcpExceptionSocketIsClosed();

  std::size_t received = 0;
  boost::system::error_code error;
  bool pending = true;
  // The receive completes as soon as data is there, with what the socket
  // holds at that moment: the read returns then instead of waiting out the
  // window. The protocol layers read on until their frame is whole.
  socket_.async_receive(boost::asio::buffer(buffer, count), [&](const boost::system::error_code& e, std::size_t n) {
    received = n;
    error = e;
    pending = false;
  });
  io_.restart();
  io_.run_for(read_window_);
  if (pending) {
    boost::system::error_code ignored;
    socket_.cancel(ignored);
    io_.restart();
    io_.run();
  }

  if (received > 0) listener_->on_rx(buffer, static_cast<std::uint32_t>(received));
  if (error) handle_read_error(error);
  if (received == 0) throw PhyExceptionTimeout();
  return static_cast<std::uint32_t>(received);
}

// A peer that stops reading fills the socket's send buffer; a blocking write
// would then wait forever. The write gets the connection's time-out instead,
// and what did not go out by then is a time-out.
std::size_t PhyTcp::write_all(const std::uint8_t* bytes, std::size_t length, boost::system::error_code& error) {
  std::size_t written = 0;
  bool pending = true;
  boost::asio::async_write(socket_, boost::asio::buffer(bytes, length),
                           [&](const boost::system::error_code& e, std::size_t n) {
                             error = e;
                             written = n;
                             pending = false;
                           });
  io_.restart();
  io_.run_for(connect_timeout_);
  if (pending) {
    boost::system::error_code ignored;
    socket_.cancel(ignored);
    io_.restart();
    io_.run();
    if (error == boost::asio::error::operation_aborted) error = boost::asio::error::timed_out;
  }
  return written;
}

std::uint32_t PhyTcp::write(const std::uint8_t* bytes, std::uint32_t length) {
  callbacks_->check_cancelled();
  if (!socket_.is_open()) throw PhyTcpExceptionSocketIsClosed();

  boost::system::error_code error;
  std::size_t sent = write_all(bytes, length, error);
  listener_->on_tx(bytes, static_cast<std::uint32_t>(sent));
  for (int attempt = 0; attempt < max_continuation_writes && sent < length && sent > 0; ++attempt) {
    const std::size_t before = sent;
    error.clear();
    sent += write_all(bytes + before, length - before, error);
    listener_->on_tx(bytes + before, static_cast<std::uint32_t>(sent - before));
  }
  if (sent < length && error) {
    // A write that did not go out is a failure, never a short success.
    const TcpErrorCondition condition = classify_socket_error(error);
    raise_for_condition(condition);
    throw std::runtime_error(fmt::format("write: {}", error.message()));
  }
  return static_cast<std::uint32_t>(sent);
}

std::unique_ptr<Phy> make_phy_tcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener,
                                  std::shared_ptr<PhyCallbacks> callbacks) {
  return make_phy_tcp(settings, std::move(listener), std::move(callbacks), system_host_resolver());
}

std::unique_ptr<Phy> make_phy_tcp(const PhyTcpSettings& settings, std::shared_ptr<PhyListener> listener,
                                  std::shared_ptr<PhyCallbacks> callbacks, HostResolver resolver) {
  auto phy = std::make_unique<PhyTcp>(settings, std::move(listener), std::move(callbacks), std::move(resolver));
  phy->connect();
  return phy;
}

}  // namespace sdk::phy
