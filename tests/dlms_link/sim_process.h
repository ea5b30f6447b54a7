#pragma once
// Runs a meter simulator (the DLMS one unless another script under tests/sim
// is named), or any other peer program, as a child process, collects its
// lines and feeds its standard input.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dlms_link_test {

class SimProcess {
 public:
  // Any program: the first element is its path.
  struct Command {
    std::vector<std::string> argv;
  };

  // Returns once the simulator printed its READY line ("" in ready() if it
  // did not within 10 s).
  explicit SimProcess(std::vector<std::string> args, const std::string& script = "dlms_sim.py") {
    std::vector<std::string> full{"/usr/bin/python3", std::string(TVX_SOURCE_DIR) + "/tests/sim/" + script};
    full.insert(full.end(), args.begin(), args.end());
    start(std::move(full));
  }
  explicit SimProcess(Command command) { start(std::move(command.argv)); }

  ~SimProcess() {
    if (input_ >= 0) close(input_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (reader_.joinable()) reader_.join();
    if (stream_) fclose(stream_);
  }

  const std::string& ready() const { return ready_; }
  // One command line to the simulator ("FAULT ...", "PUSH ...").
  bool send(const std::string& line) {
    const std::string text = line + "\n";
    return input_ >= 0 && write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  // Sends a command line and waits (bounded) for the first line after it
  // that starts with `prefix`; "" when none came. Lines the program printed
  // before its answer have all arrived by then.
  std::string ask(const std::string& line, const std::string& prefix) {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::size_t seen = lines_.size();
    lock.unlock();
    send(line);
    lock.lock();
    std::string found;
    changed_.wait_for(lock, std::chrono::seconds(5), [&] {
      for (std::size_t i = seen; i < lines_.size(); ++i) {
        if (lines_[i].rfind(prefix, 0) == 0) {
          found = lines_[i];
          return true;
        }
      }
      return ended_;
    });
    return found;
  }
  // How many lines start with the prefix, once `at_least` of them have come
  // (waited for, bounded) or the simulator ended.
  std::size_t count(const std::string& prefix, std::size_t at_least = 0,
                    std::chrono::seconds within = std::chrono::seconds(5)) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, within, [&] { return count_lines(prefix) >= at_least || ended_; });
    return count_lines(prefix);
  }
  // The part after "READY pty=" or "READY tcp=127.0.0.1:".
  std::string where() const {
    const auto eq = ready_.find('=');
    std::string w = eq == std::string::npos ? "" : ready_.substr(eq + 1);
    const auto colon = w.rfind(':');
    return colon == std::string::npos ? w : w.substr(colon + 1);
  }
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  // Events are printed by another process as they happen: wait (bounded)
  // for the line rather than look only at what has arrived so far.
  bool saw(const std::string& prefix, std::chrono::seconds within = std::chrono::seconds(5)) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, within, [&] { return has_line(prefix) || ended_; }) && has_line(prefix);
  }

 private:
  void start(std::vector<std::string> full) {
    int out[2];
    int in[2];
    if (pipe(out) != 0) return;
    if (pipe(in) != 0) {
      close(out[0]);
      close(out[1]);
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(in[0], STDIN_FILENO);
      close(out[0]);
      close(out[1]);
      close(in[0]);
      close(in[1]);
      std::vector<char*> argv;
      for (auto& a : full) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    close(in[0]);
    input_ = in[1];
    stream_ = fdopen(out[0], "r");
    reader_ = std::thread([this] { read_lines(); });
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !ready_.empty() || ended_; });
  }

  std::size_t count_lines(const std::string& prefix) const {
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.rfind(prefix, 0) == 0;
    return n;
  }

  bool has_line(const std::string& prefix) const {
    for (const auto& l : lines_) {
      if (l.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  void read_lines() {
    char buffer[1024];
    while (stream_ && fgets(buffer, sizeof buffer, stream_)) {
      std::string line(buffer);
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      std::lock_guard<std::mutex> lock(mutex_);
      if (line.rfind("READY ", 0) == 0) ready_ = line;
      lines_.push_back(line);
      changed_.notify_all();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }

  pid_t pid_ = -1;
  int input_ = -1;
  FILE* stream_ = nullptr;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string ready_;
  std::vector<std::string> lines_;
  bool ended_ = false;
};

}  // namespace dlms_link_test
