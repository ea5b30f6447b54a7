// libFuzzer target: Jvd reply handling on arbitrary bytes: the frame scanner,
// the exchange with its checks over a transport that delivers the input, and
// the record parser's readers over the reply data.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "fuzz_phy.h"
#include "jvd/jvd_frame.h"
#include "jvd/jvd_serializer.h"

using namespace sdk::jvd;

namespace {
void require(bool condition) {
  if (!condition) __builtin_trap();
}

void read_record(JvdParser& parser, std::uint8_t selector) {
  try {
    switch (selector % 6) {
      case 0:
        parser.get_tagged_text("{:.3f}");
        break;
      case 1:
        parser.get_date_time_text();
        break;
      case 2:
        parser.get_comma_text();
        break;
      case 3:
        parser.get_tagged_number();
        break;
      case 4:
        parser.get_hex6_number();
        break;
      default:
        parser.get_u64_be();
    }
  } catch (const std::exception&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4 * kJvdAreaBytes) return 0;
  const JvdFrameScan scan = scan_jvd_frame(data, size);
  require(scan.consumed <= size && scan.wanted >= 1);
  if (scan.status != sdk::framing::ScanStatus::need_more) {
    require(scan.start + scan.size <= size && scan.size < kJvdAreaBytes && scan.size >= 9);
  }

  meter_protocols_fuzz::FuzzClock clock;
  meter_protocols_fuzz::FuzzPhy phy(data, size, clock);
  JvdSettings settings;
  settings.set_destination_address(0x0011);
  settings.source_address = 0xFFFE;
  settings.number_of_retries = 1;
  settings.timeout = 1;
  JvdSerializer serializer(settings, phy, clock);
  try {
    JvdParser& parser = size % 2 ? serializer.request(0x10, [](JvdSerializer& s) { s.put_u8(0x01); })
                                 : serializer.request_unchecked_count(
                                       0x10, [](JvdSerializer&) {}, true);
    for (std::uint8_t i = 0; parser.remaining() > 0 && i < 64; ++i) read_record(parser, data[i % size]);
  } catch (const std::exception&) {
  }
  // The parser alone over an exact copy of the input, so that a read past it is caught.
  if (size > 0 && size <= 0xFFFF) {
    auto copy = std::make_unique<std::uint8_t[]>(size);
    std::copy(data, data + size, copy.get());
    JvdParser parser(copy.get(), static_cast<std::uint16_t>(size));
    for (std::uint8_t i = 0; parser.remaining() > 0 && i < 64; ++i) read_record(parser, data[i % size]);
  }
  return 0;
}
