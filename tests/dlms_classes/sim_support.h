#pragma once
// A session with the DLMS meter simulator over the wrapper on loopback TCP,
// with an object table written for the test. Logging is off: no writer runs
// to drain queued lines.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dlms/client/dlms_client.h"
#include "dlms/managers/dlms_device_manager.h"
#include "phy/phy_tcp.h"
#include "sim_process.h"

namespace dlms_classes_test {

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

// Counts the bytes the client sends and keeps them.
class CountingPhyListener : public sdk::phy::PhyListener {
 public:
  void on_rx(const std::uint8_t*, std::uint32_t) override {}
  void on_tx(const std::uint8_t* data, std::uint32_t count) override {
    sent += count;
    sent_bytes.insert(sent_bytes.end(), data, data + count);
  }
  std::uint64_t sent = 0;
  std::vector<std::uint8_t> sent_bytes;
};

// A JSON file removed with the object.
class TempJson {
 public:
  explicit TempJson(const nlohmann::json& content) {
    char name[] = "/tmp/dlms_classes_objects_XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path_ = name;
    std::ofstream(path_) << content.dump();
  }
  ~TempJson() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct SimSession {
  TempJson objects;
  dlms_link_test::SimProcess sim;
  std::shared_ptr<CountingPhyListener> phy_listener = std::make_shared<CountingPhyListener>();
  sdk::dlms::link_layer::PhyHandle phy;
  sdk::dlms::DlmsDataListenerSlot data_listener = std::make_shared<sdk::dlms::DlmsDataListenerEmpty>();
  sdk::dlms::InvocationCounterStore counters;
  sdk::dlms::managers::DlmsStack stack;

  // With `events` the simulator prints its EVENT lines (what it was sent).
  explicit SimSession(const nlohmann::json& table, bool events = false)
      : objects(table), sim(arguments(objects.path(), events)) {
    if (sim.ready().empty()) return;
    open(lls_settings());
  }
  // LLS with the simulator's default password, no ciphering.
  static sdk::dlms::DlmsClientSettings lls_settings() {
    sdk::dlms::DlmsClientSettings settings;
    settings.set_communication_mode(3);
    settings.set_authentication_mechanism(1);
    settings.set_key_format(1);
    settings.set_lls_password("00000000");
    settings.set_server_address(17, 1);
    settings.set_response_timeout(2);
    return settings;
  }
  // A new connection to the same simulator with other settings; the stack
  // before it is released first.
  void open(const sdk::dlms::DlmsClientSettings& settings) {
    stack = sdk::dlms::managers::DlmsStack();
    phy.reset();
    sdk::phy::PhyTcpSettings tcp;
    tcp.host = "127.0.0.1";
    tcp.port = std::stoi(sim.where());
    tcp.read_window_ms = 5;  // each read lasts its window: keep it short
    phy = sdk::phy::make_phy_tcp(tcp, phy_listener, std::make_shared<NeverCancelled>());
    sdk::dlms::managers::ManagerOptions options;
    options.counters = &counters;
    options.hdlc.client_address = sdk::dlms::managers::reading_public_or_management_client;
    sdk::dlms::managers::build_dlms_stack(stack, phy, settings, data_listener, options);
  }
  static std::vector<std::string> arguments(const std::string& objects_path, bool events) {
    std::vector<std::string> args{"--tcp", "--link", "wrapper", "--objects", objects_path};
    if (!events) args.push_back("--quiet");
    return args;
  }
  bool ready() const { return !sim.ready().empty(); }
  sdk::dlms::DlmsClient& client() { return *stack.client; }
};

}  // namespace dlms_classes_test
