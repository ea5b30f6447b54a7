#pragma once
// A DLMS client stack over a real transport (a pseudo-terminal or loopback
// TCP) to the meter simulator, built by the managers' machinery.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dlms/client/dlms_client.h"
#include "dlms/managers/dlms_device_manager.h"
#include "phy/phy_serial.h"
#include "phy/phy_tcp.h"

namespace dlms_link_test {

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

inline sdk::dlms::link_layer::PhyHandle open_pty(const std::string& path,
                                                 std::shared_ptr<sdk::phy::PhyListener> listener = nullptr) {
  sdk::phy::PhySerialConfig config;
  config.port_name = path;
  if (!listener) listener = std::make_shared<sdk::phy::PhyListenerEmpty>();
  return sdk::phy::make_phy_serial(config, listener, std::make_shared<NeverCancelled>());
}

inline sdk::dlms::link_layer::PhyHandle open_tcp(const std::string& port,
                                                 std::shared_ptr<sdk::phy::PhyListener> listener = nullptr) {
  sdk::phy::PhyTcpSettings settings;
  settings.host = "127.0.0.1";
  settings.port = std::stoi(port);
  settings.read_window_ms = 200;
  if (!listener) listener = std::make_shared<sdk::phy::PhyListenerEmpty>();
  return sdk::phy::make_phy_tcp(settings, listener, std::make_shared<NeverCancelled>());
}

// A file of the given text, removed with the object (object tables).
class TempFile {
 public:
  explicit TempFile(const std::string& text) {
    char name[] = "/tmp/dlms_link_sim_XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path_ = name;
    std::ofstream(path_) << text;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::string quarter_hour(int n) {
  char text[32];
  std::snprintf(text, sizeof text, "2024-01-%02dT%02d:%02d:00", 1 + n / 96, (n % 96) / 4, (n % 4) * 15);
  return text;
}

// Clock, register, a data object and a load profile of `rows` quarter-hour rows.
inline std::string meter_table(int rows, std::size_t data_bytes = 1) {
  std::string profile;
  for (int n = 0; n < rows; ++n) {
    if (n) profile += ",";
    profile += "[{\"datetime\": \"" + quarter_hour(n) + "\"}, {\"u32\": " + std::to_string(1000 + n) +
               "}, {\"u16\": " + std::to_string(n) + "}]";
  }
  return R"({"objects": [
      {"class_id": 8, "ln": "0.0.1.0.0.255"},
      {"class_id": 3, "ln": "1.0.1.8.0.255", "value": {"u32": 123456}, "scaler": -1, "unit": 30},
      {"class_id": 1, "ln": "0.0.96.1.0.255", "value": {"octets": ")" +
         std::string(2 * data_bytes, 'A') + R"("}},
      {"class_id": 7, "ln": "1.0.99.1.0.255", "capture_period": 900,
       "capture_objects": [[8, "0.0.1.0.0.255", 2, 0], [3, "1.0.1.8.0.255", 2, 0], [3, "1.0.32.7.0.255", 2, 0]],
       "rows": [)" +
         profile + "]}]}";
}

// HDLC with the usual 128-byte information field, every longer reply in segments.
inline const std::vector<std::string> kSegmentingMeter{"--set",           "max_info_tx=128", "--set",
                                                       "max_info_rx=128", "--set",           "segment_replies=true"};

// LLS with the simulator's default password.
inline sdk::dlms::DlmsClientSettings lls_settings(std::uint32_t mode) {
  sdk::dlms::DlmsClientSettings s;
  s.set_communication_mode(mode);
  s.set_authentication_mechanism(1);
  s.set_key_format(1);
  s.set_lls_password("00000000");
  s.set_server_address(17, 1);
  s.set_response_timeout(2);
  return s;
}

// One association, reads and writes, one release, through the manager machinery.
struct Session {
  sdk::dlms::DlmsDataListenerSlot listener = std::make_shared<sdk::dlms::DlmsDataListenerEmpty>();
  sdk::dlms::InvocationCounterStore counters;
  sdk::dlms::managers::DlmsStack stack;

  Session(sdk::dlms::link_layer::PhyHandle& phy, const sdk::dlms::DlmsClientSettings& settings) {
    sdk::dlms::managers::ManagerOptions options;
    options.counters = &counters;
    options.hdlc.client_address = sdk::dlms::managers::reading_public_or_management_client;
    sdk::dlms::managers::build_dlms_stack(stack, phy, settings, listener, options);
  }

  sdk::dlms::DlmsClient& client() { return *stack.client; }

  // The whole A-XDR value of one attribute (every block joined).
  std::vector<std::uint8_t> read_raw(
      const sdk::dlms::CosemAttributeDescriptor& what,
      sdk::dlms::DlmsWriter access = [](sdk::dlms::DlmsSerializer&) {}) {
    sdk::dlms::CosemAttributeDescriptor descriptor = what;
    sdk::dlms::DlmsClientListenerEmpty done;
    stack.client->get(descriptor, std::move(access), done);
    std::vector<std::uint8_t> joined;
    for (const auto& block : descriptor.reply_blocks()) joined.insert(joined.end(), block.begin(), block.end());
    return joined;
  }

  std::vector<std::uint8_t> read_clock() {
    sdk::dlms::CosemAttributeDescriptor clock(8, sdk::dlms::Obis(0, 0, 1, 0, 0, 255), 2);
    sdk::dlms::DlmsClientListenerEmpty done;
    return stack.client
        ->get(
            clock, [](sdk::dlms::DlmsSerializer&) {}, done)
        .read_octet_string();
  }
};

}  // namespace dlms_link_test
