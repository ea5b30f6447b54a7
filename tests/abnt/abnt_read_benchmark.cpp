// Benchmark (not a test): one 0x21 read over a pty against the ABNT meter
// simulator pacing its bytes at 9600 baud. Prints the elapsed time of the
// exchange against the wire time of the 66-byte command and the 258-byte
// answer at 10 bits a character.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "../dlms_link/sim_process.h"
#include "abnt/abnt_client.h"
#include "phy/phy_serial.h"

namespace {
class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};
}  // namespace

int main() {
  const std::string table = "/tmp/abnt_read_benchmark_table.json";
  std::ofstream(table) << R"({"answers": {"21": ")" << std::string(2 * 251, '5') << R"("}})";
  dlms_link_test::SimProcess sim({"--pty", "--pace", "--quiet", "--table", table}, "abnt_sim.py");
  if (sim.ready().empty()) return 1;
  sdk::phy::PhySerialConfig config;
  config.port_name = sim.where();
  auto phy = sdk::phy::make_phy_serial(config, std::make_shared<sdk::phy::PhyListenerEmpty>(),
                                       std::make_shared<NeverCancelled>());
  sdk::abnt::AbntClientSettings settings;
  sdk::abnt::AbntClient client(settings, *phy);

  constexpr int kReads = 5;
  double best = 1e9;
  double total = 0;
  for (int i = 0; i < kReads; ++i) {
    const auto start = std::chrono::steady_clock::now();
    client.execute(0x21, [](sdk::abnt::AbntSerializer&) {});
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = std::min(best, elapsed);
    total += elapsed;
  }
  const double wire = (66.0 + 258.0) * 10.0 / 9600.0;
  const double mean = total / kReads;
  std::printf("0x21 read at 9600 baud, %d reads: mean %.3f s, best %.3f s\n", kReads, mean, best);
  std::printf("wire time of 66 + 258 bytes: %.3f s; ratio mean/wire %.2f, best/wire %.2f\n", wire, mean / wire,
              best / wire);
  std::printf(
      "(the pty carries the command at once; the simulator paces only its answer, %.3f s, and\n"
      " waits a 20 ms meter turnaround before it)\n",
      258.0 * 10.0 / 9600.0);
  return 0;
}
