#include "dlms/tables/selvanto_ng_alarms.h"

#include <stdexcept>

#include "dlms/tables/selvanto_ng_exceptions.h"

namespace sdk::selvanto_ng {
namespace {

using dlms::DlmsDataStringFormat;
using dlms::DlmsParser;

enum class AlarmDecoder {
  kCpuAddress,
  kMmAddress,
  kRcAddress,
  kDoorState,
  kDateTimeCpu,
  kDateTimeRc,
  kFlags,
  kFirmwareAfter,
  kFirmwareBefore,
  kTemperature,
};

struct AlarmRow {
  uint16_t id;
  const char* name;
  bool has_group;  // the two date-time change rows carry an empty list
  int32_t group;
  uint8_t status_byte;
  uint8_t bit;
  uint8_t event_code;
  AlarmDecoder decoder;
};

#include "dlms/tables/alarm_rows.inc"

AlarmParameterDecoder decoder_of(AlarmDecoder which) {
  switch (which) {
    case AlarmDecoder::kCpuAddress:
      return decode_cpu_address;
    case AlarmDecoder::kMmAddress:
      return decode_mm_address;
    case AlarmDecoder::kRcAddress:
      return decode_rc_address;
    case AlarmDecoder::kDoorState:
      return decode_door_state;
    case AlarmDecoder::kDateTimeCpu:
      return decode_cpu_date_time;
    case AlarmDecoder::kDateTimeRc:
      return decode_rc_date_time;
    case AlarmDecoder::kFlags:
      return decode_flags;
    case AlarmDecoder::kFirmwareAfter:
      return decode_firmware_after;
    case AlarmDecoder::kFirmwareBefore:
      return decode_firmware_before;
    case AlarmDecoder::kTemperature:
      return decode_temperature;
  }
  return decode_cpu_address;
}

std::vector<SelvantoNgAlarm> make_alarms() {
  std::vector<SelvantoNgAlarm> alarms;
  alarms.reserve(std::size(kAlarmRows));
  for (const auto& row : kAlarmRows) {
    std::vector<int32_t> groups;
    if (row.has_group) groups.push_back(row.group);
    alarms.push_back({row.id, row.name, groups, row.status_byte, row.bit, row.event_code, decoder_of(row.decoder)});
  }
  return alarms;
}

[[noreturn]] void throw_reason(SelvantoNgExceptionReason reason) {
  throw SelvantoNgExceptions(kSelvantoNgKind, reason);
}

const SelvantoNgAlarm* first_row_at(uint8_t status_byte, uint8_t bit) {
  for (const auto& alarm : dlms_event_descriptions()) {
    if (alarm.status_byte == status_byte && alarm.bit == bit) return &alarm;
  }
  return nullptr;
}

const SelvantoNgAlarm& first_row_of(uint8_t group, std::size_t index) {
  for (const auto& alarm : dlms_event_descriptions()) {
    if (alarm.group() == group && alarm.index() == index) return alarm;
  }
  throw_reason(SelvantoNgExceptionReason::ALARM_NOT_FOUND);
}

template <std::size_t N>
void write_group(const std::array<std::optional<bool>, N>& flags, uint8_t group, std::vector<uint8_t>& status) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!flags[i].has_value()) continue;  // absent flags keep the bits read from the meter
    const SelvantoNgAlarm& row = first_row_of(group, i);
    // Rows number their bytes from 1; a row pointing outside the 32 bytes
    // would be a table fault, refused rather than written past the vector.
    if (row.status_byte == 0 || row.status_byte > status.size()) {
      throw_reason(SelvantoNgExceptionReason::ALARM_NOT_FOUND);
    }
    uint8_t& byte = status[row.status_byte - 1u];
    const auto mask = static_cast<uint8_t>(1u << row.bit);
    byte = *flags[i] ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
  }
}

std::string address_text(DlmsParser& parser) { return parser.read_value(DlmsDataStringFormat::ASCII_FORMAT); }

AlarmParameters address_then(DlmsParser& parser, const char* address_key, const char* value_key,
                             DlmsDataStringFormat format) {
  parser.expect_structure(2);
  AlarmParameters params;
  params.emplace(address_key, address_text(parser));
  params[value_key] = parser.read_value(format);
  return params;
}

}  // namespace

const std::vector<SelvantoNgAlarm>& dlms_event_descriptions() {
  static const std::vector<SelvantoNgAlarm> alarms = make_alarms();
  return alarms;
}

