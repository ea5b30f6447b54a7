#pragma once
// The Tolm NG meter's COSEM interface-class wrappers: one frame per class
// (client, class id) with the logical names of its objects. Every method is
// one GET, SET or ACTION of one attribute; nothing is kept between calls.
// Exchange and parser failures pass to the caller, except where a reader
// names its placeholder: only the meter's refusal of that object or a value
// that does not decode gives the placeholder, a silent or lost link never.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/dlms_kit/attribute_descriptor.h"
#include "controller/dlms_kit/data_helpers.h"
#include "controller/dlms_kit/data_readers.h"
#include "dlms/energy_meter/energy_meter.h"

namespace tvx::tolm_ng {

using sdk::dlms::DlmsClassMixin;
using sdk::dlms::DlmsClient;
using DateTime = sdk::bytes::SdkDateTime;

// The base of every mixin: the client (not owned) and the class id.
using TolmNgClassN = DlmsClassMixin;
// A COSEM attribute descriptor with the reading's unit code (`first`) and
// divisor (`second`).
using TolmNgCmdDetailedInfos = dlms_kit::AttributeDescriptorHolder;
using dlms_kit::IntegerDecimalDigits;

// Unit codes of the family's readings (code 21 is the unit of a reading that
// failed).
enum TolmNgUnity : std::int32_t {
  kUnitA = 0,
  kUnitCelsius = 1,
  kUnitDateTime = 2,
  kUnitDay = 3,
  kUnitDegree = 4,
  kUnitHour = 5,
  kUnitHz = 6,
  kUnitKvarh = 7,
  kUnitMinute = 8,
  kUnitPercent = 9,
  kUnitSecond = 10,
  kUnitMillisecond = 11,
  kUnitV = 12,
  kUnitVa = 13,
  kUnitVah = 14,
  kUnitVar = 15,
  kUnitVarh = 16,
  kUnitW = 17,
  kUnitWh = 18,
  kUnitStatus = 19,
  kUnitWithoutUnity = 20,
  kUnitUnknown = 21,
};

// "A" ... "WITHOUT_UNITY" for 0 to 20, "UNKNOWN_UNITY" for any other code.
std::string tolm_ng_unity_name(std::int32_t code);

// A reading as text with its unit code.
struct ValueUnity {
  std::string value;
  std::int32_t unity = kUnitUnknown;
};

// Class 1 (Data), attribute 2 of each object.
class TolmNgClass1 : public dlms_kit::DataReaders {
 public:
  // The objects addressed through the list, in list order (the names no
  // method addresses are left out).
  static constexpr const char* kDigitsToPower = "1.0.136.128.8.255";
  static constexpr const char* kDisplayEnergyUnits = "1.0.136.128.13.255";
  static constexpr const char* kIdentifierType = "1.0.136.128.22.255";
  static constexpr const char* kMeterFirmwareCrc = "0.0.96.2.147.255";
  static constexpr const char* kResetReadings = "1.0.144.128.0.255";
  static constexpr const char* kCloseBilling = "1.0.133.135.0.255";
  static constexpr const char* kHeaderFirmwareVersion = "0.1.96.1.146.255";
  static constexpr const char* kExhibitionType = "0.0.96.2.238.255";
  static constexpr const char* kBacklights = "0.0.96.2.154.255";
  static constexpr const char* kLeftZeros = "0.0.96.2.196.255";
  // Objects named by a constant text of their own.
  static constexpr const char* kClearFraudAlarms = "1.0.161.128.0.255";
  static constexpr const char* kDisplayUpdateInterval = "0.0.96.2.163.255";
  static constexpr const char* kLedPulse = "1.0.31.128.48.255";
  static constexpr const char* kFunctionSwitch = "1.0.146.128.0.255";
  static constexpr const char* kRtcNumerator = "1.0.0.4.2.255";
  static constexpr const char* kRtcDenominator = "1.0.0.4.5.255";
  static constexpr const char* kRtpNumerator = "1.0.0.4.3.255";
  static constexpr const char* kRtpDenominator = "1.0.0.4.6.255";
  static constexpr const char* kMeterNumber = "0.0.96.1.0.255";
  static constexpr const char* kFirmwareVersion = "1.0.0.2.0.255";
  static constexpr const char* kTmFirmwareVersion = "1.1.0.2.0.255";
  static constexpr const char* kUserId = "0.0.96.1.8.255";
  static constexpr const char* kPcbNumber = "1.0.31.128.76.255";
  static constexpr const char* kMeterInformationValue = "0.0.96.54.4.255";
  static constexpr const char* kDateCloseBilling = "1.0.0.1.2.255";
  static constexpr const char* kNumberOfDemandResets = "1.0.0.1.0.255";

