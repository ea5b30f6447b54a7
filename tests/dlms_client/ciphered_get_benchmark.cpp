// CPU cost of one ciphered GET round trip (cipher the request, decipher and
// parse the reply) against the wire time of the same frames.
#include <benchmark/benchmark.h>

#include "dlms/client/application_layer.h"
#include "server/log/logger.h"
#include "test_support.h"

namespace {

using dlms_test::Bytes;

// HDLC framing around an APDU: flags, format, addresses (4-byte server), control, HCS, LLC, FCS.
constexpr double kHdlcOverheadBytes = 2 + 2 + 4 + 1 + 1 + 2 + 3 + 2;
constexpr double kBitsPerByte = 10;  // 8N1

void BM_CipheredGetRoundTrip(benchmark::State& state) {
  tvx::Logger::instance().shutdown();
  dlms_test::FakeMeter meter(5, 3);
  sdk::dlms::DlmsClientParams params = dlms_test::make_params(meter);
  sdk::dlms::InvocationCounterStore counters;
  sdk::dlms::DlmsApplicationLayer layer(params, counters);
  layer.state().server_system_title = meter.title;
  const Bytes reply = meter.protect(dlms_test::hex("C4 01 C1 00 06 00 01 E2 40"));  // a double-long-unsigned register
  sdk::dlms::CosemAttributeDescriptor descriptor(3, sdk::dlms::Obis(1, 0, 1, 8, 0, 255), 2);
  std::size_t request_size = 0;
  for (auto _ : state) {
    const Bytes request = layer.make_get_request(descriptor, {});
    layer.state().server_invocation_counter_seen = false;  // the same reply stands for a fresh one
    descriptor.reply_blocks().clear();
    benchmark::DoNotOptimize(layer.read_get_response(descriptor, reply));
    request_size = request.size();
  }
  const double wire_bytes = static_cast<double>(request_size + reply.size()) + 2 * kHdlcOverheadBytes;
  state.counters["wire_us_9600"] = wire_bytes * kBitsPerByte / 9600.0 * 1e6;
  state.counters["wire_us_115200"] = wire_bytes * kBitsPerByte / 115200.0 * 1e6;
  state.counters["frame_bytes"] = wire_bytes;
}
BENCHMARK(BM_CipheredGetRoundTrip);

}  // namespace

BENCHMARK_MAIN();
