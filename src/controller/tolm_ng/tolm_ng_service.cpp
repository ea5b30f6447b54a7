#include "controller/tolm_ng/tolm_ng_service.h"

#include <fmt/core.h>

#include <array>
#include <utility>
#include <vector>

#include "controller/dlms_kit/attribute_descriptor.h"
#include "controller/dlms_kit/object_failures.h"
#include "phy/phy_exceptions.h"
#include "utils/text_encoding.h"

namespace tvx::tolm_ng {
namespace {

constexpr const char* kClock = "0.0.1.0.0.255";
constexpr std::uint16_t kDataClass = 1;
constexpr std::uint16_t kClockClass = 8;
constexpr std::uint8_t kValue = 2;
constexpr std::uint8_t kTimeZone = 3;
constexpr const char* kModel = "0.0.96.1.137.255";
constexpr const char* kSerialNumber = "0.0.96.1.0.255";
constexpr const char* kVersion = "0.0.96.1.146.255";
constexpr const char* kFirmwareVersion = "0.1.96.1.146.255";
constexpr const char* kTmVersion = "1.1.0.2.0.255";
constexpr std::int16_t kMinutesPerHour = 60;
constexpr const char* kRtcNumerator = "1.0.0.4.2.255";
constexpr const char* kRtcDenominator = "1.0.0.4.5.255";
constexpr const char* kRtpNumerator = "1.0.0.4.3.255";
constexpr const char* kRtpDenominator = "1.0.0.4.6.255";
constexpr const char* kExhibitionType = "0.0.96.2.238.255";
constexpr const char* kFirmwareVersionObject = "1.0.0.2.0.255";
constexpr const char* kFunctionSwitch = "1.0.146.128.0.255";
constexpr const char* kPcbNumber = "1.0.31.128.76.255";
constexpr const char* kPublicKey = "0.0.96.1.129.255";
constexpr const char* kImageTransfer = "0.0.44.0.0.255";
constexpr std::uint16_t kImageTransferClass = 18;
constexpr std::uint8_t kImageTransferEnabled = 5;
constexpr const char* kUserId = "0.0.96.1.8.255";
constexpr const char* kOpticalPort = "0.0.20.0.0.255";
constexpr std::uint16_t kOpticalPortClass = 19;
constexpr std::uint8_t kProposedBaudRate = 4;
constexpr const char* kRs485Port = "0.2.22.0.0.255";
constexpr const char* kNicPort = "0.128.22.0.0.255";
constexpr std::uint16_t kHdlcSetupClass = 23;
constexpr std::uint8_t kCommunicationSpeed = 2;
constexpr const char* kFirmwareCrc = "0.0.96.2.147.255";
// Access selector of the CRC range: one untagged byte before {start, length}.
constexpr std::uint32_t kRangeSelector = 1;
constexpr std::uint32_t kFullCrcLength = 0x7FFFF;
constexpr std::uint32_t kGatedCrcLength = 0x7FFFB;
constexpr std::size_t kGatedPrefixLength = 18;
constexpr const char* kUserOutput = "0.0.96.1.235.255";
constexpr const char* kPasswordExpiration = "0.0.96.1.178.255";
constexpr const char* kInstallationCode = "0.0.96.1.2.255";
constexpr const char* kDemandRegister = "1.0.1.4.0.255";
constexpr std::uint16_t kDemandClass = 5;
constexpr std::uint8_t kDemandPeriod = 8;
constexpr std::uint8_t kNumberOfPeriods = 9;
constexpr const char* kNumberOfResets = "1.0.0.1.0.255";
constexpr const char* kLastDemandClose = "1.0.0.1.2.255";
constexpr std::uint8_t kDstBegin = 5;
constexpr std::uint8_t kDstEnd = 6;
constexpr std::uint8_t kDstEnabled = 8;
constexpr const char* kEnergyRegisterMode = "1.0.31.128.93.255";
constexpr const char* kDemandResetLockingTime = "1.0.0.9.12.255";
constexpr std::uint16_t kRegisterClass = 3;
constexpr std::uint32_t kSecondsPerMinute = 60;
const std::array<const char*, 2> kGatedVersions = {"XR44176V02R001M007", "XR44173V03R001M008"};

const std::array<const char*, 7> kModels = {"1Z2I0", "1Z3I0", "2V3E0", "3D4O0", "2R3E0", "3Z4E0", "3V4O0"};

std::string read_text_or(const std::function<std::string()>& read, const char* fallback) {
  return dlms_kit::read_or<std::string>(read, [fallback] { return std::string(fallback); });
}

}  // namespace

std::uint32_t firmware_crc_length(const std::string& meter_version) {
  const std::string prefix = meter_version.substr(0, kGatedPrefixLength);
  for (const char* gated : kGatedVersions) {
    if (prefix == gated) return kGatedCrcLength;
  }
  return kFullCrcLength;
}

std::int32_t parse_model_code(const std::string& model) {
  for (std::size_t i = 0; i < kModels.size(); ++i) {
    if (model == kModels[i]) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

TolmNgService::TolmNgService(sdk::dlms::DlmsClient& client, std::int32_t meter_type)
    : client_(client), meter_type_(meter_type) {}

void TolmNgService::connect() {
  if (connected_) return;
  connected_ = true;
  try {
    client_.connect();
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    connected_ = false;
    throw;
  }
}

void TolmNgService::disconnect() {
  connected_ = false;
  client_.disconnect();
}

sdk::dlms::DlmsParser& TolmNgService::get(std::uint16_t class_id, const std::string& logical_name,
                                          std::uint8_t attribute) {
  auto holder = dlms_kit::make_attribute_descriptor(class_id, logical_name, attribute, 0, 1);
  sdk::dlms::DlmsClientListenerEmpty quiet;
  return client_.get(
      *holder->descriptor, [](sdk::dlms::DlmsSerializer&) {}, quiet);
}

std::string TolmNgService::read_data_text(const std::string& logical_name, sdk::dlms::DlmsDataStringFormat format) {
  return get(kDataClass, logical_name, kValue).read_value(format);
}

void TolmNgService::read_date_and_time(TolmNgHeader& header) {
  const std::string text = read_text_or(
      [this] { return get(kClockClass, kClock, kValue).read_value(sdk::dlms::DlmsDataStringFormat::DATE_TIME_FORMAT); },
      "");
  if (text.empty()) return;  // the clock refused: date and time stay as they were
  // "date time": one blank appended, so a text without one gives an empty time.
  const std::vector<std::string> pieces = sdk::utils::split_text(text + " ", " ");
  if (pieces.size() < 2) return;
  header.date = pieces[0];
  header.time = pieces[1];
}

void TolmNgService::read_header() {
  using Format = sdk::dlms::DlmsDataStringFormat;
  read_date_and_time(header_);
  header_.model = read_text_or([this] { return read_data_text(kModel, Format::DEFAULT_FORMAT); }, "");
  if (!header_.model.empty()) header_.model_code = parse_model_code(header_.model);
  header_.serial_number = read_text_or([this] { return read_data_text(kSerialNumber, Format::ASCII_FORMAT); }, "");
  header_.version = read_text_or([this] { return read_data_text(kVersion, Format::HEX_FORMAT); }, "");
  header_.firmware_version = read_text_or([this] { return read_data_text(kFirmwareVersion, Format::HEX_FORMAT); }, "-");
}

TolmNgDateTime TolmNgService::get_date_time() {
  TolmNgDateTime result;
  result.date_time = get(kClockClass, kClock, kValue).read_date_time();
  const std::int16_t minutes = get(kClockClass, kClock, kTimeZone).read_long();
  result.gmt = static_cast<std::int16_t>(minutes / kMinutesPerHour);  // C++ division truncates toward zero
  return result;
}

TolmNgMultiplicationConstants TolmNgService::get_multiplication_constants() {
  TolmNgMultiplicationConstants constants;
  constants.rtc_numerator = get(kDataClass, kRtcNumerator, kValue).read_double_long_unsigned();
  constants.rtc_denominator = get(kDataClass, kRtcDenominator, kValue).read_double_long_unsigned();
  constants.rtp_numerator = get(kDataClass, kRtpNumerator, kValue).read_double_long_unsigned();
  constants.rtp_denominator = get(kDataClass, kRtpDenominator, kValue).read_double_long_unsigned();
  // A Tolm TM session counts as model code 0 here, whatever its model text.
  if (meter_type_ == kTolmNgMeter && header_.model_code == kExhibitionTypeModelCode) {
    constants.exhibition_type_display = get(kDataClass, kExhibitionType, kValue).read_unsigned();
  }
  return constants;
}

TolmNgConfigurationParameters TolmNgService::get_configuration_parameters() {
  using Format = sdk::dlms::DlmsDataStringFormat;
  TolmNgConfigurationParameters out;
  out.firmware_version = read_data_text(kFirmwareVersionObject, Format::ASCII_FORMAT);
  out.function_switch = read_data_text(kFunctionSwitch, Format::DEFAULT_FORMAT);
  out.pcb_number = read_text_or([this] { return read_data_text(kPcbNumber, Format::DEFAULT_FORMAT); }, "NaN");
  read_configuration_tail(out);
  read_firmware_crc(out, firmware_crc_length(out.meter_version));
  return out;
}

void TolmNgService::read_configuration_tail(TolmNgConfigurationParameters& out) {
  using Format = sdk::dlms::DlmsDataStringFormat;
  out.public_key = read_data_text(kPublicKey, Format::DEFAULT_FORMAT);
  // The flag's one value byte, whatever its tag (boolean or unsigned).
  out.enable_firmware_update = get(kImageTransferClass, kImageTransfer, kImageTransferEnabled).read_bytes(2)[1];
  out.meter_number = read_data_text(kSerialNumber, Format::ASCII_FORMAT);
  out.user_id = read_text_or([this] { return read_data_text(kUserId, Format::ASCII_FORMAT); }, "");
  out.meter_version = read_data_text(kVersion, Format::HEX_FORMAT);
  out.optical_baud_code = get(kOpticalPortClass, kOpticalPort, kProposedBaudRate).read_enum();
  out.rs485_baud_code = get(kHdlcSetupClass, kRs485Port, kCommunicationSpeed).read_enum();
  out.nic_baud_code = get(kHdlcSetupClass, kNicPort, kCommunicationSpeed).read_enum();
}

void TolmNgService::read_firmware_crc(TolmNgConfigurationParameters& out, std::uint32_t length) {
  // Only the meter's refusal or an undecodable answer leaves the CRC out;
  // a silent or lost link ends the call.
  dlms_kit::read_or<bool>(
      [&] {
        auto holder = dlms_kit::make_attribute_descriptor(kDataClass, kFirmwareCrc, kValue, 0, 1);
        sdk::dlms::DlmsClientListenerEmpty quiet;
        const auto access = [length](sdk::dlms::DlmsSerializer& s) {
          s.write_length(kRangeSelector);
          s.write_structure([&](sdk::dlms::DlmsSerializer& items) {
            items.write_double_long_unsigned(0);
            items.write_double_long_unsigned(length);
          });
        };
        const std::uint32_t crc = client_.get(*holder->descriptor, access, quiet).read_double_long_unsigned();
        out.meter_firmware_crc = fmt::format("{:01X}", static_cast<std::uint32_t>(~crc));
        out.firmware_crc_read = true;
        return true;
      },
      [] { return false; });
}

TolmNgGeneralParameters TolmNgService::get_general_parameters() {
  using Format = sdk::dlms::DlmsDataStringFormat;
  TolmNgGeneralParameters out;
  const bool ng = meter_type_ == kTolmNgMeter;
  if (ng) {
    out.user_output = dlms_kit::read_or<std::int32_t>(
        [this] { return static_cast<std::int32_t>(get(kDataClass, kUserOutput, kValue).read_bytes(2)[1]); },
        [] { return -1; });
    std::array<std::string, 4> ratios;
    const std::array<const char*, 4> names = {kRtcNumerator, kRtcDenominator, kRtpNumerator, kRtpDenominator};
    for (std::size_t i = 0; i < names.size(); ++i) {
      ratios[i] = read_text_or([&] { return read_data_text(names[i], Format::DEFAULT_FORMAT); }, "");
    }
    out.multiplication_constants = ratios;
    out.password_expiration = read_data_text(kPasswordExpiration, Format::DATE_TIME_FORMAT);
  }
  out.installation_code = read_data_text(kInstallationCode, Format::ASCII_FORMAT);
  const std::uint32_t period = get(kDemandClass, kDemandRegister, kDemandPeriod).read_double_long_unsigned();
  out.demand_interval_minutes = fmt::format("{:1d}", period / kSecondsPerMinute);
  out.number_of_intervals = get(kDemandClass, kDemandRegister, kNumberOfPeriods).read_value();
  out.number_of_resets = read_data_text(kNumberOfResets, Format::DEFAULT_FORMAT);
  out.time_of_last_demand_close = read_data_text(kLastDemandClose, Format::DATE_TIME_FORMAT);
  out.summer_time_enabled = get(kClockClass, kClock, kDstEnabled).read_bytes(2)[1];
  out.summer_time_begin = get(kClockClass, kClock, kDstBegin).read_value(Format::DATE_TIME_FORMAT);
  out.summer_time_end = get(kClockClass, kClock, kDstEnd).read_value(Format::DATE_TIME_FORMAT);
  out.inmetro_version = read_text_or([this] { return read_data_text(kFirmwareVersion, Format::HEX_FORMAT); }, "-");
  out.energy_register_mode = get(kDataClass, kEnergyRegisterMode, kValue).read_octet_string();
  out.public_key = read_data_text(kPublicKey, Format::DEFAULT_FORMAT);
  out.demand_reset_locking_time = get(kRegisterClass, kDemandResetLockingTime, kValue).read_long_unsigned();
  if (ng && header_.model_code == kExhibitionTypeModelCode) {
    out.exhibition_type_display = get(kDataClass, kExhibitionType, kValue).read_unsigned();
  }
  out.gmt = static_cast<std::int16_t>(get(kClockClass, kClock, kTimeZone).read_long() / kMinutesPerHour);
  return out;
}

TolmTmService::TolmTmService(sdk::dlms::DlmsClient& client) : TolmNgService(client, kTolmTmMeter) {}

void TolmTmService::read_header() {
  using Format = sdk::dlms::DlmsDataStringFormat;
  read_date_and_time(tm_header_);
  tm_header_.model = read_text_or([this] { return read_data_text(kModel, Format::DEFAULT_FORMAT); }, "");
  if (!tm_header_.model.empty()) tm_header_.model_code = parse_model_code(tm_header_.model);
  tm_header_.serial_number = read_text_or([this] { return read_data_text(kSerialNumber, Format::ASCII_FORMAT); }, "");
  // Both texts are read, one GET each, from the one version object.
  tm_header_.version = read_text_or([this] { return read_data_text(kTmVersion, Format::ASCII_FORMAT); }, "");
  tm_header_.firmware_version = read_text_or([this] { return read_data_text(kTmVersion, Format::ASCII_FORMAT); }, "");
}

TolmNgConfigurationParameters TolmTmService::get_configuration_parameters() {
  TolmNgConfigurationParameters out;
  read_configuration_tail(out);
  read_firmware_crc(out, kFullCrcLength);
  return out;
}

void make_tolm_ng_service(std::unique_ptr<TolmNgService>& holder, sdk::dlms::DlmsClient& client,
                          std::int32_t meter_type) {
  if (meter_type == kTolmTmMeter) {
    holder = std::make_unique<TolmTmService>(client);
  } else {
    holder = std::make_unique<TolmNgService>(client, kTolmNgMeter);
  }
  holder->connect();
  holder->read_header();
}

}  // namespace tvx::tolm_ng
