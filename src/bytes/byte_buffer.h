#pragma once
// Texts read through the byte cursor: decimal, hex, BCD and date texts in
// the fixed forms the replies show. Each reads its field with the cursor's
// checks (ByteBufferUnderflow, position unchanged) and formats it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bytes/byte_cursor.h"

namespace sdk {

class ByteBuffer : public ByteCursor {
 public:
  using ByteCursor::ByteCursor;

  // ---- texts ----
  std::string get_u8_text();
  std::string get_u8_hex();
  std::string get_u8_plain_text();
  std::string get_u8_hex_compact();
  std::string get_u16_text();
  std::string get_u16_le_text();
  std::string get_u16_hex();
  std::string get_u16_plain_text();
  std::string get_u24_text();
  std::string get_u24_hex();
  std::string get_u24_hex_compact();
  std::string get_u32_text();
  std::string get_u32_hex();
  std::string get_u32_le_hex();
  std::string get_u40_hex();
  std::string get_u40_hex_compact();
  std::string get_u40_hex8();
  std::string get_u48_hex_compact();
  std::string get_u64_text();
  std::string get_u64_plain_text();
  std::string get_u64_hex_text();
  std::string get_float_le_text();
  std::string get_double_le_text();
  std::string get_bcd_u8_text();
  std::string get_bcd_u16_text();
  std::string get_bcd_u24_text();
  std::string get_bcd32_dec();
  std::string get_bcd16_milli_text();
  std::string get_bcd16_deci_text();
  std::string get_bcd24_milli_text();
  std::string get_day_month_text();
  std::string get_hour_minute_text();
  std::string get_time_text();      // hour, minute, second
  std::string get_bcd_time_text();  // second, minute, hour
  std::string get_date_text();      // day, month, year
  std::string get_bcd_date_text() { return get_date_text(); }
  std::string get_bcd_date_ymd_text();
  std::string get_date_time_text();
  std::string get_epoch_date_time_text();
  // n cut to the bytes remaining.
  std::string get_hex_text(std::size_t n);
  // Exactly n bytes.
  std::string get_hex_text_n(std::size_t n);
  std::string get_hex_string(std::size_t n) { return get_hex_text_n(n); }
};

}  // namespace sdk
