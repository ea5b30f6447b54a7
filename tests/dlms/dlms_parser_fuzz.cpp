// libFuzzer target: the A-XDR reader must raise its own errors on any input,
// never crash or read outside its data. The first byte picks the block size
// so that values also run across block joins.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "dlms/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using sdk::dlms::DlmsDataStringFormat;
  using sdk::dlms::DlmsParser;
  if (size < 2) return 0;
  const std::size_t block = 1 + data[0] % 64;
  const auto hint = static_cast<DlmsDataStringFormat>(data[1] % 6);
  sdk::dlms::ReplyBlocks blocks;
  for (std::size_t at = 2; at < size; at += block) {
    std::size_t end = at + block < size ? at + block : size;
    blocks.emplace_back(data + at, data + end);
  }
  auto run = [&](auto read) {
    DlmsParser parser;
    parser.set_blocks(blocks);
    try {
      while (parser.remaining() > 0 || !parser.no_more_blocks()) read(parser);
    } catch (const std::exception&) {
    }
  };
  run([&](DlmsParser& p) { p.read_value(hint); });
  run([](DlmsParser& p) { p.read_value_tree(); });
  run([](DlmsParser& p) { p.can_read_value() ? (void)p.read_structure_texts() : (void)p.read_raw_u8(); });
  run([](DlmsParser& p) {
    std::vector<bool> bits;
    p.read_bit_string(bits);
  });
  run([](DlmsParser& p) { p.read_date_time_with_deviation(); });
  run([](DlmsParser& p) { p.read_all_hex(true); });
  return 0;
}
