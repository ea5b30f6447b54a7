#pragma once

// The process-wide log.  Any thread queues complete lines; one writer thread
// appends them to the file named in the configuration and rotates it by size.
// Only fixed texts and values chosen by the caller are logged: there is no
// call that logs a request as it came, so keys and passwords stay out.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "server/log/config.h"

namespace tvx {

class RotatingLogFile;

enum class LogLevel { Info, Error };

const char* log_level_text(LogLevel level);  // "INFO" or "ERROR"

inline constexpr std::uint64_t kLogRotationBytes = 26'214'400;  // 25 MiB

using LogClock = std::function<std::chrono::system_clock::time_point()>;

// "hh:mm:ss dd/mm/yyyy" in local time.
std::string log_time_text(std::chrono::system_clock::time_point when);

struct LoggerSettings {
  std::filesystem::path config_path = kConfigFileName;
  std::uint64_t max_file_size_bytes = kLogRotationBytes;
  LogClock clock = [] { return std::chrono::system_clock::now(); };
};

class Logger {
 public:
  // The process-wide log, built on first use.
  static Logger& instance();

  // A separate log, for tests; the server uses instance().
  explicit Logger(LoggerSettings settings = {});
  ~Logger();  // shuts down: queued lines are written first
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Reads (or first creates) the configuration file and, if logging is on
  // and the log file opens, starts the writer.  Only the first call counts;
  // otherwise logging stays off for the rest of the run.
  void init();

  // Queues one line "LEVEL: time [thread]: message".  Returns at once, without
  // formatting, while logging is off; never waits for the file.
  template <typename... Args>
  void log(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (!enabled_.load(std::memory_order_relaxed)) return;
    enqueue(level, fmt::format(format, std::forward<Args>(args)...));
  }

  // Writes every line queued so far, stops the writer and closes the file;
  // later lines are dropped.  Safe to call more than once, from any thread,
  // and when init never started the writer.
  void shutdown();

  bool enabled() const { return enabled_.load(); }

 private:
  void enqueue(LogLevel level, const std::string& message);
  void disable();
  void writer_loop();

  const LoggerSettings settings_;

  std::deque<std::string> queue_;
  std::mutex queue_mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;  // guarded by queue_mutex_

  // Lock order: lifecycle_mutex_ before queue_mutex_, never the reverse.
  std::mutex lifecycle_mutex_;
  bool initialised_ = false;  // guarded by lifecycle_mutex_
  bool shut_down_ = false;    // guarded by lifecycle_mutex_
  std::thread writer_;
  std::unique_ptr<RotatingLogFile> file_;  // the writer's own once it runs

  std::atomic<bool> enabled_{true};
};

}  // namespace tvx
