#pragma once
// A-XDR reader over the reply data of one request, block by block.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bytes/calendar.h"
#include "dlms/obis.h"
#include "dlms/type_table.h"

namespace sdk::dlms {

enum class DlmsDataStringFormat : uint8_t {
  DEFAULT_FORMAT = 0,
  ASCII_FORMAT = 1,
  HEX_FORMAT = 2,
  DATE_TIME_FORMAT = 3,
  DAY_MONTH_FORMAT = 4,
  HOUR_MINUTE_FORMAT = 5,
};

// One node of a value tree: leaves carry their content as upper-case hex.
struct DlmsValue {
  DlmsTypeInfo type_info;
  std::string text;
  std::vector<DlmsValue> children;
};

// Reads from the current block and joins the unread rest with the next block
// when a value runs across. Every length from the wire is checked against the
// bytes that remain (current data and pending blocks) before it is used:
// running out raises DlmsException code 3, never yields zeros.
class DlmsParser {
 public:
  using SdkDate = bytes::SdkDate;
  using SdkTime = bytes::SdkTime;
  using SdkDateTime = bytes::SdkDateTime;
  // Containers nested deeper than this are refused (code 3): bounds recursion.
  static constexpr int kMaxNesting = 64;

  DlmsParser();
  // Copies the bytes; the parser never keeps a view of the caller's storage.
  DlmsParser(const uint8_t* bytes, uint32_t count);
  // Reads (and removes) the blocks of a queue it shares with its owner, who
  // may append blocks as they arrive.
  explicit DlmsParser(std::shared_ptr<ReplyBlocks> queue);
  DlmsParser(const DlmsParser& other);
  DlmsParser& operator=(const DlmsParser& other);

  void set_blocks(const ReplyBlocks& blocks);
  void load_next_block();
  void require(uint32_t n);
  uint32_t remaining() const { return static_cast<uint32_t>(data_.size() - position_); }
  uint32_t position() const { return static_cast<uint32_t>(position_); }
  bool no_more_blocks() const { return queue_->empty(); }

  // Untagged.
  uint8_t read_raw_u8();
  uint16_t read_raw_u16();
  uint32_t read_raw_u32();
  uint64_t read_raw_u64();
  std::vector<uint8_t> read_bytes(uint32_t n);
  SdkDate read_date_fields();
  SdkTime read_time_fields();
  SdkDateTime read_date_time_fields();
  std::array<uint8_t, 3> read_raw_bcd3();
  uint32_t read_length();
  uint32_t read_size();

  // Tagged.
  bool read_boolean();
  int8_t read_integer();
  int8_t read_integer_direct();
  uint8_t read_unsigned();
  uint8_t read_enum();
  int16_t read_long();
  uint16_t read_long_unsigned();
  uint16_t read_long_unsigned_direct();
  int32_t read_double_long();
  uint32_t read_double_long_unsigned();
  uint32_t read_double_long_unsigned_direct();
  uint64_t read_long64_unsigned();
  std::vector<uint8_t> read_octet_string();
  SdkDate read_date();
  SdkTime read_time();
  SdkDateTime read_date_time();
  SdkDateTime read_date_time_with_deviation();
  void read_bit_string(std::vector<bool>& bits);
  uint32_t read_array_count();
  uint32_t read_structure_count();
  uint32_t read_array_header();
  uint32_t read_structure_header();
  void expect_array(int n);
  void expect_structure(int n);

  // Texts.
  std::string read_value(DlmsDataStringFormat hint = DlmsDataStringFormat::DEFAULT_FORMAT);
  std::string format_value(const DlmsTypeInfo& type, DlmsDataStringFormat hint);
  std::vector<std::string> read_structure_texts();
  DlmsValue read_value_tree();
  bool can_read_value() const;
  std::string read_number_text();
  std::string read_long_unsigned_scaled_text(uint16_t divisor, const std::string& format);
  std::string read_unsigned_scaled_text(uint8_t divisor, const std::string& format);
  std::string read_obis_text();
  std::string read_raw_u8_text();
  std::string read_boolean_text();
  std::string read_chars(uint32_t n);
  std::string read_hex_text(uint32_t n, bool spaced);
  std::string read_bcd_text(uint32_t n, bool spaced);
  std::string read_date_time_text();
  std::string read_all_hex(bool spaced);

 private:
  uint8_t take() { return data_[position_++]; }
  uint64_t available() const;
  void require_available(uint64_t n) const;
  uint8_t read_tag_lookup(const DlmsTypeInfo& expected, bool internal_error_on_mismatch);
  uint8_t read_tag_direct(uint8_t expected, int32_t mismatch_code);
  uint32_t read_length_form(bool strict_size);
  DlmsValue read_value_tree(int depth);

  std::vector<uint8_t> data_;
  std::size_t position_ = 0;
  std::shared_ptr<ReplyBlocks> queue_;  // never null; a copy of a parser gets a copy of the queue
};

}  // namespace sdk::dlms
