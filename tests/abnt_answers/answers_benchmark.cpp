// Decode throughput of every answer decoder and of the load-profile buffer,
// and the parameter-file envelope's export and import of a large file with the
// digest's share. Not a test: run build/tests/abnt_answers/abnt_answers_benchmark.
// At 9600 baud (8N1, 960 bytes/s) one 258-byte reply takes 269 ms on the wire.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "abnt/answers/abnt14522.h"
#include "param_file/parameter_file_envelope.h"
#include "readings_support.h"
#include "reply_frame.h"

namespace {

using abnt_test::ReplyFrame;
using sdk::ByteBuffer;
using sdk::abnt::Abnt14522;

// Frames whose every field holds a valid value, so that each decoder runs to
// its last field.
ReplyFrame dated_frame(uint8_t code) {
  ReplyFrame f(code);
  for (std::size_t at = 33; at + 8 <= 256; at += 8) f.set(at, {0x12, 0x30, 0x15, 0x06, 0x24, 0x00, 0x12, 0x34});
  return f;
}

ReplyFrame fault_log() {
  ReplyFrame f(0x25);
  for (std::size_t at = 5; at + 12 <= 256; at += 12) {
    f.set(at, {0x10, 0x00, 0x00, 0x01, 0x03, 0x24, 0x11, 0x30, 0x15, 0x01, 0x03, 0x24});
  }
  return f;
}

ReplyFrame change_log() {
  ReplyFrame f(0x28);
  for (std::size_t at = 5; at + 10 <= 256; at += 19) {
    f.set(at, {0x29, 0x00, 0x01, 0x23, 0x08, 0x30, 0x00, 0x15, 0x06, 0x24});
  }
  return f;
}

ReplyFrame holidays(uint8_t code, std::size_t from) {
  ReplyFrame f(code);
  for (std::size_t at = from; at + 3 <= 255; at += 3) f.set(at, {0x25, 0x12, 0x24});
  return f;
}

struct DecoderCase {
  const char* name;
  ReplyFrame frame;
  std::size_t at;
  std::function<void(Abnt14522&, ByteBuffer)> decode;
};

#define DECODE(op) [](Abnt14522& a, ByteBuffer r) { benchmark::DoNotOptimize(a.op(r)); }

std::vector<DecoderCase> decoder_cases() {
  ReplyFrame zero(0x00);
  ReplyFrame slot29(0x00);
  slot29[5] = 0x15;
  return {
      {"cmd12", zero, 1, DECODE(execute_cmd12)},
      {"cmd14", zero, 1, DECODE(execute_cmd14)},
      {"cmd20", zero, 1, DECODE(execute_cmd20)},
      {"cmd21", zero, 1, DECODE(execute_cmd21)},
      {"cmd22", zero, 1, DECODE(execute_cmd22)},
      {"cmd23", zero, 1, DECODE(execute_cmd23)},
      {"cmd24", zero, 1, DECODE(execute_cmd24)},
      {"cmd25", fault_log(), 1, DECODE(execute_cmd25)},
      {"cmd28", change_log(), 1, DECODE(execute_cmd28)},
      {"cmd29", zero, 1, DECODE(execute_cmd29)},
      {"cmd30", zero, 1, DECODE(execute_cmd30)},
      {"cmd31", zero, 1, DECODE(execute_cmd31)},
      {"cmd32", holidays(0x32, 5), 1, DECODE(execute_cmd32)},
      {"cmd33", zero, 1, DECODE(execute_cmd33)},
      {"cmd35", zero, 1, DECODE(execute_cmd35)},
      {"cmd36", zero, 1, DECODE(execute_cmd36)},
      {"slot16", zero, 1, DECODE(execute_slot16)},
      {"cmd41", dated_frame(0x41), 1, DECODE(execute_cmd41)},
      {"cmd42_43", dated_frame(0x42), 1, DECODE(execute_cmd42_43)},
      {"cmd44", dated_frame(0x44), 1, DECODE(execute_cmd44)},
      {"cmd45_46", dated_frame(0x45), 1, DECODE(execute_cmd45_46)},
      {"cmd51", zero, 1, DECODE(execute_cmd51)},
      {"cmd63", zero, 1, DECODE(execute_cmd63)},
      {"cmd64", zero, 1, DECODE(execute_cmd64)},
      {"cmd65", zero, 1, DECODE(execute_cmd65)},
      {"cmd66", zero, 1, DECODE(execute_cmd66)},
      {"cmd67", zero, 1, DECODE(execute_cmd67)},
      {"slot29", slot29, 1, DECODE(execute_slot29)},
      {"cmd75", zero, 1, DECODE(execute_cmd75)},
      {"cmd76", zero, 1, DECODE(execute_cmd76)},
      {"cmd77", zero, 1, DECODE(execute_cmd77)},
      {"cmd78", zero, 1, DECODE(execute_cmd78)},
      {"slot34", zero, 1, DECODE(execute_slot34)},
      {"cmd80", zero, 1, DECODE(execute_cmd80)},
      {"cmd81", zero, 1, DECODE(execute_cmd81)},
      {"cmd87", zero, 1, DECODE(execute_cmd87)},
      {"cmd90", zero, 1, DECODE(execute_cmd90)},
      {"slot39", zero, 1, DECODE(execute_slot39)},
      {"cmd95", zero, 1, DECODE(execute_cmd95)},
      {"cmd98_30", zero, 6, DECODE(execute_cmd98_30)},
      {"cmd98_32", holidays(0x98, 8), 6, DECODE(execute_cmd98_32)},
      {"cmd98_4c", zero, 7, [](Abnt14522& a, ByteBuffer r) { benchmark::DoNotOptimize(a.execute_cmd98_4c(r)); }},
  };
}

void register_decoders() {
  for (DecoderCase& c : decoder_cases()) {
    benchmark::RegisterBenchmark((std::string("Decode/") + c.name).c_str(), [c](benchmark::State& state) mutable {
      Abnt14522 abnt;
      const ByteBuffer reader = c.frame.reader(c.at);
      for (auto _ : state) c.decode(abnt, reader);
      state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * sdk::abnt::kReplyFrameBytes);
    });
  }
}

