// Every answer decoder over arbitrary reply bytes: a decoder may refuse a
// field (AbntParserError) or a short reader (ByteBufferUnderflow), never read
// outside the frame, loop without end or fail in any other way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "abnt/abnt_exceptions.h"
#include "abnt/answers/abnt14522.h"
#include "abnt/answers/load_profile_buffer.h"

namespace {

template <typename Decode>
void run(Decode decode) {
  try {
    decode();
  } catch (const sdk::abnt::AbntParserError&) {
  } catch (const sdk::ByteBufferUnderflow&) {
  }
}

// Unpacks blocks without a link; aborts if a limit or a record is broken.
class ProfileProbe : public sdk::abnt::LoadProfileBufferBase {
 public:
  using LoadProfileBufferBase::LoadProfileBufferBase;
  using LoadProfileBufferBase::parse_block;
  uint32_t handed_on = 0;

 protected:
  void decode_records(std::deque<sdk::abnt::LoadProfileRecord>& records) override {
    ++handed_on;
    records.pop_back();
  }
  void finish() override {}
};

void unpack_blocks(const sdk::ByteBuffer& block, uint32_t limit) {
  ProfileProbe probe(nullptr, 0, limit);
  for (int i = 0; i < 3; ++i) probe.parse_block(block);
  if (probe.sample_count() > limit || probe.handed_on != probe.sample_count() / 3) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first input byte picks a reader shorter than the frame now and then;
  // the rest is the frame, zero-filled to 258 bytes.
  if (size == 0) return 0;
  const bool truncated = (data[0] & 0x0F) == 0;
  std::size_t capacity = truncated ? data[0] : sdk::abnt::kReplyFrameBytes;
  uint8_t frame[sdk::abnt::kReplyFrameBytes] = {};
  std::memcpy(frame, data + 1, size - 1 < sizeof frame ? size - 1 : sizeof frame);
  if (capacity < 8) capacity = 8;

  const sdk::ByteBuffer whole(frame, capacity);
  auto at = [&](std::size_t position) {
    sdk::ByteBuffer r = whole;
    r.skip(position);
    return r;
  };
  sdk::abnt::Abnt14522 abnt;
  const sdk::ByteBuffer r1 = at(1);
  run([&] { abnt.execute_cmd12(r1); });
  run([&] { abnt.execute_cmd14(r1); });
  run([&] { abnt.execute_cmd20(r1); });
  run([&] { abnt.execute_cmd21(r1); });
  run([&] { abnt.execute_cmd22(r1); });
  run([&] { abnt.execute_cmd23(r1); });
  run([&] { abnt.execute_cmd24(r1); });
  run([&] { abnt.execute_cmd25(r1); });
  run([&] { abnt.execute_cmd28(r1); });
  run([&] { abnt.execute_cmd29(r1); });
  run([&] { abnt.execute_cmd30(r1); });
  run([&] { abnt.execute_cmd31(r1); });
  run([&] { abnt.execute_cmd32(r1); });
  run([&] { abnt.execute_cmd33(r1); });
  run([&] { abnt.execute_cmd35(r1); });
  run([&] { abnt.execute_cmd36(r1); });
  run([&] { abnt.execute_slot16(r1); });
  run([&] { abnt.execute_cmd41(r1); });
  run([&] { abnt.execute_cmd42_43(r1); });
  run([&] { abnt.execute_cmd44(r1); });
  run([&] { abnt.execute_cmd45_46(r1); });
  run([&] { abnt.execute_cmd51(r1); });
  run([&] { abnt.execute_cmd63(r1); });
  run([&] { abnt.execute_cmd64(r1); });
  run([&] { abnt.execute_cmd65(r1); });
  run([&] { abnt.execute_cmd66(r1); });
  run([&] { abnt.execute_cmd67(r1); });
  run([&] { abnt.execute_slot29(r1); });
  run([&] { abnt.execute_cmd75(r1); });
  run([&] { abnt.execute_cmd76(r1); });
  run([&] { abnt.execute_cmd77(r1); });
  run([&] { abnt.execute_cmd78(r1); });
  run([&] { abnt.execute_slot34(r1); });
  run([&] { abnt.execute_cmd80(r1); });
  run([&] { abnt.execute_cmd81(r1); });
  run([&] { abnt.execute_cmd87(r1); });
  run([&] { abnt.execute_cmd90(r1); });
  run([&] { abnt.execute_slot39(r1); });
  run([&] { abnt.execute_cmd95(r1); });
  run([&] { abnt.execute_cmd98_30(at(6)); });
  run([&] { abnt.execute_cmd98_32(at(6)); });
  run([&] {
    sdk::ByteBuffer r7 = at(7);
    abnt.execute_cmd98_4c(r7);
  });
  if (!truncated) unpack_blocks(r1, data[0]);
  return 0;
}
