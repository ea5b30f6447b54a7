#include "abnt/answers/conversions.h"

#include <fmt/format.h>

#include <utility>

#include "abnt/answers/log_records.h"

namespace sdk::abnt {

std::string bcd_date_text_or_blank(ByteBuffer& buffer) {
  const bytes::SdkDate d = buffer.get_bcd_date();
  if (d.month > 12) throw AbntParserError();
  // Month 0 has no days: any day in it counts as 0, so only year 2000 (the
  // all-zero entry) is blank.
  if (d.month == 0 && d.year == 2000) return "__/__/__";
  if (d.month >= 1 && d.day >= 1 && d.day <= bytes::days_in_month(d.year, d.month)) {
    return fmt::format("{:02d}/{:02d}/{:04d}", d.day, d.month, d.year);
  }
  throw AbntParserError();
}

namespace {

[[noreturn]] void refuse() { throw AbntParserError(); }

int32_t in_set(uint8_t x, std::initializer_list<uint8_t> set) {
  for (uint8_t member : set) {
    if (x == member) return 0;
  }
  return 1;
}

int32_t kept_up_to(uint8_t x, uint8_t max) {
  if (x > max) refuse();
  return x;
}

}  // namespace

int32_t abnt_enabled_disabled_code(uint8_t x) { return x <= 1 ? x : 2; }

int32_t abnt_flag_to_enabled_disabled(uint8_t x) {
  if (x == 1) return 0;
  if (x == 0) return 1;
  return 2;
}

int32_t abnt_magnitude_code(uint8_t x, uint8_t order_flag) {
  if (x >= 0x01 && x <= 0x06) return x;
  if (x == 0x08) return 7;
  if (x == 0x09) return 8;
  if (x >= 0x10 && x <= 0x16) return x - 0x10 + 9;
  // The order flag says which of the two triplets comes first.
  const int32_t first = order_flag == 1 ? 16 : 19;
  const int32_t second = order_flag == 1 ? 19 : 16;
  if (x >= 0x17 && x <= 0x19) return first + (x - 0x17);
  if (x >= 0x20 && x <= 0x22) return second + (x - 0x20);
  if (x >= 0x23 && x <= 0x29) return x - 0x23 + 22;
  if (x >= 0x30 && x <= 0x39) return x - 0x30 + 29;
  if (x == 0x40) return 39;
  if (x == 0x41) return 40;
  if (x == 0x99) return 41;
  return 0;
}

int32_t abnt_reactive_code_a(uint8_t x) {
  if (x == 0x12) return 4;
  if (x == 0x52) return 2;
  return 5;
}

int32_t abnt_reactive_code_b(uint8_t x) { return x == 0x52 ? 3 : 5; }
int32_t abnt_small_code(uint8_t x) { return x >= 1 && x <= 3 ? x : 0; }
int32_t abnt_manufacturer_code(uint8_t x) { return x >= 1 && x <= 9 ? x : 0; }

int32_t abnt_doubling_code(uint8_t x) {
  if (x == 1) return 2;
  if (x == 2) return 4;
  return 0;
}

int32_t abnt_zero_flag(uint8_t x) { return x == 0 ? 1 : 0; }
int32_t abnt_energy_mode_code(uint8_t x) { return x >= 1 && x <= 3 ? x : 0; }

int32_t abnt_key_selector_code(uint8_t x) {
  if (x < 1 || x > 4) throw TolmThsErrorInvalidKeySelectorEnumException();
  return x;
}

int32_t abnt_binary_code(uint8_t x) { return kept_up_to(x, 1); }

int32_t abnt_inverted_binary_code(uint8_t x) { return 1 - kept_up_to(x, 1); }

int32_t abnt_binary_code_plus_one(uint8_t x) { return kept_up_to(x, 1) + 1; }

int32_t abnt_reactive_tax_code(uint8_t x) {
  switch (x) {
    case 0x00:
      return 0;
    case 0x12:
      return 1;
    case 0x52:
      return 2;
    case 0x16:
      return 3;
    default:
      refuse();
  }
}

int32_t abnt_digit_code(uint8_t x) { return kept_up_to(x, 7); }

int32_t abnt_segments_operation_code(uint8_t x) {
  static constexpr int32_t kModes[8] = {0, 2, 1, 2, 3, 4, 3, 4};
  return kModes[kept_up_to(x, 7)];
}

int32_t abnt_synchronism_code(uint8_t x) { return kept_up_to(x, 4); }
int32_t abnt_tariff_execution_code(uint8_t x) { return kept_up_to(x, 4) + 1; }

int32_t abnt_division_by_100_code(uint8_t x) {
  static constexpr int32_t kCodes[3] = {0, 2, 3};
  return kCodes[kept_up_to(x, 2)];
}

int32_t abnt_code_0_to_3(uint8_t x) { return kept_up_to(x, 3); }
int32_t abnt_code_0_to_4(uint8_t x) { return kept_up_to(x, 4); }
int32_t abnt_code_0_to_2(uint8_t x) { return kept_up_to(x, 2); }

int32_t abnt_code_not_6_or_7(uint8_t x) { return in_set(x, {6, 7}); }
int32_t abnt_code_not_2_or_3(uint8_t x) { return in_set(x, {2, 3}); }
int32_t abnt_code_not_5_or_7(uint8_t x) { return in_set(x, {5, 7}); }
int32_t abnt_code_not_1_or_3(uint8_t x) { return in_set(x, {1, 3}); }
int32_t abnt_code_not_8(uint8_t x) { return in_set(x, {8}); }
int32_t abnt_code_not_odd_or_8(uint8_t x) { return in_set(x, {1, 3, 5, 7, 8}); }
int32_t abnt_code_not_4_to_8(uint8_t x) { return in_set(x, {4, 5, 6, 7, 8}); }

namespace {
std::string text_of(int32_t code, std::initializer_list<const char*> texts) {
  if (code < 0 || static_cast<std::size_t>(code) >= texts.size()) return "INVALID_VALUE";
  return *(texts.begin() + code);
}
}  // namespace

std::string enabled_disabled_text(int32_t code) { return text_of(code, {"ENABLED", "DISABLED"}); }
std::string active_inactive_text(int32_t code) { return text_of(code, {"ACTIVE", "INACTIVE"}); }

std::string direction_text(int32_t code) {
  if (code == 1) return "UNIDIRECTIONAL";
  if (code == 2 || code == 3) return "BIDIRECTIONAL";
  return "INVALID_VALUE";
}

std::string segments_operation_mode_text(int32_t code) {
  return text_of(code, {"UNDEFINED_OPERATION", "ONLY_OFF_PEAK", "PEAK_AND_OFF_PEAK", "OFF_PEAK_AND_RESERVED",
                        "PEAK_OFF_PEAK_AND_RESERVED"});
}

std::string time_segments_count_text(int32_t code) {
  // A meter that leaves the count at 0 works with three segments.
  static constexpr const char* kTexts[5] = {"3", "1", "2", "3", "4"};
  if (code < 0 || code > 4) refuse();
  return kTexts[code];
}

std::string change_origin_text(uint32_t reader_number) {
  switch (reader_number) {
    case 0x999997:
      return "AUTOMATIC_CHANGE";
    case 0x999998:
      return "CHANGE_BY_SYNC_LINE";
    case 0x999999:
      return "CHANGE_BY_BUTTON";
    default:
      break;
  }
  if (reader_number >= 0x000001 && reader_number <= 0x999990) return fmt::format("{:06X}", reader_number);
  return "INVALID_READER_NUMBER";
}

void add_change_log_entry(Cmd28& log, uint8_t code, int32_t kind, std::string changer, std::string time,
                          std::string date) {
  log.abnt_changes.push_back(
      ChangeLogEntry{fmt::format("{:02X}", code), kind, std::move(changer), std::move(time), std::move(date)});
}

void add_change_log_entry_16(Cmd28& log, uint16_t code, int32_t kind, std::string changer, std::string time,
                             std::string date) {
  log.extended_changes.push_back(
      ChangeLogEntry{fmt::format("{:02X}", code), kind, std::move(changer), std::move(time), std::move(date)});
}

namespace {
std::tm local_tm(std::time_t now) {
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm;
}
}  // namespace

utils::SdkDateTime current_date_time(std::time_t now) {
  const std::tm tm = local_tm(now);
  return utils::make_date_time(static_cast<uint16_t>(tm.tm_year + 1900), static_cast<uint8_t>(tm.tm_mon + 1),
                               static_cast<uint8_t>(tm.tm_mday), static_cast<uint8_t>(tm.tm_hour),
                               static_cast<uint8_t>(tm.tm_min), static_cast<uint8_t>(tm.tm_sec), 0);
}

std::array<uint8_t, 4> current_date_bcd(std::time_t now) {
  const utils::SdkDate d = current_date_time(now).date;
  // 1970-01-01 was a Thursday: (days + 4) % 7 counts from Sunday = 0.
  const uint32_t days = utils::date_to_epoch_seconds(d) / 86400u;
  return {utils::uint8_to_bcd(d.day), utils::uint8_to_bcd(d.month),
          utils::uint8_to_bcd(static_cast<uint8_t>(d.year % 100)), static_cast<uint8_t>((days + 4) % 7 + 1)};
}

std::array<uint8_t, 3> current_time_bcd(std::time_t now) {
  const utils::SdkTime t = current_date_time(now).time;
  return {utils::uint8_to_bcd(t.hour), utils::uint8_to_bcd(t.minute), utils::uint8_to_bcd(t.second)};
}

std::string current_date_text(std::time_t now) {
  const utils::SdkDate d = current_date_time(now).date;
  return fmt::format("{:02d}/{:02d}/{:04d}", d.day, d.month, d.year);
}

std::string current_clock_text(std::time_t now) {
  const utils::SdkTime t = current_date_time(now).time;
  return fmt::format("{:02d}:{:02d}:{:02d}", t.hour, t.minute, t.second);
}

std::string current_date_time_text(std::time_t now) {
  const utils::SdkDateTime dt = current_date_time(now);
  return fmt::format("{:02d}:{:02d}:{:02d} {:02d}/{:02d}/{:04d}", dt.time.hour, dt.time.minute, dt.time.second,
                     dt.date.day, dt.date.month, dt.date.year);
}

}  // namespace sdk::abnt
