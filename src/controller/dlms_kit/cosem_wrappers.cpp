#include "controller/dlms_kit/cosem_wrappers.h"

#include <utility>

#include "controller/dlms_kit/value_writers.h"
#include "dlms/dlms_exception.h"
#include "utils/calendar.h"

namespace tvx::dlms_kit {
namespace {

using sdk::dlms::DlmsParser;
using sdk::dlms::DlmsSerializer;
using sdk::dlms::Obis;

constexpr std::uint16_t kOutputState = 2;
constexpr std::uint16_t kControlState = 3;
constexpr std::uint16_t kRemoteDisconnect = 1;
constexpr std::uint16_t kRemoteReconnect = 2;
constexpr std::uint16_t kExecutionTime = 4;
constexpr std::uint16_t kGlobalKeyTransfer = 2;
constexpr std::uint16_t kSecret = 7;
constexpr std::uint8_t kTagUnsigned = 17;

sdk::dlms::DlmsWriter integer_zero() {
  return [](DlmsSerializer& s) { s.write_integer(0); };
}

void write_special_day(DlmsSerializer& s, const SpecialDay& entry) {
  s.write_structure([&entry](DlmsSerializer& inner) {
    inner.write_long_unsigned(entry.index);
    const std::uint8_t date[5] = {static_cast<std::uint8_t>(entry.year >> 8), static_cast<std::uint8_t>(entry.year),
                                  entry.month, entry.day, entry.weekday};
    inner.write_octet_string_raw(date, sizeof date);
    inner.write_unsigned(entry.day_id);
  });
}

SpecialDay read_special_day(DlmsParser& p) {
  if (p.read_structure_header() != 3) throw sdk::dlms::DlmsParserInternalError();
  SpecialDay entry;
  entry.index = p.read_long_unsigned();
  const auto date = p.read_octet_string();
  if (date.size() != 5) throw sdk::dlms::DlmsParserInternalError();
  entry.year = static_cast<std::uint16_t>((date[0] << 8) | date[1]);
  entry.month = date[2];
  entry.day = date[3];
  entry.weekday = date[4];
  entry.day_id = p.read_unsigned();
  return entry;
}

sdk::bytes::SdkDateTime recurring(std::uint8_t month, std::uint8_t day, std::uint8_t hour) {
  sdk::bytes::SdkDateTime at{};
  at.date = {0xFFFF, month, day, 0xFF};
  at.time = {hour, 0, 0, 0};
  at.deviation = 0x8000;
  return at;
}

}  // namespace

DisconnectControl::DisconnectControl(DlmsClient* client, std::string logical_name)
    : DlmsClassMixin(client, 70), logical_name_(std::move(logical_name)) {}

void DisconnectControl::open_relay() { execute(Obis(logical_name_), kRemoteDisconnect, integer_zero()); }

void DisconnectControl::close_relay() { execute(Obis(logical_name_), kRemoteReconnect, integer_zero()); }

std::uint8_t DisconnectControl::get_control_state() {
  DlmsParser& reply = get_attribute(Obis(logical_name_), kControlState);
  DlmsParser copy = reply;
  if (copy.read_raw_u8() == kTagUnsigned) return reply.read_unsigned();
  return reply.read_enum();
}

bool DisconnectControl::get_output_state() { return get_attribute(Obis(logical_name_), kOutputState).read_boolean(); }

Limiter::Limiter(DlmsClient* client, std::string logical_name)
    : DlmsClassMixin(client, 71), logical_name_(std::move(logical_name)) {}

void Limiter::set_overload_threshold_in_normal_state(const std::uint32_t& value) {
  set_attribute(Obis(logical_name_), 4, double_long_unsigned_writer(value));
}

void Limiter::set_overload_threshold_in_emergency_state(const std::uint32_t& value) {
  set_attribute(Obis(logical_name_), 5, double_long_unsigned_writer(value));
}

void Limiter::set_overload_entry_interval(const std::uint32_t& seconds) {
  set_attribute(Obis(logical_name_), 6, double_long_unsigned_writer(seconds));
}

void Limiter::set_overload_exit_interval(const std::uint32_t& seconds) {
  set_attribute(Obis(logical_name_), 7, double_long_unsigned_writer(seconds));
}

SpecialDaysTable::SpecialDaysTable(DlmsClient* client, std::string logical_name)
    : DlmsClassMixin(client, 11), logical_name_(std::move(logical_name)) {}

std::vector<SpecialDay> SpecialDaysTable::get_holidays() {
  DlmsParser& reply = get_value(Obis(logical_name_));
  const std::uint32_t count = reply.read_array_header();
  std::vector<SpecialDay> holidays;
  for (std::uint32_t i = 0; i < count; ++i) holidays.push_back(read_special_day(reply));
  if (reply.remaining() != 0 || !reply.no_more_blocks()) throw sdk::dlms::DlmsParserInternalError();
  return holidays;
}

void SpecialDaysTable::set_holidays(const std::vector<SpecialDay>& holidays) {
  set_value(Obis(logical_name_), [holidays](DlmsSerializer& s) {
    s.write_array([&holidays](DlmsSerializer& inner) {
      for (const auto& entry : holidays) write_special_day(inner, entry);
    });
  });
}

BillingSchedule::BillingSchedule(DlmsClient* client, std::string logical_name)
    : DlmsClassMixin(client, 22), logical_name_(std::move(logical_name)) {}

sdk::bytes::SdkDateTime BillingSchedule::get_billing_date() {
  DlmsParser reply = get_attribute(Obis(logical_name_), kExecutionTime);
  reply.expect_array(1);
  reply.expect_structure(2);
  const auto time = reply.read_time();
  const auto time_bytes = time;
  const auto date_bytes = reply.read_octet_string();
  if (date_bytes.size() != 5) throw sdk::dlms::DlmsParserInternalError();
  const auto year = static_cast<std::uint16_t>((date_bytes[0] << 8) | date_bytes[1]);
  return sdk::utils::make_date_time(year, date_bytes[2], date_bytes[3], time_bytes.hour, time_bytes.minute,
                                    time_bytes.second, 0);
}

void BillingSchedule::set_billing_date(const sdk::bytes::SdkDateTime& date) {
  set_attribute(Obis(logical_name_), kExecutionTime, [date](DlmsSerializer& s) {
    s.write_array([&date](DlmsSerializer& array) {
      array.write_structure([&date](DlmsSerializer& entry) {
        entry.write_time(date.time);
        entry.write_date(date.date);
      });
    });
  });
}

SecuritySetup::SecuritySetup(DlmsClient* client, std::string logical_name)
    : DlmsClassMixin(client, 64), logical_name_(std::move(logical_name)) {}

void SecuritySetup::set_encrypt_key(const std::vector<std::uint8_t>& wrapped_key) {
  exec_key_transfer(kEncryptionKeyId, wrapped_key);
}

void SecuritySetup::set_authentication_key(const std::vector<std::uint8_t>& wrapped_key) {
  exec_key_transfer(kAuthenticationKeyId, wrapped_key);
}

void SecuritySetup::exec_key_transfer(std::uint8_t key_id, const std::vector<std::uint8_t>& wrapped_key) {
  execute(Obis(logical_name_), kGlobalKeyTransfer, [key_id, &wrapped_key](DlmsSerializer& s) {
    s.write_array([key_id, &wrapped_key](DlmsSerializer& array) {
      array.write_structure([key_id, &wrapped_key](DlmsSerializer& entry) {
        entry.write_enum(key_id);
        entry.write_octet_string(wrapped_key);
      });
    });
  });
}

AssociationLn::AssociationLn(DlmsClient* client, std::string logical_name)
    : DlmsClassMixin(client, 15), logical_name_(std::move(logical_name)) {}

void AssociationLn::set_lls_key(const std::vector<std::uint8_t>& secret) {
  set_attribute(Obis(logical_name_), kSecret, [&secret](DlmsSerializer& s) { s.write_octet_string(secret); });
}

SummerTimeSettings::SummerTimeSettings(std::uint8_t enabled_flag)
    : enabled(enabled_flag), begin(recurring(3, 0xFE, 2)), end(recurring(10, 0xFE, 3)) {}

SummerTimeSettings::SummerTimeSettings(std::uint8_t enabled_flag, std::uint8_t begin_day, std::uint8_t begin_month,
                                       std::uint8_t begin_hour, std::uint8_t end_day, std::uint8_t end_month,
                                       std::uint8_t end_hour)
    : enabled(enabled_flag),
      begin(recurring(begin_month, begin_day, begin_hour)),
      end(recurring(end_month, end_day, end_hour)) {}

}  // namespace tvx::dlms_kit
