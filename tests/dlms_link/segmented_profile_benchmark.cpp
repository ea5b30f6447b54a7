// Benchmark (not a test): a 2,000-row load profile read over HDLC from a
// meter that segments every reply in 128-byte information fields, on a
// pseudo-terminal that the simulator paces at 9600 baud. Prints the frames
// on the wire against the protocol's minimum (each meter frame answers one
// client frame: the request, or the RR that asks for the next segment) and
// the elapsed time against the wire time.
#include <chrono>
#include <cstdio>

#include "dlms/client/dlms_client.h"
#include "sim_process.h"
#include "sim_session.h"

using namespace sdk::dlms;
using namespace dlms_link_test;

namespace {

// Client frames are single writes; meter bytes are counted as they come.
class Counting : public sdk::phy::PhyListener {
 public:
  void on_rx(const std::uint8_t*, std::uint32_t n) override { rx += n; }
  void on_tx(const std::uint8_t*, std::uint32_t n) override {
    tx += n;
    ++frames_sent;
  }
  std::size_t rx = 0, tx = 0, frames_sent = 0;
};

long count_events(SimProcess& sim, const std::string& prefix) {
  long n = 0;
  for (const auto& line : sim.lines()) n += line.rfind(prefix, 0) == 0;
  return n;
}

}  // namespace

int main() {
  TempFile objects(meter_table(2000));
  std::vector<std::string> args{"--pty", "--pace", "--objects", objects.path()};
  args.insert(args.end(), kSegmentingMeter.begin(), kSegmentingMeter.end());
  SimProcess sim(args);
  if (sim.ready().empty()) return 1;
  auto counting = std::make_shared<Counting>();
  link_layer::PhyHandle phy = open_pty(sim.where(), counting);
  DlmsClientSettings settings = lls_settings(1);
  settings.set_response_timeout(5);
  Session session(phy, settings);
  std::vector<std::string> client_log;
  session.stack.link_layer->set_log_sink([&](const std::string& line) {
    client_log.push_back(std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() / 1000000) + " " +
                         line);
  });
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::uint8_t> buffer;
  try {
    session.client().connect();
    buffer = session.read_raw(CosemAttributeDescriptor(7, Obis(1, 0, 99, 1, 0, 255), 2));
    session.client().disconnect();
  } catch (const std::exception& e) {
    std::printf("failed: %s\n", e.what());
    for (std::size_t i = client_log.size() > 30 ? client_log.size() - 30 : 0; i < client_log.size(); ++i) {
      std::printf("client %s\n", client_log[i].c_str());
    }
    const auto lines = sim.lines();
    for (std::size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i) {
      std::printf("%s\n", lines[i].c_str());
    }
    return 1;
  }
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sim.saw("EVENT disconnected", std::chrono::seconds(10));
  const long meter_frames = count_events(sim, "EVENT frame_tx");
  const long segments = count_events(sim, "EVENT frame_tx category=get");
  const long get_apdus = count_events(sim, "EVENT get ") + count_events(sim, "EVENT get_block") -
                         (count_events(sim, "EVENT get_block number=1 ") > 0 ? 1 : 0);
  const long rrs = count_events(sim, "EVENT frame_rx kind=RR");
  const std::size_t frames = counting->frames_sent + static_cast<std::size_t>(meter_frames);
  // Each meter frame answers exactly one client frame.
  const long minimum = 2 * meter_frames;
  const double wire_rx = static_cast<double>(counting->rx) * 10.0 / 9600.0;
  const double wire_all = static_cast<double>(counting->rx + counting->tx) * 10.0 / 9600.0;
  std::printf("profile buffer: %zu bytes, %ld GET replies in %ld segments of at most 128 bytes\n", buffer.size(),
              get_apdus, segments);
  std::printf("frames on the wire: %zu (protocol minimum %ld: one RR per segment, %ld RRs sent)\n", frames, minimum,
              rrs);
  std::printf("bytes: %zu sent, %zu received\n", counting->tx, counting->rx);
  std::printf("elapsed %.2f s; wire time at 9600 baud: %.2f s for the paced replies, %.2f s for both directions\n",
              elapsed, wire_rx, wire_all);
  return 0;
}
