#pragma once
// Counters that must never repeat (the invocation counters of ciphered
// associations) survive a restart through reservations: before values up to
// a ceiling are handed out, the ceiling is stored, so a process that starts
// again begins above anything the last one may have used.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

namespace sdk::common {

// A counter's identity: a digest, so that no key is ever stored.
using CounterId = std::array<std::uint8_t, 32>;

// The reservation could not be made durable: nothing may be handed out.
class CounterStateError : public std::runtime_error {
 public:
  CounterStateError() : std::runtime_error("The invocation counter state could not be saved") {}
};

class ReservedCounters {
 public:
  virtual ~ReservedCounters() = default;
  // The ceiling last stored for the counter, 0 when none.
  virtual std::uint32_t ceiling(const CounterId& id) = 0;
  // Stores the ceiling durably before returning; CounterStateError when it
  // cannot.
  virtual void reserve(const CounterId& id, std::uint32_t ceiling) = 0;
};

// Ceilings kept in a text file, one "<id hex> <ceiling>" line per counter.
// Each reservation writes a temporary file beside it, flushes it to disk and
// renames it into place, so a crash leaves the old file or the new one.
class CounterStateFile final : public ReservedCounters {
 public:
  // Reads the file if it exists; a file that cannot be read or parsed makes
  // every reservation fail (CounterStateError) rather than start again low.
  explicit CounterStateFile(std::filesystem::path path);

  std::uint32_t ceiling(const CounterId& id) override;
  void reserve(const CounterId& id, std::uint32_t ceiling) override;

 private:
  void load();
  void save(const std::map<CounterId, std::uint32_t>& ceilings) const;

  std::filesystem::path path_;
  std::mutex mutex_;
  std::map<CounterId, std::uint32_t> ceilings_;
  bool unreadable_ = false;
};

}  // namespace sdk::common
