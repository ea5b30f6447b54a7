#pragma once
// The device simulators of tests/sim over the real transports: a pseudo-
// terminal through the serial transport or loopback TCP through the TCP one.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../dlms_link/sim_process.h"
#include "phy/phy_serial.h"
#include "phy/phy_tcp.h"

namespace meter_protocols_test {

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

// "--pty" or "--tcp" with the simulator's READY place.
inline std::unique_ptr<sdk::phy::Phy> open_transport(const std::string& kind, const std::string& where,
                                                     std::shared_ptr<sdk::phy::PhyListener> listener = nullptr) {
  if (!listener) listener = std::make_shared<sdk::phy::PhyListenerEmpty>();
  if (kind == "--pty") {
    sdk::phy::PhySerialConfig config;
    config.port_name = where;
    return sdk::phy::make_phy_serial(config, listener, std::make_shared<NeverCancelled>());
  }
  sdk::phy::PhyTcpSettings settings;
  settings.host = "127.0.0.1";
  settings.port = std::stoi(where);
  settings.read_window_ms = 200;
  return sdk::phy::make_phy_tcp(settings, listener, std::make_shared<NeverCancelled>());
}

// A simulator of tests/sim with its settings written to a file of its own.
class DeviceSim {
 public:
  DeviceSim(const std::string& script, const std::string& kind, const std::string& config_json,
            std::vector<std::string> extra = {})
      : config_path_(temp_path()) {
    std::ofstream(config_path_) << config_json;
    std::vector<std::string> args{kind, "--config", config_path_};
    args.insert(args.end(), extra.begin(), extra.end());
    process_ = std::make_unique<dlms_link_test::SimProcess>(args, script);
  }
  ~DeviceSim() {
    process_.reset();
    std::remove(config_path_.c_str());
  }

  bool ready() const { return !process_->ready().empty(); }
  std::string where() const { return process_->where(); }
  bool saw(const std::string& prefix) { return process_->saw(prefix); }
  // Lines that begin with prefix, once the simulator has printed `after`.
  int count(const std::string& prefix, const std::string& after) {
    process_->saw(after);
    int n = 0;
    for (const auto& line : process_->lines()) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  std::vector<std::string> lines() { return process_->lines(); }

 private:
  static std::string temp_path() {
    char name[] = "/tmp/tvx_device_sim_XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    return name;
  }

  std::string config_path_;
  std::unique_ptr<dlms_link_test::SimProcess> process_;
};

}  // namespace meter_protocols_test
