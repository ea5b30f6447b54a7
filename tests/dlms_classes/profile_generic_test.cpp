// Profile generic: collecting and streaming reads, payload writers.
#include <gtest/gtest.h>

#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/profile_generic.h"
#include "dlms/stack_constants.h"
#include "fake_client.h"

namespace {

using namespace sdk::dlms;
using namespace sdk::dlms::classes;
using dlms_classes_test::blocks_of;
using dlms_classes_test::FakeClient;
using dlms_classes_test::hex;
using dlms_classes_test::Request;
using Bytes = std::vector<uint8_t>;
using Rows = std::vector<std::vector<std::string>>;

// Three rows of four values: a date-time, a double-long-unsigned, a visible string, a long.
const char* kThreeRows =
    "01 03"
    " 02 04 09 0C 07 E8 01 02 03 04 05 06 00 80 00 00 06 00 00 00 01 0A 02 41 42 10 FF FF"
    " 02 04 09 0C 07 E8 01 02 03 04 05 07 00 80 00 00 06 00 00 00 02 0A 02 43 44 10 00 01"
    " 02 04 09 0C 07 E8 01 02 03 04 05 08 00 80 00 00 06 00 00 00 03 0A 02 45 46 10 00 02";

// Decodes what arrives, as a family listener does.
class CollectingListener : public ProfileGenericListener {
 public:
  bool on_data(ReplyBlocks& blocks) override {
    results.push_back(mode() == kModeBuffer ? on_buffer_block(blocks) : on_capture_objects_block(blocks));
    return results.back();
  }
  Rows taken_rows() { return {rows().begin(), rows().end()}; }
  std::vector<bool> results;
  // The reply queue the listener reads in place: it lives as long as the
  // listener, as the client's queue lives as long as the call.
  ReplyBlocks queue;
};

Rows feed(CollectingListener& listener, const ReplyBlocks& blocks) {
  for (const auto& block : blocks) {
    listener.queue.push_back(block);
    listener.on_data(listener.queue);
  }
  return listener.taken_rows();
}

TEST(ProfileGenericListener, OneBlockGivesAllRows) {
  CollectingListener listener;
  Rows rows = feed(listener, {hex(kThreeRows)});
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), 4u);
  EXPECT_EQ(rows[1][1], "2");
  EXPECT_EQ(rows[2][2], "EF");
  EXPECT_EQ(listener.entries(), 3u);
  EXPECT_EQ(listener.processed(), 3u);
  EXPECT_EQ(listener.results, std::vector<bool>{true});
}

TEST(ProfileGenericListener, RowCutByBlockEndIsCompletedByTheNextCall) {
  Bytes all = hex(kThreeRows);
  const std::size_t middle_of_row_2 = 2 + 28 + 10;
  CollectingListener listener;
  Rows rows = feed(
      listener, {Bytes(all.begin(), all.begin() + middle_of_row_2), Bytes(all.begin() + middle_of_row_2, all.end())});
  EXPECT_EQ(listener.results, (std::vector<bool>{false, true}));
  EXPECT_EQ(listener.processed(), 4u);
  ASSERT_EQ(rows.size(), 3u);
}

TEST(ProfileGenericListener, EveryBlockSizeDecodesTheSameRows) {
  Bytes all = hex(kThreeRows);
  CollectingListener whole;
  const Rows expected = feed(whole, {all});
  for (std::size_t size = 1; size <= all.size(); ++size) {
    CollectingListener listener;
    EXPECT_EQ(feed(listener, blocks_of(all, size)), expected) << "block size " << size;
    EXPECT_TRUE(listener.complete());
  }
}

// One row holding a value of every type the rows may carry: wherever a block
// ends, even between a boolean's tag and its value, the row reads the same.
TEST(ProfileGenericListener, EveryTypeDecodesAlikeAtEveryBlockSize) {
  const Bytes all =
      hex("01 01 02 15"
          " 03 01"                                                  // boolean
          " 04 0A 05 C0"                                            // bit-string of 10 bits
          " 05 FF FF FF FE 06 00 00 01 00"                          // double-long, double-long-unsigned
          " 09 02 AB CD 0A 02 41 42 0C 02 C3 A9"                    // octet-, visible and UTF-8 strings
          " 0D 02 20 24"                                            // BCD
          " 0F FF 10 FF FE 11 07 12 01 00"                          // integer, long, unsigned, long-unsigned
          " 14 FF FF FF FF FF FF FF FF 15 00 00 00 00 00 00 01 00"  // long64, long64-unsigned
          " 16 03 17 00 00 C0 3F 18 3F F8 00 00 00 00 00 00"        // enum, float32, float64
          " 19 07 E8 03 05 03 0E 07 09 00 80 00 00"                 // date-time
          " 1A 07 E8 02 1D 04 1B 0C 1E 05 FF"                       // date, time
          " 03 00");                                                // boolean, last byte of the data
  CollectingListener whole;
  const Rows expected = feed(whole, {all});
  ASSERT_EQ(expected.size(), 1u);
  ASSERT_EQ(expected[0].size(), 21u);
  EXPECT_EQ(expected[0][0], "true");
  EXPECT_EQ(expected[0][1], "0000010111");
  EXPECT_EQ(expected[0][6], "\xC3\xA9");
  EXPECT_EQ(expected[0][20], "false");
  for (std::size_t size = 1; size <= all.size(); ++size) {
    CollectingListener listener;
    EXPECT_EQ(feed(listener, blocks_of(all, size)), expected) << "block size " << size;
    EXPECT_TRUE(listener.complete()) << "block size " << size;
  }
}

