#include "dlms/parser.h"

#include <cstring>

#include <fmt/format.h>

#include "dlms/dlms_exception.h"
#include "utils/hex_text.h"

namespace sdk::dlms {
namespace {
using T = DlmsDataTypeId;
constexpr int32_t kInternalMismatch = -1;
constexpr uint8_t kTagArray = 1;
constexpr uint8_t kTagStructure = 2;
constexpr uint8_t kTagBitString = 4;
constexpr uint8_t kTagDoubleLong = 5;
constexpr uint8_t kTagDoubleLongUnsigned = 6;
constexpr uint8_t kTagOctetString = 9;
constexpr uint8_t kTagInteger = 15;
constexpr uint8_t kTagLongUnsigned = 18;
constexpr uint32_t kDateTimeBytes = 12;

std::string date_text_or_placeholder(const bytes::SdkDate& d) {
  if (!bytes::date_is_valid(d)) return "DD/MM/YYYY";
  return fmt::format("{:02d}/{:02d}/{:04d}", d.day, d.month, d.year);
}

std::string join_hex(const uint8_t* p, std::size_t n, bool spaced) {
  return utils::hex_text(p, n, utils::HexCase::upper, spaced ? " " : "");
}

// A packed BCD byte from a meter: a nibble above 9 is not a digit.
uint8_t checked_bcd(uint8_t bcd) {
  if ((bcd >> 4) > 9 || (bcd & 0x0F) > 9) throw DlmsParserInternalError();
  return bytes::bcd8_to_uint(bcd);
}

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_utf8(const std::vector<uint8_t>& bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t lead = bytes[i];
    std::size_t extra = 0;
    uint32_t low = 0;
    uint32_t value = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, low = 0x80, value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, low = 0x800, value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, low = 0x10000, value = lead & 0x07u;
    } else {
      return false;
    }
    if (bytes.size() - i - 1 < extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      value = (value << 6) | (bytes[i + k] & 0x3Fu);
    }
    if (value < low || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Two's-complement reading of the value's bits.
template <typename Int>
Int as_signed(uint64_t bits) {
  return static_cast<Int>(bits);
}
}  // namespace

DlmsParser::DlmsParser() : queue_(std::make_shared<ReplyBlocks>()) {}

DlmsParser::DlmsParser(const uint8_t* bytes, uint32_t count)
    : data_(bytes, bytes + count), queue_(std::make_shared<ReplyBlocks>()) {}

DlmsParser::DlmsParser(std::shared_ptr<ReplyBlocks> queue)
    : queue_(queue != nullptr ? std::move(queue) : std::make_shared<ReplyBlocks>()) {
  load_next_block();
}

DlmsParser::DlmsParser(const DlmsParser& other)
    : data_(other.data_), position_(other.position_), queue_(std::make_shared<ReplyBlocks>(*other.queue_)) {}

DlmsParser& DlmsParser::operator=(const DlmsParser& other) {
  if (this != &other) {
    data_ = other.data_;
    position_ = other.position_;
    queue_ = std::make_shared<ReplyBlocks>(*other.queue_);
  }
  return *this;
}

void DlmsParser::set_blocks(const ReplyBlocks& blocks) {
  queue_ = std::make_shared<ReplyBlocks>(blocks);
  load_next_block();
}

void DlmsParser::load_next_block() {
  position_ = 0;
  if (queue_->empty()) {
    data_.clear();
    return;
  }
  data_ = std::move(queue_->front());
  queue_->pop_front();
}

uint64_t DlmsParser::available() const {
  uint64_t total = remaining();
  for (const auto& block : *queue_) total += block.size();
  return total;
}

void DlmsParser::require_available(uint64_t n) const {
  if (n > remaining() && n > available()) throw DlmsException(kInvalidData);
}

void DlmsParser::require(uint32_t n) {
  if (n <= remaining()) return;
  // Join the unread rest with as many blocks as the read needs.
  std::vector<uint8_t> joined(data_.begin() + static_cast<std::ptrdiff_t>(position_), data_.end());
  while (joined.size() < n && !queue_->empty()) {
    auto& block = queue_->front();
    joined.insert(joined.end(), block.begin(), block.end());
    queue_->pop_front();
  }
  data_ = std::move(joined);
  position_ = 0;
  if (n > remaining()) throw DlmsException(kInvalidData);
}

// ---- untagged ----

uint8_t DlmsParser::read_raw_u8() {
  require(1);
  return take();
}

uint16_t DlmsParser::read_raw_u16() {
  require(2);
  uint16_t hi = take();
  return static_cast<uint16_t>((hi << 8) | take());
}

uint32_t DlmsParser::read_raw_u32() {
  require(4);
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | take();
  return v;
}

uint64_t DlmsParser::read_raw_u64() {
  require(8);
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | take();
  return v;
}

std::vector<uint8_t> DlmsParser::read_bytes(uint32_t n) {
  require_available(n);
  std::vector<uint8_t> out;
  out.reserve(n);
  while (out.size() < n) {
    if (remaining() == 0) require(1);
    std::size_t chunk = std::min<std::size_t>(n - out.size(), remaining());
    out.insert(out.end(), data_.begin() + static_cast<std::ptrdiff_t>(position_),
               data_.begin() + static_cast<std::ptrdiff_t>(position_ + chunk));
    position_ += chunk;
  }
  return out;
}

DlmsParser::SdkDate DlmsParser::read_date_fields() {
  require(5);
  uint16_t year = static_cast<uint16_t>(take() << 8);
  year = static_cast<uint16_t>(year | take());
  uint8_t month = take();
  uint8_t day = take();
  take();  // weekday: recomputed by the date builder
  return bytes::make_date(year, month, day);
}

DlmsParser::SdkTime DlmsParser::read_time_fields() {
  require(4);
  SdkTime t{};
  t.hour = take();
  t.minute = take();
  t.second = take();
  uint8_t hundredths = take();
  t.hundredths = hundredths >= 100 ? 0 : hundredths;  // 0xFF: not specified
  return t;
}

DlmsParser::SdkDateTime DlmsParser::read_date_time_fields() {
  require(kDateTimeBytes);
  SdkDateTime dt{};
  dt.date = read_date_fields();
  dt.time = read_time_fields();
  dt.deviation = read_raw_u16();
  read_raw_u8();  // clock status: not returned
  return dt;
}

std::array<uint8_t, 3> DlmsParser::read_raw_bcd3() {
  require(3);
  std::array<uint8_t, 3> out{};
  for (auto& b : out) b = checked_bcd(take());
  return out;
}

uint32_t DlmsParser::read_length_form(bool strict_size) {
  uint8_t first = read_raw_u8();
  // 0x80 announces no length bytes: a malformed length, like 0x85 and above.
  if (first < 0x80) return first;
  switch (first) {
    case 0x81:
      return read_raw_u8();
    case 0x82:
      return read_raw_u16();
    case 0x83: {
      uint32_t high = read_raw_u8();
      return (high << 16) | read_raw_u16();
    }
    case 0x84:
      return read_raw_u32();
    default:
      if (strict_size) throw DlmsException(kInvalidSize);
      throw DLMSErrorInvalidArgumentException();
  }
}

uint32_t DlmsParser::read_length() { return read_length_form(false); }
uint32_t DlmsParser::read_size() { return read_length_form(true); }

// ---- tagged ----

uint8_t DlmsParser::read_tag_lookup(const DlmsTypeInfo& expected, bool internal_error_on_mismatch) {
  uint8_t tag = read_raw_u8();
  if (dlms_type_info(tag) != expected) {
    if (internal_error_on_mismatch) throw DlmsParserInternalError();
    throw DlmsException(kInvalidSize);
  }
  return tag;
}

uint8_t DlmsParser::read_tag_direct(uint8_t expected, int32_t mismatch_code) {
  uint8_t tag = read_raw_u8();
  if (tag != expected) {
    if (mismatch_code == kInternalMismatch) throw DlmsParserInternalError();
    throw DlmsException(mismatch_code);
  }
  return tag;
}

bool DlmsParser::read_boolean() {
  read_raw_u8();  // tag, unchecked
  uint8_t value = read_raw_u8();
  if (value > 1) throw DlmsParserInternalError();
  return value == 1;
}

int8_t DlmsParser::read_integer() {
  read_tag_lookup(dlms_type_row(T::INT8), true);
  return static_cast<int8_t>(read_raw_u8());
}

int8_t DlmsParser::read_integer_direct() {
  read_tag_direct(kTagInteger, kInternalMismatch);
  return static_cast<int8_t>(read_raw_u8());
}

uint8_t DlmsParser::read_unsigned() {
  read_tag_lookup(dlms_type_row(T::UINT8), true);
  return read_raw_u8();
}

uint8_t DlmsParser::read_enum() {
  read_tag_lookup(dlms_type_row(T::ENUM), false);
  return read_raw_u8();
}

int16_t DlmsParser::read_long() {
  read_tag_lookup(dlms_type_row(T::INT16), true);
  return as_signed<int16_t>(read_raw_u16());
}

uint16_t DlmsParser::read_long_unsigned() {
  read_tag_lookup(dlms_type_row(T::UINT16), true);
  return read_raw_u16();
}

uint16_t DlmsParser::read_long_unsigned_direct() {
  read_tag_direct(kTagLongUnsigned, kInternalMismatch);
  return read_raw_u16();
}

int32_t DlmsParser::read_double_long() {
  read_tag_direct(kTagDoubleLong, kInvalidSize);
  return as_signed<int32_t>(read_raw_u32());
}

uint32_t DlmsParser::read_double_long_unsigned() {
  read_tag_lookup(dlms_type_row(T::UINT32), true);
  return read_raw_u32();
}

uint32_t DlmsParser::read_double_long_unsigned_direct() {
  read_tag_direct(kTagDoubleLongUnsigned, kInvalidSize);
  return read_raw_u32();
}

uint64_t DlmsParser::read_long64_unsigned() {
  read_tag_lookup(dlms_type_row(T::UINT64), true);
  return read_raw_u64();
}

std::vector<uint8_t> DlmsParser::read_octet_string() {
  read_tag_lookup(dlms_type_row(T::OCTET_STRING), true);
  return read_bytes(read_length());
}

DlmsParser::SdkDate DlmsParser::read_date() {
  auto bytes = read_octet_string();
  if (bytes.size() != 5) throw DlmsParserInternalError();
  return bytes::make_date(static_cast<uint16_t>((bytes[0] << 8) | bytes[1]), bytes[2], bytes[3]);
}

DlmsParser::SdkTime DlmsParser::read_time() {
  auto bytes = read_octet_string();
  if (bytes.size() != 4) throw DlmsParserInternalError();
  return SdkTime{bytes[0], bytes[1], bytes[2], 0};
}

DlmsParser::SdkDateTime DlmsParser::read_date_time() {
  read_tag_lookup(dlms_type_row(T::OCTET_STRING), true);
  if (read_raw_u8() != kDateTimeBytes) throw DlmsParserInternalError();
  SdkDateTime dt = read_date_time_fields();
  dt.deviation = 0;
  return dt;
}

DlmsParser::SdkDateTime DlmsParser::read_date_time_with_deviation() {
  read_tag_lookup(dlms_type_row(T::OCTET_STRING), true);
  if (read_size() != kDateTimeBytes) throw DlmsException(kInvalidSize);
  return read_date_time_fields();
}

void DlmsParser::read_bit_string(std::vector<bool>& bits) {
  read_tag_direct(kTagBitString, kInvalidSize);
  uint32_t n = read_size();
  uint32_t content = n / 8 + (n % 8 != 0 ? 1 : 0);
  auto bytes = read_bytes(content);  // checks the length before sizing the result
  bits.assign(n, false);
  for (uint32_t i = 0; i < n; ++i) bits[i] = (bytes[i / 8] >> (i % 8)) & 1;
}

uint32_t DlmsParser::read_array_count() {
  read_tag_lookup(dlms_type_row(T::ARRAY), true);
  return read_length();
}

uint32_t DlmsParser::read_structure_count() {
  read_tag_lookup(dlms_type_row(T::STRUCTURE), true);
  return read_length();
}

uint32_t DlmsParser::read_array_header() {
  read_tag_direct(kTagArray, kInternalMismatch);
  return read_length();
}

uint32_t DlmsParser::read_structure_header() {
  read_tag_direct(kTagStructure, kInternalMismatch);
  return read_length();
}

void DlmsParser::expect_array(int n) {
  read_tag_direct(kTagArray, kInvalidTag);
  if (static_cast<int64_t>(read_size()) != n) throw DlmsException(kInvalidSize);
}

void DlmsParser::expect_structure(int n) {
  read_tag_direct(kTagStructure, kInvalidTag);
  if (static_cast<int64_t>(read_size()) != n) throw DlmsException(kInvalidSize);
}

// ---- texts ----

std::string DlmsParser::read_value(DlmsDataStringFormat hint) {
  DlmsTypeInfo type = dlms_type_info(read_raw_u8());
  if (type.size == 0) type.size = read_length();
  return format_value(type, hint);
}

std::string DlmsParser::format_value(const DlmsTypeInfo& type, DlmsDataStringFormat hint) {
  switch (type.type_id) {
    case T::ARRAY:
    case T::STRUCTURE:
      return std::string();
    case T::BCD:
    case T::OCTET_STRING_AS_DATETIME:
      return read_bcd_text(type.size, false);
    case T::BITSTRING: {
      // One '0' or '1' per bit, the first bit being the high bit of the first byte.
      const auto bytes = read_bytes(type.size / 8 + (type.size % 8 != 0 ? 1 : 0));
      std::string text(type.size, '0');
      for (uint32_t i = 0; i < type.size; ++i) {
        if ((bytes[i / 8] >> (7 - i % 8)) & 1) text[i] = '1';
      }
      return text;
    }
    case T::BOOLEAN:
      return read_boolean_text();
    case T::DATE:
      return date_text_or_placeholder(read_date_fields());
    case T::DATE_TIME:
      return read_date_time_text();
    case T::ENUM:
    case T::UINT8:
      return fmt::format("{:01d}", read_raw_u8());
    case T::FLOAT32: {
      require(4);
      uint32_t bits = 0;
      for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(take()) << (8 * i);
      float f;
      std::memcpy(&f, &bits, sizeof f);
      return fmt::format("{:1.2f}", f);
    }
    case T::FLOAT64: {
      uint64_t bits = read_raw_u64();  // high byte first, as A-XDR numbers are
      double d;
      std::memcpy(&d, &bits, sizeof d);
      return fmt::format("{:2.4f}", d);
    }
    case T::INT16:
      return fmt::format("{:01d}", as_signed<int16_t>(read_raw_u16()));
    case T::INT32:
      return fmt::format("{:01d}", as_signed<int32_t>(read_raw_u32()));
    case T::INT64:
      return fmt::format("{:01d}", as_signed<int64_t>(read_raw_u64()));
    case T::INT8:
      return fmt::format("{:01d}", static_cast<int8_t>(read_raw_u8()));
    case T::OCTET_STRING:
    case T::OCTET_STRING_12: {
      // Hints that read a fixed layout need that many bytes; the rest of the
      // string is consumed so that the next value starts in place.
      auto fixed = [this, &type](uint32_t needed) {
        if (type.size < needed) throw DlmsException(kInvalidSize);
        return type.size - needed;
      };
      std::string text;
      uint32_t rest = 0;
      switch (hint) {
        case DlmsDataStringFormat::ASCII_FORMAT:
          return read_chars(type.size);
        case DlmsDataStringFormat::DATE_TIME_FORMAT:
          rest = fixed(kDateTimeBytes);
          text = read_date_time_text();
          break;
        case DlmsDataStringFormat::DAY_MONTH_FORMAT:
        case DlmsDataStringFormat::HOUR_MINUTE_FORMAT: {
          rest = fixed(2);
          require(2);
          uint8_t first = take();
          uint8_t second = take();
          const char* pattern = hint == DlmsDataStringFormat::DAY_MONTH_FORMAT ? "{:02d}/{:02d}" : "{:02d}:{:02d}";
          text = fmt::format(fmt::runtime(pattern), first, second);
          break;
        }
        default:
          return read_hex_text(type.size, false);
      }
      read_bytes(rest);
      return text;
    }
    case T::STRING:
      return read_chars(type.size);
    case T::UTF8_STRING: {
      const auto bytes = read_bytes(type.size);
      if (!is_utf8(bytes)) throw DlmsParserInternalError();
      return std::string(bytes.begin(), bytes.end());
    }
    case T::TIME: {
      SdkTime t = read_time_fields();
      if (!bytes::time_is_valid(t)) return "hh:mm:ss";
      return fmt::format("{:02d}:{:02d}:{:02d}:{:02d}", t.hour, t.minute, t.second, t.hundredths);
    }
    case T::UINT16:
      return fmt::format("{:01d}", read_raw_u16());
    case T::UINT32:
      if (hint == DlmsDataStringFormat::HEX_FORMAT) return fmt::format("{:01X}", read_raw_u32());
      return fmt::format("{:01d}", read_raw_u32());
    case T::UINT64:
      return fmt::format("{:01d}", read_raw_u64());
  }
  throw DlmsException(kNoSuchType);
}

std::vector<std::string> DlmsParser::read_structure_texts() {
  uint32_t count = read_structure_count();
  std::vector<std::string> texts;
  for (uint32_t i = 0; i < count; ++i) texts.push_back(read_value());
  return texts;
}

DlmsValue DlmsParser::read_value_tree() { return read_value_tree(0); }

DlmsValue DlmsParser::read_value_tree(int depth) {
  if (depth > kMaxNesting) throw DlmsException(kInvalidData);
  DlmsValue node;
  node.type_info = dlms_type_info(read_raw_u8());
  if (node.type_info.size == 0) node.type_info.size = read_length();
  const uint32_t size = node.type_info.size;
  if (node.type_info.type_id == T::ARRAY || node.type_info.type_id == T::STRUCTURE) {
    // Every element takes at least one byte: a count beyond the data is refused
    // before anything is built.
    require_available(size);
    for (uint32_t i = 0; i < size; ++i) node.children.push_back(read_value_tree(depth + 1));
    return node;
  }
  uint32_t content = node.type_info.type_id == T::BITSTRING ? size / 8 + (size % 8 != 0 ? 1 : 0) : size;
  auto bytes = read_bytes(content);
  node.text = join_hex(bytes.data(), bytes.size(), false);
  return node;
}

bool DlmsParser::can_read_value() const {
  DlmsParser copy(*this);
  try {
    copy.read_value_tree();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string DlmsParser::read_number_text() { return fmt::format("{:01d}", read_double_long_unsigned()); }

std::string DlmsParser::read_long_unsigned_scaled_text(uint16_t divisor, const std::string& format) {
  double value = read_long_unsigned();
  return fmt::format(fmt::runtime(format), value / static_cast<double>(divisor));
}

std::string DlmsParser::read_unsigned_scaled_text(uint8_t divisor, const std::string& format) {
  double value = read_unsigned();
  return fmt::format(fmt::runtime(format), value / static_cast<double>(divisor));
}

std::string DlmsParser::read_obis_text() {
  read_tag_direct(kTagOctetString, kInternalMismatch);
  if (read_size() != 6) throw DlmsException(kInvalidSize);
  auto b = read_bytes(6);
  return fmt::format("{:d}.{:d}.{:d}.{:d}.{:d}.{:d}", b[0], b[1], b[2], b[3], b[4], b[5]);
}

std::string DlmsParser::read_raw_u8_text() { return fmt::format("{:01d}", read_raw_u8()); }

// A value byte still to come (truncated data) raises like any other type.
std::string DlmsParser::read_boolean_text() { return read_raw_u8() != 0 ? "true" : "false"; }

std::string DlmsParser::read_chars(uint32_t n) {
  auto bytes = read_bytes(n);
  std::string text;
  for (uint8_t b : bytes) {
    if (b == 0) break;
    text.push_back(static_cast<char>(b));
  }
  return text;
}

std::string DlmsParser::read_hex_text(uint32_t n, bool spaced) {
  auto bytes = read_bytes(n);
  return join_hex(bytes.data(), bytes.size(), spaced);
}

std::string DlmsParser::read_bcd_text(uint32_t n, bool spaced) {
  auto bytes = read_bytes(n);
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (spaced && i > 0) text.push_back(' ');
    text += fmt::format("{:02d}", checked_bcd(bytes[i]));
  }
  return text;
}

std::string DlmsParser::read_date_time_text() {
  SdkDateTime dt = read_date_time_fields();
  std::string time = bytes::time_is_valid(dt.time)
                         ? fmt::format("{:02d}:{:02d}:{:02d}", dt.time.hour, dt.time.minute, dt.time.second)
                         : std::string("hh:mm:ss");
  return date_text_or_placeholder(dt.date) + " " + time;
}

std::string DlmsParser::read_all_hex(bool spaced) {
  std::string text;
  for (;;) {
    text += join_hex(data_.data() + position_, remaining(), spaced);
    position_ = data_.size();
    bool more = !queue_->empty();
    load_next_block();
    if (!more) break;
  }
  return text;
}

}  // namespace sdk::dlms
