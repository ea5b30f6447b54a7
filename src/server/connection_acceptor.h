#pragma once
// The server's listening socket and its accept loop.
//
// The gRPC library's own accept loop stops for good the first time accept()
// fails for want of descriptors, and the server then answers nobody until it
// is restarted. This loop never stops: while descriptors are exhausted it
// sheds the waiting connections (accepts and closes them with a descriptor
// kept in reserve for that) and backs off, and it takes new connections again
// as soon as descriptors are free.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace tvx {

class ConnectionAcceptor {
 public:
  using HandOver = std::function<void(int fd)>;

  // Binds and listens on 0.0.0.0:port (0: a port the system picks); raises
  // std::system_error when the port cannot be bound.
  explicit ConnectionAcceptor(std::int32_t port);
  ~ConnectionAcceptor();
  ConnectionAcceptor(const ConnectionAcceptor&) = delete;
  ConnectionAcceptor& operator=(const ConnectionAcceptor&) = delete;

  // The port actually bound.
  std::int32_t port() const { return port_; }

  // Hands every accepted connection (non-blocking, no delay) to hand_over on
  // a thread of the acceptor's own; hand_over owns the descriptor.
  void start(HandOver hand_over);
  // Stops accepting and closes the listening socket; safe to call twice.
  void stop();

  // Connections shed while descriptors were exhausted, for tests and logs.
  std::uint64_t shed_count() const { return shed_.load(); }

 private:
  void run();
  // Accepts until the queue is empty; false when the loop must back off.
  bool accept_waiting();
  // Out of descriptors: accept one waiting connection with the reserve
  // descriptor and close it. False when there is no reserve to use.
  bool shed_one();

  int listen_fd_ = -1;
  int wake_fd_ = -1;
  int reserve_fd_ = -1;
  std::int32_t port_ = 0;
  HandOver hand_over_;
  std::atomic<std::uint64_t> shed_{0};
  std::thread thread_;
};

}  // namespace tvx
