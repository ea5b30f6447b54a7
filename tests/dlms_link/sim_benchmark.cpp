// Benchmark (not a test): association and clock read over a pty against the
// simulator pacing its bytes at 9600 baud. Prints frames on the wire against
// the protocol's minimum and elapsed time against the wire time.
#include <chrono>
#include <cstdio>

#include "dlms/client/dlms_client.h"
#include "dlms/managers/dlms_device_manager.h"
#include "phy/phy_serial.h"
#include "sim_process.h"

using namespace sdk::dlms;

namespace {
class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};
class Counting : public sdk::phy::PhyListener {
 public:
  void on_rx(const std::uint8_t*, std::uint32_t n) override { rx += n; }
  void on_tx(const std::uint8_t* b, std::uint32_t n) override {
    tx += n;
    for (std::uint32_t i = 0; i < n; ++i) frames += b[i] == 0x7E;
  }
  std::size_t rx = 0, tx = 0, frames = 0;
};
}  // namespace

int main() {
  dlms_link_test::SimProcess sim({"--pty", "--pace", "--quiet"});
  if (sim.ready().empty()) return 1;
  sdk::phy::PhySerialConfig config;
  config.port_name = sim.where();
  auto counting = std::make_shared<Counting>();
  link_layer::PhyHandle phy = sdk::phy::make_phy_serial(config, counting, std::make_shared<NeverCancelled>());
  DlmsClientSettings s;
  s.set_communication_mode(1);
  s.set_authentication_mechanism(1);
  s.set_key_format(1);
  s.set_lls_password("00000000");
  s.set_server_address(17, 1);
  DlmsDataListenerSlot listener = std::make_shared<DlmsDataListenerEmpty>();
  InvocationCounterStore counters;
  managers::DlmsStack stack;
  managers::ManagerOptions options;
  options.counters = &counters;
  options.hdlc.client_address = managers::reading_public_or_management_client;
  managers::build_dlms_stack(stack, phy, s, listener, options);
  const auto start = std::chrono::steady_clock::now();
  stack.client->connect();
  CosemAttributeDescriptor clock(8, Obis(0, 0, 1, 0, 0, 255), 2);
  DlmsClientListenerEmpty done;
  stack.client->get(
      clock, [](DlmsSerializer&) {}, done);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Each frame sent is answered by one: SNRM/UA, AARQ/AARE, GET/reply = 6.
  const std::size_t frames = counting->frames / 2 * 2;
  // Only the meter's replies are paced (a pty sends ours at once).
  const double wire = static_cast<double>(counting->rx) * 10.0 / 9600.0;
  std::printf("frames on the wire: %zu (minimum 6)\nbytes: %zu sent, %zu received\n", frames, counting->tx,
              counting->rx);
  std::printf("elapsed %.3f s, wire time of the paced replies %.3f s, client time %.3f s\n", elapsed, wire,
              elapsed - wire);
  stack.client->disconnect();
  return 0;
}