SelvantoNgAlarm find_alarm_by_event_code(uint8_t event_code) {
  for (const auto& alarm : dlms_event_descriptions()) {
    if (alarm.event_code == event_code) return alarm;
  }
  throw_reason(SelvantoNgExceptionReason::ALARM_NOT_FOUND);
}

std::string alarm_name_of_id(uint16_t id) {
  const auto group = static_cast<uint8_t>(id >> 8);
  const auto index = static_cast<uint8_t>(id & 0xFF);
  for (const auto& alarm : dlms_event_descriptions()) {
    if (alarm.group() != group) continue;
    if ((group == 0 || group == 1) && alarm.index() != index) continue;
    return alarm.name;
  }
  throw_reason(SelvantoNgExceptionReason::UNKNOWN_ALARM_NAME);
}

uint16_t alarm_id_of_name(const std::string& name) {
  for (const auto& alarm : dlms_event_descriptions()) {
    if (alarm.name == name) return alarm.id;
  }
  throw_reason(SelvantoNgExceptionReason::UNKNOWN_ALARM_NAME);
}

void alarm_flags_from_status_bytes(SelvantoNgAlarmFlags& flags, const std::vector<uint8_t>& status) {
  for (std::size_t i = 0; i < status.size() && i < 255; ++i) {
    for (uint8_t j = 0; j < 8; ++j) {
      const SelvantoNgAlarm* row = first_row_at(static_cast<uint8_t>(i + 1), j);
      if (row == nullptr) continue;
      const bool set = (status[i] >> j) & 1u;
      if (row->group() == 1) {
        flags.group1.at(row->index()) = set;
      } else if (row->group() == 0) {
        flags.group0.at(row->index()) = set;
      }
    }
  }
}

void alarm_status_bytes_from_flags(const SelvantoNgAlarmFlags& flags, std::vector<uint8_t>& status) {
  status.resize(kAlarmStatusBytes, 0);
  write_group(flags.group0, 0, status);
  write_group(flags.group1, 1, status);
}

void set_alarm_flag_group0(SelvantoNgAlarmFlags& flags, std::size_t index, bool value) {
  flags.group0.at(index) = value;
}
void set_alarm_flag_group1(SelvantoNgAlarmFlags& flags, std::size_t index, bool value) {
  flags.group1.at(index) = value;
}

AlarmParameters decode_cpu_address(DlmsParser& parser) { return {{"CPU_ADDRESS", address_text(parser)}}; }
AlarmParameters decode_mm_address(DlmsParser& parser) { return {{"MM_ADDRESS", address_text(parser)}}; }
AlarmParameters decode_rc_address(DlmsParser& parser) { return {{"RC_ADDRESS", address_text(parser)}}; }

AlarmParameters decode_door_state(DlmsParser& parser) {
  parser.expect_structure(2);
  AlarmParameters params;
  params.emplace("CPU_ADDRESS", address_text(parser));
  params["DOOR_STATE"] = parser.read_unsigned() == 1 ? "OPEN" : "CLOSE";
  return params;
}

AlarmParameters decode_cpu_date_time(DlmsParser& parser) {
  return address_then(parser, "CPU_ADDRESS", "DATE_TIME", DlmsDataStringFormat::DATE_TIME_FORMAT);
}

AlarmParameters decode_rc_date_time(DlmsParser& parser) {
  return address_then(parser, "RC_ADDRESS", "DATE_TIME", DlmsDataStringFormat::DATE_TIME_FORMAT);
}

AlarmParameters decode_flags(DlmsParser& parser) {
  parser.expect_structure(3);
  AlarmParameters params;
  params.emplace("CPU_ADDRESS", address_text(parser));
  params["FLAG_BEFORE"] = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  params["FLAG_AFTER"] = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  return params;
}

AlarmParameters decode_firmware_after(DlmsParser& parser) {
  return address_then(parser, "CPU_ADDRESS", "FIRMWARE_VERSION_AFTER_UPDATE", DlmsDataStringFormat::DEFAULT_FORMAT);
}

AlarmParameters decode_firmware_before(DlmsParser& parser) {
  return address_then(parser, "CPU_ADDRESS", "FIRMWARE_VERSION_BEFORE_UPDATE", DlmsDataStringFormat::DEFAULT_FORMAT);
}

AlarmParameters decode_temperature(DlmsParser& parser) {
  return address_then(parser, "CPU_ADDRESS", "TEMPERATURE", DlmsDataStringFormat::DEFAULT_FORMAT);
}

}  // namespace sdk::selvanto_ng
