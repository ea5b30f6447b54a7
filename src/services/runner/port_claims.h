#pragma once
// Serial ports held by this server's calls.  A call that finds its port
// taken by another of our calls that is just ending (a client that went
// away, a failure being reported) waits a moment for the release instead of
// failing; a port held by another program fails at once, as before.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace tvx::runner {

// Long enough for an ending call to leave its current read slice and close
// the port; short enough that a port busy with a long call fails promptly.
inline constexpr std::chrono::milliseconds port_release_wait{1000};

class PortClaims {
 public:
  // Marks the port held until the returned handle is dropped.
  std::shared_ptr<void> claim(const std::string& port);
  // Whether one of our calls holds the port now.
  bool held(const std::string& port);
  // Waits until no call of ours holds the port, at most `limit`; true when free.
  bool wait_released(const std::string& port, std::chrono::milliseconds limit);

  static PortClaims& of_this_server();

 private:
  void release(const std::string& port);

  std::mutex mutex_;
  std::condition_variable released_;
  std::multiset<std::string> held_;
};

}  // namespace tvx::runner
