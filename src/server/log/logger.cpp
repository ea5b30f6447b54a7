#include "server/log/logger.h"

#include <unistd.h>

#include <ctime>

#include "server/log/rotating_file.h"

namespace tvx {
namespace {

std::string current_thread_id_text() { return std::to_string(::gettid()); }

}  // namespace

const char* log_level_text(LogLevel level) { return level == LogLevel::Error ? "ERROR" : "INFO"; }

std::string log_time_text(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  return fmt::format("{:02d}:{:02d}:{:02d} {:02d}/{:02d}/{:04d}", local.tm_hour, local.tm_min, local.tm_sec,
                     local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

Logger& Logger::instance() {
  static Logger logger;
  return logger;
}

Logger::Logger(LoggerSettings settings) : settings_(std::move(settings)) {}

Logger::~Logger() { shutdown(); }

void Logger::init() {
  std::lock_guard<std::mutex> lifecycle(lifecycle_mutex_);
  if (initialised_ || shut_down_) return;
  initialised_ = true;
  const LogSettings config = load_log_settings(settings_.config_path);
  if (!config.enabled) return disable();
  auto file = std::make_unique<RotatingLogFile>(config.file, settings_.max_file_size_bytes);
  if (!file->open()) return disable();
  file_ = std::move(file);
  try {
    writer_ = std::thread(&Logger::writer_loop, this);
  } catch (...) {
    file_.reset();
    disable();
    throw;
  }
}

void Logger::disable() {
  enabled_ = false;
  std::lock_guard<std::mutex> lock(queue_mutex_);
  queue_.clear();  // lines queued before init have nowhere to go
}

void Logger::enqueue(LogLevel level, const std::string& message) {
  std::string line = fmt::format("{}: {} [{}]: {}\n", log_level_text(level), log_time_text(settings_.clock()),
                                 current_thread_id_text(), message);
  {
    std::lock_guard<std::mutex> lock(queue_mutex_);
    // Checked again under the lock: a line queued after shutdown or disable
    // would never be written and only hold memory.
    if (stopping_ || !enabled_.load()) return;
    queue_.push_back(std::move(line));
  }
  wake_.notify_one();
}

void Logger::shutdown() {
  std::lock_guard<std::mutex> lifecycle(lifecycle_mutex_);
  if (shut_down_) return;
  shut_down_ = true;
  enabled_ = false;
  {
    std::lock_guard<std::mutex> lock(queue_mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  file_.reset();
  std::lock_guard<std::mutex> lock(queue_mutex_);
  queue_.clear();
}

// Ends only once stopping is set and the queue is empty, so every line
// queued before shutdown reaches the file.
void Logger::writer_loop() {
  std::deque<std::string> batch;
  std::string text;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(queue_mutex_);
      wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
      if (queue_.empty()) return;
      batch.swap(queue_);
    }
    for (const auto& line : batch) text += line;
    file_->write_batch(text);
    text.clear();
    batch.clear();
  }
}

}  // namespace tvx