TEST(ProfileGenericListener, EmptyArrayRaisesBeforeAnyRow) {
  CollectingListener listener;
  EXPECT_THROW(feed(listener, {hex("01 00")}), DlmsExceptionProfileGenericBufferWithNoData);
  EXPECT_TRUE(listener.rows().empty());
}

TEST(ProfileGenericListener, CaptureObjectDefinitionsAcrossBlocks) {
  Bytes all =
      hex("01 02 02 04 12 00 03 09 06 01 00 01 08 00 FF 0F 02 12 00 00"
          " 02 04 12 00 08 09 06 00 00 01 00 00 FF 0F 02 12 00 00");
  for (std::size_t size : {all.size(), std::size_t{7}, std::size_t{1}}) {
    CollectingListener listener;
    listener.begin_capture_objects_read();
    feed(listener, blocks_of(all, size));
    ASSERT_EQ(listener.capture_objects().size(), 2u);
    EXPECT_EQ(listener.capture_objects()[0], CaptureObject(3, "1.0.1.8.0.255", 2, 0));
    EXPECT_EQ(listener.capture_objects()[1].logical_name(), "0.0.1.0.0.255");
  }
}

TEST(ProfileGenericListener, EmptyListenerIgnoresEverything) {
  ProfileGenericListenerEmpty listener;
  ReplyBlocks blocks{hex("01 00"), hex("FF FF")};
  EXPECT_TRUE(listener.on_data(blocks));
  EXPECT_TRUE(listener.rows().empty());
  EXPECT_TRUE(listener.capture_objects().empty());
}

// After a reconnect the client clears the reply queue, restarts the listener
// and sends the same GET again: the listener then sees the whole reply anew.
// This listener hands its rows on at every call, as the families do, so that
// a count kept in the queue itself would not be enough.
class HandingOnListener : public ProfileGenericListener {
 public:
  bool on_data(ReplyBlocks& blocks) override {
    const bool result = mode() == kModeBuffer ? on_buffer_block(blocks) : on_capture_objects_block(blocks);
    for (; !rows().empty(); rows().pop_front()) handed_rows.push_back(rows().front());
    for (; !capture_objects().empty(); capture_objects().pop_front())
      handed_objects.push_back(capture_objects().front());
    return result;
  }
  Rows handed_rows;
  std::vector<CaptureObject> handed_objects;
};

