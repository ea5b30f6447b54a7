#include "server/connection_acceptor.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "server/log/logger.h"

namespace tvx {
namespace {

// Pause before trying again when descriptors or memory ran out.
constexpr int kBackOffMs = 100;
constexpr int kListenBacklog = 1024;

[[noreturn]] void raise_errno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

int open_reserve() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ConnectionAcceptor::ConnectionAcceptor(std::int32_t port) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) raise_errno("socket");
  // Restarting the server must not wait for connections of the last run to
  // time out; a second server on a port in use is still refused.
  const int yes = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_fd_, kListenBacklog) != 0) {
    const int error = errno;
    close_fd(listen_fd_);
    throw std::system_error(error, std::generic_category(), "bind");
  }
  socklen_t length = sizeof address;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  reserve_fd_ = open_reserve();
  if (wake_fd_ < 0) {
    const int error = errno;
    close_fd(listen_fd_);
    close_fd(reserve_fd_);
    throw std::system_error(error, std::generic_category(), "eventfd");
  }
}

ConnectionAcceptor::~ConnectionAcceptor() {
  stop();
  close_fd(wake_fd_);
  close_fd(reserve_fd_);
}

void ConnectionAcceptor::start(HandOver hand_over) {
  hand_over_ = std::move(hand_over);
  thread_ = std::thread([this] { run(); });
}

void ConnectionAcceptor::stop() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
    thread_.join();
  }
  close_fd(listen_fd_);
}

void ConnectionAcceptor::run() {
  bool backing_off = false;
  for (;;) {
    pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    const int ready = ::poll(fds, 2, backing_off ? kBackOffMs : -1);
    if (ready < 0 && errno != EINTR) {
      backing_off = true;
      continue;
    }
    if (fds[1].revents != 0) return;
    if (reserve_fd_ < 0) reserve_fd_ = open_reserve();
    backing_off = !accept_waiting();
  }
}

bool ConnectionAcceptor::accept_waiting() {
  for (;;) {
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      const int yes = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      hand_over_(fd);
      continue;
    }
    switch (errno) {
      case EAGAIN:
        return true;
      case EINTR:
      case ECONNABORTED:
      case EPROTO:
      case EPERM:
        continue;  // that connection went away; the next one may be fine
      case EMFILE:
      case ENFILE:
        if (!shed_one()) return false;
        continue;
      default:  // out of memory and the like: wait, then try again
        return false;
    }
  }
}

bool ConnectionAcceptor::shed_one() {
  if (reserve_fd_ < 0) return false;
  close_fd(reserve_fd_);
  const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    if (shed_.fetch_add(1) == 0) {
      Logger::instance().log(LogLevel::Error,
                             "Out of file descriptors: new connections are closed until some are free");
    }
  }
  reserve_fd_ = open_reserve();
  return true;
}

}  // namespace tvx
