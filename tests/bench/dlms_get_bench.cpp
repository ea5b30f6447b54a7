// GETs per second of the DLMS client over the TCP transport against the
// unpaced simulator, with the wrapper and with HDLC. Run by hand:
//   tvx_bench_dlms_get [count]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "sim_process.h"
#include "sim_session.h"

namespace {

using namespace dlms_link_test;

double gets_per_second(const char* link, std::uint32_t communication_mode, int count) {
  SimProcess sim({"--tcp", "--link", link, "--quiet"});
  if (sim.ready().empty()) return 0;
  sdk::dlms::link_layer::PhyHandle phy = open_tcp(sim.where());  // read window 200 ms
  Session session(phy, lls_settings(communication_mode));
  session.client().connect();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) session.read_clock();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  session.client().disconnect();
  return count / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  for (const auto& [link, mode] : {std::pair<const char*, std::uint32_t>{"wrapper", 3}, {"hdlc", 1}}) {
    const double rate = gets_per_second(link, mode, count);
    std::printf("C++ client, %-8s %8.1f GETs/s  %7.3f ms each\n", link, rate, 1e3 / rate);
  }
  return 0;
}
