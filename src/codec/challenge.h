#pragma once
// Challenge bytes of DLMS high-level authentication, drawn from the system's
// cryptographically secure random source.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace sdk::codec {

// Signature of getrandom(2); tests pass a failing source.
using RandomSource = ssize_t (*)(void* buffer, std::size_t length, unsigned int flags);

// Fills the first count bytes of buffer with fresh random bytes. Returns
// false when the source cannot deliver them; the buffer's first count bytes
// are then zeroed, and the caller must not send a challenge.
[[nodiscard]] bool challenge_bytes(std::uint8_t* buffer, std::size_t count);

[[nodiscard]] bool challenge_bytes_from(RandomSource source, std::uint8_t* buffer, std::size_t count);

}  // namespace sdk::codec
