#include "bytes/base64.h"

#include <algorithm>
#include <stdexcept>

namespace sdk::utils {
namespace {
constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

[[noreturn]] void invalid() { throw std::runtime_error("Input is not valid base64-encoded data."); }

unsigned sextet(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A');
  if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 26);
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0' + 52);
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  invalid();
}

bool is_padding(char c) { return c == '=' || c == '.'; }
}  // namespace

std::string base64_encode(const uint8_t* bytes, std::size_t length, bool url_safe) {
  const char* alphabet = url_safe ? kUrlSafe : kStandard;
  const char pad = url_safe ? '.' : '=';
  std::string out;
  out.reserve((length + 2) / 3 * 4);
  for (std::size_t i = 0; i < length; i += 3) {
    uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < length) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < length) group |= bytes[i + 2];
    out.push_back(alphabet[(group >> 18) & 0x3F]);
    out.push_back(alphabet[(group >> 12) & 0x3F]);
    out.push_back(i + 1 < length ? alphabet[(group >> 6) & 0x3F] : pad);
    out.push_back(i + 2 < length ? alphabet[group & 0x3F] : pad);
  }
  return out;
}

std::string base64_encode(const std::string& text, bool url_safe) {
  return base64_encode(reinterpret_cast<const uint8_t*>(text.data()), text.size(), url_safe);
}

std::string base64_decode(const std::string& text, bool remove_line_feeds) {
  if (remove_line_feeds) {
    std::string stripped;
    std::remove_copy(text.begin(), text.end(), std::back_inserter(stripped), '\n');
    return base64_decode(stripped, false);
  }
  std::string out;
  out.reserve(text.size() / 4 * 3 + 2);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    if (i + 1 >= text.size()) invalid();  // a group of one character
    unsigned a = sextet(text[i]);
    unsigned b = sextet(text[i + 1]);
    out.push_back(static_cast<char>((a << 2) | (b >> 4)));
    if (i + 2 >= text.size() || is_padding(text[i + 2])) continue;
    unsigned c = sextet(text[i + 2]);
    out.push_back(static_cast<char>(((b & 0x0F) << 4) | (c >> 2)));
    if (i + 3 >= text.size() || is_padding(text[i + 3])) continue;
    unsigned d = sextet(text[i + 3]);
    out.push_back(static_cast<char>(((c & 0x03) << 6) | d));
  }
  return out;
}

}  // namespace sdk::utils
