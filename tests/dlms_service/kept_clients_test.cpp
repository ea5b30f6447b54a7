// The table of kept DLMS clients: one call per key at a time, an erased entry
// outlives the calls still using it, idle entries expire, and the table has a
// bound.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "services/runner/kept_dlms_clients.h"

namespace {

using tvx::runner::KeptDlmsClients;

class ManualClock : public sdk::utils::Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::time_point{} + elapsed; }
  std::chrono::steady_clock::duration elapsed{};
};

KeptDlmsClients::Limits limits(std::size_t max_entries, std::chrono::minutes idle = std::chrono::minutes(30)) {
  KeptDlmsClients::Limits l;
  l.max_entries = max_entries;
  l.idle = idle;
  return l;
}

TEST(KeptDlmsClients, OneKeyIsUsedByOneCallAtATime) {
  KeptDlmsClients table;
  std::promise<void> second_has_it;
  std::atomic<bool> second_started{false};
  std::thread second;
  {
    auto first = table.lease("COM1");
    second = std::thread([&] {
      second_started = true;
      auto lease = table.lease("COM1");
      second_has_it.set_value();
    });
    while (!second_started) std::this_thread::yield();
    auto waiting = second_has_it.get_future();
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "the second call waits while the first holds the entry";
    // Another key is not held up.
    auto other = table.lease("COM2");
    EXPECT_EQ(table.size(), 2U);
    first.erase();
  }
  second.join();
  EXPECT_EQ(table.size(), 2U) << "the second call made a fresh entry after the first erased it";
}

TEST(KeptDlmsClients, AnErasedEntryStaysAliveForItsCall) {
  KeptDlmsClients table;
  auto lease = table.lease("10.0.0.1:4059");
  tvx::runner::KeptDlmsEntry& entry = lease.entry();
  lease.erase();
  EXPECT_EQ(table.size(), 0U);
  EXPECT_FALSE(entry.has_client());  // still a valid object while the lease lives
  lease.erase();                     // erasing twice is harmless
}

TEST(KeptDlmsClients, IdleEntriesExpire) {
  ManualClock clock;
  KeptDlmsClients table(limits(100, std::chrono::minutes(10)), clock);
  { auto lease = table.lease("A"); }
  clock.elapsed += std::chrono::minutes(5);
  { auto lease = table.lease("B"); }
  clock.elapsed += std::chrono::minutes(6);
  { auto lease = table.lease("C"); }  // A is 11 minutes idle: dropped; B is 6
  EXPECT_EQ(table.size(), 2U);
  { auto lease = table.lease("A"); }
  EXPECT_EQ(table.size(), 3U);
}

TEST(KeptDlmsClients, AFullTableDropsTheLeastRecentlyUsedIdleEntry) {
  ManualClock clock;
  KeptDlmsClients table(limits(3), clock);
  for (const char* key : {"A", "B", "C"}) {
    auto lease = table.lease(key);
    clock.elapsed += std::chrono::seconds(1);
  }
  { auto lease = table.lease("A"); }  // A used again: B is now the oldest
  clock.elapsed += std::chrono::seconds(1);
  { auto lease = table.lease("D"); }
  EXPECT_EQ(table.size(), 3U);
  // B went: leasing it makes a new entry and drops the next oldest (C).
  { auto lease = table.lease("B"); }
  EXPECT_EQ(table.size(), 3U);
}

TEST(KeptDlmsClients, AFullTableOfBusyEntriesRefusesANewKey) {
  KeptDlmsClients table(limits(2));
  auto a = table.lease("A");
  auto b = table.lease("B");
  EXPECT_THROW(table.lease("C"), tvx::runner::KeptDlmsClientsFull);
  EXPECT_EQ(table.size(), 2U);
}

}  // namespace
