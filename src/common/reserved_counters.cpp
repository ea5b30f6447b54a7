#include "common/reserved_counters.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "utils/hex_text.h"

namespace sdk::common {

namespace {

std::string hex_of(const CounterId& id) { return utils::hex_text(id.data(), id.size(), utils::HexCase::lower); }

bool id_of(const std::string& text, CounterId& id) {
  if (text.size() != 2 * id.size()) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    unsigned value = 0;
    for (std::size_t k = 0; k < 2; ++k) {
      const char c = text[2 * i + k];
      unsigned digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<unsigned>(c - 'a' + 10);
      } else {
        return false;
      }
      value = value * 16 + digit;
    }
    id[i] = static_cast<std::uint8_t>(value);
  }
  return true;
}

bool ceiling_of(const std::string& text, std::uint32_t& ceiling) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return false;
  ceiling = static_cast<std::uint32_t>(value);
  return true;
}

// Writes all of `text` to `fd`; false on any error.
bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The directory entry of a rename is durable once the directory is synced.
void sync_directory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

CounterStateFile::CounterStateFile(std::filesystem::path path) : path_(std::move(path)) { load(); }

void CounterStateFile::load() {
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) {
    unreadable_ = static_cast<bool>(error);
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    unreadable_ = true;
    return;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string id_text;
    std::string ceiling_text;
    CounterId id{};
    std::uint32_t ceiling = 0;
    if (!(fields >> id_text >> ceiling_text) || !id_of(id_text, id) || !ceiling_of(ceiling_text, ceiling)) {
      unreadable_ = true;
      return;
    }
    ceilings_[id] = std::max(ceilings_[id], ceiling);
  }
  if (in.bad()) unreadable_ = true;
}

std::uint32_t CounterStateFile::ceiling(const CounterId& id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (unreadable_) throw CounterStateError();
  const auto found = ceilings_.find(id);
  return found == ceilings_.end() ? 0 : found->second;
}

void CounterStateFile::reserve(const CounterId& id, std::uint32_t ceiling) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (unreadable_) throw CounterStateError();
  std::map<CounterId, std::uint32_t> next = ceilings_;
  next[id] = ceiling;
  save(next);
  ceilings_ = std::move(next);
}

void CounterStateFile::save(const std::map<CounterId, std::uint32_t>& ceilings) const {
  std::string text;
  for (const auto& [id, ceiling] : ceilings) text += hex_of(id) + " " + std::to_string(ceiling) + "\n";
  std::filesystem::path temporary = path_;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw CounterStateError();
  const bool written = write_all(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path_.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw CounterStateError();
  }
  sync_directory(path_.parent_path());
}

}  // namespace sdk::common
