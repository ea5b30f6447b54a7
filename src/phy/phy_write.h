#pragma once
// Writing a whole frame through a transport that may take fewer bytes than
// offered, with a bound on the number of calls.
#include <cstddef>
#include <cstdint>

#include "phy/phy.h"

namespace sdk::phy {

// Writes again from the first byte not taken until every byte went out or
// max_calls writes were made; returns the bytes written. Transport
// exceptions pass through.
inline std::size_t write_bounded(Phy& phy, const std::uint8_t* bytes, std::size_t length, int max_calls) {
  std::size_t written = 0;
  for (int call = 0; call < max_calls && written < length; ++call) {
    written += phy.write(bytes + written, static_cast<std::uint32_t>(length - written));
  }
  return written;
}

}  // namespace sdk::phy
