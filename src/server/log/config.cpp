#include "server/log/config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tvx {
namespace {

constexpr const char* kWhiteSpace = " \t\n\r\v\f";

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now so that a failing close can be seen.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Reads a regular file whole.  Anything else (a directory, a FIFO, a device)
// counts as unreadable: a FIFO or a device could block or never end.
bool read_regular_file(const std::filesystem::path& path, std::string& content) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return false;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  content.clear();
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.append(chunk, static_cast<std::size_t>(got));
  }
}

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Creates the default file, never replacing one that appeared meanwhile.  A
// half-written file is removed: a bare "[Log]" line would turn logging on.
void create_default_config(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.get() < 0) return;
  const bool written = write_all(file.get(), kDefaultConfigContent);
  if (!file.close() || !written) ::unlink(path.c_str());
}

std::string to_lower_ascii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

bool is_section_header(const std::string& line) {
  return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

}  // namespace

void trim_in_place(std::string& text) {
  const std::size_t last = text.find_last_not_of(kWhiteSpace);
  if (last == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(last + 1);
  text.erase(0, text.find_first_not_of(kWhiteSpace));
}

bool IniConfig::load(const std::filesystem::path& path) {
  std::string content;
  if (!read_regular_file(path, content)) return false;
  values_.clear();
  std::string section;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    parse_line(content.substr(start, end - start), section);
    start = end + 1;
  }
  return true;
}

void IniConfig::parse_line(std::string line, std::string& section) {
  trim_in_place(line);
  if (line.empty() || line.front() == '#' || line.front() == ';') return;
  if (is_section_header(line)) {
    section = line.substr(1, line.size() - 2);
    return;
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  std::string key = line.substr(0, equals);
  std::string value = line.substr(equals + 1);
  trim_in_place(key);
  trim_in_place(value);
  values_[section + "." + key] = std::move(value);
}

std::string IniConfig::get(const std::string& key, const std::string& default_value) const {
  const auto found = values_.find(key);
  return found == values_.end() ? default_value : found->second;
}

bool IniConfig::get_bool(const std::string& key, bool default_value) const {
  const std::string value = to_lower_ascii(get(key, ""));
  if (value.empty()) return default_value;
  return value == "1" || value == "true" || value == "yes" || value == "on";
}

LogSettings load_log_settings(const std::filesystem::path& config_path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(config_path, error);
  if (error) return {};
  if (!exists) create_default_config(config_path);
  IniConfig config;
  if (!config.load(config_path)) return {};
  return {config.get_bool(kLogEnabledKey, true), config.get(kLogFileKey, kDefaultLogFile)};
}

}  // namespace tvx
