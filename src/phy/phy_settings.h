#pragma once
// The per-kind parts of a call's connection settings that each factory takes.
#include <cstdint>
#include <string>

namespace sdk::phy {

// Bound on a connection attempt when the request names no time-out: far below
// the system's own two minutes, long enough for a slow network.
inline constexpr std::int32_t default_connect_timeout_ms = 5000;
// Bound on one call to the local PHY service when the request names no time-out.
inline constexpr std::int32_t default_remote_call_timeout_ms = 5000;

struct PhyTcpSettings {
  std::int32_t port = 0;
  std::string host;
  std::int32_t read_window_ms = 0;
  std::int32_t connect_timeout_ms = default_connect_timeout_ms;
};

struct PhyUdpSettings {
  std::int32_t port = 0;
  std::string host;
};

struct PhyRemoteSettings {
  std::int32_t port = 0;
  std::string host;
  std::int32_t call_timeout_ms = default_remote_call_timeout_ms;
};

}  // namespace sdk::phy
