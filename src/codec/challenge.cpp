#include "codec/challenge.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace sdk::codec {
namespace {

// getrandom may return fewer bytes than asked (above 256 bytes, or when a
// signal arrives); a source that makes no progress is a failure, so the
// loop always ends.
constexpr int kMaxStalledDraws = 8;

}  // namespace

bool challenge_bytes_from(RandomSource source, std::uint8_t* buffer, std::size_t count) {
  std::size_t filled = 0;
  int stalled = 0;
  while (filled < count) {
    const ssize_t got = source(buffer + filled, count - filled, 0);
    if (got > 0 && static_cast<std::size_t>(got) <= count - filled) {
      filled += static_cast<std::size_t>(got);
      stalled = 0;
      continue;
    }
    const bool interrupted = got < 0 && errno == EINTR;
    if (got > 0 || (!interrupted && got < 0) || ++stalled > kMaxStalledDraws) {
      std::memset(buffer, 0, count);
      return false;
    }
  }
  return true;
}

bool challenge_bytes(std::uint8_t* buffer, std::size_t count) {
  return challenge_bytes_from(&::getrandom, buffer, count);
}

}  // namespace sdk::codec
