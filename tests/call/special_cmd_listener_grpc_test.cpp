// A special command's register reading streamed as replies: capture objects
// once complete, rows a page at a time with their page context.
#include "call/special_cmd_listener_grpc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/special_cmd_test.pb.h"

namespace {

using tvx::testing::TestDataCop;
using tvx::testing::TestSpecialCmdReply;
namespace special_cmd = sdk::dlms::special_cmd;

class KeepingWriter : public grpc::ServerWriterInterface<TestSpecialCmdReply> {
 public:
  void SendInitialMetadata() override {}
  bool Write(const TestSpecialCmdReply& reply, grpc::WriteOptions) override {
    replies.push_back(reply);
    return true;
  }
  std::vector<TestSpecialCmdReply> replies;
};

using Listener = tvx::services::SpecialCmdListenerGrpc<TestSpecialCmdReply, int, TestDataCop>;

std::vector<std::uint8_t> column(std::uint16_t class_id, std::vector<std::uint8_t> ln, std::uint8_t attribute) {
  std::vector<std::uint8_t> out = {
      0x02, 0x04, 0x12, static_cast<std::uint8_t>(class_id >> 8), static_cast<std::uint8_t>(class_id), 0x09, 0x06};
  for (std::uint8_t b : ln) out.push_back(b);
  for (std::uint8_t b : {std::uint8_t{0x0F}, attribute, std::uint8_t{0x12}, std::uint8_t{0x00}, std::uint8_t{0x00}}) {
    out.push_back(b);
  }
  return out;
}

// Jvx standard events: clock (command 212, unit 17) and event code (3, unit 38).
std::vector<std::uint8_t> event_columns(std::uint8_t count) {
  std::vector<std::uint8_t> out = {0x01, count};
  const auto clock = column(8, {0, 0, 1, 0, 0, 255}, 2);
  const auto code = column(1, {0, 0, 96, 11, 0, 255}, 2);
  for (std::uint8_t i = 0; i < count; ++i) {
    const auto& c = i % 2 == 0 ? clock : code;
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

std::vector<std::uint8_t> event_row(std::uint8_t code) {
  return {0x02, 0x02, 0x09, 0x0C, 0x07, 0xE8, 0x02, 0x1D, 0x04, 0x17, 0x3B, 0x00, 0xFF, 0x80, 0x00, 0x00, 0x16, code};
}

std::vector<std::uint8_t> event_buffer(std::uint8_t rows) {
  std::vector<std::uint8_t> out = {0x01, rows};
  for (std::uint8_t i = 0; i < rows; ++i) {
    const auto r = event_row(1);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

struct Rig {
  KeepingWriter writer;
  std::vector<special_cmd::CaptureObjCtx> columns;
  special_cmd::Rows rows;
  std::map<int, TestDataCop> magnitudes = {{212, tvx::testing::DATE_TIME_CO}};
  Listener listener;

  explicit Rig(std::uint32_t page_size, bool send_header = false)
      : listener(
            writer, &columns, &rows,
            [](TestSpecialCmdReply& reply) { reply.mutable_header()->set_serial_number("42"); }, page_size,
            [this]() -> const std::map<int, TestDataCop>& { return magnitudes; }, tvx::testing::EVENT_CODE_CO,
            [](TestSpecialCmdReply& reply, const Listener::Columns&, const special_cmd::Row& row) {
              auto& data = *reply.mutable_buffer()->add_data();
              for (std::size_t i = 0; i < row.size(); ++i) {
                auto& value = *data.add_values();
                value.set_value(row[i]);
                value.set_channel_number(static_cast<std::uint32_t>(i + 1));
              }
            },
            send_header) {}

  // Runs one GET as the client does: finished false, blocks, finished true.
  void get(int mode, const std::vector<std::uint8_t>& bytes, std::size_t block_size) {
    listener.mode = mode;
    listener.set_finished(false);
    sdk::dlms::ReplyBlocks queue;
    for (std::size_t at = 0; at < bytes.size(); at += block_size) {
      const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + block_size));
      queue.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), end);
      listener.on_data(queue);
    }
    listener.set_finished(true);
  }
};

TEST(SpecialCmdListenerGrpc, CaptureObjectsGoOutOnceAllHaveArrived) {
  Rig rig(10);
  rig.get(special_cmd::kModeCaptureObjects, event_columns(3), 9);
  ASSERT_EQ(rig.writer.replies.size(), 1u);
  const auto& objects = rig.writer.replies[0].capture_object().data();
  ASSERT_EQ(objects.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(objects[i].channel_number(), static_cast<std::uint32_t>(i + 1));
  EXPECT_EQ(objects[0].magnitude(), tvx::testing::DATE_TIME_CO);
  EXPECT_EQ(objects[0].unit(), sdk::DATE_TIME);                    // unit code 17
  EXPECT_EQ(objects[1].magnitude(), tvx::testing::EVENT_CODE_CO);  // not in the table: default
  EXPECT_EQ(objects[1].unit(), sdk::WITHOUT_UNITY);                // unit code 38
}

struct PageCase {
  std::uint32_t page_size;
  std::uint8_t rows;
  std::size_t block_size;
  std::vector<std::uint32_t> rows_per_page;
  std::uint32_t total_pages;
};

TEST(SpecialCmdListenerGrpc, RowsArePagedWithTheirProgress) {
  const PageCase cases[] = {
      {10, 25, 37, {10, 10, 5}, 3},
      {10, 25, 1000, {10, 10, 5}, 3},  // all rows in one block
      {10, 25, 5, {10, 10, 5}, 3},     // rows cut over several blocks
      {0, 3, 18, {1, 1, 1}, 3},        // page size 0 behaves as 1
      {5, 5, 7, {5}, 1},
  };
  for (const auto& c : cases) {
    Rig rig(c.page_size);
    rig.get(special_cmd::kModeCaptureObjects, event_columns(2), 64);
    rig.writer.replies.clear();
    rig.get(special_cmd::kModeBuffer, event_buffer(c.rows), c.block_size);
    ASSERT_EQ(rig.writer.replies.size(), c.rows_per_page.size()) << c.page_size << "/" << c.block_size;
    std::uint32_t sent = 0;
    for (std::size_t p = 0; p < c.rows_per_page.size(); ++p) {
      const auto& buffer = rig.writer.replies[p].buffer();
      sent += c.rows_per_page[p];
      EXPECT_EQ(static_cast<std::uint32_t>(buffer.data_size()), c.rows_per_page[p]);
      EXPECT_EQ(buffer.progress().current_block(), sent);
      EXPECT_EQ(buffer.progress().total_blocks(), c.rows);
      EXPECT_EQ(buffer.progress().current_data_page(), p + 1);
      EXPECT_EQ(buffer.progress().total_data_page(), c.total_pages);
    }
    EXPECT_TRUE(rig.rows.empty()) << "no row may stay behind";
    EXPECT_EQ(rig.writer.replies[0].buffer().data(0).values(1).value(), "1");
  }
}

// A block boundary may fall between the array's tag and its count.
TEST(SpecialCmdListenerGrpc, ArrayHeaderCutByABlockBoundaryIsAwaited) {
  Rig rig(10);
  rig.get(special_cmd::kModeCaptureObjects, event_columns(2), 64);
  rig.writer.replies.clear();
  const auto bytes = event_buffer(3);
  rig.listener.mode = special_cmd::kModeBuffer;
  rig.listener.set_finished(false);
  sdk::dlms::ReplyBlocks queue;
  queue.emplace_back(bytes.begin(), bytes.begin() + 1);
  EXPECT_FALSE(rig.listener.on_data(queue));
  queue.emplace_back(bytes.begin() + 1, bytes.end());
  rig.listener.on_data(queue);
  rig.listener.set_finished(true);
  ASSERT_EQ(rig.writer.replies.size(), 1u);
  EXPECT_EQ(rig.writer.replies[0].buffer().data_size(), 3);
}

// Event rows with codes 1..n, each row distinct.
std::vector<std::uint8_t> numbered_buffer(std::uint8_t rows) {
  std::vector<std::uint8_t> out = {0x01, rows};
  for (std::uint8_t i = 1; i <= rows; ++i) {
    const auto r = event_row(i);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

// One GET that the client restarts after `cut` bytes, as after a reconnect:
// the queue is cleared, restart() is called and the whole reply comes again.
void get_with_restart(Rig& rig, int mode, const std::vector<std::uint8_t>& bytes, std::size_t cut,
                      std::size_t block_size) {
  rig.listener.mode = mode;
  rig.listener.set_finished(false);
  sdk::dlms::ReplyBlocks queue;
  const auto feed = [&](std::size_t count, std::size_t size) {
    for (std::size_t at = 0; at < count; at += size) {
      const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at);
      queue.emplace_back(begin, bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, at + size)));
      rig.listener.on_data(queue);
    }
  };
  feed(cut, block_size);
  queue.clear();
  rig.listener.restart();
  feed(bytes.size(), block_size + 3);
  rig.listener.set_finished(true);
}

std::vector<std::string> written_codes(const KeepingWriter& writer) {
  std::vector<std::string> codes;
  for (const auto& reply : writer.replies) {
    for (const auto& row : reply.buffer().data()) codes.push_back(row.values(1).value());
  }
  return codes;
}

TEST(SpecialCmdListenerGrpc, ARestartedReadWritesEachRowAndTheCaptureObjectsOnce) {
  Rig fresh(10);
  fresh.get(special_cmd::kModeCaptureObjects, event_columns(2), 64);
  fresh.get(special_cmd::kModeBuffer, numbered_buffer(25), 37);
  const auto expected = written_codes(fresh.writer);
  ASSERT_EQ(expected.size(), 25u);

  // Cuts: nothing yet, inside a column or row, after the first page went out, at the very end.
  for (const std::size_t cut : {std::size_t{0}, std::size_t{25}, std::size_t{200}, std::size_t{452}}) {
    Rig rig(10);
    get_with_restart(rig, special_cmd::kModeCaptureObjects, event_columns(3), std::min<std::size_t>(cut, 56), 9);
    ASSERT_EQ(rig.writer.replies.size(), 1u) << cut;
    EXPECT_EQ(rig.writer.replies[0].capture_object().data_size(), 3) << cut;
    rig.columns.resize(2);  // the buffer rows carry two values
    rig.writer.replies.clear();
    get_with_restart(rig, special_cmd::kModeBuffer, numbered_buffer(25), cut, 37);
    EXPECT_EQ(written_codes(rig.writer), expected) << cut;
    ASSERT_EQ(rig.writer.replies.size(), 3u) << cut;
    EXPECT_EQ(rig.writer.replies.back().buffer().progress().current_block(), 25u) << cut;
    EXPECT_TRUE(rig.rows.empty()) << cut;
  }
}

TEST(SpecialCmdListenerGrpc, HeaderIsWrittenFirstWhenAsked) {
  Rig with(10, true);
  ASSERT_EQ(with.writer.replies.size(), 1u);
  EXPECT_EQ(with.writer.replies[0].header().serial_number(), "42");
  Rig without(10, false);
  EXPECT_TRUE(without.writer.replies.empty());
}

}  // namespace
