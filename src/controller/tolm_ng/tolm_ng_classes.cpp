#include "controller/tolm_ng/tolm_ng_classes.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "controller/dlms_kit/family_helpers.h"
#include "controller/dlms_kit/object_failures.h"
#include "controller/dlms_kit/value_writers.h"
#include "controller/tolm_ng/tolm_ng_exceptions.h"
#include "utils/number_text.h"

namespace tvx::tolm_ng {
namespace {

using sdk::dlms::DlmsDataStringFormat;
using sdk::dlms::DlmsParser;
using sdk::dlms::DlmsWriter;
using sdk::dlms::Obis;

constexpr std::uint8_t kValue = 2;
constexpr std::uint32_t kScale = 1;
constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr std::uint8_t kDemandPeriod = 8;
constexpr std::uint8_t kNumberOfPeriods = 9;
constexpr std::uint8_t kTime = 2;
constexpr std::uint8_t kTimeZone = 3;
constexpr std::uint8_t kDstBegin = 5;
constexpr std::uint8_t kDstEnd = 6;
constexpr std::uint8_t kDstEnabled = 8;

const std::array<const char*, 21> kUnityNames = {
    "A",           "CELSIUS", "DATE_TIME", "DAY", "DEGREE", "HOUR", "HZ", "KVARH", "MINUTE", "PERCENT",       "SECOND",
    "MILLISECOND", "V",       "VA",        "VAH", "VAR",    "VARH", "W",  "WH",    "STATUS", "WITHOUT_UNITY",
};

std::uint8_t pack_digits(const IntegerDecimalDigits& digits) {
  return static_cast<std::uint8_t>(((digits.integer << 4) & 0xF0) | (digits.decimal & 0x0F));
}

// The twelve date-time objects 1.0.12.204.0.101 to 1.0.12.204.0.112.
std::vector<DataDescriptorRow> build_data_descriptor_rows() {
  static const std::array<std::string, 12> kMonthly = [] {
    std::array<std::string, 12> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = fmt::format("1.0.12.204.0.{}", 101 + i);
    return names;
  }();
  std::vector<DataDescriptorRow> rows = {
      {"0.0.96.54.4.255", kUnitWithoutUnity},  {"1.0.0.9.2.255", kUnitWithoutUnity},
      {"1.0.0.9.1.255", kUnitWithoutUnity},    {"1.0.0.2.0.255", kUnitWithoutUnity},
      {"0.0.96.1.0.255", kUnitWithoutUnity},   {"1.0.0.1.0.255", kUnitWithoutUnity},
      {"0.0.96.2.221.255", kUnitWithoutUnity}, {"0.0.96.11.0.255", kUnitWithoutUnity},
      {"0.0.96.11.1.255", kUnitWithoutUnity},  {"0.0.96.11.2.255", kUnitWithoutUnity},
      {"0.0.96.11.4.255", kUnitWithoutUnity},  {"1.0.0.4.2.255", kUnitWithoutUnity},
      {"1.0.0.4.3.255", kUnitWithoutUnity},    {"1.0.0.4.5.255", kUnitWithoutUnity},
      {"1.0.0.4.6.255", kUnitWithoutUnity},    {"0.0.96.10.1.255", kUnitStatus},
      {"0.0.96.10.2.255", kUnitStatus},        {"0.0.96.10.131.255", kUnitStatus},
      {"0.0.96.2.2.255", kUnitDateTime},       {"0.0.96.2.3.255", kUnitDateTime},
      {"1.0.0.1.2.255", kUnitDateTime},
  };
  for (const std::string& name : kMonthly) rows.push_back({name.c_str(), kUnitDateTime});
  return rows;
}

}  // namespace

std::string tolm_ng_unity_name(std::int32_t code) {
  if (code < 0 || static_cast<std::size_t>(code) >= kUnityNames.size()) return "UNKNOWN_UNITY";
  return kUnityNames[static_cast<std::size_t>(code)];
}

// ---- class 1 ----

DlmsParser& TolmNgClass1::get_on_the_spot(const char* logical_name, std::int32_t unit) {
  auto holder = dlms_kit::make_attribute_descriptor(1, logical_name, kValue, unit, kScale);
  return client()->get(*holder->descriptor, sdk::dlms::kEmptyPayloadWriter, quiet_);
}

void TolmNgClass1::set_on_the_spot(const char* logical_name, const DlmsWriter& value, std::int32_t unit) {
  auto holder = dlms_kit::make_attribute_descriptor(1, logical_name, kValue, unit, kScale);
  client()->set(*holder->descriptor, value);
}

std::string TolmNgClass1::text_or(const char* logical_name, DlmsDataStringFormat hint, const char* placeholder) {
  auto holder = dlms_kit::make_attribute_descriptor(1, logical_name, kValue, kUnitWithoutUnity, kScale);
  return dlms_kit::read_or<std::string>(
      [&] { return client()->get(*holder->descriptor, sdk::dlms::kEmptyPayloadWriter, quiet_).read_value(hint); },
      [placeholder] { return std::string(placeholder); });
}

void TolmNgClass1::clear_fraud_alarms() {
  auto holder = dlms_kit::make_attribute_descriptor(1, kClearFraudAlarms, kValue, kUnitWithoutUnity, kScale);
  dlms_kit::run_dlms_operation(*client(), 1, *holder->descriptor, dlms_kit::unsigned_writer(1));
}

void TolmNgClass1::exec_close_billing() { set_value(Obis(kCloseBilling), dlms_kit::visible_string_writer("00000000")); }

void TolmNgClass1::reset_power_quality_readings(std::uint8_t option) {
  set_value(Obis(kResetReadings), dlms_kit::unsigned_writer(option));
}

std::uint32_t TolmNgClass1::get_meter_firmware_crc(std::uint32_t start_address, std::uint32_t end_address) {
  // Access selector 1, then the range {start, end} as its parameters.
  constexpr std::uint8_t kRangeSelector = 1;
  const auto access = [start_address, end_address](sdk::dlms::DlmsSerializer& s) {
    s.write_length(kRangeSelector);
    s.write_structure([&](sdk::dlms::DlmsSerializer& items) {
      items.write_double_long_unsigned(start_address);
      items.write_double_long_unsigned(end_address);
    });
  };
  return get_value(Obis(kMeterFirmwareCrc), access).read_double_long_unsigned_direct();
}

void TolmNgClass1::set_backlights_of_display(const std::uint16_t& seconds) {
  set_value(Obis(kBacklights), dlms_kit::long_unsigned_writer(seconds));
}

void TolmNgClass1::set_display_update_interval(const std::uint16_t& seconds) {
  set_on_the_spot(kDisplayUpdateInterval, dlms_kit::long_unsigned_writer(seconds), kUnitSecond);
}

void TolmNgClass1::set_display_energy_units(const std::uint8_t& units) {
  set_value(Obis(kDisplayEnergyUnits), dlms_kit::enum_writer(units));
}

void TolmNgClass1::set_display_exhibition_type_from_display(std::uint8_t exhibition_byte) {
  if (exhibition_byte > 1) throw TolmNgInvalidExhibitionTypeException();
  set_value(Obis(kExhibitionType), dlms_kit::unsigned_writer(exhibition_byte));
}

void TolmNgClass1::set_display_exhibition_type(const std::uint8_t& exhibition_type) {
  set_value(Obis(kExhibitionType), dlms_kit::unsigned_writer(exhibition_type));
}

void TolmNgClass1::set_identifier_type(const std::uint8_t& type) {
  set_value(Obis(kIdentifierType), dlms_kit::unsigned_writer(type));
}

void TolmNgClass1::set_left_zeros_presentation(const bool& shown) {
  set_value(Obis(kLeftZeros), dlms_kit::boolean_writer(shown));
}

void TolmNgClass1::set_digits_to_demand(const IntegerDecimalDigits& digits) {
  set_value(Obis(kDigitsToDemand), dlms_kit::unsigned_writer(pack_digits(digits)));
}

void TolmNgClass1::set_digits_to_energy(const IntegerDecimalDigits& digits) {
  set_value(Obis(kDigitsToEnergy), dlms_kit::unsigned_writer(pack_digits(digits)));
}

void TolmNgClass1::set_integer_decimal_accumulated_demand_digits(const std::uint8_t& packed) {
  set_value(Obis(kAccumulatedDemandDigits), dlms_kit::unsigned_writer(packed));
}

void TolmNgClass1::set_integer_decimal_digits_to_current(const std::uint8_t& packed) {
  set_value(Obis(kDigitsToCurrent), dlms_kit::unsigned_writer(packed));
}

void TolmNgClass1::set_integer_decimal_digits_to_power(const std::uint8_t& packed) {
  set_value(Obis(kDigitsToPower), dlms_kit::unsigned_writer(packed));
}

void TolmNgClass1::set_integer_decimal_digits_to_voltage(const std::uint8_t& packed) {
  set_value(Obis(kDigitsToVoltage), dlms_kit::unsigned_writer(packed));
}

void TolmNgClass1::set_led_pulse(const std::uint8_t& on) { set_on_the_spot(kLedPulse, dlms_kit::unsigned_writer(on)); }

void TolmNgClass1::set_installation_code(const std::string& code) {
  set_value(Obis(kInstallationCode), dlms_kit::visible_string_writer(code));
}

void TolmNgClass1::set_password_expiration(const DateTime& expiration) {
  set_value(Obis(kPasswordExpiration), dlms_kit::date_time_writer(expiration));
}

void TolmNgClass1::set_energy_register_mode(const std::vector<std::uint8_t>& mode) {
  set_value(Obis(kEnergyRegisterMode), dlms_kit::octet_string_writer(mode));
}

void TolmNgClass1::set_function_switch(const std::vector<std::uint8_t>& flags) {
  set_value(Obis(kFunctionSwitch), dlms_kit::octet_string_writer(flags));
}

void TolmNgClass1::set_rtc_numerator(const std::uint32_t& value) {
  set_on_the_spot(kRtcNumerator, dlms_kit::double_long_unsigned_writer(value));
}
void TolmNgClass1::set_rtc_denominator(const std::uint32_t& value) {
  set_on_the_spot(kRtcDenominator, dlms_kit::double_long_unsigned_writer(value));
}
void TolmNgClass1::set_rtp_numerator(const std::uint32_t& value) {
  set_on_the_spot(kRtpNumerator, dlms_kit::double_long_unsigned_writer(value));
}
void TolmNgClass1::set_rtp_denominator(const std::uint32_t& value) {
  set_on_the_spot(kRtpDenominator, dlms_kit::double_long_unsigned_writer(value));
}

std::uint16_t TolmNgClass1::get_backlights_of_display() { return get_value(Obis(kBacklights)).read_long_unsigned(); }

std::uint16_t TolmNgClass1::get_display_update_interval() {
  return get_on_the_spot(kDisplayUpdateInterval, kUnitSecond).read_long_unsigned();
}

std::uint8_t TolmNgClass1::get_display_energy_units() {
  return sdk::utils::string_to_uint8(get_value(Obis(kDisplayEnergyUnits)).read_value(), 255, 0);
}

std::uint8_t TolmNgClass1::get_display_exhibition_type() { return get_value(Obis(kExhibitionType)).read_unsigned(); }

std::uint8_t TolmNgClass1::get_identifier_type() { return get_value(Obis(kIdentifierType)).read_unsigned(); }

bool TolmNgClass1::get_left_zeros_presentation() {
  return dlms_kit::read_or<bool>([this] { return get_value(Obis(kLeftZeros)).read_boolean(); }, [] { return false; });
}

IntegerDecimalDigits TolmNgClass1::get_digits_to_power() {
  return dlms_kit::decode_digits(get_value(Obis(kDigitsToPower)).read_unsigned());
}

std::vector<std::uint8_t> TolmNgClass1::get_function_switch() {
  return get_on_the_spot(kFunctionSwitch).read_octet_string();
}

std::string TolmNgClass1::get_function_switch_text() { return get_on_the_spot(kFunctionSwitch).read_value(); }

std::uint32_t TolmNgClass1::get_rtc_numerator() { return get_on_the_spot(kRtcNumerator).read_double_long_unsigned(); }
std::uint32_t TolmNgClass1::get_rtc_denominator() {
  return get_on_the_spot(kRtcDenominator).read_double_long_unsigned();
}
std::uint32_t TolmNgClass1::get_rtp_numerator() { return get_on_the_spot(kRtpNumerator).read_double_long_unsigned(); }
std::uint32_t TolmNgClass1::get_rtp_denominator() {
  return get_on_the_spot(kRtpDenominator).read_double_long_unsigned();
}

std::string TolmNgClass1::get_rtc_numerator_text() {
  return text_or(kRtcNumerator, DlmsDataStringFormat::DEFAULT_FORMAT, "");
}
std::string TolmNgClass1::get_rtc_denominator_text() {
  return text_or(kRtcDenominator, DlmsDataStringFormat::DEFAULT_FORMAT, "");
}
std::string TolmNgClass1::get_rtp_numerator_text() {
  return text_or(kRtpNumerator, DlmsDataStringFormat::DEFAULT_FORMAT, "");
}
std::string TolmNgClass1::get_rtp_denominator_text() {
  return text_or(kRtpDenominator, DlmsDataStringFormat::DEFAULT_FORMAT, "");
}

std::string TolmNgClass1::get_meter_number() {
  return get_on_the_spot(kMeterNumber).read_value(DlmsDataStringFormat::ASCII_FORMAT);
}

std::string TolmNgClass1::get_firmware_version() {
  return get_on_the_spot(kFirmwareVersion).read_value(DlmsDataStringFormat::ASCII_FORMAT);
}

std::string TolmNgClass1::get_header_firmware_version() {
  return dlms_kit::read_or<std::string>([this] { return get_value(Obis(kHeaderFirmwareVersion)).read_value(); },
                                        [] { return std::string("-"); });
}

std::string TolmNgClass1::get_tm_firmware_version() {
  return get_on_the_spot(kTmFirmwareVersion).read_value(DlmsDataStringFormat::ASCII_FORMAT);
}

std::string TolmNgClass1::get_user_id() { return text_or(kUserId, DlmsDataStringFormat::ASCII_FORMAT, ""); }

std::string TolmNgClass1::get_pcb_number() { return text_or(kPcbNumber, DlmsDataStringFormat::DEFAULT_FORMAT, "NaN"); }

std::string TolmNgClass1::get_meter_information_value() {
  return dlms_kit::read_or<std::string>([this] { return get_value(Obis(kMeterInformationValue)).read_value(); },
                                        [] { return std::string("NaN"); });
}

DateTime TolmNgClass1::get_date_close_billing() {
  return get_on_the_spot(kDateCloseBilling, kUnitDateTime).read_date_time();
}

std::string TolmNgClass1::get_time_of_last_demand_close() {
  return get_on_the_spot(kDateCloseBilling, kUnitDateTime).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

std::string TolmNgClass1::get_number_of_demand_resets() { return get_on_the_spot(kNumberOfDemandResets).read_value(); }

const std::vector<DataDescriptorRow>& data_descriptor_rows() {
  static const std::vector<DataDescriptorRow> rows = build_data_descriptor_rows();
  return rows;
}

std::unique_ptr<TolmNgCmdDetailedInfos> make_data_descriptor(const std::string& logical_name) {
  for (const DataDescriptorRow& row : data_descriptor_rows()) {
    if (logical_name == row.logical_name) {
      return dlms_kit::make_attribute_descriptor(1, logical_name, kValue, row.unit, kScale);
    }
  }
  throw std::invalid_argument("no data descriptor for " + logical_name);
}

// ---- class 5 ----

void TolmNgClass5::set_demand_interval(const std::uint32_t& seconds) {
  set_attribute(Obis(kDemand), kDemandPeriod, dlms_kit::double_long_unsigned_writer(seconds));
}

ValueUnity TolmNgClass5::get_demand_interval() {
  const std::uint32_t seconds = get_attribute(Obis(kDemand), kDemandPeriod).read_double_long_unsigned();
  return {fmt::format("{:1d}", seconds / kSecondsPerMinute), kUnitMinute};
}

std::string TolmNgClass5::get_number_of_periods() {
  return get_attribute(Obis(kDemand), kNumberOfPeriods).read_value();
}

// ---- class 8 ----

DlmsParser& TolmNgClass8::get_clock(std::uint8_t attribute, std::int32_t unit) {
  auto holder = dlms_kit::make_attribute_descriptor(8, kClock, attribute, unit, kScale);
  return client()->get(*holder->descriptor, sdk::dlms::kEmptyPayloadWriter, quiet_);
}

void TolmNgClass8::set_clock(std::uint8_t attribute, std::int32_t unit, const DlmsWriter& value) {
  auto holder = dlms_kit::make_attribute_descriptor(8, kClock, attribute, unit, kScale);
  client()->set(*holder->descriptor, value);
}

DateTime TolmNgClass8::get_date_time() { return get_clock(kTime, kUnitDateTime).read_date_time(); }

std::string TolmNgClass8::get_date_time_text() {
  return get_clock(kTime, kUnitDateTime).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

std::int16_t TolmNgClass8::get_gmt() { return get_clock(kTimeZone, kUnitMinute).read_long(); }

DateTime TolmNgClass8::get_daylights_savings_begin() { return get_clock(kDstBegin, kUnitDateTime).read_date_time(); }

std::string TolmNgClass8::get_daylights_savings_begin_text() {
  return get_clock(kDstBegin, kUnitDateTime).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

DateTime TolmNgClass8::get_daylights_savings_end() { return get_clock(kDstEnd, kUnitDateTime).read_date_time(); }

std::string TolmNgClass8::get_daylights_savings_end_text() {
  return get_clock(kDstEnd, kUnitDateTime).read_value(DlmsDataStringFormat::DATE_TIME_FORMAT);
}

bool TolmNgClass8::get_daylights_savings_enabled() { return get_clock(kDstEnabled, kUnitWithoutUnity).read_boolean(); }

std::uint8_t TolmNgClass8::get_daylights_savings_enabled_byte() {
  // Tag then the one value byte, whatever the tag.
  return get_clock(kDstEnabled, kUnitWithoutUnity).read_bytes(2)[1];
}

void TolmNgClass8::set_date_time(const DateTime& date_time) {
  set_clock(kTime, kUnitDateTime, dlms_kit::date_time_writer(date_time));
}

void TolmNgClass8::set_daylights_savings_begin(const DateTime& begin) {
  set_clock(kDstBegin, kUnitDateTime, dlms_kit::date_time_writer(begin));
}

void TolmNgClass8::set_daylights_savings_end(const DateTime& end) {
  set_clock(kDstEnd, kUnitDateTime, dlms_kit::date_time_writer(end));
}

void TolmNgClass8::set_gmt(const std::int16_t& minutes) {
  set_clock(kTimeZone, kUnitMinute, [minutes](sdk::dlms::DlmsSerializer& s) { s.write_long(minutes); });
}

void TolmNgClass8::set_daylights_savings_enabled(const std::uint8_t& enabled) {
  if (enabled > 1) throw TolmNGErrorUnknownEnabledDisabledValue();
  set_clock(kDstEnabled, kUnitWithoutUnity, dlms_kit::boolean_writer(enabled == 1));
}

std::unique_ptr<TolmNgCmdDetailedInfos> make_clock_time_descriptor() {
  return dlms_kit::make_attribute_descriptor(8, TolmNgClass8::kClock, kTime, kUnitDateTime, kScale);
}

}  // namespace tvx::tolm_ng
