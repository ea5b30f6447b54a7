#include "server/command_line.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <limits>

namespace tvx {

std::optional<std::int32_t> port_from_text(const std::string& text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  std::size_t pos = 0;
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t first_digit = pos;
  // Accumulate with saturation: anything past the 32-bit range clamps anyway.
  std::int64_t magnitude = 0;
  for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
    if (magnitude <= kMax + 1) magnitude = magnitude * 10 + (text[pos] - '0');
  }
  // Text that is not a number ("letters", "50051x") is a malformed command
  // line, never a request for port 0 or for the digits before a typo.
  if (pos == first_digit || pos != text.size()) return std::nullopt;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > kMax) return static_cast<std::int32_t>(kMax);
  if (value < kMin) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parse_command_line(int argc, const char* const* argv) {
  CLI::App app;
  app.set_help_flag();  // the single value takes every argument; no options exist
  app.allow_extras(false);
  std::string port_text;
  app.add_option("server port", port_text)->required()->check([](const std::string& s) {
    return s.empty() ? std::string("empty value") : std::string();
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError&) {
    return std::nullopt;
  }
  return port_from_text(port_text);
}

std::string usage_page(const std::string& program_path) {
  return "SYNOPSIS\n        " + program_path + " <server port>\n\n";
}

}  // namespace tvx
