// Special-command listeners fed block by block, without a meter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../dlms_classes/fake_client.h"
#include "dlms/special_cmd/special_cmd_listener.h"
#include "utils/date_time_text.h"

namespace {

using namespace sdk::dlms;
using sdk::dlms::special_cmd::CaptureObjCtx;
using sdk::dlms::special_cmd::Rows;

TEST(DisplayText, ByUnitCodeAndDivisor) {
  using special_cmd::display_text_of;
  const std::vector<std::tuple<int32_t, int32_t, std::string, std::string>> cases = {
      {0, 100, "12345", "123.45"},
      {0, 10, "12345", "1234.5"},
      {0, 1000, "12345", "12.345"},
      {0, 1, "12345", "12345"},
      {0, 1000, "5", "0.005"},
      // Full precision: no single-precision rounding of large values.
      {0, 100, "99999999", "999999.99"},
      {0, 1000, "4294967295", "4294967.295"},
      {11, 10, "2301", "230.1"},
  };
  for (const auto& [unit, divisor, text, shown] : cases) {
    EXPECT_EQ(display_text_of(unit, divisor, text, ""), shown) << text << " / " << divisor;
  }
  EXPECT_EQ(display_text_of(23, 1, "137", ""), "CRITICAL_ERROR\nDAYLIGHT_SAVING\nPOWER_DOWN");
  EXPECT_EQ(display_text_of(38, 1, "13", "RAM_ERROR"), "RAM_ERROR");
  EXPECT_EQ(display_text_of(17, 1, "07E8021D04173B00FF800000", ""), "29/02/2024 23:59:00");
  EXPECT_THROW(display_text_of(0, 100, "12a", ""), std::exception);
  EXPECT_THROW(display_text_of(23, 1, "256", ""), std::exception);
  EXPECT_THROW(display_text_of(17, 1, "ZZ", ""), std::exception);

  // Through the family rows: Jvx 3 is the standard event code, 0 has divisor 100.
  EXPECT_EQ(special_cmd::JvxFamily::display_text(3, "13"), "RAM_ERROR");
  EXPECT_EQ(special_cmd::JvxFamily::display_text(3, "1"), "1");
  EXPECT_EQ(special_cmd::JvxFamily::display_text(0, "12345"), "123.45");
  EXPECT_EQ(special_cmd::SelvantoNgFamily::display_text(110, "12345"), "12.345");
  EXPECT_THROW(special_cmd::JvxFamily::display_text(228, "1"), sdk::jvx::Jvx330ErrorCommandNotFound);
}

std::vector<uint8_t> column(uint16_t class_id, std::vector<uint8_t> ln, uint8_t attribute) {
  std::vector<uint8_t> out;
  out.reserve(18);
  for (uint8_t b : {uint8_t{0x02}, uint8_t{0x04}, uint8_t{0x12}, static_cast<uint8_t>(class_id >> 8),
                    static_cast<uint8_t>(class_id), uint8_t{0x09}, uint8_t{0x06}}) {
    out.push_back(b);
  }
  for (uint8_t b : ln) out.push_back(b);
  for (uint8_t b : {uint8_t{0x0F}, attribute, uint8_t{0x12}, uint8_t{0x00}, uint8_t{0x00}}) out.push_back(b);
  return out;
}

std::vector<uint8_t> jvx_standard_columns() {
  std::vector<uint8_t> out = {0x01, 0x02};
  for (const auto& c : {column(8, {0, 0, 1, 0, 0, 255}, 2), column(1, {0, 0, 96, 11, 0, 255}, 2)}) {
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

std::vector<uint8_t> event_row(uint8_t code) {
  std::vector<uint8_t> row = {0x02, 0x02, 0x09, 0x0C, 0x07, 0xE8, 0x02, 0x1D, 0x04,
                              0x17, 0x3B, 0x00, 0xFF, 0x80, 0x00, 0x00, 0x16, code};
  return row;
}

// Feeds `bytes` to the listener in blocks of `size`, one on_data call per block.
std::vector<bool> feed(sdk::jvx::SpecialCmdListener& listener, ReplyBlocks& queue, const std::vector<uint8_t>& bytes,
                       std::size_t size) {
  std::vector<bool> results;
  for (std::size_t at = 0; at < bytes.size(); at += size) {
    const auto end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + size));
    queue.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), end);
    results.push_back(listener.on_data(queue));
  }
  return results;
}

