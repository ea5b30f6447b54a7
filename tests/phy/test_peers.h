#pragma once
// Real peers on this machine for the transports: a scripted TCP peer, a TCP
// echo server and a pseudo-terminal that echoes what the port sends.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace phy_test {

// A one-shot signal between a test and its peers, so that neither side
// guesses how long the other needs.
class Event {
 public:
  void set() {
    std::lock_guard<std::mutex> lock(mutex_);
    set_ = true;
    cv_.notify_all();
  }
  // True once set; false when the limit passed first.
  bool wait(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, limit, [this] { return set_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool set_ = false;
};

inline void send_all(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Closes with a reset instead of an orderly shutdown.
inline void reset_connection(int fd) {
  linger option{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &option, sizeof option);
  ::close(fd);
}

// Listens on a loopback port; each accepted connection runs the script on a
// thread of its own (the script owns and closes the descriptor). A script that
// holds its connection open waits on `released`, which the peer sets before
// it joins its sessions, however the test ends.
class TcpPeer {
 public:
  using Script = std::function<void(int fd)>;

  explicit TcpPeer(Script script, std::shared_ptr<Event> released = nullptr)
      : script_(std::move(script)), released_(std::move(released)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { accept_loop(); });
  }

  ~TcpPeer() {
    if (released_) released_->set();
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    for (auto& t : sessions_) t.join();
  }

  int port() const { return port_; }

  // A peer that echoes every burst until the other end closes.
  static Script echo() {
    return [](int fd) {
      std::uint8_t buffer[4096];
      for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        send_all(fd, std::vector<std::uint8_t>(buffer, buffer + n));
      }
      ::close(fd);
    };
  }

  // Waits for the first request bytes, then runs the rest of the script.
  static Script after_request(std::function<void(int fd)> rest) {
    return [rest](int fd) {
      std::uint8_t buffer[256];
      if (::recv(fd, buffer, sizeof buffer, 0) <= 0) {
        ::close(fd);
        return;
      }
      rest(fd);
    };
  }

 private:
  void accept_loop() {
    while (!stop_) {
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      sessions_.emplace_back([this, fd] { script_(fd); });
    }
  }

  Script script_;
  std::shared_ptr<Event> released_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> sessions_;
};

// A pseudo-terminal whose master side echoes everything the slave side sends.
//
// The transport purges its input once its write has drained, so an echo that
// lands before the purge is lost. The default delay leaves a loaded machine
// ample time for that purge and still answers well inside the default
// 1000 ms read time-out.
class PtyEchoPeer {
 public:
  explicit PtyEchoPeer(std::chrono::milliseconds delay = std::chrono::milliseconds(250)) : delay_(delay) {
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0) {
      throw std::runtime_error("openpty failed");
    }
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    // Keep the slave open here too, so the master never sees a hang-up
    // between the transport's close and re-open.
    slave_ = slave;
    path_ = name;
    echo_ = std::thread([this] { echo_loop(); });
  }

  ~PtyEchoPeer() {
    stop_ = true;
    echo_.join();
    ::close(slave_);
    ::close(master_);
  }

  const std::string& path() const { return path_; }

 private:
  void echo_loop() {
    std::uint8_t buffer[1024];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      // A device answers after it has taken the whole frame; the transport
      // purges its input right after writing, so an instant echo would be lost.
      std::this_thread::sleep_for(delay_);
      if (n > 0) {
        ssize_t written = 0;
        while (written < n) {
          const ssize_t w = ::write(master_, buffer + written, static_cast<std::size_t>(n - written));
          if (w <= 0) break;
          written += w;
        }
      }
    }
  }

  std::chrono::milliseconds delay_;
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::atomic<bool> stop_{false};
  std::thread echo_;
};

}  // namespace phy_test
