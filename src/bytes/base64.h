#pragma once
// Base64 (RFC 4648) for firmware images and other binary members of JSON files.
#include <cstddef>
#include <cstdint>
#include <string>

namespace sdk::utils {

// Standard alphabet with "=" padding; with url_safe "-" and "_" with "." padding.
std::string base64_encode(const uint8_t* bytes, std::size_t length, bool url_safe = false);
std::string base64_encode(const std::string& text, bool url_safe = false);
// Accepts both alphabets; raises std::runtime_error
// "Input is not valid base64-encoded data." on any other character.
std::string base64_decode(const std::string& text, bool remove_line_feeds = false);

}  // namespace sdk::utils