TEST(SpecialCmdListener, ColumnsThenRowsAsDisplayTexts) {
  std::vector<CaptureObjCtx> columns;
  Rows rows;
  sdk::jvx::SpecialCmdListener listener(&columns, &rows);
  ReplyBlocks capture_queue;
  listener.mode = special_cmd::kModeCaptureObjects;
  feed(listener, capture_queue, jvx_standard_columns(), 7);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0], (CaptureObjCtx{212, 17}));
  EXPECT_EQ(columns[1], (CaptureObjCtx{3, 38}));

  std::vector<uint8_t> buffer = {0x01, 0x03};
  for (int code : {13, 1, 250}) {
    const auto r = event_row(static_cast<uint8_t>(code));
    buffer.insert(buffer.end(), r.begin(), r.end());
  }
  ReplyBlocks buffer_queue;
  listener.mode = special_cmd::kModeBuffer;
  const auto results = feed(listener, buffer_queue, buffer, 10);
  EXPECT_TRUE(results.back());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (special_cmd::Row{"29/02/2024 23:59:00", "RAM_ERROR"}));
  EXPECT_EQ(rows[1][1], "1");
  EXPECT_EQ(rows[2][1], "AUTOMATIC_DEMAND_RESET");
  EXPECT_EQ(listener.entries(), 3u);
}

TEST(SpecialCmdListener, ElevenCallsWithoutARowAfterARowRaiseLostBlock) {
  std::vector<CaptureObjCtx> columns = {{212, 17}, {3, 38}};
  Rows rows;
  sdk::jvx::SpecialCmdListener listener(&columns, &rows);
  ReplyBlocks queue;
  std::vector<uint8_t> first = {0x01, 0x02};
  const auto row = event_row(13);
  first.insert(first.end(), row.begin(), row.end());
  first.insert(first.end(), {0x02, 0x02});  // the next row begins, and never completes
  queue.push_back(first);
  EXPECT_FALSE(listener.on_data(queue));  // a whole row, then the first stop without one
  ASSERT_EQ(rows.size(), 1u);
  for (int call = 2; call <= 10; ++call) {
    queue.push_back({0x09});  // one byte at a time: never a whole row
    EXPECT_FALSE(listener.on_data(queue)) << call;
  }
  queue.push_back({0x0C});
  EXPECT_THROW(listener.on_data(queue), DlmsExceptionLostDataBlockInCommunication);
}

TEST(SpecialCmdListener, EmptyArraysAndExtraValues) {
  std::vector<CaptureObjCtx> columns;
  Rows rows;
  {
    sdk::jvx::SpecialCmdListener listener(&columns, &rows);
    listener.mode = special_cmd::kModeCaptureObjects;
    ReplyBlocks queue{{0x01, 0x00}};
    EXPECT_THROW(listener.on_data(queue), sdk::jvx::NoValuesInCaptureObject);
  }
  {
    sdk::selvanto_ng::SpecialCmdListener listener(&columns, &rows);
    ReplyBlocks queue{{0x01, 0x00}};
    EXPECT_THROW(listener.on_data(queue), sdk::selvanto_ng::SelvantoNgErrorNoValuesInBuffer);
  }
  {
    columns = {{212, 17}};
    sdk::jvx::SpecialCmdListener listener(&columns, &rows);
    std::vector<uint8_t> bytes = {0x01, 0x01};
    const auto row = event_row(13);
    bytes.insert(bytes.end(), row.begin(), row.end());
    ReplyBlocks queue{bytes};
    EXPECT_THROW(listener.on_data(queue), std::out_of_range);
    EXPECT_TRUE(rows.empty());
  }
  {
    // A column outside the property table ends the command.
    columns.clear();
    sdk::jvx::SpecialCmdListener listener(&columns, &rows);
    listener.mode = special_cmd::kModeCaptureObjects;
    std::vector<uint8_t> bytes = {0x01, 0x01};
    const auto c = column(3, {9, 9, 9, 9, 9, 9}, 2);
    bytes.insert(bytes.end(), c.begin(), c.end());
    ReplyBlocks queue{bytes};
    EXPECT_THROW(listener.on_data(queue), sdk::jvx::Jvx330ErrorCommandNotFound);
  }
}

