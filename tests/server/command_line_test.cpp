#include "server/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PortTextCase {
  const char* text;
  std::optional<std::int32_t> port;  // nothing: not a number, usage page
};

TEST(PortFromText, ReadsLikeTheCommandLine) {
  const PortTextCase cases[] = {
      {"50051", 50051},
      {"0", 0},
      {"   7000", 7000},
      {"+80", 80},
      {"-5", -5},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"2147483648", 2147483647},
      {"999999999999999999999999999999", 2147483647},
      {"letters", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"50051abc", std::nullopt},
      {"7000 ", std::nullopt},
      {"0x1F", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(tvx::port_from_text(c.text), c.port) << c.text;
}

std::optional<std::int32_t> parse(std::vector<const char*> args) {
  args.insert(args.begin(), "prog");
  return tvx::parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(ParseCommandLine, TakesExactlyOneValue) {
  EXPECT_EQ(parse({"50051"}), 50051);
  EXPECT_EQ(parse({"0"}), 0);
  EXPECT_EQ(parse({"-5"}), -5);  // range is checked by the server, not the parser
  EXPECT_FALSE(parse({}));
  EXPECT_FALSE(parse({"1", "2"}));
  EXPECT_FALSE(parse({"--help"}));
  EXPECT_FALSE(parse({"letters"}));
}

TEST(UsagePage, HasOnlyTheSynopsis) {
  const std::string page = tvx::usage_page("/opt/tvx/server");
  EXPECT_EQ(page.rfind("SYNOPSIS\n", 0), 0u);
  EXPECT_NE(page.find("/opt/tvx/server <server port>"), std::string::npos);
  EXPECT_EQ(page.find("OPTIONS"), std::string::npos);
}

}  // namespace
