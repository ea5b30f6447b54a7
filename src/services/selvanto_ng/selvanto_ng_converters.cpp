#include "services/selvanto_ng/selvanto_ng_converters.h"

#include <fmt/core.h>

#include <initializer_list>
#include <limits>

#include "controller/dlms_kit/date_time_fillers_numeric.h"
#include "dlms/dlms_exception.h"
#include "dlms/tables/selvanto_ng_alarms.h"
#include "dlms/tables/selvanto_ng_exceptions.h"
#include "utils/date_time_text.h"
#include "utils/number_text.h"

namespace tvx::selvanto_ng {
namespace {

using sdk::selvanto_ng::SelvantoNgExceptionReason;
using sdk::selvanto_ng::SelvantoNgExceptions;

struct Pair {
  std::int32_t from;
  std::int32_t to;
};

std::int32_t mapped(std::int32_t value, std::initializer_list<Pair> pairs, std::int32_t otherwise = 0) {
  for (const auto& pair : pairs) {
    if (pair.from == value) return pair.to;
  }
  return otherwise;
}

[[noreturn]] void refuse(SelvantoNgExceptionReason reason) {
  throw SelvantoNgExceptions(sdk::selvanto_ng::kSelvantoNgKind, reason);
}

std::int32_t mapped_or_refused(std::int32_t value, std::initializer_list<Pair> pairs,
                               SelvantoNgExceptionReason reason) {
  for (const auto& pair : pairs) {
    if (pair.from == value) return pair.to;
  }
  refuse(reason);
}

std::uint8_t byte_of(const std::string& text) { return sdk::utils::string_to_uint8(text, 0xFF, 0); }

// The date part of a request; any failure of the parse is the request's
// invalid date.
sdk::utils::SdkDate parsed_date(const std::string& day, const std::string& month, const std::string& year) {
  try {
    return sdk::utils::make_date(sdk::utils::string_to_uint16(year), byte_of(month), byte_of(day));
  } catch (const std::exception&) {
    refuse(SelvantoNgExceptionReason::INVALID_DATE_SELECTED);
  }
}

constexpr std::int32_t kMillisecondsCode = 234;
constexpr std::int32_t kSecondsCode = 235;
constexpr std::uint64_t kMillisecondsPerDay = 86400000;

// Milliseconds of a column's text; a count no duration can hold is the
// unit's bad value.
std::uint64_t duration_ms(const std::string& text, std::uint64_t factor) {
  std::uint64_t count = 0;
  try {
    count = sdk::utils::string_to_uint64(text);
  } catch (const std::exception&) {
    throw sdk::dlms::DlmsParserInternalError();
  }
  if (count > std::numeric_limits<std::uint64_t>::max() / factor) throw sdk::dlms::DlmsParserInternalError();
  const std::uint64_t ms = count * factor;
  if (ms / kMillisecondsPerDay > std::numeric_limits<std::uint16_t>::max()) {
    throw sdk::dlms::DlmsParserInternalError();
  }
  return ms;
}

void append_interruption(VoltageInterruptionData* reply,
                         const std::vector<sdk::dlms::special_cmd::CaptureObjCtx>& columns,
                         const std::vector<std::string>& values, std::uint64_t factor) {
  auto* record = reply->add_data();
  for (std::size_t t = 0; t < columns.size(); ++t) {
    auto* value = record->add_values();
    value->set_value(values.at(t));
    value->set_channel_number(static_cast<std::uint32_t>(t + 1));
    const std::int32_t code = columns[t].id;
    if (code != kMillisecondsCode && code != kSecondsCode) continue;
    const auto parts = sdk::utils::split_duration_ms(duration_ms(values[t], factor));
    auto* duration = value->mutable_duration();
    duration->set_day(fmt::format("{:02d}", parts.days));
    duration->set_hour(fmt::format("{:02d}", parts.hours));
    duration->set_minute(fmt::format("{:02d}", parts.minutes));
    duration->set_second(fmt::format("{:02d}", parts.seconds));
    duration->set_milliseconds(fmt::format("{:02d}", parts.milliseconds));
  }
}

google::protobuf::Map<std::string, sdk::EnabledDisabledProto>* event_map(Events* out, std::size_t group) {
  switch (group) {
    case 0:
      return out->mutable_standard_event();
    case 1:
      return out->mutable_fraud_event();
    case 2:
      return out->mutable_relay_event();
    default:
      return out->mutable_electric_grid_event();
  }
}

}  // namespace

std::int32_t auxiliary_led_operation_to_grpc(std::int32_t code) {
  return mapped(code, {{0, 1}, {1, 2}, {2, 3}, {3, 4}});
}
std::int32_t auxiliary_led_operation_from_grpc(std::int32_t value) {
  return mapped(value, {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, 4);
}
std::int32_t leds_reactive_relay_from_grpc(std::int32_t value) { return mapped(value, {{1, 0}, {2, 1}}, 2); }
std::int32_t register_mode_to_grpc(std::int32_t code) { return mapped(code, {{3, 1}, {66, 2}}); }
std::int32_t register_mode_from_grpc(std::int32_t value) {
  return mapped_or_refused(value, {{1, 3}, {2, 66}}, SelvantoNgExceptionReason::INVALID_REGISTER_MODE_TYPE);
}
std::int32_t meter_type_phases_to_grpc(std::int32_t code) { return mapped(code, {{0, 1}, {1, 2}, {2, 3}}); }
std::int32_t info_meter_to_grpc(std::int32_t code) {
  return mapped(code, {{0, 1}, {1, 2}, {2, 3}, {4, 4}, {8, 5}, {16, 6}});
}
std::int32_t exit_status_to_grpc(std::int32_t code) { return mapped(code, {{0, 1}, {1, 2}}); }
std::int32_t vip_user_to_grpc(std::int32_t code) { return mapped(code, {{0, 1}, {4, 2}}); }
std::int32_t reason_to_disconnection_to_grpc(std::int32_t code) {
  return mapped(code, {{0, 1},
                       {3, 2},
                       {7, 3},
                       {8, 4},
                       {9, 5},
                       {12, 6},
                       {13, 7},
                       {17, 8},
                       {19, 9},
                       {20, 10},
                       {21, 11},
                       {114, 12},
                       {153, 13},
                       {155, 14}});
}
std::int32_t disconnect_reason_to_grpc(std::int32_t code) {
  return mapped(code, {{0, 1},
                       {3, 2},
                       {7, 3},
                       {8, 4},
                       {9, 5},
                       {12, 6},
                       {13, 7},
                       {17, 8},
                       {20, 9},
                       {21, 10},
                       {32, 11},
                       {114, 12},
                       {167, 13}});
}
std::int32_t day_turn_to_grpc(std::int32_t code) { return code >= 1 && code <= 8 ? code : 0; }
std::int32_t energy_registers_reading_type_from_grpc(std::int32_t value) {
  return mapped_or_refused(value, {{1, 1}, {2, 2}, {3, 3}},
                           SelvantoNgExceptionReason::INVALID_ENERGY_REGISTERS_READING_TYPE);
}
std::int32_t load_profile_group_from_grpc(std::int32_t value) {
  return mapped_or_refused(value, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}},
                           SelvantoNgExceptionReason::INVALID_LOAD_PROFILE_GROUP);
}
std::int32_t relay_status_communication_to_grpc(std::int32_t code) { return code >= 1 && code <= 8 ? code + 2 : 0; }

