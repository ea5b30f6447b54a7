#pragma once
// The meters' permanent change log, decoded. Each row of a change-log profile
// holds a capture time and a change value: upper-case hex text whose first 18
// characters name the COSEM attribute that changed (class id, logical name,
// attribute index) and whose rest, the payload, carries who changed it,
// whether the row holds the old or the new value, and the value itself.
//
// The key picks a record kind (two sets: V1 for the plain change-log reading,
// V2 for the paged one and the meter-information report); the kind cuts the
// payload at fixed character positions into named texts. The families that
// keep such a log differ only in a few texts, given as ChangeLogTexts.
//
// Every position is checked before it is read: a field that starts beyond
// the payload raises std::out_of_range, a field that is not hexadecimal the
// hex readers' errors; no record is produced then. An unknown key is no
// failure: it gives the empty record of the unknown kind.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controller/dlms_kit/code_maps.h"

namespace tvx::dlms_kit {

struct PermanentLogItem {
  std::int32_t id = 0;  // the item's internal code (DATE_TIME_DATA 2 ... USER_OUTPUT_TYPE 121)
  std::string text;
};

// One decoded change: user (eight hex characters as received), type (0 no
// value, 1 old value, 2 new value), command (1..31, 0 unknown) and the items
// in the order the kind adds them.
struct PermanentLogContext {
  std::string user;
  std::int32_t type = 0;
  std::int32_t command = 0;
  std::vector<PermanentLogItem> items;
};

enum class ChangeLogVersion : std::uint8_t { V1, V2 };

// What a family's firmware-upgrade record carries.
enum class FirmwareUpgradeItem : std::uint8_t {
  ImageBlockSize,      // item 65: the 32-bit block size, decimal
  OldFirmwareVersion,  // item 123: six bytes of the version as text
};

struct ChangeLogTexts {
  const char* unknown_turn;            // a daily-table tariff outside 1..4
  const char* unknown_week_day_table;  // a week-table day outside "01".."08"
  FirmwareUpgradeItem firmware_upgrade;
  std::int32_t highest_item_code;  // the last item code the family's reply enum names
};
inline constexpr ChangeLogTexts kJvx330ChangeLogTexts{"UNKNOWN_JVX_330_TURN", "UNKNOWN_JVX_330_DAY_TABLE",
                                                      FirmwareUpgradeItem::ImageBlockSize, 121};
inline constexpr ChangeLogTexts kTolmNgChangeLogTexts{"UNKNOWN_TOLM_NG_TURN", "UNKNOWN_TOLM_NG_DAY_TABLE",
                                                      FirmwareUpgradeItem::OldFirmwareVersion, 123};

inline constexpr std::size_t kChangeLogKeyCharacters = 18;

// The name of the kind a key selects in a set ("ClearAll", "HolidaysLogV2",
// "UnknownLog" ...). Keys are compared as exact text (case-sensitive).
std::string_view permanent_log_kind_name(const std::string& key, ChangeLogVersion version);

// The record of one change value's key and payload.
std::shared_ptr<const PermanentLogContext> make_permanent_log_record(const std::string& key, const std::string& payload,
                                                                     ChangeLogVersion version,
                                                                     const ChangeLogTexts& texts);

// One row of a change-log profile: the capture time as "DD/MM/YYYY hh:mm:ss"
// and the decoded record.
struct PermanentChangeLogEntry {
  std::string date_time;
  std::shared_ptr<const PermanentLogContext> record;
};

// Column 0 (hex of a DLMS date-time) and column 1 (the change value, split
// after its key; a value shorter than a key is an unknown key). Columns after
// the second are ignored; a row of fewer than two columns raises
// std::out_of_range.
PermanentChangeLogEntry decode_change_log_row(const std::vector<std::string>& row, ChangeLogVersion version,
                                              const ChangeLogTexts& texts);

// Every row in order. V1 skips rows of fewer than two columns; V2 refuses them
// (std::out_of_range) before anything is appended.
void append_permanent_change_log_records(const std::vector<std::vector<std::string>>& rows, ChangeLogVersion version,
                                         const ChangeLogTexts& texts, std::vector<PermanentChangeLogEntry>& out);

// Reply enum numbers of a record: type 0, 1, 2 -> 1, 2, 3 (else 0); item
// 2..101 -> 1..100, 103..highest -> 101.. (else 0, item 102 included); the
// command by permanent_log_command_to_proto.
std::int32_t permanent_log_type_to_proto(std::int32_t type);
std::int32_t permanent_log_item_to_proto(std::int32_t code, const ChangeLogTexts& texts);

// One entry into any family's change-log message (`date_time`, `user`,
// `type`, `command_name`, repeated `command_infos` {`command_info_name`,
// `command_info`}).
template <typename EntryMessage>
void fill_permanent_change_log_entry(const PermanentChangeLogEntry& entry, const ChangeLogTexts& texts,
                                     EntryMessage* out) {
  const PermanentLogContext& record = *entry.record;
  out->set_date_time(entry.date_time);
  out->set_user(record.user);
  out->set_type(static_cast<decltype(out->type())>(permanent_log_type_to_proto(record.type)));
  out->set_command_name(static_cast<decltype(out->command_name())>(permanent_log_command_to_proto(record.command)));
  for (const auto& item : record.items) {
    auto* info = out->add_command_infos();
    info->set_command_info_name(
        static_cast<decltype(info->command_info_name())>(permanent_log_item_to_proto(item.id, texts)));
    info->set_command_info(item.text);
  }
}

// Texts of the records that the families' reports reuse.
std::string user_output_type_text(const std::string& decimal_code);  // "0" DISABLED ... "6" MIXED DELTA
std::string reactive_interval_text(std::uint32_t minutes);           // 30, 60, 120, else UNKNOWN
// The characters whose codes a hex text spells, blanks ignored; an odd count,
// a character that is not a hex digit or nothing at all gives the empty text.
std::string hex_pairs_to_text(const std::string& hex);

}  // namespace tvx::dlms_kit
