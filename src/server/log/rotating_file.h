#pragma once

// The live log file and its numbered predecessors "<base>_1.log" (newest) to
// "<base>_5.log" (oldest).  Used by the log's writer thread only.

#include <cstdint>
#include <string>

namespace tvx {

inline constexpr int kRotatedLogFiles = 5;

std::string rotated_log_name(const std::string& base_name, int number);

class RotatingLogFile {
 public:
  RotatingLogFile(std::string base_name, std::uint64_t max_size_bytes);
  ~RotatingLogFile();
  RotatingLogFile(const RotatingLogFile&) = delete;
  RotatingLogFile& operator=(const RotatingLogFile&) = delete;

  // Opens the live file for appending; existing content stays.
  bool open();
  bool is_open() const { return fd_ >= 0; }

  // Writes one batch of complete lines.  The live file is rotated first when
  // it has reached the maximum size, so a batch never spans two files.  A
  // file lost to an error is reopened at the next batch.
  void write_batch(const std::string& lines);

 private:
  void rotate();
  void close();

  std::string base_name_;
  std::uint64_t max_size_bytes_;
  int fd_ = -1;
};

}  // namespace tvx