// One 258-byte block of 166 samples unpacked into records per iteration.
void BM_LoadProfileBlock(benchmark::State& state) {
  const std::vector<uint8_t> data = abnt_test::block_data(0, 0x0000);
  ReplyFrame frame(0x52);
  for (std::size_t i = 0; i < data.size(); ++i) frame[5 + i] = data[i];
  const ByteBuffer reader = frame.reader(1);
  abnt_test::RecordingProfile profile(nullptr, 0, 0xFFFFFFFF);
  for (auto _ : state) {
    benchmark::DoNotOptimize(profile.parse_block(reader));
    if (profile.records.size() > 100000) profile.records.clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * sdk::abnt::kReplyFrameBytes);
}
BENCHMARK(BM_LoadProfileBlock);

// A large parameter file: every setting command of a family, many fields each.
sdk::param_file::ParameterFileEnvelope large_envelope() {
  sdk::param_file::ParameterFileEnvelope e;
  e.meter_type = "LARGE_FAMILY";
  for (int s = 0; s < 120; ++s) {
    const std::string name = "SetCommand" + std::to_string(s);
    e.command_list_ordenated.push_back(name);
    sdk::param_file::ParameterFileService service{name, {}};
    for (int k = 0; k < 40; ++k) {
      service.fields.push_back({"field_" + std::to_string(k), "value " + std::to_string(s * 1000 + k) + " ção"});
    }
    e.write_cmd_list.push_back(std::move(service));
  }
  return e;
}

using sdk::param_file::DigestForm;

void BM_EnvelopeExport(benchmark::State& state) {
  const auto envelope = large_envelope();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = export_parameter_file(envelope, DigestForm::commands_order_and_type);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EnvelopeExport)->Unit(benchmark::kMillisecond);

void BM_EnvelopeImport(benchmark::State& state) {
  const std::string text = export_parameter_file(large_envelope(), DigestForm::commands_order_and_type);
  for (auto _ : state) {
    struct Mismatch : std::exception {};
    benchmark::DoNotOptimize(
        sdk::param_file::import_parameter_file<Mismatch>(text, DigestForm::commands_order_and_type));
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EnvelopeImport)->Unit(benchmark::kMillisecond);

// The digest alone (dumps of the members and SHA-256), as both paths run it once.
void BM_EnvelopeDigest(benchmark::State& state) {
  nlohmann::json document;
  sdk::param_file::make_parameter_file_envelope(document, large_envelope());
  for (auto _ : state) {
    benchmark::DoNotOptimize(parameter_file_digest(document, DigestForm::commands_order_and_type));
  }
}
BENCHMARK(BM_EnvelopeDigest)->Unit(benchmark::kMillisecond);

// SHA-256 alone over the digest input.
void BM_EnvelopeSha256Only(benchmark::State& state) {
  nlohmann::json document;
  sdk::param_file::make_parameter_file_envelope(document, large_envelope());
  const std::string input =
      document["write_cmd_list"].dump() + document["command_list_ordenated"].dump() + document["meter_type"].dump();
  for (auto _ : state) benchmark::DoNotOptimize(sdk::param_file::sha256_hex_of_hex_bytes(input));
  state.counters["input_bytes"] = static_cast<double>(input.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_EnvelopeSha256Only)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  register_decoders();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
