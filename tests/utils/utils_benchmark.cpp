// Throughput of the conversions that run on every frame and every reply.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "utils/date_time_text.h"
#include "utils/hex_text.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

std::vector<std::uint8_t> random_bytes(std::size_t n) {
  std::mt19937 gen(7);
  std::vector<std::uint8_t> out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(gen());
  return out;
}

void BM_BytesToHex(benchmark::State& state) {
  const auto bytes = random_bytes(kMiB);
  for (auto _ : state) benchmark::DoNotOptimize(sdk::utils::byte_vector_to_hex_text(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMiB));
}
BENCHMARK(BM_BytesToHex);

void BM_HexToBytes(benchmark::State& state) {
  const std::string text = sdk::utils::byte_vector_to_hex_text(random_bytes(kMiB));
  for (auto _ : state) benchmark::DoNotOptimize(sdk::utils::hex_text_to_bytes(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMiB));
}
BENCHMARK(BM_HexToBytes);

void BM_FrameTimestamp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sdk::utils::current_time_text());
}
BENCHMARK(BM_FrameTimestamp);

}  // namespace

BENCHMARK_MAIN();
