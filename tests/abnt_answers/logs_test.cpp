// Energy fault log and configuration change log: the walks over the frame.
#include <gtest/gtest.h>

#include "abnt/answers/abnt14522.h"
#include "reply_frame.h"

namespace {

using abnt_test::ReplyFrame;
using sdk::abnt::Abnt14522;

TEST(EnergyFaultLog, AcceptedPairsAndDurations) {
  Abnt14522 abnt;
  ReplyFrame f(0x25);
  f.set(5, {0x10, 0x00, 0x00, 0x01, 0x03, 0x24, 0x11, 0x30, 0x15, 0x01, 0x03, 0x24});    // 1 h 30 min 15 s
  f.set(17, {0x10, 0x00, 0x00, 0x01, 0x13, 0x24, 0x11, 0x00, 0x00, 0x01, 0x04, 0x24});   // invalid begin: dropped
  f.set(29, {0x12, 0x00, 0x00, 0x02, 0x03, 0x24, 0x11, 0x00, 0x00, 0x02, 0x03, 0x24});   // end before begin
  f.set(245, {0x23, 0x59, 0x59, 0x31, 0x12, 0x23, 0x00, 0x00, 0x01, 0x01, 0x01, 0x24});  // the last slot
  // The last pair's final byte is byte 256, the CRC's low byte: make it read as 24.
  const auto c = [&] {
    sdk::ByteBuffer r = f.reader();
    f[256] = 0x24;
    return abnt.execute_cmd25(r);
  }();
  ASSERT_EQ(c.begins.size(), 3u);
  EXPECT_EQ(c.begins[0], "01/03/2024 10:00:00");
  EXPECT_EQ(c.ends[0], "01/03/2024 11:30:15");
  EXPECT_EQ(c.durations_s[0], 5415u);
  EXPECT_EQ(c.begins[1], "02/03/2024 12:00:00");
  EXPECT_EQ(c.durations_s[1], 0u) << "an end before its begin is kept with duration 0";
  EXPECT_EQ(c.ends[2], "01/01/2024 00:00:01");
  EXPECT_EQ(c.durations_s[2], 2u);
}

TEST(EnergyFaultLog, AllZeroGivesEmptyLists) {
  Abnt14522 abnt;
  ReplyFrame f(0x25);
  const auto c = abnt.execute_cmd25(f.reader());
  EXPECT_TRUE(c.begins.empty());
  EXPECT_TRUE(c.ends.empty());
  EXPECT_TRUE(c.durations_s.empty());
}

// A full change-log entry: code, reader number, time, date, 9 unread bytes.
void put_change(ReplyFrame& f, std::size_t at, uint8_t code, uint32_t reader) {
  f.set(at, {code, static_cast<uint8_t>(reader >> 16), static_cast<uint8_t>(reader >> 8), static_cast<uint8_t>(reader),
             0x08, 0x30, 0x00, 0x15, 0x06, 0x24});
  f.fill(at + 10, at + 18, 0xEE);
}

TEST(ChangeLog, KindsChangersAndTheTwoLists) {
  Abnt14522 abnt;
  ReplyFrame f(0x28);
  put_change(f, 5, 0x29, 0x000123);
  put_change(f, 24, 0x95, 0x999999);
  put_change(f, 43, 0x44, 0x999995);  // unknown code, reserved reader number
  // Two empty entries of 10 bytes, then one more ABNT change at 82.
  put_change(f, 82, 0x12, 0x999997);
  // 101 is the first position with no more than 157 bytes left... the first
  // list runs while more than 100 bytes remain: positions up to 157.
  put_change(f, 101, 0x38, 0x999998);
  put_change(f, 120, 0x90, 0x000001);
  put_change(f, 139, 0x87, 0x999990);
  // 158: 100 bytes remain, so the extended list starts here.
  put_change(f, 158, 0x4C, 0x000042);
  put_change(f, 177, 0x32, 0x000043);
  put_change(f, 196, 0x55, 0x000044);  // not an extended sub-code

  const auto c = abnt.execute_cmd28(f.reader());
  ASSERT_EQ(c.abnt_changes.size(), 7u);
  EXPECT_EQ(c.abnt_changes[0].code, "29");
  EXPECT_EQ(c.abnt_changes[0].kind, 2);
  EXPECT_EQ(c.abnt_changes[0].changer, "000123");
  EXPECT_EQ(c.abnt_changes[0].time, "08:30:00");
  EXPECT_EQ(c.abnt_changes[0].date, "15/06/2024");
  EXPECT_EQ(c.abnt_changes[1].kind, 25);
  EXPECT_EQ(c.abnt_changes[1].changer, "CHANGE_BY_BUTTON");
  EXPECT_EQ(c.abnt_changes[2].kind, 26);
  EXPECT_EQ(c.abnt_changes[2].changer, "INVALID_READER_NUMBER");
  EXPECT_EQ(c.abnt_changes[3].changer, "AUTOMATIC_CHANGE");
  EXPECT_EQ(c.abnt_changes[3].kind, 0);
  EXPECT_EQ(c.abnt_changes[4].changer, "CHANGE_BY_SYNC_LINE");
  EXPECT_EQ(c.abnt_changes[4].kind, 9);
  EXPECT_EQ(c.abnt_changes[5].kind, 24);
  EXPECT_EQ(c.abnt_changes[6].changer, "999990");

  ASSERT_EQ(c.extended_changes.size(), 3u);
  EXPECT_EQ(c.extended_changes[0].code, "4C");
  EXPECT_EQ(c.extended_changes[0].kind, 0);
  EXPECT_EQ(c.extended_changes[0].changer, "000042");
  EXPECT_EQ(c.extended_changes[1].kind, 13);
  EXPECT_EQ(c.extended_changes[2].kind, 14);
}

TEST(ChangeLog, FullEntriesEverywhereAndTheLastReadPastTheFrame) {
  Abnt14522 abnt;
  ReplyFrame f(0x28);
  for (std::size_t at = 5; at + 10 <= 256; at += 19) put_change(f, at, 0x20, 0x000001);
  // Entries at 5, 24, ..., 157 go to the first list; 176, 195, 214, 233 and
  // 252 to the second. The one at 252 reads its time from the CRC bytes and
  // its date past the frame's end, which reads as zeros.
  f.set(252, {0x66, 0x00, 0x00, 0x07});
  const auto c = abnt.execute_cmd28(f.reader());
  EXPECT_EQ(c.abnt_changes.size(), 9u);
  ASSERT_EQ(c.extended_changes.size(), 5u);
  EXPECT_EQ(c.extended_changes[4].code, "66");
  EXPECT_EQ(c.extended_changes[4].kind, 1);
  EXPECT_EQ(c.extended_changes[4].changer, "000007");
  EXPECT_EQ(c.extended_changes[4].date, "00/00/2000");
}

TEST(ChangeLog, ZeroBytesGiveTwoEmptyLists) {
  Abnt14522 abnt;
  ReplyFrame f(0x28, 0);
  const auto c = abnt.execute_cmd28(f.reader());
  EXPECT_TRUE(c.abnt_changes.empty());
  EXPECT_TRUE(c.extended_changes.empty());
}

}  // namespace
