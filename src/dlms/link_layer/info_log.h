#pragma once
// INFO lines of the DLMS stack. They go to the process log unless a sink is
// set (tests capture them); nothing is formatted while logging is off.
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "server/log/logger.h"

namespace sdk::dlms {

class InfoLog {
 public:
  using Sink = std::function<void(const std::string& line)>;

  InfoLog() = default;
  explicit InfoLog(Sink sink) : sink_(std::move(sink)) {}
  void set_sink(Sink sink) { sink_ = std::move(sink); }
  // Lets callers skip building costly arguments (hex texts) for nothing.
  bool enabled() const { return static_cast<bool>(sink_) || tvx::Logger::instance().enabled(); }

  template <typename... Args>
  void info(fmt::format_string<Args...> format, Args&&... args) const {
    if (sink_) {
      sink_(fmt::format(format, std::forward<Args>(args)...));
      return;
    }
    auto& logger = tvx::Logger::instance();
    if (logger.enabled()) logger.log(tvx::LogLevel::Info, format, std::forward<Args>(args)...);
  }

 private:
  Sink sink_;
};

}  // namespace sdk::dlms