// Feeds the first `count` bytes of `all` in blocks of `size`.
void feed_prefix(ProfileGenericListener& listener, ReplyBlocks& queue, const Bytes& all, std::size_t count,
                 std::size_t size) {
  const Bytes prefix(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
  for (auto& block : blocks_of(prefix, size)) {
    queue.push_back(std::move(block));
    listener.on_data(queue);
  }
}

void restart_as_the_client_does(ProfileGenericListener& listener, ReplyBlocks& queue) {
  queue.clear();
  listener.restart();
}

// Five distinct rows {double-long-unsigned i, long-unsigned 10 i}, 10 bytes each.
Bytes five_rows() {
  Bytes out = {0x01, 0x05};
  for (uint8_t i = 1; i <= 5; ++i) {
    for (uint8_t b : {uint8_t{0x02}, uint8_t{0x02}, uint8_t{0x06}, uint8_t{0}, uint8_t{0}, uint8_t{0}, i, uint8_t{0x12},
                      uint8_t{0}, static_cast<uint8_t>(10 * i)}) {
      out.push_back(b);
    }
  }
  return out;
}

struct RestartCase {
  const char* name;
  std::vector<std::size_t> bytes_before_restarts;  // one read cut short per entry
  std::size_t first_block_size;
  std::size_t final_block_size;
};

const RestartCase kRestartCases[] = {
    {"before any byte", {0}, 5, 7},
    {"inside the array header", {1}, 1, 10},
    {"before any whole row", {9}, 4, 3},
    {"inside row 3", {27}, 5, 1},
    {"on a row boundary", {22}, 11, 52},
    {"after the last row", {52}, 13, 6},
    {"twice, the second read shorter", {42, 15}, 7, 9},
    {"twice, the second read longer", {15, 42}, 3, 52},
};

TEST(ProfileGenericListenerRestart, BufferRowsAreHandedOnOnceEachInOrder) {
  const Bytes all = five_rows();
  HandingOnListener fresh;
  ReplyBlocks fresh_queue;
  feed_prefix(fresh, fresh_queue, all, all.size(), all.size());
  ASSERT_EQ(fresh.handed_rows.size(), 5u);
  EXPECT_EQ(fresh.handed_rows[4], (std::vector<std::string>{"5", "50"}));
  for (const auto& c : kRestartCases) {
    HandingOnListener listener;
    listener.begin_buffer_read();
    ReplyBlocks queue;
    for (std::size_t cut : c.bytes_before_restarts) {
      feed_prefix(listener, queue, all, cut, c.first_block_size);
      restart_as_the_client_does(listener, queue);
      EXPECT_FALSE(listener.complete()) << c.name;
    }
    feed_prefix(listener, queue, all, all.size(), c.final_block_size);
    EXPECT_EQ(listener.handed_rows, fresh.handed_rows) << c.name;
    EXPECT_TRUE(listener.complete()) << c.name;
    EXPECT_EQ(listener.entries(), 5u) << c.name;
  }
}

TEST(ProfileGenericListenerRestart, CaptureObjectsAreStoredOnceEach) {
  Bytes all =
      hex("01 03 02 04 12 00 03 09 06 01 00 01 08 00 FF 0F 02 12 00 00"
          " 02 04 12 00 08 09 06 00 00 01 00 00 FF 0F 02 12 00 00"
          " 02 04 12 00 04 09 06 01 00 02 08 00 FF 0F 03 12 00 01");
  const std::vector<CaptureObject> expected = {CaptureObject(3, "1.0.1.8.0.255", 2, 0),
                                               CaptureObject(8, "0.0.1.0.0.255", 2, 0),
                                               CaptureObject(4, "1.0.2.8.0.255", 3, 1)};
  for (const auto& c : kRestartCases) {
    HandingOnListener listener;
    listener.begin_capture_objects_read();
    ReplyBlocks queue;
    for (std::size_t cut : c.bytes_before_restarts) {
      feed_prefix(listener, queue, all, cut, c.first_block_size);
      restart_as_the_client_does(listener, queue);
    }
    feed_prefix(listener, queue, all, all.size(), c.final_block_size);
    EXPECT_EQ(listener.handed_objects, expected) << c.name;
    EXPECT_TRUE(listener.complete()) << c.name;
  }
}

// A restart belongs to one read: the next read of the same listener hands
// on all of its rows again.
TEST(ProfileGenericListenerRestart, NextReadStartsCountingAfresh) {
  const Bytes all = five_rows();
  HandingOnListener listener;
  ReplyBlocks queue;
  listener.begin_buffer_read();
  feed_prefix(listener, queue, all, 30, 10);
  restart_as_the_client_does(listener, queue);
  feed_prefix(listener, queue, all, all.size(), 10);
  listener.begin_buffer_read();
  queue.clear();
  feed_prefix(listener, queue, all, all.size(), 10);
  EXPECT_EQ(listener.handed_rows.size(), 10u);
}

class ProfileOnClient : public ::testing::Test {
 protected:
  void reply_with(const ReplyBlocks& blocks) {
    client.responder = [blocks](const Request&) { return blocks; };
  }
  FakeClient client;
  const Obis load_profile{1, 0, 99, 1, 0, 255};
};

TEST_F(ProfileOnClient, CollectingReadEqualsStreamingReadAcrossBlocks) {
  Bytes all = hex(kThreeRows);
  for (std::size_t size : {all.size(), std::size_t{13}, std::size_t{1}}) {
    reply_with(blocks_of(all, size));
    ProfileGeneric collecting(load_profile, &client, nullptr);
    const Rows collected = collecting.read_buffer(selectiveIndex({1, 3}));
    CollectingListener listener;
    ProfileGeneric streaming(load_profile, &client, &listener);
    streaming.read_buffer_to_listener(selectiveIndex({1, 3}));
    EXPECT_EQ(collected, listener.taken_rows()) << "block size " << size;
    EXPECT_EQ(collected.size(), 3u);
  }
  EXPECT_EQ(client.requests.back().index, 2);
}

TEST_F(ProfileOnClient, EmptyBufferRaises) {
  reply_with({hex("01 00")});
  ProfileGeneric profile(load_profile, &client, nullptr);
  EXPECT_THROW(profile.read_buffer(kEmptyPayloadWriter), DlmsExceptionProfileGenericBufferWithNoData);
}

TEST_F(ProfileOnClient, StreamingReadOfTruncatedReplyRaisesEndOfData) {
  Bytes all = hex(kThreeRows);
  all.resize(all.size() - 3);
  reply_with(blocks_of(all, 20));
  CollectingListener listener;
  ProfileGeneric profile(load_profile, &client, &listener);
  try {
    profile.read_buffer_to_listener(kEmptyPayloadWriter);
    ADD_FAILURE();
  } catch (const DlmsException& e) {
    EXPECT_EQ(e.code(), 3);
  }
  EXPECT_EQ(listener.rows().size(), 2u);
}

TEST_F(ProfileOnClient, SecondBufferReadOnTheSameListenerStartsAfresh) {
  reply_with({hex(kThreeRows)});
  CollectingListener listener;
  ProfileGeneric profile(load_profile, &client, &listener);
  profile.read_buffer_to_listener(kEmptyPayloadWriter);
  profile.read_buffer_to_listener(kEmptyPayloadWriter);
  EXPECT_EQ(listener.rows().size(), 6u);
}

// A capture object of an unexpected type is a bad reply, not the end of a
// shorter list: the read raises instead of handing on the objects before it.
TEST_F(ProfileOnClient, CaptureObjectsRaiseAtAnUnexpectedTypeAndOnTruncation) {
  reply_with(
      {hex("01 03 02 04 12 00 03 09 06 01 00 01 08 00 FF 0F 02 12 00 00"
           " 02 04 11 00 08 09 06 00 00 01 00 00 FF 0F 02 12 00 00")});
  ProfileGeneric profile(load_profile, &client, nullptr);
  EXPECT_THROW(profile.read_capture_objects(), DlmsParserInternalError);

  reply_with({hex("01 01 02 04 12 00 03 09 06 01 00")});
  try {
    profile.read_capture_objects();
    ADD_FAILURE();
  } catch (const DlmsException& e) {
    EXPECT_EQ(e.code(), 3);
  }
}

TEST_F(ProfileOnClient, CapturePeriodAndObjectsRoundTripTheirBytes) {
  ProfileGeneric profile(load_profile, &client, nullptr);
  profile.write_capture_period(900);
  profile.write_capture_objects({});
  profile.write_capture_objects({CaptureObject(3, "1.0.1.8.0.255", 2, 7)});
  ASSERT_EQ(client.requests.size(), 3u);
  EXPECT_EQ(client.requests[0].payload, hex("06 00 00 03 84"));
  EXPECT_EQ(client.requests[0].index, 4);
  EXPECT_EQ(client.requests[1].payload, hex("01 00"));
  // The definition's data index is written as 0.
  EXPECT_EQ(client.requests[2].payload, hex("01 01 02 04 12 00 03 09 06 01 00 01 08 00 FF 0F 02 12 00 00"));
  reply_with({hex("06 00 00 03 84")});
  EXPECT_EQ(profile.read_capture_period(), 900u);
}

Bytes written(const DlmsWriter& writer) {
  std::vector<uint8_t> area(256);
  DlmsSerializer s(area.data(), static_cast<uint16_t>(area.size()));
  writer(s);
  return s.bytes();
}

TEST(SelectiveAccess, IndexAndDateRangeBytes) {
  EXPECT_EQ(written(selectiveIndex({5, 9})),
            hex("01 02 04 02 04 12 00 01 09 06 01 41 5E 41 64 FF 0F 02 12 00 00 06 00 00 00 05 06 00 00 00 09 01 00"));
  sdk::bytes::SdkDateTime from = sdk::bytes::make_date_time(2024, 1, 2, 0, 0, 0, 0);
  sdk::bytes::SdkDateTime to = sdk::bytes::make_date_time(2024, 1, 3, 0, 0, 0, 0);
  Bytes range = written(selectiveDateTime({from, to}));
  const Bytes head = hex("01 02 04 02 04 12 00 08 09 06 00 00 01 00 00 FF 0F 02 12 00 00 09 0C 07 E8 01 02");
  ASSERT_GT(range.size(), head.size());
  EXPECT_EQ(Bytes(range.begin(), range.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
  EXPECT_EQ(range.size(), head.size() + 8 + 14 + 2);  // rest of "from", "to", empty array
  EXPECT_EQ(Bytes(range.end() - 2, range.end()), hex("01 00"));
}

}  // namespace
