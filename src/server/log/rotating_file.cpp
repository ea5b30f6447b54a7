#include "server/log/rotating_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace tvx {

std::string rotated_log_name(const std::string& base_name, int number) {
  return fmt::format("{}_{}.log", base_name, number);
}

RotatingLogFile::RotatingLogFile(std::string base_name, std::uint64_t max_size_bytes)
    : base_name_(std::move(base_name)), max_size_bytes_(max_size_bytes) {}

RotatingLogFile::~RotatingLogFile() { close(); }

bool RotatingLogFile::open() {
  close();
  if (base_name_.empty()) return false;
  fd_ = ::open(base_name_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

void RotatingLogFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void RotatingLogFile::write_batch(const std::string& lines) {
  if (!is_open() && !open()) return;
  // The size comes from the file itself: an append-mode offset reads 0 until
  // the first write, which would miss a file already at the threshold.
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && static_cast<std::uint64_t>(info.st_size) >= max_size_bytes_) {
    rotate();
    if (!is_open()) return;
  }
  std::size_t done = 0;
  while (done < lines.size()) {
    const ssize_t put = ::write(fd_, lines.data() + done, lines.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      close();  // try a fresh open at the next batch
      return;
    }
    done += static_cast<std::size_t>(put);
  }
}

void RotatingLogFile::rotate() {
  close();
  // Failures of single steps are ignored: the rotation goes on.
  std::remove(rotated_log_name(base_name_, kRotatedLogFiles).c_str());
  for (int n = kRotatedLogFiles - 1; n >= 1; --n) {
    std::rename(rotated_log_name(base_name_, n).c_str(), rotated_log_name(base_name_, n + 1).c_str());
  }
  std::rename(base_name_.c_str(), rotated_log_name(base_name_, 1).c_str());
  // Appending, not truncating: if the live file could not be renamed its
  // lines stay, and the next batch tries the rotation again.
  open();
}

}  // namespace tvx
