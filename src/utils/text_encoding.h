#pragma once

// UTF-8 / UTF-16 conversion, whole-file readers, splitting and upper case.
// Paths are UTF-8 byte strings handed to the system as they are.

#include <string>
#include <vector>

#include "utils/utils_exceptions.h"

namespace sdk::utils {

// Never fails: a surrogate pair becomes one 4-byte sequence, a lone surrogate
// becomes U+FFFD.
std::string wide_to_utf8(const std::u16string& wide);
// Characters above U+FFFF become surrogate pairs. A stray continuation byte,
// a missing continuation byte, a truncated sequence, an overlong form, an
// encoded surrogate or a value above U+10FFFF raise
// std::range_error("bad conversion"); nothing partial is returned.
std::u16string utf8_to_wide(const std::string& utf8);

// The file's bytes unchanged. UtilsErrorThisFilePathNotExists when the file
// cannot be opened (missing, a directory, no access).
std::string read_text_file(const std::string& path);
// Each byte taken as the character of the same code (Latin-1), written as
// UTF-8; lines joined without their line breaks (LF, and a CR before it).
std::string read_file_to_string(const std::string& path);
// The file read as UTF-8 with CR LF turned into LF; reading stops at the first
// sequence that is not valid UTF-8 and what came before is returned.
std::string read_wide_text_file(const std::string& path);

// k delimiters give k + 1 pieces, empty ones included. An empty delimiter
// gives the text as the only piece.
std::vector<std::string> split_text(const std::string& text, const std::string& delimiter);
// ASCII a-z only; other bytes (UTF-8 included) unchanged.
std::string to_upper(std::string text);

}  // namespace sdk::utils
