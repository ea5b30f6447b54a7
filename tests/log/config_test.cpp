#include "server/log/config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/log/logger.h"
#include "temp_dir.h"

namespace tvx {
namespace {

using test::files_in;
using test::read_file;
using test::TempDir;
using test::write_file;

// 12:34:56 on 1 February 2024, UTC.
const auto kFixedTime = std::chrono::system_clock::from_time_t(1706790896);

enum class ConfigKind { Missing, Text, Directory, Fifo };

struct StartupCase {
  const char* name;
  ConfigKind kind;
  const char* content;
  std::optional<std::string> log_file;  // where the line goes; none = logging off
};

const StartupCase kStartupCases[] = {
    {"missing file is created and logging is off", ConfigKind::Missing, "", std::nullopt},
    {"config is a directory", ConfigKind::Directory, "", std::nullopt},
    {"config is a FIFO (no hang)", ConfigKind::Fifo, "", std::nullopt},
    {"empty file: defaults", ConfigKind::Text, "", "tarvex_sdk"},
    {"enabled absent, file set", ConfigKind::Text, "[Log]\nfile = server_log\n", "server_log"},
    {"enabled = Yes", ConfigKind::Text, "[Log]\nenabled = Yes\n", "tarvex_sdk"},
    {"enabled = TRUE", ConfigKind::Text, "[Log]\nenabled = TRUE\n", "tarvex_sdk"},
    {"enabled = On", ConfigKind::Text, "[Log]\nenabled = On\n", "tarvex_sdk"},
    {"enabled = 1", ConfigKind::Text, "[Log]\nenabled = 1\n", "tarvex_sdk"},
    {"enabled = y", ConfigKind::Text, "[Log]\nenabled = y\n", std::nullopt},
    {"enabled = 2", ConfigKind::Text, "[Log]\nenabled = 2\n", std::nullopt},
    {"enabled = no", ConfigKind::Text, "[Log]\nenabled = no\n", std::nullopt},
    {"enabled empty: default on", ConfigKind::Text, "[Log]\nenabled =\n", "tarvex_sdk"},
    {"enabled=false without spaces", ConfigKind::Text, "[Log]\nenabled=false\n", std::nullopt},
    {"padded key, sign and value", ConfigKind::Text, "[Log]\n  enabled   =   false  \n", std::nullopt},
    {"file empty: cannot open", ConfigKind::Text, "[Log]\nfile =\n", std::nullopt},
    {"file is a directory", ConfigKind::Text, "[Log]\nfile = .\n", std::nullopt},
    {"file in a missing folder", ConfigKind::Text, "[Log]\nfile = no/such/log\n", std::nullopt},
    {"spaces inside the header", ConfigKind::Text, "[ Log ]\nenabled = false\n", "tarvex_sdk"},
    {"header in lower case", ConfigKind::Text, "[log]\nenabled = false\n", "tarvex_sdk"},
    {"key before any header", ConfigKind::Text, "enabled = false\n", "tarvex_sdk"},
    {"key set twice keeps the last", ConfigKind::Text, "[Log]\nenabled = false\nenabled = true\n", "tarvex_sdk"},
    {"other section does not count", ConfigKind::Text, "[Log]\n[Other]\nenabled = false\n", "tarvex_sdk"},
    {"CR LF line ends", ConfigKind::Text, "[Log]\r\nfile = crlf_log\r\n", "crlf_log"},
    {"CR LF, logging off", ConfigKind::Text, "[Log]\r\nenabled = false\r\n", std::nullopt},
    {"comment lines are skipped", ConfigKind::Text, "[Log]\n# enabled = false\n; file = x\n", "tarvex_sdk"},
    {"# and = later in a value", ConfigKind::Text, "[Log]\nfile = a#b=c\n", "a#b=c"},
    {"line without = is skipped", ConfigKind::Text, "[Log]\nenabled false\nfile = kept\n", "kept"},
    {"no final line end", ConfigKind::Text, "[Log]\nenabled = false", std::nullopt},
};

void prepare_config(const StartupCase& c) {
  switch (c.kind) {
    case ConfigKind::Missing:
      break;
    case ConfigKind::Text:
      write_file(kConfigFileName, c.content);
      break;
    case ConfigKind::Directory:
      std::filesystem::create_directory(kConfigFileName);
      break;
    case ConfigKind::Fifo:
      ASSERT_EQ(::mkfifo(kConfigFileName, 0600), 0);
      break;
  }
}

TEST(LogStartup, ConfigurationDecidesWhetherAndWhereLinesGo) {
  test::set_time_zone("UTC");
  for (const auto& c : kStartupCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    prepare_config(c);
    {
      Logger logger(LoggerSettings{kConfigFileName, kLogRotationBytes, [] { return kFixedTime; }});
      logger.init();
      EXPECT_EQ(logger.enabled(), c.log_file.has_value());
      logger.log(LogLevel::Info, "hello {}", 42);
      logger.shutdown();
    }
    std::set<std::string> expected_files{kConfigFileName};
    if (c.log_file) expected_files.insert(*c.log_file);
    EXPECT_EQ(files_in(dir.path()), expected_files);
    if (c.kind == ConfigKind::Missing) {
      EXPECT_EQ(read_file(kConfigFileName), kDefaultConfigContent);
    }
    if (c.log_file) {
      EXPECT_EQ(read_file(*c.log_file), fmt::format("INFO: 12:34:56 01/02/2024 [{}]: hello 42\n", ::gettid()));
    }
  }
}

TEST(LogStartup, ExistingConfigIsNeverRewritten) {
  TempDir dir;
  const std::string content = "[Log]\nenabled = false\n# ours\n";
  write_file(kConfigFileName, content);
  Logger logger;
  logger.init();
  EXPECT_EQ(read_file(kConfigFileName), content);
}

TEST(IniConfig, GetKeepsEmptyValuesAndFallsBackOnlyForAbsentKeys) {
  TempDir dir;
  write_file("x.ini", "[S]\nempty =\nvalue = a b \n[]\nbare = 1\n");
  IniConfig config;
  ASSERT_TRUE(config.load("x.ini"));
  EXPECT_EQ(config.get("S.empty", "dflt"), "");
  EXPECT_EQ(config.get("S.value", "dflt"), "a b");
  EXPECT_EQ(config.get(".bare", "dflt"), "1");
  EXPECT_EQ(config.get("S.absent", "dflt"), "dflt");
  EXPECT_FALSE(config.get_bool("S.empty", false));
  EXPECT_TRUE(config.get_bool("S.empty", true));
  EXPECT_FALSE(config.load("absent.ini"));
}

TEST(IniConfig, TrimRemovesAllSixWhiteSpaceCharactersAtBothEnds) {
  const std::pair<std::string, std::string> cases[] = {
      {" \t\r\n\v\fa b\f\v\n\r\t ", "a b"}, {"", ""}, {" \t ", ""}, {"x", "x"},
      {"\xC2\xA0x", "\xC2\xA0x"},  // UTF-8 no-break space is not white space here
  };
  for (auto [input, expected] : cases) {
    trim_in_place(input);
    EXPECT_EQ(input, expected);
  }
}

}  // namespace
}  // namespace tvx
