#include "utils/file_in_place.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>

namespace sdk::utils {
namespace {

// A name no other save of this process uses, beside the target.
std::string temporary_path(const std::string& path) {
  static std::atomic<unsigned> serial{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

}  // namespace

bool write_file_in_place(const std::string& path, const std::string& text) {
  const std::string temporary = temporary_path(path);
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) return false;
    out << text;
    out.close();
    written = !out.fail();
  }
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace sdk::utils
