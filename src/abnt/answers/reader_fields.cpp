#include "abnt/answers/reader_fields.h"

#include <fmt/format.h>

namespace sdk::abnt::detail {

std::string get_char_text(ByteBuffer& r, std::size_t n) {
  const std::vector<uint8_t> bytes = r.get_bytes(n);
  return std::string(bytes.begin(), bytes.end());
}

std::string value_text(float value, const char* unit) { return fmt::format("{:03.02f} {}", value, unit); }
std::string value_text(float value) { return fmt::format("{:03.02f}", value); }

}  // namespace sdk::abnt::detail
