#pragma once
// The Modbus peers of the end-to-end tests and the benchmark, started as
// child processes: the libmodbus slave and our simulator, and transports to
// them.
#include <memory>
#include <string>
#include <vector>

#include "phy/phy.h"
#include "phy/phy_serial.h"
#include "phy/phy_tcp.h"
#include "sim_process.h"

namespace modbus_test {

using dlms_link_test::SimProcess;

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

// The libmodbus slave: "--tcp" or "--rtu" and its options.
inline std::unique_ptr<SimProcess> libmodbus_peer(std::vector<std::string> args) {
  args.insert(args.begin(), TVX_LIBMODBUS_PEER);
  return std::make_unique<SimProcess>(SimProcess::Command{std::move(args)});
}

// Our simulator: "--tcp" or "--pty" and its options.
inline std::unique_ptr<SimProcess> modbus_sim(std::vector<std::string> args) {
  return std::make_unique<SimProcess>(std::move(args), "modbus_sim.py");
}

inline std::unique_ptr<sdk::phy::Phy> tcp_to(const SimProcess& peer, std::int32_t read_window_ms,
                                             std::shared_ptr<sdk::phy::PhyListener> listener = nullptr) {
  sdk::phy::PhyTcpSettings s;
  s.host = "127.0.0.1";
  s.port = std::stoi(peer.where());
  s.read_window_ms = read_window_ms;
  if (!listener) listener = std::make_shared<sdk::phy::PhyListenerEmpty>();
  return sdk::phy::make_phy_tcp(s, listener, std::make_shared<NeverCancelled>());
}

inline std::unique_ptr<sdk::phy::Phy> serial_to(const SimProcess& peer, std::uint32_t read_timeout_ms,
                                                std::shared_ptr<sdk::phy::PhyListener> listener = nullptr) {
  sdk::phy::PhySerialConfig config;
  config.port_name = peer.where();
  config.timeout.read_timeout_constant = read_timeout_ms;
  if (!listener) listener = std::make_shared<sdk::phy::PhyListenerEmpty>();
  return sdk::phy::make_phy_serial(config, listener, std::make_shared<NeverCancelled>());
}

// Requests a peer reported with "EVENT request ..." so far. A command's
// answer comes after every event line printed before it, so asking one first
// makes the count complete.
inline std::size_t requests_seen(SimProcess& peer) {
  peer.ask("GET coil:0:1", "VALUE");
  return peer.count("EVENT request");
}

}  // namespace modbus_test
