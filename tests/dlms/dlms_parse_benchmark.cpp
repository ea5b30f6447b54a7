// A-XDR parse throughput over a 64 KiB profile buffer delivered in reply blocks.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "dlms/parser.h"
#include "dlms/serializer.h"

namespace {

// An array of profile rows: date-time, status, four registers. About 64 KiB.
std::vector<uint8_t> profile_buffer() {
  static std::array<uint8_t, 0xFFFF> storage;
  sdk::dlms::DlmsSerializer s(storage.data(), static_cast<uint16_t>(storage.size()));
  sdk::utils::SdkDateTime dt{};
  dt.date = {2024, 3, 5, 3};
  dt.time = {14, 0, 0, 0};
  s.write_array([&](sdk::dlms::DlmsSerializer& rows) {
    for (int i = 0; i < 1724; ++i) {
      rows.write_structure([&](sdk::dlms::DlmsSerializer& row) {
        row.write_date_time(dt).write_unsigned(0);
        for (uint32_t r = 0; r < 4; ++r) row.write_double_long_unsigned(static_cast<uint32_t>(i) * 4 + r);
      });
    }
  });
  return s.bytes();
}

void BM_ParseProfile(benchmark::State& state) {
  const std::vector<uint8_t> buffer = profile_buffer();
  const auto block = static_cast<std::size_t>(state.range(0));
  sdk::dlms::ReplyBlocks blocks;
  for (std::size_t at = 0; at < buffer.size(); at += block) {
    blocks.emplace_back(buffer.begin() + static_cast<std::ptrdiff_t>(at),
                        buffer.begin() + static_cast<std::ptrdiff_t>(std::min(at + block, buffer.size())));
  }
  for (auto _ : state) {
    sdk::dlms::DlmsParser parser;
    parser.set_blocks(blocks);
    uint32_t rows = parser.read_array_count();
    for (uint32_t i = 0; i < rows; ++i) {
      parser.expect_structure(6);
      benchmark::DoNotOptimize(parser.read_value(sdk::dlms::DlmsDataStringFormat::DEFAULT_FORMAT));
      for (int v = 0; v < 5; ++v) benchmark::DoNotOptimize(parser.read_value());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
  state.counters["buffer_bytes"] = static_cast<double>(buffer.size());
}

BENCHMARK(BM_ParseProfile)->Arg(128)->Arg(512);

}  // namespace

BENCHMARK_MAIN();
