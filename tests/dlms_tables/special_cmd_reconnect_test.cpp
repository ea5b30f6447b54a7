// A special command's buffer GET that the real client reconnects and sends
// again after its first block: the listener hands on every row once.
#include <gtest/gtest.h>

#include <vector>

#include "dlms/client/dlms_client.h"
#include "dlms/special_cmd/special_cmd_listener.h"
#include "test_support.h"

namespace {

using namespace sdk::dlms;
using dlms_test::Bytes;
using dlms_test::FakeMeter;
using dlms_test::ScriptedLink;
using sdk::dlms::special_cmd::CaptureObjCtx;
using sdk::dlms::special_cmd::Rows;

Bytes event_buffer(std::initializer_list<std::uint8_t> codes) {
  Bytes out = {0x01, static_cast<std::uint8_t>(codes.size())};
  for (std::uint8_t code : codes) {
    out.insert(out.end(), {0x02, 0x02, 0x09, 0x0C, 0x07, 0xE8, 0x02, 0x1D, 0x04, 0x17, 0x3B, 0x00, 0xFF, 0x80, 0x00,
                           0x00, 0x16, code});
  }
  return out;
}

// get-response-with-datablock replies of `data` cut into blocks of `size` (under 128 bytes).
std::vector<Bytes> data_blocks(const Bytes& data, std::size_t size) {
  std::vector<Bytes> replies;
  std::uint32_t number = 0;
  for (std::size_t at = 0; at < data.size(); at += size) {
    const std::size_t end = std::min(data.size(), at + size);
    ++number;
    Bytes reply = {0xC4, 0x02,
                   0xC1, static_cast<std::uint8_t>(end == data.size() ? 0xFF : 0x00),
                   0,    0,
                   0,    static_cast<std::uint8_t>(number),
                   0x00, static_cast<std::uint8_t>(end - at)};
    reply.insert(reply.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                 data.begin() + static_cast<std::ptrdiff_t>(end));
    replies.push_back(reply);
  }
  return replies;
}

TEST(SpecialCmdListenerOnClient, ReconnectInTheMiddleOfTheBufferHandsOnEachRowOnce) {
  FakeMeter meter(0, 0);
  DlmsClientParams params = dlms_test::make_params(meter);
  ScriptedLink link;
  InvocationCounterStore counters;
  DlmsClient client(&link, params, {}, counters);
  dlms_test::RecordingSleeper sleeper;
  link.responder = meter.step();
  link.associator = meter.step();
  client.set_sleeper(sleeper);
  client.connect();

  const std::vector<Bytes> blocks = data_blocks(event_buffer({13, 1, 250, 2}), 30);
  ASSERT_EQ(blocks.size(), 3u);
  // Rows 1 and part of 2 arrive, then the link reports disconnected mode: the
  // client reconnects and the meter answers the re-sent GET from its start.
  link.script = {dlms_test::reply(blocks[0]), dlms_test::fail_code(11, true)};
  meter.service_replies = {blocks.begin(), blocks.end()};

  std::vector<CaptureObjCtx> columns = {{212, 17}, {3, 38}};
  Rows rows;
  sdk::jvx::SpecialCmdListener listener(&columns, &rows);
  listener.mode = special_cmd::kModeBuffer;
  CosemAttributeDescriptor buffer(7, Obis(0, 0, 99, 98, 0, 255), 2);
  client.get(
      buffer, [](DlmsSerializer&) {}, listener);

  EXPECT_EQ(link.connects, 2) << "one reconnection";
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0][1], "RAM_ERROR");
  EXPECT_EQ(rows[1][1], "1");
  EXPECT_EQ(rows[2][1], "AUTOMATIC_DEMAND_RESET");
  EXPECT_EQ(rows[3][1], "2");
  EXPECT_TRUE(listener.decoded_to_end());
}

}  // namespace
