#include "controller/dlms_kit/data_readers.h"

#include <exception>

#include "dlms/dlms_exception.h"

namespace tvx::dlms_kit {
namespace {

bool bit(const std::array<std::uint8_t, 32>& mask, std::size_t byte, unsigned position) {
  return ((mask[byte] >> position) & 1U) != 0;
}

constexpr std::uint8_t kTagBoolean = 3;

// The parser's boolean reader skips the tag; a value of another type is no
// answer to a yes/no question.
bool read_tagged_boolean(sdk::dlms::DlmsParser& parser) {
  sdk::dlms::DlmsParser peek = parser;
  if (peek.read_raw_u8() != kTagBoolean) throw sdk::dlms::DlmsParserInternalError();
  return parser.read_boolean();
}

}  // namespace

using sdk::dlms::DlmsDataStringFormat;
using sdk::dlms::Obis;

RelayEventsAlarms decode_relay_events_alarms(const std::array<std::uint8_t, 32>& mask) {
  return {bit(mask, 7, 2), bit(mask, 7, 1), bit(mask, 7, 0), bit(mask, 8, 4)};
}

std::string DataReaders::read_text(const char* logical_name, DlmsDataStringFormat hint) {
  return get_value(Obis(logical_name)).read_value(hint);
}

IntegerDecimalDigits DataReaders::read_digits(const char* logical_name) {
  return decode_digits(get_value(Obis(logical_name)).read_unsigned());
}

RelayEventsAlarms DataReaders::read_relay_mask(const char* logical_name) {
  return decode_relay_events_alarms(read_32_byte_octet_string(get_value(Obis(logical_name))));
}

std::string DataReaders::get_public_key() { return read_text(kPublicKey, DlmsDataStringFormat::DEFAULT_FORMAT); }
std::string DataReaders::get_meter_version() { return read_text(kMeterVersion, DlmsDataStringFormat::DEFAULT_FORMAT); }
std::string DataReaders::get_meter_model() { return read_text(kMeterModel, DlmsDataStringFormat::DEFAULT_FORMAT); }
std::string DataReaders::get_installation_code() {
  return read_text(kInstallationCode, DlmsDataStringFormat::ASCII_FORMAT);
}

bool DataReaders::get_installation_code_condition() {
  try {
    return read_tagged_boolean(get_value(Obis(kInstallationCodeCondition)));
  } catch (const std::exception&) {
    return false;
  }
}

std::string DataReaders::get_password_expiration() {
  return read_text(kPasswordExpiration, DlmsDataStringFormat::DATE_TIME_FORMAT);
}

std::vector<std::uint8_t> DataReaders::get_energy_register_mode() {
  return get_value(Obis(kEnergyRegisterMode)).read_octet_string();
}

IntegerDecimalDigits DataReaders::get_digits_to_demand() { return read_digits(kDigitsToDemand); }
IntegerDecimalDigits DataReaders::get_digits_to_energy() { return read_digits(kDigitsToEnergy); }
IntegerDecimalDigits DataReaders::get_integer_decimal_digits_to_voltage() { return read_digits(kDigitsToVoltage); }
IntegerDecimalDigits DataReaders::get_integer_decimal_digits_to_current() { return read_digits(kDigitsToCurrent); }
IntegerDecimalDigits DataReaders::get_integer_decimal_accumulated_demand_digits() {
  return read_digits(kAccumulatedDemandDigits);
}

RelayEventsAlarms DataReaders::get_register_relay_events_alarms() { return read_relay_mask(kRegisterRelayEvents); }
RelayEventsAlarms DataReaders::get_report_relay_events_alarms() { return read_relay_mask(kReportRelayEvents); }

}  // namespace tvx::dlms_kit
