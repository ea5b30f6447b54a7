// libFuzzer target: water-meter reply handling on arbitrary bytes: the frame
// scanner and header reader, the Jvg and Vrk exchanges with their checks over a
// transport that delivers the input, the load-profile reader and the reading
// texts over the reply data.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "fuzz_phy.h"
#include "jvg/jvg_client.h"
#include "jvg/water_meter_frame.h"
#include "vrk/load_profile_buffer.h"
#include "vrk/vrk_client.h"
#include "vrk/water_meter_readings.h"

using namespace sdk::jvg_water_meter;

namespace {
void require(bool condition) {
  if (!condition) __builtin_trap();
}

class NullBuffer : public sdk::vrk::LoadProfileBufferBase {
 public:
  using LoadProfileBufferBase::LoadProfileBufferBase;
  void on_capture_objects() override {}
  void on_entries_page(sdk::ByteBuffer& reply) override {
    while (reply.remaining() > 0) reply.get_u8();
  }
  void on_entry_count(std::uint16_t) override {}
  void on_entries_done() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4 * kWaterMeterAreaBytes) return 0;
  const WaterMeterFrameScan scan = scan_water_meter_frame(data, size);
  require(scan.consumed <= size && scan.wanted >= 1);
  if (scan.status == sdk::framing::ScanStatus::frame) {
    require(scan.start + scan.size <= size && scan.size < kWaterMeterAreaBytes && scan.size >= 18);
    auto frame = std::make_unique<std::uint8_t[]>(scan.size);
    std::copy(data + scan.start, data + scan.start + scan.size, frame.get());
    read_reply_header(frame.get(), scan.size);
  }

  meter_protocols_fuzz::FuzzClock clock;
  {
    meter_protocols_fuzz::FuzzPhy phy(data, size, clock);
    JvgMeterSettings settings;
    settings.set_meter_number("0102030405060A");
    settings.set_password("A1B2C3");
    settings.set_retries(1);
    JvgWaterMeterClient client(settings, phy, clock);
    try {
      sdk::ByteBuffer& reply = client.send_command(
          0x0102, [](JvgWaterMeterSerializer&) {}, 0, size % 2 == 0);
      if (size % 3 == 0) {
        sdk::vrk::format_load_one_reading(reply);
      } else {
        sdk::vrk::format_load_two_reading(reply);
      }
    } catch (const std::exception&) {
    }
  }
  {
    meter_protocols_fuzz::FuzzPhy phy(data, size, clock);
    sdk::vrk::VrkMeterSettings settings;
    settings.set_meter_number("0102030405060A");
    settings.set_password("A1B2C3");
    settings.set_retries(1);
    sdk::vrk::VrkClient client(settings, phy, clock);
    NullBuffer buffer(client, 0x0102, 0x0102, 0x0102);
    try {
      buffer.read_capture_objects();
      buffer.read_header();
      buffer.read_entries();
    } catch (const std::exception&) {
    }
  }
  return 0;
}
