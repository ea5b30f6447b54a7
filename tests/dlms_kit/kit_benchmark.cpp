// Costs of the kit, run by hand (dlms_kit_benchmark):
// - CPU per GET through the access frame and a register reader, against a
//   bare DlmsClient::get, both over a scripted link that answers at once;
// - frames per read against the minimum of one request frame;
// - nanoseconds per reply filler;
// - nanoseconds per change-log record (the longest kind);
// - zlib_compress throughput against zlib's own one-call compress2.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>

#include "controller/dlms_kit/change_log_records.h"
#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/register_readers.h"
#include "controller/dlms_kit/reply_fillers.h"
#include "dlms/stack_constants.h"
#include "test_support.h"
#include "utils/calendar.h"

namespace {

using dlms_test::Bytes;

// A connected client whose meter answers every GET at once with a
// double-long-unsigned, under the request's invoke id.
struct ScriptedMeter {
  ScriptedMeter() : meter(0, 0), params(dlms_test::make_params(meter)), client(&link, params, {}, counters) {
    tvx::Logger::instance().shutdown();
    link.associator = meter.step();
    link.responder = meter.step();
    client.connect();
    link.responder = [](const Bytes& request) {
      return Bytes{0xC4, 0x01, request.size() > 2 ? request[2] : std::uint8_t{0xC1}, 0x00, 0x06, 0x00, 0x00,
                   0x30, 0x39};
    };
    link.sent.clear();
  }
  dlms_test::FakeMeter meter;
  sdk::dlms::DlmsClientParams params;
  dlms_test::ScriptedLink link;
  sdk::dlms::InvocationCounterStore counters;
  sdk::dlms::DlmsClient client;
};

void frames_per_read(benchmark::State& state, const ScriptedMeter& m) {
  state.counters["frames_per_read"] =
      benchmark::Counter(static_cast<double>(m.link.sent.size()), benchmark::Counter::kAvgIterations);
  state.counters["minimum_frames"] = 1;
}

void BM_BareClientGet(benchmark::State& state) {
  ScriptedMeter m;
  sdk::dlms::DlmsClientListenerEmpty quiet;
  for (auto _ : state) {
    sdk::dlms::CosemAttributeDescriptor descriptor(3, sdk::dlms::Obis(1, 0, 1, 8, 0, 255), 2);
    benchmark::DoNotOptimize(
        m.client.get(descriptor, sdk::dlms::kEmptyPayloadWriter, quiet).read_double_long_unsigned());
  }
  frames_per_read(state, m);
}
BENCHMARK(BM_BareClientGet);

void BM_FrameGetValue(benchmark::State& state) {
  ScriptedMeter m;
  sdk::dlms::DlmsClassMixin frame(&m.client, 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame.get_value(sdk::dlms::Obis("1.0.1.8.0.255")).read_double_long_unsigned());
  }
  frames_per_read(state, m);
}
BENCHMARK(BM_FrameGetValue);

void BM_WrapperScaledRead(benchmark::State& state) {
  ScriptedMeter m;
  sdk::dlms::DlmsClassMixin frame(&m.client, 3);
  const tvx::dlms_kit::RegisterDef def{"1.0.1.8.0.255", 17, 10};
  for (auto _ : state) {
    benchmark::DoNotOptimize(tvx::dlms_kit::read_scaled_tolerant(frame, def, tvx::dlms_kit::UnitSpace::Jvx));
  }
  frames_per_read(state, m);
}
BENCHMARK(BM_WrapperScaledRead);

void BM_FillValueUnity(benchmark::State& state) {
  sdk::ValueUnityProto out;
  const tvx::dlms_kit::ValueUnity reading{"1234.5", 20, tvx::dlms_kit::UnitSpace::Jvx};
  for (auto _ : state) {
    tvx::dlms_kit::fill_value_unity_proto(reading, &out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_FillValueUnity);

void BM_FillDateTime(benchmark::State& state) {
  sdk::DateTimeProto out;
  const auto at = sdk::utils::make_date_time(2024, 12, 25, 10, 20, 30, 0);
  for (auto _ : state) {
    tvx::dlms_kit::fill_date_time_proto(at, &out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_FillDateTime);

void BM_ChangeLogDrpDrcRecord(benchmark::State& state) {
  std::string payload = "0000002A01010F0A003C005802B4000500DC55";
  for (int i = 0; i < 7; ++i) payload += "5A59";
  for (auto _ : state) {
    benchmark::DoNotOptimize(tvx::dlms_kit::make_permanent_log_record(
        "00010000603701FF02", payload, tvx::dlms_kit::ChangeLogVersion::V2, tvx::dlms_kit::kJvx330ChangeLogTexts));
  }
}
BENCHMARK(BM_ChangeLogDrpDrcRecord);

// A firmware-like image: code-like repetition with variation.
std::string image(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t x = 12345;
  for (std::size_t i = 0; i < size; ++i) {
    x = x * 1103515245u + 12345u;
    bytes[i] = static_cast<char>((i % 64 < 40) ? (i % 251) : (x >> 24));
  }
  return bytes;
}

void BM_ZlibCompressKit(benchmark::State& state) {
  const std::string input = image(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(tvx::dlms_kit::zlib_compress(input));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_ZlibCompressKit)->Unit(benchmark::kMillisecond);

void BM_ZlibCompress2Direct(benchmark::State& state) {
  const std::string input = image(1 << 20);
  std::string output(compressBound(static_cast<uLong>(input.size())), '\0');
  for (auto _ : state) {
    uLongf size = static_cast<uLongf>(output.size());
    compress2(reinterpret_cast<Bytef*>(output.data()), &size, reinterpret_cast<const Bytef*>(input.data()),
              static_cast<uLong>(input.size()), Z_BEST_COMPRESSION);
    benchmark::DoNotOptimize(size);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_ZlibCompress2Direct)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