void fill_date_time_proto(const sdk::utils::SdkDateTime& value, sdk::DateTimeProto* out) {
  dlms_kit::fill_numeric_date_time_proto(value, out);
}

sdk::utils::SdkDateTime date_time_from_grpc(const sdk::DateTimeProto& value) {
  const sdk::utils::SdkDate date = parsed_date(value.date().day(), value.date().month(), value.date().year());
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
  try {
    hour = byte_of(value.time().hour());
    minute = byte_of(value.time().minute());
    second = byte_of(value.time().second());
  } catch (const std::exception&) {
    refuse(SelvantoNgExceptionReason::INVALID_TIME_SELECTED);
  }
  return sdk::utils::make_date_time(date.year, date.month, date.day, hour, minute, second, 0);
}

sdk::utils::SdkDate date_from_grpc(const sdk::DateProto& value) {
  sdk::utils::SdkDate date = parsed_date(value.day(), value.month(), value.year());
  sdk::utils::previous_weekday(date);
  return date;
}

sdk::utils::SdkDate date_md_from_grpc(const sdk::DateMDProto& value) {
  return sdk::utils::SdkDate{0xFFFF, byte_of(value.month()), byte_of(value.day()), 0};
}

std::pair<std::uint8_t, std::uint8_t> time_hm_from_grpc(const sdk::TimeHMProto& value) {
  const std::uint8_t hour = byte_of(value.hour());
  return {hour, byte_of(value.minute())};
}

void alarm_settings_to_grpc(const std::vector<AlarmFlag>& flags, int kind, ConfigurateAlarm* out) {
  auto* map = kind == 0 ? out->mutable_cpu() : out->mutable_rc();
  for (std::size_t number = 0; number < flags.size() && number <= 0xFF; ++number) {
    if (!flags[number]) continue;
    const auto id = static_cast<std::uint16_t>(kind << 8 | static_cast<int>(number));
    const std::string name = sdk::selvanto_ng::alarm_name_of_id(id);
    map->insert({name, *flags[number] ? sdk::ENABLED : sdk::DISABLED});
  }
}

void events_enabled_to_grpc(const EventLists& enabled, Events* out) {
  for (std::size_t group = 0; group < enabled.size(); ++group) {
    for (const auto& row : selvanto_ng_event_names()) {
      if (static_cast<std::size_t>(row.key.group) != group) continue;
      event_map(out, group)->insert({event_name(row.key), sdk::DISABLED});
    }
  }
  for (std::size_t group = 0; group < enabled.size(); ++group) {
    for (const auto& key : enabled[group]) {
      (*event_map(out, group))[event_name({key.number, static_cast<std::int8_t>(group)})] = sdk::ENABLED;
    }
  }
}

void voltage_interruptions_ms_to_grpc(VoltageInterruptionData* reply,
                                      const std::vector<sdk::dlms::special_cmd::CaptureObjCtx>& columns,
                                      const std::vector<std::string>& values) {
  append_interruption(reply, columns, values, 1);
}

void voltage_interruptions_s_to_grpc(VoltageInterruptionData* reply,
                                     const std::vector<sdk::dlms::special_cmd::CaptureObjCtx>& columns,
                                     const std::vector<std::string>& values) {
  append_interruption(reply, columns, values, 1000);
}

}  // namespace tvx::selvanto_ng