// A reply that ends inside an element is truncated: the command fails instead
// of reporting the rows before the cut as the whole register.
TEST(SpecialCommandRunner, RepliesEndingInsideAnElementAreRefused) {
  std::vector<uint8_t> buffer = {0x01, 0x02};
  for (int code : {13, 1}) {
    const auto r = event_row(static_cast<uint8_t>(code));
    buffer.insert(buffer.end(), r.begin(), r.end());
  }
  const std::vector<uint8_t> columns_reply = jvx_standard_columns();
  struct Case {
    const char* name;
    std::size_t columns_cut;  // bytes dropped from the end of each reply
    std::size_t buffer_cut;
    bool refused;
  };
  for (const Case& c : {Case{"whole", 0, 0, false}, Case{"buffer cut in its last row", 0, 5, true},
                        Case{"capture objects cut in their last column", 3, 0, true}}) {
    dlms_classes_test::FakeClient client;
    client.responder = [&](const dlms_classes_test::Request& request) {
      const auto& bytes = request.index == 3 ? columns_reply : buffer;
      const std::size_t cut = request.index == 3 ? c.columns_cut : c.buffer_cut;
      return dlms_classes_test::blocks_of({bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut)}, 16);
    };
    std::vector<CaptureObjCtx> columns;
    Rows rows;
    sdk::jvx::SpecialCmdListener listener(&columns, &rows);
    sdk::jvx::SpecialCommandRunner runner;
    runner.set_client(&client);
    if (!c.refused) {
      runner.run_special_command(0, listener, [](DlmsSerializer&) {});
      EXPECT_EQ(rows.size(), 2u) << c.name;
      continue;
    }
    try {
      runner.run_special_command(0, listener, [](DlmsSerializer&) {});
      ADD_FAILURE() << c.name << ": no error";
    } catch (const DlmsException& failure) {
      EXPECT_EQ(failure.code(), kInvalidData) << c.name;
    }
  }
}

// A listener restarted as the client restarts it after a reconnect in the
// middle of a GET: the queue is cleared, restart() is called and the same
// request's reply arrives again from its start. Rows are taken out of the
// queue at every call, as the streaming listeners do.
struct RestartRig {
  std::vector<CaptureObjCtx> columns;
  Rows rows;
  std::vector<special_cmd::Row> taken;
  sdk::jvx::SpecialCmdListener listener{&columns, &rows};
  ReplyBlocks queue;

  void feed_prefix(const std::vector<uint8_t>& bytes, std::size_t count, std::size_t size) {
    count = std::min(count, bytes.size());
    for (std::size_t at = 0; at < count; at += size) {
      const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at);
      queue.emplace_back(begin, bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, at + size)));
      listener.on_data(queue);
      for (; !rows.empty(); rows.pop_front()) taken.push_back(rows.front());
    }
  }
  void restart() {
    queue.clear();
    listener.restart();
  }
  // Reads `bytes`, cut short and restarted once per entry of `cuts`.
  void read(int mode, const std::vector<uint8_t>& bytes, const std::vector<std::size_t>& cuts, std::size_t first_size,
            std::size_t final_size) {
    listener.mode = mode;
    queue.clear();
    for (std::size_t cut : cuts) {
      feed_prefix(bytes, cut, first_size);
      restart();
      EXPECT_FALSE(listener.decoded_to_end());
    }
    feed_prefix(bytes, bytes.size(), final_size);
  }
};

