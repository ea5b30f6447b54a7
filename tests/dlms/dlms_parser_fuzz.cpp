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
  // The typed readers, in turns chosen by the data: each value is read by the
  // reader the previous byte picks, so every reader meets every kind of input.
  using Reader = void (*)(DlmsParser&);
  static const Reader typed[] = {
      [](DlmsParser& p) { p.read_boolean(); },
      [](DlmsParser& p) { p.read_integer(); },
      [](DlmsParser& p) { p.read_unsigned(); },
      [](DlmsParser& p) { p.read_enum(); },
      [](DlmsParser& p) { p.read_long(); },
      [](DlmsParser& p) { p.read_long_unsigned(); },
      [](DlmsParser& p) { p.read_double_long(); },
      [](DlmsParser& p) { p.read_double_long_unsigned(); },
      [](DlmsParser& p) { p.read_long64_unsigned(); },
      [](DlmsParser& p) { p.read_octet_string(); },
      [](DlmsParser& p) { p.read_date(); },
      [](DlmsParser& p) { p.read_time(); },
      [](DlmsParser& p) { p.read_date_time(); },
      [](DlmsParser& p) { p.read_array_header(); },
      [](DlmsParser& p) { p.read_structure_header(); },
      [](DlmsParser& p) { p.expect_structure(4); },
      [](DlmsParser& p) { p.read_obis_text(); },
      [](DlmsParser& p) { p.read_bcd_text(3, true); },
      [](DlmsParser& p) { p.read_date_time_text(); },
      [](DlmsParser& p) { p.read_raw_bcd3(); },
      [](DlmsParser& p) { p.read_size(); },
      [](DlmsParser& p) { p.read_boolean_text(); },
  };
  run([](DlmsParser& p) { typed[p.read_raw_u8() % (sizeof typed / sizeof typed[0])](p); });
  return 0;
}