  explicit TolmNgClass1(DlmsClient* client) : DataReaders(client) {}

  // Fixed-value operations.
  void clear_fraud_alarms();                               // unsigned 1
  void exec_close_billing();                               // visible-string "00000000"
  void reset_power_quality_readings(std::uint8_t option);  // unsigned option code
  // GET with the range {start, end} as access parameters; the answer must be
  // a double-long-unsigned (else DlmsException code 5).
  std::uint32_t get_meter_firmware_crc(std::uint32_t start_address, std::uint32_t end_address);

  // Writers: one value of the stated tag each.
  void set_backlights_of_display(const std::uint16_t& seconds);    // long-unsigned
  void set_display_update_interval(const std::uint16_t& seconds);  // long-unsigned
  void set_display_energy_units(const std::uint8_t& units);        // enum
  // The display record's exhibition byte, 0 or 1; any other raises
  // TolmNgInvalidExhibitionTypeException before anything is sent.
  void set_display_exhibition_type_from_display(std::uint8_t exhibition_byte);
  void set_display_exhibition_type(const std::uint8_t& exhibition_type);  // unsigned, as given
  void set_identifier_type(const std::uint8_t& type);                     // unsigned
  void set_left_zeros_presentation(const bool& shown);                    // boolean
  // unsigned: (integer << 4) kept to 8 bits OR (decimal & 0x0F).
  void set_digits_to_demand(const IntegerDecimalDigits& digits);
  void set_digits_to_energy(const IntegerDecimalDigits& digits);
  // unsigned, the caller's packed byte unchanged.
  void set_integer_decimal_accumulated_demand_digits(const std::uint8_t& packed);
  void set_integer_decimal_digits_to_current(const std::uint8_t& packed);
  void set_integer_decimal_digits_to_power(const std::uint8_t& packed);
  void set_integer_decimal_digits_to_voltage(const std::uint8_t& packed);
  void set_led_pulse(const std::uint8_t& on);                            // unsigned
  void set_installation_code(const std::string& code);                   // visible-string
  void set_password_expiration(const DateTime& expiration);              // date-time octet-string
  void set_energy_register_mode(const std::vector<std::uint8_t>& mode);  // octet-string
  void set_function_switch(const std::vector<std::uint8_t>& flags);      // octet-string
  void set_rtc_numerator(const std::uint32_t& value);                    // double-long-unsigned
  void set_rtc_denominator(const std::uint32_t& value);
  void set_rtp_numerator(const std::uint32_t& value);
  void set_rtp_denominator(const std::uint32_t& value);

  // Readers.
  std::uint16_t get_backlights_of_display();
  std::uint16_t get_display_update_interval();
  // Any numeric value 0 to 255, through its text.
  std::uint8_t get_display_energy_units();
  std::uint8_t get_display_exhibition_type();  // unsigned
  std::uint8_t get_identifier_type();          // unsigned
  bool get_left_zeros_presentation();          // false when refused
  IntegerDecimalDigits get_digits_to_power();
  std::vector<std::uint8_t> get_function_switch();
  std::string get_function_switch_text();  // upper-case hex
  std::uint32_t get_rtc_numerator();
  std::uint32_t get_rtc_denominator();
  std::uint32_t get_rtp_numerator();
  std::uint32_t get_rtp_denominator();
  // The ratios as the parser renders them; empty when refused.
  std::string get_rtc_numerator_text();
  std::string get_rtc_denominator_text();
  std::string get_rtp_numerator_text();
  std::string get_rtp_denominator_text();
  std::string get_meter_number();             // characters
  std::string get_firmware_version();         // characters
  std::string get_header_firmware_version();  // hex; "-" when refused
  std::string get_tm_firmware_version();      // characters
  std::string get_user_id();                  // characters; empty when refused
  std::string get_pcb_number();               // "NaN" when refused
  std::string get_meter_information_value();  // "NaN" when refused
  DateTime get_date_close_billing();
  std::string get_time_of_last_demand_close();  // "DD/MM/YYYY hh:mm:ss"
  std::string get_number_of_demand_resets();

