// Energy fault log (0x25) and configuration change log (0x28).
#include <algorithm>
#include <array>
#include <vector>

#include "abnt/answers/abnt14522.h"
#include "abnt/answers/conversions.h"
#include "abnt/answers/reader_fields.h"
#include "utils/date_time_text.h"

namespace sdk::abnt {

namespace {

// Change-log kinds of the ABNT commands; any other non-zero code gives 26.
int32_t abnt_change_kind(uint8_t code) {
  static constexpr uint8_t kCodes[] = {0x12, 0x20, 0x29, 0x30, 0x31, 0x32, 0x33, 0x35, 0x36, 0x38, 0x53, 0x55, 0x63,
                                       0x64, 0x65, 0x66, 0x67, 0x75, 0x76, 0x77, 0x78, 0x79, 0x81, 0x87, 0x90, 0x95};
  const auto* found = std::find(std::begin(kCodes), std::end(kCodes), code);
  return found == std::end(kCodes) ? 26 : static_cast<int32_t>(found - std::begin(kCodes));
}

// Change-log kinds of the extended-command sub-codes; any other gives 14.
int32_t extended_change_kind(uint8_t code) {
  static constexpr uint8_t kCodes[] = {0x4C, 0x66, 0x67, 0x69, 0x7F, 0x90, 0x91,
                                       0x96, 0x97, 0xB1, 0xBC, 0xC8, 0xCA, 0x32};
  const auto* found = std::find(std::begin(kCodes), std::end(kCodes), code);
  return found == std::end(kCodes) ? 14 : static_cast<int32_t>(found - std::begin(kCodes));
}

// A change-log entry is its code byte, then (for a non-zero code) the reader
// number, time and date, then 9 bytes that are not read.
constexpr std::size_t kEntryFields = 9;
constexpr std::size_t kEntryTail = 9;

// The second list's walk may start an entry a few bytes before the end of
// the frame: the fields past the end read as zero.
std::array<uint8_t, kEntryFields> take_entry_fields(ByteBuffer& r) {
  std::array<uint8_t, kEntryFields> fields{};
  const std::size_t available = std::min<std::size_t>(r.remaining(), kEntryFields);
  const std::vector<uint8_t> bytes = r.get_bytes(available);
  std::copy(bytes.begin(), bytes.end(), fields.begin());
  return fields;
}

template <typename Append>
void walk_change_list(ByteBuffer& r, std::size_t while_more_than, int32_t (*kind_of)(uint8_t), Append append) {
  while (r.remaining() > while_more_than) {
    const uint8_t code = r.get_u8();
    if (code != 0) {
      const auto fields = take_entry_fields(r);
      ByteBuffer entry(fields.data(), fields.size());
      const uint32_t reader_number = entry.get_u24_be();
      std::string time = entry.get_time_text();
      std::string date = entry.get_date_text();
      append(code, kind_of(code), change_origin_text(reader_number), std::move(time), std::move(date));
    }
    r.skip(kEntryTail);
  }
}

}  // namespace

Cmd25 Abnt14522::execute_cmd25(ByteBuffer r) {
  detail::skip_serial(r);
  Cmd25 c;
  while (r.remaining() > 2) {
    const utils::SdkDateTime begin = r.get_date_time();
    const utils::SdkDateTime end = r.get_date_time();
    if (!utils::date_time_is_valid(begin) || !utils::date_time_is_valid(end)) continue;
    c.begins.push_back(utils::date_time_text(begin, false));
    c.ends.push_back(utils::date_time_text(end, false));
    c.durations_s.push_back(utils::seconds_between(begin, end));
  }
  return c;
}

Cmd28 Abnt14522::execute_cmd28(ByteBuffer r) {
  detail::skip_serial(r);
  Cmd28 c;
  // ABNT-command changes while more than 100 bytes remain, then
  // extended-command changes to the end of the frame.
  walk_change_list(r, 100, abnt_change_kind,
                   [&c](uint8_t code, int32_t kind, std::string changer, std::string time, std::string date) {
                     add_change_log_entry(c, code, kind, std::move(changer), std::move(time), std::move(date));
                   });
  walk_change_list(r, 3, extended_change_kind,
                   [&c](uint8_t code, int32_t kind, std::string changer, std::string time, std::string date) {
                     add_change_log_entry_16(c, code, kind, std::move(changer), std::move(time), std::move(date));
                   });
  return c;
}

}  // namespace sdk::abnt
