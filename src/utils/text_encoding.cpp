#include "utils/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sdk::utils {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool is_high_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void append_utf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | code_point >> 6));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | code_point >> 12));
    out.push_back(static_cast<char>(0x80 | (code_point >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | code_point >> 18));
    out.push_back(static_cast<char>(0x80 | (code_point >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

void append_utf16(std::u16string& out, char32_t code_point) {
  if (code_point < 0x10000) {
    out.push_back(static_cast<char16_t>(code_point));
    return;
  }
  const char32_t offset = code_point - 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

struct Decoded {
  bool ok;
  char32_t code_point;
  std::size_t length;
};

// Decodes one well-formed UTF-8 sequence at text[i].
Decoded decode_one(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t minimum = 0;
  if (lead < 0x80) return {true, lead, 1};
  if (lead >= 0xC0 && lead <= 0xDF) {
    length = 2, code_point = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code_point = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF7) {
    length = 4, code_point = lead & 0x07u, minimum = 0x10000;
  } else {
    return {false, 0, 0};  // a continuation byte, or no UTF-8 lead at all
  }
  if (text.size() - i < length) return {false, 0, 0};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return {false, 0, 0};
    code_point = code_point << 6 | (next & 0x3Fu);
  }
  const bool well_formed = code_point >= minimum && code_point <= 0x10FFFF && !is_high_surrogate(code_point) &&
                           !is_low_surrogate(code_point);
  return {well_formed, code_point, length};
}

// Length of the longest prefix of `text` that is well-formed UTF-8.
std::size_t valid_utf8_prefix(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const Decoded d = decode_one(text, i);
    if (!d.ok) break;
    i += d.length;
  }
  return i;
}

std::ifstream open_for_reading(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw UtilsErrorThisFilePathNotExists();
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) throw UtilsErrorThisFilePathNotExists();
  return in;
}

// Text-mode reading: CR LF becomes LF, a lone CR stays.
std::string crlf_to_lf(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out.push_back(bytes[i]);
  }
  return out;
}

}  // namespace

std::string wide_to_utf8(const std::u16string& wide) {
  std::string out;
  out.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const char32_t unit = wide[i];
    if (is_high_surrogate(unit) && i + 1 < wide.size() && is_low_surrogate(wide[i + 1])) {
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (wide[i + 1] - 0xDC00u));
      ++i;
    } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
      append_utf8(out, kReplacementCharacter);
    } else {
      append_utf8(out, unit);
    }
  }
  return out;
}

std::u16string utf8_to_wide(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = decode_one(utf8, i);
    if (!d.ok) throw std::range_error("bad conversion");
    append_utf16(out, d.code_point);
    i += d.length;
  }
  return out;
}

std::string read_text_file(const std::string& path) {
  std::ifstream in = open_for_reading(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string read_file_to_string(const std::string& path) {
  const std::string bytes = crlf_to_lf(read_text_file(path));
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    if (c == '\n') continue;
    append_utf8(out, static_cast<unsigned char>(c));
  }
  return out;
}

std::string read_wide_text_file(const std::string& path) {
  std::string text = crlf_to_lf(read_text_file(path));
  text.resize(valid_utf8_prefix(text));
  return text;
}

std::vector<std::string> split_text(const std::string& text, const std::string& delimiter) {
  if (delimiter.empty()) return {text};
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + delimiter.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string to_upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace sdk::utils
