// Throughput of the codec's SHA-256, AES-GCM and CRC-16 against OpenSSL on
// the same machine. Not a test: run build-*/tests/codec/tvx_codec_bench.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <vector>

#include "codec/aes.h"
#include "codec/crc.h"
#include "codec/sha256.h"

namespace {

using namespace sdk::codec;

std::vector<std::uint8_t> payload(std::size_t n) {
  std::vector<std::uint8_t> data(n);
  for (std::size_t i = 0; i < n; ++i) {
    data[i] = static_cast<std::uint8_t>(i * 131 + 7);
  }
  return data;
}

void BM_Sha256_Codec(benchmark::State& state) {
  const auto data = payload(static_cast<std::size_t>(state.range(0)));
  std::uint8_t out[32];
  for (auto _ : state) {
    sha256(data.data(), data.size(), out);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Sha256_OpenSsl(benchmark::State& state) {
  const auto data = payload(static_cast<std::size_t>(state.range(0)));
  std::uint8_t out[32];
  for (auto _ : state) {
    SHA256(data.data(), data.size(), out);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Gcm_Codec(benchmark::State& state) {
  const auto data = payload(static_cast<std::size_t>(state.range(0)));
  const auto key = payload(16);
  const auto iv = payload(12);
  const auto aad = payload(17);
  std::vector<std::uint8_t> out(data.size());
  std::uint8_t tag[16];
  for (auto _ : state) {
    gcm_encrypt(key.data(), iv.data(), data.data(), data.size(), aad.data(), aad.size(), out.data(), tag);
    benchmark::DoNotOptimize(tag);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Gcm_OpenSsl(benchmark::State& state) {
  const auto data = payload(static_cast<std::size_t>(state.range(0)));
  const auto key = payload(16);
  const auto iv = payload(12);
  const auto aad = payload(17);
  std::vector<std::uint8_t> out(data.size() + 16);
  std::uint8_t tag[16];
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  for (auto _ : state) {
    int n = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, key.data(), iv.data());
    EVP_EncryptUpdate(ctx, nullptr, &n, aad.data(), static_cast<int>(aad.size()));
    EVP_EncryptUpdate(ctx, out.data(), &n, data.data(), static_cast<int>(data.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &n);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag);
    benchmark::DoNotOptimize(tag);
  }
  EVP_CIPHER_CTX_free(ctx);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Crc16Modbus(benchmark::State& state) {
  const auto data = payload(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(crc16_table_initffff(data.data(), data.size()));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Sha256_Codec)->Arg(4 << 20);
BENCHMARK(BM_Sha256_OpenSsl)->Arg(4 << 20);
BENCHMARK(BM_Gcm_Codec)->Arg(256)->Arg(4096);
BENCHMARK(BM_Gcm_OpenSsl)->Arg(256)->Arg(4096);
BENCHMARK(BM_Crc16Modbus)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
