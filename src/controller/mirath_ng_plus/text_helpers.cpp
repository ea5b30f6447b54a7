#include "controller/mirath_ng_plus/text_helpers.h"

#include <algorithm>
#include <stdexcept>

namespace tvx::mirath_ng_plus {

std::vector<std::string> split_delimited_text(std::string text, const std::string& delimiter) {
  std::vector<std::string> pieces;
  if (delimiter.empty()) throw std::invalid_argument("empty delimiter");
  for (std::size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter)) {
    pieces.push_back(text.substr(0, at));
    text.erase(0, at + delimiter.size());
  }
  pieces.push_back(text);
  return pieces;
}

unsigned long text_to_ulong_or_zero(const std::string& text) {
  try {
    const unsigned long value = std::stoul(text, nullptr, 10);
    return value <= 9999 ? value : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

sdk::utils::SdkDate parse_date_text(const std::string& text) {
  const std::vector<std::string> parts = split_delimited_text(text, "/");
  if (parts.size() < 3) throw std::out_of_range("invalid vector subscript");
  const auto day = static_cast<std::uint8_t>(std::min(text_to_ulong_or_zero(parts[0]), 255UL));
  const auto month = static_cast<std::uint8_t>(std::min(text_to_ulong_or_zero(parts[1]), 255UL));
  const auto year = static_cast<std::uint16_t>(text_to_ulong_or_zero(parts[2]));
  return sdk::utils::make_date(year, month, day);
}

float text_to_scaled_float(const std::string& text) {
  try {
    const float x = std::stof(text);
    return x * 4.0f * 0.001f * 60.0f / 15.0f;
  } catch (const std::exception&) {
    return 0.0f;
  }
}

}  // namespace tvx::mirath_ng_plus
