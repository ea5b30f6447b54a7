// GETs per second of the DLMS client over the TCP transport against the
// unpaced simulator, with the wrapper and with HDLC. Run by hand:
//   tvx_bench_dlms_get [count] [read window ms]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dlms/client/dlms_client.h"
#include "dlms/managers/dlms_device_manager.h"
#include "phy/phy_tcp.h"
#include "sim_process.h"

using namespace sdk::dlms;

namespace {

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

double gets_per_second(const char* link, bool hdlc, int count, std::int32_t window_ms) {
  dlms_link_test::SimProcess sim({"--tcp", "--link", link, "--quiet"});
  if (sim.ready().empty()) return 0;
  sdk::phy::PhyTcpSettings tcp;
  tcp.host = "127.0.0.1";
  tcp.port = std::stoi(sim.where());
  tcp.read_window_ms = window_ms;
  link_layer::PhyHandle phy =
      sdk::phy::make_phy_tcp(tcp, std::make_shared<sdk::phy::PhyListenerEmpty>(), std::make_shared<NeverCancelled>());
  DlmsClientSettings settings;
  settings.set_communication_mode(hdlc ? 1 : 3);
  settings.set_authentication_mechanism(1);
  settings.set_key_format(1);
  settings.set_lls_password("00000000");
  settings.set_server_address(17, 1);
  settings.set_response_timeout(2);
  DlmsDataListenerSlot listener = std::make_shared<DlmsDataListenerEmpty>();
  managers::DlmsStack stack;
  managers::ManagerOptions options;
  options.hdlc.client_address = managers::reading_public_or_management_client;
  managers::build_dlms_stack(stack, phy, settings, listener, options);
  stack.client->connect();
  CosemAttributeDescriptor clock(8, Obis(0, 0, 1, 0, 0, 255), 2);
  DlmsClientListenerEmpty done;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i)
    stack.client->get(
        clock, [](DlmsSerializer&) {}, done);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  stack.client->disconnect();
  return count / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  const std::int32_t window = argc > 2 ? std::atoi(argv[2]) : 200;
  for (const bool hdlc : {false, true}) {
    const double rate = gets_per_second(hdlc ? "hdlc" : "wrapper", hdlc, count, window);
    std::printf("C++ client, %-8s %8.1f GETs/s  %7.3f ms each (read window %d ms)\n", hdlc ? "hdlc" : "wrapper", rate,
                1e3 / rate, window);
  }
  return 0;
}
