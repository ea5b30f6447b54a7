#include "jvd/jvd_parser.h"

#include <fmt/format.h>

#include <cstring>

#include "utils/calendar.h"
#include "utils/hex_text.h"
#include "utils/number_text.h"

namespace sdk::jvd {

namespace {

// Every buffer read of the parser goes through here, so that running past
// the data is the parser's own error.
template <typename Read>
auto guarded(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const ByteBufferUnderflow&) {
    throw JvdParserError();
  }
}

std::uint32_t float_bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Fields of the date-time text: offset and width of each number.
struct DateTimeField {
  std::size_t offset;
  std::size_t width;
};
constexpr std::size_t kDateTimeChars = 23;
constexpr DateTimeField kYear{0, 4}, kMonth{5, 2}, kDay{8, 2}, kHour{11, 2}, kMinute{14, 2}, kSecond{17, 2},
    kMillis{20, 3};

std::string field(const std::string& text, DateTimeField f) { return text.substr(f.offset, f.width); }
std::uint8_t small_number(const std::string& text, DateTimeField f) {
  return utils::string_to_uint8(field(text, f), 255, 0);
}

// info, tag, length 4, the word low byte first; all or nothing.
ByteCursor& put_tagged_word(ByteCursor& out, std::uint8_t info, std::uint8_t tag, std::uint32_t word) {
  const std::uint8_t bytes[] = {info,
                                tag,
                                4,
                                static_cast<std::uint8_t>(word),
                                static_cast<std::uint8_t>(word >> 8),
                                static_cast<std::uint8_t>(word >> 16),
                                static_cast<std::uint8_t>(word >> 24)};
  return out.put_bytes(bytes, sizeof bytes);
}

}  // namespace

std::uint16_t JvdParser::attach(const std::uint8_t* data, std::uint16_t length) {
  buffer_.assign(data, length);
  return length;
}

std::uint8_t JvdParser::get_u8() {
  return guarded([this] { return buffer_.get_u8(); });
}
std::uint16_t JvdParser::get_u16_be() {
  return guarded([this] { return buffer_.get_u16_be(); });
}
std::uint16_t JvdParser::get_u16_le() {
  return guarded([this] { return buffer_.get_u16_le(); });
}
std::uint64_t JvdParser::get_u64_be() {
  return guarded([this] { return buffer_.get_u64_be(); });
}
float JvdParser::get_float_le() {
  return guarded([this] { return buffer_.get_float_le(); });
}

std::string JvdParser::get_text(std::size_t n) {
  const std::vector<std::uint8_t> bytes = guarded([this, n] { return buffer_.get_bytes(n); });
  std::string text;
  for (std::uint8_t b : bytes) {
    if (b == 0) break;
    text.push_back(static_cast<char>(b));
  }
  return text;
}

std::string JvdParser::get_hex_chars(std::size_t n) { return get_text(n); }

std::uint8_t JvdParser::get_hex1_number() { return utils::hex_string_to_uint8(get_hex_chars(1)); }
std::uint8_t JvdParser::get_hex2_number() { return utils::hex_string_to_uint8(get_hex_chars(2)); }
std::string JvdParser::get_hex2_text() { return fmt::format("{:02X}", get_hex2_number()); }
std::uint32_t JvdParser::get_hex5_number() { return utils::hex_string_to_uint32(get_hex_chars(5), true); }
std::uint32_t JvdParser::get_hex6_number() { return utils::hex_string_to_uint32(get_hex_chars(6), true); }

std::string JvdParser::get_comma_text() {
  constexpr std::size_t kMaxChars = 8;
  get_u8();
  std::string text;
  for (std::size_t i = 0; i < kMaxChars && buffer_.remaining() > 0; ++i) {
    const std::uint8_t c = get_u8();
    if (c == ',') break;
    if (c != 0) text.push_back(static_cast<char>(c));
  }
  return text;
}

std::string JvdParser::get_u8_text() { return fmt::format("{:02d}", get_u8()); }
std::string JvdParser::get_u16_le_text() { return fmt::format("{:1d}", get_u16_le()); }

