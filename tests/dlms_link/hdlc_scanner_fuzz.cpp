// libFuzzer target: the HDLC frame scanner, frame check and UA parameter
// parser on arbitrary bytes. Each result must stay inside the input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "dlms/hdlc/hdlc_frame.h"

using namespace sdk::dlms::link_layer;

namespace {
void require(bool condition) {
  if (!condition) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 2 * kHdlcFrameAreaBytes) return 0;
  const FrameScan scan = scan_hdlc_frame(data, size);
  require(scan.consumed <= size && scan.wanted >= 1);
  if (scan.status == FrameScanStatus::frame) {
    require(scan.start + scan.size <= size && scan.size <= kHdlcFrameAreaBytes);
    require(scan.consumed == scan.start + scan.size);
    // An exact copy, so that a read past the frame is caught.
    auto frame = std::make_unique<std::uint8_t[]>(scan.size);
    std::copy(data + scan.start, data + scan.start + scan.size, frame.get());
    const std::vector<std::uint8_t> one{0x03};
    const std::vector<std::uint8_t> four{0x00, 0x02, 0x00, 0x23};
    for (const auto* server : {&one, &four}) {
      for (std::uint8_t expected : {kControlUa, std::uint8_t{0x20}}) {
        const int code = check_hdlc_frame(frame.get(), scan.size, {*server, 0x21, false}, expected);
        require(code >= 0 && code <= 11);
        check_hdlc_frame(frame.get(), scan.size, {*server, 0x21, true}, expected);
      }
    }
  }
  if (size > 0) {
    auto field = std::make_unique<std::uint8_t[]>(size);
    std::copy(data, data + size, field.get());
    LinkParameters link;
    if (parse_ua_parameters(field.get(), size, {522, 522, 1, 1}, link)) {
      require(link.max_info_transmit <= 522 && link.max_info_receive <= 522);
      require(link.meter_max_info_receive <= 522 && link.window_transmit <= 1);
    }
  }
  return 0;
}