std::vector<uint8_t> five_event_rows() {
  std::vector<uint8_t> out = {0x01, 0x05};
  for (int code : {13, 1, 250, 2, 3}) {
    const auto r = event_row(static_cast<uint8_t>(code));
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;  // 2 + 5 * 18 bytes
}

TEST(SpecialCmdListenerRestart, ColumnsAndRowsAreHandedOnOnceEachInOrder) {
  struct Case {
    const char* name;
    std::vector<std::size_t> column_cuts;  // bytes of the capture-object reply before each restart
    std::vector<std::size_t> row_cuts;     // bytes of the buffer reply before each restart
    std::size_t first_size;
    std::size_t final_size;
  };
  const Case cases[] = {
      {"no restart", {}, {}, 7, 7},
      {"before any byte", {0}, {0}, 5, 9},
      {"inside the array headers", {1}, {1}, 1, 4},
      {"inside the second element", {25}, {30}, 6, 2},
      {"on element boundaries", {20}, {38}, 10, 92},
      {"after the last element", {38}, {92}, 13, 11},
      {"twice", {30, 10}, {60, 80}, 3, 17},
  };
  RestartRig fresh;
  fresh.read(special_cmd::kModeCaptureObjects, jvx_standard_columns(), {}, 64, 64);
  fresh.read(special_cmd::kModeBuffer, five_event_rows(), {}, 128, 128);
  ASSERT_EQ(fresh.taken.size(), 5u);
  for (const auto& c : cases) {
    RestartRig rig;
    rig.read(special_cmd::kModeCaptureObjects, jvx_standard_columns(), c.column_cuts, c.first_size, c.final_size);
    EXPECT_EQ(rig.columns, (std::vector<CaptureObjCtx>{{212, 17}, {3, 38}})) << c.name;
    EXPECT_TRUE(rig.listener.decoded_to_end()) << c.name;
    rig.read(special_cmd::kModeBuffer, five_event_rows(), c.row_cuts, c.first_size, c.final_size);
    EXPECT_EQ(rig.taken, fresh.taken) << c.name;
    EXPECT_TRUE(rig.listener.decoded_to_end()) << c.name;
    EXPECT_EQ(rig.listener.entries(), 5u) << c.name;
  }
}

// Rows passed over after a restart still count as progress: a resent reply
// that arrives two bytes at a time, four rows of it passed over (some forty
// calls that hand on no row), does not trip the lost-block guard.
TEST(SpecialCmdListenerRestart, PassedOverRowsKeepTheLostBlockGuardQuiet) {
  RestartRig rig;
  rig.columns = {{212, 17}, {3, 38}};
  rig.read(special_cmd::kModeBuffer, five_event_rows(), {74}, 74, 2);
  EXPECT_EQ(rig.taken.size(), 5u);
}

TEST(SpecialCommandTable, RowsAndUnknownCommands) {
  sdk::jvx::build_special_command_table();
  sdk::selvanto_ng::build_special_command_table();
  EXPECT_EQ(special_cmd::JvxFamily::special_commands().size(), 4u);
  EXPECT_EQ(special_cmd::SelvantoNgFamily::special_commands().size(), 15u);
  const auto jvx0 = sdk::jvx::SpecialCommandRunner::row_of(0);
  EXPECT_EQ(std::make_tuple(jvx0.capture_objects_id, jvx0.buffer_id, jvx0.flag), std::make_tuple(204, 205, uint8_t{0}));
  const auto sng4 = sdk::selvanto_ng::SpecialCommandRunner::row_of(4);
  EXPECT_EQ(std::make_tuple(sng4.capture_objects_id, sng4.buffer_id, sng4.flag), std::make_tuple(349, 357, uint8_t{2}));
  const auto sng99 = sdk::selvanto_ng::SpecialCommandRunner::row_of(99);
  EXPECT_EQ(std::make_tuple(sng99.capture_objects_id, sng99.buffer_id), std::make_tuple(395, 395));

  // An unknown command is refused before any client is touched (none is set here).
  std::vector<CaptureObjCtx> columns;
  Rows rows;
  sdk::selvanto_ng::SpecialCmdListener listener(&columns, &rows);
  sdk::selvanto_ng::SpecialCommandRunner runner;
  EXPECT_THROW(runner.run_special_command(99, listener, [](DlmsSerializer&) {}), DLMSErrorOBISMustHave6BytesException);
  sdk::jvx::SpecialCmdListener jvx_listener(&columns, &rows);
  sdk::jvx::SpecialCommandRunner jvx_runner;
  EXPECT_THROW(jvx_runner.run_special_command(4, jvx_listener, [](DlmsSerializer&) {}),
               DLMSErrorOBISMustHave6BytesException);
}

}  // namespace
