// Benchmark (not a test): Jvg and Vrk commands over a pseudo-terminal against
// the water-meter simulator pacing its replies at 9600 baud. Our own writes
// are paced here as the line would carry them, so that elapsed time can be set
// against the wire time of every byte, the wake-up preamble included.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "jvg/jvg_client.h"
#include "sim_transports.h"
#include "vrk/load_profile_buffer.h"
#include "vrk/vrk_client.h"

using namespace meter_protocols_test;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kBaud = 9600.0;
constexpr double kBitsPerByte = 10.0;

class Counting : public sdk::phy::PhyListener {
 public:
  void on_rx(const std::uint8_t*, std::uint32_t n) override { rx += n; }
  void on_tx(const std::uint8_t*, std::uint32_t n) override { tx += n; }
  std::size_t rx = 0, tx = 0;
};

// Hands each write on once its bytes would have crossed the line, so that
// the meter sees a frame when its last byte would arrive.
class PacedPhy : public sdk::phy::Phy {
 public:
  explicit PacedPhy(sdk::phy::Phy& inner) : sdk::phy::Phy(inner.kind(), inner.name()), inner_(inner) {}
  std::uint32_t write(const std::uint8_t* bytes, std::uint32_t length) override {
    std::this_thread::sleep_for(std::chrono::duration<double>(length * kBitsPerByte / kBaud));
    return inner_.write(bytes, length);
  }
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override { return inner_.read(buffer, count); }
  void configure(const sdk::phy::PhySerialConfig& s) override { inner_.configure(s); }

 private:
  sdk::phy::Phy& inner_;
};

struct Run {
  std::shared_ptr<Counting> counting = std::make_shared<Counting>();
  Clock::time_point start = Clock::now();
  std::size_t tx0 = 0, rx0 = 0;
  void begin() {
    start = Clock::now();
    tx0 = counting->tx;
    rx0 = counting->rx;
  }
  void report(const char* what, int commands) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const std::size_t tx = counting->tx - tx0, rx = counting->rx - rx0;
    const double wire = static_cast<double>(tx + rx) * kBitsPerByte / kBaud;
    std::printf("%-44s %3d cmds  %5zu B out %5zu B in  wire %7.3f s  elapsed %7.3f s  (+%.1f ms/cmd)\n", what, commands,
                tx, rx, wire, elapsed, 1000.0 * (elapsed - wire) / commands);
  }
};

void no_payload(sdk::jvg_water_meter::JvgWaterMeterSerializer&) {}

class PageCounter : public sdk::vrk::LoadProfileBufferBase {
 public:
  using LoadProfileBufferBase::LoadProfileBufferBase;
  void on_capture_objects() override {}
  void on_entries_page(sdk::ByteBuffer&) override {}
  void on_entry_count(std::uint16_t) override {}
  void on_entries_done() override {}
};

std::string config() {
  std::string entries;
  for (int i = 0; i < 18; ++i) entries += std::string(i ? ", " : "") + "\"0000000000000000000000000000\"";
  return R"({"asleep": true, "min_preamble": 200, "sleep_after_ms": 3000, "hmac": ")" + std::string(128, '0') +
         R"(", "replies": {"0x0102": "0000 2402291345070000000000000000F83F00000100000000000000104000650000"},
             "auth_commands": [{"id": "0x0500", "payload": "01", "reply": "0000"}],
             "profiles": [{"capture_id": "0x8606", "entries_id": "0x8607", "header_id": "0x860B",
                           "capture": [[57345, 4], [57346, 8], [57347, 8], [57348, 4], [57349, 4]],
                           "entries": [)" +
         entries + "]}]}";
}

}  // namespace

int main() {
  DeviceSim sim("water_sim.py", "--pty", config(), {"--pace", "--quiet"});
  if (!sim.ready()) return 1;
  Run run;
  auto serial = open_transport("--pty", sim.where(), run.counting);
  PacedPhy phy(*serial);

  sdk::jvg_water_meter::JvgMeterSettings jvg;
  jvg.set_meter_number("0102030405060A");
  jvg.set_password("A1B2C3");
  {
    sdk::jvg_water_meter::JvgWaterMeterClient client(jvg, phy);
    run.begin();
    client.send_command(0x0102, no_payload, 0);
    run.report("Jvg reading, first (with 1000-byte preamble)", 1);
    run.begin();
    for (int i = 0; i < 10; ++i) client.send_command(0x0102, no_payload, 0);
    run.report("Jvg reading, meter awake", 10);
  }
  sdk::vrk::VrkMeterSettings vrk;
  vrk.set_meter_number("0102030405060A");
  vrk.set_password("A1B2C3");
  vrk.set_hmac_password(std::string(128, '0'));
  {
    sdk::vrk::VrkClient client(vrk, phy);
    run.begin();
    PageCounter buffer(client, 0x8606, 0x8607, 0x860B);
    buffer.read_capture_objects();
    buffer.read_header();
    buffer.read_entries();
    run.report("Vrk load profile of 18 entries (4 commands)", 4);
    run.begin();
    for (int i = 0; i < 10; ++i) {
      client.send_authenticated_command(0x0500, [](sdk::vrk::VrkSerializer& s) {
        const std::uint8_t one = 1;
        s.put_u8(one);
      });
    }
    run.report("Vrk authenticated command", 10);
  }
  std::printf("line: %.0f baud, %.0f bits a byte, both directions counted in the wire time\n", kBaud, kBitsPerByte);
  return 0;
}
