#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tvx {

// The program takes exactly one value, the server port.  Returns the port,
// or nothing when the command line does not parse (usage page wanted).
std::optional<std::int32_t> parse_command_line(int argc, const char* const* argv);

// Decimal text to port as the command line reads it: leading blanks and a
// sign accepted, then digits and nothing else, the result clamped to the
// signed 32-bit range. Nothing when the text is not such a number.
std::optional<std::int32_t> port_from_text(const std::string& text);

// The usage page: a "SYNOPSIS" section naming the program and its value.
std::string usage_page(const std::string& program_path);

}  // namespace tvx
