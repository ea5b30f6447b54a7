// The scanner and decoder over any bytes: no read past the input, and a
// found frame always decodes to the length its length byte gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "dlt645/dlt645_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto scan = sdk::dlt645::scan_dlt645_frame(data, size);
  if (scan.consumed > size || scan.wanted == 0) std::abort();
  if (scan.status == sdk::framing::ScanStatus::frame) {
    if (scan.start + scan.size > size) std::abort();
    const auto frame = sdk::dlt645::decode_dlt645_frame(data + scan.start, scan.size);
    if (frame.data.size() + sdk::dlt645::kDlt645FrameOverheadBytes != scan.size) std::abort();
  }
  return 0;
}
