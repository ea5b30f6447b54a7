#include "server/log/logger.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/log/rotating_file.h"
#include "temp_dir.h"

namespace tvx {
namespace {

using test::files_in;
using test::read_file;
using test::TempDir;
using test::write_file;

std::chrono::system_clock::time_point at(std::time_t seconds) {
  return std::chrono::system_clock::from_time_t(seconds);
}

void write_config(const std::string& log_file) {
  write_file(kConfigFileName, "[Log]\nenabled = true\nfile = " + log_file + "\n");
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LogTimeText, IsLocalTimeWithTwoDigitFieldsAndFourDigitYear) {
  struct Case {
    const char* tz;
    std::time_t when;
    const char* text;
  };
  const Case cases[] = {
      {"UTC", 1706790896, "12:34:56 01/02/2024"},
      {"UTC", 1709611506, "04:05:06 05/03/2024"},
      {"XYZ-3", 1706790896, "15:34:56 01/02/2024"},
      {"XYZ-3", 1735687800, "02:30:00 01/01/2025"},  // 23:30 UTC on New Year's Eve
      {"XYZ+5", 1709611506, "23:05:06 04/03/2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tz);
    test::set_time_zone(c.tz);
    EXPECT_EQ(log_time_text(at(c.when)), c.text);
  }
  test::set_time_zone("UTC");
}

TEST(LogLine, CarriesLevelTimeThreadAndMessageAndAppendsToEarlierRuns) {
  test::set_time_zone("UTC");
  TempDir dir;
  write_config("app");
  write_file("app", "earlier run\n");
  Logger logger(LoggerSettings{kConfigFileName, kLogRotationBytes, [] { return at(1706790896); }});
  logger.log(LogLevel::Info, "queued before init");
  logger.init();
  logger.log(LogLevel::Error, "[REPLY] {} {:02X}", "x", 10);
  long other_tid = 0;
  std::thread([&] {
    other_tid = ::gettid();
    logger.log(LogLevel::Info, "from another thread");
  }).join();
  logger.shutdown();
  const long tid = ::gettid();
  EXPECT_EQ(read_file("app"), fmt::format("earlier run\n"
                                          "INFO: 12:34:56 01/02/2024 [{0}]: queued before init\n"
                                          "ERROR: 12:34:56 01/02/2024 [{0}]: [REPLY] x 0A\n"
                                          "INFO: 12:34:56 01/02/2024 [{1}]: from another thread\n",
                                          tid, other_tid));
}

TEST(LoggerLifecycle, ShutdownIsIdempotentAndLaterLinesAreDropped) {
  TempDir dir;
  {
    Logger never_started;
    never_started.log(LogLevel::Info, "queued without a writer");
    never_started.shutdown();
    never_started.shutdown();
    never_started.init();  // after shutdown: does nothing, not even the config file
    never_started.log(LogLevel::Info, "after");
    EXPECT_FALSE(never_started.enabled());
  }
  EXPECT_TRUE(files_in(dir.path()).empty());

  write_config("app");
  {
    Logger logger;
    logger.init();
    logger.init();
    logger.log(LogLevel::Info, "kept");
    logger.shutdown();
    logger.log(LogLevel::Info, "dropped");
    logger.shutdown();
  }  // the destructor shuts down a third time
  const auto lines = split_lines(read_file("app"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("kept"), std::string::npos);
}

// A live file of exactly the threshold is rotated before the next batch; one
// byte less is not.  Sparse files keep the 25 MiB cheap.
TEST(LogRotation, HappensAtExactlyTheDefaultThreshold) {
  for (const std::uint64_t size : {kLogRotationBytes - 1, kLogRotationBytes}) {
    SCOPED_TRACE(size);
    TempDir dir;
    write_config("tarvex_sdk");
    { std::ofstream create("tarvex_sdk"); }
    std::filesystem::resize_file("tarvex_sdk", size);
    for (int n = 1; n <= kRotatedLogFiles; ++n) write_file(rotated_log_name("tarvex_sdk", n), fmt::format("old{}", n));

    Logger logger;
    logger.init();
    logger.log(LogLevel::Info, "next batch");
    logger.shutdown();

    const auto live_size = std::filesystem::file_size("tarvex_sdk");
    const std::string live_tail = [&] {
      std::ifstream in("tarvex_sdk", std::ios::binary);
      const std::uint64_t tail_start = size < kLogRotationBytes ? size : 0;
      in.seekg(static_cast<std::streamoff>(tail_start));
      return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(live_tail.find("next batch\n"), std::string::npos);
    if (size < kLogRotationBytes) {
      EXPECT_EQ(live_size, size + live_tail.size());
      EXPECT_EQ(read_file("tarvex_sdk_1.log"), "old1");
      EXPECT_EQ(read_file("tarvex_sdk_5.log"), "old5");
    } else {
      EXPECT_EQ(live_size, live_tail.size());
      EXPECT_EQ(std::filesystem::file_size("tarvex_sdk_1.log"), kLogRotationBytes);
      for (int n = 2; n <= kRotatedLogFiles; ++n) {
        EXPECT_EQ(read_file(rotated_log_name("tarvex_sdk", n)), fmt::format("old{}", n - 1));
      }
      EXPECT_FALSE(std::filesystem::exists("tarvex_sdk_6.log"));
    }
  }
}

// With a one-byte threshold every run rotates the previous run's file: the
// numbered files move up and the oldest is dropped beyond five.
TEST(LogRotation, NumberedFilesMoveUpAndTheOldestIsDropped) {
  TempDir dir;
  write_config("tarvex_sdk");
  for (int run = 1; run <= 8; ++run) {
    SCOPED_TRACE(run);
    {
      Logger logger(LoggerSettings{kConfigFileName, 1, [] { return at(0); }});
      logger.init();
      logger.log(LogLevel::Info, "run {}", run);
    }
    const auto ends_with_run = [](const std::string& file, int n) {
      const std::string text = read_file(file);
      return text.size() > 6 && text.substr(text.size() - 6) == fmt::format("run {}\n", n);
    };
    EXPECT_TRUE(ends_with_run("tarvex_sdk", run));
    const int numbered = std::min(run - 1, kRotatedLogFiles);
    std::set<std::string> expected{kConfigFileName, "tarvex_sdk"};
    for (int n = 1; n <= numbered; ++n) {
      expected.insert(rotated_log_name("tarvex_sdk", n));
      EXPECT_TRUE(ends_with_run(rotated_log_name("tarvex_sdk", n), run - n)) << n;
    }
    EXPECT_EQ(files_in(dir.path()), expected);
  }
}

// True once the live file has been rotated or is due for rotation.
bool wait_for_rotation_due(const std::string& base, std::uintmax_t size) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    std::error_code error;
    if (std::filesystem::exists(rotated_log_name(base, 1))) return true;
    if (std::filesystem::file_size(base, error) >= size && !error) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Many threads queue lines while the file rotates; after shutdown every line
// is in the files, each thread's lines in order and stamped with its id.
TEST(LoggerShutdown, LosesNoQueuedLineAcrossThreadsAndRotations) {
  constexpr int kThreadsPerWave = 8;
  constexpr int kLinesPerThread = 2500;
  // Two waves of about 0.8 MB each: the second starts once the first has
  // filled the live file past the threshold, so a rotation certainly happens;
  // no more than four rotations fit, so no numbered file is dropped.
  constexpr std::uint64_t kThreshold = 400'000;
  TempDir dir;
  write_config("load");
  Logger logger(LoggerSettings{kConfigFileName, kThreshold, [] { return at(0); }});
  logger.init();
  std::vector<long> thread_ids(2 * kThreadsPerWave);
  const auto run_wave = [&](int first) {
    std::vector<std::thread> threads;
    for (int t = first; t < first + kThreadsPerWave; ++t) {
      threads.emplace_back([&, t] {
        thread_ids[t] = ::gettid();
        for (int n = 0; n < kLinesPerThread; ++n) logger.log(LogLevel::Info, "t{} n{}", t, n);
      });
    }
    for (auto& thread : threads) thread.join();
  };
  run_wave(0);
  ASSERT_TRUE(wait_for_rotation_due("load", kThreshold)) << "writer made no progress";
  run_wave(kThreadsPerWave);
  logger.shutdown();

  ASSERT_TRUE(std::filesystem::exists("load_1.log")) << "no rotation happened";
  ASSERT_FALSE(std::filesystem::exists("load_5.log"));
  std::string all;
  for (int n = kRotatedLogFiles; n >= 1; --n) all += read_file(rotated_log_name("load", n));
  all += read_file("load");

  std::map<int, int> next_per_thread;
  std::size_t count = 0;
  for (const auto& line : split_lines(all)) {
    // "INFO: 00:00:00 01/01/1970 [thread id]: t<thread> n<line>", nothing after it.
    long id = 0;
    int t = 0, n = 0, end = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "INFO: 00:00:00 01/01/1970 [%ld]: t%d n%d%n", &id, &t, &n, &end), 3) << line;
    ASSERT_EQ(static_cast<std::size_t>(end), line.size()) << line;
    ASSERT_EQ(id, thread_ids.at(t));
    ASSERT_EQ(n, next_per_thread[t]++) << "thread " << t;
    ++count;
  }
  EXPECT_EQ(count, static_cast<std::size_t>(2 * kThreadsPerWave * kLinesPerThread));
}

}  // namespace
}  // namespace tvx
