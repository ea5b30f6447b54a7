#pragma once
// INFO lines of the DLMS stack. The layer that builds a stack hands it a log
// (the server's goes to the process log, tests capture lines); a log built
// without a sink is silent, and nothing is formatted while logging is off.
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace sdk::dlms {

class InfoLog {
 public:
  using Sink = std::function<void(const std::string& line)>;
  // Asked before each line; unset means "on whenever there is a sink".
  using Enabled = std::function<bool()>;

  InfoLog() = default;
  explicit InfoLog(Sink sink, Enabled enabled = {}) : sink_(std::move(sink)), enabled_(std::move(enabled)) {}
  void set_sink(Sink sink) {
    sink_ = std::move(sink);
    enabled_ = {};
  }
  // Lets callers skip building costly arguments (hex texts) for nothing.
  bool enabled() const { return static_cast<bool>(sink_) && (!enabled_ || enabled_()); }

  template <typename... Args>
  void info(fmt::format_string<Args...> format, Args&&... args) const {
    if (enabled()) sink_(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  Sink sink_;
  Enabled enabled_;
};

}  // namespace sdk::dlms