std::string JvdParser::get_date_time_text() {
  constexpr const char* kNeither = "DD/MM/YYYY hh:mm:ss";
  try {
    const std::vector<std::uint8_t> raw = guarded([this] { return buffer_.get_bytes(kDateTimeChars); });
    const std::string text(raw.begin(), raw.end());
    const std::uint16_t year = utils::string_to_uint16(field(text, kYear));
    const std::uint16_t millis = utils::string_to_uint16(field(text, kMillis));
    const std::uint8_t month = small_number(text, kMonth), day = small_number(text, kDay);
    const std::uint8_t hour = small_number(text, kHour), minute = small_number(text, kMinute);
    const std::uint8_t second = small_number(text, kSecond);
    const utils::SdkDate date = utils::make_date(year, month, day);
    const bool date_ok = utils::date_is_valid(date);
    const bool time_ok = utils::time_is_valid(utils::SdkTime{hour, minute, second, 0});
    if (date_ok && time_ok) {
      return fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}.{:03d}", date.day, date.month, date.year, hour,
                         minute, second, millis);
    }
    if (time_ok) return fmt::format("DD/MM/YYYY {:02d}:{:02d}:{:02d}.{:03d}", hour, minute, second, millis);
    if (date_ok) return fmt::format("{:02d}/{:02d}/{:04d} hh:mm:ss", date.day, date.month, date.year);
    return kNeither;
  } catch (const std::exception&) {
    return kNeither;
  }
}

std::uint8_t JvdParser::read_tag() {
  const std::uint8_t tag = get_u8();
  switch (tag) {
    case kTagBoolean:
      type_ = kJvdTypeBoolean;
      break;
    case kTagCharacters:
      type_ = kJvdTypeCharacters;
      break;
    case kTagU8:
      type_ = kJvdTypeU8;
      break;
    case kTagU32:
      type_ = kJvdTypeU32;
      break;
    case kTagUnsupported:
      type_ = kJvdTypeUnsupported;
      break;
    case kTagFloat:
      type_ = kJvdTypeFloat;
      break;
    default:
      throw JvdParserError();
  }
  return tag;
}

std::string JvdParser::get_tagged_text(const std::string& float_format) {
  read_tag();
  length_ = get_u8();
  switch (type_) {
    case kJvdTypeBoolean:
      return get_u8() == 1 ? "true" : "false";
    case kJvdTypeCharacters: {
      std::string text;
      for (std::uint8_t i = 0; i < length_; ++i) {
        const std::uint8_t c = get_u8();
        if (c != 0) text.push_back(static_cast<char>(c));
      }
      return text;
    }
    case kJvdTypeFloat: {
      const float value = get_float_le();
      try {
        return fmt::format(fmt::runtime(float_format), value);
      } catch (const fmt::format_error&) {
        throw JvdParserError();
      }
    }
    case kJvdTypeU8:
      return fmt::format("{:02d}", get_u8());
    case kJvdTypeU32: {
      const std::uint32_t low = get_u16_le();
      const std::uint32_t high = get_u16_le();
      return fmt::format("{:08d}", (high << 16) | low);
    }
    default:
      throw JvdParserError();
  }
}

float JvdParser::get_tagged_number() {
  const std::uint8_t tag = read_tag();
  length_ = get_u8();
  if (tag == kTagFloat && length_ == 4) return get_float_le();
  if (tag == kTagU32 && length_ == 4) return static_cast<float>(guarded([this] { return buffer_.get_u32_le(); }));
  throw JvdParserError();
}

float JvdParser::get_tagged_float() {
  const std::uint8_t tag = read_tag();
  length_ = get_u8();
  if (tag == kTagFloat || length_ == 4) return get_float_le();
  throw JvdParserError();
}

ByteCursor& put_tagged_u8(ByteCursor& out, std::uint8_t info, std::uint8_t value) {
  const std::uint8_t bytes[] = {info, kTagU8, 1, value};
  return out.put_bytes(bytes, sizeof bytes);
}

ByteCursor& put_tagged_u32(ByteCursor& out, std::uint8_t info, std::uint32_t value) {
  return put_tagged_word(out, info, kTagU32, value);
}

ByteCursor& put_tagged_float(ByteCursor& out, std::uint8_t info, float value) {
  return put_tagged_word(out, info, kTagFloat, float_bits(value));
}

ByteCursor& put_float_le(ByteCursor& out, float value) { return out.put_u32_le(float_bits(value)); }

ByteCursor& put_u56_be(ByteCursor& out, std::uint64_t value) {
  std::uint8_t bytes[7];
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * (6 - i)));
  return out.put_bytes(bytes, sizeof bytes);
}

ByteCursor& put_u8_array(ByteCursor& out, const std::vector<std::uint16_t>& items, std::size_t n) {
  if (n > items.size()) n = items.size();
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(items[i] & 0xFF);
  return out.put_bytes(bytes.data(), bytes.size());
}

ByteCursor& put_string(ByteCursor& out, const std::string& text) {
  return out.put_bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace sdk::jvd
