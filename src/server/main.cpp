#include "server/app_identity.h"
#include "server/banner.h"
#include "server/command_line.h"
#include "server/server.h"

#include <fmt/format.h>

#include <iostream>

int main(int argc, char** argv) {
  const auto port = tvx::parse_command_line(argc, argv);
  if (!port) {
    std::cout << tvx::usage_page(argc > 0 ? argv[0] : "") << '\n' << std::flush;
    return -1;
  }
  std::cout << tvx::kBanner << '\n' << std::flush;
  std::cout << fmt::format("\n{} {}\n", tvx::get_app_name(), tvx::get_app_version()) << std::flush;
  return tvx::run_server(*port);
}