 private:
  // On the spot: a descriptor of (1, name, 2) built for the one request.
  sdk::dlms::DlmsParser& get_on_the_spot(const char* logical_name, std::int32_t unit = 20);
  void set_on_the_spot(const char* logical_name, const sdk::dlms::DlmsWriter& value, std::int32_t unit = 20);
  std::string text_or(const char* logical_name, sdk::dlms::DlmsDataStringFormat hint, const char* placeholder);
};

// The descriptor makers of class-1 objects that the catalogues compare with
// captured columns and display entries: {1, name, 2, unit, scale 1}.
std::unique_ptr<TolmNgCmdDetailedInfos> make_data_descriptor(const std::string& logical_name);
// The names make_data_descriptor knows, with their unit codes.
struct DataDescriptorRow {
  const char* logical_name;
  std::int32_t unit;
};
const std::vector<DataDescriptorRow>& data_descriptor_rows();

// Class 5 (Demand register) "1.0.1.4.0.255": the integration period.
class TolmNgClass5 : public DlmsClassMixin {
 public:
  static constexpr const char* kDemand = "1.0.1.4.0.255";
  explicit TolmNgClass5(DlmsClient* client) : DlmsClassMixin(client, 5) {}
  void set_demand_interval(const std::uint32_t& seconds);  // attribute 8, double-long-unsigned
  // Attribute 8 in whole minutes, "{:1d}", unit MINUTE.
  ValueUnity get_demand_interval();
  std::string get_number_of_periods();  // attribute 9 as the parser renders it
};

// Class 8 (Clock) "0.0.1.0.0.255".
class TolmNgClass8 : public DlmsClassMixin {
 public:
  static constexpr const char* kClock = "0.0.1.0.0.255";
  explicit TolmNgClass8(DlmsClient* client) : DlmsClassMixin(client, 8) {}

  DateTime get_date_time() override;       // attribute 2, 12 bytes
  std::string get_date_time_text();        // "DD/MM/YYYY hh:mm:ss"
  std::int16_t get_gmt();                  // attribute 3, minutes
  DateTime get_daylights_savings_begin();  // attribute 5
  std::string get_daylights_savings_begin_text();
  DateTime get_daylights_savings_end();  // attribute 6
  std::string get_daylights_savings_end_text();
  bool get_daylights_savings_enabled();  // attribute 8, boolean
  // The raw byte of attribute 8 (whatever the meter holds).
  std::uint8_t get_daylights_savings_enabled_byte();
  void set_date_time(const DateTime& date_time) override;  // deviation 0x8000
  void set_daylights_savings_begin(const DateTime& begin);
  void set_daylights_savings_end(const DateTime& end);
  void set_gmt(const std::int16_t& minutes);  // long
  // 0 or 1 as a boolean; any other value raises
  // TolmNGErrorUnknownEnabledDisabledValue before anything is sent.
  void set_daylights_savings_enabled(const std::uint8_t& enabled);

 private:
  sdk::dlms::DlmsParser& get_clock(std::uint8_t attribute, std::int32_t unit);
  void set_clock(std::uint8_t attribute, std::int32_t unit, const sdk::dlms::DlmsWriter& value);
};

// The clock time's descriptor {8, "0.0.1.0.0.255", 2, DATE_TIME, 1}.
std::unique_ptr<TolmNgCmdDetailedInfos> make_clock_time_descriptor();

}  // namespace tvx::tolm_ng
